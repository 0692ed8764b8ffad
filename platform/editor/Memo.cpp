#include "platform/editor/Memo.h"

#include "files/Errors.h"
#include "files/Utf8.h"
#include "platform/editor/MemoAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

// Scintilla's interface for filling a document away from any view; the
// editor hands one out for SCI_CREATELOADER. This mirrors Scintilla's own
// include/ILoader.h, which Debian's QScintilla package does not ship. The
// object the library returns is of its ILoader type, so ours must be the
// same class to the language: the global namespace, the same name and the
// same virtual functions in the same order; a look-alike of another name is
// a call through the wrong type.
//
// Checked against the Scintilla of QScintilla 2.13; another QScintilla may
// carry another Scintilla, whose loader may differ (Scintilla 5 has one of
// its own namespace), so the build stops there until it is checked again.
static_assert(QSCINTILLA_VERSION >= 0x020d00 && QSCINTILLA_VERSION < 0x020e00,
              "the ILoader mirrored below was checked against QScintilla 2.13 only: compare it with "
              "include/ILoader.h of this QScintilla's Scintilla, then widen this check");
#ifndef SCI_METHOD
#ifdef _WIN32
#define SCI_METHOD __stdcall
#else
#define SCI_METHOD
#endif
#endif
typedef std::ptrdiff_t Sci_Position;

class ILoader {
public:
    virtual int SCI_METHOD Release() = 0;
    // Returns a status code from SC_STATUS_*
    virtual int SCI_METHOD AddData(const char* data, Sci_Position length) = 0;
    virtual void* SCI_METHOD ConvertToDocument() = 0;
};

namespace Orvane {

namespace {

// A document small enough to be coloured keeps a style byte per character;
// a larger one keeps none, so that its size in memory stays near its text's.
long DocumentOptions(size_t Bytes)
{
    return Bytes <= TMemo::ColouringLimit ? QsciScintillaBase::SC_DOCUMENTOPTION_DEFAULT
                                          : QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE;
}

// Edits are heard of before they land: QScintilla answers every insertion
// and deletion it is told of afterwards by counting the characters from the
// start of the text to the edit, for the screen reader, whether one listens
// or not (150 ms a key at the end of 5 MB here). The editor's own accessible
// tells the reader of changes from these notifications too.
constexpr long EditEvents = QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;

// QScintilla's own accessible counts the characters from the start of the
// text to the caret at every repaint (600 ms a key at the end of 50 MB here),
// and Qt asks for a widget's accessible as soon as it shows, screen reader or
// not. The editor has its own, over Scintilla's character index.
QAccessibleInterface* MemoAccessible(const QString& ClassName, QObject* Object)
{
    if (ClassName != QLatin1String(TMemo::staticMetaObject.className())) return nullptr;
    return new TMemoAccessible(static_cast<TMemo*>(Object));
}

} // namespace

TMemo::TMemo(QWidget* Parent) : QsciScintillaBase(Parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

    QFont Font(QStringLiteral("Courier New"));
    Font.setPointSize(10);
    Font.setStyleHint(QFont::TypeWriter);
    const QByteArray Family = Font.family().toUtf8();
    SendScintilla(SCI_STYLESETFONT, STYLE_DEFAULT, Family.constData());
    SendScintilla(SCI_STYLESETSIZE, STYLE_DEFAULT, 10);
    SendScintilla(SCI_STYLECLEARALL);

    for (int Margin = 0; Margin < 5; ++Margin) SendScintilla(SCI_SETMARGINWIDTHN, Margin, 0L);
    // The text keeps an edit control's few pixels from the border.
    SendScintilla(SCI_SETMARGINLEFT, 0, 3L);
    SendScintilla(SCI_SETMARGINRIGHT, 0, 3L);
    SetKeyMap();
    ApplyPalette();
    SendScintilla(SCI_SETWRAPMODE, SC_WRAP_NONE);
    SendScintilla(SCI_SETHSCROLLBAR, 1L);
    SendScintilla(SCI_SETVSCROLLBAR, 1L);
    SendScintilla(SCI_SETSCROLLWIDTH, 1L);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1L);
    SendScintilla(SCI_SETMODEVENTMASK, EditEvents);
    // The widths of short segments kept between layouts (see StyleWordRuns):
    // Scintilla's 1024 hold a page of repeated words but not the words of a
    // large minified page (20,000 distinct words on a 1 MB line: 195 ms a key
    // with 1024, 66 ms with 16384, for 0.6 MB more at the peak).
    SendScintilla(SCI_SETPOSITIONCACHE, 16384L);
    // After QScintilla's own factory (installed by the base), so asked first.
    static const bool FactoryInstalled = (QAccessible::installFactory(MemoAccessible), true);
    Q_UNUSED(FactoryInstalled);

