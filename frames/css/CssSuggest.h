// What may be typed at a place of CSS: property names in a declaration
// block, the values a property takes after its colon, at-rules after '@',
// pseudo-classes after ':' and pseudo-elements after "::" in a selector,
// and the custom properties the text declares, as var(--name) in a value
// and as --name inside var(). The CSS may be a whole stylesheet or a range
// of a larger text: the content of a <style> element, or a style=""
// attribute's value, which is a declaration list without braces.
#pragma once

#include "frames/suggest/Suggestions.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Css {

struct TCssRange {
    enum class TMode {
        Stylesheet,  // rules, at-rules, declarations in braces
        Declarations // a declaration list (a style attribute's value)
    };
    long From = 0, To = -1; // byte offsets; To -1: the text's end
    TMode Mode = TMode::Stylesheet;
    // The quote that ends the range (an attribute value's), which no
    // suggestion may hold; '\0' for none.
    char Quote = '\0';
};

// Asked: by Ctrl+Space. While typing, a property's name or a value opens
// only once a character of it is typed; '@', ':', "::" and "var(" open
// their lists at once.
TSuggestions SuggestAt(std::string_view Text, const TCssRange& Range, long Caret, bool Asked);

// The custom properties that Text declares ("--name:"), sorted, each once.
std::vector<std::string> CustomProperties(std::string_view Text);

} // namespace Orvane::Css
