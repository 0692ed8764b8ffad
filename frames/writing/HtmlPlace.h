// What the writing tools (WritingTools.h) find at a place of a page: HTML
// in its text, CSS in a style element and in a style attribute's value, a
// script's JavaScript, and nothing to expand in a comment or a tag.
#pragma once

#include "frames/html/TagScanner.h"
#include "frames/writing/WritingTools.h"

#include <string_view>

namespace Orvane {

TWritingPlace HtmlWritingPlace(Html::TTagScanner& Scanner, std::string_view Text, long Position);

// Whether Name (any case) is an element of HTML.
bool HtmlElementName(std::string_view Name);

} // namespace Orvane
