/*
 * Makes two kinds of edit in a memo, each worked out by a script job and checked here before the
 * text is touched. An expansion holds the caller: it sends the line up to the caret, waits for the
 * answer and replaces the abbreviation. A formatting returns at once, and its answer comes back
 * through Qt's event queue. FJob ties the two together: it names the one formatting whose answer
 * still counts, and an edit, an expansion or a new formatting drops it.
 */
#include "frames/writing/WritingTools.h"

#include "files/Utf8.h"
#include "frames/script/ScriptWorker.h"
#include "platform/editor/Memo.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

namespace Orvane {

namespace {

using S = QsciScintillaBase;

bool Blank(char C)
{
    return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\f' || C == '\v';
}

// The first word of a job's options. Callers turn None away before they get here.
const char* SyntaxName(TWritingSyntax Syntax)
{
    switch (Syntax) {
    case TWritingSyntax::Html:
        return "html";
    case TWritingSyntax::Css:
        return "css";
    case TWritingSyntax::CssDeclarations:
        return "css-declarations";
    case TWritingSyntax::Js:
        return "js";
    case TWritingSyntax::None:
        break;
    }
    return "";
}

// The step as the worker's options name it.
std::string StepOption(const std::string& Step)
{
    return Step == "\t" ? std::string("tab") : std::to_string(Step.size());
}

// How much of the line before the caret the worker sees: an abbreviation
// longer than the limit it refuses is refused when it starts at the cut.
constexpr long LineBefore = 4096;

} // namespace

// Judges by the first 2000 lines. Lines that begin with a tab are only counted; the step comes
// from the changes of width between the other lines that aren't blank.
std::string IndentStep(std::string_view Text)
{
    int Tabs = 0, Spaces = 0, Step = 0;
    size_t Previous = 0;
    size_t Lines = 0;
    for (size_t At = 0; At < Text.size() && Lines < 2000; ++Lines) {
        size_t End = Text.find('\n', At);
        if (End == std::string_view::npos) End = Text.size();
        const std::string_view Line = Text.substr(At, End - At);
        At = End + 1;
        if (Line.empty() || Line == "\r") continue;
        if (Line[0] == '\t') {
            ++Tabs;
            continue;
        }
        size_t Width = 0;
        while (Width < Line.size() && Line[Width] == ' ') ++Width;
        if (Width == Line.size() || Line[Width] == '\r') continue; // blank
        if (Width > 0) ++Spaces;
        const size_t Change = Width > Previous ? Width - Previous : Previous - Width;
        // The smallest change wins and one above 8 is passed over: widths 0, 4, 8, 0 change by 4,
        // 4 and 8, which gives 4.
        if (Change > 0 && Change <= 8 && (Step == 0 || int(Change) < Step)) Step = int(Change);
        Previous = Width;
    }
    // As many tab lines as space lines counts as spaces.
    if (Tabs > Spaces) return "\t";
    return std::string(size_t(Step > 0 ? Step : 2), ' ');
}

bool SameButWhitespace(std::string_view A, std::string_view B)
{
    size_t I = 0, J = 0;
    for (;;) {
        while (I < A.size() && Blank(A[I])) ++I;
        while (J < B.size() && Blank(B[J])) ++J;
        // Whitespace was skipped on both sides first, so trailing whitespace on one side alone
        // still matches; text left over on either side does not.
        if (I == A.size() || J == B.size()) return I == A.size() && J == B.size();
        if (A[I] != B[J]) return false;
        ++I;
        ++J;
    }
}

// Counts the bytes of text before Place and walks After until it has passed as many. From "a  b"
// to "a", LF, "b", place 1 stays 1, behind the a, and place 3, just before the b, becomes 2.
size_t MapPlace(std::string_view Before, size_t Place, std::string_view After)
{
    Place = std::min(Place, Before.size());
    size_t Count = 0;
    for (size_t I = 0; I < Place; ++I)
        if (!Blank(Before[I])) ++Count;
    // Just before text: before the same text; in whitespace: after the
    // text before it.
    const bool BeforeText = Place < Before.size() && !Blank(Before[Place]);
    size_t J = 0, Seen = 0;
    // Whitespace ahead of the first text has nothing to hold on to and maps to 0.
    if (BeforeText || Count > 0)
        for (; J < After.size(); ++J) {
            if (Blank(After[J])) continue;
            if (Seen == Count) break;
            ++Seen;
            if (Seen == Count && !BeforeText) return J + 1;
        }
    return std::min(J, After.size());
}

std::string WithBreaks(std::string_view Text, std::string_view Break, std::string_view Indent,
                       std::initializer_list<size_t*> Places)
{
    std::string Out;
    Out.reserve(Text.size() + Text.size() / 8);
    std::vector<size_t> Old;
    for (size_t* P : Places) Old.push_back(*P);
    for (size_t I = 0; I <= Text.size(); ++I) {
        size_t K = 0;
        for (size_t* P : Places)
            if (Old[K++] == I) *P = Out.size();
        if (I == Text.size()) break;
        if (Text[I] == '\n') {
            Out += Break;
            Out += Indent;
        } else {
            Out += Text[I];
        }
    }
    return Out;
}

// Held by FJob, the thread and the queued answer together, so a cancelled job lives until its
// thread is done with it. While the thread runs, the editor's side may touch only Cancel; the
// inputs are set before it starts and the results read after it has posted.
struct TWritingTools::TJob {
    std::atomic<bool> Cancel{false};
    long From = 0, To = 0;
    std::string Piece, Options;
    // The worker's answer, written by the job's thread before it posts.
    TScriptEnd End = TScriptEnd::NotStarted;
    TScriptAnswer Answer;
    std::string Why;
};

// The memo is the parent and so deletes this object. The event filter sees a Tab before the memo
// handles it.
TWritingTools::TWritingTools(TMemo* Memo, TWritingSyntax Kind) : QObject(Memo), FMemo(Memo), FKind(Kind)
{
    // A From of -1 never wins the maximum in Expand, so the line's start stays the limit.
    PlaceOf = [this](long) { return TWritingPlace{FKind, -1, {}}; };
    FMemo->installEventFilter(this);
    connect(FMemo, &TMemo::Change, this, &TWritingTools::MemoChange);
}

// Only flags the job: the detached thread is not waited for, and its answer finds Self null.
TWritingTools::~TWritingTools()
{
    CancelFormat();
}

void TWritingTools::Told(const QString& Text)
{
    if (Notice) Notice(Text);
}

std::string TWritingTools::LineBreak() const
{
    // Every mode but LF, a lone CR too, gives CR LF.
    return FMemo->SendScintilla(S::SCI_GETEOLMODE) == S::SC_EOL_LF ? "\n" : "\r\n";
}

bool TWritingTools::ExpandAbbreviation()
{
    return Expand(false);
}

// False under ByTab lets the key go on to the editor, so the refusals that ordinary typing meets
// are silent there. Trouble with the worker is told either way.
bool TWritingTools::Expand(bool ByTab)
{
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    const long Line = FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, Caret);
    const long LineStart = FMemo->SendScintilla(S::SCI_POSITIONFROMLINE, Line);
    const char* Text = FMemo->CharacterPointer();
    if (Caret == LineStart || Blank(Text[Caret - 1])) {
        if (!ByTab) Told(QStringLiteral("There is no abbreviation before the caret"));
        return false;
    }
    // The byte before the caret is the abbreviation's last one, so its language counts, not that
    // of what follows the caret.
    const TWritingPlace Place = PlaceOf(Caret - 1);
    if (Place.Syntax == TWritingSyntax::None || Place.Syntax == TWritingSyntax::Js) {
        if (!ByTab)
            Told(QString::fromStdString(Place.Why.empty() ? std::string("Abbreviations do not expand here")
                                                          : Place.Why));
        return false;
    }
    // The latest of three limits: with the caret at 9000, a line from 1000 and no place limit,
    // From is 4904. The loop then steps over UTF-8 trail bytes, so that the cut does not fall
    // inside a character.
    long From = std::max({LineStart, Caret - LineBefore, Place.From});
    while (From < Caret && Utf8Trail(static_cast<unsigned char>(Text[From]))) ++From;
    const std::string Before(Text + From, size_t(Caret - From));
    const std::string Step = IndentStep(std::string_view(Text, FMemo->TextLength()));
    // What the line is indented by, which every line of the expansion is too.
    long IndentEnd = LineStart;
    while (IndentEnd < Caret && (Text[IndentEnd] == ' ' || Text[IndentEnd] == '\t')) ++IndentEnd;
    const std::string Indent(Text + LineStart, size_t(IndentEnd - LineStart));
    // An edit: a formatting under way is of a text that will be no more.
    CancelFormat();

