/*
 * Adapts QScintilla's CSS and JavaScript lexers by overriding what the editor asks of them: a
 * style's default colour, a keyword list by its number, and the properties to set. Whatever is not
 * adapted is passed on to the base class. Keyword lists are handed out as bare pointers, so a list
 * that is put together here is kept in a member of the lexer.
 */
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

const char* TStylesheetLexer::keywords(int Set) const
{
    // The lexer's fourth list is of CSS 3's properties, its fifth of
    // pseudo-elements (after "::"); QScintilla gives neither.
    switch (Set) {
    case 4:
        // Points into the member, so it holds only until SetPropertyNames gives other names.
        return FPropertyNames.c_str();
    case 5:
        return "after backdrop before cue file-selector-button first-letter first-line grammar-error highlight "
               "marker part placeholder selection slotted spelling-error target-text view-transition";
    default:
        return QsciLexerCSS::keywords(Set);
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
    // Built at the first request and kept: a local string would be gone before the caller read it.
    if (FKeywords.empty())
        FKeywords =
            std::string(Own ? Own : "") + " async await let of yield true false null undefined NaN Infinity globalThis";
    return FKeywords.c_str();
}

void TScriptLexer::refreshProperties()
{
    // The base class sends the settings made in the constructor, such as comment folding; without
    // this call they would not reach the editor.
    QsciLexerJavaScript::refreshProperties();
    Q_EMIT propertyChanged("lexer.cpp.track.preprocessor", "0");
}

} // namespace Orvane
