#include "frames/css/CodeColouring.h"

#include "frames/CodeLexers.h"
#include "platform/editor/Memo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace Orvane::Css {

namespace {

using S = QsciScintillaBase;

// The stylesheet and script documents' own lexers, whose colours these
// are: one of each, made when first asked for and kept with the
// application.
const QsciLexer& LexerOf(TLanguage Language)
{
    static QPointer<QsciLexer> Css, Script;
    QPointer<QsciLexer>& L = Language == TLanguage::JavaScript ? Script : Css;
    if (!L) {
        if (Language == TLanguage::JavaScript)
            L = new TScriptLexer(QCoreApplication::instance());
        else
            L = new TStylesheetLexer(QCoreApplication::instance());
    }
    return *L;
}

} // namespace

TCodeColouring::TCodeColouring(TMemo* Memo, TCodePieces Pieces) : TShownCode(Memo, CodeIndicator, std::move(Pieces))
{
    SetLooks();
    Memo->installEventFilter(this);
    // Another set of colours (View > Colours) recolours what is shown at once.
    connect(Memo, &TMemo::ColoursChange, this, [this] { Recolour(); });
}

void TCodeColouring::Recolour()
{
    SetLooks();
    Forget();
    Update();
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
    return Memo()->StyleColour(LexerOf(Language), Style);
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
    if (Watched == Memo() && E->type() == QEvent::PaletteChange) Recolour();
    return false;
}

} // namespace Orvane::Css
