// The editor's editing side: its key map, the commands of an Edit menu,
// searching and replacing, and what a View menu changes (colouring, line
// numbers, wrapping, zoom).
#include "platform/editor/Memo.h"

#include "platform/application/Application.h"
#include "files/Errors.h"
#include "files/Utf8.h"

#include <Qsci/qscilexerhtml.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPalette>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cstring>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Orvane {

namespace {

using S = QsciScintillaBase;

// The keys of a plain edit control, and no more: Scintilla's own map adds
// commands such a control lacks (Ctrl+L cuts the line into the clipboard,
// Ctrl+D duplicates it, Ctrl+T transposes, Ctrl+U changes case, ...).
struct TKeyCommand {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    int Message;
};

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;

const TKeyCommand KeyMap[] = {
    {Qt::Key_Down, None, S::SCI_LINEDOWN},
    {Qt::Key_Down, Shift, S::SCI_LINEDOWNEXTEND},
    {Qt::Key_Down, Ctrl, S::SCI_LINESCROLLDOWN},
    {Qt::Key_Up, None, S::SCI_LINEUP},
    {Qt::Key_Up, Shift, S::SCI_LINEUPEXTEND},
    {Qt::Key_Up, Ctrl, S::SCI_LINESCROLLUP},
    {Qt::Key_Left, None, S::SCI_CHARLEFT},
    {Qt::Key_Left, Shift, S::SCI_CHARLEFTEXTEND},
    {Qt::Key_Left, Ctrl, S::SCI_WORDLEFT},
    {Qt::Key_Left, CtrlShift, S::SCI_WORDLEFTEXTEND},
    {Qt::Key_Right, None, S::SCI_CHARRIGHT},
    {Qt::Key_Right, Shift, S::SCI_CHARRIGHTEXTEND},
    {Qt::Key_Right, Ctrl, S::SCI_WORDRIGHT},
    {Qt::Key_Right, CtrlShift, S::SCI_WORDRIGHTEXTEND},
    // Home and End go to the start and end of the line as shown, so that
    // they stay within a wrapped line first.
    {Qt::Key_Home, None, S::SCI_HOMEWRAP},
    {Qt::Key_Home, Shift, S::SCI_HOMEWRAPEXTEND},
    {Qt::Key_Home, Ctrl, S::SCI_DOCUMENTSTART},
    {Qt::Key_Home, CtrlShift, S::SCI_DOCUMENTSTARTEXTEND},
    {Qt::Key_End, None, S::SCI_LINEENDWRAP},
    {Qt::Key_End, Shift, S::SCI_LINEENDWRAPEXTEND},
    {Qt::Key_End, Ctrl, S::SCI_DOCUMENTEND},
    {Qt::Key_End, CtrlShift, S::SCI_DOCUMENTENDEXTEND},
    {Qt::Key_PageUp, None, S::SCI_PAGEUP},
    {Qt::Key_PageUp, Shift, S::SCI_PAGEUPEXTEND},
    {Qt::Key_PageDown, None, S::SCI_PAGEDOWN},
    {Qt::Key_PageDown, Shift, S::SCI_PAGEDOWNEXTEND},
    {Qt::Key_Delete, None, S::SCI_CLEAR},
    {Qt::Key_Delete, Shift, S::SCI_CUT},
    {Qt::Key_Delete, Ctrl, S::SCI_DELWORDRIGHT},
    {Qt::Key_Backspace, None, S::SCI_DELETEBACK},
    {Qt::Key_Backspace, Shift, S::SCI_DELETEBACK},
    {Qt::Key_Backspace, Ctrl, S::SCI_DELWORDLEFT},
    {Qt::Key_Backspace, Alt, S::SCI_UNDO},
    {Qt::Key_Insert, None, S::SCI_EDITTOGGLEOVERTYPE},
    {Qt::Key_Insert, Ctrl, S::SCI_COPY},
    {Qt::Key_Insert, Shift, S::SCI_PASTE},
    {Qt::Key_Escape, None, S::SCI_CANCEL},
    {Qt::Key_Return, None, S::SCI_NEWLINE},
    {Qt::Key_Return, Shift, S::SCI_NEWLINE},
    {Qt::Key_Enter, None, S::SCI_NEWLINE},
    {Qt::Key_Enter, Shift, S::SCI_NEWLINE},
    {Qt::Key_Z, Ctrl, S::SCI_UNDO},
    {Qt::Key_Y, Ctrl, S::SCI_REDO},
    {Qt::Key_Z, CtrlShift, S::SCI_REDO},
    {Qt::Key_X, Ctrl, S::SCI_CUT},
    {Qt::Key_C, Ctrl, S::SCI_COPY},
    {Qt::Key_V, Ctrl, S::SCI_PASTE},
    {Qt::Key_A, Ctrl, S::SCI_SELECTALL},
};

// Scintilla's code for a Qt key, as QScintilla translates key events.
int SciKey(int Key)
{
    switch (Key) {
    case Qt::Key_Down:
        return S::SCK_DOWN;
    case Qt::Key_Up:
        return S::SCK_UP;
    case Qt::Key_Left:
        return S::SCK_LEFT;
    case Qt::Key_Right:
        return S::SCK_RIGHT;
    case Qt::Key_Home:
        return S::SCK_HOME;
    case Qt::Key_End:
        return S::SCK_END;
    case Qt::Key_PageUp:
        return S::SCK_PRIOR;
    case Qt::Key_PageDown:
        return S::SCK_NEXT;
    case Qt::Key_Delete:
        return S::SCK_DELETE;
    case Qt::Key_Insert:
        return S::SCK_INSERT;
    case Qt::Key_Escape:
        return S::SCK_ESCAPE;
    case Qt::Key_Backspace:
        return S::SCK_BACK;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return S::SCK_RETURN;
    default:
        return Key; // letters: their upper-case character
    }
}

int SciModifiers(Qt::KeyboardModifiers Modifiers)
{
    int M = 0;
    if (Modifiers & Qt::ShiftModifier) M |= S::SCMOD_SHIFT;
    if (Modifiers & Qt::ControlModifier) M |= S::SCMOD_CTRL;
    if (Modifiers & Qt::AltModifier) M |= S::SCMOD_ALT;
    return M;
}

} // namespace

