/*
 * Keeps one editor indicator in step with the tokens of the code on screen, redoing as little as
 * it can. Update works out the shown range, asks FPieces for the code in it and hands each gap
 * left in FDone to Do, which tokenizes through DoPiece, gets runs from MakeRuns, paints them with
 * Fill and records the part with MarkDone. TextChanging runs before an edit lands and shifts the
 * remembered positions to where the text will be. FDone and FStates must stay sorted, since they
 * are read by binary search, and ranges leave out their end.
 */
#include "frames/css/ShownCode.h"

#include "platform/editor/Memo.h"

#include <algorithm>
#include <cstring>

namespace Orvane::Css {

namespace {

using S = QsciScintillaBase;

} // namespace

TCodePieces WholeStylesheet()
{
    return [](std::string_view Text, long, long) {
        return std::vector<TCodePiece>{{TLanguage::Css, 0, long(Text.size())}};
    };
}

// Memo becomes the QObject parent, so it deletes this object. Update must not be called from here:
// it can reach MakeRuns, which is pure virtual until the derived class is built.
TShownCode::TShownCode(TMemo* Memo, int Indicator, TCodePieces Pieces)
    : QObject(Memo), FMemo(Memo), FIndicator(Indicator), FPieces(std::move(Pieces))
{
    connect(Memo, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int Position, int Type, const char*, int Length, int, int, int, int, int, int) {
                // Only the notices sent before a change are taken, so TextChanging can still ask
                // for line starts in the old text.
                if (Type & (S::SC_MOD_BEFOREINSERT | S::SC_MOD_BEFOREDELETE)) TextChanging(Position, Type, Length);
            });
    connect(Memo, &TMemo::UpdateUI, this, &TShownCode::Update);
    // A paint may show more than the last update did (the window grew, a
    // fold opened) without an update.
    connect(Memo, &QsciScintillaBase::SCN_PAINTED, this, &TShownCode::Update);
}

TShownCode::~TShownCode() = default;

void TShownCode::SetEnabled(bool On)
{
    FEnabled = On;
    Update();
}

void TShownCode::Forget()
{
    FDone.clear();
    FStates.clear();
    FShownPieces.clear();
    FMemo->SendScintilla(S::SCI_SETINDICATORCURRENT, FIndicator);
    FMemo->SendScintilla(S::SCI_INDICATORCLEARRANGE, 0L, long(FMemo->TextLength()));
}

// Parts are sorted and apart, so only the last one that begins at or before Position can hold it.
// A part 10..20 holds 10 but not 20.
bool TShownCode::IsDone(long Position) const
{
    auto It = std::upper_bound(FDone.begin(), FDone.end(), Position,
                               [](long P, const std::pair<long, long>& D) { return P < D.first; });
    return It != FDone.begin() && Position < std::prev(It)->second;
}

// Cuts From..To out of the parts done, splitting a part that reaches past both ends: 0..100 less
// 20..40 leaves 0..20 and 40..100. States go only strictly between From and To, because the state
// at From depends on the text before it and stays usable as a place to start from.
void TShownCode::Undo(long From, long To)
{
    if (To <= From) return;
    std::vector<std::pair<long, long>> Kept;
    Kept.reserve(FDone.size() + 1);
    for (const auto& D : FDone) {
        if (D.second <= From || D.first >= To) {
            Kept.push_back(D);
            continue;
        }
        if (D.first < From) Kept.emplace_back(D.first, From);
        if (D.second > To) Kept.emplace_back(To, D.second);
    }
    FDone.swap(Kept);
    // A line's state after From may no longer hold.
    auto First = std::upper_bound(FStates.begin(), FStates.end(), From,
                                  [](long P, const TLineState& L) { return P < L.Position; });
    auto Last = std::lower_bound(First, FStates.end(), To, [](const TLineState& L, long P) { return L.Position < P; });
    FStates.erase(First, Last);
}

void TShownCode::ForgetFrom(long Position)
{
    Undo(Position, std::max(Position + 1, long(FMemo->TextLength()) + 1));
}

