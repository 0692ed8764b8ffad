// The stylesheet and script documents on the real editor: coloured by
// their lexers at known places, saved byte for byte, the "Preview" page's
// sentence, no tag tools and no problems, brackets matched, and Tab and
// Enter indenting as the View choice says.
#include "frames/CodeLexers.h"
#include "frames/CodeTools.h"
#include "frames/CssFrame.h"
#include "frames/JsFrame.h"
#include "platform/editor/Memo.h"
#include "platform/widgets/PageControl.h"
#include "support/TestSupport.h"
#include "ui_CssFrame.h"
#include "ui_JsFrame.h"

#include <QLabel>
#include <QtTest>

using namespace Orvane;
using namespace TestSupport;
using S = QsciScintillaBase;

namespace {

// Rows of colouring() find their places by searching this text, so an edit here can move a
// needle's first match. "import \"" carries its quote because "import" alone would first match
// inside "!important".
const char* const Stylesheet = "/* note */\r\n"
                               "@media screen {\r\n"
                               "  a.big:hover > #id { color: red; margin: 0 2px !important; }\r\n"
                               "}\r\n"
                               "@import \"x.css\";\r\n"
                               "p::before { content: 'q'; font-family: \"Fira\"; gap: 1px; }\r\n";

// The template literal runs over a line break, so the second line is coloured rightly only if the
// lexer carries its state across lines. The "${x}" holds an earlier brace, which is why the brace
// row of colouring_data() looks for "{ return" and not for "{".
const char* const Script = "// line\r\n"
                           "const list = `<ul>\r\n"
                           "<li>${x}</li></ul>`;\r\n"
                           "let re = /ab+c/gi;\r\n"
                           "async function f() { return await g(\"s\", 'c', 42); }\r\n";

// The parts of either kind's form.
struct TKindParts {
    // These pointers are borrowed from the form of the frame that Make() built last, and hold only
    // as long as that frame does.
    TMemo* Memo;
    TPageControl* Pages;
    QWidget* TextSheet;
    // CssSheet or JsSheet, the page at index 1 of Pages.
    QWidget* PreviewSheet;
    QLabel* Note;
};

} // namespace

// Each test builds a real frame with Make(), puts a document in it with Open() or LoadFile(),
// drives it through the frame, raw Scintilla messages or key events, and compares what the editor
// then holds. One class serves both kinds: Make() fills Parts from either form, and the IsScript
// column picks the kind, so a new test can run on both by adding a row for each. In marked text
// '|' stands for the caret, which Open() takes out and Shown() puts back.
class TestCodeFrames : public QObject {
    Q_OBJECT

    std::unique_ptr<TCodeFrame> Frame;
    std::unique_ptr<TDir> Dir;
    // Make() must have run before any helper that goes through Memo(), since the pointers are null
    // until then.
    TKindParts Parts{};

    // May be called again within one test, as tabIndents() does: the new frame is built first,
    // Parts is pointed at it, and reset() then deletes the frame before it.
    void Make(bool Script)
    {
        if (Script) {
            auto* F = new TJsFrame;
            Parts = {F->Form()->JsMemo, F->Form()->PageControl, F->Form()->TextSheet, F->Form()->JsSheet,
                     F->Form()->JsNote};
            Frame.reset(F);
        } else {
            auto* F = new TCssFrame;
            Parts = {F->Form()->CssMemo, F->Form()->PageControl, F->Form()->TextSheet, F->Form()->CssSheet,
                     F->Form()->CssNote};
            Frame.reset(F);
        }
        Frame->resize(600, 400);
        Frame->show();
        // Waits until the window is really on screen, because later checks of focus and visibility
        // depend on that.
        QVERIFY(QTest::qWaitForWindowExposed(Frame.get()));
    }
    TMemo* Memo() const { return Parts.Memo; }
    // Positions passed here are byte offsets into the document, so an index found in a std::string
    // of its text can be used as it is, even after characters of several bytes.
    long Sci(unsigned int M, unsigned long W = 0, long L = 0) { return Memo()->SendScintilla(M, W, L); }