// ---------------------------------------------------------------- keys

void TMemo::SetKeyMap()
{
    SendScintilla(SCI_CLEARALLCMDKEYS);
    for (const TKeyCommand& K : KeyMap)
        SendScintilla(SCI_ASSIGNCMDKEY, SciKey(K.Key) + (SciModifiers(K.Modifiers) << 16), K.Message);
}

bool TMemo::InKeyMap(int Key, Qt::KeyboardModifiers Modifiers)
{
    return std::any_of(std::begin(KeyMap), std::end(KeyMap),
                       [&](const TKeyCommand& K) { return K.Key == Key && K.Modifiers == Modifiers; });
}

// ---------------------------------------------------------------- commands

bool TMemo::CanUndo() const
{
    return SendScintilla(SCI_CANUNDO) != 0;
}

bool TMemo::CanRedo() const
{
    return SendScintilla(SCI_CANREDO) != 0;
}

bool TMemo::HasSelection() const
{
    return SendScintilla(SCI_GETSELECTIONEMPTY) == 0;
}

void TMemo::Undo()
{
    SendScintilla(SCI_UNDO);
}

void TMemo::Redo()
{
    SendScintilla(SCI_REDO);
}

void TMemo::Cut()
{
    if (HasSelection()) SendScintilla(SCI_CUT);
}

void TMemo::Copy()
{
    if (HasSelection()) SendScintilla(SCI_COPY);
}

void TMemo::Paste()
{
    SendScintilla(SCI_PASTE);
}

void TMemo::DeleteSelection()
{
    if (HasSelection()) SendScintilla(SCI_CLEAR);
}

void TMemo::SelectAll()
{
    SendScintilla(SCI_SELECTALL);
}

std::string TMemo::SelectedLineText() const
{
    const long Start = SendScintilla(SCI_GETSELECTIONSTART), End = SendScintilla(SCI_GETSELECTIONEND);
    if (Start == End || SendScintilla(SCI_LINEFROMPOSITION, Start) != SendScintilla(SCI_LINEFROMPOSITION, End))
        return {};
    return std::string(CharacterPointer() + Start, size_t(End - Start));
}

int TMemo::CaretLine() const
{
    return int(SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS))) + 1;
}

