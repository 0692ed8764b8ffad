#include "frames/CodeLexers.h"

namespace Orvane {

TStylesheetLexer::TStylesheetLexer(QObject* Owner) : QsciLexerCSS(Owner)
{
    setFoldComments(true);
}

QColor TStylesheetLexer::defaultColor(int Style) const
{
    switch (Style) {
    case UnknownProperty:
    case CSS2Property:
    case CSS3Property:
    case ExtendedCSSProperty:
        return QsciLexerCSS::defaultColor(CSS1Property);
    case UnknownPseudoClass:
    case PseudoElement:
    case ExtendedPseudoClass:
    case ExtendedPseudoElement:
        return QsciLexerCSS::defaultColor(PseudoClass);
    case Default:
        // The blanks between the rules and what the lexer knows no style
        // for: as the text.
        return QsciLexerCSS::defaultColor(Operator);
    default:
        return QsciLexerCSS::defaultColor(Style);
    }
}

TScriptLexer::TScriptLexer(QObject* Owner) : QsciLexerJavaScript(Owner)
{
    setHighlightBackQuotedStrings(true);
    setFoldComments(true);
}

const char* TScriptLexer::keywords(int Set) const
{
    const char* Own = QsciLexerJavaScript::keywords(Set);
    if (Set != 1) return Own;
    if (FKeywords.empty())
        FKeywords =
            std::string(Own ? Own : "") + " async await let of yield true false null undefined NaN Infinity globalThis";
    return FKeywords.c_str();
}

void TScriptLexer::refreshProperties()
{
    QsciLexerJavaScript::refreshProperties();
    Q_EMIT propertyChanged("lexer.cpp.track.preprocessor", "0");
}

} // namespace Orvane
