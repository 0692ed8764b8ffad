// The CSS and JavaScript of a page coloured as their own lexers colour
// them, on the real editor: in <style>, in style="" and in a <script> to its
// real end tag; what an edit recolours; the colour swatches, in a page and
// in a stylesheet.
#include "frames/HtmFrame.h"
#include "frames/css/CodeColouring.h"
#include "frames/css/ColourSwatches.h"
#include "platform/editor/Memo.h"
#include "support/TestSupport.h"
#include "ui_HtmFrame.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerjavascript.h>

#include <QtTest>

using namespace Orvane;
using namespace TestSupport;
using S = QsciScintillaBase;

namespace {

// Packs a colour with red in the low byte, the order Scintilla uses for colours: #336699 comes out
// as 0x996633, not 0x336699.
int Bgr(const QColor& C)
{
    return C.red() | (C.green() << 8) | (C.blue() << 16);
}

} // namespace

// The tests load a page into a real frame, force a paint, and then read the indicator values
// Scintilla holds at byte positions. A value of 0 means nothing is marked there; otherwise it is a
// colour with the value bit set. Expected text colours come from the lexers through the editor
// itself, while swatch colours are written out as numbers in the test rows.
class TestCodeColouring : public QObject {
    Q_OBJECT

    std::unique_ptr<THtmFrame> Frame;
    std::unique_ptr<TDir> Dir;
    TMemo* Memo() { return Frame->Form()->HtmMemo; }
    long Sci(unsigned int M, unsigned long W = 0, long L = 0) { return Memo()->SendScintilla(M, W, L); }
    Css::TCodeColouring* Colouring() { return Memo()->findChild<Css::TCodeColouring*>(); }

    // Goes through a file and LoadFile rather than setting the text, so the page arrives as an
    // opened document does. A second call within a test overwrites the same page.htm, and
    // positions found in the earlier text must then be looked up again.
    void Open(const std::string& Text)
    {
        const std::string Path = Dir->Path("page.htm");
        WriteBytes(Path, Text);
        Frame->LoadFile(Path);
        Memo()->setFocus();
        Shown();
    }
    // Painted, so that what is shown is coloured.
    void Shown()
    {
        // Pending events are delivered first, so the repaint sees the finished layout; repaint
        // paints at once, and the second round delivers whatever the painting queued. Reading
        // indicators without this could see the state before the last edit.
        QCoreApplication::processEvents();
        Memo()->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    // Gives a byte offset, which is also what Scintilla calls a position, or -1 when the text is
    // absent. The search includes From itself. A From of -1 from an earlier failed search becomes
    // the largest size_t, so the result is -1 again and a miss carries through nested calls.
    long Find(const std::string& What, long From = 0)
    {
        const size_t At = Memo()->Text().find(What, size_t(From));
        return At == std::string::npos ? -1 : long(At);
    }
    long TextColour(long At) { return Sci(S::SCI_INDICATORVALUEAT, Css::TCodeColouring::CodeIndicator, At); }
    long Swatch(long At) { return Sci(S::SCI_INDICATORVALUEAT, Css::TColourSwatches::SwatchIndicator, At); }
    // What a stylesheet or script document shows for Style.
    long LexerValue(bool Script, int Style)
    {
        QsciLexerCSS Css;
        QsciLexerJavaScript Js;
        const QColor C = Memo()->StyleColour(Script ? static_cast<QsciLexer&>(Js) : Css, Style);
        return S::SC_INDICVALUEBIT | Bgr(C);
    }

private Q_SLOTS:
    // Qt Test runs this before every data row as well as every test function, so no row sees text,
    // options or indicators left by another.
    void init()
    {
        Dir = std::make_unique<TDir>();
        Frame = std::make_unique<THtmFrame>();
        // The fixed size bounds how many lines are shown, which editRecoloursItsPart relies on
        // when it expects the colouring to stop well before rule 200.
        Frame->resize(700, 500);
        Frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(Frame.get()));
    }
    void cleanup()
    {
        // The frame goes before the folder, so the file it has open is still on disk while it is
        // torn down.
        Frame.reset();
        Dir.reset();
    }