int TMemo::CaretColumn() const
{
    // Counted on from the last place asked about on the same line, which an
    // edit before it forgets: at the end of a line of megabytes, counting
    // from the line's start at every key took longer than the key.
    const long Caret = SendScintilla(SCI_GETCURRENTPOS);
    const long Line = SendScintilla(SCI_LINEFROMPOSITION, Caret);
    if (!FColumn.Valid || FColumn.Line != Line || FColumn.Position > Caret) {
        FColumn.Line = Line;
        FColumn.Position = SendScintilla(SCI_POSITIONFROMLINE, Line);
        FColumn.Characters = 0;
        FColumn.Valid = true;
    }
    FColumn.Characters += SendScintilla(SCI_COUNTCHARACTERS, FColumn.Position, Caret);
    FColumn.Position = Caret;
    const int Column = int(FColumn.Characters) + 1;
    // Counted on from only where no character spans the place (a broken
    // sequence can leave the caret inside one).
    const auto Next = static_cast<unsigned char>(SendScintilla(SCI_GETCHARAT, Caret));
    if (!CharacterEndsAt(Caret) || Utf8Trail(Next)) FColumn.Valid = false;
    return Column;
}

int TMemo::LineCount() const
{
    return int(SendScintilla(SCI_GETLINECOUNT));
}

void TMemo::GoToLine(int Line)
{
    const long Index = std::clamp(Line, 1, LineCount()) - 1;
    SendScintilla(SCI_ENSUREVISIBLEENFORCEPOLICY, Index);
    SendScintilla(SCI_GOTOLINE, Index);
}

void TMemo::SelectRange(long Start, long End)
{
    const long Line = SendScintilla(SCI_LINEFROMPOSITION, Start);
    SendScintilla(SCI_ENSUREVISIBLEENFORCEPOLICY, Line);
    SendScintilla(SCI_SETSEL, Start, End);
    SendScintilla(SCI_SCROLLRANGE, Start, End);
}

// ---------------------------------------------------------------- search

// A search (and Replace all looking for its matches) runs on a thread of
// its own, so that no expression can hold the window. An expression reads
// a copy of the text, made when it starts (50 MB copy in less time than the
// window is allowed to be held): nothing that changes or ends the text waits
// for it, as no limit of PCRE2's bounds the time of every match (see
// Search.cpp). Told to stop, its thread is left to finish on its own,
// holding the job (the copy and the compiled pattern) through shared
// ownership; what it finds then reaches no one. Plain text, whose work at a
// place is bounded by its length, reads the editor's text where it lies (its
// buffer, the gap moved to the end): a change of the text, another document
// and the editor's end first stop such a search and wait for the slice in
// hand. Slices are sized by measuring to about a millisecond, and the
// thread stops between two when told to (an expression with callouts also
// within one). Escape, a new search, the Find box's Cancel and a page turn
// only tell the thread to stop. The thread only reads; what it found goes
// back to the window's thread as a queued call, and the job is gone before
// the callback hears of it, so that a box the callback opens finds nothing
// of the search left.
//
// The copy is the cost: 20-30 ms for 50 MB, nearly all of it the faults of
// pages new to the process, against 2 ms for a simple expression's search
// of the same text; it is kept while the text does not change, so that
// Find next pays it once. Reading in place would be safe if every expression
// heard a stop within one pass over the text: a callout after each repeat
// would do it for a callout per attempt that reaches the repeat (those with
// two repeats or more already have one at every item), and a change would
// then wait for one such pass at most.
class TMemoSearchJob {
public:
    // Copy: the text as copied for an expression, null to read the
    // editor's own.
    TMemoSearchJob(std::unique_ptr<TSearcher> Searcher, const char* Text, size_t Length,
                   std::shared_ptr<const std::string> Copy, size_t SelectionStart, size_t SelectionEnd, bool Forward,
                   bool Wrap)
        : FSearcher(std::move(Searcher)), FText(Copy ? Copy->data() : Text), FLength(Length),
          FSelectionStart(SelectionStart), FSelectionEnd(SelectionEnd), FForward(Forward), FWrap(Wrap)
    {
        FSearcher->SetStop(&FStop);
        if (Copy) {
            FCopy = std::move(Copy);
            FInPlace = false;
        }
    }

