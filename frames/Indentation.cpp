#include "frames/Indentation.h"

#include "platform/editor/Memo.h"

#include <algorithm>
#include <cstdlib>

namespace Orvane {

namespace {
using S = QsciScintillaBase;
} // namespace

std::string IndentUnit(TMemo& Memo)
{
    // From the first lines that are indented: tabs if most are, else the
    // smallest step between one line's indentation and the next's.
    const long Lines = std::min(Memo.SendScintilla(S::SCI_GETLINECOUNT), 2000L);
    int Tabs = 0, Spaces = 0, Step = 0;
    long Previous = 0;
    for (long Line = 0; Line < Lines; ++Line) {
        const long Start = Memo.SendScintilla(S::SCI_POSITIONFROMLINE, Line);
        const long End = Memo.SendScintilla(S::SCI_GETLINEENDPOSITION, Line);
        if (End == Start) continue;
        const char First = char(Memo.SendScintilla(S::SCI_GETCHARAT, Start));
        if (First == '\t') {
            ++Tabs;
            continue;
        }
        long Width = 0;
        while (Start + Width < End && Memo.SendScintilla(S::SCI_GETCHARAT, Start + Width) == ' ') ++Width;
        if (Start + Width == End) continue; // blank
        if (Width > 0) ++Spaces;
        const long Change = std::abs(Width - Previous);
        if (Change > 0 && Change <= 8 && (Step == 0 || Change < Step)) Step = int(Change);
        Previous = Width;
    }
    if (Tabs > Spaces) return "\t";
    return std::string(size_t(Step > 0 ? Step : 2), ' ');
}

void IndentLines(TMemo& Memo, bool Out)
{
    const std::string Unit = IndentUnit(Memo);
    long Anchor = Memo.SendScintilla(S::SCI_GETANCHOR);
    long Caret = Memo.SendScintilla(S::SCI_GETCURRENTPOS);
    const bool Selection = Anchor != Caret;
    const long SelStart = std::min(Anchor, Caret), SelEnd = std::max(Anchor, Caret);
    const long First = Memo.SendScintilla(S::SCI_LINEFROMPOSITION, SelStart);
    long Last = Memo.SendScintilla(S::SCI_LINEFROMPOSITION, SelEnd);
    // A selection that ends at a line's start leaves that line alone.
    if (Last > First && Memo.SendScintilla(S::SCI_POSITIONFROMLINE, Last) == SelEnd) --Last;
    // Where the caret and the anchor go: along with the text after them;
    // a selection's end at a line's start keeps the line's indentation in
    // the selection, a lone caret there goes past it.
    auto Moved = [&](long P, long At, long Delta) {
        if (Delta > 0) return P > At || (P == At && !Selection) ? P + Delta : P;
        return P >= At - Delta ? P + Delta : std::min(P, At);
    };
    Memo.SendScintilla(S::SCI_BEGINUNDOACTION);
    for (long Line = Last; Line >= First; --Line) {
        const long Start = Memo.SendScintilla(S::SCI_POSITIONFROMLINE, Line);
        const long End = Memo.SendScintilla(S::SCI_GETLINEENDPOSITION, Line);
        long Delta = 0;
        if (!Out) {
            // An empty line of a selection stays empty.
            if (End == Start && First != Last) continue;
            Memo.SendScintilla(S::SCI_INSERTTEXT, Start, Unit.c_str());
            Delta = long(Unit.size());
        } else {
            // One step of the unit's kind, or whatever blanks there are
            // up to its width.
            long Remove = 0;
            const long Most = Unit == "\t" ? 1 : long(Unit.size());
            while (Remove < Most && Start + Remove < End) {
                const char C = char(Memo.SendScintilla(S::SCI_GETCHARAT, Start + Remove));
                if (C == '\t') {
                    if (Remove == 0) ++Remove;
                    break;
                }
                if (C != ' ') break;
                ++Remove;
            }
            if (Remove == 0) continue;
            Memo.SendScintilla(S::SCI_DELETERANGE, Start, Remove);
            Delta = -Remove;
        }
        Anchor = Moved(Anchor, Start, Delta);
        Caret = Moved(Caret, Start, Delta);
    }
    Memo.SendScintilla(S::SCI_ENDUNDOACTION);
    Memo.SendScintilla(S::SCI_SETSEL, Anchor, Caret);
}

std::string IndentationBefore(TMemo& Memo, long Position)
{
    const long Line = Memo.SendScintilla(S::SCI_LINEFROMPOSITION, Position);
    std::string Indent;
    for (long P = Memo.SendScintilla(S::SCI_POSITIONFROMLINE, Line); P < Position; ++P) {
        const char C = char(Memo.SendScintilla(S::SCI_GETCHARAT, P));
        if (C != ' ' && C != '\t') break;
        Indent += C;
    }
    return Indent;
}

} // namespace Orvane