    // A document holding Text with the caret where its '|' is.
    std::string Open(const std::string& Name, const std::string& Marked)
    {
        // Only the first '|' is the marker. "a {|}" is written to the file as "a {}" and the caret
        // goes to byte 3; text with no '|' is loaded unchanged and the caret is left where the
        // load puts it.
        std::string Text = Marked;
        const size_t Caret = Text.find('|');
        if (Caret != std::string::npos) Text.erase(Caret, 1);
        const std::string Path = Dir->Path(Name);
        WriteBytes(Path, Text);
        Frame->LoadFile(Path);
        if (Caret != std::string::npos) Sci(S::SCI_GOTOPOS, long(Caret));
        // Done after the load, since the editor is hidden while there is no document
        // (previewPage() checks this).
        Memo()->setFocus();
        return Path;
    }
    std::string Shown()
    {
        // The reverse of Open(): the text "a {}" with the caret at byte 3 comes back as "a {|}",
        // so one string comparison checks both text and caret.
        std::string T = Memo()->Text();
        T.insert(size_t(Sci(S::SCI_GETCURRENTPOS)), "|");
        return T;
    }
    void SetTabIndents(bool On)
    {
        // Reads the present options and changes just one, so that the other View choices stay as
        // they were.
        TViewOptions O = Frame->ViewOptions();
        O.TabIndents = On;
        Frame->SetViewOptions(O);
    }
    // Scintilla gives 0 for a position where the indicator is not drawn, and its value there
    // otherwise.
    bool Marked(int Indicator, long At) { return Sci(S::SCI_INDICATORVALUEAT, Indicator, At) != 0; }

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each data row as well as each test, so no row sees
    // another's files or frame.
    void init() { Dir = std::make_unique<TDir>(); }
    void cleanup()
    {
        // The frame goes before the folder that its document was loaded from.
        Frame.reset();
        Dir.reset();
    }

