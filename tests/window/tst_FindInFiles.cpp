// Edit > Find in files over a small tree: what is found (in a subfolder,
// across lines, in a file read in its own encoding), what is skipped and
// counted, Return on a match, and Escape that stops it; and File > Line
// breaks, the command that chooses the breaks a document is saved with.
#include "app/FindInFiles.h"
#include "app/LineBreakMenu.h"
#include "platform/widgets/MatchList.h"
#include "platform/widgets/StatusBar.h"
#include "support/PadFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Orvane;
using namespace TestSupport;

class TestFindInFiles : public TPadFixture {
    Q_OBJECT

    TFindInFiles* Finder() const { return Pad->findChild<TFindInFiles*>(); }

    // The tree: the document, a page in a subfolder, a stylesheet in
    // windows-1252, a script with CR LF breaks, an image, a file over the
    // limit the test sets, a file the names leave out, and a loop of links.
    void MakeTree()
    {
        QDir().mkpath(QString::fromStdString(Dir->Path("sub/deeper")));
        WriteBytes(Dir->Path("index.htm"), "<p>a needle here</p>\n");
        WriteBytes(Dir->Path("sub/deeper/page.html"), "line one\n  <b>needle</b> and needle\n");
        WriteBytes(Dir->Path("sub/style.css"), "/* caf\xe9 cr\xe8me */\np { color: red }\n");
        WriteBytes(Dir->Path("script.js"), "let start = 1;\r\nlet end = 2;\r\n");
        WriteBytes(Dir->Path("image.htm"), std::string("\x89PNG\r\n\x1a\n\0\0\0 needle", 18));
        WriteBytes(Dir->Path("big.htm"), "needle " + std::string(4000, 'x'));
        WriteBytes(Dir->Path("notes.txt"), "needle\n");
        // A link back up the tree is not followed: no file is found twice.
        QVERIFY(::symlink(Dir->Path().c_str(), Dir->Path("sub/deeper/up").c_str()) == 0);
    }

    // Searches the tree for Text and waits for the search to end.
    void Search(const std::string& Text, bool Expression = false)
    {
        TSearchOptions O;
        O.Text = Text;
        O.RegularExpression = Expression;
        TFileSearchQuery Q;
        Q.Folder = Dir->Path();
        Q.SizeLimit = 1000;
        QSignalSpy Done(Finder(), &TFindInFiles::OnBatch);
        Finder()->Start(O, Q);
        QTRY_VERIFY_WITH_TIMEOUT(!Finder()->Searching(), 10000);
    }

    // The matches as "file:line:column-endline:endcolumn".
    QStringList Found() const
    {
        QStringList L;
        for (const TFileMatch& M : Finder()->Matches())
            L << QStringLiteral("%1:%2:%3-%4:%5")
                     .arg(QString::fromStdString(M.Path.substr(M.Relative)))
                     .arg(M.Line)
                     .arg(M.Column)
                     .arg(M.EndLine)
                     .arg(M.EndColumn);
        return L;
    }

private Q_SLOTS:
    void findsInTheTreeAndCountsWhatItSkips()
    {
        Start();
        MakeTree();
        Search("needle");
        // The folder's own files first, then its folders', by name; the
        // image, the large file and the text file are not among them.
        QCOMPARE(Found(), (QStringList{"index.htm:1:6-1:12", "sub/deeper/page.html:2:6-2:12",
                                       "sub/deeper/page.html:2:21-2:27"}));
        TMatchList* List = Finder()->List();
        QCOMPARE(List->RowCount(), 3);
        QCOMPARE(List->RowText(1), QStringLiteral("sub/deeper/page.html, line 2, column 6: <b>needle</b> and needle"));
        QCOMPARE(List->Summary(), QStringLiteral("3 matches in 2 files (4 files searched). Skipped: 1 binary file, 1 "
                                                 "too large"));
        // Named for a screen reader and reached by the keyboard.
        QCOMPARE(List->accessibleName(), QStringLiteral("Matches in files"));
        QCOMPARE(List->focusPolicy(), Qt::StrongFocus);
    }

