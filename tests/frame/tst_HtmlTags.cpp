// The HTML frame's tag tools on the real editor: the marks at the caret,
// the two commands, tags closed while typing and each of its exceptions,
// and, with every choice at its default, a typed text that is exactly what
// was typed.
#include "frames/HtmFrame.h"
#include "frames/suggest/SuggestList.h"
#include "frames/html/TagTools.h"
#include "platform/editor/Memo.h"
#include "support/TestSupport.h"
#include "ui_HtmFrame.h"

#include <QAccessible>
#include <QtTest>

using namespace Orvane;
using namespace TestSupport;
using S = QsciScintillaBase;

namespace {

// Text with '|' at the caret (and '^' at the other end of a selection);
// the marks are taken out.
struct TMarked {
    // Offsets into Text are counted in bytes with the marks already out, which is how Scintilla
    // counts positions.
    std::string Text;
    // -1 means that the mark was not in the text. Without a '|', Open leaves the caret where
    // loading put it.
    long Caret = -1, Anchor = -1;
};

TMarked Unmark(const std::string& Doc)
{
    // A mark's offset is the length of the text gathered so far, so earlier marks do not count:
    // "<di|v>" gives caret 3, and "^a\r\nb\r\n|c" gives anchor 0 and caret 6. If a mark is
    // repeated, the last one holds.
    TMarked M;
    for (char C : Doc) {
        if (C == '|')
            M.Caret = long(M.Text.size());
        else if (C == '^')
            M.Anchor = long(M.Text.size());
        else
            M.Text += C;
    }
    // With no '^' the selection is empty and lies at the caret. With neither mark both stay at -1.
    if (M.Anchor < 0) M.Anchor = M.Caret;
    return M;
}

// Types Keys into the editor; '\b' is Backspace, '\n' Enter.
void Type(QWidget* W, const std::string& Keys)
{
    // Keys go in one at a time because the editor may add, remove or skip text after any of them,
    // and the next key must meet that result. A byte becomes one character, so Keys has to be
    // ASCII.
    for (char C : Keys) {
        if (C == '\b')
            QTest::keyClick(W, Qt::Key_Backspace);
        else if (C == '\n')
            QTest::keyClick(W, Qt::Key_Return);
        else
            QTest::keyClicks(W, QString(QChar(C)));
    }
}

} // namespace

// Drives a real THtmFrame with key events and raw Scintilla messages. A test sets the view
// options, loads a marked text with Open, types, and compares what Shown gives back. The _data
// slots feed the slots of the same name, one run for each row.
class TestHtmlTags : public QObject {
    Q_OBJECT

    std::unique_ptr<THtmFrame> Frame;
    // Holds the page.htm that Open writes and the frame loads.
    std::unique_ptr<TDir> Dir;
    // Looked up at each call, since init builds a new frame for each run and a kept pointer would
    // outlive its editor.
    TMemo* Memo() { return Frame->Form()->HtmMemo; }
    // M is a Scintilla message with its two arguments. Positions are byte offsets, and lines count
    // from 0.
    long Sci(unsigned int M, unsigned long W = 0, long L = 0) { return Memo()->SendScintilla(M, W, L); }

    // A document holding Doc, the caret where its '|' is.
    void Open(const std::string& Doc)
    {
        // The text goes through a file and LoadFile, not straight into the editor, so the document
        // starts out unmodified, which commands and fold rely on. The offsets are taken before
        // loading: a bare '\n' ahead of the caret would grow to CR LF and leave the caret one
        // short, so such rows are written with "\r\n".
        const TMarked M = Unmark(Doc);
        const std::string Path = Dir->Path("page.htm");
        WriteBytes(Path, M.Text);
        Frame->LoadFile(Path);
        // The anchor goes first and the caret second, so a selection may run backwards. The check
        // is needed because Scintilla reads a negative caret here as the end of the document.
        if (M.Caret >= 0) Sci(S::SCI_SETSEL, M.Anchor, M.Caret);
        Memo()->setFocus();
    }

    // Marked text as the editor holds it, with its caret.
    std::string Shown()
    {
        // Only the caret is put in, not the other end of a selection. tabIndents needs both and
        // builds its own text.
        std::string T = Memo()->Text();
        T.insert(size_t(Sci(S::SCI_GETCURRENTPOS)), "|");
        return T;
    }

    // At is the offset of a character, not of a gap between two, so the mark's last character is
    // the last offset that gives true.
    bool Marked(int Indicator, long At) { return Sci(S::SCI_INDICATORVALUEAT, Indicator, At) != 0; }

    void SetCloseTags(bool On)
    {
        // The current options are read, changed and set again, so a choice made earlier in the
        // same test is kept.
        TViewOptions O = Frame->ViewOptions();
        O.CloseTags = On;
        Frame->SetViewOptions(O);
    }