    FBlinkPeriod = SendScintilla(SCI_GETCARETPERIOD);
    InstallDocument(reinterpret_cast<void*>(SendScintilla(SCI_CREATEDOCUMENT, 0L, DocumentOptions(0))));

    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int Position, int Type, const char*, int, int, int, int, int, int, int) {
                TextModified(Position, Type);
            });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int Updated) {
        // Each slice of styling ahead is told as an update of nothing.
        if (FStylingAhead && Updated == 0) {
            if (SendScintilla(SCI_GETENDSTYLED) >= SendScintilla(SCI_GETLENGTH)) StopStylingAhead();
            return;
        }
        if (Updated & SC_UPDATE_CONTENT)
            FitScrollWidth(SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS)), 1);
        FitCaretBlink();
        CheckColouringLimits(false);
        FitLineNumbers();
        Q_EMIT UpdateUI(this);
    });
    connect(this, &QsciScintillaBase::SCN_ZOOM, this, [this] { FitLineNumbers(); });
    connect(this, &QsciScintillaBase::SCN_STYLENEEDED, this, [this](int End) { StyleWordRuns(End); });
}

void TMemo::FitCaretBlink()
{
    // Scintilla lays out the whole caret line again at every blink. On a line
    // of megabytes that is a second of work each time, so the program would
    // never rest: there the caret stays on.
    const long Line = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS));
    const bool Long = SendScintilla(SCI_LINELENGTH, Line) > LongLine;
    const long Period = Long ? 0 : FBlinkPeriod;
    if (SendScintilla(SCI_GETCARETPERIOD) != Period) SendScintilla(SCI_SETCARETPERIOD, Period);
}

namespace {

// How many cells of a fixed-width font a line's text takes, never fewer than
// Scintilla draws: a tab to the next stop, a control character or a stray
// byte as the blob Scintilla draws for it, an East Asian or emoji character
// as two cells.
long LineCells(const unsigned char* P, size_t N, long TabWidth)
{
    long Cells = 0;
    for (size_t I = 0; I < N;) {
        const unsigned char C = P[I];
        if (C == '\t') {
            Cells += TabWidth - Cells % TabWidth;
            ++I;
        } else if (C < 0x20 || C == 0x7F) {
            Cells += 4;
            ++I;
        } else if (C < 0x80) {
            ++Cells;
            ++I;
        } else {
            const size_t Len = size_t(Utf8SequenceLength(P + I, N - I));
            // Three-byte sequences from U+2E80 and all four-byte ones may be
            // wide; a byte that is no part of a whole sequence is a blob.
            Cells += Len == 0 ? 4 : (Len == 4 || (Len == 3 && (C > 0xE2 || (C == 0xE2 && P[I + 1] >= 0xBA)))) ? 2 : 1;
            I += std::max(Len, size_t(1));
        }
    }
    return Cells;
}

} // namespace