    const std::string Options = std::string(SyntaxName(Place.Syntax)) + " " + StepOption(Step);
    auto Cancel = std::make_shared<std::atomic<bool>>(false);
    struct TResult {
        TScriptEnd End;
        TScriptAnswer Answer;
        std::string Why;
    };
    // The worker may be busy (a check): the window waits for it, but not
    // for ever.
    std::future<TResult> Pending = std::async(std::launch::async, [Options, Before, Cancel] {
        TResult R;
        TScriptLimits Limits;
        // Shorter than ExpandWaitMs, which leaves a second for a worker that is starting or busy.
        Limits.Time = std::chrono::milliseconds(2000);
        R.End = RunScriptJob(JobExpandAbbreviation, Options, Before, Limits, Cancel.get(), R.Answer, R.Why);
        return R;
    });
    if (Pending.wait_for(std::chrono::milliseconds(ExpandWaitMs)) != std::future_status::ready) *Cancel = true;
    // After a timeout this still blocks until RunScriptJob returns; the flag asks it to stop but
    // does not abandon it.
    TResult R = Pending.get();
    if (R.End == TScriptEnd::Failed) {
        if (!ByTab) Told(QString::fromStdString(R.Why));
        return false;
    }
    // The flag is raised only by the timeout above, hence the wording for Cancelled. The
    // comparison with R.Why depends on that exact message.
    if (R.End != TScriptEnd::Done) {
        Told(QStringLiteral("The abbreviation could not be expanded: ") +
             QString::fromStdString(R.End == TScriptEnd::Cancelled          ? std::string("the script worker is busy")
                                    : R.Why == "the script ran out of time" ? std::string("it takes too long")
                                                                            : R.Why));
        return false;
    }
    // Start counts from the beginning of Before, the two field offsets from that of the answer's
    // text. Start begins at -1, so that an answer without a "start" row is refused.
    long Start = -1;
    size_t Field = 0, FieldEnd = 0;
    std::string Word;
    for (const TScriptRow& Row : R.Answer.Rows) {
        if (Row.Message == "start") Start = Row.Offset;
        // A negative offset is raised to 0 first, as size_t would turn it into a huge one.
        if (Row.Message == "field") Field = size_t(std::max(Row.Offset, 0));
        if (Row.Message == "field-end") FieldEnd = size_t(std::max(Row.Offset, 0));
        // Set only for a bare name. Tab then expands it only if KnownName is set and accepts it.
        if (Row.Message.compare(0, 5, "word:") == 0) Word = Row.Message.substr(5);
    }
    // These offsets steer an edit, so each must lie within its text. A field at the very end is
    // allowed, one that ends before it starts is not.
    if (Start < 0 || Start > long(Before.size()) || Field > R.Answer.Text.size() || FieldEnd < Field ||
        FieldEnd > R.Answer.Text.size()) {
        Told(QStringLiteral("The abbreviation could not be expanded: the script worker's answer made no sense"));
        return false;
    }
    // A bare name typed and then Tab is most often just that.
    if (ByTab && !Word.empty() && !(KnownName && KnownName(Word))) return false;
    // Longer line breaks and the indent push the field along, so both of its offsets are moved
    // with the text.
    const std::string Markup = WithBreaks(R.Answer.Text, LineBreak(), Indent, {&Field, &FieldEnd});
    // This thread was blocked during the wait, so From and Caret still fit the text.
    const long At = From + Start;
    FMemo->SendScintilla(S::SCI_BEGINUNDOACTION);
    FMemo->SendScintilla(S::SCI_SETTARGETRANGE, At, Caret);
    FMemo->SendScintilla(S::SCI_REPLACETARGET, long(Markup.size()), Markup.c_str());
    // An empty field puts the caret there; a longer one is selected, and typing replaces it.
    FMemo->SendScintilla(S::SCI_SETSEL, At + long(Field), At + long(FieldEnd));
    FMemo->SendScintilla(S::SCI_ENDUNDOACTION);
    FMemo->SendScintilla(S::SCI_SCROLLCARET);
    return true;
}