    void SetSuggest(bool On)
    {
        TViewOptions O = Frame->ViewOptions();
        O.SuggestAsYouType = On;
        Frame->SetViewOptions(O);
    }
    // Null while the editor has no list. ListShown takes that as not shown, but Item does not
    // check, so a test makes sure of ListShown first.
    TSuggestList* List() { return Memo()->viewport()->findChild<TSuggestList*>(); }
    bool ListShown() { return List() && List()->isVisible(); }
    QString Item(int Row) { return List()->Text(Row); }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so options, undo steps and
    // the record of which end tags the tool added never pass from one run to the next.
    void init()
    {
        Dir = std::make_unique<TDir>();
        Frame = std::make_unique<THtmFrame>();
        Frame->resize(600, 400);
        Frame->show();
        // A widget counts as visible only when its window is, so ListShown would be false whatever
        // was typed if the frame were not on screen.
        QVERIFY(QTest::qWaitForWindowExposed(Frame.get()));
    }
    void cleanup()
    {
        // The frame goes before the directory its page was loaded from. Left to the members' own
        // destruction the order would be the reverse, as Dir is declared last.
        Frame.reset();
        Dir.reset();
    }

    // Texts that the options would add to. With CloseTags on, for one, closeTags expects the first
    // row to gain a "</div>".
    void defaultsTypeExactly_data()
    {
        QTest::addColumn<QString>("Typed");
        QTest::newRow("a start tag") << "<div class=\"a\">";
        QTest::newRow("an end tag opening") << "<ul><li>a</";
        QTest::newRow("an element") << "<p id='x'>one &amp; two</p>";
        QTest::newRow("a name edited") << "<section></section>";
        QTest::newRow("a reference") << "&nbsp;&";
    }
    void defaultsTypeExactly()
    {
        QFETCH(QString, Typed);
        // Two things are held here: a default TViewOptions has these four choices off, and a new
        // frame starts with just those options.
        const TViewOptions Defaults;
        QVERIFY(!Defaults.CloseTags && !Defaults.SuggestAsYouType && !Defaults.FoldElements && !Defaults.TabIndents);
        QCOMPARE(Frame->ViewOptions(), Defaults);
        Frame->NewFile();
        Memo()->setFocus();
        QTest::keyClicks(Memo(), Typed);
        QCOMPARE(QString::fromStdString(Memo()->Text()), Typed);
        QVERIFY(!ListShown());
        // Editing a start tag's name leaves the end tag alone.
        Open("<di|v>x</div>");
        // The same key in the row "name followed" of closeTags, where the option is on, changes
        // both names.
        QTest::keyClicks(Memo(), "a");
        QCOMPARE(Memo()->Text(), std::string("<diav>x</div>"));
    }

    // The tag at the caret and its partner, or the tag alone, are marked;
    // moving off a tag's name clears the marks.
    void marks()
    {
        using Html::TTagTools;
        // Offsets: "<div>" is 0 to 4, "<p>" 5 to 7, "a" 8, "<b>" 9 to 11 and "</div>" 17 to 22.
        // The marks take in the '<', the '/' and the name, but not the '>', so they end at 3 and
        // at 21.
        Open("<div><p>a<b>x</b></div>\n");
        Sci(S::SCI_GOTOPOS, 2);
        // The marks may come some time after the caret moves, so the first check of a move waits
        // for them. Those after it can look at once.
        QTRY_VERIFY(Marked(TTagTools::PairIndicator, 0));
        QVERIFY(Marked(TTagTools::PairIndicator, 3));
        QVERIFY(!Marked(TTagTools::PairIndicator, 4)); // the name only
        QVERIFY(Marked(TTagTools::PairIndicator, 17));
        QVERIFY(Marked(TTagTools::PairIndicator, 21));
        QVERIFY(!Marked(TTagTools::PairIndicator, 22));
        // The <p> has no end tag of its own, so it gets the other indicator, and the marks of the
        // div must go.
        Sci(S::SCI_GOTOPOS, 6); // in "p", which </div> ends
        QTRY_VERIFY(Marked(TTagTools::AloneIndicator, 5));
        QVERIFY(!Marked(TTagTools::PairIndicator, 0));
        // Offset 9 lies between the "a" and the '<' of <b>: a caret just in front of a tag is not
        // on its name.
        Sci(S::SCI_GOTOPOS, 9); // in the text
        QTRY_VERIFY(!Marked(TTagTools::AloneIndicator, 5));
        QVERIFY(!Marked(TTagTools::PairIndicator, 0));
    }