    void colouredAsItsLanguage_data()
    {
        QTest::addColumn<QString>("Page");
        QTest::addColumn<QString>("At");   // the first place of this text (after Skip)
        QTest::addColumn<QString>("Skip"); // looked for after this
        QTest::addColumn<bool>("Script");  // a JavaScript style, else CSS
        QTest::addColumn<int>("Style");    // -1: not coloured
        const QString Sheet = "<p>a</p>\n<style>\np.note > a:hover { color: #336699; margin: 0 2px !important }\n"
                              "/* a note */ @media print { .x { font-size: 10pt } }\n</style>\n<p>b</p>\n";
        // Without the skip, the first "p" would be the one in the paragraph before the stylesheet,
        // which is HTML.
        QTest::newRow("a tag selector") << Sheet << "p"
                                        << "<style>" << false << int(QsciLexerCSS::Tag);
        QTest::newRow("a class") << Sheet << ".note"
                                 << "" << false << int(QsciLexerCSS::ClassSelector);
        QTest::newRow("a pseudo-class") << Sheet << ":hover"
                                        << "" << false << int(QsciLexerCSS::PseudoClass);
        QTest::newRow("a property") << Sheet << "margin"
                                    << "" << false << int(QsciLexerCSS::CSS1Property);
        QTest::newRow("a value") << Sheet << "2px"
                                 << "" << false << int(QsciLexerCSS::Value);
        QTest::newRow("!important") << Sheet << "!important"
                                    << "" << false << int(QsciLexerCSS::Important);
        QTest::newRow("a comment") << Sheet << "note */"
                                   << "/*" << false << int(QsciLexerCSS::Comment);
        QTest::newRow("an at-rule") << Sheet << "@media"
                                    << "" << false << int(QsciLexerCSS::AtRule);
        QTest::newRow("a rule inside @media") << Sheet << ".x"
                                              << "" << false << int(QsciLexerCSS::ClassSelector);
        QTest::newRow("the HTML after") << Sheet << "<p>b"
                                        << "" << false << -1;
        QTest::newRow("the style tag") << Sheet << "<style>"
                                       << "" << false << -1;
        // The same declaration stands in style and in title, so colouring by the look of the text
        // alone would be caught: only the one in style may be coloured.
        const QString Attribute = "<div style=\"color: red; border-top: 1px solid\" title=\"color: red\">x</div>\n";
        QTest::newRow("style=\"\": a property") << Attribute << "border-top"
                                                << "" << false << int(QsciLexerCSS::CSS1Property);
        QTest::newRow("style=\"\": a value") << Attribute << "solid"
                                             << "" << false << int(QsciLexerCSS::Value);
        QTest::newRow("another attribute") << Attribute << "color"
                                           << "title" << false << -1;
        // The template literal holds an end tag, and the regular expression holds "<\/b"; neither
        // may end the script, which runs on to its own end tag.
        const QString Script = "<ul id=\"l\"></ul>\n<script>\nconst s = `<li>${name}</li>`;\n"
                               "if (s.length > 2) { total = 10; } // done\nvar r = /a<\\/b/g;\n</script>\n<p>c</p>\n";
        QTest::newRow("a template literal") << Script << "<li>"
                                            << "" << true << int(QsciLexerJavaScript::RawString);
        QTest::newRow("code inside ${}") << Script << "name"
                                         << "" << true << int(QsciLexerJavaScript::Identifier);
        QTest::newRow("after the </li> in it") << Script << "if"
                                               << "</li>" << true << int(QsciLexerJavaScript::Keyword);
        QTest::newRow("a number") << Script << "10"
                                  << "" << true << int(QsciLexerJavaScript::Number);
        QTest::newRow("a line comment") << Script << "done"
                                        << "" << true << int(QsciLexerJavaScript::CommentLine);
        QTest::newRow("a regular expression") << Script << "/a<"
                                              << "" << true << int(QsciLexerJavaScript::Regex);
        QTest::newRow("after the real </script>") << Script << "<p>c"
                                                  << "" << true << -1;
        // The content reads as valid JavaScript, but the type attribute says it is not, so it
        // stays uncoloured. With a style of -1 the Script column plays no part.
        QTest::newRow("a script of another type") << "<script type=\"text/template\">if (x) { y = 1; }</script>"
                                                  << "if"
                                                  << "" << true << -1;
    }
    void colouredAsItsLanguage()
    {
        QFETCH(QString, Page);
        QFETCH(QString, At);
        QFETCH(QString, Skip);
        QFETCH(bool, Script);
        QFETCH(int, Style);
        Open(Page.toStdString());
        const long From = Skip.isEmpty() ? 0 : Find(Skip.toStdString());
        // If the skip text is missing, From is -1 and so is Place, and the check below fails
        // instead of testing some other spot.
        const long Place = Find(At.toStdString(), From);
        QVERIFY(Place >= 0);
        // Every character of the text is compared, so a token coloured only in part fails too.
        for (long I = Place; I < Place + At.size(); ++I)
            QCOMPARE(TextColour(I), Style < 0 ? 0L : LexerValue(Script, Style));
    }

