// The names CSS knows: its properties, the keywords and the kinds of value
// each takes, the keywords of each kind, its at-rules, pseudo-classes and
// pseudo-elements, from the table that tools/make-css-names writes
// (CssNames.cpp). The table is text with no pointers in it, so that loading
// the program costs nothing for it; it is taken apart when first asked for.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Orvane::Css {

extern const char PropertiesText[];
extern const size_t PropertiesSize;
extern const char ValueKindsText[];
extern const size_t ValueKindsSize;
extern const char AtRulesText[];
extern const size_t AtRulesSize;
extern const char PseudoClassesText[];
extern const size_t PseudoClassesSize;
extern const char PseudoElementsText[];
extern const size_t PseudoElementsSize;

struct TProperty {
    std::string_view Name;   // lower case
    std::string_view Status; // "obsolete", "non-standard", "experimental"; empty: standard
    std::vector<std::string_view> Kinds, Keywords;
};

// Sorted by name, those without a browser's prefix first.
const std::vector<TProperty>& Properties();
// Name (lower case); null for a property the table does not know.
const TProperty* PropertyOf(std::string_view Name);
// The keywords of a kind of value ("color", "position", ...; "*" for those
// every property takes); empty for a kind the table has none of.
const std::vector<std::string_view>& KeywordsOfKind(std::string_view Kind);
// With their "@", ":" and "::"; those without a browser's prefix first.
const std::vector<std::string_view>& AtRules();
const std::vector<std::string_view>& PseudoClasses();
const std::vector<std::string_view>& PseudoElements();

} // namespace Orvane::Css
