// An indicator of the editor kept over the code it shows of CSS or
// JavaScript, from that code's tokens: what the text colours of embedded
// code and the colour swatches have in common.
//
// Only what is shown is done, and what an edit changed: the parts done are
// remembered, and so is the tokenizer's state at each line's start in
// them. An edit undoes the part from its line's start; the next look reads
// from the nearest state before what is to be done and goes on past the
// edit until a line starts in the same state as before (the rest is still
// right) or the shown text ends (past it, what was done is forgotten).
// The pieces of code themselves come from a function given (the tag
// scanner's, for a page; the whole text, for a stylesheet).
#pragma once

#include "frames/css/CodeTokens.h"

#include <QObject>

#include <functional>
#include <string_view>
#include <vector>

namespace Orvane {

class TMemo;

namespace Css {

struct TCodePiece {
    TLanguage Language;
    long Start, End;
    bool operator==(const TCodePiece& O) const { return Language == O.Language && Start == O.Start && End == O.End; }
};
// The pieces of code that reach into From..To, each whole, in order.
using TCodePieces = std::function<std::vector<TCodePiece>(std::string_view Text, long From, long To)>;
// The whole text as one piece of CSS: a stylesheet.
TCodePieces WholeStylesheet();

// What a shown part's tokens make of the indicator: runs of a value, in
// order, within the part (the rest of it is cleared).
struct TRun {
    long Start, End;
    int Value;
};
struct TToken {
    long Start, End;
    int Style;
};

class TShownCode : public QObject {
    Q_OBJECT

public:
    TShownCode(TMemo* Memo, int Indicator, TCodePieces Pieces);
    ~TShownCode() override;

    // Off: the indicator is cleared and nothing is done (the editor's
    // colouring off, or too large a document, turns it off as well).
    void SetEnabled(bool On);
    bool Enabled() const { return FEnabled; }
    // Does what is shown and not yet done, now (it is done at each update
    // of the editor anyway).
    void Update();
    // What the last update read and filled (Start -1: nothing), for the
    // tests.
    long LastFrom() const { return FLastFrom; }
    long LastTo() const { return FLastTo; }

protected:
    // The runs for Tokens of a piece of Language, in order, added to Out.
    virtual void MakeRuns(TLanguage Language, std::string_view Text, const std::vector<TToken>& Tokens,
                          std::vector<TRun>& Out) = 0;
    // Whether the pieces of this language matter.
    virtual bool Wanted(TLanguage) const { return true; }
    TMemo* Memo() const { return FMemo; }
    int Indicator() const { return FIndicator; }
    // Everything done is forgotten and the indicator cleared; the shown
    // part is done again at the next update.
    void Forget();

private:
    struct TLineState {
        long Position; // a line's start within a piece
        TTokenState State;
    };
    TMemo* FMemo;
    int FIndicator;
    TCodePieces FPieces;
    bool FEnabled = true, FActive = false;
    void* FDocument = nullptr;
    long FLastFrom = -1, FLastTo = -1;
    // The parts done, in order, apart.
    std::vector<std::pair<long, long>> FDone;
    std::vector<TLineState> FStates; // in order of Position
    // The pieces as the last update found them in what it showed.
    std::vector<TCodePiece> FShownPieces;
    long FShownFrom = 0, FShownTo = 0;

    void TextChanging(long Position, int Type, long Length);
    void ForgetFrom(long Position);
    void Undo(long From, long To);
    void MarkDone(long From, long To);
    // Does From..To (a part not done), within Limit (the shown text's end).
    void Do(std::string_view Text, long From, long To, long Limit, const std::vector<TCodePiece>& Pieces);
    long DoPiece(std::string_view Text, const TCodePiece& Piece, long From, long To, long Limit,
                 std::vector<TRun>& Runs);
    void Fill(long From, long To, const std::vector<TRun>& Runs);
    bool IsDone(long Position) const;
};

} // namespace Css
} // namespace Orvane