    void offWithTheColouring()
    {
        Open("<style>p { color: red }</style><p style=\"color: blue\">x</p>");
        const long Value = Find("red"), InAttribute = Find("blue");
        // Shows that the marks exist before the colouring is switched off; otherwise the zeros
        // checked below would prove nothing.
        QVERIFY(TextColour(Value) != 0 && Swatch(Value) != 0 && Swatch(InAttribute) != 0);
        TViewOptions O = Frame->ViewOptions();
        O.Colouring = false;
        Frame->SetViewOptions(O);
        Shown();
        QCOMPARE(TextColour(Value), 0L);
        QCOMPARE(Swatch(Value), 0L);
        QCOMPARE(Swatch(InAttribute), 0L);
        O.Colouring = true;
        Frame->SetViewOptions(O);
        Shown();
        QVERIFY(TextColour(Value) != 0 && Swatch(Value) != 0);
        // A line too long to colour turns it off as well.
        Open("<style>p { color: red }</style>\n<p>" + std::string(TMemo::ColouringLimit > 200000 ? 150000 : 0, 'a') +
             "</p>\n");
        // The stylesheet sits on a short line of its own and the long line follows it, so the
        // zeros below show that one long line stops the colouring of the whole text.
        QCOMPARE(Memo()->ColouringRefusal(), TColouringRefusal::LongLine);
        QCOMPARE(TextColour(Find("red")), 0L);
        QCOMPARE(Swatch(Find("red")), 0L);
    }

    void editRecoloursItsPart()
    {
        // A long stylesheet; the editor shows its start.
        std::string Page = "<style>\n";
        for (int I = 0; I < 400; ++I) Page += ".r" + std::to_string(I) + " { margin: 0 1px; color: red }\n";
        Page += "</style>\n";
        Open(Page);
        const long Line3 = Sci(S::SCI_POSITIONFROMLINE, 3), Line4 = Sci(S::SCI_POSITIONFROMLINE, 4);
        const long Comment = LexerValue(false, QsciLexerCSS::Comment);
        // A comment opened on line 3 runs to the end of what is shown...
        Sci(S::SCI_GOTOPOS, Line3);
        QTest::keyClicks(Memo(), "/*");
        Shown();
        QCOMPARE(TextColour(Line3 + 5), Comment);
        QCOMPARE(TextColour(Line4 + 1), Comment);
        const long LastShown =
            Sci(S::SCI_POSITIONFROMLINE, Sci(S::SCI_GETFIRSTVISIBLELINE) + Sci(S::SCI_LINESONSCREEN) - 1);
        QCOMPARE(TextColour(LastShown), Comment);
        // ...and is no more than that: the rest is done when shown.
        QVERIFY(Colouring()->LastTo() < Find(".r200"));
        // Closed again, the lines after it are as they were; a key in a
        // value recolours its line and stops where the next starts as before.
        Sci(S::SCI_GOTOPOS, Line3 + 2);
        QTest::keyClicks(Memo(), "*/");
        Shown();
        QCOMPARE(TextColour(Find("margin", Line4)), LexerValue(false, QsciLexerCSS::CSS1Property));
        const long Value = Find("1px", Line4) + 3;
        Sci(S::SCI_GOTOPOS, Value);
        QTest::keyClicks(Memo(), " 2px");
        Shown();
        QVERIFY(Colouring()->LastFrom() >= Line4);
        QVERIFY(Colouring()->LastTo() <= Sci(S::SCI_POSITIONFROMLINE, 6));
        // Value is now the typed space, so two further on is the "p" of "2px".
        QCOMPARE(TextColour(Value + 2), LexerValue(false, QsciLexerCSS::Value));
        QCOMPARE(TextColour(Find("color", Value)), LexerValue(false, QsciLexerCSS::CSS1Property));
        // The template literal: "</li>" typed into a script leaves its end
        // where it was.
        Open("<script>\nvar a = ``;\nvar b = 1;\n</script>\n<p>x</p>\n");
        // Puts the caret between the two backticks, so the tags are typed inside the literal.
        Sci(S::SCI_GOTOPOS, Find("``") + 1);
        QTest::keyClicks(Memo(), "<li></li>");
        Shown();
        QCOMPARE(TextColour(Find("var b")), LexerValue(true, QsciLexerJavaScript::Keyword));
        QCOMPARE(TextColour(Find("<p>x")), 0L);
    }

