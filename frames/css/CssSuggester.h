// CSS suggestions for any editor, in one call: the suggester (which owns
// the list) asks the CSS engine wherever Place says the caret is in CSS.
// A stylesheet's frame gives the default, the whole text; a kind whose CSS
// stands inside other text gives a Place of its own.
#pragma once

#include "frames/css/CssSuggest.h"

#include <functional>
#include <string_view>

namespace Orvane {

class TMemo;
class TSuggester;

namespace Css {

// Where the CSS around Caret is (Range); false where there is none.
using TCssPlace = std::function<bool(std::string_view Text, long Caret, TCssRange& Range)>;

// The whole text is a stylesheet.
bool StylesheetPlace(std::string_view Text, long Caret, TCssRange& Range);

// Suggestions of CSS for Memo, with keys of their own: Ctrl+Space opens
// them; SetAsYouType on the result opens them while typing. The suggester
// is the memo's child.
TSuggester* AttachSuggestions(TMemo* Memo, TCssPlace Place = StylesheetPlace);

} // namespace Css
} // namespace Orvane
