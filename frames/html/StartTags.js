// The value of this script, run in the program's own world of the page, is
// a function that reads an HTML text as the browser's tokenizer does and
// gives the start tags written in it, in order: where each begins (the
// byte offset of its '<' in the text as UTF-8, as the editor counts) and
// its name in lower case. Comments, the raw text of scripts, styles,
// textareas and the like, quoted values holding '>', CDATA sections in SVG
// and MathML and a tag cut off by the text's end (which makes no element)
// are understood, as the editor's tag scanner understands them; what the
// tree builder then does with the tags (elements it makes, drops or moves)
// is for whoever lays the tags beside the parsed document. Answers
// {at, names, bytes}, bytes being the text's length in UTF-8.
(() => {
  const rawText = new Set(['script', 'style', 'xmp', 'iframe', 'noembed', 'noframes', 'noscript', 'textarea',
                           'title']);
  // Start tags that end SVG and MathML content, as the tree builder has it.
  const breakout = new Set(['b', 'big', 'blockquote', 'body', 'br', 'center', 'code', 'dd', 'div', 'dl', 'dt', 'em',
                            'embed', 'h1', 'h2', 'h3', 'h4', 'h5', 'h6', 'head', 'hr', 'i', 'img', 'li', 'listing',
                            'menu', 'meta', 'nobr', 'ol', 'p', 'pre', 'ruby', 's', 'small', 'span', 'strong',
                            'strike', 'sub', 'sup', 'table', 'tt', 'u', 'ul', 'var']);
  // Where HTML holds again inside them.
  const htmlInside = new Set(['foreignobject', 'desc', 'title', 'mi', 'mo', 'mn', 'ms', 'mtext']);
  const space = c => c === 9 || c === 10 || c === 12 || c === 13 || c === 32;
  const letter = c => (c >= 65 && c <= 90) || (c >= 97 && c <= 122);
  const ends = new Map();
  const endOf = name => {
    let e = ends.get(name);
    if (!e) ends.set(name, e = new RegExp('</' + name + '[\\t\\n\\f\\r />]', 'ig'));
    return e;
  };

  return text => {
    const n = text.length, at = [], names = [];
    // From UTF-16 units to UTF-8 bytes, read forward as the tags are.
    const ascii = !/[^\x00-\x7f]/.test(text);
    let unit = 0, extra = 0;
    const bytes = u => {
      if (ascii) return u;
      for (; unit < u; ++unit) {
        const c = text.charCodeAt(unit);
        if (c >= 0x80) extra += c < 0x800 ? 1 : c >= 0xDC00 && c <= 0xDFFF ? 0 : 2;
      }
      return u + extra;
    };
    // The tag's name from p on, and the index after it.
    const nameFrom = p => {
      let q = p;
      while (q < n) {
        const c = text.charCodeAt(q);
        if (space(c) || c === 47 || c === 62) break;
        ++q;
      }
      return q;
    };
    // The index after the '>' that ends a tag whose attributes start at p,
    // or -1 when the text ends first; selfClosing: it ends with "/>".
    let selfClosing = false;
    const tagEnd = p => {
      for (;;) {
        let c;
        while (p < n && (space(c = text.charCodeAt(p)) || c === 47)) ++p;
        if (p >= n) return -1;
        if (c === 62) {
          selfClosing = text.charCodeAt(p - 1) === 47;
          return p + 1;
        }
        ++p; // the name's first character, even '='
        while (p < n && !space(c = text.charCodeAt(p)) && c !== 47 && c !== 62 && c !== 61) ++p;
        while (p < n && space(text.charCodeAt(p))) ++p;
        if (p >= n || text.charCodeAt(p) !== 61) continue;
        ++p;
        while (p < n && space(text.charCodeAt(p))) ++p;
        c = text.charCodeAt(p);
        if (c === 34 || c === 39) {
          const q = text.indexOf(c === 34 ? '"' : "'", p + 1);
          if (q < 0) return -1;
          p = q + 1;
        } else {
          while (p < n && !space(c = text.charCodeAt(p)) && c !== 62) ++p;
        }
      }
    };
    // The elements that change how the tags are read: SVG and MathML, and
    // those inside them that hold HTML again.
    const modes = [];
    const foreign = () => modes.length > 0 && modes[modes.length - 1].foreign;
    let i = 0;
    while (i < n) {
      const lt = text.indexOf('<', i);
      if (lt < 0) break;
      const c = text.charCodeAt(lt + 1);
      if (letter(c)) {
        const nameEnd = nameFrom(lt + 1);
        const end = tagEnd(nameEnd);
        if (end < 0) break;
        let name = text.slice(lt + 1, nameEnd).toLowerCase();
        if (foreign() && breakout.has(name))
          while (foreign()) modes.pop();
        const inForeign = foreign();
        if (!inForeign && name === 'image') name = 'img';
        at.push(bytes(lt));
        names.push(name);
        i = end;
        if (selfClosing && (inForeign || name === 'svg' || name === 'math')) continue;
        if (name === 'svg' || name === 'math')
          modes.push({name, foreign: true});
        else if (inForeign && htmlInside.has(name))
          modes.push({name, foreign: false});
        else if (!inForeign && name === 'plaintext')
          break;
        else if (!inForeign && rawText.has(name)) {
          const e = endOf(name);
          e.lastIndex = end;
          const m = e.exec(text);
          if (!m) break;
          i = m.index;
        }
      } else if (c === 47) {
        if (!letter(text.charCodeAt(lt + 2))) {
          // "</>" is nothing; "</" and anything else a comment to '>'.
          const q = text.indexOf('>', lt + 2);
          i = q < 0 ? n : q + 1;
          continue;
        }
        const nameEnd = nameFrom(lt + 2);
        const end = tagEnd(nameEnd);
        if (end < 0) break;
        const name = text.slice(lt + 2, nameEnd).toLowerCase();
        for (let m = modes.length - 1; m >= 0; --m)
          if (modes[m].name === name) {
            modes.length = m;
            break;
          }
        i = end;
      } else if (c === 33) {
        if (text.startsWith('<!--', lt)) {
          if (text.startsWith('>', lt + 4)) i = lt + 5;
          else if (text.startsWith('->', lt + 4)) i = lt + 6;
          else {
            const a = text.indexOf('-->', lt + 4), b = text.indexOf('--!>', lt + 4);
            i = a < 0 && b < 0 ? n : a < 0 ? b + 4 : b < 0 || a < b ? a + 3 : b + 4;
          }
        } else if (foreign() && text.startsWith('<![CDATA[', lt)) {
          const q = text.indexOf(']]>', lt + 9);
          i = q < 0 ? n : q + 3;
        } else {
          const q = text.indexOf('>', lt + 2);
          i = q < 0 ? n : q + 1;
        }
      } else if (c === 63) {
        const q = text.indexOf('>', lt + 2);
        i = q < 0 ? n : q + 1;
      } else {
        i = lt + 1;
      }
    }
    return {at, names, bytes: bytes(n)};
  };
})()
