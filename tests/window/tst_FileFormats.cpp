// The window's side of a file's encoding and line breaks: the status panel,
// the question before a character is lost, the encoding submenus, the
// line-break choice; the list of recent files, and the desktop's second
// shortcuts.
#include "app/FPad.h"
#include "app/FPadForm.h"
#include "frames/HtmFrame.h"
#include "platform/editor/Memo.h"
#include "platform/widgets/StatusBar.h"
#include "support/PadFixture.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui_HtmFrame.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QtTest>

using namespace Orvane;
using namespace TestSupport;

namespace {

} // namespace

// Each test here goes the same way round: raw bytes are written to a file, the window opens it,
// menu actions or keys are triggered, and then the status panel, the editor's text and the file's
// bytes are compared. A question box has to have its answer prepared with Answer before the action
// that raises it. The settings file outlives a single test, so a test that changes a setting or
// relies on the recent list puts it into a known state itself.
class TestFileFormats : public TPadFixture {
    Q_OBJECT

    QString Panel(int I) { return F()->StatusBar->PanelText(I); }

    // Writes to the same name on each call, so a second Open in a test replaces the file of the
    // first. The bytes go in as given, which lets a test hold sequences that are not valid UTF-8.
    std::string Open(const std::string& Bytes)
    {
        const std::string Path = Dir->Path("page.htm");
        WriteBytes(Path, Bytes);
        Pad->OpenDocument(Path);
        return Path;
    }
    // Answers the next Yes/No box with the button named Button; Seen gets
    // its text and whether No was its default.
    struct TAsked {
        // Seen stays false until a message box has really been answered, so tests check it before
        // they rely on Text or NoDefault.
        bool Seen = false, NoDefault = false;
        QString Text;
    };
    // Starting: only a box whose text starts so.
    std::shared_ptr<TAsked> Answer(const char* Button, const QString& Starting = {})
    {
        // Shared with the handler below, which runs after this method has returned: the caller and
        // the handler both keep the record alive.
        auto Asked = std::make_shared<TAsked>();
        const QString Name = QLatin1String(Button);
        WhenModal(
            [=](QWidget* W) {
                auto* Box = qobject_cast<QMessageBox*>(W);
                // Another kind of dialog is dismissed with Seen left false, so the test fails on
                // its own check instead of hanging on an open dialog. The cast relies on such a
                // window being a QDialog.
                if (!Box) return static_cast<QDialog*>(W)->reject();
                Asked->Seen = true;
                // Text and default are read before the click, since the click ends the box.
                Asked->Text = Box->text();
                // A box without a default button gives a null pointer here and leaves NoDefault
                // false. Buttons are told apart by object name, not by their label, which could be
                // translated.
                Asked->NoDefault = Box->defaultButton() && Box->defaultButton()->objectName() == "No";
                if (auto* B = Box->findChild<QPushButton*>(Name)) B->click();
            },
            10000,
            [=](QWidget* W) {
                auto* Box = qobject_cast<QMessageBox*>(W);
                // One save can raise two questions, and the start of the text keeps each prepared
                // answer for its own box. An answer for "The page declares" lets the box that
                // starts with the file's path go by.
                return Starting.isEmpty() || (Box && Box->text().startsWith(Starting));
            });
        return Asked;
    }
    // Gives null when no entry has exactly this text; the comparison is with the raw action text,
    // so an ampersand for a mnemonic would count.
    QAction* Item(QMenu* Menu, const QString& Text)
    {
        // The menu is never popped up in a test, so the signal is sent by hand to let the entries
        // be brought up to date before they are read.
        Q_EMIT Menu->aboutToShow();
        for (QAction* A : Menu->actions())
            if (A->text() == Text) return A;
        return nullptr;
    }

private Q_SLOTS:
    // QtTest calls this before each test and before each data row, so every row starts with a new
    // window. It hides the fixture's own init, which therefore has to be called by name, and
    // before Start.
    void init()
    {
        TPadFixture::init();
        Start();
    }

