// The live page's functions, put into the program's own world of every
// document its views show, before any script of the document runs. The
// page's own scripts run in a world of their own: they see the document
// these change, and none of these functions or their variables. The program
// calls them with their argument written as JSON. Beside them, the rules
// the live page is given put orvaneNoScript: whether a parsed document runs
// no script.
(() => {
  // Everything read through the prototypes: the document's and a form's
  // own names (<img name="importNode">, <input name="childNodes">) hide
  // the built-in ones from every script, ours too.
  const bind = f => Function.prototype.call.bind(f);
  const get = (p, n) => bind(Object.getOwnPropertyDescriptor(p, n).get);
  const N = Node.prototype, E = Element.prototype, D = Document.prototype;
  const nodeType = get(N, 'nodeType'), nodeName = get(N, 'nodeName'), childNodes = get(N, 'childNodes');
  const getValue = get(N, 'nodeValue'), setValue = bind(Object.getOwnPropertyDescriptor(N, 'nodeValue').set);
  const namespace = get(E, 'namespaceURI'), attributesOf = get(E, 'attributes');
  const isEqual = bind(N.isEqualNode), replace = bind(N.replaceChild), remove = bind(N.removeChild);
  const insert = bind(N.insertBefore);
  const hasAttr = bind(E.hasAttributeNS), getAttr = bind(E.getAttributeNS), setAttr = bind(E.setAttributeNS);
  const removeAttr = bind(E.removeAttributeNS);
  const content = get(HTMLTemplateElement.prototype, 'content');
  const selectAll = { [Node.ELEMENT_NODE]: bind(E.querySelectorAll), [Node.DOCUMENT_NODE]: bind(D.querySelectorAll),
                      [Node.DOCUMENT_FRAGMENT_NODE]: bind(DocumentFragment.prototype.querySelectorAll) };

  // The text the change makes: the new text whole ({text}), or the old one
  // the page holds with the part that changed between head and tail put in
  // ({text, length, head, tail}); null when the page does not hold the old
  // one.
  const textOf = change => {
    if (!('length' in change)) return change.text;
    const old = window.orvaneText;
    if (typeof old !== 'string' || old.length !== change.length) return null;
    return old.slice(0, change.head) + change.text + old.slice(change.tail);
  };

  // Gives the page shown the text of its load ({text}), which it parses and
  // keeps whether it runs no script; the text itself too when it is to be
  // patched into (keep). Answers whether it runs none (null for a document
  // that is not the live page's).
  window.orvaneGiveText = given => {
    if (window.orvaneLive !== true) return null;
    const text = given.text;
    window.orvaneScriptFree = orvaneNoScript(new DOMParser().parseFromString(text, 'text/html'));
    if (given.keep) window.orvaneText = text;
    return window.orvaneScriptFree;
  };

  // Makes the page in front, in our world, the parse of a later version of its
  // text: nodes the two share are kept (and with them the reader's place, a
  // form's state, images loaded), those that differ are changed or replaced.
  // Only a page whose load ran no script (as its parse told when it was given
  // its text) becomes a version that runs none: the patch would undo what a
  // script did, or keep what no load shows. Answers "ok", or why a load is
  // needed instead.
  // Change: as textOf takes it, and whether the text is ASCII (ascii).
  window.orvanePatch = change => {
    if (window.orvaneLive !== true) return 'elsewhere';
    if (get(D, 'readyState')(document) === 'loading') return 'loading';
    const text = textOf(change);
    if (text === null) return 'text';
    // Read as UTF-8 by a load, and by the page shown.
    if (!change.ascii && get(D, 'characterSet')(document) !== 'UTF-8') return 'encoding';
    const next = new DOMParser().parseFromString(text, 'text/html');
    if (window.orvaneScriptFree !== true || !orvaneNoScript(next)) return 'scripts';
    const doctype = get(D, 'doctype'), compatMode = get(D, 'compatMode');
    const kind = d => { const t = doctype(d); return t ? [t.name, t.publicId, t.systemId].join('\n') : ''; };
    if (kind(next) !== kind(document) || compatMode(next) !== compatMode(document)) return 'doctype';
    const fresh = b => bind(D.importNode)(document, b, true);
    const isElement = a => nodeType(a) === Node.ELEMENT_NODE;
    // A template's content is no child of it: nodes are equal only with
    // their templates' contents, and a template is always replaced whole.
    const templates = a => {
      const all = selectAll[nodeType(a)] ? [a, ...selectAll[nodeType(a)](a, 'template')] : [a];
      return all.filter(t => t instanceof HTMLTemplateElement);
    };
    const equal = (a, b) => {
      if (!isEqual(a, b)) return false;
      const x = templates(a), y = templates(b);
      return x.length === y.length && x.every((t, i) => equal(content(t), content(y[i])));
    };
    const same = (a, b) => nodeType(a) === nodeType(b) && nodeName(a) === nodeName(b) &&
        (!isElement(a) || namespace(a) === namespace(b)) && !(a instanceof HTMLTemplateElement);
    const attributes = (a, b) => {
      for (const x of Array.from(attributesOf(a)))
        if (!hasAttr(b, x.namespaceURI, x.localName)) removeAttr(a, x.namespaceURI, x.localName);
      for (const y of Array.from(attributesOf(b)))
        if (getAttr(a, y.namespaceURI, y.localName) !== y.value) setAttr(a, y.namespaceURI, y.name, y.value);
    };
    const morph = (parent, a, b) => {
      if (!isElement(a)) {
        if (getValue(a) !== getValue(b)) setValue(a, getValue(b));
        return;
      }
      // The parser takes attribute names that no script may set.
      try { attributes(a, b); } catch (e) { replace(parent, fresh(b), a); return; }
      children(a, b);
    };
    const children = (a, b) => {
      const x = Array.from(childNodes(a)), y = Array.from(childNodes(b));
      let i = 0, j = 0;
      while (i < x.length && i < y.length && equal(x[i], y[i])) ++i;
      while (j < x.length - i && j < y.length - i && equal(x[x.length - 1 - j], y[y.length - 1 - j])) ++j;
      const xEnd = x.length - j, yEnd = y.length - j, after = xEnd < x.length ? x[xEnd] : null;
      let k = i;
      for (; k < xEnd && k < yEnd; ++k)
        if (same(x[k], y[k])) morph(a, x[k], y[k]); else replace(a, fresh(y[k]), x[k]);
      for (let m = k; m < xEnd; ++m) remove(a, x[m]);
      for (let m = k; m < yEnd; ++m) insert(a, fresh(y[m]), after);
    };
    children(document, next);
    window.orvaneText = text;
    return 'ok';
  };
})();