void TMemo::FitScrollWidth(long FromLine, long Lines)
{
    // Scintilla widens the horizontal scroll range itself only 50 ms after a
    // paint met a wider line, and then paints again: at start-up and at each
    // key that makes the widest line wider. Widened here first, from the
    // cells the text takes in the fixed-width font (laying the lines out to
    // measure them would cost more than the paint), the paint finds nothing
    // to do later. Counting the cells of a line of megabytes takes a few
    // milliseconds; measuring it, which the paint does anyway, seconds.
    const long Count = SendScintilla(SCI_GETLINECOUNT);
    const long TabWidth = std::max(1L, SendScintilla(SCI_GETTABWIDTH));
    long Widest = 0;
    for (long Line = FromLine; Line < Count && Line < FromLine + Lines; ++Line) {
        const long Start = SendScintilla(SCI_POSITIONFROMLINE, Line);
        const long End = SendScintilla(SCI_GETLINEENDPOSITION, Line);
        if (End == Start) continue;
        const auto* Text =
            reinterpret_cast<const unsigned char*>(SendScintilla(SCI_GETRANGEPOINTER, Start, End - Start));
        Widest = std::max(Widest, LineCells(Text, size_t(End - Start), TabWidth));
    }
    // Measuring makes Scintilla realise the fonts of every style it has not
    // yet: not for empty lines.
    if (Widest == 0) return;
    // A cell is seldom a whole number of pixels: measured over a hundred.
    static const std::string Hundred(100, 'W');
    const long Hundreds = SendScintilla(SCI_TEXTWIDTH, STYLE_DEFAULT, Hundred.c_str());
    // The rounding of that measure adds up over a long line: one part in a
    // hundred to spare.
    const long Width = long(double(Widest) * double(Hundreds) / 100.0 * 1.01) + 2;
    if (Width > SendScintilla(SCI_GETSCROLLWIDTH)) SendScintilla(SCI_SETSCROLLWIDTH, Width);
}

TMemo::~TMemo()
{
    CancelSearch();
    // The accessible goes while the editor can still be asked to release
    // what it holds there.
    if (FAccessible) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(FAccessible));
}

void TMemo::InstallDocument(void* Document)
{
    // A search reads the old document's text: it ends before that goes.
    CancelSearch();
    FSearchCopy.reset();
    TMemoAccessible::DocumentReplacing(this);
    FColumn.Valid = false;
    SendScintilla(SCI_SETDOCPOINTER, 0L, Document);
    SendScintilla(SCI_RELEASEDOCUMENT, 0L, Document); // the editor holds it now
    // Code page, line-end mode and undo belong to the document.
    SendScintilla(SCI_SETCODEPAGE, SC_CP_UTF8);
    SendScintilla(SCI_SETEOLMODE, SC_EOL_CRLF);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    SendScintilla(SCI_SETSCROLLWIDTH, 1L);
    // The caret to the start without scrolling it into view, which would lay
    // out its line now, before the window shows: seconds on a line of
    // megabytes. The view is put at the top left anyway.
    SendScintilla(SCI_SETEMPTYSELECTION, 0L);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, 0L);
    SendScintilla(SCI_SETXOFFSET, 0L);
    FitScrollWidth(0, FirstScreenLines);
    FitCaretBlink();
    // The lexer and what it was told belong to the document too.
    const TColouringRefusal Was = FRefusal;
    FRefusal = TColouringRefusal::None;
    CheckColouringLimits(true);
    ApplyLexer();
    StartStylingAhead();
    FitLineNumbers();
    TMemoAccessible::DocumentReplaced(this);
    if (FRefusal != Was) Q_EMIT ColouringChange(this);
}

size_t TMemo::TextLength() const
{
    return size_t(SendScintilla(SCI_GETLENGTH));
}

std::string TMemo::Text() const
{
    return std::string(CharacterPointer(), TextLength());
}

const char* TMemo::CharacterPointer() const
{
    return reinterpret_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
}

