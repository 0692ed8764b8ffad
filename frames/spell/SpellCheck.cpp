/*
 * Underlines the misspelled words of an editor, a piece of the page at a time. Edits are noted as
 * they come and are widened to lines, or to the text's end, when the timer runs Pump; this sends
 * dirty ranges to the shared speller and records each one until its answer reaches Checked. The
 * text may change meanwhile, so a record carries a version and later edits are kept: the answer is
 * moved along with its words, or the range is checked again. FGeneration tells apart answers for
 * an earlier document or from before checking was turned off. The marks live in the editor's
 * indicator alone and are read back from there when needed.
 */
#include "frames/spell/SpellCheck.h"

#include "frames/html/TagTools.h"
#include "frames/spell/Speller.h"
#include "platform/editor/Memo.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace Orvane::Spell {

namespace {

using S = QsciScintillaBase;

// Edited text holding one of these may change what is markup from there on.
bool Structural(std::string_view T)
{
    return T.find_first_of("<>") != std::string_view::npos;
}

// Quotes matter only inside a tag, which SettlePending finds out later; an apostrophe typed in
// prose does not send the rest of the page to be checked again.
bool Quotes(std::string_view T)
{
    return T.find_first_of("\"'") != std::string_view::npos;
}

} // namespace

TSpellCheck::TSpellCheck(TMemo* Memo, Html::TTagTools* Tags) : QObject(Memo), FMemo(Memo), FTags(Tags)
{
    FPump = new QTimer(this);
    // Each start puts the timer back, so a burst of edits ends in a single Pump.
    FPump->setSingleShot(true);
    connect(FPump, &QTimer::timeout, this, [this] { Pump(); });
    SetIndicatorLooks();
    connect(Memo, &TMemo::ColoursChange, this, [this] { SetIndicatorLooks(); });
    // The notices from before a change are used, as deleted text can then still be read. Changes
    // to the indicator send other types and do not come through here.
    connect(Memo, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int Position, int Type, const char* Text, int Length, int, int, int, int, int, int) {
                if (FOn && (Type & (S::SC_MOD_BEFOREINSERT | S::SC_MOD_BEFOREDELETE)))
                    TextModified(Position, Type, Text, Length);
            });
    // A load puts in a document of its own, without an edit.
    connect(Memo, &TMemo::Change, this, [this] {
        if (FOn) CheckDocument();
    });
    connect(Memo, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int Updated) {
        // What scrolls into sight is checked before the rest.
        if (FOn && (Updated & S::SC_UPDATE_V_SCROLL) && !FDirty.empty() && !FPump->isActive()) FPump->start(0);
        if (FOn && (Updated & S::SC_UPDATE_SELECTION)) CaretMoved();
    });
    connect(Memo, &TMemo::ContextMenuShowing, this, &TSpellCheck::ContextMenuShowing);
}

TSpellCheck::~TSpellCheck() = default;

void TSpellCheck::SetIndicatorLooks()
{
    FMemo->SendScintilla(S::SCI_INDICSETSTYLE, Indicator, long(S::INDIC_SQUIGGLEPIXMAP));
    FMemo->SendScintilla(S::SCI_INDICSETFORE, Indicator, ScintillaColour(FMemo->Colours().Misspelling));
}

// Turning off drops all work and marks. Turning on again starts from the whole text, even after
// the speller had stopped.
void TSpellCheck::SetOn(bool On)
{
    if (On == FOn) return;
    FOn = On;
    // No document has this address, so CheckDocument is sure to see a change and reset.
    FDocument = nullptr;
    FStopped = false;
    if (On) {
        // Connected once only: a second connection, made on turning on again, would run
        // WordsAccepted twice for each change.
        if (!FHeard) {
            FHeard = true;
            connect(&TSpeller::Instance(), &TSpeller::WordsChange, this, &TSpellCheck::WordsAccepted);
        }
        CheckDocument();
        return;
    }
    // Answers still on their way carry the old number, and Checked drops them.
    ++FGeneration;
    FPump->stop();
    FDirty.clear();
    FPending.clear();
    FInFlight.clear();
    FEdits.clear();
    FMemo->SendScintilla(S::SCI_SETINDICATORCURRENT, Indicator);
    FMemo->SendScintilla(S::SCI_INDICATORCLEARRANGE, 0L, long(FMemo->TextLength()));
}