void TShownCode::MarkDone(long From, long To)
{
    if (To <= From) return;
    auto It = std::lower_bound(FDone.begin(), FDone.end(), From,
                               [](const std::pair<long, long>& D, long P) { return D.second < P; });
    // It: the first part that ends at or after From; merge every part that
    // touches From..To.
    long A = From, B = To;
    auto End = It;
    while (End != FDone.end() && End->first <= To) {
        A = std::min(A, End->first);
        B = std::max(B, End->second);
        ++End;
    }
    It = FDone.erase(It, End);
    FDone.insert(It, {A, B});
}

void TShownCode::TextChanging(long Position, int Type, long Length)
{
    void* Document = reinterpret_cast<void*>(FMemo->SendScintilla(S::SCI_GETDOCPOINTER));
    if (Document != FDocument || FDone.empty()) {
        FShownPieces.clear();
        if (Document != FDocument) {
            FDone.clear();
            FStates.clear();
        }
        return;
    }
    const bool Insert = Type & S::SC_MOD_BEFOREINSERT;
    const long LineStart =
        FMemo->SendScintilla(S::SCI_POSITIONFROMLINE, FMemo->SendScintilla(S::SCI_LINEFROMPOSITION, Position));
    // An edit out of sight (Replace all, say) is not followed: what comes
    // after it is done again when it is shown.
    if (Position < FShownFrom || Position > FShownTo) {
        ForgetFrom(LineStart);
        FShownPieces.clear();
        return;
    }
    // A deletion is undone first, in old positions, while the range of an insertion exists only
    // after the shift and is undone last.
    const long Gone = Insert ? Position : Position + Length;
    // The line's state just past what goes may not be a line's any more.
    if (!Insert) Undo(LineStart, Gone + 1);
    // Takes a position to where it will be after the edit. One inside deleted text falls back to
    // Position. AtEdgeMoves decides for one exactly at an insertion: the shown end moves, so that
    // typed text counts as shown, while a line's state stays, as its line still begins there.
    auto Move = [&](long& X, bool AtEdgeMoves) {
        if (Insert) {
            if (X > Position || (AtEdgeMoves && X == Position)) X += Length;
        } else if (X >= Gone) {
            X -= Length;
        } else if (X > Position) {
            X = Position;
        }
    };
    for (auto& D : FDone) {
        Move(D.first, true);
        Move(D.second, true);
    }
    for (TLineState& L : FStates) Move(L.Position, false);
    for (TCodePiece& P : FShownPieces) {
        Move(P.Start, false);
        Move(P.End, true);
    }
    Move(FShownFrom, false);
    Move(FShownTo, true);
    // Five characters put in at 50, in a line from 40, turn a done part 0..100 into 0..105, and
    // the Undo of 40..55 then leaves 0..40 and 55..105.
    if (Insert) {
        // The text put in is not done, nor the line before it.
        Undo(LineStart, Position + Length);
    }
}