    void commands()
    {
        // (A loaded text's line breaks become CR LF: none here.)
        Open("<ul><li>one <b|>two</b></li></ul>");
        // The caret goes from the end of one name to the end of the other, 14 to 21, and the
        // second call brings it back to 14. So the command works from either tag.
        Frame->Markup(TMarkupCommand::GoToMatchingTag);
        QCOMPARE(QString::fromStdString(Shown()), QString("<ul><li>one <b>two</b|></li></ul>"));
        Frame->Markup(TMarkupCommand::GoToMatchingTag);
        QCOMPARE(QString::fromStdString(Shown()), QString("<ul><li>one <b|>two</b></li></ul>"));
        Sci(S::SCI_GOTOPOS, 16); // in "two"
        // In bytes, 12 to 22 is "<b>two</b>", 4 to 27 the li and 0 to 32 the ul. The last pair is
        // there twice because with nothing further out the selection has to stay as it is.
        const std::pair<long, long> Around[] = {{12, 22}, {4, 27}, {0, 32}, {0, 32}};
        for (auto [Start, End] : Around) {
            Frame->Markup(TMarkupCommand::SelectElement); // again: the one around it
            QCOMPARE(Sci(S::SCI_GETSELECTIONSTART), Start);
            QCOMPARE(Sci(S::SCI_GETSELECTIONEND), End);
        }
        QVERIFY(Frame->EditState().CanMatchTags);
        // Nothing changed the text.
        QVERIFY(!Frame->Modified());
    }

    // Initial and Expected carry the caret as '|'. Typed is sent by Type, so "\b" in it is a
    // Backspace.
    void closeTags_data()
    {
        QTest::addColumn<QString>("Initial");
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("Expected");
        QTest::newRow("start tag") << "|"
                                   << "<div class=\"a\">"
                                   << "<div class=\"a\">|</div>";
        // The end tag copies the name as typed and does not put it in lower case.
        QTest::newRow("case kept") << "|"
                                   << "<DIV>"
                                   << "<DIV>|</DIV>";
        QTest::newRow("void element") << "|"
                                      << "<br>"
                                      << "<br>|";
        QTest::newRow("void with attributes") << "|"
                                              << "<img src=\"a.png\">"
                                              << "<img src=\"a.png\">|";
        // x-y is not a void element, so it is the "/>" alone that keeps an end tag from being
        // added.
        QTest::newRow("self-closing") << "|"
                                      << "<x-y/>"
                                      << "<x-y/>|";
        QTest::newRow("in a comment") << "<!-- |"
                                      << "<b>"
                                      << "<!-- <b>|";
        // Inside the quotes a '>' is part of the value and ends no tag.
        QTest::newRow("in an attribute value") << "<a title=\"|\">"
                                               << "x>"
                                               << "<a title=\"x>|\">";
        // A script's content is plain text to HTML, so "<b>" in it opens nothing. The "</" row
        // further down differs because "</script>" is what ends that text.
        QTest::newRow("in a script") << "<script>|</script>"
                                     << "<b>"
                                     << "<script><b>|</script>";
        QTest::newRow("in a style") << "<style>|</style>"
                                    << "<i>"
                                    << "<style><i>|</style>";
        // An end tag that nothing opened stands after the caret, and the new <p> takes it as its
        // partner. Adding one more would leave "<p></p></p>".
        QTest::newRow("end tag already there") << "|</p>"
                                               << "<p>"
                                               << "<p>|</p>";
        QTest::newRow("an end tag's >") << "<p></p|"
                                        << ">"
                                        << "<p></p>|";
        // The innermost open element is closed, here the li and not the ul. The name and the '>'
        // are both added, and the caret goes behind them.
        QTest::newRow("</ completes") << "<ul><li>a|"
                                      << "</"
                                      << "<ul><li>a</li>|";
        QTest::newRow("</ past closed ones") << "<div><p>a</p>|"
                                             << "</"
                                             << "<div><p>a</p></div>|";
        QTest::newRow("</ with nothing open") << "|"
                                              << "</"
                                              << "</|";
        QTest::newRow("</ in a comment") << "<div><!-- |"
                                         << "</"
                                         << "<div><!-- </|";
        QTest::newRow("</ in a script") << "<script>a|"
                                        << "</"
                                        << "<script>a</script>|";
        // The end tag follows after each key, not when the caret leaves the name.
        QTest::newRow("name followed") << "<di|v>x</div>"
                                       << "a"
                                       << "<dia|v>x</diav>";
        // Six Backspaces leave "<s", then "div" makes "sdiv". The pair has to hold through the
        // short names on the way, or the end tag would stop following.
        QTest::newRow("name followed, erased") << "<section|>x</section>"
                                               << "\b\b\b\b\b\bdiv"
                                               << "<sdiv|>x</sdiv>";
        // A <div> ends an open <p>, so this p has no end tag. Its new name must not reach the
        // "</div>", which belongs to another element.
        QTest::newRow("name of a tag alone") << "<p|>a<div></div>"
                                             << "re"
                                             << "<pre|>a<div></div>";
        // In svg and math a "/>" does close an element, though HTML ignores it on its own non-void
        // elements. If path counted as open, "</" would give "</path>" and not "</svg>".
        QTest::newRow("</ past a self-closing svg child") << "<svg><path/>|"
                                                          << "</"
                                                          << "<svg><path/></svg>|";
        QTest::newRow("</ in svg past a closed group") << "<svg><g><rect/></g>|"
                                                       << "</"
                                                       << "<svg><g><rect/></g></svg>|";
        QTest::newRow("</ past a self-closing math child") << "<math><mi/>|"
                                                           << "</"
                                                           << "<math><mi/></math>|";
        // An end tag typed by hand goes over the one the tool put there,
        // or that its "</" completed.
        QTest::newRow("end tag typed") << "|"
                                       << "<p>Hi there</p>"
                                       << "<p>Hi there</p>|";
        // After "<p>" the text is "<p>|</p>". The typed '<' goes in, the '/' merges it with the
        // tool's "</", and "p>" only moves the caret over what is there.
        QTest::newRow("end tag typed at once") << "|"
                                               << "<p></p>"
                                               << "<p></p>|";
        QTest::newRow("end tags typed, nested") << "|"
                                                << "<ul><li>a</li><li>b</li></ul>"
                                                << "<ul><li>a</li><li>b</li></ul>|";
        QTest::newRow("elements typed inside") << "|"
                                               << "<p>a<br>b <b>c</b> d</p>"
                                               << "<p>a<br>b <b>c</b> d</p>|";
        // "</" has already made "</p>" with the caret behind it, so the "p>" still to come is
        // matched against the completion. Put in as text it would give "</p>p>".
        QTest::newRow("completion typed over") << "<p>a|"
                                               << "</p>"
                                               << "<p>a</p>|";
        // The 'p' agrees with the completed "</p>" and the 'r' does not. From there the typed name
        // wins, and nothing of the completion is left behind it.
        QTest::newRow("completion, another name typed") << "<pre><p>a|"
                                                        << "</pre>"
                                                        << "<pre><p>a</pre>|";
        QTest::newRow("completion, another name at once") << "<p>a|"
                                                          << "</b>"
                                                          << "<p>a</b>|";
        // Here the "</p>" was added along with "<p>", not by "</". Another name typed leaves it in
        // place after the new end tag.
        QTest::newRow("the tool's end tag, another name") << "<div>|"
                                                          << "<p>a</i>"
                                                          << "<div><p>a</i>|</p>";
        // The text around the caret is the same as in "end tag typed at once" after its "<p>", but
        // this "</p>" came from the file, so it is not used up.
        QTest::newRow("the file's own end tag stays") << "<p>|</p>"
                                                      << "</p>"
                                                      << "<p></p>|</p>";
        QTest::newRow("</ keeps the indent without Tab indents") << "<ul>\r\n  <li>a</li>\r\n  |"
                                                                 << "</"
                                                                 << "<ul>\r\n  <li>a</li>\r\n  </ul>|";
        // The caret is still inside the unfinished "<b x", so the "</" is neither completed nor
        // merged with the "</p>" that follows.
        QTest::newRow("\"</\" in a start tag, before the tool's") << "|"
                                                                  << "<p><b x</"
                                                                  << "<p><b x</|</p>";
        // Backspace takes the '>' off "</p>" and also ends the typing over, so the next "p>" is
        // text: "</p" becomes "</pp>".
        QTest::newRow("erased after the completion") << "<p>a|"
                                                     << "</\bp>"
                                                     << "<p>a</pp>|";
    }
    void closeTags()
    {
        QFETCH(QString, Initial);
        QFETCH(QString, Typed);
        QFETCH(QString, Expected);
        // The option is set before the text is opened, so it is on from the first key.
        SetCloseTags(true);
        Open(Initial.toStdString());
        Type(Memo(), Typed.toStdString());
        QCOMPARE(QString::fromStdString(Shown()), Expected);
    }

