// The jobs the script worker runs over css-tree. Evaluated once; its value
// is a function that takes css-tree and gives the jobs. The document's
// text is only ever an argument here.
(function (tree) {
    'use strict';

    var ErrorRow = 0, WarningRow = 1;

    // A value css-tree's lexer cannot match: it holds var() (whose value is
    // only known in the browser), or a vendor's own keyword or function.
    function unmatchable(node) {
        var found = false;
        tree.walk(node, function (n) {
            if (found) return;
            if (n.type === 'Function' && (n.name.toLowerCase() === 'var' || n.name.toLowerCase() === 'env' ||
                                          n.name.charAt(0) === '-'))
                found = true;
            else if (n.type === 'Identifier' && /^-[a-z]+-/i.test(n.name))
                found = true;
        });
        return found;
    }

    function shortened(text) {
        text = text.replace(/\s+/g, ' ').trim();
        return text.length > 80 ? text.slice(0, 77) + '...' : text;
    }

    // Rows of [kind, offset, message]: css-tree's parse errors, then the
    // declarations its lexer does not take, in the text's order.
    function checkCss(text, options) {
        var rows = [];
        var ast = tree.parse(text, {
            context: options === 'declarations' ? 'declarationList' : 'stylesheet',
            positions: true,
            onParseError: function (e) {
                rows.push([ErrorRow, typeof e.offset === 'number' ? e.offset : -1, e.message]);
            }
        });
        tree.walk(ast, {
            visit: 'Declaration',
            enter: function (d) {
                var property = d.property;
                // A custom property takes any value.
                if (property.indexOf('--') === 0) return;
                // What did not parse was said above.
                if (!d.value || d.value.type === 'Raw') return;
                var vendor = /^-[a-z]+-/i.test(property) || /^[*_]/.test(property);
                var known = tree.lexer.getProperty(property);
                if (!known) {
                    if (!vendor) rows.push([WarningRow, d.loc.start.offset, 'Unknown property: ' + property]);
                    return;
                }
                if (unmatchable(d.value)) return;
                var match = tree.lexer.matchDeclaration(d);
                if (!match.error) return;
                if (match.error.name === 'SyntaxReferenceError') {
                    if (!vendor) rows.push([WarningRow, d.loc.start.offset, 'Unknown property: ' + property]);
                } else {
                    var at = match.error.loc && match.error.loc.start ? match.error.loc.start.offset
                                                                       : d.value.loc.start.offset;
                    rows.push([WarningRow, at, 'Invalid value for ' + property + ': ' + shortened(tree.generate(d.value))]);
                }
            }
        });
        rows.sort(function (a, b) { return a[1] - b[1]; });
        return rows;
    }

    return { checkCss: checkCss };
})
