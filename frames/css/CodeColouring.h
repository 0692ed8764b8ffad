// The CSS and JavaScript inside a page coloured as a stylesheet or a script
// document colours them: over the pieces of code the tag scanner finds, a
// text-colour indicator whose value is each token's colour, the colour the
// CSS or JavaScript lexer gives a token of its kind. The HTML lexer's
// styles stay under it, so everything else looks as the HTML lexer makes
// it; where the indicator lies, its colour is the text's.
//
// An indicator rather than a lexer of our own around the HTML one: the
// HTML lexer keeps its own state in the lines (and its folds), which a
// container lexer could not reuse, and an indicator is laid over only
// what is shown, so that a key costs the shown code, never the document.
// The indicator gives the colour, not the weight: a style that the CSS or
// JavaScript lexer makes bold is not bold here.
#pragma once

#include "frames/css/ShownCode.h"

#include <QColor>

#include <array>

namespace Orvane::Css {

class TCodeColouring : public TShownCode {
    Q_OBJECT

public:
    static constexpr int CodeIndicator = 18;
    TCodeColouring(TMemo* Memo, TCodePieces Pieces);
    // The colour the lexer of Language gives Style in this editor, in the
    // set it shows: the stylesheet or script document's lexer's.
    QColor StyleColour(TLanguage Language, int Style) const;

protected:
    void MakeRuns(TLanguage Language, std::string_view Text, const std::vector<TToken>& Tokens,
                  std::vector<TRun>& Out) override;
    bool eventFilter(QObject* Watched, QEvent* E) override;

private:
    // The indicator's values, a style's colour as Scintilla takes it; 0:
    // not yet asked.
    std::array<std::array<int, 32>, 2> FValues{};
    void SetLooks();
    // The colours asked again and what is shown coloured afresh.
    void Recolour();
};

} // namespace Orvane::Css