// Tells a new document by its pointer. It costs little when nothing has changed, so the change
// signal, each edit and each Pump call it.
void TSpellCheck::CheckDocument()
{
    void* Document = reinterpret_cast<void*>(FMemo->SendScintilla(S::SCI_GETDOCPOINTER));
    if (Document == FDocument) return;
    FDocument = Document;
    Reset();
}

// Forgets all that refers to positions in the old text and marks the whole of the new one for
// checking.
void TSpellCheck::Reset()
{
    // Results on their way are another text's.
    ++FGeneration;
    FInFlight.clear();
    FEdits.clear();
    FPending.clear();
    FDirty.clear();
    FPoints.Clear();
    FLastEdit = -1;
    FTyping = {-1, -1};
    FMemo->SendScintilla(S::SCI_SETINDICATORCURRENT, Indicator);
    FMemo->SendScintilla(S::SCI_INDICATORCLEARRANGE, 0L, long(FMemo->TextLength()));
    MarkDirty(0, long(FMemo->TextLength()));
    FPump->start(0);
}

// Runs before the editor changes its text, so positions here are still those of the old text. What
// has to be read from the new text is put off to SettlePending.
void TSpellCheck::TextModified(long Position, int Type, const char* Text, long Length)
{
    CheckDocument();
    FPoints.Changed(Position);
    const bool Insert = Type & S::SC_MOD_BEFOREINSERT;
    // A flight sent at version 7 has seen edits up to 7; its answer has to be moved by edit 8 and
    // later ones.
    TEdit E{++FVersion, Position, Insert ? 0 : Length, Insert ? Length : 0};
    // What the edit puts in or takes away, to know whether it may change
    // the markup after it (a large deletion is taken to).
    std::string_view Changed;
    std::string Gone;
    if (Insert && Text) {
        Changed = std::string_view(Text, size_t(Length));
    } else if (!Insert && Length <= 4096) {
        // Copied out now, while the bytes are still in the document.
        Gone = Range(Position, Position + Length);
        Changed = Gone;
    }
    const bool Markup = (!Insert && Length > 4096) || Structural(Changed);
    // The word being typed is looked at again with its line.
    if (FTyping.first >= 0) MarkDirty(FTyping.first, FTyping.second);
    // The word was marked dirty in old positions, so that has to come before the dirty ranges are
    // moved below.
    FTyping = {-1, -1};
    // The end of what was typed, or the place of a deletion; Checked compares it with the caret.
    FLastEdit = Position + E.Inserted;
    // Edits serve only to move answers still to come, so with nothing in flight none is kept.
    if (!FInFlight.empty()) FEdits.push_back(E);
    // The ranges still to check move with the text.
    std::vector<std::pair<long, long>> Moved;
    auto Map = [&](long P) {
        // Deleting five bytes at 10 takes 20 to 15 and 12 to 10; inserting three at 10 takes 10 to
        // 13 and leaves 9.
        return P < E.Position ? P : P >= E.Position + E.Deleted ? P - E.Deleted + E.Inserted : E.Position;
    };
    for (auto [A, B] : FDirty) {
        const long A2 = Map(A), B2 = Map(B);
        if (B2 > A2) Moved.emplace_back(A2, B2);
    }
    FDirty = std::move(Moved);
    // A pending edit may shrink to nothing but is kept, since its line still has to be checked.
    for (TPending& P : FPending) {
        P.Start = Map(P.Start);
        P.End = std::max(P.Start, Map(P.End));
    }
    FPending.push_back({Position, Position + E.Inserted, Markup, Quotes(Changed)});
    // Starts the wait anew with each edit, so checking follows a pause in the typing.
    FPump->start(RecheckMs);
}

// Turns the noted edits into dirty ranges, with the text as it is after all of them: whole lines,
// or from the line's start to the text's end where markup may have changed.
void TSpellCheck::SettlePending(std::string_view Text)
{
    const long N = long(Text.size());
    for (const TPending& P : FPending) {
        bool ToEnd = P.Structural;
        // A quote in a tag may move where the tag ends.
        if (!ToEnd && P.Quote)
            ToEnd = FTags->Scanner().PlaceOf(Text, std::min(P.Start, N)) == Html::TTagScanner::TPlace::Tag;
        const long Start = FMemo->SendScintilla(S::SCI_POSITIONFROMLINE,
                                                FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, std::min(P.Start, N)));
        const long End = ToEnd
                             ? N
                             : FMemo->SendScintilla(S::SCI_GETLINEENDPOSITION,
                                                    FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, std::min(P.End, N)));
        // An empty line would give an empty range, which MarkDirty ignores; one byte more keeps
        // it.
        MarkDirty(Start, std::max(End, Start + 1));
    }
    FPending.clear();
}

