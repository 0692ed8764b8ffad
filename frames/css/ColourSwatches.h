// A colour written in CSS shown in its colour: a box in that colour behind
// it, over the colours the CSS tokens say are values ("#1e90ff",
// rgb(...), hsl(...), "rebeccapurple"; see CssColours.h), in whatever
// pieces of an editor's text are CSS, as far as they are shown.
#pragma once

#include "frames/css/ShownCode.h"

namespace Orvane::Css {

class TColourSwatches : public TShownCode {
    Q_OBJECT

public:
    static constexpr int SwatchIndicator = 19;
    // Swatches in Memo's CSS, which Pieces finds (WholeStylesheet() for a
    // stylesheet); the editor owns them.
    static TColourSwatches* Attach(TMemo* Memo, TCodePieces Pieces);

protected:
    TColourSwatches(TMemo* Memo, TCodePieces Pieces);
    bool Wanted(TLanguage Language) const override { return Language != TLanguage::JavaScript; }
    void MakeRuns(TLanguage Language, std::string_view Text, const std::vector<TToken>& Tokens,
                  std::vector<TRun>& Out) override;
};

} // namespace Orvane::Css
