/*
 * Answers colour and keyword queries from one shared QScintilla lexer per language, reached
 * through Lexer.
 */
#include "platform/editor/LexerColours.h"

#include "platform/editor/Memo.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerjavascript.h>

#include <QCoreApplication>
#include <QPointer>

namespace Orvane {

namespace {

// One of each, made when first asked for and kept with the application.
const QsciLexer& Lexer(TLexerLanguage Language)
{
    // These turn null when the application deletes its children, so no later call uses a dead
    // lexer.
    static QPointer<QsciLexer> Css, Script;
    // A reference, so that the assignment below fills the static itself.
    QPointer<QsciLexer>& L = Language == TLexerLanguage::Css ? Css : Script;
    if (!L) {
        if (Language == TLexerLanguage::Css)
            L = new QsciLexerCSS(QCoreApplication::instance());
        else
            L = new QsciLexerJavaScript(QCoreApplication::instance());
    }
    return *L;
}

} // namespace

QColor LexerColour(const TMemo& Memo, TLexerLanguage Language, int Style)
{
    return Memo.StyleColour(Lexer(Language), Style);
}

const char* LexerKeywords(TLexerLanguage Language, int Set)
{
    const char* Words = Lexer(Language).keywords(Set);
    // Null for a missing set would break a caller that builds a std::string from it.
    return Words ? Words : "";
}

} // namespace Orvane
