// What the live page is told of the documents it shows by the layer that
// knows their language: which of them may be patched into the page in
// front rather than loaded, and how their text's tags are read. The page
// itself knows no HTML; it applies the answers.
#pragma once

#include <QString>
#include <string_view>

namespace Orvane {

class TLivePatchRules {
public:
    virtual ~TLivePatchRules() = default;

    // Whether the document Bytes, shown, may be all its parse gives, so
    // that a page showing it can be patched into a later version of it, as
    // far as its bytes tell. Asked of a whole document, and of the part of
    // one around a change. The parse in the page has the last word
    // (ScriptFreeFunction).
    virtual bool Patchable(std::string_view Bytes) const = 0;
    // The source of a script whose value is a function that tells whether
    // the document it is given (a parse of the text, never shown) runs no
    // script of any kind. Evaluated in the program's own world of the
    // page, which shares the page's document but none of its scripts.
    virtual QString ScriptFreeFunction() const = 0;
    // The source of a script whose value is a function that reads a text
    // of the language and gives the start tags written in it, in order:
    // {at: [the byte offset of each in the text as UTF-8], names: [each
    // name in lower case], bytes: the text's length in UTF-8}. The live
    // page lays them beside the page's elements, to tell which element
    // each part of the text made (LiveSource.js). Empty: no such map.
    virtual QString StartTagsFunction() const { return {}; }
};

} // namespace Orvane
