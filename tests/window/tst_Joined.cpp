// The stylesheet and script documents in the window with the parts beside
// them: a stylesheet's CSS suggestions, colour swatches, problems in the
// panel (with their lines and marks) and outline, a script's syntax errors
// and outline, and View > Colours > Dark restyling a stylesheet, a script
// and the CSS inside a page at once.
#include "app/FPad.h"
#include "app/FPadForm.h"
#include "frames/CodeFrame.h"
#include "frames/CodeLexers.h"
#include "frames/CodeTools.h"
#include "frames/CssFrame.h"
#include "frames/JsFrame.h"
#include "frames/css/CodeColouring.h"
#include "frames/css/ColourSwatches.h"
#include "frames/suggest/Suggester.h"
#include "frames/writing/WritingTools.h"
#include "platform/editor/Colours.h"
#include "platform/editor/Memo.h"
#include "platform/widgets/ProblemList.h"
#include "support/PadFixture.h"
#include "ui_CssFrame.h"
#include "ui_JsFrame.h"

#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

using namespace Orvane;
using namespace TestSupport;
using S = QsciScintillaBase;

class TestJoined : public TPadFixture {
    Q_OBJECT

    TFileFrame* Shown() const { return Pad->FileFrame(); }
    TMemo* ShownMemo() const
    {
        if (auto* C = qobject_cast<TCssFrame*>(Shown())) return C->Form()->CssMemo;
        if (auto* J = qobject_cast<TJsFrame*>(Shown())) return J->Form()->JsMemo;
        return Memo();
    }
    QStringList OutlineEntries() const
    {
        QStringList Out;
        auto* List = Pad->findChild<QTreeWidget*>(QStringLiteral("OutlineList"));
        if (!List) return Out;
        for (QTreeWidgetItemIterator It(List); *It; ++It) Out << (*It)->text(0);
        return Out;
    }
    // The window on a new page, with the problems and the outline shown.
    void StartWithPanels()
    {
        Start();
        F()->ProblemsAction->trigger();
        Pad->findChild<QAction*>(QStringLiteral("OutlineAction"))->trigger();
    }
    void Choose(const char* ColoursAction) { Pad->findChild<QAction*>(QLatin1String(ColoursAction))->trigger(); }
    static int MarksOn(TMemo* M, int Line) { return int(M->SendScintilla(S::SCI_MARKERGET, long(Line - 1))); }

private Q_SLOTS:
    void init()
    {
        TPadFixture::init();
        QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Orvane/Orvane.conf");
    }

