// The map between the text the live page shows and the nodes of its
// document, put into the program's own world of every document its views
// show, beside the patch functions. It lives only here: no attribute, no
// node and nothing of the page's own world holds any of it, so the page's
// scripts see the document a load of the same text gives. The program
// calls its functions with their argument written as JSON; orvaneStartTags,
// which the rules of the page's language put beside it, reads the start
// tags written in a text.
//
// The map is made when first asked for, after each change of the text or
// of the document: the elements of the document, in document order, are
// laid beside the start tags written in the text by their names. An element
// the parser made (an implied <tbody>, <html>, <head> or <body>) or that a
// script did has no tag of its own, and stands for the nearest element
// around it that has one; a tag the parser dropped or moved is passed over.
(() => {
  const bind = f => Function.prototype.call.bind(f);
  const get = (p, n) => bind(Object.getOwnPropertyDescriptor(p, n).get);
  const N = Node.prototype, E = Element.prototype, D = Document.prototype;
  const firstChild = get(E, 'firstElementChild'), next = get(E, 'nextElementSibling');
  const fragmentFirst = get(DocumentFragment.prototype, 'firstElementChild');
  const documentElement = get(D, 'documentElement'), parentNode = get(N, 'parentNode');
  const localName = get(E, 'localName'), shadowRoot = get(E, 'shadowRoot');
  const content = get(HTMLTemplateElement.prototype, 'content'), host = get(ShadowRoot.prototype, 'host');
  const box = bind(E.getBoundingClientRect), intoView = bind(E.scrollIntoView);
  const fromPoint = bind(D.elementFromPoint), activeElement = get(D, 'activeElement');
  const selection = bind(Window.prototype.getSelection), focusNode = get(Selection.prototype, 'focusNode');
  const nodeType = get(N, 'nodeType'), body = get(D, 'body');
  const rectOf = r => [r.left, r.top, r.width, r.height];

  // The names the parser makes elements of when the text has no tag for
  // them: such an element is passed over rather than laid beside a later
  // tag of its name.
  const made = new Set(['html', 'head', 'body', 'tbody', 'tr', 'colgroup']);
  // How far ahead in the tags an element's own is looked for, and how
  // many tags passed over are kept for the elements to come (the parser
  // moves some out of a table, before it).
  const ahead = 64, kept = 64, lost = 8, far = 4096;

  // The text given by the program, for a page that does not hold its own.
  let given = null;
  let built = null;

  const build = text => {
    if (built !== null && built.text === text) return built;
    const tags = orvaneStartTags(text);
    const nodes = new Map(), offsets = new WeakMap();
    let t = 0, misses = 0;
    const passed = [];
    const take = (e, k) => {
      nodes.set(tags.at[k], e);
      offsets.set(e, tags.at[k]);
    };
    const lay = e => {
      const name = localName(e).toLowerCase();
      if (t < tags.names.length && tags.names[t] === name) {
        take(e, t++);
        misses = 0;
        return;
      }
      const p = passed.findIndex(k => tags.names[k] === name);
      if (p >= 0) {
        take(e, passed[p]);
        passed.splice(p, 1);
        return;
      }
      if (made.has(name)) return;
      // After a run of elements without tags, the tags may have run ahead of
      // them by more than a few: a long search, once.
      const reach = Math.min(tags.names.length, t + (misses >= lost ? far : ahead));
      for (let k = t + 1; k < reach; ++k) {
        if (tags.names[k] !== name) continue;
        for (let s = t; s < k; ++s) passed.push(s);
        if (passed.length > kept) passed.splice(0, passed.length - kept);
        take(e, k);
        t = k + 1;
        misses = 0;
        return;
      }
      ++misses;
    };
    // Every element in document order, a template's content and an open
    // shadow root's after their element, before its children.
    const stack = [];
    const push = first => { if (first) stack.push(first); };
    push(documentElement(document));
    while (stack.length > 0) {
      const e = stack.pop();
      lay(e);
      push(next(e));
      push(firstChild(e));
      if (e instanceof HTMLTemplateElement) push(fragmentFirst(content(e)));
      const root = shadowRoot(e);
      if (root) push(fragmentFirst(root));
    }
    built = {text, bytes: tags.bytes, at: tags.at, nodes, offsets};
    return built;
  };

  // The map of the text the program means: the page's own ({own}), or the
  // one it gave; null when the page does not hold that text (length: its
  // length in bytes).
  const mapOf = q => {
    if (window.orvaneLive !== true) return null;
    const text = q.own ? window.orvaneText : given;
    if (typeof text !== 'string') return null;
    const map = build(text);
    return map.bytes === q.bytes ? map : null;
  };
  // The element laid beside the tag at offset, or the one an element
  // stands for: itself or the nearest one around it with a tag.
  const written = (map, e) => {
    for (let n = e; n; ) {
      if (map.offsets.has(n)) return n;
      const p = parentNode(n);
      n = p && nodeType(p) === Node.DOCUMENT_FRAGMENT_NODE ? (p instanceof ShadowRoot ? host(p) : null) : p;
    }
    return null;
  };

  window.orvaneSource = {
    // The text of the version shown, for a page that does not hold it.
    give: text => {
      given = text;
      return true;
    },
    // The box of the first element of q.at (byte offsets of start tags,
    // the innermost first) that the document has, in the viewport's CSS
    // pixels, scrolled into sight first when q.reveal and out of it:
    // [offset, left, top, width, height, device pixels to a CSS pixel,
    // viewport width, viewport height, and the offset, left, top, width and
    // height of each of the elements of up to q.near tags before and after
    // it, which the caret goes to next most often]; [] for none, null when
    // the page does not hold the text meant.
    box: q => {
      const map = mapOf(q);
      if (map === null) return null;
      for (const at of q.at) {
        const e = map.nodes.get(at);
        if (!e) continue;
        let r = box(e);
        if (q.reveal && (r.bottom < 0 || r.top > innerHeight || r.right < 0 || r.left > innerWidth)) {
          intoView(e, {block: 'center', inline: 'nearest'});
          r = box(e);
        }
        const answer = [at, ...rectOf(r), devicePixelRatio, innerWidth, innerHeight];
        let lo = 0, hi = map.at.length;
        while (lo < hi) {
          const mid = (lo + hi) >> 1;
          if (map.at[mid] < at) lo = mid + 1; else hi = mid;
        }
        const near = q.near || 0;
        for (let k = Math.max(0, lo - near); k < Math.min(map.at.length, lo + near + 1); ++k) {
          const n = map.nodes.get(map.at[k]);
          if (n && k !== lo) answer.push(map.at[k], ...rectOf(box(n)));
        }
        return answer;
      }
      return [];
    },
    // The offset of the start tag of the element at q.x, q.y (the view's
    // pixels, q.ratio of them to a device pixel), or of the one with the
    // focus (q.focus): the element with the keyboard focus, else the one
    // where the selection ends; -1 for none, null as box.
    pick: q => {
      const map = mapOf(q);
      if (map === null) return null;
      let e = null;
      if (q.focus) {
        e = activeElement(document);
        if (!e || e === body(document) || e === documentElement(document)) {
          const s = selection(window), f = s ? focusNode(s) : null;
          e = f ? (nodeType(f) === Node.ELEMENT_NODE ? f : parentNode(f)) : e;
        }
      } else {
        const scale = devicePixelRatio / q.ratio;
        e = fromPoint(document, q.x / scale, q.y / scale);
      }
      const w = e ? written(map, e) : null;
      return w ? map.offsets.get(w) : -1;
    },
  };
})();
