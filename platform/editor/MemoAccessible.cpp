/*
 * Presents a Scintilla editor to Qt's accessibility framework as editable text. Scintilla works in
 * byte positions and the reader in code point offsets, so requests pass through PositionOf on the
 * way in and OffsetOf on the way out; both start from Scintilla's per-line character index and
 * decode within a single line. Changes travel the other way: SCN_MODIFIED announces an edit before
 * it lands, a deletion is reported at once, and an insertion waits in FInsert until FlushInsert
 * can read it. FCount and FIndexedDocument cache facts about the current document and must be
 * dropped when it changes. A document swap has to be bracketed by DocumentReplacing and then
 * DocumentReplaced.
 */
#include "platform/editor/MemoAccessible.h"

#include "files/Utf8.h"
#include "platform/editor/Memo.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Orvane {

namespace {

using Sci = QsciScintillaBase;
// The UTF-32 index counts one unit per code point, the same unit that MemoCharacterCount uses, so
// index values and counts made here can be added together.
constexpr long Utf32 = Sci::SC_LINECHARACTERINDEX_UTF32;

// A load tells the reader the old and the new text only while both are this
// small (characters); past it the reader asks for what it needs, as it does
// after any caret move, rather than be sent megabytes it never reads.
constexpr long LoadEventLimit = 1 << 16;

// Words and sentences are looked for this many characters each side of the
// offset, within its line: a line of megabytes is not decoded whole for one
// word.
constexpr int PieceWindow = 2048;

constexpr char16_t NulShown = 0x2400;
constexpr char16_t Replacement = 0xFFFD;

// Eight bytes at once while they are all ASCII: the common case, and what
// keeps a line of megabytes quick to count.
bool AsciiWord(const unsigned char* P)
{
    // The copy avoids an unaligned read, since P can point anywhere in the text. The caller must
    // have eight bytes left. The mask tests the top bit of each byte, so byte order does not
    // matter.
    std::uint64_t W;
    std::memcpy(&W, P, sizeof W);
    return (W & 0x8080808080808080ULL) == 0;
}

} // namespace

// Gives one count per well-formed sequence and one per stray byte. The four bytes 61 FF C3 A9
// count as 3: a letter, a stray byte and one two-byte sequence. MemoCharacterBytes and
// MemoReaderText must step in the same way, or offsets and text drift apart.
size_t MemoCharacterCount(const char* Data, size_t Bytes)
{
    const auto* P = reinterpret_cast<const unsigned char*>(Data);
    size_t I = 0, Count = 0;
    while (I < Bytes) {
        if (Bytes - I >= 8 && AsciiWord(P + I)) {
            I += 8;
            Count += 8;
            continue;
        }
        const int N = Utf8SequenceLength(P + I, Bytes - I);
        // A length of 0 marks a byte that starts no valid sequence; stepping one byte over it
        // keeps the loop moving.
        I += N > 0 ? size_t(N) : 1;
        ++Count;
    }
    return Count;
}

// The inverse of MemoCharacterCount: for C3 A9 61 62 and 2 characters it steps 2 bytes, then 1,
// and returns 3. If the data ends before the characters do, the result is Bytes.
size_t MemoCharacterBytes(const char* Data, size_t Bytes, size_t Characters)
{
    const auto* P = reinterpret_cast<const unsigned char*>(Data);
    size_t I = 0;
    while (I < Bytes && Characters > 0) {
        // At least eight characters must still be wanted, or the unsigned subtraction below would
        // wrap around.
        if (Characters >= 8 && Bytes - I >= 8 && AsciiWord(P + I)) {
            I += 8;
            Characters -= 8;
            continue;
        }
        const int N = Utf8SequenceLength(P + I, Bytes - I);
        I += N > 0 ? size_t(N) : 1;
        --Characters;
    }
    return I;
}