    // On the search's thread.
    void Run()
    {
        try {
            if (FReplaceAll) {
                Everything();
            } else if (FForward) {
                if (!Forwards(FSelectionEnd, FLength, FSelectionStart == FSelectionEnd) && FWrap && FSelectionEnd > 0)
                    Forwards(0, FSelectionEnd - 1, false);
            } else if (!Backwards(FSelectionStart) && FWrap) {
                Backwards(FLength);
            }
        } catch (const ESearchLimit& E) {
            FFound.Problem = E.what();
            FFound.TooComplex = true;
        } catch (const std::exception& E) {
            FFound.Problem = E.what();
        }
    }

    // Tells the editor that the search has ended, unless it no longer
    // wants to hear.
    void Report()
    {
        const std::lock_guard<std::mutex> Lock(FReport);
        if (!FMemo) return;
        TMemo* Memo = FMemo;
        const unsigned Serial = FSerial;
        QMetaObject::invokeMethod(
            Memo, [Memo, Serial] { Memo->SearchEnded(Serial); }, Qt::QueuedConnection);
    }
    // The editor no longer wants to hear. A call queued before stays
    // queued; it finds another serial, or no editor (Qt drops the calls
    // queued for an object that is destroyed).
    void Forget()
    {
        const std::lock_guard<std::mutex> Lock(FReport);
        FMemo = nullptr;
    }

    std::atomic<bool> FStop{false};
    // Only a search of the editor's own text is joined; one of a copy is
    // left to finish on its own.
    std::thread FThread;
    bool FInPlace = true;
    std::shared_ptr<const std::string> FCopy;
    unsigned FSerial = 0;
    std::mutex FReport;
    TMemo* FMemo = nullptr;
    TMemoFound FFound;
    // For Replace all: every match, and the replacements one after another,
    // each ending at its entry of FEnds.
    bool FReplaceAll = false;
    std::vector<TSearchMatch> FMatches;
    std::vector<size_t> FEnds;
    std::string FReplacements;

private:
    // The search goes through the starting places in slices, as many as
    // take about a millisecond, and stops between two when told to.
    size_t FSlice = 1024;
    void Measured(std::chrono::steady_clock::duration Took)
    {
        if (Took < std::chrono::microseconds(500))
            FSlice = std::min(FSlice * 2, size_t(64) << 10);
        else if (Took > std::chrono::milliseconds(2))
            FSlice = std::max(FSlice / 4, size_t(1));
    }

    // Every match, as one follows another from the start.
    void Everything()
    {
        bool NotEmpty = false;
        for (size_t At = 0; At <= FLength && !FStop;) {
            const size_t To = std::min(FLength, At + FSlice - 1);
            const auto Began = std::chrono::steady_clock::now();
            TSearchMatch M;
            const bool Any = FSearcher->Find(FText, FLength, At, To, NotEmpty, M);
            Measured(std::chrono::steady_clock::now() - Began);
            if (Any) {
                FMatches.push_back(M);
                FSearcher->AppendReplacement(FReplacements, FText);
                FEnds.push_back(FReplacements.size());
                NotEmpty = M.Start == M.End;
                At = M.End;
            } else {
                if (To == FLength) break;
                NotEmpty = false;
                At = NextSlice(To);
            }
        }
    }

    // The first match starting in From..Last.
    bool Forwards(size_t From, size_t Last, bool NotEmptyAtFrom)
    {
        for (size_t At = From; At <= Last && !FStop;) {
            const size_t To = std::min(Last, At + FSlice - 1);
            const auto Began = std::chrono::steady_clock::now();
            TSearchMatch M;
            if (FSearcher->Find(FText, FLength, At, To, NotEmptyAtFrom && At == From, M)) return Found(M);
            Measured(std::chrono::steady_clock::now() - Began);
            if (To == Last) break;
            At = NextSlice(To);
        }
        return false;
    }

    // Where the slice after the one whose last starting place was Last
    // begins: PCRE2 moving on from a CR steps over its LF, and so does the
    // move from one slice to the next, or a match could start inside the
    // line break.
    size_t NextSlice(size_t Last) const
    {
        const size_t Next = Last + 1;
        if (Next < FLength && FText[Last] == '\r' && FText[Next] == '\n' && FSearcher->StepsOverLineBreaks())
            return Next + 1;
        return Next;
    }