    void swatches_data()
    {
        QTest::addColumn<QString>("Colour");
        QTest::addColumn<int>("Length"); // of the swatch; 0: none
        // Written as 0xRRGGBB without the alpha, which counts towards the length of a swatch but
        // not its colour.
        QTest::addColumn<int>("Rgb");
        QTest::newRow("#rrggbb") << "#1e90ff" << 7 << 0x1e90ff;
        QTest::newRow("#rgb") << "#abc" << 4 << 0xaabbcc;
        QTest::newRow("#rgba") << "#abcd" << 5 << 0xaabbcc;
        QTest::newRow("#rrggbbaa") << "#1e90ff80" << 9 << 0x1e90ff;
        QTest::newRow("rgb()") << "rgb(30, 144, 255)" << 17 << 0x1e90ff;
        QTest::newRow("rgba()") << "rgba(30,144,255,.5)" << 19 << 0x1e90ff;
        QTest::newRow("rgb() with spaces") << "rgb(100% 0% 0% / 50%)" << 21 << 0xff0000;
        // Full saturation at 25% lightness gives green at half strength: 127.5 of 255, rounded to
        // 128, or 0x80.
        QTest::newRow("hsl()") << "hsl(120, 100%, 25%)" << 19 << 0x008000;
        // Half a turn is 180 degrees, which at full saturation and 50% lightness is cyan.
        QTest::newRow("hsla() in turns") << "hsla(0.5turn 100% 50% / .3)" << 27 << 0x00ffff;
        QTest::newRow("a named colour") << "rebeccapurple" << 13 << 0x663399;
        QTest::newRow("a name in capitals") << "DodgerBlue" << 10 << 0x1e90ff;
        QTest::newRow("not hexadecimal") << "#zzz" << 0 << 0;
        QTest::newRow("five digits") << "#12345" << 0 << 0;
        QTest::newRow("rgb( unfinished") << "rgb(30, 144" << 0 << 0;
        QTest::newRow("rgb() of two") << "rgb(30, 144)" << 0 << 0;
        // Begins with the name "red", so names must match as whole words.
        QTest::newRow("a longer word") << "reddish" << 0 << 0;
        QTest::newRow("a length") << "1px" << 0 << 0;
    }
    void swatches()
    {
        QFETCH(QString, Colour);
        QFETCH(int, Length);
        QFETCH(int, Rgb);
        const std::string C = Colour.toStdString();
        Open("<style>\np { color: " + C + "; }\n#abc { x: 1 }\n</style>\n<p style=\"background: " + C + "\">x</p>\n");
        // Swaps red and blue into Scintilla's order: 0x1e90ff becomes 0xff901e, plus the value
        // bit. Rows without a swatch expect 0.
        const long Value = Length == 0 ? 0 : S::SC_INDICVALUEBIT | ((Rgb & 0xFF) << 16) | (Rgb & 0xFF00) | (Rgb >> 16);
        // The colour stands twice in the page, in the stylesheet and in the style attribute;
        // searching from "background" finds the second.
        for (long Start : {Find(C), Find(C, Find("background"))}) {
            for (long I = Start; I < Start + long(C.size()); ++I) QCOMPARE(Swatch(I), I < Start + Length ? Value : 0L);
            // The character after the colour, a semicolon or a quote, must not be marked, so a
            // swatch running too far is caught.
            QCOMPARE(Swatch(Start + long(C.size())), 0L);
        }
        // A selector is not a colour.
        QCOMPARE(Swatch(Find("#abc {")), 0L);
    }

    void swatchesInAStylesheet()
    {
        // Any editor, its whole text CSS, in one call.
        TMemo Sheet;
        Sheet.resize(400, 300);
        Sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Sheet));
        const std::string Text = "a { color: #ff0000 }\n/* #00ff00 */\n";
        Sheet.SendScintilla(S::SCI_SETTEXT, Text.c_str());
        Sheet.SetColouring(true);
        Css::TColourSwatches* Swatches = Css::TColourSwatches::Attach(&Sheet, Css::WholeStylesheet());
        // Called directly, so the result does not hang on a paint as it does for a page.
        Swatches->Update();
        // Position 12 is the first digit after the "#", which stands at 11; the red of #ff0000 is
        // 0x0000ff in Scintilla's order.
        QCOMPARE(Sheet.SendScintilla(S::SCI_INDICATORVALUEAT, Css::TColourSwatches::SwatchIndicator, 12L),
                 long(S::SC_INDICVALUEBIT | 0x0000ff));
        // A colour in a comment is not one.
        QCOMPARE(Sheet.SendScintilla(S::SCI_INDICATORVALUEAT, Css::TColourSwatches::SwatchIndicator,
                                     long(Text.find("#00ff00"))),
                 0L);
    }
};

QTEST_MAIN(TestCodeColouring)
#include "tst_CodeColouring.moc"