    void stylesheet()
    {
        const std::string Css = Dir->Path("site.css");
        WriteBytes(Css, "body {\r\n  colr: red;\r\n  background: #1e90ff;\r\n}\r\n.box {\r\n  \r\n}\r\n");
        StartWithPanels();
        Pad->OpenDocument(Css);
        auto* Sheet = qobject_cast<TCssFrame*>(Shown());
        QVERIFY(Sheet);
        TMemo* M = ShownMemo();

        // The mistake in the panel at its line, its line marked; Return on
        // it puts the caret there.
        QTRY_VERIFY_WITH_TIMEOUT(F()->ProblemList->RowCount() > 0, 20000);
        QCOMPARE(F()->ProblemList->RowCount(), 1);
        QVERIFY2(F()->ProblemList->RowText(0).contains("line 2") &&
                     F()->ProblemList->RowText(0).contains("Unknown property: colr"),
                 qPrintable(F()->ProblemList->RowText(0)));
        QVERIFY(MarksOn(M, 2) != 0);
        QCOMPARE(MarksOn(M, 1), 0);
        F()->ProblemList->setFocus();
        F()->ProblemList->SetCurrentRow(0);
        QTest::keyClick(F()->ProblemList, Qt::Key_Return);
        QCOMPARE(M->CaretLine(), 2);
        QVERIFY(M->hasFocus());

        // Its rules in the outline.
        QTRY_COMPARE(OutlineEntries(), QStringList({"body", ".box"}));

        // The colour's swatch, in its colour.
        const long Colour = long(M->Text().find("#1e90ff"));
        QTRY_VERIFY(M->SendScintilla(S::SCI_INDICATORVALUEAT, Css::TColourSwatches::SwatchIndicator, Colour) != 0);
        QCOMPARE(M->SendScintilla(S::SCI_INDICATORVALUEAT, Css::TColourSwatches::SwatchIndicator, Colour) & 0xFFFFFF,
                 long(0xff901e));
        // The brackets' marks are not the swatches'.
        M->SendScintilla(S::SCI_GOTOPOS, long(M->Text().find('{')) + 1);
        QTRY_COMPARE(Sheet->Tools()->MarkedBracket(), long(M->Text().find('{')));
        QCOMPARE(M->SendScintilla(S::SCI_INDICATORVALUEAT, Css::TColourSwatches::SwatchIndicator, Colour) & 0xFFFFFF,
                 long(0xff901e));

        // A property suggested and taken in the empty rule, then saved:
        // checked again, the mistake still the one row.
        M->SendScintilla(S::SCI_GOTOPOS, long(M->Text().find(".box {\r\n  ")) + 10);
        QTest::keyClicks(M, "marg");
        QTest::keyClick(M, Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(Sheet->Suggester()->Listing());
        QTest::keyClick(M, Qt::Key_Return);
        QVERIFY2(M->Text().find(".box {\r\n  margin: \r\n}") != std::string::npos, M->Text().c_str());
        QVERIFY(!Sheet->Suggester()->Listing());
        QTest::keyClicks(M, "0;");
        Pad->findChild<QAction*>(QStringLiteral("SaveAction"))->trigger();
        QVERIFY(!Shown()->Modified());
        QTest::qWait(300);
        QTRY_COMPARE_WITH_TIMEOUT(F()->ProblemList->RowCount(), 1, 20000);
        QVERIFY(F()->ProblemList->RowText(0).contains("line 2"));
        QTRY_COMPARE(OutlineEntries(), QStringList({"body", ".box"}));
    }

    // Suggest as you type, as the View choice says.
    void stylesheetSuggestsAsYouType()
    {
        const std::string Css = Dir->Path("a.css");
        WriteBytes(Css, "p {\r\n  \r\n}\r\n");
        Start();
        Pad->OpenDocument(Css);
        auto* Sheet = qobject_cast<TCssFrame*>(Shown());
        QVERIFY(Sheet);
        TMemo* M = ShownMemo();
        M->setFocus();
        M->SendScintilla(S::SCI_GOTOPOS, 7L);
        QTest::keyClicks(M, "co");
        QVERIFY(!Sheet->Suggester()->Listing());
        Pad->findChild<QAction*>(QStringLiteral("SuggestAction"))->trigger();
        QTest::keyClicks(M, "l");
        QVERIFY(Sheet->Suggester()->Listing());
        QTest::keyClick(M, Qt::Key_Escape);
        QVERIFY(!Sheet->Suggester()->Listing());
        QCOMPARE(M->Text(), std::string("p {\r\n  col\r\n}\r\n"));
    }

    // The Edit menu's abbreviation and formatting in a stylesheet and a
    // script, in their own languages.
    void writing()
    {
        const std::string Css = Dir->Path("site.css"), Js = Dir->Path("site.js");
        WriteBytes(Css, "a {\r\n  \r\n}\r\n");
        WriteBytes(Js, "function f(){return 1;}\r\n");
        Start();
        Pad->OpenDocument(Css);
        TMemo* M = ShownMemo();
        QVERIFY(qobject_cast<TCssFrame*>(Shown()));
        M->setFocus();
        M->SendScintilla(S::SCI_GOTOPOS, M->SendScintilla(S::SCI_GETLINEENDPOSITION, 1L));
        QTest::keyClicks(M, "m10");
        auto* Expand = Pad->findChild<QAction*>(QStringLiteral("ExpandAbbreviationAction"));
        auto* Format = Pad->findChild<QAction*>(QStringLiteral("FormatDocumentAction"));
        QVERIFY(Expand && Format);
        QTRY_VERIFY(Expand->isEnabled());
        Expand->trigger();
        QCOMPARE(QString::fromStdString(M->Text()), QStringLiteral("a {\r\n  margin: 10px;\r\n}\r\n"));

        Pad->OpenDocument(Js);
        M = ShownMemo();
        QVERIFY(qobject_cast<TJsFrame*>(Shown()));
        auto* Writing = static_cast<TCodeFrame*>(Shown())->WritingTools();
        QSignalSpy Ended(Writing, &TWritingTools::FormatEnded);
        QTRY_VERIFY(Format->isEnabled());
        Format->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(Ended.count(), 1, 20000);
        QCOMPARE(Ended.at(0).at(0).toBool(), true);
        QCOMPARE(QString::fromStdString(M->Text()), QStringLiteral("function f() {\r\n  return 1;\r\n}\r\n"));
    }

    void script_data()
    {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Line"); // of the error; 0: none
        QTest::addColumn<QStringList>("Outline");
        QTest::newRow("syntax error") << "app.js"
                                      << "function start() {\n  return 1 +;\n}\nclass Menu { open() {} }\n"
                                      << 2 << QStringList({"start()", "class Menu", "open()"});
        QTest::newRow("sound") << "ok.js"
                               << "function start() {\n  return 1;\n}\n"
                               << 0 << QStringList({"start()"});
        // The worker cannot compile a module without running it: nothing
        // is said of one, rather than a row that would be wrong.
        QTest::newRow("module") << "app.mjs"
                                << "import { a } from './a.js';\nexport function start() {}\n"
                                << 0 << QStringList({"start()"});
        // Nor of a module named .js, as a page's type="module" loads it.
        QTest::newRow("module named .js") << "main.js"
                                          << "import { a } from './a.js';\nlet b = a;\n"
                                          << 0 << QStringList();
        QTest::newRow("exports named .js") << "lib.js"
                                           << "export function start() {}\n"
                                           << 0 << QStringList({"start()"});
    }
    void script()
    {
        QFETCH(QString, Name);
        QFETCH(QString, Text);
        QFETCH(int, Line);
        QFETCH(QStringList, Outline);
        const std::string Js = Dir->Path(Name.toStdString());
        WriteBytes(Js, Text.toStdString());
        StartWithPanels();
        Pad->OpenDocument(Js);
        QVERIFY(qobject_cast<TJsFrame*>(Shown()));
        QTRY_COMPARE(OutlineEntries(), Outline);
        if (Line == 0) {
            QTest::qWait(1500);
            QCOMPARE(F()->ProblemList->RowCount(), 0);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(F()->ProblemList->RowCount() > 0, 20000);
        QCOMPARE(F()->ProblemList->RowCount(), 1);
        QVERIFY2(F()->ProblemList->RowText(0).startsWith(QStringLiteral("Error, line %1: ").arg(Line)),
                 qPrintable(F()->ProblemList->RowText(0)));
        QVERIFY(MarksOn(ShownMemo(), Line) != 0);
    }

    // View > Colours > Dark restyles the document shown at once: each
    // style readable on the dark background, the brackets' marks in the
    // set's colour; Light brings the light set back.
    void darkCode_data()
    {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Style");
        QTest::newRow("stylesheet") << "a.css"
                                    << "p { gap: 1px; }" << int(QsciLexerCSS::UnknownProperty);
        QTest::newRow("stylesheet property") << "b.css"
                                             << "p { color: red; }" << int(QsciLexerCSS::CSS1Property);
        QTest::newRow("script") << "a.js"
                                << "let s = `x`;" << int(QsciLexerJavaScript::Keyword);
    }
    void darkCode()
    {
        QFETCH(QString, Name);
        QFETCH(QString, Text);
        QFETCH(int, Style);
        const std::string Path = Dir->Path(Name.toStdString());
        WriteBytes(Path, Text.toStdString());
        Start();
        Choose("LightColoursAction");
        Pad->OpenDocument(Path);
        TMemo* M = ShownMemo();
        const long At = Name.endsWith(".css") ? 4 : 0;
        M->SendScintilla(S::SCI_COLOURISE, 0L, -1L);
        QCOMPARE(int(M->SendScintilla(S::SCI_GETSTYLEAT, At)), Style);
        const long LightFore = M->SendScintilla(S::SCI_STYLEGETFORE, long(Style));
        Choose("DarkColoursAction");
        const TColourSet Dark = DarkColours();
        QCOMPARE(M->SendScintilla(S::SCI_STYLEGETBACK, long(Style)), ScintillaColour(Dark.Background));
        const long Fore = M->SendScintilla(S::SCI_STYLEGETFORE, long(Style));
        QVERIFY(Fore != LightFore);
        const QColor C(int(Fore & 0xFF), int((Fore >> 8) & 0xFF), int((Fore >> 16) & 0xFF));
        QVERIFY2(ContrastRatio(C, Dark.Background) >= 4.5, qPrintable(C.name()));
        // A property the lexer's old lists lack looks as the known ones do.
        if (Name.endsWith(".css"))
            QCOMPARE(Fore, M->SendScintilla(S::SCI_STYLEGETFORE, long(QsciLexerCSS::CSS1Property)));
        QCOMPARE(M->SendScintilla(S::SCI_INDICGETFORE, long(TCodeTools::PairIndicator)), ScintillaColour(Dark.TagPair));
        // The swatches keep their looks beside the brackets' marks.
        if (Name.endsWith(".css"))
            QCOMPARE(M->SendScintilla(S::SCI_INDICGETSTYLE, long(Css::TColourSwatches::SwatchIndicator)),
                     long(S::INDIC_FULLBOX));
        Choose("LightColoursAction");
        QCOMPARE(M->SendScintilla(S::SCI_STYLEGETFORE, long(Style)), LightFore);
    }

    // The CSS inside a page follows the choice at once, in the colours the
    // stylesheet document shows.
    void darkPageCss()
    {
        const std::string Page = Dir->Path("page.htm");
        WriteBytes(Page, "<style>p { gap: 1px; color: red }</style>\r\n");
        Start(Page);
        Choose("LightColoursAction");
        const long At = long(std::string("<style>p { ").size());
        const int Indicator = Css::TCodeColouring::CodeIndicator;
        QTRY_VERIFY(Memo()->SendScintilla(S::SCI_INDICATORVALUEAT, Indicator, At) != 0);
        auto Value = [&] { return Memo()->SendScintilla(S::SCI_INDICATORVALUEAT, Indicator, At) & 0xFFFFFF; };
        const TStylesheetLexer Lexer;
        const long Light = ScintillaColour(Memo()->Colours().StyleColour(Lexer, QsciLexerCSS::CSS1Property));
        QCOMPARE(Value(), Light);
        Choose("DarkColoursAction");
        const long Dark = ScintillaColour(DarkColours().StyleColour(Lexer, QsciLexerCSS::CSS1Property));
        QVERIFY(Dark != Light);
        QTRY_COMPARE(Value(), Dark);
        Choose("LightColoursAction");
        QTRY_COMPARE(Value(), Light);
    }
};

int main(int argc, char** argv)
{
    return TestSupport::RunWindowTest<TestJoined>(argc, argv);
}

#include "tst_Joined.moc"