    // The last match that ends by End, as the matches of a line follow
    // each other from its start: slices begin at a line's start where one
    // is near. The empty match at the caret is not one.
    bool Backwards(size_t End)
    {
        const bool Caret = FSelectionStart == FSelectionEnd;
        for (size_t Top = std::min(End, FLength) + 1; Top > 0 && !FStop;) {
            size_t Bottom = Top > FSlice ? Top - FSlice : 0;
            if (Bottom > 0) {
                const size_t Reach = std::min(Bottom, size_t(1) << 16);
                if (const void* Break = ::memrchr(FText + Bottom - Reach, '\n', Reach))
                    Bottom = size_t(static_cast<const char*>(Break) - FText) + 1;
            }
            const auto Began = std::chrono::steady_clock::now();
            TSearchMatch M, Last;
            bool Any = false, NotEmpty = false;
            for (size_t At = Bottom; !FStop && FSearcher->Find(FText, FLength, At, Top - 1, NotEmpty, M);) {
                if (M.End <= End && !(Caret && M.Start == M.End && M.Start == FSelectionStart)) {
                    Last = M;
                    Any = true;
                }
                NotEmpty = M.Start == M.End;
                At = M.End;
            }
            if (Any) return Found(Last);
            Measured(std::chrono::steady_clock::now() - Began);
            Top = Bottom;
        }
        return false;
    }

    bool Found(const TSearchMatch& M)
    {
        FFound.Start = long(M.Start);
        FFound.End = long(M.End);
        return true;
    }

    std::unique_ptr<TSearcher> FSearcher;
    const char* FText;
    size_t FLength, FSelectionStart, FSelectionEnd;
    bool FForward, FWrap;
};

namespace {
std::atomic<int> RunningSearchThreads{0};
} // namespace

int TMemo::SearchThreads()
{
    return RunningSearchThreads.load();
}

void TMemo::StartSearch(const TMemoSearch& Search, bool Forward, std::function<void(const TMemoFound&)> Done)
{
    StopSearch();
    // A pattern that does not compile is told here, before anything runs.
    RunSearch(std::make_unique<TSearcher>(Search), Forward, Search.WrapAround, false, std::move(Done));
}

void TMemo::StartReplaceAll(const TMemoSearch& Search, const std::string& With,
                            std::function<void(const TMemoFound&)> Done)
{
    StopSearch();
    auto Searcher = std::make_unique<TSearcher>(Search);
    Searcher->PrepareReplacement(With);
    RunSearch(std::move(Searcher), true, false, true, std::move(Done));
}

std::shared_ptr<const std::string> TMemo::TextCopy()
{
    const size_t Length = TextLength();
    if (!FSearchCopy || FSearchCopy->size() != Length)
        FSearchCopy = std::make_shared<const std::string>(CharacterPointer(), Length);
    return FSearchCopy;
}

void TMemo::RunSearch(std::unique_ptr<TSearcher> Searcher, bool Forward, bool Wrap, bool ReplaceAll,
                      std::function<void(const TMemoFound&)> Done)
{
    const char* Text = CharacterPointer();
    const size_t Length = TextLength();
    std::shared_ptr<const std::string> Copy;
    if (Searcher->Expression()) Copy = TextCopy();
    auto Job = std::make_shared<TMemoSearchJob>(std::move(Searcher), Text, Length, std::move(Copy),
                                                size_t(SendScintilla(SCI_GETSELECTIONSTART)),
                                                size_t(SendScintilla(SCI_GETSELECTIONEND)), Forward, Wrap);
    Job->FReplaceAll = ReplaceAll;
    Job->FSerial = ++FSearchSerial;
    Job->FMemo = this;
    FSearchDone = std::move(Done);
    ++RunningSearchThreads;
    Job->FThread = std::thread([Job] {
        Job->Run();
        Job->Report();
        --RunningSearchThreads;
    });
    if (!Job->FInPlace) Job->FThread.detach();
    FSearch = std::move(Job);
}

