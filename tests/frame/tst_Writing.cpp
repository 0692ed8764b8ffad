// The writing help on the real editor, with the script worker of the build
// tree: abbreviations expanded by emmet in HTML and CSS (a page's text, its
// style elements and attributes, a stylesheet), and what is not one left
// alone with the reason; Tab's expansion on and off; the formatting of
// real pages changing only whitespace, put in as one step to undo with
// the caret on the same text.
#include "frames/HtmFrame.h"
#include "frames/writing/WritingTools.h"
#include "platform/editor/Memo.h"
#include "support/TestSupport.h"
#include "ui_HtmFrame.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Orvane;
using namespace TestSupport;
using S = QsciScintillaBase;

namespace {

// Text with '|' at the caret and '^' at the other end of a selection.
struct TMarked {
    // The document without its marks, as it is written to the file or set in the editor.
    std::string Text;
    // Byte offsets into Text, with -1 for a mark that was not found.
    long Caret = -1, Anchor = -1;
};

TMarked Unmark(const std::string& Doc)
{
    TMarked M;
    for (char C : Doc) {
        if (C == '|')
            M.Caret = long(M.Text.size());
        else if (C == '^')
            M.Anchor = long(M.Text.size());
        else
            M.Text += C;
    }
    // Without a '^' the selection is empty and both ends are at the caret. With no marks at all
    // both stay -1, which tells Open to leave the caret alone.
    if (M.Anchor < 0) M.Anchor = M.Caret;
    return M;
}

// The reverse of Unmark: the editor's text with its caret and selection written in, so one string
// comparison checks all three.
std::string Marked(TMemo* Memo)
{
    std::string T = Memo->Text();
    const long Caret = Memo->SendScintilla(S::SCI_GETCURRENTPOS), Anchor = Memo->SendScintilla(S::SCI_GETANCHOR);
    // The mark further along goes in first, because inserting the nearer one would shift its
    // offset. With anchor 2 and caret 5, '|' goes in at 5 and then '^' at 2.
    if (Anchor != Caret && Anchor > Caret) T.insert(size_t(Anchor), "^");
    T.insert(size_t(Caret), "|");
    if (Anchor != Caret && Anchor < Caret) T.insert(size_t(Anchor), "^");
    return T;
}

const char* const Html5 = "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n  <meta charset=\"UTF-8\">\r\n"
                          "  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\r\n"
                          "  <title>Document</title>\r\n</head>\r\n<body>\r\n  |\r\n</body>\r\n</html>";

} // namespace

// Each test function, and each row of a table, gets its own frame and folder from init(), so
// options, undo steps and files do not carry over.
class TestWriting : public QObject {
    Q_OBJECT

    std::unique_ptr<THtmFrame> Frame;
    // Holds the page that Open writes, and has to outlive the frame that loads it.
    std::unique_ptr<TDir> Dir;
    // The notices the frame has given since the last Open.
    QStringList Notices;
    // The editor belongs to the frame's form, so the pointer is good only between init() and
    // cleanup().
    TMemo* Memo() { return Frame->Form()->HtmMemo; }

