// What ties a place in an HTML text to the live page's elements: the
// elements that hold a place, by their start tags, and where a place of the
// text is in a version of it the page shows, which may be older.
#pragma once

#include <string_view>
#include <vector>

namespace Orvane::Html {

class TTagScanner;

// The elements whose tag or content holds Caret, by the byte offset of
// their start tag's '<', the innermost first: in a start tag its element;
// in an end tag the element it ends; in text, a comment or raw text the
// elements open there.
std::vector<long> ElementsAt(TTagScanner& Scanner, std::string_view Text, long Caret);

// Two versions of a text as one stretch that changed between a head and a
// tail they share: where an offset of one is in the other.
class TTextShift {
public:
    void Compare(std::string_view Old, std::string_view New);
    // The offset in the old version of Offset in the new one, and back; -1
    // inside the stretch that changed (its start is the head's end).
    long ToOld(long Offset) const;
    long ToNew(long Offset) const;

private:
    long FHead = 0, FTail = 0, FOldSize = 0, FNewSize = 0;
};

} // namespace Orvane::Html