void TMemo::SearchEnded(unsigned Serial)
{
    // A search cancelled, or another one started since, has nothing to say.
    for (auto It = FRetiredSearches.begin(); It != FRetiredSearches.end(); ++It)
        if ((*It)->FSerial == Serial) {
            (*It)->FThread.join();
            FRetiredSearches.erase(It);
            break;
        }
    if (!FSearch || FSearch->FSerial != Serial) return;
    std::shared_ptr<TMemoSearchJob> Job = std::move(FSearch);
    if (Job->FThread.joinable()) Job->FThread.join();
    TMemoFound Found = std::move(Job->FFound);
    auto Done = std::move(FSearchDone);
    FSearchDone = nullptr;
    if (Job->FReplaceAll && Found.Problem.empty()) Found.Count = ApplyReplacements(*Job);
    Job->Forget();
    Job.reset();
    if (Done) Done(Found);
}

void TMemo::CancelSearch()
{
    StopSearch();
    // The text is about to change or go: every thread reading it in place
    // ends first (a copy's reader is not waited for).
    for (auto& Job : FRetiredSearches) Job->FThread.join();
    FRetiredSearches.clear();
}

void TMemo::StopSearch()
{
    if (!FSearch) return;
    // Told to stop, it ends at its next slice; nothing waits for it while
    // the text stays as it is.
    FSearch->FStop = true;
    FSearchDone = nullptr;
    if (FSearch->FInPlace) {
        // Its word comes back, and it is joined then (or when the text
        // changes, whichever is first).
        FRetiredSearches.push_back(std::move(FSearch));
    } else {
        FSearch->Forget();
        FSearch.reset();
    }
}

bool TMemo::Searching() const
{
    return FSearch != nullptr;
}

bool TMemo::ReplaceSelection(const TMemoSearch& Search, const std::string& With)
{
    CancelSearch();
    TSearcher Searcher(Search);
    Searcher.PrepareReplacement(With);
    const size_t Start = size_t(SendScintilla(SCI_GETSELECTIONSTART)), End = size_t(SendScintilla(SCI_GETSELECTIONEND));
    const char* Text = CharacterPointer();
    TSearchMatch M;
    if (!Searcher.Find(Text, TextLength(), Start, Start, false, M) || M.Start != Start || M.End != End) return false;
    std::string Replacement;
    Searcher.AppendReplacement(Replacement, Text);
    SendScintilla(SCI_SETTARGETRANGE, long(Start), long(End));
    SendScintilla(SCI_REPLACETARGET, Replacement.size(), Replacement.data());
    SendScintilla(SCI_SETSEL, long(Start), long(Start + Replacement.size()));
    return true;
}

int TMemo::ApplyReplacements(const TMemoSearchJob& Job)
{
    const std::vector<TSearchMatch>& Matches = Job.FMatches;
    if (Matches.empty()) return 0;
    BeginBatch();
    SendScintilla(SCI_BEGINUNDOACTION);
    struct TEnd {
        TMemo* Memo;
        ~TEnd()
        {
            Memo->SendScintilla(SCI_ENDUNDOACTION);
            Memo->EndBatch();
        }
    } EndAction{this};
    // From the start on: the gap in Scintilla's buffer moves forwards
    // through the text once.
    long Shift = 0;
    size_t From = 0;
    for (size_t I = 0; I < Matches.size(); ++I) {
        const long Start = long(Matches[I].Start) + Shift, End = long(Matches[I].End) + Shift;
        const size_t Size = Job.FEnds[I] - From;
        SendScintilla(SCI_SETTARGETRANGE, Start, End);
        SendScintilla(SCI_REPLACETARGET, Size, Job.FReplacements.data() + From);
        Shift += long(Size) - (End - Start);
        From = Job.FEnds[I];
    }
    return int(Matches.size());
}

// ---------------------------------------------------------------- view

void TMemo::ApplyPalette()
{
    const TColourSet Was = FColours;
    FColours = ColoursFor(FColourChoice, palette());
    ApplyStyles();
    FitFoldColours();
    FitMarkColours();
    if (FColours != Was) Q_EMIT ColoursChange(this);
}

void TMemo::SetColours(TColourChoice Choice)
{
    if (Choice == FColourChoice) return;
    FColourChoice = Choice;
    ApplyPalette();
}

void TMemo::ApplyStyles()
{
    ApplyColours(*this, ColouringShown() ? FLexer : nullptr, FColours);
}

QColor TMemo::StyleColour(const QsciLexer& Lexer, int Style) const
{
    return FColours.StyleColour(Lexer, Style);
}

