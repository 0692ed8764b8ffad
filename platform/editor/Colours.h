// The editor's colours, in one place: a light set, which is the desktop's
// own palette on a light desktop (the editor has always looked so), and a
// dark set of its own, each for the editor's parts, every style of the
// lexers it uses (HTML with its embedded scripts, CSS, JavaScript), the
// tag tools' marks, the misspellings' squiggle, the problems' marks and
// colour swatches.
#pragma once

#include <QColor>

class QPalette;
class QsciLexer;
class QsciScintillaBase;

namespace Orvane {

// The set the View menu asks for; Desktop follows the palette's lightness.
enum class TColourChoice { Light, Dark, Desktop };

// A desktop is dark when its window colour is.
bool DarkPalette(const QPalette& Palette);

struct TColourSet {
    bool Dark = false;
    QColor Text, Background, Caret;
    QColor SelectionText, Selection;
    // The line numbers, and the margin the problems' marks stand in.
    QColor MarginText, Margin;
    // The fold margin and its boxes: the sign (and the box's inside) and
    // the lines.
    QColor FoldMargin, FoldSign, FoldLine;
    // A bracket and its partner, and a bracket without one.
    QColor BraceText, BadBraceText;
    // The tag tools: a box behind a tag and its partner, drawn at
    // TagPairAlpha (its outline at TagPairOutlineAlpha) under the text, and
    // the squiggle under a tag without one.
    QColor TagPair, TagAlone;
    static constexpr int TagPairAlpha = 70, TagPairOutlineAlpha = 200;
    // The squiggle under a misspelled word: red, as word processors have
    // it, and unlike the tag tools' marks.
    QColor Misspelling;
    // The problems' marks in the margin (filled; their outlines darker).
    QColor WarningMark, ScriptErrorMark, ErrorMark;
    // The frame around a colour's swatch.
    QColor SwatchBorder;

    // The foreground of Lexer's Style in this set, on Background. Styles
    // keep the lexer's own fonts.
    QColor StyleColour(const QsciLexer& Lexer, int Style) const;

    bool operator==(const TColourSet& O) const;
    bool operator!=(const TColourSet& O) const { return !(*this == O); }
};

// The light set: on a light desktop, its palette's colours and the lexers'
// own, as the editor always showed them; on a dark one, Qt's standard light
// palette in their place.
TColourSet LightColours(const QPalette& Desktop);
// The dark set, the same on every desktop.
TColourSet DarkColours();
TColourSet ColoursFor(TColourChoice Choice, const QPalette& Desktop);

// Gives Editor the set's colours: its text, background, caret, selection,
// margins and brackets, and every style Lexer describes in the set's
// colour on its background (no lexer: none). For any editor and any lexer;
// the folds' and marks' colours are for whoever draws them.
void ApplyColours(QsciScintillaBase& Editor, const QsciLexer* Lexer, const TColourSet& Set);

// Gives Lexer's own colours (color(), paper()) the set's, for a lexer
// whose colours are read from it.
void ApplyColours(QsciLexer& Lexer, const TColourSet& Set);

// The contrast of two colours as WCAG reckons it, from 1 to 21.
double ContrastRatio(const QColor& A, const QColor& B);

// Scintilla's colour value (red in the low byte).
long ScintillaColour(const QColor& C);

} // namespace Orvane