    // Goes through a real file, so the page is loaded as a user's would be. Any '|' or '^' in Doc
    // is taken as a mark and does not reach the file.
    void Open(const std::string& Doc)
    {
        const TMarked M = Unmark(Doc);
        const std::string Path = Dir->Path("page.htm");
        WriteBytes(Path, M.Text);
        Frame->LoadFile(Path);
        // SCI_SETSEL takes the anchor first and the caret second.
        if (M.Caret >= 0) Memo()->SendScintilla(S::SCI_SETSEL, M.Anchor, M.Caret);
        Memo()->setFocus();
        // Cleared last, so that anything said while loading is not counted against the test.
        Notices.clear();
    }
    // Changes one option, named by a member pointer, in a copy of the current ones and sets them
    // all again, so the others keep their values.
    void SetOption(bool TViewOptions::*Choice, bool On)
    {
        TViewOptions O = Frame->ViewOptions();
        O.*Choice = On;
        Frame->SetViewOptions(O);
    }
    // Formats and waits for the answer; whether it was put in.
    bool RunFormat(bool Selection = false)
    {
        // Has to listen before the command is given, or an early answer would be missed.
        QSignalSpy Ended(Frame->WritingTools(), &TWritingTools::FormatEnded);
        Frame->Markup(Selection ? TMarkupCommand::FormatSelection : TMarkupCommand::FormatDocument);
        // With no formatting under way there is no answer to wait for, and waiting would only use
        // up the 60 seconds.
        if (!Frame->WritingTools()->Formatting()) return false;
        if (!Ended.wait(60000)) return false;
        return Ended.takeFirst().at(0).toBool();
    }

private Q_SLOTS:
    void init()
    {
        Dir = std::make_unique<TDir>();
        Frame = std::make_unique<THtmFrame>();
        Frame->resize(600, 400);
        Frame->show();
        connect(Frame.get(), &TFileFrame::OnNotice, this,
                [this](TFileFrame*, const QString& Text) { Notices << Text; });
    }
    void cleanup()
    {
        // The frame goes before the folder that holds its open file.
        Frame.reset();
        Dir.reset();
    }

    void Expand_data()
    {
        QTest::addColumn<QString>("Doc");
        QTest::addColumn<QString>("Expected");
        // The page has no indentation of its own, so a step of two spaces is used. The caret goes
        // to the first empty place, in the first li.
        QTest::newRow("list") << "ul>li.item*3|"
                              << "<ul>\r\n  <li class=\"item\">|</li>\r\n  <li class=\"item\"></li>\r\n"
                                 "  <li class=\"item\"></li>\r\n</ul>";
        // Both parts of the first link are filled in, so the first empty place is the href of the
        // second.
        QTest::newRow("links in a tab-indented page")
            << "<body>\r\n\t<p>x</p>\r\n\tnav>a[href=#]{Home}+a{About}|\r\n</body>"
            << "<body>\r\n\t<p>x</p>\r\n\t<nav><a href=\"#\">Home</a><a href=\"|\">About</a></nav>\r\n</body>";
        // The step of four spaces is taken from the page and added to the line's own indentation:
        // tr stands at 8 and td at 12.
        QTest::newRow("table, four spaces")
            << "<div>\r\n    table>tr*2>td*3|\r\n</div>"
            << "<div>\r\n    <table>\r\n        <tr>\r\n            <td>|</td>\r\n            <td></td>\r\n"
               "            <td></td>\r\n        </tr>\r\n        <tr>\r\n            <td></td>\r\n"
               "            <td></td>\r\n            <td></td>\r\n        </tr>\r\n    </table>\r\n</div>";
        QTest::newRow("html5 page") << "!|" << Html5;
        // The abbreviation starts after the tag's '>', which must not be read as emmet's child
        // operator.
        QTest::newRow("after a tag on the line") << "<div>span.x|</div>"
                                                 << "<div><span class=\"x\">|</span></div>";
        QTest::newRow("style element") << "<style>\r\n  body { m10| }\r\n</style>"
                                       << "<style>\r\n  body { margin: 10px;| }\r\n</style>";
        // CSS rules apply in a style element even on its tag's line: p10-20 is one property with
        // two values.
        QTest::newRow("style element, on its tag's line") << "<style>p10-20|</style>"
                                                          << "<style>padding: 10px 20px;|</style>";
        QTest::newRow("style attribute") << "<p style=\"m10|\">x</p>"
                                         << "<p style=\"margin: 10px;|\">x</p>";
        // A placeholder with a default is left selected, the anchor before "1px" and the caret
        // after it, so typing replaces it.
        QTest::newRow("placeholder selected") << "<style>\r\na { bd+| }\r\n</style>"
                                              << "<style>\r\na { border: ^1px| solid #000; }\r\n</style>";
    }
    void Expand()
    {
        QFETCH(QString, Doc);
        QFETCH(QString, Expected);
        Open(Doc.toStdString());
        // Read from the editor and not from the row, since Doc still holds its marks.
        const std::string Before = Memo()->Text();
        Frame->Markup(TMarkupCommand::ExpandAbbreviation);
        QCOMPARE(QString::fromStdString(Marked(Memo())), Expected);
        QVERIFY2(Notices.isEmpty(), qPrintable(Notices.join('\n')));
        // One step to undo.
        Memo()->Undo();
        // A single Undo must bring back the whole text, so the abbreviation's removal and the new
        // text are one step.
        QCOMPARE(Memo()->Text(), Before);
    }