// Keeps FDirty sorted and its ranges apart, joining those that overlap or touch: with 0..10 and
// 20..30 there, marking 10..20 leaves the single range 0..30. The one pass depends on that order.
void TSpellCheck::MarkDirty(long Start, long End)
{
    End = std::min(End, long(FMemo->TextLength()));
    if (End <= Start) return;
    std::vector<std::pair<long, long>> R;
    bool Placed = false;
    for (auto [A, B] : FDirty) {
        if (B < Start) {
            R.emplace_back(A, B);
        } else if (A > End) {
            if (!Placed) R.emplace_back(Start, End);
            Placed = true;
            R.emplace_back(A, B);
        } else {
            Start = std::min(Start, A);
            End = std::max(End, B);
        }
    }
    if (!Placed) R.emplace_back(Start, End);
    FDirty = std::move(R);
}

// Cuts a range out of FDirty; taking 40..60 from 0..100 leaves 0..40 and 60..100.
void TSpellCheck::TakeDirty(long Start, long End)
{
    std::vector<std::pair<long, long>> R;
    for (auto [A, B] : FDirty) {
        if (B <= Start || A >= End) {
            R.emplace_back(A, B);
            continue;
        }
        if (A < Start) R.emplace_back(A, Start);
        if (B > End) R.emplace_back(End, B);
    }
    FDirty = std::move(R);
}

// Chooses at most ChunkBytes to check next and leaves FDirty as it is. The caller takes out the
// range, which reading may have widened.
bool TSpellCheck::PickRange(long& From, long& To) const
{
    if (FDirty.empty()) return false;
    // The lines on the screen first.
    const long First =
        FMemo->SendScintilla(S::SCI_DOCLINEFROMVISIBLE, FMemo->SendScintilla(S::SCI_GETFIRSTVISIBLELINE));
    const long Last =
        FMemo->SendScintilla(S::SCI_DOCLINEFROMVISIBLE, FMemo->SendScintilla(S::SCI_GETFIRSTVISIBLELINE) +
                                                            FMemo->SendScintilla(S::SCI_LINESONSCREEN) + 1);
    const long Shown = FMemo->SendScintilla(S::SCI_POSITIONFROMLINE, First);
    long ShownEnd = FMemo->SendScintilla(S::SCI_GETLINEENDPOSITION, Last);
    // Where the line's end comes out before the first shown position, all the text from there on
    // counts as shown.
    if (ShownEnd < Shown) ShownEnd = long(FMemo->TextLength());
    for (auto [A, B] : FDirty)
        if (A < ShownEnd && B > Shown) {
            From = std::max(A, Shown);
            To = std::min({B, ShownEnd, From + ChunkBytes});
            return true;
        }
    // Nothing dirty is in sight, so the rest is worked through from the top.
    From = FDirty.front().first;
    To = std::min(FDirty.front().second, From + ChunkBytes);
    return true;
}

// Settles the pending edits first, since they add to the dirty ranges chosen from below, then
// fills the free places in flight.
void TSpellCheck::Pump()
{
    if (!FOn || FStopped) return;
    CheckDocument();
    const std::string_view Text = FTags->Text();
    if (!FPending.empty()) SettlePending(Text);
    long From = 0, To = 0;
    while (int(FInFlight.size()) < MaxInFlight && PickRange(From, To)) {
        auto Job = std::make_shared<TCheckJob>();
        TPageWords Words = ReadPageWords(Text, From, To, FTags->Scanner(), &FPoints);
        // Words.End can lie short of To; the larger of the two is recorded, so the picked range
        // leaves FDirty whole and is not picked again.
        const TFlight Flight{FVersion, Words.Start, std::max(Words.End, To)};
        TakeDirty(Flight.Start, Flight.End);
        Job->Words = std::move(Words.Words);
        Job->Languages = std::move(Words.Languages);
        FInFlight.push_back(Flight);
        // Job is held by the callback as well: the answer names misspelled words by their index in
        // Job->Words. G is the generation at sending, to be compared with the one on arrival.
        TSpeller::Instance().Check(
            Job, this, [this, G = FGeneration, Flight, Job](const TCheckResult& R) { Checked(G, Flight, Job, R); });
    }
}

