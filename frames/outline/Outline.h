// The outlines of the kinds of text: what a reader looks for in a long
// document, in its order, nested. Each reads a whole text and nothing
// else, so that it can run on a thread over a copy of the text.
#pragma once

#include "frames/FFrame.h"

#include <string_view>
#include <vector>

namespace Orvane {

// A page's headings, nested by their level, its landmarks (header, nav,
// main, aside, footer; a section or an article with an id or a heading)
// and its elements with an id, nested by the elements that hold them.
std::vector<TOutlineItem> HtmlOutline(std::string_view Text);
// A stylesheet's rules by their selectors, and the at-rules with blocks
// (@media, @supports, ...) with the rules in them.
std::vector<TOutlineItem> CssOutline(std::string_view Text);
// A script's functions and classes, with the methods of each class.
std::vector<TOutlineItem> ScriptOutline(std::string_view Text);

} // namespace Orvane
