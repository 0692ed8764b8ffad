// The colours CSS writes: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", rgb(),
// rgba(), hsl(), hsla() (with commas or with spaces and a "/ alpha") and
// the named colours (from the table tools/make-css-colours writes).
#pragma once

#include <cstddef>
#include <string_view>

namespace Orvane::Css {

struct TNamedColour {
    const char* Name;
    unsigned Rgb; // 0xRRGGBB
};
extern const TNamedColour NamedColours[];
extern const size_t NamedColourCount;

// Whether a colour is written at the start of Text; if so, how many bytes
// it takes (Length) and what it is (Rgb, 0xRRGGBB; its alpha left out). A
// name is a whole word (no letter, digit, '-' or '_' after it); a
// function is whole, with its closing parenthesis.
bool ColourAt(std::string_view Text, size_t& Length, unsigned& Rgb);

} // namespace Orvane::Css