bool TWritingTools::eventFilter(QObject* Watched, QEvent* E)
{
    if (Watched != FMemo || E->type() != QEvent::KeyPress || !FExpandWithTab) return false;
    auto* Key = static_cast<QKeyEvent*>(E);
    // The keypad flag is ignored; with any other modifier the key is left to the editor.
    if (Key->key() != Qt::Key_Tab || (Key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (FMemo->SendScintilla(S::SCI_GETSELECTIONEMPTY) == 0 || (TabTaken && TabTaken())) return false;
    return Expand(true);
}

void TWritingTools::MemoChange()
{
    CancelFormat();
}

// Emits only when there was a job, and lets go of it first, so that a slot asking Formatting()
// gets false.
void TWritingTools::CancelFormat()
{
    if (!FJob) return;
    FJob->Cancel = true;
    FJob.reset();
    Q_EMIT FormatEnded(false);
}

void TWritingTools::Format(bool Selection)
{
    CancelFormat();
    const size_t Length = FMemo->TextLength();
    long From = 0, To = long(Length);
    TWritingSyntax Syntax = FKind;
    if (Selection && FMemo->SendScintilla(S::SCI_GETSELECTIONEMPTY) == 0) {
        const long SelStart = FMemo->SendScintilla(S::SCI_GETSELECTIONSTART);
        const long SelEnd = FMemo->SendScintilla(S::SCI_GETSELECTIONEND);
        const long First = FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, SelStart);
        long Last = FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, SelEnd);
        if (Last > First && FMemo->SendScintilla(S::SCI_POSITIONFROMLINE, Last) == SelEnd) --Last;
        From = FMemo->SendScintilla(S::SCI_POSITIONFROMLINE, First);
        // The end without the last line's break, which therefore stays outside the piece.
        To = FMemo->SendScintilla(S::SCI_GETLINEENDPOSITION, Last);
        // The lines in the language their start is in: a selection in a
        // style element is CSS.
        const TWritingPlace Place = PlaceOf(SelStart);
        // Any other answer, HTML included, keeps the document's own kind.
        if (Place.Syntax == TWritingSyntax::Css || Place.Syntax == TWritingSyntax::Js) Syntax = Place.Syntax;
    }
    if (Syntax == TWritingSyntax::CssDeclarations) Syntax = TWritingSyntax::Css;
    // No job was made, so these early returns emit no FormatEnded.
    if (Syntax == TWritingSyntax::None || From >= To) return;
    // Without an Ask handler a larger piece is not formatted.
    if (size_t(To - From) > AskAbove && !(Ask && Ask(QStringLiteral("The page is over 2 MB. Format it anyway?"))))
        return;
    auto Job = std::make_shared<TJob>();
    Job->From = From;
    Job->To = To;
    // A copy, since the memo's buffer is valid only until the next change and the thread outlasts
    // this call. FormatAnswered also compares the text with it.
    Job->Piece.assign(FMemo->CharacterPointer() + From, size_t(To - From));
    // The step is taken from the whole document even for a selection, so that the lines fit their
    // surroundings.
    Job->Options = std::string(SyntaxName(Syntax)) + " " +
                   StepOption(IndentStep(std::string_view(FMemo->CharacterPointer(), Length)));
    FJob = Job;
    QPointer<TWritingTools> Self(this);
    // The window is never held: the worker formats while the user goes on,
    // and an edit meanwhile cancels it.
    std::thread([Job, Self] {
        Job->End =
            RunScriptJob(JobFormat, Job->Options, Job->Piece, TScriptLimits(), &Job->Cancel, Job->Answer, Job->Why);
        // Posted to the application object, which does not go away with the editor. Self is looked
        // at only there, on the application's thread, never in this one.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [Job, Self] {
                if (Self) Self->FormatAnswered(Job);
            },
            Qt::QueuedConnection);
    }).detach();
}