QString MemoReaderText(const char* Data, size_t Bytes)
{
    const auto* P = reinterpret_cast<const unsigned char*>(Data);
    QString Out;
    // Bytes is an upper limit for the UTF-16 units: a four-byte sequence gives two units, and
    // every shorter one, like a stray byte, gives one.
    Out.reserve(qsizetype(Bytes));
    size_t I = 0;
    while (I < Bytes) {
        const unsigned char C = P[I];
        if (C != 0 && C < 0x80) {
            Out.append(QChar(char16_t(C)));
            ++I;
            continue;
        }
        if (C == 0) {
            Out.append(QChar(NulShown));
            ++I;
            continue;
        }
        const int N = Utf8SequenceLength(P + I, Bytes - I);
        if (N == 0) {
            Out.append(QChar(Replacement));
            ++I;
            continue;
        }
        // The mask strips the length bits from the lead byte, then each following byte adds six
        // bits. For E2 82 AC the value goes 0x02, 0x82, 0x20AC.
        char32_t U = N == 2 ? C & 0x1F : N == 3 ? C & 0x0F : C & 0x07;
        for (int K = 1; K < N; ++K) U = (U << 6) | (P[I + size_t(K)] & 0x3F);
        // Past 0xFFFF one character takes two QChars, so the length of the returned string can
        // exceed the character count. Piece converts between the two for this reason.
        if (U >= 0x10000) {
            const QChar Pair[2] = {QChar::highSurrogate(U), QChar::lowSurrogate(U)};
            Out.append(Pair, 2);
        } else {
            Out.append(QChar(char16_t(U)));
        }
        I += size_t(N);
    }
    return Out;
}

// ---------------------------------------------------------------- the accessible

TMemoAccessible::TMemoAccessible(TMemo* Memo) : QAccessibleWidget(Memo, QAccessible::EditableText)
{
    // The static document hooks find this object through the memo. The connections below use the
    // memo as context, so they end with it, but their lambdas hold this object; the destructor
    // must cut them when the editor lives on.
    Memo->FAccessible = this;
    FModified = QObject::connect(Memo, &QsciScintillaBase::SCN_MODIFIED, Memo,
                                 [this](int Position, int Type, const char*, int Length, int, int, int, int, int, int) {
                                     Modified(Position, Type, Length);
                                 });
    FUpdateUi = QObject::connect(Memo, &QsciScintillaBase::SCN_UPDATEUI, Memo, [this](int U) { UpdateUi(U); });
    QAccessible::installActivationObserver(this);
}

TMemoAccessible::~TMemoAccessible()
{
    QAccessible::removeActivationObserver(this);
    // Gone with the widget when it is destroyed; the editor is then no longer
    // there to be told anything.
    if (isValid()) {
        // Disconnecting comes first, so that no notification reaches an object being torn down.
        // ReleaseIndex sends a message and therefore also needs the editor to be there.
        QObject::disconnect(FModified);
        QObject::disconnect(FUpdateUi);
        ReleaseIndex();
        static_cast<TMemo*>(widget())->FAccessible = nullptr;
    }
}

QsciScintillaBase* TMemoAccessible::Editor() const
{
    // Usable only while isValid() holds, because widget() gives null once the editor is gone.
    return static_cast<QsciScintillaBase*>(widget());
}

long TMemoAccessible::Send(unsigned Message, unsigned long WParam, long LParam) const
{
    return Editor()->SendScintilla(Message, WParam, LParam);
}