    void ExpandLorem()
    {
        Open("<body>\r\np>lorem10|\r\n</body>");
        Frame->Markup(TMarkupCommand::ExpandAbbreviation);
        const QString T = QString::fromStdString(Marked(Memo()));
        // The words after "Lorem" are not fixed, so the shape is matched and the words are
        // counted. The caret must come after the "</p>", since the paragraph is already filled.
        const QRegularExpression Paragraph(QStringLiteral("^<body>\r\n<p>(Lorem[^<]*)</p>\\|\r\n</body>$"));
        const QRegularExpressionMatch M = Paragraph.match(T);
        QVERIFY2(M.hasMatch(), qPrintable(T));
        QCOMPARE(M.captured(1).split(' ').size(), 10);
    }

    void NotExpanded_data()
    {
        QTest::addColumn<QString>("Doc");
        QTest::addColumn<QString>("Why");
        // The place is counted from 0 within the abbreviation: in "x>>y" the second '>' is at 2.
        QTest::newRow("not emmet's") << "<p>x>>y|</p>"
                                     << "\"x>>y\" is not an abbreviation: Unexpected character at 2";
        QTest::newRow("nothing before the caret") << "<p>text |</p>"
                                                  << "There is no abbreviation before the caret";
        QTest::newRow("comment") << "<!-- ul>li| -->"
                                 << "Abbreviations do not expand in a comment";
        QTest::newRow("script") << "<script>ul>li|</script>"
                                << "Abbreviations do not expand in a script";
        // Only a style attribute's value expands; a class is refused, though the text before the
        // caret would be a good abbreviation.
        QTest::newRow("in a tag") << "<p class=\"ul>li|\">"
                                  << "Abbreviations do not expand inside a tag";
        // 100 a elements with 100 b elements in each make 10100, over the limit of 5000.
        QTest::newRow("too many") << "a*100>b*100|"
                                  << "The abbreviation would make more than 5000 elements";
    }
    void NotExpanded()
    {
        QFETCH(QString, Doc);
        QFETCH(QString, Why);
        Open(Doc.toStdString());
        // Taken with the marks, so a moved caret or selection fails as well as changed text.
        const std::string Before = Marked(Memo());
        Frame->Markup(TMarkupCommand::ExpandAbbreviation);
        QCOMPARE(Marked(Memo()), Before);
        QCOMPARE(Notices, QStringList{Why});
        // A refusal must not leave an empty step to undo.
        QVERIFY(!Memo()->CanUndo());
    }

    // A stylesheet's editor, as any frame of CSS makes it.
    void Stylesheet()
    {
        TMemo Sheet;
        // The tools work on a bare editor without a frame. They are declared after it and so are
        // destroyed first, while the editor they point to still exists.
        TWritingTools Tools(&Sheet, TWritingSyntax::Css);
        const TMarked M = Unmark("a {\r\n    p10-20|\r\n}\r\n");
        Sheet.SendScintilla(S::SCI_SETTEXT, 0UL, M.Text.c_str());
        Sheet.SendScintilla(S::SCI_GOTOPOS, M.Caret);
        QVERIFY(Tools.ExpandAbbreviation());
        QCOMPARE(Marked(&Sheet), std::string("a {\r\n    padding: 10px 20px;|\r\n}\r\n"));
    }