    // The style of the first byte of Needle (its Nth occurrence, from 0).
    void colouring_data()
    {
        QTest::addColumn<bool>("IsScript");
        QTest::addColumn<QString>("Needle");
        QTest::addColumn<int>("Nth");
        QTest::addColumn<int>("Style");
        // The values must follow the order of the columns above. Qt Test stores a const char* as a
        // QString, which is why the Needle column has that type.
        auto Css = [](const char* Name, const char* Needle, int Nth, int Style) {
            QTest::newRow(Name) << false << Needle << Nth << Style;
        };
        Css("comment", "note", 0, QsciLexerCSS::Comment);
        Css("media rule", "media", 0, QsciLexerCSS::MediaRule);
        // The needle's first byte is the one tested, so it has to begin exactly where the style is
        // expected: here at the word after the '@', and in the string rows at the opening quote.
        Css("at-rule", "import \"", 0, QsciLexerCSS::AtRule);
        Css("element selector", "a.big", 0, QsciLexerCSS::Tag);
        Css("class selector", "big", 0, QsciLexerCSS::ClassSelector);
        Css("pseudo-class", "hover", 0, QsciLexerCSS::PseudoClass);
        Css("id selector", "id", 0, QsciLexerCSS::IDSelector);
        Css("property", "color", 0, QsciLexerCSS::CSS1Property);
        Css("value", "red", 0, QsciLexerCSS::Value);
        Css("number", "2px", 0, QsciLexerCSS::Value);
        Css("important", "important", 0, QsciLexerCSS::Important);
        Css("double-quoted string", "\"Fira\"", 0, QsciLexerCSS::DoubleQuotedString);
        Css("single-quoted string", "'q'", 0, QsciLexerCSS::SingleQuotedString);
        Css("pseudo-element", "before", 0, QsciLexerCSS::PseudoElement);
        Css("property the lexer does not list", "gap", 0, QsciLexerCSS::UnknownProperty);
        Css("brace", "{", 0, QsciLexerCSS::Operator);
        auto Js = [](const char* Name, const char* Needle, int Nth, int Style) {
            QTest::newRow(Name) << true << Needle << Nth << Style;
        };
        Js("line comment", "// line", 0, QsciLexerJavaScript::CommentLine);
        Js("keyword", "const", 0, QsciLexerJavaScript::Keyword);
        Js("template literal", "`<ul>", 0, QsciLexerJavaScript::RawString);
        Js("template literal's next line", "<li>", 0, QsciLexerJavaScript::RawString);
        Js("end tag in a template literal", "</li>", 0, QsciLexerJavaScript::RawString);
        Js("template literal's end", "`;", 0, QsciLexerJavaScript::RawString);
        Js("let", "let", 0, QsciLexerJavaScript::Keyword);
        Js("regular expression", "/ab+c/gi", 0, QsciLexerJavaScript::Regex);
        Js("async", "async", 0, QsciLexerJavaScript::Keyword);
        Js("await", "await", 0, QsciLexerJavaScript::Keyword);
        Js("identifier", "g(", 0, QsciLexerJavaScript::Identifier);
        Js("double-quoted string", "\"s\"", 0, QsciLexerJavaScript::DoubleQuotedString);
        Js("single-quoted string", "'c'", 0, QsciLexerJavaScript::SingleQuotedString);
        Js("number", "42", 0, QsciLexerJavaScript::Number);
        Js("brace", "{ return", 0, QsciLexerJavaScript::Operator);
    }
    void colouring()
    {
        QFETCH(bool, IsScript);
        QFETCH(QString, Needle);
        QFETCH(int, Nth);
        QFETCH(int, Style);
        Make(IsScript);
        Open(IsScript ? "a.js" : "a.css", IsScript ? Script : Stylesheet);
        QCOMPARE(Frame->Colouring(), TColouring::Shown);
        // The lexer is the kind's own, there to be restyled.
        QVERIFY(IsScript ? bool(qobject_cast<TScriptLexer*>(Memo()->Lexer()))
                         : bool(qobject_cast<TStylesheetLexer*>(Memo()->Lexer())));
        // Scintilla styles text only as far as it needs to for display. This styles the whole
        // document now (an end of -1 means up to the last byte), so that the style read below is
        // not one left from before.
        Sci(S::SCI_COLOURISE, 0, -1);
        const std::string Text = Memo()->Text();
        size_t At = Text.find(Needle.toStdString());
        // Each further search starts one byte after the last match, so overlapping matches count
        // too.
        for (int I = 0; I < Nth && At != std::string::npos; ++I) At = Text.find(Needle.toStdString(), At + 1);
        QVERIFY(At != std::string::npos);
        QCOMPARE(int(Sci(S::SCI_GETSTYLEAT, At)), Style);
    }

    // Off by the View choice, or for a line too long: no lexer.
    void colouringLimits()
    {
        Make(false);
        // One line of 150003 bytes before its break, enough to give LongLine.
        Open("long.css", "a{}" + std::string(150000, ' ') + "\n");
        QCOMPARE(Frame->Colouring(), TColouring::LongLine);
        QCOMPARE(Sci(S::SCI_GETLEXER), long(S::SCLEX_CONTAINER));
        // Loaded into the same frame, to show that the long line's limit belongs to the document
        // and ends with it.
        Open("short.css", "a{}\n");
        QCOMPARE(Frame->Colouring(), TColouring::Shown);
        TViewOptions O = Frame->ViewOptions();
        O.Colouring = false;
        Frame->SetViewOptions(O);
        QCOMPARE(Frame->Colouring(), TColouring::Off);
        QCOMPARE(Sci(S::SCI_GETLEXER), long(S::SCLEX_CONTAINER));
    }

