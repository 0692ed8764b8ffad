#include "frames/css/ColourSwatches.h"

#include "frames/css/CssColours.h"
#include "platform/editor/Memo.h"

namespace Orvane::Css {

namespace {

using S = QsciScintillaBase;

// The longest colour looked for: an hsla() written out with spaces.
constexpr size_t LongestColour = 96;

} // namespace

TColourSwatches* TColourSwatches::Attach(TMemo* Memo, TCodePieces Pieces)
{
    return new TColourSwatches(Memo, std::move(Pieces));
}

TColourSwatches::TColourSwatches(TMemo* Memo, TCodePieces Pieces) : TShownCode(Memo, SwatchIndicator, std::move(Pieces))
{
    // Behind the text, in the colour itself (the indicator's value), light
    // enough for the text to stay readable, with its edge in full.
    Memo->SendScintilla(S::SCI_INDICSETSTYLE, SwatchIndicator, long(S::INDIC_FULLBOX));
    Memo->SendScintilla(S::SCI_INDICSETFLAGS, SwatchIndicator, long(S::SC_INDICFLAG_VALUEBEFORE));
    Memo->SendScintilla(S::SCI_INDICSETALPHA, SwatchIndicator, 90L);
    Memo->SendScintilla(S::SCI_INDICSETOUTLINEALPHA, SwatchIndicator, 255L);
    Memo->SendScintilla(S::SCI_INDICSETUNDER, SwatchIndicator, 1L);
}

void TColourSwatches::MakeRuns(TLanguage, std::string_view Text, const std::vector<TToken>& Tokens,
                               std::vector<TRun>& Out)
{
    long After = -1; // the end of the last swatch
    for (const TToken& T : Tokens) {
        if (T.Start < After || !IsCssValue(T.Style)) continue;
        size_t Length = 0;
        unsigned Rgb = 0;
        const std::string_view At = Text.substr(size_t(T.Start), LongestColour);
        if (!ColourAt(At, Length, Rgb)) continue;
        // Scintilla's colours are blue, green, red from the top.
        const int Bgr = int(((Rgb & 0xFF) << 16) | (Rgb & 0xFF00) | ((Rgb >> 16) & 0xFF));
        Out.push_back({T.Start, T.Start + long(Length), S::SC_INDICVALUEBIT | Bgr});
        After = T.Start + long(Length);
    }
}

} // namespace Orvane::Css