    // What a key adds goes with the key, as one step to undo.
    void closeTagsUndo()
    {
        SetCloseTags(true);
        Open("<p>|");
        QTest::keyClicks(Memo(), "<b");
        // The '>' and the "</b>" it brings must form a single step. Undo then takes away both and
        // leaves "<p><b"; with two steps the '>' would still be there.
        QTest::keyClick(Memo(), Qt::Key_Greater);
        QCOMPARE(QString::fromStdString(Shown()), QString("<p><b>|</b>"));
        Memo()->Undo();
        QCOMPARE(Memo()->Text(), std::string("<p><b"));
        Memo()->Redo();
        QCOMPARE(Memo()->Text(), std::string("<p><b></b>"));
        Open("<di|v></div>");
        QTest::keyClicks(Memo(), "x");
        QCOMPARE(Memo()->Text(), std::string("<dixv></dixv>"));
        // One Undo restores both names, so the two tags never differ on the way back.
        Memo()->Undo();
        QCOMPARE(Memo()->Text(), std::string("<div></div>"));
        // The option is changed on a live frame, and the next '>' must already add nothing.
        SetCloseTags(false);
        Open("<p>|");
        QTest::keyClicks(Memo(), "<b>");
        QCOMPARE(Memo()->Text(), std::string("<p><b>"));
    }