// Runs a position through the edits made after Version, oldest first, as each is in the positions
// its predecessor left. A place inside deleted text goes to the deletion's start.
long TSpellCheck::MapPosition(unsigned Version, long Position) const
{
    for (const TEdit& E : FEdits) {
        if (E.Version <= Version) continue;
        if (Position >= E.Position + E.Deleted)
            Position += E.Inserted - E.Deleted;
        else if (Position > E.Position)
            Position = E.Position;
    }
    return Position;
}

// Moves a range by the edits after Version, or returns false if one touched it, with Start and End
// then partly moved. For 100..200, five bytes inserted at 50 give 105..205.
bool TSpellCheck::MapRange(unsigned Version, long& Start, long& End) const
{
    for (const TEdit& E : FEdits) {
        if (E.Version <= Version) continue;
        // Touching an end counts too: a letter typed at 200 may lengthen the last word of
        // 100..200.
        if (E.Position <= End && E.Position + E.Deleted >= Start) return false;
        if (E.Position < Start) {
            Start += E.Inserted - E.Deleted;
            End += E.Inserted - E.Deleted;
        }
    }
    return true;
}

// Drops the edits that the oldest flight had already seen; with no flight left, that is all of
// them.
void TSpellCheck::ForgetEdits()
{
    unsigned Oldest = FVersion;
    for (const TFlight& F : FInFlight) Oldest = std::min(Oldest, F.Version);
    while (!FEdits.empty() && FEdits.front().Version <= Oldest) FEdits.pop_front();
}

// Takes one answer: frees its place in flight, updates the marks in its range or sends the range
// back to FDirty, then lets Pump go on.
void TSpellCheck::Checked(unsigned Generation, TFlight Flight, const std::shared_ptr<const TCheckJob>& Job,
                          const TCheckResult& Result)
{
    if (Generation != FGeneration || !FOn) return;
    const auto Mine = std::find_if(FInFlight.begin(), FInFlight.end(), [&](const TFlight& F) {
        return F.Version == Flight.Version && F.Start == Flight.Start && F.End == Flight.End;
    });
    // After a stop the list is empty while the generation stays the same, so this is where late
    // answers end.
    if (Mine == FInFlight.end()) return;
    FInFlight.erase(Mine);
    if (!Result.Stopped.isEmpty()) {
        // The marks made stay; nothing more is checked.
        FStopped = true;
        FInFlight.clear();
        FPump->stop();
        // The insert fails for a text told before, so the same reason is not given twice, even if
        // checking is turned off and on between.
        if (FTold.insert(Result.Stopped.toStdString()).second && FNotice) FNotice(Result.Stopped);
        return;
    }
    long Start = Flight.Start, End = Flight.End;
    if (!MapRange(Flight.Version, Start, End)) {
        // Edited while it was checked: again, where it is now.
        MarkDirty(MapPosition(Flight.Version, Flight.Start), MapPosition(Flight.Version, Flight.End));
    } else {
        // MapRange moves both ends by the same amount, so one shift holds for each word in the
        // range.
        const long Shift = Start - Flight.Start;
        std::vector<std::pair<long, long>> Words;
        const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
        for (size_t I : Result.Misspelled) {
            const TPageWord& W = Job->Words[I];
            const long A = W.Start + Shift, B = W.End + Shift;
            // A word is not wrong before it is finished: the one just typed
            // into is marked once the caret leaves it.
            if (FLastEdit >= A && FLastEdit <= B && Caret >= A && Caret <= B) {
                // Remembered instead of marked; CaretMoved has the word checked again once the
                // caret is outside it.
                FTyping = {A, B};
                continue;
            }
            Words.emplace_back(A, B);
        }
        // Marks changed only where they differ: a change repaints its lines.
        if (Words != Marked(Start, End)) {
            FMemo->SendScintilla(S::SCI_SETINDICATORCURRENT, Indicator);
            FMemo->SendScintilla(S::SCI_INDICATORCLEARRANGE, Start, End - Start);
            for (auto [A, B] : Words) FMemo->SendScintilla(S::SCI_INDICATORFILLRANGE, A, B - A);
        }
    }
    // Only now, as the mapping above needed the edits; this answer's flight is already off the
    // list.
    ForgetEdits();
    for (const std::string& L : Result.Missing) {
        // Once for each language, however the page spells its name.
        const QString Hint = TSpeller::MissingHint(L);
        if (FTold.insert(Hint.toStdString()).second && FNotice) FNotice(Hint);
    }
    // A running timer means that an edit came a moment ago or a Pump is already due; that one will
    // carry on.
    if (!FPump->isActive()) Pump();
}

