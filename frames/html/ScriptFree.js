// The value of this script, run in the program's own world of the page, is
// a function that tells whether a parsed document runs no script of any
// kind: no script element, no handler, no javascript: address in any
// attribute (as the parser left it, its references decoded, and as an
// address is read: tabs and line breaks taken out, whatever spaces and
// controls are around it), no srcdoc, and no frame of the page's own origin
// (one with no address, about: or blob:: a local one is given an origin of
// its own). Only the parse can tell: "&#106;avascript:" and
// srcdoc="&lt;script&gt;" are scripts that no look at the bytes finds.
// Template contents are left out: they are inert. The elements and
// attributes are looked at by one XPath query, in the engine's own code: a
// walk of them in a script took longer than the parse.
(() => {
  const bind = f => Function.prototype.call.bind(f);
  const get = (p, n) => bind(Object.getOwnPropertyDescriptor(p, n).get);
  const E = Element.prototype, L = NodeList.prototype;
  const evaluate = bind(Document.prototype.evaluate), numberValue = get(XPathResult.prototype, 'numberValue');
  const selectAll = bind(Document.prototype.querySelectorAll), listLength = get(L, 'length'), listItem = bind(L.item);
  const localName = get(E, 'localName'), namespace = get(E, 'namespaceURI'), getAttr = bind(E.getAttribute);
  const upper = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', lower = 'abcdefghijklmnopqrstuvwxyz';
  const scripts = "count(//*[local-name() = 'script'] | //@*[starts-with(translate(name(), 'ON', 'on'), 'on')" +
      " or translate(name(), '" + upper + "', '" + lower + "') = 'srcdoc'" +
      " or contains(translate(., '" + upper + "\t\n\r', '" + lower + "'), 'javascript:')])";
  const frames = new Map([['iframe', 'src'], ['frame', 'src'], ['object', 'data'], ['embed', 'src']]);
  const ownOrigin = (element, name, base) => {
    const address = getAttr(element, frames.get(name));
    if (address === null || address.trim() === '') return name === 'iframe' || name === 'frame';
    try {
      const protocol = new URL(address, base).protocol;
      return protocol === 'about:' || protocol === 'blob:' || protocol === 'javascript:';
    } catch (e) {
      return true;
    }
  };
  return d => {
    if (numberValue(evaluate(d, scripts, d, null, XPathResult.NUMBER_TYPE, null)) !== 0) return false;
    // The page's address as it is now, as a frame's is read against it.
    const all = selectAll(d, 'iframe, frame, object, embed'), base = location.href;
    for (let i = 0, n = listLength(all); i < n; ++i) {
      const element = listItem(all, i), name = localName(element);
      if (namespace(element) === 'http://www.w3.org/1999/xhtml' && frames.has(name) && ownOrigin(element, name, base))
        return false;
    }
    return true;
  };
})()
