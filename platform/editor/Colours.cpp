/*
 * Chooses the editor's colours and hands them to a Scintilla widget or to a lexer. ColoursFor
 * turns a choice and the desktop's palette into a light or a dark set; both ApplyColours then walk
 * the styles a lexer describes and ask StyleColour for each. In a dark set StyleColour sorts the
 * style into a role by the lexer's class and takes that role's colour; in a light set, and for a
 * style without a role, it takes the lexer's default colour and shifts its lightness until it
 * reads on the background. Nothing is remembered between calls, but the messages to the editor
 * must keep their order, as one of them overwrites all styles.
 */
#include "platform/editor/Colours.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintillabase.h>

#include <QFont>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace Orvane {

namespace {

using S = QsciScintillaBase;

// Relative luminance as WCAG defines it, from 0 for black to 1 for white; the weights add up to 1,
// green counting most and blue least.
double Luminance(const QColor& C)
{
    // Undoes the sRGB curve before the channels are weighed, with a straight line near black. A
    // channel of 0x80 (0.502) comes out as about 0.216, not as a half.
    auto Channel = [](double V) { return V <= 0.03928 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4); };
    return 0.2126 * Channel(C.redF()) + 0.7152 * Channel(C.greenF()) + 0.0722 * Channel(C.blueF());
}

// The colour, made lighter or darker until it reads on Base as well as body
// text should (a contrast of 4.5), keeping its hue: how the lexers' own
// colours have always been shown on the desktop's background.
QColor Readable(QColor Colour, const QColor& Base)
{
    // Near 0.18 black and white stand out equally: white on it gives 1.05 / 0.23, about 4.57, and
    // black 0.23 / 0.05, 4.6. Going lighter below that and darker from it on means that the end of
    // the scale passes 4.5 on any base.
    const bool DarkBase = Luminance(Base) < 0.18;
    // The contrast is tested before each step, so a colour that already reads is returned
    // untouched: pure blue on white has about 8.6. Twenty steps of 0.05 span the whole lightness
    // range, which bounds the loop even for a colour that starts at the wrong end.
    for (int Step = 0; Step < 20 && ContrastRatio(Colour, Base) < 4.5; ++Step) {
        float H, Sat, L, A;
        // A grey has no hue and gives -1 here, which setHslF takes back as it is, so greys stay
        // grey.
        Colour.getHslF(&H, &Sat, &L, &A);
        L = DarkBase ? std::min(1.0f, L + 0.05f) : std::max(0.0f, L - 0.05f);
        Colour.setHslF(H, Sat, L, A);
    }
    return Colour;
}

// What a style shows, for the dark set: each lexer's styles are one of
// these, so that a string is the same colour in a page's script, a script
// and a stylesheet. Own: the lexer's colour made readable (a lexer whose
// styles the set does not know).
enum class TRole {
    Own,
    Text,
    Tag,
    Attribute,
    Value,
    Number,
    String,
    Comment,
    Entity,
    Keyword,
    Type,
    Function,
    Variable,
    Regex,
    Selector,
    Special,
    Invalid,
    Inactive,
};

// Several roles share a colour on purpose of the table, so two roles are not always told apart on
// the screen: Tag and Keyword are one blue, Value and String one brown. There is no default label,
// so a compiler that checks switches over enums can point out a role added without a colour.
QColor DarkRoleColour(TRole Role)
{
    switch (Role) {
    case TRole::Own:
    case TRole::Text:
        break;
    case TRole::Tag:
    case TRole::Keyword:
        return QColor(0x56, 0x9c, 0xd6);
    case TRole::Attribute:
    case TRole::Variable:
        return QColor(0x9c, 0xdc, 0xfe);
    case TRole::Value:
    case TRole::String:
        return QColor(0xce, 0x91, 0x78);
    case TRole::Number:
        return QColor(0xb5, 0xce, 0xa8);
    case TRole::Comment:
        return QColor(0x6a, 0x99, 0x55);
    case TRole::Entity:
    case TRole::Selector:
        return QColor(0xd7, 0xba, 0x7d);
    case TRole::Type:
        return QColor(0x4e, 0xc9, 0xb0);
    case TRole::Function:
        return QColor(0xdc, 0xdc, 0xaa);
    case TRole::Regex:
        return QColor(0xd1, 0x69, 0x69);
    case TRole::Special:
        return QColor(0xc5, 0x86, 0xc0);
    case TRole::Invalid:
        return QColor(0xf4, 0x87, 0x71);
    case TRole::Inactive:
        return QColor(0x8c, 0x8c, 0x8c);
    }
    // Text ends here, and so would Own, though StyleColour deals with Own before it calls.
    return QColor(0xd4, 0xd4, 0xd4);
}

