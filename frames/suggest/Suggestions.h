// What may be typed at a place of a text, as the suggestion list shows it:
// the kinds of place of HTML and of CSS alike, so that one list and one
// set of keys serve both.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Orvane {

struct TSuggestion {
    std::string Label;  // as listed
    std::string Insert; // put in place of what was typed of it
    int CaretBack = 0;  // the caret this far before the end of Insert
};

struct TSuggestions {
    enum class TKind {
        None,
        // HTML
        Element,
        EndTag,
        Attribute,
        Keyword,
        Path,
        Reference,
        // CSS
        Property,
        Value,
        AtRule,
        PseudoClass,
        PseudoElement,
        Variable
    };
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
    // A choice here leads to a place of its own suggestions (an attribute's
    // value between its quotes, a property's after its colon).
    bool FollowedUp() const { return Kind == TKind::Attribute || Kind == TKind::Property; }
};

} // namespace Orvane
