// The editor's line marks: Scintilla's markers in a symbol margin of their
// own, which is as wide as a mark only while one stands.
#include "platform/editor/Memo.h"

#include <algorithm>
#include <utility>

namespace Orvane {

namespace {

constexpr int MarkMargin = 1;
// Marker numbers 0 to 2, one for each kind.
constexpr long MarkMask = 0x7;

} // namespace

void TMemo::FitMarkColours()
{
    // Scintilla draws a line's markers in the order of their numbers: an
    // error's goes last, over a warning's on the same line.
    const std::pair<int, QColor> Looks[] = {
        {SC_MARK_ROUNDRECT, FColours.WarningMark},
        {SC_MARK_SHORTARROW, FColours.ScriptErrorMark},
        {SC_MARK_CIRCLE, FColours.ErrorMark},
    };
    for (int N = 0; N < 3; ++N) {
        SendScintilla(SCI_MARKERDEFINE, N, long(Looks[N].first));
        SendScintilla(SCI_MARKERSETBACK, N, ScintillaColour(Looks[N].second));
        SendScintilla(SCI_MARKERSETFORE, N, ScintillaColour(Looks[N].second.darker(150)));
    }
}

int TMemo::AddLineMark(int Line, TLineMark Kind)
{
    auto Number = [](TLineMark K) { return K == TLineMark::Warning ? 0L : K == TLineMark::ScriptError ? 1L : 2L; };
    if (SendScintilla(SCI_GETMARGINWIDTHN, MarkMargin) == 0) {
        SendScintilla(SCI_SETMARGINTYPEN, MarkMargin, long(SC_MARGIN_SYMBOL));
        SendScintilla(SCI_SETMARGINMASKN, MarkMargin, MarkMask);
        SendScintilla(SCI_SETMARGINWIDTHN, MarkMargin, long(fontMetrics().height()));
    }
    return int(SendScintilla(SCI_MARKERADD, long(Line - 1), Number(Kind)));
}

int TMemo::LineOfMark(int Handle) const
{
    const long Line = SendScintilla(SCI_MARKERLINEFROMHANDLE, long(Handle));
    return Line < 0 ? 0 : int(Line + 1);
}

void TMemo::ClearLineMarks()
{
    SendScintilla(SCI_MARKERDELETEALL, -1L);
    SendScintilla(SCI_SETMARGINWIDTHN, MarkMargin, 0L);
}

long TMemo::PositionOf(int Line, int Column) const
{
    const long Lines = SendScintilla(SCI_GETLINECOUNT);
    const long L = std::clamp(long(Line), 1L, Lines) - 1;
    const long Start = SendScintilla(SCI_POSITIONFROMLINE, L);
    const long End = SendScintilla(SCI_GETLINEENDPOSITION, L);
    long At = Start;
    if (Column > 1) {
        At = SendScintilla(SCI_POSITIONRELATIVE, Start, long(Column - 1));
        // Beyond the text's end Scintilla answers 0.
        if (At <= Start || At > End) At = End;
    }
    return At;
}

void TMemo::GoToPlace(int Line, int Column)
{
    SendScintilla(SCI_GOTOPOS, PositionOf(Line, Column));
    SendScintilla(SCI_SCROLLCARET);
}

void TMemo::GoToPosition(long Position)
{
    const long At = std::clamp(Position, 0L, long(TextLength()));
    SendScintilla(SCI_ENSUREVISIBLEENFORCEPOLICY, SendScintilla(SCI_LINEFROMPOSITION, At));
    SendScintilla(SCI_GOTOPOS, At);
    SendScintilla(SCI_SCROLLCARET);
}

} // namespace Orvane
