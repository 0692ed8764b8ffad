// The HTML frame's CSS and JavaScript: the pieces of code the tag scanner
// finds in the page, coloured as the stylesheet and script documents are,
// with swatches for the colours its CSS writes.
#include "frames/HtmFrame.h"

#include "frames/css/CodeColouring.h"
#include "frames/css/ColourSwatches.h"
#include "frames/html/TagTools.h"
#include "ui_HtmFrame.h"

namespace Orvane {

void THtmFrame::BindCode()
{
    Html::TTagTools* Tags = FTags;
    const Css::TCodePieces Pieces = [Tags](std::string_view, long From, long To) {
        std::vector<Css::TCodePiece> Found;
        // The scanner's text is the editor's, checked for a new document.
        for (const Html::TTagScanner::TCode& C : Tags->Scanner().CodeIn(Tags->Text(), From, To)) {
            const Css::TLanguage Language = C.Kind == Html::TTagScanner::TCodeKind::Script ? Css::TLanguage::JavaScript
                                            : C.Kind == Html::TTagScanner::TCodeKind::Style
                                                ? Css::TLanguage::Css
                                                : Css::TLanguage::CssDeclarations;
            Found.push_back({Language, C.Start, C.End});
        }
        return Found;
    };
    new Css::TCodeColouring(ui->HtmMemo, Pieces);
    Css::TColourSwatches::Attach(ui->HtmMemo, Pieces);
}

} // namespace Orvane