    void Tab_data()
    {
        QTest::addColumn<bool>("WithTab");
        QTest::addColumn<bool>("TabIndents");
        QTest::addColumn<QString>("Doc");
        QTest::addColumn<QString>("Expected");
        // With both options off the text must stay as it is.
        QTest::newRow("off: Tab as before") << false << false << "ul>li|"
                                            << "ul>li|";
        QTest::newRow("on") << true << false << "ul>li|"
                            << "<ul>\r\n  <li>|</li>\r\n</ul>";
        // A lone word expands when it is an element's name, as div is; "hello" in the next row is
        // not and stays as typed.
        QTest::newRow("on, an element's name") << true << false << "<p>div|</p>"
                                               << "<p><div>|</div></p>";
        QTest::newRow("on, a word is a word") << true << false << "<p>hello|</p>"
                                              << "<p>hello|</p>";
        // What does not expand falls through to Tab's usual work, here indenting the line by two
        // spaces.
        QTest::newRow("on, a word and Tab indents") << true << true << "<p>\r\nhello|"
                                                    << "<p>\r\n  hello|";
        QTest::newRow("on, CSS") << true << false << "<style>m10|</style>"
                                 << "<style>margin: 10px;|</style>";
        QTest::newRow("on, a CSS word") << true << false << "<style>color|</style>"
                                        << "<style>color|</style>";
        QTest::newRow("on, after a space, Tab indents") << true << true << "<p>\r\nul>li |"
                                                        << "<p>\r\n  ul>li |";
    }
    void Tab()
    {
        QFETCH(bool, WithTab);
        QFETCH(bool, TabIndents);
        QFETCH(QString, Doc);
        QFETCH(QString, Expected);
        SetOption(&TViewOptions::ExpandWithTab, WithTab);
        SetOption(&TViewOptions::TabIndents, TabIndents);
        Open(Doc.toStdString());
        QTest::keyClick(Memo(), Qt::Key_Tab);
        QCOMPARE(QString::fromStdString(Marked(Memo())), Expected);
        // Tab has to be silent when nothing expands, where the command itself gives a notice with
        // the reason.
        QVERIFY(Notices.isEmpty());
    }

    void Format_data()
    {
        QTest::addColumn<QString>("File");
        for (const char* F : {"article.htm", "pre.htm", "form.htm", "inline.htm", "css-pre.htm", "tabs.htm"})
            QTest::newRow(F) << QString::fromLatin1(F);
    }
    void Format()
    {
        QFETCH(QString, File);
        // The macro has to be a string literal, because the compiler joins it to the "/".
        QFile In(QStringLiteral(ORVANE_WRITING_PAGES "/") + File);
        QVERIFY(In.open(QIODevice::ReadOnly));
        const std::string Page = In.readAll().toStdString();
        // The page goes through Unmark as well, so the sample pages must not contain '|' or '^',
        // which would be taken out.
        Open(Page);
        const std::string Before = Memo()->Text();
        // The caret on a word in the middle.
        const long At = long(Before.find("CARET"));
        // A page without the word gives npos, which turns into -1 here and fails.
        QVERIFY(At > 0);
        Memo()->SendScintilla(S::SCI_GOTOPOS, At);
        QVERIFY2(RunFormat(), qPrintable(Notices.join('\n')));
        const std::string After = Memo()->Text();
        // A page that is already formatted would prove nothing.
        QVERIFY(After != Before);
        QVERIFY(SameButWhitespace(Before, After));
        // The caret's offset may change, but the same word must follow it.
        QCOMPARE(After.substr(size_t(Memo()->SendScintilla(S::SCI_GETCURRENTPOS)), 5), std::string("CARET"));
        // The document's own line breaks.
        QVERIFY(After.find('\n') == std::string::npos || After.find("\r\n") != std::string::npos);
        // Every line feed must have a carriage return before it, those put in by the formatter
        // included.
        for (size_t I = After.find('\n'); I != std::string::npos; I = After.find('\n', I + 1))
            QVERIFY(I > 0 && After[I - 1] == '\r');
        Memo()->Undo();
        QCOMPARE(Memo()->Text(), Before);
    }