    // Going over an end tag is one step to undo with its key, and takes
    // no step when it changes nothing; the tool's end tag is gone over
    // only while the caret stays in its element.
    void typedEndTagUndo()
    {
        SetCloseTags(true);
        Open("|");
        Type(Memo(), "<p>x<");
        QCOMPARE(QString::fromStdString(Shown()), QString("<p>x<|</p>"));
        // The text holds two '<' at this point. The '/' removes one of them and puts the caret
        // behind the tool's own '/', at offset 6. Undo therefore shows "<p>x<</p>" again.
        Type(Memo(), "/");
        QCOMPARE(QString::fromStdString(Shown()), QString("<p>x</|p>"));
        Memo()->Undo();
        QCOMPARE(Memo()->Text(), std::string("<p>x<</p>"));
        Memo()->Redo();
        QCOMPARE(Memo()->Text(), std::string("<p>x</p>"));
        // Undone and redone: what was the tool's is the text's now.
        Sci(S::SCI_GOTOPOS, 4);
        // With the caret between "x" and "</p>" these keys would have gone over a tag still held
        // as the tool's. Now they add a second one.
        Type(Memo(), "</p>");
        QCOMPARE(QString::fromStdString(Shown()), QString("<p>x</p>|</p>"));

        Open("|");
        Type(Memo(), "<p>x</p");
        QCOMPARE(QString::fromStdString(Shown()), QString("<p>x</p|>"));
        Type(Memo(), ">");
        QCOMPARE(QString::fromStdString(Shown()), QString("<p>x</p>|"));
        Memo()->Undo(); // the keys that went over changed nothing: the '/' is undone
        QCOMPARE(Memo()->Text(), std::string("<p>x<</p>"));

        // The caret taken out of the element: the end tag is the text's.
        Open("|");
        Type(Memo(), "<b>x");
        // End goes behind "</b>" and the four Lefts cross its four characters. The caret is back
        // at offset 4, where it was, so only its having left the element can make the difference.
        QTest::keyClick(Memo(), Qt::Key_End);
        QTest::keyClick(Memo(), Qt::Key_Left);
        QTest::keyClick(Memo(), Qt::Key_Left);
        QTest::keyClick(Memo(), Qt::Key_Left);
        QTest::keyClick(Memo(), Qt::Key_Left);
        QCOMPARE(QString::fromStdString(Shown()), QString("<b>x|</b>"));
        Type(Memo(), "</b>");
        QCOMPARE(QString::fromStdString(Shown()), QString("<b>x</b>|</b>"));
    }

    void endTagIndent_data()
    {
        QTest::addColumn<bool>("CloseTags");
        QTest::addColumn<QString>("Initial");
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("Expected");
        // The caret's line gives up its two spaces because the line of <ul> has none.
        QTest::newRow("completed at its start tag's indent") << true << "<ul>\r\n  <li>a</li>\r\n  |"
                                                             << "</"
                                                             << "<ul>\r\n  <li>a</li>\r\n</ul>|";
        // Enter and the end tags work together here: "</head>" goes back from four spaces to two,
        // Enter after <body> goes in to four, the typed "</body>" returns to two, and "</html>"
        // ends at the margin.
        QTest::newRow("head, body, html") << true << "<html>\r\n  <head>\r\n    <title>x</title>\r\n    |"
                                          << "</\n<body>\n<p>a</p>\n</body>\n</"
                                          << "<html>\r\n  <head>\r\n    <title>x</title>\r\n  </head>\r\n"
                                             "  <body>\r\n    <p>a</p>\r\n  </body>\r\n</html>|";
        // The indentation is that of the start tag's line, a tab and not spaces of the same width.
        QTest::newRow("a tab's indent") << true << "\t<div>\r\n\t\t<p>a</p>\r\n\t\t|"
                                        << "</"
                                        << "\t<div>\r\n\t\t<p>a</p>\r\n\t</div>|";
        QTest::newRow("the tool's end tag typed over") << true << "|"
                                                       << "<div>\nx\n</div>"
                                                       << "<div>\r\n  x\r\n</div>|";
        // The indent depends on TabIndents alone. With CloseTags off the name and the '>' are
        // typed by hand.
        QTest::newRow("typed in full, close tags off") << false << "<ul>\r\n  <li>a</li>\r\n  |"
                                                       << "</ul>"
                                                       << "<ul>\r\n  <li>a</li>\r\n</ul>|";
        QTest::newRow("svg past its children") << true << "<svg>\r\n  <path/>\r\n  |"
                                               << "</"
                                               << "<svg>\r\n  <path/>\r\n</svg>|";
        // Something other than blanks stands before the caret on its line, so the spaces there are
        // content and stay.
        QTest::newRow("not at a line's start") << true << "<ul>\r\n  <li>a</li>  |"
                                               << "</"
                                               << "<ul>\r\n  <li>a</li>  </ul>|";
        QTest::newRow("start tag on the same line") << true << "  <p>a|"
                                                    << "</"
                                                    << "  <p>a</p>|";
    }
    // With Tab indents, an end tag begun at a line's start takes the
    // indentation of its start tag's line, in the same step as its '/'.
    void endTagIndent()
    {
        QFETCH(bool, CloseTags);
        QFETCH(QString, Initial);
        QFETCH(QString, Typed);
        QFETCH(QString, Expected);
        TViewOptions O = Frame->ViewOptions();
        O.TabIndents = true;
        O.CloseTags = CloseTags;
        Frame->SetViewOptions(O);
        Open(Initial.toStdString());
        Type(Memo(), Typed.toStdString());
        QCOMPARE(QString::fromStdString(Shown()), Expected);
        // The '/' and its indent are one step to undo.
        Open(Initial.toStdString());
        // The last step is the '/', with whatever it completed and moved, so one Undo leaves the
        // initial text and the '<'. The expected text is built by adding to the end, so the rows
        // keep their '|' last.
        Type(Memo(), "</");
        Memo()->Undo();
        QCOMPARE(QString::fromStdString(Shown()), QString::fromStdString(Unmark(Initial.toStdString()).Text + "<|"));
    }