    void savedByteForByte_data()
    {
        QTest::addColumn<bool>("IsScript");
        QTest::addColumn<QByteArray>("Bytes");
        QTest::addColumn<bool>("KeepBreaks");
        for (bool IsScript : {false, true}) {
            const char* K = IsScript ? "script, " : "stylesheet, ";
            QTest::newRow(qPrintable(QString(K) + "CR LF")) << IsScript << QByteArray("a { }\r\nb\r\n") << false;
            // The breaks are bare LF, so this row turns KeepBreaks on; it also has no break at the
            // end, and none may be added.
            QTest::newRow(qPrintable(QString(K) + "LF kept, no last break"))
                << IsScript << QByteArray("a\nb /* c */") << true;
            QTest::newRow(qPrintable(QString(K) + "UTF-8 mark"))
                << IsScript << QByteArray("\xef\xbb\xbf\xc3\xa9\r\n") << false;
            // The bytes E9 80 followed by a quote are not valid UTF-8, so the file cannot be read
            // as that and still has to come back unchanged.
            QTest::newRow(qPrintable(QString(K) + "windows-1252"))
                << IsScript << QByteArray("q = '\xe9\x80';\r\n") << false;
            // The length is given because the text holds a zero byte, where QByteArray would
            // otherwise stop. The literal has six bytes, and the seventh is its own closing zero,
            // so the file also ends in one. The bare LF must survive here with KeepBreaks off.
            QTest::newRow(qPrintable(QString(K) + "not text")) << IsScript << QByteArray("a\0b\xff\nc", 7) << false;
        }
    }
    void savedByteForByte()
    {
        QFETCH(bool, IsScript);
        QFETCH(QByteArray, Bytes);
        QFETCH(bool, KeepBreaks);
        Make(IsScript);
        // Set before the load, so that the choice holds for both reading and writing.
        Frame->SetKeepLineBreaks(KeepBreaks);
        const std::string Ext = IsScript ? ".js" : ".css";
        WriteBytes(Dir->Path("in" + Ext), Bytes.toStdString());
        Frame->LoadFile(Dir->Path("in" + Ext));
        // Saved under a second name, so the comparison reads what the save wrote and cannot pass
        // on the input file.
        Frame->SaveFile(Dir->Path("out" + Ext));
        QCOMPARE(QByteArray::fromStdString(ReadBytes(Dir->Path("out" + Ext))), Bytes);
        QVERIFY(!Frame->Modified());
    }

    void previewPage_data()
    {
        QTest::addColumn<bool>("IsScript");
        QTest::addColumn<QString>("Note");
        QTest::newRow("stylesheet") << false << "A stylesheet has no page of its own: open a page that uses it";
        QTest::newRow("script") << true << "A script has no page of its own: open a page that uses it";
    }
    void previewPage()
    {
        QFETCH(bool, IsScript);
        QFETCH(QString, Note);
        Make(IsScript);
        QCOMPARE(Frame->Filter(), std::string(TTextFrame::WebFilter));
        QCOMPARE(Parts.Pages->tabText(0), QString("Text"));
        QCOMPARE(Parts.Pages->tabText(1), QString("Preview"));
        QCOMPARE(Parts.Pages->tabPosition(), QTabWidget::South);
        // No document: no "Preview" tab, no editor.
        QVERIFY(!Parts.Pages->isTabVisible(1));
        // isHidden() asks about the editor itself, whereas isVisible() would also be false because
        // of a hidden parent.
        QVERIFY(Memo()->isHidden());
        Open(IsScript ? "a.js" : "a.css", "a {}\r\n");
        QVERIFY(Parts.Pages->isTabVisible(1));
        QCOMPARE(Parts.Note->text(), Note);
        QCOMPARE(Parts.Note->accessibleName(), QString("Preview"));
        QVERIFY(Parts.Note->wordWrap());
        Parts.Pages->setCurrentWidget(Parts.PreviewSheet);
        QVERIFY(Parts.Note->isVisible());
        // A sentence: nothing to edit, find or zoom there; the keyboard
        // reaches it.
        const TEditState State = Frame->EditState();
        QVERIFY(!State.CanFind && !State.CanZoom && !State.CanCopy && !State.CanGoToLine);
        Frame->FocusDocument();
        // Focus may arrive through the event loop, so this retries instead of checking once.
        QTRY_VERIFY(Parts.Note->hasFocus());
        Parts.Pages->setCurrentWidget(Parts.TextSheet);
        QVERIFY(Frame->EditState().CanFind);
        Frame->CloseFile();
        QVERIFY(!Parts.Pages->isTabVisible(1));
    }

