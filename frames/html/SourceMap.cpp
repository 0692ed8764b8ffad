/*
 * Finds the elements around a caret from the scanner's list of open tags, and carries offsets
 * between two versions of a text. Scanner starts from places remembered in earlier walks, so these
 * must still hold for Text. Compare has to run before ToOld and ToNew, which work from the lengths
 * it stores.
 */
#include "frames/html/SourceMap.h"

#include "frames/html/TagScanner.h"

#include <algorithm>
#include <cstring>

namespace Orvane::Html {

std::vector<long> ElementsAt(TTagScanner& Scanner, std::string_view Text, long Caret)
{
    std::vector<long> Found;
    TTag Tag;
    long At = Caret;
    const bool InTag = Scanner.PlaceOf(Text, Caret, &Tag) == TTagScanner::TPlace::Tag;
    if (InTag) {
        At = Tag.Start;
        // A void element such as br is never among the open ones, so a start tag is added from the
        // tag itself.
        if (!Tag.Closing) Found.push_back(Tag.Start);
    }
    const std::vector<TOpenElement> Open = Scanner.OpenAt(Text, At);
    auto From = Open.rbegin();
    // An end tag names the element it ends, which may not be the innermost
    // open one (a stray end tag ends nothing, and names none).
    if (InTag && Tag.Closing) {
        // In "<div><b></div>" with the caret in the end tag, b is skipped and the list begins at
        // div.
        const auto Named =
            std::find_if(Open.rbegin(), Open.rend(), [&](const TOpenElement& E) { return E.Tag.Name == Tag.Name; });
        if (Named != Open.rend()) From = Named;
    }
    for (auto It = From; It != Open.rend(); ++It) Found.push_back(It->Tag.Start);
    return Found;
}

void TTextShift::Compare(std::string_view Old, std::string_view New)
{
    // Blocks first: the texts are most often the same to within a few keys.
    const size_t Shorter = std::min(Old.size(), New.size());
    constexpr size_t Block = 4096;
    size_t Head = 0, Tail = 0;
    while (Head + Block <= Shorter && std::memcmp(Old.data() + Head, New.data() + Head, Block) == 0) Head += Block;
    while (Head < Shorter && Old[Head] == New[Head]) ++Head;
    const char* const OldEnd = Old.data() + Old.size();
    const char* const NewEnd = New.data() + New.size();
    // The tail may take no more than Shorter - Head bytes, so that head and tail never overlap:
    // "aa" against "aaa" gives head 2, tail 0.
    while (Tail + Block <= Shorter - Head && std::memcmp(OldEnd - Tail - Block, NewEnd - Tail - Block, Block) == 0)
        Tail += Block;
    while (Tail < Shorter - Head && OldEnd[-1 - long(Tail)] == NewEnd[-1 - long(Tail)]) ++Tail;
    FHead = long(Head);
    FTail = long(Tail);
    FOldSize = long(Old.size());
    FNewSize = long(New.size());
}

long TTextShift::ToOld(long Offset) const
{
    if (Offset < 0 || Offset > FNewSize) return -1;
    if (Offset < FHead || (FHead == FNewSize && FHead == FOldSize)) return Offset;
    // From "abXcd" to "abYYcd" head and tail are 2, so new offset 4 gives 4 - 6 + 5 = 3, and 2
    // gives -1.
    if (Offset >= FNewSize - FTail) return Offset - FNewSize + FOldSize;
    return -1;
}

long TTextShift::ToNew(long Offset) const
{
    if (Offset < 0 || Offset > FOldSize) return -1;
    if (Offset < FHead || (FHead == FNewSize && FHead == FOldSize)) return Offset;
    if (Offset >= FOldSize - FTail) return Offset - FOldSize + FNewSize;
    return -1;
}

} // namespace Orvane::Html