void TShownCode::Update()
{
    void* Document = reinterpret_cast<void*>(FMemo->SendScintilla(S::SCI_GETDOCPOINTER));
    if (Document != FDocument) {
        // A load or a new document: nothing of it is done, and it has no
        // indicator yet.
        FDocument = Document;
        FDone.clear();
        FStates.clear();
        FShownPieces.clear();
    }
    const bool Active = FEnabled && FMemo->ColouringShown();
    if (!Active) {
        if (FActive) Forget();
        FActive = false;
        return;
    }
    FActive = true;
    const long Length = long(FMemo->TextLength());
    const long FirstShown = FMemo->SendScintilla(S::SCI_GETFIRSTVISIBLELINE);
    const long Lines = FMemo->SendScintilla(S::SCI_LINESONSCREEN);
    const long FirstLine = FMemo->SendScintilla(S::SCI_DOCLINEFROMVISIBLE, FirstShown);
    const long LastLine = FMemo->SendScintilla(S::SCI_DOCLINEFROMVISIBLE, FirstShown + Lines + 1);
    const long From = FMemo->SendScintilla(S::SCI_POSITIONFROMLINE, FirstLine);
    long To = FMemo->SendScintilla(S::SCI_POSITIONFROMLINE, LastLine + 1);
    // Scintilla answers -1 when there is no line after LastLine; the range then ends with the
    // text.
    if (To < 0 || To > Length) To = Length;
    // Nothing to do: every shown part is done.
    if (!FShownPieces.empty() || !FDone.empty()) {
        auto It = std::upper_bound(FDone.begin(), FDone.end(), From,
                                   [](long P, const std::pair<long, long>& D) { return P < D.first; });
        // This runs after each paint too, so the usual case has to return before the pieces are
        // asked for.
        if (It != FDone.begin() && std::prev(It)->second >= To && FShownFrom == From && FShownTo == To) return;
    }
    const std::string_view Text(FMemo->CharacterPointer(), size_t(Length));
    std::vector<TCodePiece> Pieces = FPieces(Text, From, To);
    Pieces.erase(
        std::remove_if(Pieces.begin(), Pieces.end(), [this](const TCodePiece& P) { return !Wanted(P.Language); }),
        Pieces.end());
    // Where the pieces differ from what was shown before (a tag typed, say),
    // everything after is done afresh.
    const long Low = std::max(From, FShownFrom), High = std::min(To, FShownTo);
    // Only the overlap of the old and new view is compared, with pieces clipped to it, so
    // scrolling alone is no difference. Going from 0..500 to 300..800, a piece 0..900 is 300..500
    // in both lists.
    if (Low < High) {
        auto Clip = [&](const std::vector<TCodePiece>& V) {
            std::vector<TCodePiece> C;
            for (const TCodePiece& P : V)
                if (P.End > Low && P.Start < High)
                    C.push_back({P.Language, std::max(P.Start, Low), std::min(P.End, High)});
            return C;
        };
        const std::vector<TCodePiece> Before = Clip(FShownPieces), Now = Clip(Pieces);
        if (!(Before == Now)) ForgetFrom(Low);
    }
    FShownPieces = Pieces;
    FShownFrom = From;
    FShownTo = To;
    FLastFrom = FLastTo = -1;
    // The parts of From..To not done.
    long At = From;
    std::vector<std::pair<long, long>> Gaps;
    // With 100..200 shown and 0..120 and 150..160 done, the gaps are 120..150 and 160..200. They
    // are gathered before the first Do, because Do changes FDone.
    for (const auto& D : FDone) {
        if (D.second <= At) continue;
        if (D.first >= To) break;
        if (D.first > At) Gaps.emplace_back(At, D.first);
        At = std::max(At, D.second);
    }
    if (At < To) Gaps.emplace_back(At, To);
    for (const auto& G : Gaps) Do(Text, G.first, G.second, To, Pieces);
}

void TShownCode::Do(std::string_view Text, long From, long To, long Limit, const std::vector<TCodePiece>& Pieces)
{
    std::vector<TRun> Runs;
    // Text between pieces belongs to the part too: Fill clears it and MarkDone records it. DoneTo
    // grows past To when a piece had to be read on beyond it.
    long DoneTo = To;
    for (const TCodePiece& P : Pieces) {
        if (P.End <= From || P.Start >= To) continue;
        DoneTo = std::max(DoneTo, DoPiece(Text, P, std::max(From, P.Start), std::min(To, P.End),
                                          std::max(std::min(Limit, P.End), std::min(To, P.End)), Runs));
    }
    Fill(From, DoneTo, Runs);
    MarkDone(From, DoneTo);
    FLastFrom = FLastFrom < 0 ? From : std::min(FLastFrom, From);
    FLastTo = std::max(FLastTo, DoneTo);
}