void TMemo::Clear()
{
    // A fresh document drops the text and its undo at once, without the
    // notifications that deleting the text would send.
    InstallDocument(reinterpret_cast<void*>(SendScintilla(SCI_CREATEDOCUMENT, 0L, DocumentOptions(0))));
}

// ---------------------------------------------------------------- styling ahead

// The lexer styles a document from its start up to what is shown: a jump to
// the end of a large page (Ctrl+End) waited for all of it, 150 ms for 10 MB
// of HTML. After a load the text is styled ahead instead, by Scintilla's
// idle styling: slices of about 20 ms while no event waits, each after the
// last, never holding the window longer than one. What is shown is styled
// whole before it is drawn whatever has been styled ahead, so a jump
// beyond it shows the right colours at once and pays only for what was left.
// Once at the end, or at the first edit (which would have the lexer go
// through the rest again at every key), the styling is on demand again.
void TMemo::StartStylingAhead()
{
    StopStylingAhead();
    if (!ColouringShown() || SendScintilla(SCI_GETLEXER) == SCLEX_CONTAINER || TextLength() < StyleAheadFrom) return;
    FStylingAhead = true;
    SendScintilla(SCI_SETIDLESTYLING, SC_IDLESTYLING_ALL);
}

void TMemo::StopStylingAhead()
{
    if (!FStylingAhead) return;
    FStylingAhead = false;
    SendScintilla(SCI_SETIDLESTYLING, SC_IDLESTYLING_NONE);
}

void TMemo::paintEvent(QPaintEvent* E)
{
    // Idle styling would limit what a paint styles to a slice and show the
    // rest uncoloured until the slices reach it; a paint styles all it
    // shows, and the slices go on after it.
    if (FStylingAhead) SendScintilla(SCI_SETIDLESTYLING, SC_IDLESTYLING_AFTERVISIBLE);
    QsciScintillaBase::paintEvent(E);
    if (FStylingAhead) SendScintilla(SCI_SETIDLESTYLING, SC_IDLESTYLING_ALL);
}

// ---------------------------------------------------------------- loading

TMemo::TLoader::~TLoader()
{
    if (FLoader) static_cast<ILoader*>(FLoader)->Release();
}

void TMemo::TLoader::Reserve(size_t Bytes)
{
    // A little room over the size on disk for the CRs that the line breaks
    // may gain, so that the buffer is not moved while it fills.
    size_t Room = Bytes + Bytes / 32 + 16;
    if (Room > MemoCapacity) Room = MemoCapacity;
    FLoader = reinterpret_cast<void*>(FMemo->SendScintilla(SCI_CREATELOADER, Room, DocumentOptions(Bytes)));
    if (!FLoader) throw EOutOfMemory("Out of memory");
}

void TMemo::TLoader::Append(const char* Data, size_t Count)
{
    int Status = static_cast<ILoader*>(FLoader)->AddData(Data, Sci_Position(Count));
    if (Status == SC_STATUS_BADALLOC) throw EOutOfMemory("Out of memory");
    if (Status != SC_STATUS_OK) throw EOutOfResources("Text exceeds memo capacity");
    FSize += Count;
}

std::unique_ptr<TMemo::TLoader> TMemo::BeginLoad()
{
    return std::unique_ptr<TLoader>(new TLoader(this));
}

void TMemo::CommitLoad(TLoader& Loader)
{
    if (!Loader.FLoader) Loader.Reserve(0);
    void* Document = static_cast<ILoader*>(Loader.FLoader)->ConvertToDocument();
    Loader.FLoader = nullptr;
    setUpdatesEnabled(false);
    InstallDocument(Document);
    setUpdatesEnabled(true);
    if (Loader.FSize > 0) Q_EMIT Change(this);
}

void TMemo::SetLineBreaks(TLineBreak Break)
{
    SendScintilla(SCI_SETEOLMODE, Break == TLineBreak::LF ? SC_EOL_LF : SC_EOL_CRLF);
}