    // No tag tools and no HTML check: nothing of HTML happens to a
    // stylesheet or a script that holds markup.
    void noHtmlHelp_data()
    {
        QTest::addColumn<bool>("IsScript");
        QTest::newRow("stylesheet") << false;
        QTest::newRow("script") << true;
    }
    void noHtmlHelp()
    {
        QFETCH(bool, IsScript);
        Make(IsScript);
        TViewOptions O = Frame->ViewOptions();
        // Both are turned on so that, if nothing is added to the typed tag, it is because of the
        // document's kind and not because the options are off.
        O.CloseTags = O.SuggestAsYouType = true;
        Frame->SetViewOptions(O);
        Frame->SetProblemsChecked(true);
        Open(IsScript ? "a.js" : "a.css", "/* <p> | */\r\n");
        QVERIFY(!Frame->EditState().CanMatchTags);
        // The caret starts at byte 7, and the five keys must add just five bytes: no "</div>"
        // after them.
        QTest::keyClicks(Memo(), "<div>");
        QCOMPARE(Shown(), std::string("/* <p> <div>| */\r\n"));
        Frame->Markup(TMarkupCommand::GoToMatchingTag);
        QCOMPARE(Shown(), std::string("/* <p> <div>| */\r\n"));
        // Checked in its own language, which finds nothing wrong with
        // markup in a comment (HTML Tidy would).
        Frame->SaveFile(Frame->FileName());
        // An empty list is what is expected and also what there is before a check ends, so a
        // retrying check would pass at once. The fixed wait gives a wrong row time to appear.
        QTest::qWait(1500);
        QVERIFY(Frame->Problems().empty());
    }

    void brackets_data()
    {
        QTest::addColumn<bool>("IsScript");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Bracket");
        QTest::addColumn<int>("Partner");
        // The caret is at byte 3, just after the brace at 2; in "a { b: c; }" the partner is at
        // 10. Both numbers count the text with the '|' taken out.
        QTest::newRow("after an opening brace") << false << "a {| b: c; }" << 2 << 10;
        QTest::newRow("before a closing brace") << false << "a { b: c; |}" << 10 << 2;
        QTest::newRow("nested") << true << "f(g(|1), 2)" << 3 << 5;
        // The '}' at byte 14 is inside the string, so the partner is the one at 18.
        QTest::newRow("one in a string is not counted") << true << "if (a) {| s = '}'; }" << 7 << 18;
        QTest::newRow("one in a comment is not code") << true << "/* {| */ x" << -1 << -1;
        // A Bracket with a Partner of -1 is one without a match, drawn with AloneIndicator; -1 for
        // both means nothing is marked.
        QTest::newRow("alone") << true << "x = [|1, 2;" << 4 << -1;
    }
    void brackets()
    {
        QFETCH(bool, IsScript);
        QFETCH(QString, Text);
        QFETCH(int, Bracket);
        QFETCH(int, Partner);
        Make(IsScript);
        Open(IsScript ? "a.js" : "a.css", Text.toStdString());
        // Lets pending events run, so that the marks have followed the caret before they are read.
        QApplication::processEvents();
        QCOMPARE(int(Frame->Tools()->MarkedBracket()), Bracket);
        QCOMPARE(int(Frame->Tools()->MarkedPartner()), Partner);
        if (Bracket >= 0) {
            const int Indicator = Partner >= 0 ? TCodeTools::PairIndicator : TCodeTools::AloneIndicator;
            QVERIFY(Marked(Indicator, Bracket));
            if (Partner >= 0) QVERIFY(Marked(Indicator, Partner));
        }
        // The caret away: the marks go.
        Sci(S::SCI_GOTOPOS, 0);
        QApplication::processEvents();
        if (Bracket >= 0)
            QVERIFY(!Marked(TCodeTools::PairIndicator, Bracket) && !Marked(TCodeTools::AloneIndicator, Bracket));
    }