void TMemo::ApplyLexer()
{
    FLexerDeferred = false;
    if (!ColouringShown()) {
        StopStylingAhead();
        // A document is made without a lexer; one that had it goes back to none.
        if (SendScintilla(SCI_GETLEXER) != SCLEX_CONTAINER) {
            SendScintilla(SCI_SETLEXER, long(SCLEX_CONTAINER));
            SendScintilla(SCI_CLEARDOCUMENTSTYLE);
            ApplyStyles();
        }
        return;
    }
    // An empty document needs no lexer yet: it is set at the first text, so
    // that the program's start-up does not wait for it.
    FLexerDeferred = TextLength() == 0;
    if (FLexerDeferred) return;
    if (!FLexer) {
        FLexer = FLexerMaker ? FLexerMaker(this) : new QsciLexerHTML(this);
        // What the lexer would tell an editor of its options.
        connect(FLexer, &QsciLexer::propertyChanged, this,
                [this](const char* Name, const char* Value) { SendScintilla(SCI_SETPROPERTY, Name, Value); });
    }
    SendScintilla(SCI_SETLEXERLANGUAGE, 0UL, FLexer->lexer());
    // Scintilla keeps nine lists of words (KEYWORDSET_MAX is 8).
    for (int Set = 0; Set <= 8; ++Set) {
        const char* Words = FLexer->keywords(Set + 1);
        if (Set == 0 && FLexerWords) {
            if (FHtmlWords.empty()) FHtmlWords = std::string(Words ? Words : "") + ' ' + FLexerWords();
            Words = FHtmlWords.c_str();
        }
        SendScintilla(SCI_SETKEYWORDS, (unsigned long)Set, Words ? Words : "");
    }
    FLexer->refreshProperties();
    ApplyFolding();
    // Styled afresh from the start, as far as it is shown; a document that
    // was never styled has nothing to clear.
    if (SendScintilla(SCI_GETENDSTYLED) > 0) SendScintilla(SCI_CLEARDOCUMENTSTYLE);
    SendScintilla(SCI_STARTSTYLING, 0L, 0L);
    ApplyStyles();
}

// Scintilla measures a line's text in segments that end where the style
// changes, and keeps the widths of segments under 30 bytes for the next time
// it lays the line out; a longer run of one style it measures again, in
// pieces of about 100 bytes, at every layout. Without a lexer the whole text
// has one style, so every key on a line of megabytes measured all of it
// again (half a second a megabyte). Styled as runs of letters and digits
// and runs of the rest, in two styles that look the same (StyleClearAll gave
// every style the default's look), a line is segments of a word or a few
// marks that repeat, whose widths are kept: the layout after a key measures
// almost nothing. A byte's style depends on the byte alone, so an edit
// restyles only its own bytes; every byte of a multi-byte character is of
// the word class, so no character is cut between segments.
void TMemo::StyleWordRuns(long End)
{
    if (SendScintilla(SCI_GETLEXER) != SCLEX_CONTAINER ||
        SendScintilla(SCI_GETDOCUMENTOPTIONS) & SC_DOCUMENTOPTION_STYLES_NONE)
        return;
    const long Start = SendScintilla(SCI_GETENDSTYLED);
    End = std::min(End, long(TextLength()));
    if (End <= Start) return;
    static const auto Classes = [] {
        std::array<char, 256> C{};
        for (int B = 0; B < 256; ++B)
            C[size_t(B)] = char((B >= '0' && B <= '9') || (B >= 'A' && B <= 'Z') || (B >= 'a' && B <= 'z') ||
                                B == '_' || B >= 0x80);
        return C;
    }();
    // The range alone, so that the gap in Scintilla's buffer moves only when
    // the range spans it.
    const auto* Text = reinterpret_cast<const unsigned char*>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(Start), End - Start));
    std::string Styles(size_t(End - Start), '\0');
    for (size_t I = 0; I < Styles.size(); ++I) Styles[I] = Classes[Text[I]];
    SendScintilla(SCI_STARTSTYLING, Start, 0L);
    SendScintilla(SCI_SETSTYLINGEX, End - Start, Styles.data());
}