bool TMemo::ConvertLineBreaks(TLineBreak Break)
{
    SetLineBreaks(Break);
    const char* Text = CharacterPointer();
    const size_t Length = TextLength();
    bool Other = false;
    if (Break == TLineBreak::LF) {
        Other = std::memchr(Text, '\r', Length) != nullptr;
    } else {
        // A lone LF, or a lone CR.
        for (const char* P = Text;
             !Other && (P = static_cast<const char*>(std::memchr(P, '\n', size_t(Text + Length - P)))) != nullptr; ++P)
            Other = P == Text || P[-1] != '\r';
        for (const char* P = Text;
             !Other && (P = static_cast<const char*>(std::memchr(P, '\r', size_t(Text + Length - P)))) != nullptr; ++P)
            Other = P + 1 == Text + Length || P[1] != '\n';
    }
    if (!Other) return false;
    // Scintilla makes the conversion one step to undo.
    SendScintilla(SCI_CONVERTEOLS, Break == TLineBreak::LF ? SC_EOL_LF : SC_EOL_CRLF);
    return true;
}

// ---------------------------------------------------------------- edits

bool TMemo::CharacterEndsAt(long Position) const
{
    // The bytes before Position end a whole UTF-8 sequence: nothing after
    // Position can join them.
    for (long Back = 1; Back <= 4 && Position - Back >= 0; ++Back) {
        const auto C = static_cast<unsigned char>(SendScintilla(SCI_GETCHARAT, Position - Back));
        if (Back == 1 && C < 0x80) return true;
        if (Utf8Trail(C)) continue; // the lead is further back
        // A byte that starts no sequence is taken as one that some byte
        // after could complete: the answer errs only towards "no".
        return Utf8LeadLength(C) == Back;
    }
    return Position == 0;
}

void TMemo::TextModified(int Position, int Type)
{
    if (!(Type & EditEvents)) return;
    StopStylingAhead();
    // A change before the column's known place moves it; one at or after it
    // leaves the characters before it as they are, unless the bytes it puts
    // or takes right there make one character with those before.
    if (Position < FColumn.Position || (Position <= FColumn.Position + 3 && !CharacterEndsAt(FColumn.Position)))
        FColumn.Valid = false;
    // A search reads the text about to change, and what it finds would
    // no longer hold.
    CancelSearch();
    FSearchCopy.reset();
    if (FLexerDeferred) {
        // Not in the middle of the change: the lexer comes right after it.
        FLexerDeferred = false;
        QMetaObject::invokeMethod(
            this, [this] { ApplyLexer(); }, Qt::QueuedConnection);
    }
    // One user action (typing over a selection, a drop, an undo of a group)
    // may change the text several times; the frame hears of it once, when
    // the event is done and the text changed. A change made by a direct call
    // is told at once, as it is about to land.
    if (FEventDepth > 0) {
        FChangePending = true;
        return;
    }
    Q_EMIT Change(this);
}

void TMemo::EndBatch()
{
    if (--FEventDepth == 0 && FChangePending) {
        FChangePending = false;
        Q_EMIT Change(this);
    }
}

