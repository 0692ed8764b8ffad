// The live page's functions for the files a page uses, put into the
// program's own world of every document its views show, beside
// LivePatch.js's. A stylesheet or an image that changed on disk (or in
// another window) is fetched again where the page uses it: the attribute
// that names it is set again to the value it has, so that the element, its
// attributes and the rest of the document end as they were and as a load
// gives them; the old sheet stays in use until the new one has come, so
// nothing flashes. The page's scripts see none of these functions.
(() => {
  const bind = f => Function.prototype.call.bind(f);
  const E = Element.prototype, D = Document.prototype;
  const getAttr = bind(E.getAttribute), setAttr = bind(E.setAttribute), hasAttr = bind(E.hasAttribute);
  const selectAll = bind(D.querySelectorAll);
  const baseOf = bind(Object.getOwnPropertyDescriptor(Node.prototype, 'baseURI').get);
  const textOf = bind(Object.getOwnPropertyDescriptor(Node.prototype, 'textContent').get);
  const setText = bind(Object.getOwnPropertyDescriptor(Node.prototype, 'textContent').set);

  // The local file a reference names, as the program names it (the path
  // decoded); null for any other.
  const pathOf = reference => {
    try {
      const url = new URL(reference, baseOf(document));
      if (url.protocol !== 'preview-file:' && url.protocol !== 'file:') return null;
      return decodeURIComponent(url.pathname);
    } catch (e) {
      return null;
    }
  };
  const all = selector => Array.from(selectAll(document, selector));
  const again = (element, name) => setAttr(element, name, getAttr(element, name));
  const sheetLinks = () => all('link[href]').filter(l => /(^|\s)stylesheet(\s|$)/i.test(getAttr(l, 'rel') || ''));
  // An image is taken from the document's list of images already loaded,
  // whatever its cache says, for as long as that holds it: an image of our
  // own, in no document, asks for the same address another way (with CORS,
  // which the engine refuses a local file), which puts the old image out of
  // that list; then the element names the image again, as it did.
  const refetch = (element, name, value, names) => {
    let left = names.length;
    for (const n of names) {
      const probe = new Image();
      probe.crossOrigin = 'anonymous';
      probe.onload = probe.onerror = () => { if (--left === 0) setAttr(element, name, value); };
      probe.src = new URL(n, baseOf(document)).href;
    }
  };
  const srcsetNames = value => value.split(',').map(c => c.trim().split(/\s+/)[0]).filter(Boolean);

  // Every sheet fetched again: what an imported sheet or a sheet's image
  // is only known to the sheets that name it, whose rules the page (and
  // this world, of the page's origin) may not read.
  // A link fetched again shows its new sheet as soon as it has come, before
  // the sheets that one imports: such a link is replaced by a copy of
  // itself once the copy has loaded, imports and all.
  const insert = bind(Node.prototype.insertBefore), remove = bind(Element.prototype.remove);
  const clone = bind(Node.prototype.cloneNode);
  const parent = bind(Object.getOwnPropertyDescriptor(Node.prototype, 'parentNode').get);
  const next = bind(Object.getOwnPropertyDescriptor(Node.prototype, 'nextSibling').get);
  const replaceLoaded = link => {
    const copy = clone(link, true);
    const done = () => remove(link);
    copy.addEventListener('load', done, { once: true });
    copy.addEventListener('error', done, { once: true });
    insert(parent(link), copy, next(link));
  };
  const everySheet = () => {
    const links = sheetLinks();
    links.forEach(replaceLoaded);
    const styles = all('style').filter(s => /@import/i.test(textOf(s)));
    styles.forEach(s => setText(s, textOf(s)));
    return links.length + styles.length;
  };

  // The stylesheet at {path} changed: the links that name it fetch it
  // again; for one they do not name (imported), every sheet. Answers how
  // many were; 0: none in this document, which is loaded afresh instead.
  window.orvaneRestyle = given => {
    if (window.orvaneLive !== true) return -1;
    const named = sheetLinks().filter(l => pathOf(getAttr(l, 'href')) === given.path);
    named.forEach(l => again(l, 'href'));
    return named.length || everySheet();
  };

  // The image at {path} changed: the elements that show it fetch it again,
  // and the sheets, where it may be a background.
  window.orvaneReimage = given => {
    if (window.orvaneLive !== true) return -1;
    let count = 0;
    for (const element of all('img, source, input[type=image], video[poster]')) {
      for (const name of ['src', 'srcset', 'poster']) {
        if (!hasAttr(element, name)) continue;
        const value = getAttr(element, name);
        const names = name === 'srcset' ? srcsetNames(value) : [value];
        if (names.some(n => pathOf(n) === given.path)) {
          refetch(element, name, value, names.filter(n => pathOf(n) === given.path));
          ++count;
        }
      }
    }
    const file = given.path.slice(given.path.lastIndexOf('/') + 1);
    for (const element of all('[style]'))
      if (getAttr(element, 'style').includes(file)) {
        again(element, 'style');
        ++count;
      }
    return count + everySheet();
  };
})();