long TShownCode::DoPiece(std::string_view Text, const TCodePiece& Piece, long From, long To, long Limit,
                         std::vector<TRun>& Runs)
{
    // From the last line's state known at or before From, in this piece.
    auto It = std::upper_bound(FStates.begin(), FStates.end(), From,
                               [](long P, const TLineState& L) { return P < L.Position; });
    long Start = Piece.Start;
    TTokenState State = StartState(Piece.Language);
    // A state from before Piece.Start belongs to other code and is not used; the piece then begins
    // in its language's start state.
    if (It != FStates.begin() && std::prev(It)->Position >= Piece.Start) {
        Start = std::prev(It)->Position;
        State = std::prev(It)->State;
    }
    std::vector<TToken> Tokens;
    std::vector<TLineState> New;
    const TTokenSink Sink = [&](long A, long B, int Style) {
        if (B > From) Tokens.push_back({A, B, Style});
    };
    long Line = Start, Reached = To;
    bool Resynced = false;
    const char* const Base = Text.data();
    while (Line < Piece.End) {
        if (Line > From && Line >= To) {
            // Past what was to be done: the rest is right if this line
            // starts as it did before.
            auto Old = std::lower_bound(FStates.begin(), FStates.end(), Line,
                                        [](const TLineState& L, long P) { return L.Position < P; });
            // An equal state is not enough: the line must also still be done, or its indicator
            // would be left stale.
            if (Old != FStates.end() && Old->Position == Line && Old->State == State && IsDone(Line)) {
                Resynced = true;
                Reached = Line;
                break;
            }
            if (Line >= Limit) {
                Reached = Line;
                break;
            }
        }
        if (Line > Piece.Start) New.push_back({Line, State});
        const void* Lf = std::memchr(Base + Line, '\n', size_t(Piece.End - Line));
        const long Next = Lf ? long(static_cast<const char*>(Lf) - Base) + 1 : Piece.End;
        Tokenize(Piece.Language, Text, Line, Next, State, Sink);
        Line = Next;
        Reached = std::max(To, Line);
    }
    if (Line >= Piece.End) Reached = std::max(To, Piece.End);
    // The lines' states read replace those known between.
    {
        auto A = std::upper_bound(FStates.begin(), FStates.end(), Start,
                                  [](long P, const TLineState& L) { return P < L.Position; });
        auto B = std::lower_bound(A, FStates.end(), Line, [](const TLineState& L, long P) { return L.Position < P; });
        A = FStates.erase(A, B);
        FStates.insert(A, New.begin(), New.end());
    }
    // What lies past the shown text in this piece may have changed with
    // the edit: it is done again when shown.
    if (!Resynced && Reached < Piece.End) Undo(Reached, Piece.End);
    Reached = std::min(Reached, Piece.End);
    std::vector<TToken> Shown;
    // A gap can begin or end inside a token. With From 120 and Reached 200, a token 110..130
    // becomes 120..130, and one starting at 200 is left out.
    for (const TToken& T : Tokens)
        if (T.Start < Reached) Shown.push_back({std::max(T.Start, From), std::min(T.End, Reached), T.Style});
    MakeRuns(Piece.Language, Text, Shown, Runs);
    return Reached;
}

void TShownCode::Fill(long From, long To, const std::vector<TRun>& Runs)
{
    FMemo->SendScintilla(S::SCI_SETINDICATORCURRENT, FIndicator);
    // At is how far the part is settled; what lies between runs is cleared as the loop passes. For
    // 0..30 with runs of value 3 at 10..15 and 15..20, this clears 0..10, fills 10..20 once and
    // clears 20..30.
    long At = From;
    auto Clear = [&](long Until) {
        if (Until > At) FMemo->SendScintilla(S::SCI_INDICATORCLEARRANGE, At, Until - At);
    };
    for (size_t I = 0; I < Runs.size();) {
        TRun R = Runs[I++];
        R.Start = std::max(R.Start, At);
        // Runs of one value that touch are one fill.
        while (I < Runs.size() && Runs[I].Start <= R.End && Runs[I].Value == R.Value)
            R.End = std::max(R.End, Runs[I++].End);
        R.End = std::min(R.End, To);
        if (R.End <= R.Start) continue;
        Clear(R.Start);
        if (R.Value != 0) {
            FMemo->SendScintilla(S::SCI_SETINDICATORVALUE, long(R.Value));
            FMemo->SendScintilla(S::SCI_INDICATORFILLRANGE, R.Start, R.End - R.Start);
        } else {
            FMemo->SendScintilla(S::SCI_INDICATORCLEARRANGE, R.Start, R.End - R.Start);
        }
        At = R.End;
    }
    Clear(To);
}

} // namespace Orvane::Css