bool TMemo::event(QEvent* E)
{
    if (E->type() == QEvent::ShortcutOverride) {
        // The editor claims the keys it acts on: its own commands and plain
        // typing. Any other combination with Ctrl, Alt or Super is left to
        // the window's shortcuts.
        auto* Key = static_cast<QKeyEvent*>(E);
        const Qt::KeyboardModifiers Mods = Key->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
        const bool Typing = !(Mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                            !Key->text().isEmpty() && Key->text().at(0).isPrint();
        if (Typing || InKeyMap(Key->key(), Mods))
            E->accept();
        else
            E->ignore();
        return true;
    }
    ++FEventDepth;
    bool Result = QsciScintillaBase::event(E);
    if (--FEventDepth == 0 && FChangePending) {
        FChangePending = false;
        Q_EMIT Change(this);
    }
    return Result;
}

void TMemo::keyPressEvent(QKeyEvent* E)
{
    const bool Tab = E->key() == Qt::Key_Tab || E->key() == Qt::Key_Backtab;
    if (Tab && E->modifiers() & Qt::ControlModifier) {
        E->ignore(); // the page control turns the page
        return;
    }
    if (Tab && !(E->modifiers() & Qt::AltModifier)) {
        // Scintilla keeps Tab for itself; the focus moves as in any dialog.
        // QScintilla's own focusNextPrevChild refuses to while the text can
        // be edited: the widget's is meant.
        const bool Next = E->key() == Qt::Key_Tab && !(E->modifiers() & Qt::ShiftModifier);
        QWidget::focusNextPrevChild(Next); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    if (E->key() == Qt::Key_Escape) StopSearch();
    const Qt::KeyboardModifiers Mods = E->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if ((E->key() == Qt::Key_Menu && Mods == Qt::NoModifier) ||
        (E->key() == Qt::Key_F10 && Mods == Qt::ShiftModifier)) {
        // The context menu of the caret's place, below the caret.
        const long Caret = SendScintilla(SCI_GETCURRENTPOS);
        const QPoint At(int(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, Caret)),
                        int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, Caret) +
                            SendScintilla(SCI_TEXTHEIGHT, SendScintilla(SCI_LINEFROMPOSITION, Caret))));
        QContextMenuEvent Menu(QContextMenuEvent::Keyboard, At, viewport()->mapToGlobal(At));
        contextMenuEvent(&Menu);
        return;
    }
    if (Mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) && !InKeyMap(E->key(), Mods)) {
        // Scintilla would type the key's character; a combination that is
        // no command of the editor types nothing.
        E->ignore();
        return;
    }
    QsciScintillaBase::keyPressEvent(E);
}

void TMemo::contextMenuEvent(QContextMenuEvent* E)
{
    QMenu Menu(this);
    const bool HasSelection = SendScintilla(SCI_GETSELECTIONEMPTY) == 0;
    auto Add = [&](const QString& Caption, bool Enabled, int Message) {
        QAction* A = Menu.addAction(Caption, this, [this, Message] { SendScintilla(Message); });
        A->setEnabled(Enabled);
    };
    Add(tr("&Undo"), SendScintilla(SCI_CANUNDO) != 0, SCI_UNDO);
    Menu.addSeparator();
    Add(tr("Cu&t"), HasSelection, SCI_CUT);
    Add(tr("&Copy"), HasSelection, SCI_COPY);
    Add(tr("&Paste"), SendScintilla(SCI_CANPASTE) != 0, SCI_PASTE);
    Add(tr("&Delete"), HasSelection, SCI_CLEAR);
    Menu.addSeparator();
    Add(tr("Select &All"), TextLength() > 0, SCI_SELECTALL);
    const bool Mouse = E->reason() == QContextMenuEvent::Mouse;
    const long Position = Mouse ? SendScintilla(SCI_POSITIONFROMPOINT, long(E->pos().x()), long(E->pos().y()))
                                : SendScintilla(SCI_GETCURRENTPOS);
    Q_EMIT ContextMenuShowing(&Menu, Position);
    Menu.exec(E->globalPos());
}

void TMemo::focusInEvent(QFocusEvent* E)
{
    SendScintilla(SCI_HIDESELECTION, 0L);
    QsciScintillaBase::focusInEvent(E);
}

void TMemo::focusOutEvent(QFocusEvent* E)
{
    QsciScintillaBase::focusOutEvent(E);
    // A box of this window that works on the text (find, replace) shows
    // what it found through the selection: it stays shown while one is in
    // front.
    QWidget* Active = QApplication::activeWindow();
    const bool OwnBox =
        Active && Active != window() && Active->parentWidget() && Active->parentWidget()->window() == window();
    if (!OwnBox) SendScintilla(SCI_HIDESELECTION, 1L);
}

} // namespace Orvane
