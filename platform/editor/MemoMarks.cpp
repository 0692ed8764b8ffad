// The editor's line marks: Scintilla's markers in a symbol margin of their
// own, which is as wide as a mark only while one stands.
#include "platform/editor/Memo.h"

#include <QColor>

#include <algorithm>

namespace Orvane {

namespace {

constexpr int MarkMargin = 1;
// Marker numbers 0 to 2, one for each kind.
constexpr long MarkMask = 0x7;

long Bgr(QColor C)
{
    return C.red() | (C.green() << 8) | (C.blue() << 16);
}

} // namespace

int TMemo::AddLineMark(int Line, TLineMark Kind)
{
    // Scintilla draws a line's markers in the order of their numbers: an
    // error's goes last, over a warning's on the same line.
    static const struct {
        int Symbol;
        QColor Fill;
    } Looks[] = {
        {SC_MARK_ROUNDRECT, QColor(0xe0, 0xa0, 0x10)},
        {SC_MARK_SHORTARROW, QColor(0xb0, 0x30, 0xb0)},
        {SC_MARK_CIRCLE, QColor(0xd0, 0x20, 0x20)},
    };
    auto Number = [](TLineMark K) { return K == TLineMark::Warning ? 0L : K == TLineMark::ScriptError ? 1L : 2L; };
    if (SendScintilla(SCI_GETMARGINWIDTHN, MarkMargin) == 0) {
        for (int N = 0; N < 3; ++N) {
            SendScintilla(SCI_MARKERDEFINE, N, long(Looks[N].Symbol));
            SendScintilla(SCI_MARKERSETBACK, N, Bgr(Looks[N].Fill));
            SendScintilla(SCI_MARKERSETFORE, N, Bgr(Looks[N].Fill.darker(150)));
        }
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

} // namespace Orvane