void TMemo::CheckColouringLimits(bool WholeDocument)
{
    // Nothing is looked at for a document that is not to be coloured.
    if (!ColouringShown()) return;
    const size_t Length = TextLength();
    TColouringRefusal Refusal = TColouringRefusal::None;
    if (Length > ColouringLimit || SendScintilla(SCI_GETDOCUMENTOPTIONS) & SC_DOCUMENTOPTION_STYLES_NONE) {
        Refusal = TColouringRefusal::TooLarge;
    } else if (Length > size_t(LongLine)) {
        // After a load every line is looked at; while typing, the caret's.
        // From a line's start, the line is too long when the next LongLine
        // + 1 bytes hold no LF; when they do, every line up to the last LF
        // among them is short, and the next look starts after it. Searched
        // from the window's end, that LF is found within a line or so: a
        // megabyte of short lines is a few searches, not one a line.
        if (WholeDocument) {
            const char* At = CharacterPointer();
            const char* const End = At + Length;
            while (End - At > LongLine) {
                const void* Last = ::memrchr(At, '\n', size_t(LongLine) + 1);
                if (!Last) {
                    Refusal = TColouringRefusal::LongLine;
                    break;
                }
                At = static_cast<const char*>(Last) + 1;
            }
        } else if (SendScintilla(SCI_LINELENGTH,
                                 SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS))) > LongLine) {
            Refusal = TColouringRefusal::LongLine;
        }
    }
    if (Refusal == TColouringRefusal::None) return;
    const bool WasShown = ColouringShown();
    FRefusal = Refusal;
    if (WasShown && !WholeDocument) {
        ApplyLexer();
        Q_EMIT ColouringChange(this);
    }
}

void TMemo::SetColouring(bool On)
{
    if (FColouringWanted == On) return;
    FColouringWanted = On;
    if (On) CheckColouringLimits(true);
    ApplyLexer();
}

bool TMemo::ColouringShown() const
{
    return FColouringWanted && FRefusal == TColouringRefusal::None;
}

void TMemo::FitLineNumbers()
{
    if (!FLineNumbers) {
        if (FNumberFit) {
            SendScintilla(SCI_SETMARGINWIDTHN, 0, 0L);
            FNumberFit = 0;
        }
        return;
    }
    int Digits = 1;
    for (long Lines = SendScintilla(SCI_GETLINECOUNT); Lines >= 10; Lines /= 10) ++Digits;
    // The zoom changes the digits' width too.
    const long Zoom = SendScintilla(SCI_GETZOOM);
    const int Key = Digits * 100 + int(Zoom) + 50;
    if (Key == FNumberFit) return;
    FNumberFit = Key;
    const std::string Widest(size_t(Digits), '9');
    const long Width = SendScintilla(SCI_TEXTWIDTH, STYLE_LINENUMBER, Widest.c_str());
    SendScintilla(SCI_SETMARGINTYPEN, 0, long(SC_MARGIN_NUMBER));
    SendScintilla(SCI_SETMARGINWIDTHN, 0, Width + 8);
}

void TMemo::SetLineNumbers(bool On)
{
    FLineNumbers = On;
    FNumberFit = -1; // fitted afresh
    FitLineNumbers();
}

void TMemo::SetWordWrap(bool On)
{
    SendScintilla(SCI_SETWRAPMODE, On ? SC_WRAP_WORD : SC_WRAP_NONE);
}

void TMemo::SetZoom(int Steps)
{
    SendScintilla(SCI_SETZOOM, std::clamp(Steps, MinZoom, MaxZoom));
}

int TMemo::Zoom() const
{
    return int(SendScintilla(SCI_GETZOOM));
}

void TMemo::wheelEvent(QWheelEvent* E)
{
    if (E->modifiers() & Qt::ControlModifier) {
        // A step for each notch; a fine-grained wheel's parts add up to one.
        FWheelZoom += E->angleDelta().y();
        const int Steps = FWheelZoom / 120;
        FWheelZoom -= Steps * 120;
        if (Steps != 0) {
            SetZoom(Zoom() + Steps);
            Q_EMIT ZoomChange(this);
        }
        E->accept();
        return;
    }
    QsciScintillaBase::wheelEvent(E);
}

void TMemo::changeEvent(QEvent* E)
{
    QsciScintillaBase::changeEvent(E);
    if (E->type() == QEvent::PaletteChange) ApplyPalette();
}

} // namespace Orvane
