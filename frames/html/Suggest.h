// What may be typed at a place of an HTML text: element names after '<',
// the open element after "</", the attributes of the tag being written, the
// keywords of an attribute's value, files beside the document in a link's
// value, character references after '&'.
#pragma once

#include "frames/css/CssSuggest.h"
#include "frames/html/TagScanner.h"
#include "frames/suggest/Suggestions.h"

#include <string>
#include <string_view>

namespace Orvane::Html {

using Orvane::TSuggestion;
using Orvane::TSuggestions;

// Folder: the document's folder, whose files a link's value may name;
// empty for none.
TSuggestions SuggestAt(TTagScanner& Scanner, std::string_view Text, long Caret, const std::string& Folder);

// Where the caret stands in CSS: the content of a <style> element (a
// stylesheet) or the value of a style attribute (a declaration list),
// whose range Range is given; false elsewhere.
bool CssAt(TTagScanner& Scanner, std::string_view Text, long Caret, Css::TCssRange& Range);

} // namespace Orvane::Html
