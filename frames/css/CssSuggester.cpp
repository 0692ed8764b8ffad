/*
 * Connects the general suggester to the CSS engine through a callback that first finds the CSS
 * range around the caret.
 */
#include "frames/css/CssSuggester.h"

#include "frames/suggest/Suggester.h"

namespace Orvane::Css {

bool StylesheetPlace(std::string_view Text, long, TCssRange& Range)
{
    Range = {0, long(Text.size()), TCssRange::TMode::Stylesheet, '\0'};
    return true;
}

TSuggester* AttachSuggestions(TMemo* Memo, TCssPlace Place)
{
    return new TSuggester(Memo, [Place = std::move(Place)](std::string_view Text, long Caret, bool Asked) {
        TCssRange Range;
        // Calling an empty std::function would throw, so Place is tested first.
        if (!Place || !Place(Text, Caret, Range)) return TSuggestions();
        return SuggestAt(Text, Range, Caret, Asked);
    });
}

} // namespace Orvane::Css