    // Text with '|' at the caret, the keys typed ('\n' Enter, '\t' Tab),
    // and the text they give, with "Tab indents" on; off, Enter and Tab
    // are the editor's own (Tab moves the focus).
    void tabIndents_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Keys");
        QTest::addColumn<QString>("On");
        QTest::addColumn<QString>("Off");
        QTest::newRow("Enter keeps the indentation") << "a {\r\n    b: c;|\r\n}\r\n"
                                                     << "\n"
                                                     << "a {\r\n    b: c;\r\n    |\r\n}\r\n"
                                                     << "a {\r\n    b: c;\r\n|\r\n}\r\n";
        // No line here is indented, so there is no step to learn from the document and two spaces
        // are used.
        QTest::newRow("a step more after a brace, the partner on its own line") << "a {|}"
                                                                                << "\n"
                                                                                << "a {\r\n  |\r\n}"
                                                                                << "a {\r\n|}";
        // The line "\ty;" is indented by a tab, so the step after the last brace is a tab too.
        QTest::newRow("the document's own step") << "x {\r\n\ty;\r\n}\r\nz {|"
                                                 << "\n"
                                                 << "x {\r\n\ty;\r\n}\r\nz {\r\n\t|"
                                                 << "x {\r\n\ty;\r\n}\r\nz {\r\n|";
        // The line's four spaces become two, the indentation of the "b {" line that the brace
        // closes.
        QTest::newRow("a closing brace outdents") << "a {\r\n  b {\r\n    c;\r\n    |"
                                                  << "}"
                                                  << "a {\r\n  b {\r\n    c;\r\n  }|"
                                                  << "a {\r\n  b {\r\n    c;\r\n    }|";
        // The indentation goes in at the start of the line and not at the caret, which stays after
        // the "b".
        QTest::newRow("Tab indents the line") << "a {\r\nb|;\r\n}"
                                              << "\t"
                                              << "a {\r\n  b|;\r\n}"
                                              << "a {\r\nb|;\r\n}";
    }
    void tabIndents()
    {
        QFETCH(QString, Text);
        QFETCH(QString, Keys);
        QFETCH(QString, On);
        QFETCH(QString, Off);
        for (bool Indents : {true, false}) {
            // A fresh frame for each setting, so the second pass starts with no text or undo steps
            // from the first.
            Make(false);
            SetTabIndents(Indents);
            Open("a.css", Text.toStdString());
            for (QChar C : Keys) {
                if (C == '\n')
                    QTest::keyClick(Memo(), Qt::Key_Return);
                else if (C == '\t')
                    QTest::keyClick(Memo(), Qt::Key_Tab);
                else
                    QTest::keyClicks(Memo(), QString(C));
            }
            QCOMPARE(QString::fromStdString(Shown()), Indents ? On : Off);
            if (Indents) {
                // One step to undo.
                Frame->Edit(TEditCommand::Undo);
                // The break, the indentation and any moved brace must come back together: after
                // Enter in "a {|}", a single Undo has to give "a {}". The marker is removed
                // because Memo()->Text() has none.
                std::string Before = Text.toStdString();
                Before.erase(Before.find('|'), 1);
                QCOMPARE(Memo()->Text(), Before);
            }
        }
    }
};

QTEST_MAIN(TestCodeFrames)
#include "tst_CodeFrames.moc"