    void FormatIndentation()
    {
        // The one tab in the page decides the step: ul is indented by one tab and li by two.
        Open("<div>\r\n\t<ul>\r\n<li>a</li>\r\n</ul>\r\n</div>|");
        QVERIFY(RunFormat());
        QCOMPARE(Memo()->Text(), std::string("<div>\r\n\t<ul>\r\n\t\t<li>a</li>\r\n\t</ul>\r\n</div>"));
    }

    void FormatSelection()
    {
        // The selection starts at the ul's line. Lines outside it stay as they are, and the ul
        // keeps its two spaces, with its items one step deeper at four.
        Open("<div>\r\n<p>a</p>\r\n^  <ul>\r\n<li>b</li><li>c</li>\r\n</ul>|\r\n</div>\r\n");
        QVERIFY(RunFormat(true));
        QCOMPARE(QString::fromStdString(Memo()->Text()),
                 QString("<div>\r\n<p>a</p>\r\n  <ul>\r\n    <li>b</li>\r\n    <li>c</li>\r\n  </ul>\r\n</div>\r\n"));
    }

    void FormatStyleSelection()
    {
        Open("<style>\r\n^a{color:red;margin:0}|\r\n</style>");
        QVERIFY(RunFormat(true));
        // The last declaration gets no semicolon, since formatting may change only whitespace.
        QCOMPARE(Memo()->Text(), std::string("<style>\r\na {\r\n  color: red;\r\n  margin: 0\r\n}\r\n</style>"));
    }

    // An edit while the worker formats: the answer is dropped.
    void EditCancels()
    {
        Open("<div><p>a</p></div>|");
        QSignalSpy Ended(Frame->WritingTools(), &TWritingTools::FormatEnded);
        Frame->Markup(TMarkupCommand::FormatDocument);
        QTest::keyClicks(Memo(), "x");
        QTRY_VERIFY(!Ended.isEmpty());
        QCOMPARE(Ended.first().at(0).toBool(), false);
        // Leaves time for a late answer from the worker, which must not touch the text any more.
        QTest::qWait(300);
        QCOMPARE(Memo()->Text(), std::string("<div><p>a</p></div>x"));
    }

    void Helpers()
    {
        // The lines stand at 4 and 8 spaces, so one step is four.
        QCOMPARE(IndentStep("<a>\n    <b>\n        <c>\n"), std::string("    "));
        // In a mixed text the two lines with tabs win over the one with spaces.
        QCOMPARE(IndentStep("<a>\n\t<b>\n\t\t<c>\n  <d>\n"), std::string("\t"));
        // With no indented line to go by, the step is two spaces.
        QCOMPARE(IndentStep("<a><b>"), std::string("  "));
        QVERIFY(SameButWhitespace("<p> a  b </p>", "<p>\n  a b\n</p>"));
        QVERIFY(!SameButWhitespace("<p>a</p>", "<p>ab</p>"));
        // Place 5 is the '<' of "<b>", which stands at 4 once the two spaces have become one line
        // break.
        QCOMPARE(MapPlace("<a>  <b>x", 5, "<a>\n<b>x"), size_t(4));
        // Place 4 lies between the two spaces and goes to 3, just after the "<a>".
        QCOMPARE(MapPlace("<a>  <b>x", 4, "<a>\n<b>x"), size_t(3));
    }
};

// The tests show widgets, send keys and wait for signals, so they need a full application with its
// event loop.
QTEST_MAIN(TestWriting)
#include "tst_Writing.moc"
