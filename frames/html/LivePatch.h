// Which HTML documents the live page may patch into the page it shows
// instead of loading them: one whose load runs no script, and whose parse
// is all a load of it gives. The bytes tell most of it at once; the parse
// in the page tells the rest (ScriptFree.js).
#pragma once

#include "platform/preview/LivePatchRules.h"

#include <QString>
#include <string_view>

namespace Orvane::Html {

// Whether Bytes may be all their parse gives, as far as they tell: no
// script written as one, nothing that the parse of a page that runs scripts
// reads otherwise (noscript, declarative shadow roots), nor a declaration
// the page takes only once (http-equiv, base, frameset). A script written
// with character references, or a frame of the page's own origin, is found
// only by the parse.
bool Patchable(std::string_view Bytes);

// The function, as a script's source, that tells whether a parsed document
// runs no script.
QString ScriptFreeFunction();

// The function, as a script's source, that gives the start tags written
// in a text (StartTags.js), for the live page's map between the text and
// its elements.
QString StartTagsFunction();

// All of them, as the live page asks for them.
const TLivePatchRules& LivePatchRules();

} // namespace Orvane::Html
