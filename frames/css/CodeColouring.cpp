#include "frames/css/CodeColouring.h"

#include "platform/editor/LexerColours.h"
#include "platform/editor/Memo.h"

#include <QEvent>

namespace Orvane::Css {

namespace {

using S = QsciScintillaBase;

TLexerLanguage LexerOf(TLanguage Language)
{
    return Language == TLanguage::JavaScript ? TLexerLanguage::JavaScript : TLexerLanguage::Css;
}

} // namespace

TCodeColouring::TCodeColouring(TMemo* Memo, TCodePieces Pieces) : TShownCode(Memo, CodeIndicator, std::move(Pieces))
{
    SetLooks();
    Memo->installEventFilter(this);
}

void TCodeColouring::SetLooks()
{
    Memo()->SendScintilla(S::SCI_INDICSETSTYLE, CodeIndicator, long(S::INDIC_TEXTFORE));
    // QScintilla names Scintilla's SC_INDICFLAG_VALUEFORE so.
    Memo()->SendScintilla(S::SCI_INDICSETFLAGS, CodeIndicator, long(S::SC_INDICFLAG_VALUEBEFORE));
    FValues = {};
}

QColor TCodeColouring::StyleColour(TLanguage Language, int Style) const
{
    return LexerColour(*Memo(), LexerOf(Language), Style);
}

void TCodeColouring::MakeRuns(TLanguage Language, std::string_view, const std::vector<TToken>& Tokens,
                              std::vector<TRun>& Out)
{
    auto& Values = FValues[Language == TLanguage::JavaScript ? 1 : 0];
    for (size_t I = 0; I < Tokens.size(); ++I) {
        const TToken& T = Tokens[I];
        const size_t Style = size_t(T.Style) & 31;
        if (Values[Style] == 0) {
            const QColor C = StyleColour(Language, int(Style));
            Values[Style] = S::SC_INDICVALUEBIT | C.red() | (C.green() << 8) | (C.blue() << 16);
        }
        // To the next token: the blanks between take the colour too, so
        // that a line is a few long runs rather than many short ones.
        const long End = I + 1 < Tokens.size() ? Tokens[I + 1].Start : T.End;
        Out.push_back({T.Start, End, Values[Style]});
    }
}

bool TCodeColouring::eventFilter(QObject* Watched, QEvent* E)
{
    // The colours are read against the editor's background.
    if (Watched == Memo() && E->type() == QEvent::PaletteChange) {
        SetLooks();
        Forget();
        Update();
    }
    return false;
}

} // namespace Orvane::Css