void* TMemoAccessible::interface_cast(QAccessible::InterfaceType Type)
{
    // Each interface is a separate base with its own address inside the object. The cast has to
    // happen before the conversion to void*, or the caller would read the wrong virtual table.
    if (Type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (Type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
}

QAccessible::State TMemoAccessible::state() const
{
    QAccessible::State S = QAccessibleWidget::state();
    S.editable = Send(Sci::SCI_GETREADONLY) == 0;
    S.readOnly = !S.editable;
    S.multiLine = true;
    S.selectableText = true;
    S.focusable = true;
    return S;
}

// ---------------------------------------------------------------- the index

void TMemoAccessible::accessibilityActiveChanged(bool Active)
{
    // Nothing needs doing when a reader arrives: EnsureIndex builds the index at the first
    // question that needs it.
    if (Active || !isValid()) return;
    // No reader any more: the index would only cost the edits their upkeep.
    ReleaseIndex();
    FInsert.Pending = false;
    // With -1 as the last reported values, the next reader is told the caret afresh. FCount can
    // stay, because Modified clears it whether or not anyone listens.
    FCaret = FSelectionStart = FSelectionEnd = -1;
}

bool TMemoAccessible::Listening() const
{
    return QAccessible::isActive() && isValid();
}

void TMemoAccessible::EnsureIndex() const
{
    // The index belongs to a document, not to the view, so the document pointer tells whether it
    // is already there. Scintilla counts allocations; asking once per document keeps them paired
    // with the one release in ReleaseIndex.
    void* Document = reinterpret_cast<void*>(Send(Sci::SCI_GETDOCPOINTER));
    if (Document == FIndexedDocument) return;
    Send(Sci::SCI_ALLOCATELINECHARACTERINDEX, Utf32);
    FIndexedDocument = Document;
}

void TMemoAccessible::ReleaseIndex()
{
    // The release message acts on the document now shown, so it is sent only if that is the one
    // the index was allocated on.
    if (FIndexedDocument && FIndexedDocument == reinterpret_cast<void*>(Send(Sci::SCI_GETDOCPOINTER)))
        Send(Sci::SCI_RELEASELINECHARACTERINDEX, Utf32);
    FIndexedDocument = nullptr;
}

long TMemoAccessible::LineCount() const
{
    return Send(Sci::SCI_GETLINECOUNT);
}

long TMemoAccessible::LineStart(long Line) const
{
    return Send(Sci::SCI_POSITIONFROMLINE, Line);
}

long TMemoAccessible::LineIndex(long Line) const
{
    // The index answers for the lines there are (and asserts past the one
    // after the last, whose answer is not the count).
    const long Lines = LineCount();
    // The line after the last thus starts at the end of the text, which lets callers use
    // LineIndex(Line + 1) as the end of any line. characterCount calls back here with the last
    // line, which fails this test, so the two do not recurse endlessly.
    if (Line >= Lines) return characterCount();
    EnsureIndex();
    return Send(Sci::SCI_INDEXPOSITIONFROMLINE, std::max(Line, 0L), Utf32);
}

// In bytes, unlike characterCount.
long TMemoAccessible::Length() const
{
    return Send(Sci::SCI_GETLENGTH);
}

int TMemoAccessible::OffsetOf(long Position) const
{
    Position = std::clamp(Position, 0L, Length());
    const long Line = Send(Sci::SCI_LINEFROMPOSITION, Position);
    const long Start = LineStart(Line);
    const long Base = LineIndex(Line);
    if (Position == Start) return int(Base);
    // The pointer leads into Scintilla's own buffer and holds only until the text is next changed
    // or moved, so it is used at once and not kept.
    const char* Bytes = reinterpret_cast<const char*>(Send(Sci::SCI_GETRANGEPOINTER, Start, Position - Start));
    return int(Base + long(MemoCharacterCount(Bytes, size_t(Position - Start))));
}

long TMemoAccessible::PositionOf(int Offset) const
{
    const int Count = characterCount();
    // Offsets outside the text land on its nearest end, and the index is not asked about an offset
    // it does not cover.
    if (Offset < 0 || Offset >= Count) return Offset < 0 ? 0 : Length();
    EnsureIndex();
    const long Line = Send(Sci::SCI_LINEFROMINDEXPOSITION, Offset, Utf32);
    const long Start = LineStart(Line);
    const long Within = Offset - LineIndex(Line);
    if (Within <= 0) return Start;
    // The end is the start of the next line, so line end bytes are included and each counts as a
    // character; an offset between CR and LF has its own position.
    const long End = Line + 1 < LineCount() ? LineStart(Line + 1) : Length();
    const char* Bytes = reinterpret_cast<const char*>(Send(Sci::SCI_GETRANGEPOINTER, Start, End - Start));
    return Start + long(MemoCharacterBytes(Bytes, size_t(End - Start), size_t(Within)));
}

QString TMemoAccessible::Range(long Start, long End) const
{
    if (End <= Start) return QString();
    const char* Bytes = reinterpret_cast<const char*>(Send(Sci::SCI_GETRANGEPOINTER, Start, End - Start));
    return MemoReaderText(Bytes, size_t(End - Start));
}

// ---------------------------------------------------------------- text

int TMemoAccessible::characterCount() const
{
    // Kept until the text changes: on a line of megabytes the last line's
    // characters are counted once, not at every question.
    if (FCount < 0) {
        // The index knows where the last line starts but not how long it is, so that line is
        // counted by hand and added. A negative FCount means not known.
        const long Last = LineCount() - 1;
        const long Start = LineStart(Last);
        FCount = LineIndex(Last);
        const char* Bytes = reinterpret_cast<const char*>(Send(Sci::SCI_GETRANGEPOINTER, Start, Length() - Start));
        FCount += long(MemoCharacterCount(Bytes, size_t(Length() - Start)));
    }
    return int(FCount);
}

QString TMemoAccessible::text(int StartOffset, int EndOffset) const
{
    const int Count = characterCount();
    // A negative or too large end means the end of the text, so text(0, -1) is the whole of it.
    // The start is then held to the end, which makes a reversed range empty.
    if (EndOffset < 0 || EndOffset > Count) EndOffset = Count;
    StartOffset = std::clamp(StartOffset, 0, EndOffset);
    return Range(PositionOf(StartOffset), PositionOf(EndOffset));
}

bool TMemoAccessible::Piece(int Offset, QAccessible::TextBoundaryType Type, int* Start, int* End) const
{
    const int Count = characterCount();
    // Offset -1 stands for the end of the text; any other negative offset is refused.
    if (Offset == -1) Offset = Count;
    if (Offset < 0 || Offset > Count) return false;
    switch (Type) {
    case QAccessible::NoBoundary:
        *Start = 0;
        *End = Count;
        return true;
    case QAccessible::CharBoundary:
        // No character starts at the very end, while the line case below still answers there with
        // the last line.
        if (Offset >= Count) return false;
        *Start = Offset;
        *End = Offset + 1;
        return true;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary: {
        // Both kinds mean a line of the document, whatever wrapping does on screen. The end takes
        // in the line end characters, and an empty last line gives an empty piece that still
        // counts as found.
        EnsureIndex();
        const long Line = Offset >= Count ? LineCount() - 1 : Send(Sci::SCI_LINEFROMINDEXPOSITION, Offset, Utf32);
        *Start = int(LineIndex(Line));
        *End = int(LineIndex(Line + 1));
        return true;
    }
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        if (Offset >= Count) return false;
        EnsureIndex();
        const long Line = Send(Sci::SCI_LINEFROMINDEXPOSITION, Offset, Utf32);
        // On a line covering offsets 5000 to 15000, offset 10000 gives the window 7952 to 12048. A
        // word or sentence reaching beyond the window is cut at its edge.
        const int From = std::max(int(LineIndex(Line)), Offset - PieceWindow);
        const int To = std::min(int(LineIndex(Line + 1)), Offset + PieceWindow);
        const QString Window = text(From, To);
        // Offsets are characters; the finder counts UTF-16 units.
        auto Unit = [&](int Characters) {
            // A high surrogate opens a pair that is one character: in a window of an emoji and a
            // letter, 1 character gives unit 2.
            int U = 0;
            for (; Characters > 0 && U < Window.size(); --Characters) U += Window.at(U).isHighSurrogate() ? 2 : 1;
            return U;
        };
        auto Characters = [&](int Units) {
            // Skipping low surrogates counts each pair once, so in that same window 3 units give 2
            // characters.
            int C = 0;
            for (int U = 0; U < Units && U < Window.size(); ++U)
                if (!Window.at(U).isLowSurrogate()) ++C;
            return C;
        };
        QTextBoundaryFinder Finder(
            Type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence, Window);
        const int At = Unit(Offset - From);
        Finder.setPosition(At);
        // In "one two", offset 5 is inside a word, so the start moves back to 4 and the next
        // boundary is 7. Offset 3 is itself a boundary and gives the space alone, 3 to 4.
        qsizetype A = Finder.isAtBoundary() ? At : Finder.toPreviousBoundary();
        if (A < 0) A = 0;
        // The search for the end must run from the start just found, since the finder may have
        // moved.
        Finder.setPosition(A);
        qsizetype B = Finder.toNextBoundary();
        if (B < 0) B = Window.size();
        *Start = From + Characters(int(A));
        *End = From + Characters(int(B));
        return *End > *Start;
    }
    }
    return false;
}

QString TMemoAccessible::textAtOffset(int Offset, QAccessible::TextBoundaryType Type, int* StartOffset,
                                      int* EndOffset) const
{
    *StartOffset = *EndOffset = -1;
    // Piece can return false without setting these, so they are read only after it returns true.
    int S, E;
    if (!Piece(Offset, Type, &S, &E)) return QString();
    *StartOffset = S;
    *EndOffset = E;
    return text(S, E);
}

QString TMemoAccessible::textBeforeOffset(int Offset, QAccessible::TextBoundaryType Type, int* StartOffset,
                                          int* EndOffset) const
{
    *StartOffset = *EndOffset = -1;
    int S, E;
    // Finds the piece at Offset, then the one holding the character just before it. In "one two",
    // offset 5 gives the word 4 to 7, then offset 3 gives the space 3 to 4. A piece starting at 0
    // has nothing before it.
    if (!Piece(Offset, Type, &S, &E) || S == 0 || !Piece(S - 1, Type, &S, &E)) return QString();
    *StartOffset = S;
    *EndOffset = E;
    return text(S, E);
}

QString TMemoAccessible::textAfterOffset(int Offset, QAccessible::TextBoundaryType Type, int* StartOffset,
                                         int* EndOffset) const
{
    *StartOffset = *EndOffset = -1;
    int S, E;
    // The end of a piece is exclusive, so it is also the first offset of the next one; at the end
    // of the text there is none.
    if (!Piece(Offset, Type, &S, &E) || E >= characterCount() || !Piece(E, Type, &S, &E)) return QString();
    *StartOffset = S;
    *EndOffset = E;
    return text(S, E);
}

QString TMemoAccessible::attributes(int Offset, int* StartOffset, int* EndOffset) const
{
    // Nothing is styled: the whole text is one run without attributes.
    Q_UNUSED(Offset);
    *StartOffset = 0;
    *EndOffset = characterCount();
    return QString();
}

// ---------------------------------------------------------------- caret and selections

int TMemoAccessible::cursorPosition() const
{
    return OffsetOf(Send(Sci::SCI_GETCURRENTPOS));
}

void TMemoAccessible::setCursorPosition(int Position)
{
    // SCI_GOTOPOS also drops the selection and scrolls the caret into view.
    Send(Sci::SCI_GOTOPOS, PositionOf(Position));
}

int TMemoAccessible::selectionCount() const
{
    // Scintilla holds at least one selection, which is empty when there is just a caret. Leaving
    // out empty ones means two carets and one selected word count as 1.
    const long N = Send(Sci::SCI_GETSELECTIONS);
    int Count = 0;
    for (long I = 0; I < N; ++I)
        if (Send(Sci::SCI_GETSELECTIONNSTART, I) != Send(Sci::SCI_GETSELECTIONNEND, I)) ++Count;
    return Count;
}

void TMemoAccessible::selection(int SelectionIndex, int* StartOffset, int* EndOffset) const
{
    *StartOffset = *EndOffset = -1;
    const long N = Send(Sci::SCI_GETSELECTIONS);
    for (long I = 0, Seen = 0; I < N; ++I) {
        const long S = Send(Sci::SCI_GETSELECTIONNSTART, I), E = Send(Sci::SCI_GETSELECTIONNEND, I);
        // Empty selections are passed over without counting, so the index matches selectionCount.
        // If no selection has that index, both offsets stay -1.
        if (S == E) continue;
        if (Seen++ == SelectionIndex) {
            *StartOffset = OffsetOf(S);
            *EndOffset = OffsetOf(E);
            return;
        }
    }
}

void TMemoAccessible::setSelection(int SelectionIndex, int StartOffset, int EndOffset)
{
    // Index 0 is accepted even when nothing is selected, so a reader can make the first selection
    // this way.
    if (SelectionIndex != 0 && SelectionIndex >= selectionCount()) return;
    const long Anchor = PositionOf(StartOffset), Caret = PositionOf(EndOffset);
    if (SelectionIndex == 0) {
        // This message takes the caret before the anchor and leaves a single selection, so any
        // others are dropped. The caret ends at EndOffset.
        Send(Sci::SCI_SETSELECTION, Caret, Anchor);
        return;
    }
    // The index counts only the selections that hold text.
    const long N = Send(Sci::SCI_GETSELECTIONS);
    for (long I = 0, Seen = 0; I < N; ++I) {
        if (Send(Sci::SCI_GETSELECTIONNSTART, I) == Send(Sci::SCI_GETSELECTIONNEND, I)) continue;
        if (Seen++ == SelectionIndex) {
            Send(Sci::SCI_SETSELECTIONNANCHOR, I, Anchor);
            Send(Sci::SCI_SETSELECTIONNCARET, I, Caret);
            return;
        }
    }
}

void TMemoAccessible::addSelection(int StartOffset, int EndOffset)
{
    const long Anchor = PositionOf(StartOffset), Caret = PositionOf(EndOffset);
    // With only a caret present, the new selection replaces it; adding would keep the empty one
    // beside it.
    if (selectionCount() == 0)
        Send(Sci::SCI_SETSELECTION, Caret, Anchor);
    else
        Send(Sci::SCI_ADDSELECTION, Caret, Anchor);
}

void TMemoAccessible::removeSelection(int SelectionIndex)
{
    const long N = Send(Sci::SCI_GETSELECTIONS);
    for (long I = 0, Seen = 0; I < N; ++I) {
        if (Send(Sci::SCI_GETSELECTIONNSTART, I) == Send(Sci::SCI_GETSELECTIONNEND, I)) continue;
        if (Seen++ != SelectionIndex) continue;
        // Scintilla does not drop its last selection, so that one is emptied at the caret instead.
        if (N > 1)
            Send(Sci::SCI_DROPSELECTIONN, I);
        else
            Send(Sci::SCI_SETEMPTYSELECTION, Send(Sci::SCI_GETCURRENTPOS));
        return;
    }
}

// ---------------------------------------------------------------- where on the screen

QRect TMemoAccessible::characterRect(int Offset) const
{
    // The offset just past the last character is allowed, because the caret can stand there.
    if (Offset < 0 || Offset > characterCount()) return QRect();
    const long Position = PositionOf(Offset);
    const long X = Send(Sci::SCI_POINTXFROMPOSITION, 0, Position);
    const long Y = Send(Sci::SCI_POINTYFROMPOSITION, 0, Position);
    const long Line = Send(Sci::SCI_LINEFROMPOSITION, Position);
    const long Next = Send(Sci::SCI_POSITIONAFTER, Position);
    long Width = 0;
    // The width is the distance to the next position, provided that is on the same line. At a line
    // end it is not, and where a wrapped row breaks the next position lies further left and the
    // difference is negative; both cases fall back to the width of a space.
    if (Next > Position && Send(Sci::SCI_LINEFROMPOSITION, Next) == Line)
        Width = Send(Sci::SCI_POINTXFROMPOSITION, 0, Next) - X;
    if (Width <= 0) Width = Send(Sci::SCI_TEXTWIDTH, Sci::STYLE_DEFAULT, reinterpret_cast<long>(" "));
    const QRect Local(int(X), int(Y), int(Width), int(Send(Sci::SCI_TEXTHEIGHT, Line)));
    return QRect(Editor()->viewport()->mapToGlobal(Local.topLeft()), Local.size());
}

int TMemoAccessible::offsetAtPoint(const QPoint& Point) const
{
    const QPoint P = Editor()->viewport()->mapFromGlobal(Point);
    // This form of the message answers -1 when the point is not near any text, which is passed on
    // as no offset.
    const long Position = Send(Sci::SCI_POSITIONFROMPOINTCLOSE, P.x(), P.y());
    return Position < 0 ? -1 : OffsetOf(Position);
}

void TMemoAccessible::scrollToSubstring(int StartIndex, int EndIndex)
{
    // The second position has priority when the range does not fit on screen, so the start of the
    // substring is the part kept in view.
    Send(Sci::SCI_SCROLLRANGE, PositionOf(EndIndex), PositionOf(StartIndex));
}

// ---------------------------------------------------------------- editing

void TMemoAccessible::deleteText(int StartOffset, int EndOffset)
{
    replaceText(StartOffset, EndOffset, QString());
}

void TMemoAccessible::insertText(int Offset, const QString& Text)
{
    replaceText(Offset, Offset, Text);
}

void TMemoAccessible::replaceText(int StartOffset, int EndOffset, const QString& Text)
{
    // The one place where the reader's edits are carried out; deleteText and insertText are the
    // cases of empty text and empty range. The editor announces the result through Modified like
    // any other edit.
    if (Send(Sci::SCI_GETREADONLY)) return;
    const int Count = characterCount();
    StartOffset = std::clamp(StartOffset, 0, Count);
    // A negative end means the end of the text, and an end before the start is raised to it, which
    // turns the call into an insertion.
    EndOffset = std::clamp(EndOffset < 0 ? Count : EndOffset, StartOffset, Count);
    const QByteArray Bytes = Text.toUtf8();
    // The target is separate from the user's selection, so that need not be altered to mark the
    // range. Passing the byte length below lets the text contain NUL.
    Send(Sci::SCI_SETTARGETRANGE, PositionOf(StartOffset), PositionOf(EndOffset));
    Send(Sci::SCI_REPLACETARGET, Bytes.size(), reinterpret_cast<long>(Bytes.constData()));
}

// ---------------------------------------------------------------- telling the reader

void TMemoAccessible::Modified(int Position, int Type, int Length)
{
    // Without a listener only the caches are kept honest: the count is forgotten, and a pending
    // insertion is dropped because this change may move its position.
    if (!Listening()) {
        FInsert.Pending = false;
        FCount = -1;
        return;
    }
    if (Type & Sci::SC_MOD_BEFOREINSERT) {
        // An earlier insertion is in the text by now and must be read before this change shifts
        // its bytes.
        FlushInsert();
        // Offsets before the insertion stay as they are.
        FInsert = {true, Position, Length, OffsetOf(Position)};
        // One queued call is enough for any number of insertions, since it flushes whichever is
        // pending when it runs.
        if (!FFlushPosted) {
            // The text is read once it is in, at the latest when the event
            // loop next turns.
            FFlushPosted = true;
            // The id is captured rather than this object, which may be gone when the call runs;
            // the lookup then finds nothing and the call does nothing.
            const QAccessible::Id Id = QAccessible::uniqueId(this);
            QMetaObject::invokeMethod(
                Editor(),
                [Id] {
                    if (auto* Self = dynamic_cast<TMemoAccessible*>(QAccessible::accessibleInterface(Id))) {
                        Self->FFlushPosted = false;
                        Self->FlushInsert();
                    }
                },
                Qt::QueuedConnection);
        }
    } else if (Type & Sci::SC_MOD_BEFOREDELETE) {
        // The removed text can only be read while it is still there, hence the report before the
        // deletion. A pending insertion goes first so the reader hears changes in the order they
        // happened.
        FlushInsert();
        QAccessibleTextRemoveEvent E(Editor(), OffsetOf(Position), Range(Position, long(Position) + Length));
        QAccessible::updateAccessibility(&E);
    }
    // The change lands once this returns.
    FCount = -1;
}

void TMemoAccessible::FlushInsert()
{
    if (!FInsert.Pending) return;
    // Cleared before the event is sent, so a call arriving while the reader handles it does not
    // report the same text twice.
    FInsert.Pending = false;
    if (!Listening()) return;
    QAccessibleTextInsertEvent E(Editor(), FInsert.Offset, Range(FInsert.Position, FInsert.Position + FInsert.Length));
    QAccessible::updateAccessibility(&E);
}

void TMemoAccessible::UpdateUi(int Updated)
{
    if (!Listening()) return;
    // The insertion is reported before the caret, so the caret offset refers to text the reader
    // already knows. Updates that only scroll send no caret or selection event.
    FlushInsert();
    if (Updated & (Sci::SC_UPDATE_CONTENT | Sci::SC_UPDATE_SELECTION)) SendCaretAndSelection();
}

void TMemoAccessible::SendCaretAndSelection()
{
    const int Caret = cursorPosition();
    // Sends only what differs from the last report, and stores the new value before sending it.
    if (Caret != FCaret) {
        FCaret = Caret;
        QAccessibleTextCursorEvent E(Editor(), Caret);
        QAccessible::updateAccessibility(&E);
    }
    // The pair -1 and -1 means no selection: when a selection from 4 to 7 is dropped, the values
    // differ from the stored ones and the reader is told.
    int Start = -1, End = -1;
    if (!Send(Sci::SCI_GETSELECTIONEMPTY)) {
        Start = OffsetOf(Send(Sci::SCI_GETSELECTIONSTART));
        End = OffsetOf(Send(Sci::SCI_GETSELECTIONEND));
    }
    if (Start != FSelectionStart || End != FSelectionEnd) {
        FSelectionStart = Start;
        FSelectionEnd = End;
        QAccessibleTextSelectionEvent E(Editor(), Start, End);
        QAccessible::updateAccessibility(&E);
    }
}

void TMemoAccessible::DocumentReplacing(TMemo* Memo)
{
    TMemoAccessible* Self = Memo->FAccessible;
    if (!Self) return;
    // Must run while the old document is still shown, as its text can be read only then. Clearing
    // first means a text over the limit, or one that nobody listens to, leaves nothing behind for
    // DocumentReplaced to report.
    Self->FReplacedText.clear();
    if (Self->Listening()) {
        Self->FlushInsert();
        if (Self->characterCount() <= LoadEventLimit) Self->FReplacedText = Self->text(0, -1);
    }
    // The index goes with the document it was made for.
    Self->FIndexedDocument = nullptr;
    Self->FCount = -1;
}

void TMemoAccessible::DocumentReplaced(TMemo* Memo)
{
    TMemoAccessible* Self = Memo->FAccessible;
    if (!Self) return;
    // Cleared a second time because a question asked between the two calls may have filled it from
    // the old document.
    Self->FCount = -1;
    if (!Self->Listening()) return;
    // A pending insertion would hold a position in the old document, which means nothing in this
    // one.
    Self->FInsert.Pending = false;
    // Empty when the old text was empty, too long or not listened for. Otherwise the load is told
    // as the removal of all the old text at offset 0, followed by the insertion of all the new.
    if (!Self->FReplacedText.isEmpty()) {
        QAccessibleTextRemoveEvent E(Memo, 0, Self->FReplacedText);
        QAccessible::updateAccessibility(&E);
        Self->FReplacedText.clear();
    }
    if (Self->characterCount() <= LoadEventLimit) {
        const QString New = Self->text(0, -1);
        if (!New.isEmpty()) {
            QAccessibleTextInsertEvent E(Memo, 0, New);
            QAccessible::updateAccessibility(&E);
        }
    }
    // Forgetting the last report makes the caret event go out even if the caret has the same
    // offset as in the old document.
    Self->FCaret = Self->FSelectionStart = Self->FSelectionEnd = -1;
    Self->SendCaretAndSelection();
}

} // namespace Orvane
