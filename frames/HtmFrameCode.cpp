// The HTML frame's CSS and JavaScript: the pieces of code the tag scanner
// finds in the page, coloured as the stylesheet and script documents are,
// with swatches for the colours its CSS writes.
#include "frames/HtmFrame.h"

#include "frames/css/CodeColouring.h"
#include "frames/css/ColourSwatches.h"
#include "frames/html/TagTools.h"
#include "platform/editor/Memo.h"
#include "ui_HtmFrame.h"

#include <memory>

namespace Orvane {

void THtmFrame::BindCode()
{
    Html::TTagTools* Tags = FTags;
    TMemo* Memo = ui->HtmMemo;
    // The text colours and the swatches ask of the same shown part in turn:
    // the scanner reads it once for both.
    struct TLast {
        unsigned Changes = 0, AskedAt = ~0u;
        void* Document = nullptr;
        long From = -1, To = -1;
        std::vector<Css::TCodePiece> Found;
    };
    auto Last = std::make_shared<TLast>();
    connect(Memo, &QsciScintillaBase::SCN_MODIFIED, this, [Last] { ++Last->Changes; });
    const Css::TCodePieces Pieces = [Tags, Memo, Last](std::string_view, long From, long To) {
        void* Document = reinterpret_cast<void*>(Memo->SendScintilla(QsciScintillaBase::SCI_GETDOCPOINTER));
        if (Last->AskedAt == Last->Changes && Last->Document == Document && Last->From == From && Last->To == To)
            return Last->Found;
        std::vector<Css::TCodePiece> Found;
        // The scanner's text is the editor's, checked for a new document.
        for (const Html::TTagScanner::TCode& C : Tags->Scanner().CodeIn(Tags->Text(), From, To)) {
            const Css::TLanguage Language = C.Kind == Html::TTagScanner::TCodeKind::Script ? Css::TLanguage::JavaScript
                                            : C.Kind == Html::TTagScanner::TCodeKind::Style
                                                ? Css::TLanguage::Css
                                                : Css::TLanguage::CssDeclarations;
            Found.push_back({Language, C.Start, C.End});
        }
        *Last = {Last->Changes, Last->Changes, Document, From, To, Found};
        return Found;
    };
    new Css::TCodeColouring(Memo, Pieces);
    Css::TColourSwatches::Attach(Memo, Pieces);
}

} // namespace Orvane
