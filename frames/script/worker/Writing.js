// The writing jobs the script worker runs: abbreviations expanded by emmet
// and documents formatted by js-beautify. Evaluated once; its value is a
// function that takes emmet's exports and js-beautify's three formatters
// and gives the jobs. The document's text is only ever an argument here.
// It runs the same under node (bench/), which is why it has no engine's
// own names in it.
(function (emmet, beautify) {
    'use strict';

    // The longest abbreviation taken, the most elements its repeats may make
    // (emmet's time grows faster than its output: a*10000 takes seconds), and
    // the largest expansion given back.
    var MaxAbbreviation = 1024, MaxRepeats = 5000, MaxExpansion = 1 << 20;
    // Where emmet is told to put a field: characters a document's text does
    // not hold (an abbreviation holding them is refused).
    var FieldStart = '\uE000', PlaceholderStart = '\uE001', FieldEnd = '\uE002';

    function utf8Length(s) {
        var n = 0;
        for (var i = 0; i < s.length; ++i) {
            var c = s.charCodeAt(i);
            if (c < 0x80) n += 1;
            else if (c < 0x800) n += 2;
            else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.length) { n += 4; ++i; }
            else n += 3;
        }
        return n;
    }

    // "tab" or a number of spaces.
    function indentOf(word) {
        if (word === 'tab') return '\t';
        var n = parseInt(word, 10);
        return new Array((n >= 1 && n <= 16 ? n : 2) + 1).join(' ');
    }

    function refused(why) {
        return { why: why };
    }

    // The abbreviation that ends the text (the line before the caret),
    // expanded. Options: the syntax ("html", "css" for a stylesheet, "css-
    // declarations" for a style attribute) and the indentation step. The
    // answer: the markup with the fields taken out and LF line breaks, where
    // the abbreviation starts in the text, and the first place to type in
    // the markup (with its placeholder's end); or why there is none.
    function expand(text, options) {
        var words = options.split(' ');
        var syntax = words[0], css = syntax !== 'html';
        var type = css ? 'stylesheet' : 'markup';
        var found = emmet.extract(text, text.length, { type: type, lookAhead: false });
        if (!found || !found.abbreviation) return refused('There is no abbreviation before the caret');
        var abbreviation = found.abbreviation;
        if (abbreviation.length > MaxAbbreviation) return refused('The abbreviation is longer than 1 kB');
        if (/[\uE000-\uE002]/.test(abbreviation)) return refused('"' + abbreviation + '" is not an abbreviation');
        // A bound on the elements the repeats make: their counts multiplied,
        // as if each held the next.
        var repeats = 1;
        abbreviation.replace(/\*(\d+)/g, function (all, count) {
            repeats = Math.min(repeats * Number(count), MaxRepeats + 1);
            return all;
        });
        if (repeats > MaxRepeats) return refused('The abbreviation would make more than 5000 elements');
        var config = {
            type: type,
            syntax: css ? 'css' : 'html',
            options: {
                'output.indent': indentOf(words[1]),
                'output.newline': '\n',
                'output.field': function (index, placeholder) {
                    return FieldStart + index + PlaceholderStart + (placeholder || '') + FieldEnd;
                }
            }
        };
        if (syntax === 'css-declarations') config.context = { name: emmet.CSSAbbreviationScope.Property };
        var out;
        try {
            out = emmet['default'](abbreviation, config);
        } catch (e) {
            return refused('"' + abbreviation + '" is not an abbreviation: ' + String(e && e.message ? e.message : e).split('\n')[0]);
        }
        if (out.length > MaxExpansion) return refused('The expansion would be larger than 1 MB');
        // The fields out, the first to type in kept: the first without a
        // placeholder, in emmet's order, else the first.
        var markup = '', fields = [];
        for (var at = 0; at < out.length;) {
            var f = out.indexOf(FieldStart, at);
            if (f < 0) {
                markup += out.slice(at);
                break;
            }
            markup += out.slice(at, f);
            var p = out.indexOf(PlaceholderStart, f), e = out.indexOf(FieldEnd, p);
            var placeholder = out.slice(p + 1, e);
            fields.push({ index: Number(out.slice(f + 1, p)), at: markup.length, placeholder: placeholder.length });
            markup += placeholder;
            at = e + 1;
        }
        fields.sort(function (a, b) { return a.index - b.index || a.at - b.at; });
        var first = null;
        for (var i = 0; i < fields.length && !first; ++i)
            if (fields[i].placeholder === 0) first = fields[i];
        if (!first && fields.length) first = fields[0];
        var field = first ? first.at : markup.length, fieldEnd = first ? first.at + first.placeholder : field;
        // A bare name, which emmet makes an element (or a property) of
        // whatever it is: Tab takes it for an abbreviation only when it is
        // one by name.
        var snippets = emmet.resolveConfig({ type: type, syntax: css ? 'css' : 'html' }).snippets || {};
        var bare = css ? /^[A-Za-z][A-Za-z-]*$/ : /^[A-Za-z][A-Za-z0-9-]*$/;
        var word = bare.test(abbreviation) && !Object.prototype.hasOwnProperty.call(snippets, abbreviation);
        return {
            text: markup,
            start: utf8Length(text.slice(0, found.start)),
            field: utf8Length(markup.slice(0, field)),
            fieldEnd: utf8Length(markup.slice(0, fieldEnd)),
            word: word ? abbreviation : ''
        };
    }

    // ---------------------------------------------------------------- format

    // What a page's own CSS makes whitespace-sensitive or inline, which
    // js-beautify knows only by element names: the names of the elements
    // such a rule or style attribute could reach (more than it does reach,
    // never fewer: a name taken needlessly is only left as it was).
    function cssSensitive(page) {
        var keep = {}, inline = {};
        var preserving = /white-space\s*:\s*(pre|pre-wrap|pre-line|break-spaces)\b/i;
        var inlining = /display\s*:\s*(inline|inline-block|inline-flex|inline-grid|inline-table|contents|ruby)\b/i;
        var tags = [];
        var tagPattern = /<([A-Za-z][A-Za-z0-9-]*)\b((?:[^>"']|"[^"]*"|'[^']*')*)>/g, m;
        while ((m = tagPattern.exec(page)) !== null) tags.push({ name: m[1].toLowerCase(), attributes: m[2] });
        var attributePatterns = {};
        function attribute(tag, name) {
            if (tag.attributes.indexOf('=') < 0) return null;
            var pattern = attributePatterns[name] || (attributePatterns[name] = new RegExp(
                '(?:^|\\s)' + name + '\\s*=\\s*("([^"]*)"|\'([^\']*)\'|([^\\s"\'>]+))', 'i'));
            var a = pattern.exec(tag.attributes);
            return a ? (a[2] !== undefined ? a[2] : a[3] !== undefined ? a[3] : a[4]) : null;
        }
        // Style attributes.
        tags.forEach(function (tag) {
            var style = attribute(tag, 'style');
            if (style === null) return;
            if (preserving.test(style)) keep[tag.name] = true;
            if (inlining.test(style)) inline[tag.name] = true;
        });
        // Rules of the style elements: the last compound of each selector.
        var stylePattern = /<style\b[^>]*>([\s\S]*?)<\/style/gi;
        while ((m = stylePattern.exec(page)) !== null) {
            var sheet = m[1].replace(/\/\*[\s\S]*?\*\//g, '');
            var rule = /([^{}]+)\{([^{}]*)\}/g, r;
            while ((r = rule.exec(sheet)) !== null) {
                var sets = [];
                if (preserving.test(r[2])) sets.push(keep);
                if (inlining.test(r[2])) sets.push(inline);
                if (!sets.length) continue;
                r[1].split(',').forEach(function (selector) {
                    var parts = selector.trim().split(/[\s>+~]+/);
                    var last = parts[parts.length - 1] || '';
                    var type = /^[A-Za-z][A-Za-z0-9-]*/.exec(last);
                    var classes = (last.match(/\.[A-Za-z0-9_-]+/g) || []).map(function (c) { return c.slice(1); });
                    var ids = (last.match(/#[A-Za-z0-9_-]+/g) || []).map(function (c) { return c.slice(1); });
                    sets.forEach(function (set) {
                        if (type) {
                            set[type[0].toLowerCase()] = true;
                            return;
                        }
                        tags.forEach(function (tag) {
                            if (!classes.length && !ids.length) {
                                set[tag.name] = true; // *, [attr], :hover: any element
                                return;
                            }
                            var cls = (attribute(tag, 'class') || '').split(/\s+/), id = attribute(tag, 'id');
                            if (classes.some(function (c) { return cls.indexOf(c) >= 0; }) || ids.indexOf(id) >= 0)
                                set[tag.name] = true;
                        });
                    });
                });
            }
        }
        return { keep: Object.keys(keep), inline: Object.keys(inline) };
    }

    // js-beautify's default inline elements (its html options), to which the
    // page's own are added.
    var InlineElements = ['a', 'abbr', 'area', 'audio', 'b', 'bdi', 'bdo', 'br', 'button', 'canvas', 'cite', 'code',
        'data', 'datalist', 'del', 'dfn', 'em', 'embed', 'i', 'iframe', 'img', 'input', 'ins', 'kbd', 'keygen',
        'label', 'map', 'mark', 'math', 'meter', 'noscript', 'object', 'output', 'progress', 'q', 'ruby', 's',
        'samp', 'select', 'small', 'span', 'strong', 'sub', 'sup', 'svg', 'template', 'textarea', 'time', 'u',
        'var', 'video', 'wbr', 'text', 'acronym', 'big', 'strike', 'tt'];

    // The text re-indented, only its whitespace changed, with LF line
    // breaks. Options: the language ("html", "css", "js") and the
    // indentation step. The first line's own indentation is kept as the
    // base of the rest (a selection formatted in its place).
    function format(text, options) {
        var words = options.split(' ');
        var language = words[0], unit = indentOf(words[1]);
        var tabs = unit === '\t';
        var common = {
            indent_size: tabs ? 1 : unit.length,
            indent_char: tabs ? '\t' : ' ',
            indent_with_tabs: tabs,
            eol: '\n',
            end_with_newline: false,
            preserve_newlines: true,
            max_preserve_newlines: 32786,
            wrap_line_length: 0,
            templating: ['auto']
        };
        if (language === 'css') return { text: beautify.css(text, common) };
        if (language === 'js') return { text: beautify.js(text, common) };
        if (language !== 'html') return refused('No formatter for ' + language);
        var sensitive = cssSensitive(text);
        var html = {};
        for (var k in common) html[k] = common[k];
        // What the reader sees stays: preformatted content as it is, inline
        // elements where they are, no lines broken or wrapped into the text,
        // nothing added that the page did not have.
        html.content_unformatted = ['pre', 'textarea', 'listing', 'plaintext', 'xmp'].concat(sensitive.keep);
        html.unformatted = [];
        html.inline = InlineElements.concat(sensitive.inline);
        html.inline_custom_elements = true;
        html.indent_inner_html = false;
        html.indent_scripts = 'normal';
        html.wrap_attributes = 'auto';
        html.extra_liners = [];
        html.unformatted_content_delimiter = '';
        return { text: beautify.html(text, html) };
    }

    return { expand: expand, format: format };
})