// Inside includes both ends of the word, so a caret right behind its last letter still holds the
// mark back.
void TSpellCheck::CaretMoved()
{
    if (FTyping.first < 0) return;
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    if (Caret >= FTyping.first && Caret <= FTyping.second) return;
    MarkDirty(FTyping.first, FTyping.second);
    FTyping = {-1, -1};
    // Without this the word would be held back again if the caret returned to it before the answer
    // came.
    FLastEdit = -1;
    if (!FPump->isActive()) FPump->start(0);
}

// True when no answer is awaited and nothing is left to do. After a stop, dirty ranges may remain,
// but they are not going to be checked.
bool TSpellCheck::Idle() const
{
    return !FOn || (FStopped && FInFlight.empty()) || (FDirty.empty() && FPending.empty() && FInFlight.empty());
}

std::vector<std::pair<long, long>> TSpellCheck::Marked() const
{
    return Marked(0, long(FMemo->TextLength()));
}

// Steps through the runs with and without the mark, collects the marked ones and cuts them to
// From..To, so that a range can be compared with an answer for it.
std::vector<std::pair<long, long>> TSpellCheck::Marked(long From, long To) const
{
    std::vector<std::pair<long, long>> R;
    long At = From;
    while (At < To) {
        const long End = FMemo->SendScintilla(S::SCI_INDICATOREND, Indicator, At);
        if (FMemo->SendScintilla(S::SCI_INDICATORVALUEAT, Indicator, At) != 0)
            R.emplace_back(std::max(At, From), std::min(End, To));
        // A step that does not move forward ends the walk, which would otherwise not finish.
        if (End <= At) break;
        At = End;
    }
    return R;
}

bool TSpellCheck::NextMisspelling()
{
    const std::vector<std::pair<long, long>> Words = Marked();
    if (Words.empty()) {
        if (FNotice) FNotice(QStringLiteral("No misspellings"));
        return false;
    }
    const long Caret = FMemo->SendScintilla(S::SCI_GETCURRENTPOS);
    const long Anchor = FMemo->SendScintilla(S::SCI_GETANCHOR);
    // The later end of the selection: with the word at 10..15 selected by the last call, the
    // search goes on from 15 and does not find the same word again.
    const long After = std::max(Caret, Anchor);
    auto Next = std::find_if(Words.begin(), Words.end(), [&](const auto& W) { return W.first >= After; });
    if (Next == Words.end()) Next = Words.begin(); // around the end
    FMemo->SelectRange(Next->first, Next->second);
    return true;
}

std::string TSpellCheck::Range(long Start, long End) const
{
    std::string R(size_t(std::max(0L, End - Start)), '\0');
    if (R.empty()) return R;
    const char* P = reinterpret_cast<const char*>(FMemo->SendScintilla(S::SCI_GETRANGEPOINTER, Start, End - Start));
    // Copied, because the editor's pointer holds only until the text next changes.
    if (P) R.assign(P, size_t(End - Start));
    return R;
}

// Looks at the byte before as well: for a word at 10..15 the mark ends before 15, yet a click or
// caret at 15 still means that word.
bool TSpellCheck::MisspelledAt(long Position, long& Start, long& End) const
{
    for (long P : {Position, Position - 1}) {
        if (P < 0 || FMemo->SendScintilla(S::SCI_INDICATORVALUEAT, Indicator, P) == 0) continue;
        Start = FMemo->SendScintilla(S::SCI_INDICATORSTART, Indicator, P);
        End = FMemo->SendScintilla(S::SCI_INDICATOREND, Indicator, P);
        return End > Start;
    }
    return false;
}