// A script language's styles inside a page, from the block's first style:
// JavaScript's (and ASP's JavaScript) in Scintilla's order.
TRole HtmlScriptRole(int Offset)
{
    // The position in the table is the style's distance from the block's start, so entries may not
    // be reordered. JavaScriptKeyword is 47 and JavaScriptStart 40: offset 7, Keyword.
    static const TRole Roles[] = {TRole::Special, TRole::Text,    TRole::Comment, TRole::Comment, TRole::Comment,
                                  TRole::Number,  TRole::Text,    TRole::Keyword, TRole::String,  TRole::String,
                                  TRole::Text,    TRole::Invalid, TRole::Regex};
    // An offset outside the table gives Own, so a block longer than the table falls back to the
    // lexer's colour and does not read past the end.
    return Offset >= 0 && Offset < int(std::size(Roles)) ? Roles[Offset] : TRole::Own;
}

// The same scheme for VBScript, whose block is shorter and has its own order: offset 3 is a number
// here, but a comment in JavaScript's table.
TRole HtmlVbsRole(int Offset)
{
    static const TRole Roles[] = {TRole::Special, TRole::Text,   TRole::Comment, TRole::Number,
                                  TRole::Keyword, TRole::String, TRole::Text,    TRole::Invalid};
    return Offset >= 0 && Offset < int(std::size(Roles)) ? Roles[Offset] : TRole::Own;
}

// The same for Python; offsets 7 and 8 are the triple-quoted strings, 9 a class's name and 10 a
// function's.
TRole HtmlPythonRole(int Offset)
{
    static const TRole Roles[] = {TRole::Special,  TRole::Text,    TRole::Comment, TRole::Number, TRole::String,
                                  TRole::String,   TRole::Keyword, TRole::String,  TRole::String, TRole::Type,
                                  TRole::Function, TRole::Text,    TRole::Text};
    return Offset >= 0 && Offset < int(std::size(Roles)) ? Roles[Offset] : TRole::Own;
}

