// What may be typed at a place of an HTML text: element names after '<',
// the open element after "</", the attributes of the tag being written, the
// keywords of an attribute's value, files beside the document in a link's
// value, character references after '&'.
#pragma once

#include "frames/html/TagScanner.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Html {

struct TSuggestion {
    std::string Label;  // as listed
    std::string Insert; // put in place of what was typed of it
    int CaretBack = 0;  // the caret this far before the end of Insert
};

struct TSuggestions {
    enum class TKind { None, Element, EndTag, Attribute, Keyword, Path, Reference };
    TKind Kind = TKind::None;
    // The place the suggestions replace up to the caret, and what is
    // there (what the list is filtered by).
    long From = -1;
    std::string Typed;
    // Every suggestion of the place, not yet filtered (the long lists are
    // made once and shared).
    std::shared_ptr<const std::vector<TSuggestion>> All;
    // Those that Typed starts, in the order of All.
    std::vector<const TSuggestion*> Matching() const;
    // A character that can go on with what is typed here.
    bool Continues(char C) const;
};

// Folder: the document's folder, whose files a link's value may name;
// empty for none.
TSuggestions SuggestAt(TTagScanner& Scanner, std::string_view Text, long Caret, const std::string& Folder);

} // namespace Orvane::Html
