// What the packages the writing jobs load expect of their surroundings
// that Qt's engine does not give. Evaluated once; its value is a function
// of the modules loaded so far that gives the two.
(function (loaded) {
    'use strict';

    // CommonJS's `require`, for beautify-html.js, which asks for the other
    // two formatters by their file names.
    function require(name) {
        var m = loaded[name];
        if (!m) throw new Error('no module ' + name);
        return m;
    }

    // Qt 6.4's engine reads a sticky expression ('y', which js-beautify
    // scans with) by the stricter rules of a unicode one, where escaping a
    // character that needs no escape ("\@", or "\-" outside a class) is an
    // error: such an expression is made again without those escapes, which
    // mean the character itself either way. Any other error is the engine's.
    var Native = RegExp;
    function relaxed(source) {
        var out = '', inClass = false;
        for (var i = 0; i < source.length; ++i) {
            var c = source.charAt(i);
            if (c === '\\' && i + 1 < source.length) {
                var n = source.charAt(++i);
                out += /[A-Za-z0-9\\^$.*+?()[\]{}|\/]/.test(n) || (n === '-' && inClass) ? '\\' + n : n;
                continue;
            }
            if (c === '[' && !inClass) inClass = true;
            else if (c === ']' && inClass) inClass = false;
            out += c;
        }
        return out;
    }
    function Shim(pattern, flags) {
        try {
            return new Native(pattern, flags);
        } catch (e) {
            if (typeof flags !== 'string' || flags.indexOf('y') < 0) throw e;
            return new Native(relaxed(typeof pattern === 'string' ? pattern : pattern.source), flags);
        }
    }
    Shim.prototype = Native.prototype;

    return { require: require, RegExp: Shim };
})