    void findsWhatTheEditorWouldShow_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<bool>("Expression");
        QTest::addColumn<QStringList>("Expected");
        // The stylesheet's bytes are windows-1252: its text is found.
        QTest::newRow("decoded") << QStringLiteral("crème") << false << QStringList{"sub/style.css:1:9-1:14"};
        QTest::newRow("across lines") << QStringLiteral("start.*\\s+let end") << true
                                      << QStringList{"script.js:1:5-2:8"};
        QTest::newRow("at every line") << QStringLiteral("^let") << true
                                       << QStringList{"script.js:1:1-1:4", "script.js:2:1-2:4"};
    }
    void findsWhatTheEditorWouldShow()
    {
        QFETCH(QString, Text);
        QFETCH(bool, Expression);
        QFETCH(QStringList, Expected);
        Start();
        MakeTree();
        Search(Text.toStdString(), Expression);
        QCOMPARE(Found(), Expected);
    }

    // Return on a match in the window's own document selects it there; the
    // box starts in the document's folder.
    void returnGoesToTheMatchInThisDocument()
    {
        MakeTree();
        Start(Dir->Path("index.htm"));
        Finder()->Action()->trigger();
        TFindInFilesForm* Form = Finder()->Form();
        QCOMPARE(Form->FolderEdit->text(), QString::fromStdString(Dir->Path()));
        QCOMPARE(Form->FilesEdit->text(), QStringLiteral("*.htm;*.html;*.css;*.js"));
        Form->FindEdit->setText("needle");
        QSignalSpy Batches(Finder(), &TFindInFiles::OnBatch);
        Form->FindButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!Finder()->Searching(), 10000);
        TMatchList* List = Finder()->List();
        QTRY_VERIFY(List->hasFocus());
        // The limit is the box's own: the large file is among them.
        QCOMPARE(Found().first(), QStringLiteral("big.htm:1:1-1:7"));
        QCOMPARE(Found().at(1), QStringLiteral("index.htm:1:6-1:12"));
        List->SetCurrentRow(1);
        QTest::keyClick(List, Qt::Key_Return);
        const long From = Memo()->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
        const long To = Memo()->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
        QCOMPARE(Memo()->Text().substr(size_t(From), size_t(To - From)), std::string("needle"));
        QVERIFY(Memo()->hasFocus());
        QCOMPARE(Pad->windowTitle().startsWith(QString::fromStdString(Dir->Path("index.htm"))), true);
    }

    void otherFilesOpenInAWindowOfTheirOwn()
    {
        // The name goes after "--", whatever it begins with.
        QCOMPARE(TFindInFiles::WindowArguments("/site/-page.htm", 12, 3),
                 (std::vector<std::string>{"--goto=12:3", "--", "/site/-page.htm"}));
    }

    // Escape in the panel ends a search that would take long: nothing
    // more is listed after it.
    void escapeStopsTheSearch()
    {
        Start();
        // Each place in the file costs the expression a pass over the rest.
        for (int I = 0; I < 20; ++I) WriteBytes(Dir->Path("slow" + std::to_string(I) + ".htm"), std::string(600, 'a'));
        TSearchOptions O;
        O.Text = "a*a*\\d";
        O.RegularExpression = true;
        TFileSearchQuery Q;
        Q.Folder = Dir->Path();
        Finder()->Start(O, Q);
        QTest::qWait(100);
        QVERIFY2(Finder()->Searching(), qPrintable(Finder()->List()->Summary()));
        TMatchList* List = Finder()->List();
        List->setFocus();
        QTest::keyClick(List, Qt::Key_Escape);
        QVERIFY(!Finder()->Searching());
        QVERIFY2(List->Summary().startsWith("Stopped: No matches"), qPrintable(List->Summary()));
        QSignalSpy Batches(Finder(), &TFindInFiles::OnBatch);
        QTest::qWait(300);
        QCOMPARE(Batches.count(), 0);
    }

    // A pattern that does not compile is told before anything starts.
    void badExpressionIsTold()
    {
        Start();
        TSearchOptions O;
        O.Text = "(";
        O.RegularExpression = true;
        TFileSearchQuery Q;
        Q.Folder = Dir->Path();
        const auto [Kind, Message] = Raised([&] { Finder()->Start(O, Q); });
        QCOMPARE(QString::fromStdString(Kind), QStringLiteral("ESearchError"));
        QVERIFY(!Finder()->Searching());
    }

    // File > Line breaks > LF: the status bar follows, the document is
    // modified, and every save writes LF, one after an undo of the change
    // included, as does a reload of the file.
    void lineBreakCommandChoosesTheSavedBreaks()
    {
        const std::string Path = Dir->Path("page.htm");
        WriteBytes(Path, "<p>one</p>\r\n<p>two</p>\r\n");
        Start(Path);
        auto* Menu = Pad->findChild<TLineBreakMenu*>();
        QVERIFY(Menu->Menu()->menuAction()->isEnabled());
        QVERIFY(Menu->CrLfAction()->isChecked());
        QCOMPARE(F()->StatusBar->PanelText(3), QStringLiteral("UTF-8, CR LF"));
        Menu->LfAction()->trigger();
        QVERIFY(Menu->LfAction()->isChecked());
        QCOMPARE(F()->StatusBar->PanelText(3), QStringLiteral("UTF-8, LF"));
        QVERIFY(Frame->Modified());
        F()->SaveAction->trigger();
        QCOMPARE(ReadBytes(Path), std::string("<p>one</p>\n<p>two</p>\n"));
        Memo()->Undo();
        F()->SaveAction->trigger();
        QCOMPARE(ReadBytes(Path), std::string("<p>one</p>\n<p>two</p>\n"));
        F()->ReloadAction->trigger();
        QCOMPARE(F()->StatusBar->PanelText(3), QStringLiteral("UTF-8, LF"));
        Memo()->SelectAll();
        Memo()->SendScintilla(QsciScintillaBase::SCI_REPLACESEL, 0UL, "a\nb\n");
        F()->SaveAction->trigger();
        QCOMPARE(ReadBytes(Path), std::string("a\nb\n"));
        Menu->CrLfAction()->trigger();
        F()->SaveAction->trigger();
        QCOMPARE(ReadBytes(Path), std::string("a\r\nb\r\n"));
        QCOMPARE(F()->StatusBar->PanelText(3), QStringLiteral("UTF-8, CR LF"));
        // Another file does not take the choice.
        const std::string Other = Dir->Path("other.htm");
        WriteBytes(Other, "x\ny\n");
        Pad->OpenDocument(Other);
        QCOMPARE(F()->StatusBar->PanelText(3), QStringLiteral("UTF-8, CR LF"));
        QCOMPARE(Memo()->Text(), std::string("x\r\ny\r\n"));
    }

    // A file that is no text keeps its bytes: its breaks are not chosen.
    void binaryDocumentHasNoLineBreakChoice()
    {
        const std::string Path = Dir->Path("data.htm");
        WriteBytes(Path, std::string("a\0b\r\nc\n", 7));
        Start(Path);
        QVERIFY(!Pad->findChild<TLineBreakMenu*>()->Menu()->menuAction()->isEnabled());
    }
};

int main(int argc, char** argv)
{
    return TestSupport::RunWindowTest<TestFindInFiles>(argc, argv);
}

#include "tst_FindInFiles.moc"