void TWritingTools::FormatAnswered(const std::shared_ptr<TJob>& Job)
{
    // A job that was dropped has already had its FormatEnded from CancelFormat.
    if (Job != FJob || Job->Cancel) return;
    // Let go before the text is replaced: a Change from that edit would otherwise reach
    // CancelFormat and report the formatting as cancelled.
    FJob.reset();
    const std::string_view Now(FMemo->CharacterPointer(), FMemo->TextLength());
    // Whatever replaced the text meanwhile (a load) is not what was formatted.
    if (size_t(Job->To) > Now.size() || Now.substr(size_t(Job->From), Job->Piece.size()) != Job->Piece) {
        Q_EMIT FormatEnded(false);
        return;
    }
    if (Job->End != TScriptEnd::Done) {
        Told(QStringLiteral("The document could not be formatted: ") + QString::fromStdString(Job->Why));
        Q_EMIT FormatEnded(false);
        return;
    }
    std::string Formatted = WithBreaks(Job->Answer.Text, LineBreak(), {}, {});
    // The line breaks the piece ends with stay (a file's last one above
    // all): they are the document's, not the formatter's to drop or add.
    auto Blank = [](char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; };
    // Both texts are cut back to their last byte of text, then the piece's own CR and LF bytes are
    // put back. A piece "a;", two spaces, CR LF, CR LF ends as "a;", CR LF, CR LF, whatever breaks
    // the answer ended with.
    size_t Kept = Job->Piece.size();
    while (Kept > 0 && Blank(Job->Piece[Kept - 1])) --Kept;
    size_t Cut = Formatted.size();
    while (Cut > 0 && Blank(Formatted[Cut - 1])) --Cut;
    Formatted.resize(Cut);
    for (size_t I = Kept; I < Job->Piece.size(); ++I)
        if (Job->Piece[I] == '\r' || Job->Piece[I] == '\n') Formatted += Job->Piece[I];
    // The safety net: what js-beautify gives back is put in only when it is
    // the same text, whitespace aside.
    if (!SameButWhitespace(Job->Piece, Formatted)) {
        Told(QStringLiteral("The document was not formatted: the formatter would have changed more than whitespace"));
        Q_EMIT FormatEnded(false);
        return;
    }
    if (Formatted == Job->Piece) {
        Told(QStringLiteral("The document is formatted already"));
        Q_EMIT FormatEnded(false);
        return;
    }
    // Only what differs is replaced, so that marks and folds elsewhere stay.
    const std::string_view Old = Job->Piece;
    size_t Head = 0;
    while (Head < Old.size() && Head < Formatted.size() && Old[Head] == Formatted[Head]) ++Head;
    // Tail may not reach into Head. From "aa" to "aaa" Head is 2, which leaves Tail 0 and one "a"
    // to insert.
    size_t Tail = 0;
    while (Tail < Old.size() - Head && Tail < Formatted.size() - Head &&
           Old[Old.size() - 1 - Tail] == Formatted[Formatted.size() - 1 - Tail])
        ++Tail;
    // The caret and the anchor on the same text as before.
    const long Delta = long(Formatted.size()) - long(Old.size());
    // Before the piece nothing moves, and after it everything shifts by Delta: a piece that
    // shrinks from 100 to 90 bytes gives -10. Inside it MapPlace finds the same text again.
    auto Mapped = [&](long P) {
        if (P < Job->From) return P;
        if (P > Job->To) return P + Delta;
        return Job->From + long(MapPlace(Old, size_t(P - Job->From), Formatted));
    };
    // Read now, because the user may have moved the caret since Format, and before the
    // replacement, because that shifts positions.
    const long Anchor = Mapped(FMemo->SendScintilla(S::SCI_GETANCHOR));
    const long Caret = Mapped(FMemo->SendScintilla(S::SCI_GETCURRENTPOS));
    const long FirstVisible = FMemo->SendScintilla(S::SCI_GETFIRSTVISIBLELINE);
    const std::string Middle = Formatted.substr(Head, Formatted.size() - Head - Tail);
    FMemo->SendScintilla(S::SCI_BEGINUNDOACTION);
    // The target is in offsets of the old text, with the equal head and tail left out.
    FMemo->SendScintilla(S::SCI_SETTARGETRANGE, Job->From + long(Head), Job->To - long(Tail));
    FMemo->SendScintilla(S::SCI_REPLACETARGET, long(Middle.size()), Middle.c_str());
    FMemo->SendScintilla(S::SCI_SETSEL, Anchor, Caret);
    FMemo->SendScintilla(S::SCI_ENDUNDOACTION);
    // Setting the selection may have scrolled the view, so its first line is put back; the next
    // call scrolls again only if the caret would be out of sight.
    FMemo->SendScintilla(S::SCI_SETFIRSTVISIBLELINE, FirstVisible);
    FMemo->SendScintilla(S::SCI_SCROLLCARET);
    Q_EMIT FormatEnded(true);
}

} // namespace Orvane