// Clears the marks of accepted words without waiting for the speller, then has the whole text
// checked again.
void TSpellCheck::WordsAccepted(const std::vector<std::string>& Added, bool Removed)
{
    if (!FOn) return;
    // The words themselves at once; the rest (a word the list now lacks,
    // the forms of an added word) as the text is checked again.
    const std::set<std::string> Words(Added.begin(), Added.end());
    FMemo->SendScintilla(S::SCI_SETINDICATORCURRENT, Indicator);
    // Marked returns a list of its own, so marks can be cleared during the walk. References are
    // decoded to compare words as the speller has them.
    for (auto [A, B] : Marked())
        if (Words.count(DecodeWord(Range(A, B)))) FMemo->SendScintilla(S::SCI_INDICATORCLEARRANGE, A, B - A);
    if (Removed || !Added.empty()) {
        MarkDirty(0, long(FMemo->TextLength()));
        if (!FPump->isActive()) FPump->start(0);
    }
}

void TSpellCheck::ContextMenuShowing(QMenu* Menu, long Position)
{
    long Start = 0, End = 0;
    if (!FOn || !MisspelledAt(Position, Start, End)) return;
    const std::string Bytes = Range(Start, End);
    const std::string Word = DecodeWord(Bytes);
    // Its language, as the page gives it there.
    std::string Language;
    // Read afresh, as a mark does not say which language its word is in. If no word starts exactly
    // there, Language stays empty.
    const TPageWords Read = ReadPageWords(FTags->Text(), Start, End, FTags->Scanner());
    for (const TPageWord& W : Read.Words)
        if (W.Start == Start) Language = Read.Languages[size_t(W.Language)];

    // Inserting each new entry before the old first one keeps them in the order written here. In
    // an empty menu First is null, and Qt then appends.
    QAction* First = Menu->actions().value(0);
    auto* Looking = new QAction(QStringLiteral("Looking for suggestions"), Menu);
    Looking->setEnabled(false);
    Menu->insertAction(First, Looking);
    auto* Add = new QAction(QStringLiteral("Add to dictionary"), Menu);
    Add->setObjectName(QStringLiteral("AddToDictionaryAction"));
    connect(Add, &QAction::triggered, this, [Word] { TSpeller::Instance().AddWord(Word); });
    Menu->insertAction(First, Add);
    auto* Ignore = new QAction(QStringLiteral("Ignore"), Menu);
    Ignore->setObjectName(QStringLiteral("IgnoreWordAction"));
    connect(Ignore, &QAction::triggered, this, [Word] { TSpeller::Instance().IgnoreWord(Word); });
    Menu->insertAction(First, Ignore);
    Menu->insertSeparator(First);
    // Hunspell may take a while to suggest: they come into the open menu.
    TSpeller::Instance().Suggest(
        Word, Language, Menu, [this, Menu, Looking, Start, End, Bytes](const std::vector<std::string>& Words) {
            for (const std::string& W : Words) {
                auto* A = new QAction(QString::fromStdString(W), Menu);
                A->setObjectName(QStringLiteral("SuggestionAction"));
                connect(A, &QAction::triggered, this, [this, Start, End, Bytes, W] { Replace(Start, End, Bytes, W); });
                // Inserted before the waiting entry, the suggestions keep the speller's order
                // above the other entries; the waiting entry then goes.
                Menu->insertAction(Looking, A);
            }
            if (Words.empty()) {
                Looking->setText(QStringLiteral("No suggestions"));
            } else {
                Menu->removeAction(Looking);
                Looking->deleteLater();
            }
        });
}

// The text may have changed while the menu was open, so the bytes are compared first, and on any
// difference nothing is done.
void TSpellCheck::Replace(long Start, long End, const std::string& Was, const std::string& With)
{
    // Only the word the menu was opened on.
    if (End > long(FMemo->TextLength()) || Range(Start, End) != Was) return;
    // Removing the old word and putting in the new one are undone in a single step.
    FMemo->SendScintilla(S::SCI_BEGINUNDOACTION);
    FMemo->SendScintilla(S::SCI_SETTARGETRANGE, Start, End);
    FMemo->SendScintilla(S::SCI_REPLACETARGET, long(With.size()), With.c_str());
    FMemo->SendScintilla(S::SCI_ENDUNDOACTION);
    FMemo->SendScintilla(S::SCI_GOTOPOS, Start + long(With.size()));
}

} // namespace Orvane::Spell
