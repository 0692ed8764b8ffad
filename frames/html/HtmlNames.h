// The names HTML knows: its elements, the attributes each takes and its
// named character references, from the table that tools/make-html-names
// writes (HtmlNames.cpp). The table is text with no pointers in it, so that
// loading the program costs nothing for it; it is taken apart when first
// asked for.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Html {

extern const char ElementNamesText[];
extern const size_t ElementNamesSize;
extern const char ElementAttributesText[];
extern const size_t ElementAttributesSize;
extern const char AttributeValuesText[];
extern const size_t AttributeValuesSize;
extern const char CharacterReferencesText[];
extern const size_t CharacterReferencesSize;

// Lower case, sorted.
const std::vector<std::string_view>& ElementNames();
// The attributes every element takes.
const std::vector<std::string_view>& GlobalAttributes();
// Element's own attributes (none for an element the table does not know),
// without the global ones; Element in lower case.
const std::vector<std::string_view>& AttributesOf(std::string_view Element);
// Every attribute name of any element, sorted, each once.
const std::vector<std::string_view>& AllAttributes();

// The keywords Attribute takes on Element (its own, else those it takes on
// every element); both names in lower case. Empty for an attribute of free
// text.
const std::vector<std::string_view>& KeywordsOf(std::string_view Element, std::string_view Attribute);

struct TCharacterReference {
    std::string_view Name; // without the ";"
    std::string_view Text; // UTF-8
};
// Sorted by name (case matters: "AMP" and "amp" are both there).
const std::vector<TCharacterReference>& CharacterReferences();

// The character reference at T[At] ('&'): the bytes it takes (Length) and
// its text (Out, UTF-8); false where none starts there. Named ones need
// their ';' (a browser reads a few without it, in text only, which no page
// should lean on); numeric ones take it if there, and one naming no
// character of Unicode's is U+FFFD.
bool ReadReference(std::string_view T, size_t At, size_t& Length, std::string& Out);

// The HTML lexer's word list: the elements and attributes, and the prefixes
// of the attribute families that are open-ended (data-*, aria-*, the event
// handlers on*), in the lexer's "^prefix" form.
std::string LexerWords();

} // namespace Orvane::Html
