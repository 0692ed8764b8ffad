// The lexers of the stylesheet and script documents: QScintilla's CSS and
// JavaScript lexers, told what today's CSS and JavaScript need. Their
// styles' colours and fonts are what the editor shows (TMemo reads them
// from the lexer), so another set of colours restyles these objects.
#pragma once

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerjavascript.h>

#include <string>

namespace Orvane {

class TStylesheetLexer : public QsciLexerCSS {
    Q_OBJECT

public:
    explicit TStylesheetLexer(QObject* Owner = nullptr);

    // The lexer's lists of properties and pseudo-classes end with CSS 3 of
    // years ago: a newer name (gap, inset, :has) would show as unknown in
    // red, which says nothing true. Known and unknown look alike.
    QColor defaultColor(int Style) const override;
    // The lexer's lists, with the pseudo-elements of today's CSS (it has
    // none of its own) and the property names given.
    const char* keywords(int Set) const override;
    // Names (separated by spaces) coloured as properties beyond the
    // lexer's own lists: a table of today's properties, when there is one.
    // Read when the editor next sets the lexer up (a document loaded).
    void SetPropertyNames(std::string Names) { FPropertyNames = std::move(Names); }

private:
    std::string FPropertyNames;
};

class TScriptLexer : public QsciLexerJavaScript {
    Q_OBJECT

public:
    explicit TScriptLexer(QObject* Owner = nullptr);

    // The lexer's keywords with those it lacks of today's JavaScript
    // (let, async, await, of, ...), and its literals.
    const char* keywords(int Set) const override;
    // A template literal is a string to its closing backquote (across
    // lines, holding "</li>"); no preprocessor sections are greyed out.
    void refreshProperties() override;

private:
    mutable std::string FKeywords;
};

} // namespace Orvane