// Handles the embedded script blocks first, as ranges, and the remaining styles one by one. The
// page's own block and the ASP one of a language have different starts but the same inner order,
// so each subtracts its own start and both share a table.
TRole HtmlRole(int Style)
{
    using H = QsciLexerHTML;
    if (Style >= H::JavaScriptStart && Style <= H::JavaScriptRegex) return HtmlScriptRole(Style - H::JavaScriptStart);
    if (Style >= H::ASPJavaScriptStart && Style <= H::ASPJavaScriptRegex)
        return HtmlScriptRole(Style - H::ASPJavaScriptStart);
    if (Style >= H::VBScriptStart && Style <= H::VBScriptUnclosedString) return HtmlVbsRole(Style - H::VBScriptStart);
    if (Style >= H::ASPVBScriptStart && Style <= H::ASPVBScriptUnclosedString)
        return HtmlVbsRole(Style - H::ASPVBScriptStart);
    if (Style >= H::PythonStart && Style <= H::PythonIdentifier) return HtmlPythonRole(Style - H::PythonStart);
    if (Style >= H::ASPPythonStart && Style <= H::ASPPythonIdentifier) return HtmlPythonRole(Style - H::ASPPythonStart);
    switch (Style) {
    case H::Default:
    case H::OtherInTag:
    case H::PHPDefault:
    case H::PHPOperator:
        return TRole::Text;
    case H::Tag:
    case H::XMLTagEnd:
    case H::Script:
        return TRole::Tag;
    // Unlike the unknown names of CSS below, these do take the invalid colour.
    case H::UnknownTag:
    case H::UnknownAttribute:
    case H::SGMLError:
        return TRole::Invalid;
    case H::Attribute:
    case H::SGMLParameter:
        return TRole::Attribute;
    case H::HTMLNumber:
    case H::PHPNumber:
        return TRole::Number;
    case H::HTMLDoubleQuotedString:
    case H::HTMLSingleQuotedString:
    case H::HTMLValue:
    case H::SGMLDoubleQuotedString:
    case H::SGMLSingleQuotedString:
    case H::PHPDoubleQuotedString:
    case H::PHPSingleQuotedString:
        return TRole::String;
    case H::HTMLComment:
    case H::ASPXCComment:
    case H::SGMLComment:
    case H::SGMLParameterComment:
    case H::PHPComment:
    case H::PHPCommentLine:
        return TRole::Comment;
    case H::Entity:
    case H::SGMLEntity:
        return TRole::Entity;
    case H::SGMLCommand:
    case H::PHPKeyword:
        return TRole::Keyword;
    case H::PHPVariable:
    case H::PHPDoubleQuotedVariable:
        return TRole::Variable;
    case H::XMLStart:
    case H::XMLEnd:
    case H::ASPAtStart:
    case H::ASPStart:
    case H::CDATA:
    case H::PHPStart:
    case H::SGMLDefault:
    case H::SGMLSpecial:
    case H::SGMLBlockDefault:
        return TRole::Special;
    // The block styles never come this far; what is left without a case keeps the lexer's colour,
    // made readable.
    default:
        return TRole::Own;
    }
}

TRole CssRole(int Style)
{
    using C = QsciLexerCSS;
    switch (Style) {
    case C::Default:
    case C::Operator:
        return TRole::Text;
    // The lexer's lists of names end years ago: a newer property or
    // pseudo-class it calls unknown is not wrong, and looks as the known
    // ones do, as in the light set (CodeLexers.h).
    case C::Tag:
    case C::ClassSelector:
    case C::IDSelector:
    case C::PseudoClass:
    case C::PseudoElement:
    case C::ExtendedPseudoClass:
    case C::ExtendedPseudoElement:
    case C::UnknownPseudoClass:
        return TRole::Selector;
    case C::UnknownProperty:
    case C::CSS1Property:
    case C::CSS2Property:
    case C::CSS3Property:
    case C::ExtendedCSSProperty:
    case C::Attribute:
        return TRole::Attribute;
    case C::Value:
        return TRole::Value;
    case C::Comment:
        return TRole::Comment;
    case C::Important:
        return TRole::Keyword;
    case C::AtRule:
    case C::MediaRule:
        return TRole::Special;
    case C::DoubleQuotedString:
    case C::SingleQuotedString:
        return TRole::String;
    case C::Variable:
        return TRole::Variable;
    default:
        return TRole::Own;
    }
}

// The C family's lexer, JavaScript's among them; its styles from 64 on are
// those of code a preprocessor leaves out.
TRole CppRole(int Style)
{
    using C = QsciLexerCPP;
    // Tested before the switch, since the inactive twin of a style is that style plus 64: a
    // left-out keyword is 5 + 64 = 69, which matches no case below and would end as Own.
    if (Style >= C::InactiveDefault && Style <= C::InactiveEscapeSequence) return TRole::Inactive;
    switch (Style) {
    case C::Default:
    case C::Operator:
    case C::Identifier:
        return TRole::Text;
    case C::Comment:
    case C::CommentLine:
    case C::CommentDoc:
    case C::CommentLineDoc:
    case C::PreProcessorComment:
    case C::PreProcessorCommentLineDoc:
        return TRole::Comment;
    case C::CommentDocKeyword:
    case C::Keyword:
        return TRole::Keyword;
    case C::CommentDocKeywordError:
    case C::UnclosedString:
        return TRole::Invalid;
    case C::Number:
    case C::UUID:
    case C::UserLiteral:
        return TRole::Number;
    case C::DoubleQuotedString:
    case C::SingleQuotedString:
    case C::VerbatimString:
    case C::RawString:
    case C::TripleQuotedVerbatimString:
    case C::HashQuotedString:
        return TRole::String;
    case C::PreProcessor:
    case C::TaskMarker:
        return TRole::Special;
    case C::Regex:
        return TRole::Regex;
    case C::KeywordSet2:
    case C::GlobalClass:
        return TRole::Type;
    case C::EscapeSequence:
        return TRole::Entity;
    default:
        return TRole::Own;
    }
}

