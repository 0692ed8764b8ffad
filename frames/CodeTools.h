// What the editor of a stylesheet or a script does beyond plain text: the
// bracket at the caret and its partner marked, and, as the View choices
// say, Tab and Enter indenting and the fold keys. A language's own help
// (suggestions) comes in through SetSuggest.
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;

namespace Orvane {

class TMemo;

class TCodeTools : public QObject {
    Q_OBJECT

public:
    // OperatorStyle: the lexer's style of the brackets that are code, not
    // a string's or a comment's.
    TCodeTools(TMemo* Memo, int OperatorStyle);
    ~TCodeTools() override;

    // Ctrl+Shift+[ and Ctrl+Shift+] fold and open the block at the caret.
    void SetFoldKeys(bool On) { FFoldKeys = On; }
    // Tab and Shift+Tab indent and outdent the lines of the selection;
    // Enter keeps the line's indentation, one step more after an opening
    // bracket; a closing brace typed first on its line takes the
    // indentation of the line that opens its block.
    void SetTabIndents(bool On) { FTabIndents = On; }
    // Ctrl+Space, and the suggestions as the user types when On: what the
    // kind suggests (nothing while none is given).
    void SetSuggest(std::function<void(bool Asked)> Suggest) { FSuggest = std::move(Suggest); }
    void SetSuggestAsYouType(bool On) { FSuggestAsYouType = On; }
    bool SuggestAsYouType() const { return FSuggestAsYouType; }
    void Suggest();

    // The indicators that mark a matched pair and a bracket alone: those
    // the tag tools mark tags with (never in the same editor), apart from
    // the colour swatches' and the code colouring's.
    static constexpr int PairIndicator = 20, AloneIndicator = 21;
    // How far a partner is looked for: a key's time on a large document.
    static constexpr long MatchReach = 64L * 1024;

    // The brackets marked now (-1: none), for the tests.
    long MarkedBracket() const { return FMarked; }
    long MarkedPartner() const { return FPartner; }

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override;

private:
    void SetIndicatorLooks();
    void MarkBrackets();
    void Mark(long At, long Partner);
    // The partner of the bracket at At, or -1; At must be a bracket of
    // the code.
    long PartnerOf(long At);
    bool CodeBracket(long At);
    void NewLine(QKeyEvent* Key);
    void CloseBrace(QKeyEvent* Key);

    TMemo* FMemo;
    int FOperatorStyle;
    bool FFoldKeys = false, FTabIndents = false, FSuggestAsYouType = false;
    bool FInKey = false;
    long FMarked = -1, FPartner = -1;
    std::function<void(bool)> FSuggest;
};

} // namespace Orvane