    void suggestWhileTyping()
    {
        SetSuggest(true);
        Open("<p>|</p>");
        QTest::keyClicks(Memo(), "<se");
        QVERIFY(ListShown());
        QCOMPARE(List()->accessibleName(), QStringLiteral("Suggestions"));
        QCOMPARE(List()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(Item(0), QStringLiteral("search"));
        QCOMPARE(List()->CurrentRow(), 0);
        // The list takes no focus, so keys still go to the editor, which has to hand Down and
        // Return on while the list is shown.
        QTest::keyClick(Memo(), Qt::Key_Down);
        QCOMPARE(Item(List()->CurrentRow()), QStringLiteral("section"));
        // Return takes the item and must not break the line as well. The "se" already typed is
        // replaced, not added to.
        QTest::keyClick(Memo(), Qt::Key_Return);
        QCOMPARE(QString::fromStdString(Shown()), QString("<p><section|</p>"));
        QVERIFY(!ListShown());
        // An attribute, then its keywords between its quotes.
        QTest::keyClicks(Memo(), " dir");
        QVERIFY(ListShown());
        QCOMPARE(Item(0), QStringLiteral("dir"));
        // Taking an attribute that has keywords adds ="" and puts the caret between the quotes,
        // where the list opens again by itself.
        QTest::keyClick(Memo(), Qt::Key_Return);
        QCOMPARE(QString::fromStdString(Shown()), QString("<p><section dir=\"|\"</p>"));
        QVERIFY(ListShown());
        QCOMPARE(Item(0), QStringLiteral("ltr"));
        // Of the keywords, only "rtl" begins with an 'r'.
        QTest::keyClicks(Memo(), "r");
        QCOMPARE(List()->Count(), 1);
        QTest::keyClick(Memo(), Qt::Key_Return);
        QCOMPARE(QString::fromStdString(Shown()), QString("<p><section dir=\"rtl|\"</p>"));
        // Escape closes, and types nothing.
        Sci(S::SCI_GOTOPOS, Sci(S::SCI_GETCURRENTPOS) + 1);
        QTest::keyClicks(Memo(), " ti");
        QVERIFY(ListShown());
        QTest::keyClick(Memo(), Qt::Key_Escape);
        QVERIFY(!ListShown());
        QCOMPARE(QString::fromStdString(Shown()), QString("<p><section dir=\"rtl\" ti|</p>"));
        // A key that cannot go on with a name closes it, and is typed.
        QTest::keyClicks(Memo(), "t");
        QVERIFY(ListShown());
        QTest::keyClicks(Memo(), ">");
        QVERIFY(!ListShown());
        QCOMPARE(QString::fromStdString(Shown()), QString("<p><section dir=\"rtl\" tit>|</p>"));
        // Backspace past where the name began closes it.
        QTest::keyClicks(Memo(), "&a");
        QVERIFY(ListShown());
        QTest::keyClick(Memo(), Qt::Key_Backspace);
        QVERIFY(ListShown()); // "&": every reference
        QTest::keyClick(Memo(), Qt::Key_Backspace);
        QVERIFY(!ListShown());
    }

    void suggestWhenAsked()
    {
        QVERIFY(!Frame->ViewOptions().SuggestAsYouType);
        Open("<p>&co|</p>");
        QTest::keyClick(Memo(), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(ListShown());
        // The item's text holds more than the name, so only its first letters are compared.
        QCOMPARE(Item(0).left(4), QStringLiteral("colo"));
        // What a screen reader asks the list: its name, and the item
        // selected (told of at each move: the events need a reader's bridge,
        // which the offscreen platform has not).
        QTest::keyClick(Memo(), Qt::Key_Down);
        // Two Downs from row 0 select row 2, and the accessible child of the same number must be
        // that row.
        QTest::keyClick(Memo(), Qt::Key_Down);
        QAccessibleInterface* A = QAccessible::queryAccessibleInterface(List());
        QVERIFY(A);
        QCOMPARE(A->text(QAccessible::Name), QStringLiteral("Suggestions"));
        QAccessibleInterface* Row = A->child(2);
        QVERIFY(Row);
        QCOMPARE(Row->text(QAccessible::Name), Item(2));
        QVERIFY(Row->state().selected);
        // A double-click takes an item.
        const QString Chosen = Item(3).section(' ', 0, 0);
        const QRect R = List()->RowRect(3);
        // RowRect is in the viewport's coordinates, so the click has to go to the viewport and not
        // to the list itself.
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, R.center());
        QCOMPARE(QString::fromStdString(Memo()->Text()), "<p>&" + Chosen + ";</p>");
        QVERIFY(!ListShown());
        // Typing with the list shut opens nothing.
        QTest::keyClicks(Memo(), "<se");
        QVERIFY(!ListShown());
        // Never in the middle of a word, nor over a selection.
        Open("<se|ction></section>");
        // The caret has letters of the name on both sides, and taking an item there would leave
        // "ction" behind it.
        QTest::keyClick(Memo(), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(!ListShown());
        Open("<^sec|tion></section>");
        QTest::keyClick(Memo(), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(!ListShown());
        // The key itself must type nothing either when no list opens: a space would have replaced
        // "sec".
        QCOMPARE(Memo()->Text(), std::string("<section></section>"));
    }

    void fold()
    {
        TViewOptions O = Frame->ViewOptions();
        O.FoldElements = true;
        Frame->SetViewOptions(O);
        const std::string Doc = "<div>\r\n<p>\r\nfolded\r\n</p>\r\n</div>\r\n";
        Open(Doc);
        // Margin 2 holds the fold marks, and its width tells whether folding is on.
        QVERIFY(Sci(S::SCI_GETMARGINWIDTHN, 2) > 0);
        Sci(S::SCI_GOTOLINE, 2);
        QTest::keyClick(Memo(), Qt::Key_BracketLeft, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!Sci(S::SCI_GETLINEVISIBLE, 2)); // inside <p>, folded
        QVERIFY(Sci(S::SCI_GETLINEVISIBLE, 1));
        QVERIFY(Sci(S::SCI_GETLINEVISIBLE, 4));
        // Only hidden: the text, and so a save, is whole.
        QCOMPARE(Memo()->Text(), Doc);
        QVERIFY(!Frame->Modified());
        QTest::keyClick(Memo(), Qt::Key_BracketRight, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Sci(S::SCI_GETLINEVISIBLE, 2));
        // Go to line and a search that land in a fold open it.
        Sci(S::SCI_GOTOLINE, 2);
        Frame->Markup(TMarkupCommand::Fold);
        QVERIFY(!Sci(S::SCI_GETLINEVISIBLE, 2));
        Frame->GoToLine(3);
        QVERIFY(Sci(S::SCI_GETLINEVISIBLE, 2));
        Frame->Markup(TMarkupCommand::Fold);
        QVERIFY(!Sci(S::SCI_GETLINEVISIBLE, 2));
        // The caret is moved out of the fold, so it is the search that has to bring it in and open
        // the fold.
        Sci(S::SCI_GOTOPOS, 0);
        bool Found = false;
        // The answer comes through a callback, perhaps later, so the test waits for it. Found is
        // held by reference and has to live until then.
        Frame->FindText({"folded"}, true, [&](bool F) { Found = F; });
        QTRY_VERIFY(Found);
        QVERIFY(Sci(S::SCI_GETLINEVISIBLE, 2));
        // Off: everything shows, and the margin goes.
        Frame->Markup(TMarkupCommand::Fold);
        O.FoldElements = false;
        Frame->SetViewOptions(O);
        QVERIFY(Sci(S::SCI_GETLINEVISIBLE, 2));
        QCOMPARE(Sci(S::SCI_GETMARGINWIDTHN, 2), 0L);
        // With the option off the fold key must do nothing, or lines could be hidden with no
        // margin to show it.
        QTest::keyClick(Memo(), Qt::Key_BracketLeft, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Sci(S::SCI_GETLINEVISIBLE, 2));
        QCOMPARE(Memo()->Text(), Doc);
    }

    void tabIndents_data()
    {
        // Keys: 't' Tab, 'T' Shift+Tab, 'n' Enter, 'u' undo.
        QTest::addColumn<QString>("Initial");
        QTest::addColumn<QString>("Keys");
        QTest::addColumn<QString>("Expected");
        // No line here is indented, so there is no width to take from the document. The caret
        // keeps its place in the text, not its column.
        QTest::newRow("two spaces by default") << "<ul>\r\n<l|i>a</li>\r\n</ul>"
                                               << "t"
                                               << "<ul>\r\n  <l|i>a</li>\r\n</ul>";
        QTest::newRow("out again") << "<ul>\r\n  <l|i>a</li>"
                                   << "T"
                                   << "<ul>\r\n<l|i>a</li>";
        // With no indentation to take away, Shift+Tab leaves the text as it is.
        QTest::newRow("out at the margin") << "<l|i>"
                                           << "T"
                                           << "<l|i>";
        QTest::newRow("the document's four") << "<ul>\r\n    <li>\r\n|x"
                                             << "t"
                                             << "<ul>\r\n    <li>\r\n    |x";
        QTest::newRow("the document's tabs") << "<ul>\r\n\t<li>\r\n|x"
                                             << "t"
                                             << "<ul>\r\n\t<li>\r\n\t|x";
        // The selection ends at the very start of the line of "c", so that line is not indented.
        // The anchor stays at 0, ahead of the new spaces.
        QTest::newRow("every line of a selection") << "^a\r\nb\r\n|c"
                                                   << "t"
                                                   << "^  a\r\n  b\r\n|c";
        // Each line loses one step of two, so "b" keeps two of its four spaces.
        QTest::newRow("selection out") << "  ^a\r\n    b|"
                                       << "T"
                                       << "^a\r\n  b|";
        QTest::newRow("one step to undo") << "^a\r\nb|"
                                          << "tu"
                                          << "a\r\n|b"; // the caret as the undo left it
        QTest::newRow("enter keeps the indent") << "  <li>a</li>|"
                                                << "n"
                                                << "  <li>a</li>\r\n  |";
        // The indent is the line's own two spaces and one step more. The void and the closed tag
        // below add no step, as nothing is open after them.
        QTest::newRow("enter after an open tag") << "  <ul>|"
                                                 << "n"
                                                 << "  <ul>\r\n    |";
        QTest::newRow("enter after a void tag") << "<br>|"
                                                << "n"
                                                << "<br>\r\n|";
        QTest::newRow("enter after a closed one") << "<b>x</b>|"
                                                  << "n"
                                                  << "<b>x</b>\r\n|";
    }
    void tabIndents()
    {
        QFETCH(QString, Initial);
        QFETCH(QString, Keys);
        QFETCH(QString, Expected);
        TViewOptions O = Frame->ViewOptions();
        O.TabIndents = true;
        Frame->SetViewOptions(O);
        Open(Initial.toStdString());
        for (QChar K : Keys) {
            if (K == 't') QTest::keyClick(Memo(), Qt::Key_Tab);
            // Qt reports Shift+Tab as Key_Backtab with Shift held, so that is what has to be sent.
            if (K == 'T') QTest::keyClick(Memo(), Qt::Key_Backtab, Qt::ShiftModifier);
            if (K == 'n') QTest::keyClick(Memo(), Qt::Key_Return);
            if (K == 'u') Memo()->Undo();
        }
        std::string T = Memo()->Text();
        const long Caret = Sci(S::SCI_GETCURRENTPOS), Anchor = Sci(S::SCI_GETANCHOR);
        // The later mark goes in first: the other way round, the earlier one would push the later
        // offset along by one. Where both are equal a single '|' stands for them.
        T.insert(size_t(std::max(Caret, Anchor)), Caret >= Anchor ? "|" : "^");
        if (Anchor != Caret) T.insert(size_t(std::min(Caret, Anchor)), Caret < Anchor ? "|" : "^");
        QCOMPARE(QString::fromStdString(T), Expected);
        // Tab by default moves the focus to another widget, so this shows that the editor kept the
        // key.
        QVERIFY(Memo()->hasFocus());
    }

    // The lexer knows today's elements and attributes and the open
    // families of attributes.
    void colouringKnowsNames()
    {
        Open("<main hidden data-x=1 aria-label=a loading=lazy foo=1><picture></picture></main>\n");
        // Styles the whole text now, from 0 to the end (-1), since Scintilla otherwise styles only
        // as it needs to, such as when it paints.
        Sci(S::SCI_COLOURISE, 0, -1);
        const std::string T = Memo()->Text();
        // The style is read at the first place the word is found, so a word must not appear
        // earlier in the text inside another.
        auto StyleOf = [&](const char* Word) { return Sci(S::SCI_GETSTYLEAT, T.find(Word)); };
        // Numbers of the HTML lexer's styles, as Scintilla defines them.
        constexpr long Tag = 1, Attribute = 3, UnknownAttribute = 4;
        QCOMPARE(StyleOf("main"), Tag);
        QCOMPARE(StyleOf("picture"), Tag);
        // data-x and aria-label belong to families with no fixed list of names, so they have to be
        // known by their beginning.
        for (const char* A : {"hidden", "data-x", "aria-label", "loading"}) QCOMPARE(StyleOf(A), Attribute);
        // The counter-check: a lexer that took any attribute as known would pass the checks above.
        QCOMPARE(StyleOf("foo"), UnknownAttribute);
    }
};

// Makes the application object that widgets need and runs the slots. The moc file is included
// after it because the class with Q_OBJECT is defined in a source file, not a header.
QTEST_MAIN(TestHtmlTags)
#include "tst_HtmlTags.moc"