// The casts also match derived classes, which is how JavaScript's lexer gets to CppRole and XML's
// to HtmlRole. The three classes tested do not derive from one another, so the order of the tests
// does not matter. Any other lexer gets Own for all its styles.
TRole RoleOf(const QsciLexer& Lexer, int Style)
{
    if (qobject_cast<const QsciLexerHTML*>(&Lexer)) return HtmlRole(Style);
    if (qobject_cast<const QsciLexerCSS*>(&Lexer)) return CssRole(Style);
    if (qobject_cast<const QsciLexerCPP*>(&Lexer)) return CppRole(Style);
    return TRole::Own;
}

// Styles 32 to 39 are Scintilla's own (default, line numbers, ...).
bool LexerStyle(int Style)
{
    return Style < S::STYLE_DEFAULT || Style > S::STYLE_LASTPREDEFINED;
}

// The most styles a lexer of this Scintilla describes (HTML's reach 127).
constexpr int LastLexerStyle = 127;

} // namespace

bool DarkPalette(const QPalette& Palette)
{
    // Lightness runs from 0 to 255, so the middle divides dark from light: a window of 0xefefef
    // has 239 and is light.
    return Palette.color(QPalette::Window).lightness() < 128;
}

double ContrastRatio(const QColor& A, const QColor& B)
{
    const double La = Luminance(A), Lb = Luminance(B);
    // Taking the larger over the smaller makes the order of the arguments irrelevant. The 0.05
    // keeps the divisor above zero: black and white give 1.05 / 0.05 = 21, equal colours 1.
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

long ScintillaColour(const QColor& C)
{
    // Red goes low and blue high, the reverse of the usual hex notation: 0xffd700 becomes
    // 0x00d7ff. The alpha is dropped.
    return long(C.red()) | (long(C.green()) << 8) | (long(C.blue()) << 16);
}

QColor TColourSet::StyleColour(const QsciLexer& Lexer, int Style) const
{
    // A light set skips the roles altogether, so its styles all take the Own path below.
    const TRole Role = Dark ? RoleOf(Lexer, Style) : TRole::Own;
    // Asks for defaultColor, not color: the latter may already hold what ApplyColours put into the
    // lexer, and the result would then depend on the set used before. Role colours are used as
    // they stand, without the contrast test.
    return Role == TRole::Own ? Readable(Lexer.defaultColor(Style), Background) : DarkRoleColour(Role);
}

bool TColourSet::operator==(const TColourSet& O) const
{
    // Compares field by field, so a colour added to TColourSet must be added here too, or two sets
    // that differ only in it count as equal.
    return Dark == O.Dark && Text == O.Text && Background == O.Background && Caret == O.Caret &&
           SelectionText == O.SelectionText && Selection == O.Selection && MarginText == O.MarginText &&
           Margin == O.Margin && FoldMargin == O.FoldMargin && FoldSign == O.FoldSign && FoldLine == O.FoldLine &&
           BraceText == O.BraceText && BadBraceText == O.BadBraceText && TagPair == O.TagPair &&
           TagAlone == O.TagAlone && WarningMark == O.WarningMark && ScriptErrorMark == O.ScriptErrorMark &&
           ErrorMark == O.ErrorMark && SwatchBorder == O.SwatchBorder && Misspelling == O.Misspelling;
}

TColourSet LightColours(const QPalette& Desktop)
{
    // Qt's standard light palette where the desktop's own is dark.
    struct {
        QColor Base, Text, Window, WindowText, Highlight, HighlightedText;
    } P = {Qt::white, Qt::black, QColor(0xef, 0xef, 0xef), Qt::black, QColor(0x30, 0x8c, 0xc6), Qt::white};
    // The palette is taken whole or not at all, since a dark desktop's text on a white base could
    // not be read. The two highlight colours are asked of the Active group, so they do not depend
    // on the palette's current group.
    if (!DarkPalette(Desktop))
        P = {Desktop.color(QPalette::Base),
             Desktop.color(QPalette::Text),
             Desktop.color(QPalette::Window),
             Desktop.color(QPalette::WindowText),
             Desktop.color(QPalette::Active, QPalette::Highlight),
             Desktop.color(QPalette::Active, QPalette::HighlightedText)};
    TColourSet Set;
    Set.Text = P.Text;
    Set.Background = P.Base;
    Set.Caret = P.Text;
    Set.SelectionText = P.HighlightedText;
    Set.Selection = P.Highlight;
    Set.MarginText = P.WindowText;
    Set.Margin = P.Window;
    Set.FoldMargin = P.Window;
    Set.FoldSign = P.Base;
    Set.FoldLine = P.Text;
    // Readable works against the desktop's base, which need not be white; on white this blue and
    // the two reds below already pass and stay as written.
    Set.BraceText = Readable(QColor(0x00, 0x00, 0xff), P.Base);
    Set.BadBraceText = Readable(QColor(0xd0, 0x00, 0x00), P.Base);
    // The selection's colour, which the palette makes readable on the
    // text's background.
    Set.TagPair = P.Highlight;
    Set.TagAlone = P.Highlight;
    Set.Misspelling = Readable(QColor(0xe0, 0x10, 0x10), P.Base);
    // The marks and the swatch's frame are fixed, whatever the palette.
    Set.WarningMark = QColor(0xe0, 0xa0, 0x10);
    Set.ScriptErrorMark = QColor(0xb0, 0x30, 0xb0);
    Set.ErrorMark = QColor(0xd0, 0x20, 0x20);
    Set.SwatchBorder = QColor(0x80, 0x80, 0x80);
    return Set;
}

TColourSet DarkColours()
{
    TColourSet Set;
    Set.Dark = true;
    Set.Text = DarkRoleColour(TRole::Text);
    Set.Background = QColor(0x1e, 0x1e, 0x1e);
    Set.Caret = QColor(0xe8, 0xe8, 0xe8);
    Set.SelectionText = Qt::white;
    Set.Selection = QColor(0x26, 0x4f, 0x78);
    Set.MarginText = QColor(0x99, 0x99, 0x99);
    Set.Margin = QColor(0x25, 0x25, 0x26);
    // Copies a field set above, as FoldSign and TagPair do: Margin, Background and Selection must
    // be assigned before them.
    Set.FoldMargin = Set.Margin;
    Set.FoldSign = Set.Background;
    Set.FoldLine = QColor(0xa0, 0xa0, 0xa0);
    Set.BraceText = QColor(0xff, 0xd7, 0x00);
    Set.BadBraceText = DarkRoleColour(TRole::Invalid);
    // A tag's box in the selection's colour, as on a light desktop; the
    // squiggle lighter, to be seen under a dark tag.
    Set.TagPair = Set.Selection;
    Set.TagAlone = QColor(0x6c, 0xb0, 0xf0);
    Set.Misspelling = QColor(0xff, 0x60, 0x60);
    Set.WarningMark = QColor(0xe8, 0xb0, 0x20);
    Set.ScriptErrorMark = QColor(0xd0, 0x70, 0xd0);
    Set.ErrorMark = QColor(0xf0, 0x48, 0x48);
    Set.SwatchBorder = QColor(0xa0, 0xa0, 0xa0);
    return Set;
}

TColourSet ColoursFor(TColourChoice Choice, const QPalette& Desktop)
{
    // The palette decides only for Desktop. An explicit Light on a dark desktop still reaches
    // LightColours, which then uses its standard palette.
    const bool Dark = Choice == TColourChoice::Dark || (Choice == TColourChoice::Desktop && DarkPalette(Desktop));
    return Dark ? DarkColours() : LightColours(Desktop);
}

void ApplyColours(QsciScintillaBase& Editor, const QsciLexer* Lexer, const TColourSet& Set)
{
    // The default style has to be complete before SCI_STYLECLEARALL, which copies it into all the
    // others.
    Editor.SendScintilla(S::SCI_STYLESETFORE, S::STYLE_DEFAULT, ScintillaColour(Set.Text));
    Editor.SendScintilla(S::SCI_STYLESETBACK, S::STYLE_DEFAULT, ScintillaColour(Set.Background));
    // Every style gets the default's look, its background above all: the
    // lexers' own papers are left out.
    Editor.SendScintilla(S::SCI_STYLECLEARALL);
    // Has to come after the clear, which would otherwise give the line numbers and brackets the
    // look of plain text again.
    Editor.SendScintilla(S::SCI_STYLESETFORE, S::STYLE_LINENUMBER, ScintillaColour(Set.MarginText));
    Editor.SendScintilla(S::SCI_STYLESETBACK, S::STYLE_LINENUMBER, ScintillaColour(Set.Margin));
    Editor.SendScintilla(S::SCI_STYLESETFORE, S::STYLE_BRACELIGHT, ScintillaColour(Set.BraceText));
    Editor.SendScintilla(S::SCI_STYLESETFORE, S::STYLE_BRACEBAD, ScintillaColour(Set.BadBraceText));
    // The 1 switches the set's colour on for the selection; with 0 Scintilla would ignore the
    // colour given.
    Editor.SendScintilla(S::SCI_SETSELFORE, 1L, ScintillaColour(Set.SelectionText));
    Editor.SendScintilla(S::SCI_SETSELBACK, 1L, ScintillaColour(Set.Selection));
    Editor.SendScintilla(S::SCI_SETCARETFORE, ScintillaColour(Set.Caret));
    // Without a lexer the text styles simply keep the default look that the clear gave them.
    if (!Lexer) return;
    for (int Style = 0; Style <= LastLexerStyle; ++Style) {
        // Passing over 32 to 39 protects the margin and bracket styles set above: 33 is the line
        // numbers. An empty description is how a QScintilla lexer says that it does not use a
        // style.
        if (!LexerStyle(Style) || Lexer->description(Style).isEmpty()) continue;
        Editor.SendScintilla(S::SCI_STYLESETFORE, Style, ScintillaColour(Set.StyleColour(*Lexer, Style)));
        const QFont Font = Lexer->defaultFont(Style);
        // The clear reset weight and slant as well, so they are given again from the lexer's
        // default font. Family and size are not sent and stay those of the default style.
        Editor.SendScintilla(S::SCI_STYLESETBOLD, Style, long(Font.bold()));
        Editor.SendScintilla(S::SCI_STYLESETITALIC, Style, long(Font.italic()));
    }
}

// Works on the lexer's stored colours and sends nothing to an editor itself. Fonts are left alone.
void ApplyColours(QsciLexer& Lexer, const TColourSet& Set)
{
    Lexer.setDefaultColor(Set.Text);
    Lexer.setDefaultPaper(Set.Background);
    for (int Style = 0; Style <= LastLexerStyle; ++Style) {
        if (!LexerStyle(Style) || Lexer.description(Style).isEmpty()) continue;
        // The style must be passed: without it setColor and setPaper apply to all the lexer's
        // styles at once. StyleColour reads only default colours, so a value stored here does not
        // affect later styles or a later call with another set.
        Lexer.setColor(Set.StyleColour(Lexer, Style), Style);
        Lexer.setPaper(Set.Background, Style);
    }
}

} // namespace Orvane