    void panelShowsEncodingAndBreaks()
    {
        QLabel* P = F()->StatusBar->Panel(EncodingPanel);
        QVERIFY(P->alignment() & Qt::AlignRight);
        QCOMPARE(P->accessibleDescription(), QStringLiteral("Encoding and line breaks"));
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("UTF-8, CR LF")); // the new document
        Open("<meta charset=\"windows-1252\">caf\xe9\r\n");
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("windows-1252, CR LF"));
        // Byte E9 opens a three-byte sequence in UTF-8 and 01 cannot continue it, so this is not
        // valid UTF-8. A lone E9 in a page without a declaration is still read as a letter (the
        // row "declares nothing" below); with the control byte beside it the file is expected as
        // bytes, which the star marks.
        Open("caf\xe9\x01");
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("UTF-8*, CR LF"));
        QVERIFY(Panel(1).contains("bytes"));
        // With no document left the panel has to be empty, not keep the last file's encoding, and
        // the actions that need a document go grey until New.
        F()->CloseAction->trigger();
        QCOMPARE(Panel(EncodingPanel), QString());
        QVERIFY(!F()->ReopenEncodingMenu->isEnabled());
        QVERIFY(!F()->PrintAction->isEnabled()); // nothing to print
        F()->NewAction->trigger();
        QVERIFY(F()->PrintAction->isEnabled());
    }

    // No saves nothing and leaves the document modified; Yes saves UTF-8
    // and says the page's declaration still names the old encoding.
    void characterLostAsks()
    {
        const std::string Original = "<meta charset=\"windows-1252\">caf\xe9\r\n";
        const std::string Path = Open(Original);
        // The editor's text is UTF-8 whatever the file's encoding, and the length counts bytes: 3
        // for this one character. Having it in the text shows that the question names the first
        // character that does not fit, not the first beyond ASCII.
        Memo()->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 3, "\xe2\x82\xac"); // windows-1252 has it
        Memo()->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 3, "\xe4\xb8\xad");
        auto No = Answer("No");
        F()->SaveAction->trigger();
        QTRY_VERIFY(No->Seen);
        QVERIFY(No->NoDefault);
        QCOMPARE(No->Text, QString::fromStdString(Path) + QString::fromUtf8(" cannot be saved in windows-1252: line 2 "
                                                                            "holds \"\xe4\xb8\xad\" (U+4E2D).\nSave it "
                                                                            "as UTF-8 instead?"));
        // The refused save must not have touched the file, not even cut it short.
        QCOMPARE(ReadBytes(Path), Original);
        QVERIFY(Frame->Modified());
        // The absolute path at the start of the first question matches "/"; the second question,
        // about the declaration, is answered No, so the page goes on naming windows-1252.
        auto Yes = Answer("Yes", QStringLiteral("/"));
        auto Keep = Answer("No", QStringLiteral("The page declares"));
        F()->SaveAction->trigger();
        QTRY_VERIFY(Yes->Seen);
        QTRY_VERIFY(Keep->Seen);
        // The whole text is converted, not just what was added: the E9 of the file is now C3 A9,
        // while the declaration is left alone.
        QCOMPARE(QByteArray::fromStdString(ReadBytes(Path)),
                 QByteArray("<meta charset=\"windows-1252\">caf\xc3\xa9\r\n\xe2\x82\xac\xe4\xb8\xad"));
        QVERIFY(!Frame->Modified());
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("UTF-8, CR LF"));
        QCOMPARE(Panel(1), QStringLiteral("Saved as UTF-8: the page still declares charset=windows-1252"));
    }

    // Saved in another encoding, a page that declares its old one is
    // offered the new one's declaration, in one step to undo; a page whose
    // declaration names the new encoding, or that has none, is not asked
    // about.
    void declarationFollowsTheEncoding_data()
    {
        QTest::addColumn<QByteArray>("Page");
        QTest::addColumn<QString>("Chosen"); // in Save with encoding
        QTest::addColumn<QString>("Button"); // the answer; empty: no question
        QTest::addColumn<QString>("Question");
        QTest::addColumn<QByteArray>("Saved");
        // The same text in two encodings: E9 in windows-1252 is C3 A9 in UTF-8. A row that pairs
        // one with the other shows that the save converted the body.
        const QByteArray Body = "\r\n<p>caf\xe9</p>\r\n";
        const QByteArray Utf8Body = "\r\n<p>caf\xc3\xa9</p>\r\n";
        const QString Asks = QStringLiteral("The page declares windows-1252. Change the declaration to %1?");
        QTest::newRow("charset, Yes") << "<meta charset=\"windows-1252\">" + Body << "UTF-8"
                                      << "Yes" << Asks.arg("UTF-8") << "<meta charset=\"UTF-8\">" + Utf8Body;
        // Declining changes only the declaration's fate: the body is still saved as UTF-8.
        QTest::newRow("charset, No") << "<meta charset=\"windows-1252\">" + Body << "UTF-8"
                                     << "No" << Asks.arg("UTF-8") << "<meta charset=\"windows-1252\">" + Utf8Body;
        // E9 is the same letter in windows-1252 and ISO-8859-15, so the body's bytes stay equal
        // and only the name changes. The capitals and the missing quotes have to survive the
        // change.
        QTest::newRow("charset unquoted, ISO-8859-15")
            << "<META CHARSET=windows-1252>" + Body << "ISO-8859-15"
            << "Yes" << Asks.arg("ISO-8859-15") << "<META CHARSET=ISO-8859-15>" + Body;
        QTest::newRow("http-equiv")
            << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">" + Body << "UTF-8"
            << "Yes" << Asks.arg("UTF-8")
            << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">" + Utf8Body;
        // The menu and the question say "UTF-16 LE" with a space, but the declaration gets the
        // charset name "UTF-16LE". The single quotes are kept.
        QTest::newRow("to UTF-16 LE") << "<meta charset='windows-1252'>" + Body << "UTF-16 LE"
                                      << "Yes" << Asks.arg("UTF-16 LE")
                                      << Utf16(QString::fromUtf8("<meta charset='UTF-16LE'>" + Utf8Body), true, true);
        // The page declares latin1 but its bytes are valid UTF-8. Saved is E9, which shows the
        // load took C3 A9 as one letter; read as latin1 it would have been two and come back as C3
        // A9. latin1 is another name for ISO-8859-1, so there is nothing to ask.
        QTest::newRow("declares the encoding chosen")
            << QByteArray("<meta charset=\"latin1\">") + Utf8Body << "ISO-8859-1" << QString() << QString()
            << "<meta charset=\"latin1\">" + Body;
        QTest::newRow("declares nothing") << "<title>Caf\xe9</title>" + Body << "UTF-8" << QString() << QString()
                                          << "<title>Caf\xc3\xa9</title>" + Utf8Body;
    }
    void declarationFollowsTheEncoding()
    {
        QFETCH(QByteArray, Page);
        QFETCH(QString, Chosen);
        QFETCH(QString, Button);
        QFETCH(QString, Question);
        QFETCH(QByteArray, Saved);
        const std::string Path = Open(Page.toStdString());
        // Taken before the save, as the text that a single undo has to bring back.
        const std::string Loaded = Memo()->Text();
        // An answer is prepared even where no question is expected, so that an unwanted box is
        // closed and recorded. The temporary from toLatin1 lasts until Answer has copied the name
        // into a QString.
        auto Asked = Answer(Button.isEmpty() ? "No" : Button.toLatin1().constData());
        // The local variable hides the method of the same name, hence the this.
        QAction* Item = this->Item(F()->SaveEncodingMenu, Chosen);
        QVERIFY(Item);
        Item->trigger();
        if (Button.isEmpty()) {
            // The text of the unwanted box goes into the failure message.
            QVERIFY2(!Asked->Seen, qPrintable(Asked->Text));
        } else {
            QTRY_VERIFY(Asked->Seen);
            QCOMPARE(Asked->Text, Question);
            QVERIFY(!Asked->NoDefault);
        }
        QCOMPARE(QByteArray::fromStdString(ReadBytes(Path)), Saved);
        QVERIFY(!Frame->Modified());
        // The part before the first comma: "UTF-8, CR LF" gives "UTF-8".
        QCOMPARE(Panel(EncodingPanel).section(',', 0, 0), Chosen);
        if (Button == "Yes") {
            // The declaration's change is one step to undo, and the last.
            F()->UndoAction->trigger();
            // Nothing else was edited, so after this one undo the text is as loaded and the undo
            // history is empty.
            QCOMPARE(Memo()->Text(), Loaded);
            QVERIFY(!Memo()->CanUndo());
            // Back to the text that was saved, so that the document matches its file before it is
            // opened again.
            F()->RedoAction->trigger();
        }
        // The next load reads the page as it was saved.
        Pad->OpenDocument(Path);
        // In the row "charset, No" the page still declares windows-1252, and the load has to find
        // UTF-8 from the bytes all the same.
        QCOMPARE(Panel(EncodingPanel).section(',', 0, 0), Chosen);
    }

    // "Save it as UTF-8 instead?" answered Yes offers the declaration too:
    // one step to undo for it, after the letter typed.
    void declarationFollowsUtf8Instead()
    {
        const std::string Path = Open("<meta charset=\"windows-1252\">caf\xe9\r\n");
        Memo()->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 3, "\xe4\xb8\xad");
        // Both answers are prepared before the save, since the second question follows from the
        // Yes to the first.
        auto Utf8 = Answer("Yes", QStringLiteral("/"));
        auto Declare = Answer("Yes", QStringLiteral("The page declares"));
        F()->SaveAction->trigger();
        QTRY_VERIFY(Utf8->Seen);
        QTRY_VERIFY(Declare->Seen);
        QCOMPARE(Declare->Text, QStringLiteral("The page declares windows-1252. Change the declaration to UTF-8?"));
        QVERIFY(!Declare->NoDefault);
        QCOMPARE(ReadBytes(Path), std::string("<meta charset=\"UTF-8\">caf\xc3\xa9\r\n\xe4\xb8\xad"));
        QVERIFY(!Frame->Modified());
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("UTF-8, CR LF"));
        // The first undo takes back the declaration and leaves the typed character; the second
        // takes back the character. Were they one step, undoing the declaration would lose typed
        // text.
        F()->UndoAction->trigger();
        QCOMPARE(Memo()->Text(), std::string("<meta charset=\"windows-1252\">caf\xc3\xa9\r\n\xe4\xb8\xad"));
        F()->UndoAction->trigger();
        QCOMPARE(Memo()->Text(), std::string("<meta charset=\"windows-1252\">caf\xc3\xa9\r\n"));
    }

    // Reopening reads the same bytes with another encoding and changes the text; saving with an
    // encoding keeps the text and changes the bytes. Byte A4 is the euro sign in ISO-8859-15, so
    // the text becomes E2 82 AC in the editor, and those three bytes are what the UTF-8 save
    // writes.
    void reopenAndSaveWithEncoding()
    {
        const std::string Path = Open("<p>\xa4</p>\r\n");
        QAction* Latin9 = Item(F()->ReopenEncodingMenu, "ISO-8859-15");
        QVERIFY(Latin9);
        Latin9->trigger();
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("ISO-8859-15, CR LF"));
        QCOMPARE(Memo()->Text(), std::string("<p>\xe2\x82\xac</p>\r\n"));
        QAction* Utf8 = Item(F()->SaveEncodingMenu, "UTF-8");
        QVERIFY(Utf8);
        Utf8->trigger();
        QCOMPARE(ReadBytes(Path), std::string("<p>\xe2\x82\xac</p>\r\n"));
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("UTF-8, CR LF"));
        // A save answered No keeps the encoding the file had.
        Item(F()->ReopenEncodingMenu, "ISO-8859-15")->trigger();
        // This character is not in windows-1252, so the save below has to ask.
        Memo()->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 3, "\xe4\xb8\xad");
        auto No = Answer("No");
        Item(F()->SaveEncodingMenu, "windows-1252")->trigger();
        QTRY_VERIFY(No->Seen);
        // The encoding chosen for a save counts only once the save has gone through.
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("ISO-8859-15, CR LF"));
        QVERIFY(Frame->Modified());
    }

    // A file that is no text, touched, undone and saved, keeps every byte,
    // line breaks among them, whatever the line-break choice; the load says
    // what it is.
    void notTextIsSavedAsItWas()
    {
        // The length is given because the string holds zero bytes: without it the text would end
        // at the first of them.
        std::string Gzip("\x1f\x8b\x08\x08\0\0\0\0\0\x03page.html\0", 20);
        // 151 is odd, so the low byte runs through all 256 values before it repeats: 7, 158, 53
        // and so on, sixteen rounds in 4096 steps.
        for (int I = 0; I < 4096; ++I) Gzip += char((I * 151 + 7) & 0xff);
        // A lone LF beside a CR LF: making the breaks alike, in either direction, would change the
        // bytes.
        Gzip += "\n\r\n";
        struct TChoiceBack {
            QAction* Keep;
            // A failed check returns from the test at once, and the choice is stored in the
            // settings. The destructor switches it off on every way out, as keepLineBreaksIsKept
            // expects to find it off.
            ~TChoiceBack()
            {
                if (Keep->isChecked()) Keep->trigger();
            }
        } Back{F()->KeepLineBreaksAction};
        for (const bool Keep : {false, true}) {
            // The trigger toggles, so it is used only when the state differs from the one wanted.
            if (F()->KeepLineBreaksAction->isChecked() != Keep) F()->KeepLineBreaksAction->trigger();
            const std::string Path = Open(Gzip);
            // Read right after the load, before the edits and the save can put another message
            // into this panel; compared at the end.
            const QString Hint = Panel(1);
            QVERIFY(Panel(EncodingPanel).startsWith(QStringLiteral("UTF-8*")));
            Memo()->setFocus();
            QTest::keyClick(Memo(), Qt::Key_End, Qt::ControlModifier);
            // Adds a line break at the very end, which the undo takes out again.
            QTest::keyClick(Memo(), Qt::Key_Return);
            F()->UndoAction->trigger();
            // Still modified after the undo, so the save that follows has something to do.
            QVERIFY(Frame->Modified());
            F()->SaveAction->trigger();
            QVERIFY(!Frame->Modified());
            QVERIFY(ReadBytes(Path) == Gzip);
            QCOMPARE(Hint, QStringLiteral("The file does not look like text: it is shown as bytes and saved byte for "
                                          "byte"));
        }
    }

    void keepLineBreaksIsKept()
    {
        const QString Conf = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Orvane/Orvane.conf";
        QVERIFY(!F()->KeepLineBreaksAction->isChecked());
        const std::string Path = Open("a\nb\n");
        // With the choice off, a file with bare LF is taken in with CR LF breaks.
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("UTF-8, CR LF"));
        F()->KeepLineBreaksAction->trigger();
        QCOMPARE(QSettings(Conf, QSettings::IniFormat).value("View/KeepLineBreaks").toString(), QString("true"));
        // The choice is applied when a file is loaded, so the open document needs the reload
        // before its panel says LF.
        F()->ReloadAction->trigger();
        QCOMPARE(Panel(EncodingPanel), QStringLiteral("UTF-8, LF"));
        Memo()->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 1, "c");
        F()->SaveAction->trigger();
        QCOMPARE(ReadBytes(Path), std::string("a\nb\nc"));
        // Off again, both to see that this is stored as well and to leave the setting as it was
        // found.
        F()->KeepLineBreaksAction->trigger();
        QCOMPARE(QSettings(Conf, QSettings::IniFormat).value("View/KeepLineBreaks").toString(), QString("false"));
    }

    // Ctrl+W, Ctrl+Shift+S (and Ctrl+Q, below) beside the menus' shortcuts, which the
    // menus go on showing.
    QString Conf() { return qEnvironmentVariable("XDG_CONFIG_HOME") + "/Orvane/Orvane.conf"; }
    // Brings the menu up to date and gives its entries in order, a separator as "-". Tests also
    // call it just to refresh the menu before they pick an action by position.
    QStringList Recent()
    {
        QStringList R;
        Q_EMIT F()->ReopenMenu->aboutToShow();
        for (QAction* A : F()->ReopenMenu->actions()) R << (A->isSeparator() ? QStringLiteral("-") : A->text());
        return R;
    }
    // Makes the file without opening it, so that a later OpenDocument finds it.
    std::string Made(const std::string& Name)
    {
        const std::string Path = Dir->Path(Name);
        WriteBytes(Path, "x");
        return Path;
    }

    // Newest first, ten at most, numbered 1 to 9 and 0; a file opened again
    // moves to the top; saving under a new name counts too.
    void recentFiles()
    {
        // Called for the refresh alone: after it the last action is the one that clears the list.
        Recent();
        F()->ReopenMenu->actions().last()->trigger(); // what the tests before left
        QCOMPARE(Recent(), (QStringList{"-", "&Clear list"}));
        for (int I = 0; I < 12; ++I) Pad->OpenDocument(Made("f" + std::to_string(I) + ".htm"));
        Pad->OpenDocument(Dir->Path("f5.htm"));
        QStringList Want;
        // Twelve files are opened, f0 to f11, so f0 and f1 drop out beyond ten. Opening f5 again
        // moves it from its place to the front and pushes no other file out.
        const int Order[] = {5, 11, 10, 9, 8, 7, 6, 4, 3, 2};
        for (int I = 0; I < 10; ++I)
            Want << QStringLiteral("&%1 %2")
                        .arg((I + 1) % 10)
                        .arg(QString::fromStdString(Dir->Path("f" + std::to_string(Order[I]) + ".htm")));
        Want << "-"
             << "&Clear list";
        QCOMPARE(Recent(), Want);
        Pad->SaveDocument(Dir->Path("saved & kept.htm"));
        // A single ampersand in a menu text marks a mnemonic, so one in a file name has to be
        // doubled to be shown.
        QCOMPARE(Recent().value(0), QString::fromStdString("&1 " + Dir->Path("saved && kept.htm")));
        // Nothing written when nothing changed.
        const QByteArray Before = QByteArray::fromStdString(ReadBytes(Conf().toStdString()));
        // The time shows up a rewrite even when it would leave the same content, which the
        // comparison of bytes alone would miss.
        const QDateTime Written = QFileInfo(Conf()).lastModified();
        Pad->OpenDocument(Dir->Path("saved & kept.htm"));
        QCOMPARE(QFileInfo(Conf()).lastModified(), Written);
        QCOMPARE(QByteArray::fromStdString(ReadBytes(Conf().toStdString())), Before);
        // A file that is gone goes from the list when picked.
        QFile::remove(QString::fromStdString(Dir->Path("f11.htm")));
        auto Box = AnswerBox();
        Q_EMIT F()->ReopenMenu->aboutToShow();
        // The order is now the saved file, f5, f11, so position 2 is the file just removed.
        F()->ReopenMenu->actions().at(2)->trigger();
        QTRY_VERIFY(Box->Seen);
        QCOMPARE(Box->Text, QString::fromStdString("Cannot open file " + Dir->Path("f11.htm") + "."));
        QVERIFY(!Recent().join(' ').contains("f11.htm"));
        // The failed open leaves the current document in place.
        QCOMPARE(Frame->FileName(), Dir->Path("saved & kept.htm"));
        // Picking one opens it.
        Q_EMIT F()->ReopenMenu->aboutToShow();
        F()->ReopenMenu->actions().at(1)->trigger();
        QCOMPARE(Frame->FileName(), Dir->Path("f5.htm"));
        Recent();
        F()->ReopenMenu->actions().last()->trigger(); // Clear list
        QCOMPARE(Recent(), (QStringList{"-", "&Clear list"}));
        QVERIFY(!F()->ReopenMenu->actions().last()->isEnabled());
    }

    // A name that is not UTF-8 is kept byte for byte: Reopen opens that
    // file, not the one its shown name would mean, and the save goes to it;
    // the menu shows the name as the system decodes it.
    void recentFileNamedInBytes()
    {
        const std::string Path = Dir->Path("caf\xe9.html");
        // EF BF BD is U+FFFD, the character that stands in for a byte that cannot be decoded. A
        // list that kept the decoded name of the first file would open this one instead.
        const std::string Decoy = Dir->Path("caf\xef\xbf\xbd.html");
        WriteBytes(Path, "<p>mine</p>");
        WriteBytes(Decoy, "<p>planted</p>");
        Pad->OpenDocument(Path);
        Pad->OpenDocument(Made("other.htm"));
        QCOMPARE(Recent().value(1), QStringLiteral("&2 ") + QFile::decodeName(QByteArray::fromStdString(Path)));
        // Stored as a file URL with the byte as %E9, so the name survives a settings file that
        // holds text.
        QCOMPARE(QSettings(Conf(), QSettings::IniFormat).value("Recent/Files").toStringList().value(1),
                 QString::fromStdString("file://" + Dir->Path("caf%E9.html")));
        Q_EMIT F()->ReopenMenu->aboutToShow();
        F()->ReopenMenu->actions().at(1)->trigger();
        QVERIFY(Frame->FileName() == Path);
        QCOMPARE(Memo()->Text(), std::string("<p>mine</p>"));
        Memo()->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 1, "!");
        F()->SaveAction->trigger();
        // The save is checked on both files: the added character has to land in the one that was
        // picked, and the decoy has to stay as written.
        QCOMPARE(ReadBytes(Path), std::string("<p>mine</p>!"));
        QCOMPARE(ReadBytes(Decoy), std::string("<p>planted</p>"));
        // Opened again, it goes on top, once.
        Pad->OpenDocument(Dir->Path("other.htm"));
        Pad->OpenDocument(Path);
        const QStringList List = Recent();
        QCOMPARE(List.value(0), QStringLiteral("&1 ") + QFile::decodeName(QByteArray::fromStdString(Path)));
        QCOMPARE(List.value(1), QStringLiteral("&2 ") + QString::fromStdString(Dir->Path("other.htm")));
        QCOMPARE(List.filter(QStringLiteral("caf")).size(), 1);
        Pad->OpenDocument(Dir->Path("other.htm"));
        // The menu has not been refreshed since the Recent call above, so its first entry is still
        // this path, although other.htm has been opened in the meantime.
        F()->ReopenMenu->actions().at(0)->trigger();
        QVERIFY(Frame->FileName() == Path);
    }

    // Another program of ours changed the list meanwhile: neither loses
    // the other's files.
    void recentFilesOfTwoPrograms()
    {
        Pad->OpenDocument(Made("mine.htm"));
        const QString Other = QString::fromStdString(Dir->Path("other.htm"));
        // A separate process changes the settings file, so the window can learn of the new entry
        // only by reading the file again. The script puts the path in front of the stored ones,
        // which needs the Files= line that opening mine.htm has written.
        QProcess Writer;
        Writer.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys\n"
                                     "t = open(sys.argv[1]).read()\n"
                                     "t = t.replace('Files=', 'Files=' + sys.argv[2] + ', ')\n"
                                     "open(sys.argv[1], 'w').write(t)\n"),
                      Conf(), Other});
        QVERIFY(Writer.waitForFinished());
        QCOMPARE(Writer.exitCode(), 0);
        // Opening a file makes the window store its list. Written from memory alone, the list
        // would lose other.htm; the order expected is the new file, the other program's, then the
        // older one. The entry is listed although no such file was made.
        Pad->OpenDocument(Made("again.htm"));
        const QStringList List = Recent();
        QCOMPARE(List.value(0), "&1 " + QString::fromStdString(Dir->Path("again.htm")));
        QCOMPARE(List.value(1), "&2 " + Other);
        QCOMPARE(List.value(2), "&3 " + QString::fromStdString(Dir->Path("mine.htm")));
    }

    void exitKey()
    {
        // The menu shows no key for Exit, yet Ctrl+Q has to trigger that same action, and just
        // once.
        QVERIFY(F()->ExitAction->shortcut().isEmpty());
        QSignalSpy Exit(F()->ExitAction, &QAction::triggered);
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(Exit.count(), 1);
        QTRY_VERIFY(!Pad->isVisible());
    }
    void secondShortcuts()
    {
        QCOMPARE(F()->CloseAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
        QVERIFY(F()->SaveAsAction->shortcut().isEmpty());
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_W, Qt::ControlModifier);
        // An empty name means that the document was closed.
        QCOMPARE(Frame->FileName(), std::string());
        // Disabled with no document: nothing.
        QTest::keyClick(Pad.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!QApplication::activeModalWidget());
        F()->NewAction->trigger();
        bool Shown = false;
        // Prepared before the key is pressed. Rejecting the dialog ends the command without a file
        // being written.
        WhenModal([&](QWidget* W) {
            Shown = true;
            static_cast<QDialog*>(W)->reject();
        });
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(Shown);
    }
};

int main(int argc, char** argv)
{
    return TestSupport::RunWindowTest<TestFileFormats>(argc, argv);
}

#include "tst_FileFormats.moc"
