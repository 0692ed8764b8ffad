// The looks of the languages the editor colours beside HTML, as
// QScintilla's own lexers for them define them: the one place the colours
// of CSS and JavaScript are taken from, whether a lexer draws them or a
// colouring of our own does.
#pragma once

#include <QColor>

namespace Orvane {

class TMemo;

enum class TLexerLanguage { Css, JavaScript };

// The colour of Style (the lexer's own style number) as Memo shows it on
// its background.
QColor LexerColour(const TMemo& Memo, TLexerLanguage Language, int Style);
// The lexer's list of words Set (1-based, as QsciLexer::keywords counts);
// empty when it has none.
const char* LexerKeywords(TLexerLanguage Language, int Set);

} // namespace Orvane
