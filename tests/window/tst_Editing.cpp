// The window's editing on the real widgets: the Edit menu and when its
// commands can act, the Find, Replace and Go to line boxes, the caret's
// panel, keys that must not type, and the View choices kept between runs.
#include "app/FPad.h"
#include "app/FPadForm.h"
#include "frames/HtmFrame.h"
#include "platform/application/Application.h"
#include "platform/editor/Colours.h"
#include "platform/editor/Memo.h"
#include "platform/widgets/StatusBar.h"
#include "platform/preview/LivePage.h"
#include "platform/preview/WebBrowser.h"
#include "support/PadFixture.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui_FindForm.h"
#include "ui_GoToLineForm.h"
#include "ui_HtmFrame.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QWebEngineView>
#include <QtTest>

#include <Qsci/qscilexerhtml.h>

#include <cctype>
#include <memory>

using namespace Orvane;
using namespace TestSupport;

namespace {
using S = QsciScintillaBase;
QString ConfigFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/Orvane/Orvane.conf";
}

// What the page answers to Script, as text.
QString PageAnswer(QWebEnginePage* Page, const QString& Script)
{
    auto Answer = std::make_shared<QVariant>();
    Page->runJavaScript(Script, [Answer](const QVariant& V) { *Answer = V.isValid() ? V : QVariant("<none>"); });
    if (!QTest::qWaitFor([&] { return Answer->isValid(); }, 10000)) return QStringLiteral("<no answer>");
    return Answer->toString();
}
} // namespace

class TestEditing : public TPadFixture {
    Q_OBJECT

    QString Caret() { return F()->StatusBar->PanelText(CaretPanel); }
    long Sci(int Message, unsigned long W = 0, long L = 0) { return Memo()->SendScintilla(Message, W, L); }
    std::string Selected()
    {
        const long A = Sci(S::SCI_GETSELECTIONSTART), B = Sci(S::SCI_GETSELECTIONEND);
        return Memo()->Text().substr(size_t(A), size_t(B - A));
    }

    // Loads Text through a real file, as the program would, and leaves the caret's widget ready
    // for keys. A second call in one test writes the same doc.htm again and opens it in the same
    // window.
    void Open(const std::string& Text)
    {
        const std::string Path = Dir->Path("doc.htm");
        WriteBytes(Path, Text);
        Pad->OpenDocument(Path);
        Memo()->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(Pad.get()));
    }

    // The Edit menu's commands that can act, by caption.
    QStringList Enabled()
    {
        QStringList R;
        for (QAction* A : F()->EditMenu->actions())
            if (!A->isSeparator() && A->isEnabled()) R << A->text().remove(u'&');
        return R;
    }

    // One form serves as both the Find and the Replace box; which it is shows in its title and in
    // the widgets that are visible. It is read from the window at each call, and findAgain() tests
    // it for null after the first search command.
    TFindForm* FindBox() { return F()->FindForm; }

    // Types into the open Find or Replace box and presses one of its buttons.
    void InBox(const QString& What, const QString& Button, QMap<QString, bool> Checks = {})
    {
        auto* U = FindBox()->Form();
        U->FindEdit->setText(What);
        const std::pair<QString, QCheckBox*> Boxes[] = {{"case", U->MatchCaseCheck},
                                                        {"word", U->WholeWordCheck},
                                                        {"regex", U->RegularExpressionCheck},
                                                        {"wrap", U->WrapAroundCheck}};
        // Only the boxes named in Checks are set. The others stay as the last search left them, so
        // a test that turned "regex" on has to pass it as false to get a plain search again.
        for (auto [Name, Box] : Boxes)
            if (Checks.contains(Name)) Box->setChecked(Checks[Name]);
        // The button is looked up by its object name, not its caption; a wrong name gives a null
        // pointer here. The click is handled before this returns, but the search may answer later,
        // which is why callers wait with QTRY macros.
        FindBox()->findChild<QPushButton*>(Button)->click();
    }

    // Turns to the rendered page with Ctrl+Tab and returns once it has loaded. It starts from the
    // editor, so the "Text" page has to be the one shown.
    void ToPreview()
    {
        // The spy has to exist before the key is sent, or a load that ends early would go
        // uncounted and the wait below would time out.
        QSignalSpy Loaded(Frame->Form()->HtmView, &TWebBrowser::LoadFinished);
        QTest::keyClick(Memo(), Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE(Frame->Form()->PageControl->ActivePage(), Frame->Form()->HtmSheet);
        // Loading runs in the web engine, and the first page of a test program also waits for the
        // engine to start, hence the longer limit than the default five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(Loaded.count(), 1, 15000);
    }

private Q_SLOTS:
    void init()
    {
        TPadFixture::init();
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Orvane", "Orvane").clear();
        QFile::remove(ConfigFile());
        SetApplicationTitle(QStringLiteral("Orvane"));
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    }

    // Close with the focus in the page shown, on "Preview" or in the editor:
    // nothing of the document is left to take typing, and Exit ends without
    // a question.
    void closeLeavesNothingToType_data()
    {
        QTest::addColumn<bool>("Preview");
        QTest::newRow("from the preview page") << true;
        QTest::newRow("from the editor") << false;
    }
    // Closes the document, then clicks each widget of the frame and types, as a user might. The
    // document must stay empty and unmodified, because one typed letter would bring up a question
    // on Exit.
    void closeLeavesNothingToType()
    {
        QFETCH(bool, Preview);
        Start();
        Open("<p>doc</p>");
        ToPreview(); // the page is made either way, to be clicked after Close
        // Kept across Close on purpose: the loop below clicks this same widget after the document
        // is gone.
        QWidget* Page = Frame->Form()->HtmView->View();
        QVERIFY(Page);
        if (Preview) {
            QTest::mouseClick(Page, Qt::LeftButton, {}, Page->rect().center());
            Page->setFocus();
        } else {
            // The key goes to the page, not the editor, since the page is what is shown now. It
            // also proves that Ctrl+Tab leads back to "Text".
            QTest::keyClick(Page, Qt::Key_Tab, Qt::ControlModifier);
            QTRY_COMPARE(Frame->Form()->PageControl->ActivePage(), Frame->Form()->TextSheet);
            Memo()->setFocus();
        }
        // Close by its action from the page: a key sent into the page passes
        // through the engine's own objects, which the sanitizer build cannot
        // check (they are built without type information).
        if (Preview)
            F()->CloseAction->trigger();
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        // Close takes effect before the action returns, so these are plain comparisons: no file
        // name, the bare title set in init(), and the "Text" page in front even when Close came
        // from the preview.
        QCOMPARE(Frame->FileName(), std::string());
        QCOMPARE(Pad->Caption(), QStringLiteral("Orvane"));
        QCOMPARE(Frame->Form()->PageControl->ActivePage(), Frame->Form()->TextSheet);
        // A click anywhere in the frame, then typing.
        for (QWidget* W : {static_cast<QWidget*>(Frame), static_cast<QWidget*>(Frame->Form()->PageControl),
                           static_cast<QWidget*>(Frame->Form()->TextSheet), static_cast<QWidget*>(Memo()),
                           Memo()->viewport(), Page}) {
            QTest::mouseClick(W, Qt::LeftButton, {}, W->rect().center());
            QWidget* Focus = QApplication::focusWidget();
            // Keys go where a real keyboard would send them, to the widget the click gave the
            // focus. Only when nothing has the focus are they sent straight to the clicked widget.
            QTest::keyClicks(Focus ? Focus : W, "typed");
            QTest::keyClick(Focus ? Focus : W, Qt::Key_Return);
            // Checked inside the loop so that the message gives the class of the widget that let
            // the typing through.
            QVERIFY2(!Frame->Modified(), W->metaObject()->className());
        }
        QCOMPARE(Memo()->Text(), std::string());
        QVERIFY(!Memo()->isVisible());
        QVERIFY(!F()->SaveAction->isEnabled());
        // Set up before Exit, because a modal question would hold trigger() in its own event loop.
        // Should one appear, it is rejected so that the test can go on, and *None reports it.
        auto None = WhenModal([](QWidget* W) { static_cast<QDialog*>(W)->reject(); }, 300);
        F()->ExitAction->trigger();
        QVERIFY(!*None);
        QVERIFY(!Pad->isVisible());
    }

    // Each command can act only when it has something to act on.
    void availability()
    {
        Start();
        const QStringList Always{"Paste",           "Find...",          "Find next",           "Find previous",
                                 "Replace...",      "Find in files...", "Go to line...",       "Go to matching tag",
                                 "Select element",  "Next misspelling", "Expand abbreviation", "Format document",
                                 "Open linked file"};
        QCOMPARE(Enabled(), Always); // a new, empty document
        for (QAction* A : {F()->ZoomInAction, F()->ZoomOutAction, F()->NormalSizeAction}) QVERIFY(A->isEnabled());
        Memo()->setFocus();
        QTest::keyClicks(Memo(), "abc");
        QCOMPARE(Enabled(), (QStringList{"Undo", "Paste", "Select all"} + Always.mid(1)));
        QTest::keyClick(Memo(), Qt::Key_Left, Qt::ShiftModifier);
        // The states follow the editor's next update of its view.
        // Format selection too, with text selected.
        QStringList Selected = QStringList{"Undo", "Cut", "Copy", "Paste", "Delete", "Select all"} + Always.mid(1);
        Selected.insert(Selected.indexOf(QStringLiteral("Format document")) + 1, QStringLiteral("Format selection"));
        QTRY_COMPARE(Enabled(), Selected);
        F()->UndoAction->trigger();
        QCOMPARE(Memo()->Text(), std::string());
        QTRY_VERIFY(F()->RedoAction->isEnabled());
        QVERIFY(!F()->UndoAction->isEnabled());
        F()->RedoAction->trigger();
        QCOMPARE(Memo()->Text(), std::string("abc"));

        // The clipboard is asked when the menu opens.
        QGuiApplication::clipboard()->clear();
        QMetaObject::invokeMethod(F()->EditMenu, "aboutToShow");
        QVERIFY(!F()->PasteAction->isEnabled());

        Frame->SetModified(false); // no "Save changes?"
        F()->CloseAction->trigger();
        // A folder's files can be looked through with no document open.
        QCOMPARE(Enabled(), QStringList{"Find in files..."});
        for (QAction* A : {F()->ZoomInAction, F()->ZoomOutAction, F()->NormalSizeAction}) QVERIFY(!A->isEnabled());
        QCOMPARE(Caret(), QString());
    }

    // The commands through the menu, as the frame can take them.
    void commands()
    {
        // The steps build on each other: "one two", cut 0 to 3 gives " two", paste at the end
        // gives " twoone", and deleting the leading blank gives "twoone".
        Start();
        Open("one two");
        F()->SelectAllAction->trigger();
        F()->CopyAction->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one two"));
        Sci(S::SCI_SETSEL, 0, 3);
        // trigger() on a disabled action does nothing, and the state follows the selection with a
        // delay. Without this wait the cut could be skipped silently.
        QTRY_VERIFY(F()->CutAction->isEnabled());
        F()->CutAction->trigger();
        QCOMPARE(Memo()->Text(), std::string(" two"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one"));
        // " two" is four bytes long, so 4 is the end of the text.
        Sci(S::SCI_SETSEL, 4, 4);
        F()->PasteAction->trigger();
        QCOMPARE(Memo()->Text(), std::string(" twoone"));
        Sci(S::SCI_SETSEL, 0, 1);
        QTRY_VERIFY(F()->DeleteAction->isEnabled());
        F()->DeleteAction->trigger();
        QCOMPARE(Memo()->Text(), std::string("twoone"));
        QVERIFY(Frame->Modified());
        // Cut and Copy with nothing selected leave the clipboard alone.
        Sci(S::SCI_SETSEL, 2, 2);
        // Sent to the frame directly, since the menu's actions are disabled without a selection
        // and would not reach the code under test.
        Frame->Edit(TEditCommand::Copy);
        Frame->Edit(TEditCommand::Cut);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one"));
        // Del without a selection deletes a character, as in any editor.
        QTest::keyClick(Memo(), Qt::Key_Delete);
        // The caret is at 2, so the first "o" of "twoone" goes. That only this letter is missing
        // also shows that the Cut above removed nothing.
        QCOMPARE(Memo()->Text(), std::string("twone"));
    }

    // Caret, Found and Length count bytes, not characters. Checks is a list of words looked up by
    // substring, and "nowrap" turns off wrapping, which is otherwise on.
    void find_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Caret");
        QTest::addColumn<QString>("What");
        QTest::addColumn<QString>("Checks"); // case, word, regex, nowrap
        QTest::addColumn<int>("Found");      // start of the match, -1: none
        QTest::addColumn<int>("Length");
        // The caret stands inside the first "abc", so that one is passed over and the match at 4
        // is taken.
        QTest::newRow("ahead") << "abc abc" << 1 << "abc"
                               << "" << 4 << 3;
        QTest::newRow("wraps around") << "abc xyz" << 5 << "abc"
                                      << "" << 0 << 3;
        QTest::newRow("no wrap") << "abc xyz" << 5 << "abc"
                                 << "nowrap" << -1 << 0;
        QTest::newRow("absent") << "abc" << 0 << "q"
                                << "" << -1 << 0;
        QTest::newRow("any case") << "x ABC" << 0 << "abc"
                                  << "" << 2 << 3;
        QTest::newRow("match case") << "ABC abc" << 0 << "abc"
                                    << "case" << 4 << 3;
        QTest::newRow("whole word") << "abcd abc" << 0 << "abc"
                                    << "word" << 5 << 3;
        QTest::newRow("regular expression") << "ab aab" << 0 << "a{2}b"
                                            << "regex" << 3 << 3;
        // The "ab" at 1 follows an "x" and so does not begin a word. The search has to go on to
        // the "ab" at 4 instead of giving up at the first match that fails the test.
        QTest::newRow("expression, whole word") << "xab ab" << 0 << "a+b"
                                                << "regex word" << 4 << 2;
        // Ignoring case has to work beyond ASCII. The accented letter takes two bytes, so the six
        // letters make a match of length 7, from 4 to 11.
        QTest::newRow("accented capital") << "une \xc3\x89toile" << 0 << "\xc3\xa9toile"
                                          << "" << 4 << 7;
        // The pattern reaches the box as b\r\nc, with the escapes spelled out. It matches four
        // bytes from 1: the b, the CR, the LF and the c.
        QTest::newRow("expression across lines") << "ab\r\ncd" << 0 << "b\\r\\nc"
                                                 << "regex" << 1 << 4;
        // The match is the "b" alone: "$" has to hold before the CR of a CR LF pair, and the CR
        // must not become part of the match.
        QTest::newRow("$ before a line break") << "ab\r\ncd" << 0 << "b$"
                                               << "regex" << 1 << 1;
        // The text's first word takes bytes 0 to 4 and the blank is at 5, so the next accented
        // letter is found at 6 and is two bytes long.
        QTest::newRow("bytes beyond ASCII") << "\xc3\xa9t\xc3\xa9 \xc3\xa9" << 5 << "\xc3\xa9"
                                            << "" << 6 << 2;
    }
    void find()
    {
        QFETCH(QString, Text);
        QFETCH(int, Caret);
        QFETCH(QString, What);
        QFETCH(QString, Checks);
        QFETCH(int, Found);
        QFETCH(int, Length);
        Start();
        Open(Text.toStdString());
        // The caret is placed before the box opens, because the search starts from it.
        Sci(S::SCI_GOTOPOS, Caret);
        F()->FindAction->trigger();
        QVERIFY(FindBox()->isVisible());
        QCOMPARE(FindBox()->windowTitle(), QStringLiteral("Find"));
        QVERIFY(!FindBox()->isModal());
        QVERIFY(!FindBox()->Form()->ReplaceEdit->isVisible());
        auto Box = AnswerBox();
        // Sets each of the four check boxes, so a row does not depend on the states the box opens
        // with.
        InBox(What, "FindNextButton",
              {{"case", Checks.contains("case")},
               {"word", Checks.contains("word")},
               {"regex", Checks.contains("regex")},
               {"wrap", !Checks.contains("nowrap")}});
        // A failed search leaves the caret where it was and says so in a box without an icon.
        if (Found < 0) {
            QTRY_VERIFY(Box->Seen);
            QCOMPARE(Box->Text, "Cannot find \"" + What + "\"");
            QCOMPARE(Box->Icon, QMessageBox::NoIcon);
            QCOMPARE(Sci(S::SCI_GETCURRENTPOS), long(Caret));
            return;
        }
        QTRY_COMPARE(Sci(S::SCI_GETSELECTIONSTART), long(Found));
        QCOMPARE(Sci(S::SCI_GETSELECTIONEND), long(Found + Length));
        QVERIFY(!Box->Seen);
        QVERIFY(FindBox()->isVisible()); // it stays open for the next one
    }

    // F3 and Shift+F3 repeat the last search without the box; the box
    // starts with a selection that lies on one line.
    void findAgain()
    {
        // Each line is "ab" and CR LF, four bytes, so the three matches start at 0, 4 and 8.
        Start();
        Open("ab\r\nab\r\nab\r\n");
        F()->FindNextAction->trigger(); // nothing looked for yet: the box
        QVERIFY(FindBox() && FindBox()->isVisible());
        InBox("ab", "FindNextButton");
        QTRY_COMPARE(Selected(), std::string("ab"));
        QCOMPARE(Sci(S::SCI_GETSELECTIONSTART), 0L);
        // F3 and Shift+F3 are meant to work with the box closed, so it is closed first and checked
        // again after the three searches.
        FindBox()->Form()->CancelButton->click();
        QVERIFY(!FindBox()->isVisible());
        // The window takes the keys again once the box has gone (a window
        // manager's part, which the offscreen platform leaves to us).
        Pad->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Pad.get()));
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_F3);
        QTRY_COMPARE(Sci(S::SCI_GETSELECTIONSTART), 4L);
        QTest::keyClick(Memo(), Qt::Key_F3);
        QTRY_COMPARE(Sci(S::SCI_GETSELECTIONSTART), 8L);
        QTest::keyClick(Memo(), Qt::Key_F3, Qt::ShiftModifier);
        QTRY_COMPARE(Sci(S::SCI_GETSELECTIONSTART), 4L);
        QVERIFY(!FindBox()->isVisible());

        // F3 in the box looks for what it holds now.
        F()->FindAction->trigger();
        // The last search was for "ab". Finding a lone "b" shows that F3 took the text now in the
        // box.
        FindBox()->Form()->FindEdit->setText("b");
        FindBox()->activateWindow();
        QTRY_VERIFY(FindBox()->isActiveWindow());
        QTest::keyClick(FindBox()->Form()->FindEdit, Qt::Key_F3);
        QTRY_COMPARE(Selected(), std::string("b"));
        FindBox()->Form()->CancelButton->click();

        // Selects the "a" of the second line. The box takes it over and marks it, so that typing
        // replaces it.
        Sci(S::SCI_SETSEL, 4, 5);
        F()->FindAction->trigger();
        QCOMPARE(FindBox()->Form()->FindEdit->text(), QStringLiteral("a"));
        QCOMPARE(FindBox()->Form()->FindEdit->selectedText(), QStringLiteral("a"));
        // From 0 to 5 the selection runs over the first line break into the second line, so the
        // box keeps the "a" it had.
        Sci(S::SCI_SETSEL, 0, 5);
        F()->FindAction->trigger();
        QCOMPARE(FindBox()->Form()->FindEdit->text(), QStringLiteral("a")); // two lines: kept
        // A pattern that does not compile: the error box.
        auto Box = AnswerBox();
        // The number in the message is an offset into the pattern: 2 is just past "a(", where the
        // closing parenthesis was still expected.
        InBox("a(", "FindNextButton", {{"regex", true}});
        QTRY_VERIFY(Box->Seen);
        QCOMPARE(Box->Text, QStringLiteral("Invalid regular expression: missing closing parenthesis at 2."));
    }

    // Cancel (or Escape) in the box ends a search still under way: it
    // answers nothing, and the next search answers as usual.
    void cancelFromTheBox()
    {
        Start();
        // Built to be slow: from each "a" the pattern runs to the end of the letters and fails at
        // the line break. That is about 200000 x 200000 / 2, or 2 x 10^10 steps, so the search is
        // sure to be running when Cancel is pressed.
        Open(std::string(200000, 'a') + "\r\nb");
        F()->FindAction->trigger();
        auto Box = AnswerBox();
        InBox("(?:a|x)*b", "FindNextButton", {{"regex", true}});
        // Read straight after the click, with no wait between, so it also shows that the click
        // returned before the search was done.
        QVERIFY(Memo()->Searching());
        FindBox()->Form()->CancelButton->click();
        QVERIFY(!Memo()->Searching());
        F()->FindAction->trigger();
        // "regex" is turned off by name, because InBox() leaves boxes it is not told about as they
        // were.
        InBox("b", "FindNextButton", {{"regex", false}});
        QTRY_COMPARE(Selected(), std::string("b"));
        // The one AnswerBox() spans both searches, so a late "Cannot find" or error from the
        // cancelled one would be seen here.
        QVERIFY(!Box->Seen);
        CancelPendingAnswers();
    }

    // Closing the document or the window while an expression search is in
    // one long match (the first part of a 900 kB line, over a second) does
    // not wait for it: the search's thread is still at work when the close
    // returns, and finishes later without a word to the window that is gone.
    void closeWhileSearching_data()
    {
        QTest::addColumn<bool>("Window");
        QTest::newRow("the document") << false;
        QTest::newRow("the window") << true;
    }
    void closeWhileSearching()
    {
        QFETCH(bool, Window);
        Start();
        Open(std::string(900000, 'a') + "\r\nb");
        F()->FindAction->trigger();
        auto Box = AnswerBox();
        const struct TForget {
            ~TForget() { CancelPendingAnswers(); }
        } Forget;
        InBox("(?:a|x)*b", "FindNextButton", {{"regex", true}});
        QVERIFY(Memo()->Searching());
        QTest::qWait(200); // into its first match
        if (Window) {
            F()->ExitAction->trigger();
            QVERIFY(!Pad->isVisible());
            Pad.reset();
        } else {
            F()->CloseAction->trigger();
            QCOMPARE(Frame->FileName(), std::string());
            QCOMPARE(Memo()->Text(), std::string());
        }
        QVERIFY2(TMemo::SearchThreads() >= 1, "the close waited for the search's match");
        QTRY_COMPARE_WITH_TIMEOUT(TMemo::SearchThreads(), 0, 30000);
        QVERIFY(!Box->Seen);
    }

    // Goes through Replace, Replace all, its undo, and expressions on one text. Each part starts
    // from the text the part before it left.
    void replace()
    {
        Start();
        Open("cat cat dog cat");
        F()->ReplaceAction->trigger();
        QCOMPARE(FindBox()->windowTitle(), QStringLiteral("Replace"));
        QVERIFY(FindBox()->Form()->ReplaceEdit->isVisible());
        QStringList Buttons;
        // Compares captions of the visible buttons only, in the order of the form's children, so a
        // button that is hidden for Find would be missed here if it stayed hidden.
        for (QPushButton* B : FindBox()->findChildren<QPushButton*>())
            if (B->isVisible()) Buttons << B->text();
        QCOMPARE(Buttons, (QStringList{"Find next", "Replace", "Replace all", "Cancel"}));
        FindBox()->Form()->ReplaceEdit->setText("cow");
        // Replace on no match only finds; on the match, replaces and finds on.
        InBox("cat", "ReplaceButton");
        QTRY_COMPARE(Selected(), std::string("cat"));
        QCOMPARE(Memo()->Text(), std::string("cat cat dog cat"));
        // The "cat" at 0 is now selected and matches, so this second press replaces it and moves
        // on to the one at 4.
        InBox("cat", "ReplaceButton");
        QTRY_COMPARE(Sci(S::SCI_GETSELECTIONSTART), 4L);
        QCOMPARE(Memo()->Text(), std::string("cow cat dog cat"));

        // Replace all: one step to undo, the count in the hint panel.
        InBox("cat", "ReplaceAllButton");
        // Two "cat" are left, at 4 and 12. The count goes to the status bar, so no box has to be
        // answered.
        QTRY_COMPARE(F()->StatusBar->PanelText(HintPanel), QStringLiteral("2 replaced"));
        QCOMPARE(Memo()->Text(), std::string("cow cow dog cow"));
        // A single Undo brings back both words, but not the "cow" that the earlier Replace made.
        F()->UndoAction->trigger();
        QCOMPARE(Memo()->Text(), std::string("cow cat dog cat"));

        // Expressions: groups in the replacement, empty matches end.
        FindBox()->Form()->ReplaceEdit->setText("<\\1>");
        // Matches "cow", "cat" and "cat" but not "dog", and puts each back between angle brackets
        // through group 1.
        InBox("(c\\w+)", "ReplaceAllButton", {{"regex", true}});
        QTRY_COMPARE(Memo()->Text(), std::string("<cow> <cat> dog <cat>"));
        FindBox()->Form()->ReplaceEdit->setText("-");
        // The text is now 21 characters long and has no "x", so x* matches emptily before each
        // character and once at the end: 22 times. The search has to step forward after an empty
        // match, or it would not end.
        InBox("x*", "ReplaceAllButton", {{"regex", true}});
        QTRY_COMPARE(F()->StatusBar->PanelText(HintPanel), QStringLiteral("22 replaced"));
    }

    void goToLine_data()
    {
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<int>("Line"); // 0: refused
        QTest::newRow("first") << "1" << 1;
        QTest::newRow("last") << "4" << 4;
        QTest::newRow("beyond") << "5" << 0;
        QTest::newRow("zero") << "0" << 0;
    }
    void goToLine()
    {
        QFETCH(QString, Typed);
        QFETCH(int, Line);
        Start();
        // The lines start at 0, 3, 7 and 12. Position 5 is the end of "bb", so the box opens with
        // 2.
        Open("a\r\nbb\r\nccc\r\ndddd");
        Sci(S::SCI_GOTOPOS, 5);
        F()->GoToLineAction->trigger();
        auto* Box = F()->GoToLineForm;
        QVERIFY(Box->isVisible() && !Box->isModal());
        QCOMPARE(Box->windowTitle(), QStringLiteral("Go to line"));
        QCOMPARE(Box->Form()->LineEdit->text(), QStringLiteral("2")); // where the caret is
        auto Message = AnswerBox();
        Box->Form()->LineEdit->setText(Typed);
        Box->Form()->OkButton->click();
        // A refused number leaves the box open for another try and the caret at 5. Zero gets the
        // same message as a number that is too large.
        if (Line == 0) {
            QTRY_VERIFY(Message->Seen);
            QCOMPARE(Message->Text, QStringLiteral("The line number is beyond the total number of lines"));
            QVERIFY(Box->isVisible());
            QCOMPARE(Sci(S::SCI_GETCURRENTPOS), 5L);
            return;
        }
        QVERIFY(!Box->isVisible());
        QCOMPARE(Memo()->CaretLine(), Line);
        QCOMPARE(Sci(S::SCI_GETCURRENTPOS), Sci(S::SCI_POSITIONFROMLINE, Line - 1));
        QTRY_COMPARE(Caret(), QStringLiteral("Ln %1, Col 1").arg(Line));
    }

    // With Tab indenting, Tab stays in the text and Ctrl+Tab still turns
    // the page.
    void tabIndentsKeepPageKeys()
    {
        Start();
        Open("<p>x</p>");
        // Tab indenting is off in a new configuration, as viewChoices() checks, so this turns it
        // on.
        F()->TabIndentsAction->trigger();
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_Tab);
        // The indent is two blanks, not a tab character.
        QCOMPARE(Memo()->Text(), std::string("  <p>x</p>"));
        QVERIFY(Memo()->hasFocus());
        ToPreview();
    }

    // On the rendered page: Find looks in it; Replace and Go to line rest.
    void preview()
    {
        Start();
        Open("<p>Hello page</p>");
        ToPreview();
        QCOMPARE(Caret(), QString());
        QVERIFY(!F()->ReplaceAction->isEnabled());
        QVERIFY(!F()->GoToLineAction->isEnabled());
        QVERIFY(!F()->GoToMatchingTagAction->isEnabled());
        QVERIFY(!F()->SelectElementAction->isEnabled());
        QVERIFY(!F()->UndoAction->isEnabled());
        QVERIFY(F()->FindAction->isEnabled());
        F()->FindAction->trigger();
        // The page's own search has no regular expressions, so the box must not offer them here.
        QVERIFY(!FindBox()->Form()->RegularExpressionCheck->isEnabled());
        // Three states in one number: -1 while no answer has come, 0 for not found and 1 for
        // found. A bool could not tell a late answer from a failed search.
        int Found = -1;
        Frame->FindText({"page"}, true, [&](bool F) { Found = F; });
        QTRY_COMPARE_WITH_TIMEOUT(Found, 1, 10000);
        auto Box = AnswerBox();
        // A failed search in the page has to end in the same message as one in the text, though
        // the answer comes from the engine and takes longer.
        InBox("absent", "FindNextButton");
        QTRY_VERIFY_WITH_TIMEOUT(Box->Seen, 10000);
        QCOMPARE(Box->Text, QStringLiteral("Cannot find \"absent\""));

        // Zoom applies to the page here, to the text on "Text".
        auto* View = qobject_cast<QWebEngineView*>(Frame->Form()->HtmView->View());
        F()->ZoomInAction->trigger();
        // One step on the page's scale. The text's zoom must stay at 0, since the two are kept
        // apart.
        QCOMPARE(View->zoomFactor(), THtmFrame::PageZoomFactor(1));
        QCOMPARE(Memo()->Zoom(), 0);
        F()->NormalSizeAction->trigger();
        QCOMPARE(View->zoomFactor(), 1.0);
    }

    void caretPanel()
    {
        Start();
        QCOMPARE(Caret(), QStringLiteral("Ln 1, Col 1"));
        // Five bytes before the line break but three characters, so End gives column 4; counted in
        // bytes it would be 6.
        Open("\xc3\xa9t\xc3\xa9\r\n");
        QTest::keyClick(Memo(), Qt::Key_End);
        QTRY_COMPARE(Caret(), QStringLiteral("Ln 1, Col 4")); // characters, not bytes
        QTest::keyClick(Memo(), Qt::Key_Down);
        QTest::keyClicks(Memo(), "ab");
        QTRY_COMPARE(Caret(), QStringLiteral("Ln 2, Col 3"));

        // On a long line, through edits before and after the caret.
        Open("\xc3\xa9" + std::string(300000, 'a'));
        // Each step starts where the last one ended. The line has 300001 characters, so End is
        // column 300002. After the insertion, Home and "b" it has 300003, and Ctrl+Right runs over
        // this single word to column 300004.
        const std::pair<std::function<void()>, int> Steps[] = {
            {[&] { QTest::keyClick(Memo(), Qt::Key_End); }, 300002},
            {[&] { QTest::keyClick(Memo(), Qt::Key_Backspace); }, 300001},
            {[&] { QTest::keyClick(Memo(), Qt::Key_Left); }, 300000},
            {[&] { Sci(S::SCI_INSERTTEXT, 0, long("xy")); }, 300002}, // before the caret
            {[&] { QTest::keyClick(Memo(), Qt::Key_Home); }, 1},
            {[&] { QTest::keyClick(Memo(), 'b'); }, 2},
            {[&] { QTest::keyClick(Memo(), Qt::Key_Right, Qt::ControlModifier); }, 300004},
        };
        for (const auto& [Step, Column] : Steps) {
            Step();
            QTRY_COMPARE(Caret(), QStringLiteral("Ln 1, Col %1").arg(Column));
        }
    }

    // Combinations that no plain edit control types or acts on.
    void keysThatDoNothing_data()
    {
        QTest::addColumn<int>("Key");
        QTest::addColumn<int>("Modifiers");
        // The columns are declared as int, and a data row must stream exactly the declared type,
        // so the enumerators are converted here.
        const int C = Qt::ControlModifier, A = Qt::AltModifier, Sh = Qt::ShiftModifier;
        QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << C;
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << C;
        QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << C;
        QTest::newRow("Ctrl+.") << int(Qt::Key_Period) << C;
        QTest::newRow("Ctrl+,") << int(Qt::Key_Comma) << C;
        QTest::newRow("Alt+x") << int(Qt::Key_X) << A;
        QTest::newRow("Alt+1") << int(Qt::Key_1) << A;
        QTest::newRow("Super+a") << int(Qt::Key_A) << int(Qt::MetaModifier);
        // From here on the rows are mostly Scintilla's own default commands, such as cutting,
        // duplicating or transposing a line and changing case. They would act if the editor still
        // had them bound.
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << C;
        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << C;
        QTest::newRow("Ctrl+T") << int(Qt::Key_T) << C;
        QTest::newRow("Ctrl+U") << int(Qt::Key_U) << C;
        QTest::newRow("Ctrl+Shift+U") << int(Qt::Key_U) << (C | Sh);
        QTest::newRow("Ctrl+Shift+L") << int(Qt::Key_L) << (C | Sh);
        QTest::newRow("Ctrl+Shift+Backspace") << int(Qt::Key_Backspace) << (C | Sh);
        QTest::newRow("Alt+Shift+Down") << int(Qt::Key_Down) << (A | Sh);
    }
    void keysThatDoNothing()
    {
        QFETCH(int, Key);
        QFETCH(int, Modifiers);
        Start();
        Open("one\r\ntwo");
        // Between the "t" and the "w" of the second line, so that a command on a line, a word or a
        // character would have something to change.
        Sci(S::SCI_GOTOPOS, 6);
        const std::string Text = Memo()->Text();
        QTest::keyClick(Memo(), Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
        QCOMPARE(Memo()->Text(), Text);
        // The text alone would not show a key that only copies; the clipboard still holding
        // init()'s text does.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("clip"));
        QVERIFY(!Frame->Modified());
    }

    // The plain edit control's keys still act.
    void keysThatAct_data()
    {
        QTest::addColumn<int>("Key");
        QTest::addColumn<int>("Modifiers");
        QTest::addColumn<QString>("Text");
        const int C = Qt::ControlModifier, Sh = Qt::ShiftModifier;
        const int A = Qt::AltModifier;
        // The caret is at 7, the end of "two": the word goes and the blanks on both sides stay. In
        // the next row Ctrl+Del takes only the one blank before "three".
        QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << C << "one  three";
        QTest::newRow("Ctrl+Del") << int(Qt::Key_Delete) << C << "one twothree";
        QTest::newRow("Shift+Del cuts") << int(Qt::Key_Delete) << Sh << "one  three";
        QTest::newRow("Shift+Ins pastes") << int(Qt::Key_Insert) << Sh << "one twoclip three";
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << C << "one two three";
        QTest::newRow("Alt+Backspace") << int(Qt::Key_Backspace) << A << "one two three";
    }
    void keysThatAct()
    {
        QFETCH(int, Key);
        QFETCH(int, Modifiers);
        QFETCH(QString, Text);
        Start();
        Open("one two three");
        Sci(S::SCI_GOTOPOS, 7);
        // The two undo rows type an "x" first and expect the text without it, which is how the
        // file was opened.
        if (Modifiers == Qt::AltModifier || Key == Qt::Key_Z) QTest::keyClick(Memo(), 'x'); // something to undo
        const bool Cut = Key == Qt::Key_Delete && Modifiers == Qt::ShiftModifier;
        // Shift+Del cuts only a selection, so "two" is selected for that row alone.
        if (Cut) Sci(S::SCI_SETSEL, 4, 7);
        QTest::keyClick(Memo(), Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
        if (Cut) QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("two"));
        QCOMPARE(QString::fromStdString(Memo()->Text()), Text);
    }

    // Ctrl+Ins copies, Ctrl+arrows move by words, Insert toggles overtype.
    void movingKeys()
    {
        Start();
        Open("one two three");
        QTest::keyClick(Memo(), Qt::Key_Right, Qt::ControlModifier);
        // Ctrl+Right stops at the start of the next word, not at the end of this one. For that
        // reason the selection made next takes in the blank after "two".
        QCOMPARE(Sci(S::SCI_GETCURRENTPOS), 4L);
        QTest::keyClick(Memo(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Selected(), std::string("two "));
        QTest::keyClick(Memo(), Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("two "));
        QTest::keyClick(Memo(), Qt::Key_End);
        QTest::keyClick(Memo(), Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(Selected(), std::string("one two three"));
        QTest::keyClick(Memo(), Qt::Key_Home);
        QTest::keyClick(Memo(), Qt::Key_Insert);
        // In overtype the two letters replace "on". Had Insert not switched the mode, the text
        // would be "ONone two three".
        QTest::keyClicks(Memo(), "ON");
        QCOMPARE(Memo()->Text(), std::string("ONe two three"));
    }

    // Colouring, line numbers, wrap and zoom: what they change, and that
    // they are kept in the user's configuration folder, and only they.
    void viewChoices()
    {
        Start();
        QVERIFY(F()->ColouringAction->isChecked());
        QVERIFY(!F()->LineNumbersAction->isChecked());
        QVERIFY(!F()->WordWrapAction->isChecked());
        Open("<p class=\"a\">x</p>\r\n<script>var a = 1;</script>\r\n");
        QCOMPARE(Sci(S::SCI_GETLEXER), long(S::SCLEX_HTML));
        QTRY_VERIFY(Sci(S::SCI_GETSTYLEAT, 1) != 0); // the tag is coloured
        // No choice changed, none written (the file opened went to the
        // list of recent files kept there).
        QCOMPARE(QSettings(ConfigFile(), QSettings::IniFormat).allKeys(), QStringList{"Recent/Files"});

        F()->ColouringAction->trigger();
        QVERIFY(!F()->ColouringAction->isChecked());
        QCOMPARE(Sci(S::SCI_GETLEXER), long(S::SCLEX_CONTAINER));
        QTRY_VERIFY(Sci(S::SCI_GETENDSTYLED) == long(Memo()->TextLength()));
        QVERIFY(Sci(S::SCI_GETSTYLEAT, 0) <= 1 && Sci(S::SCI_GETSTYLEAT, 1) <= 1); // no colour left
        F()->LineNumbersAction->trigger();
        QVERIFY(Sci(S::SCI_GETMARGINWIDTHN, 0) > 0);
        F()->WordWrapAction->trigger();
        QCOMPARE(Sci(S::SCI_GETWRAPMODE), long(S::SC_WRAP_WORD));
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(Memo(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(Memo()->Zoom(), 2);
        QWheelEvent Wheel(QPointF(5, 5), Memo()->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Memo()->viewport(), &Wheel);
        QCOMPARE(Memo()->Zoom(), 1);
        QVERIFY(QFile::exists(ConfigFile()));
        // The tag tools' choices, and View > Check spelling after them.
        auto Choices = [&] {
            return QList<QAction*>{F()->CloseTagsAction, F()->SuggestAction, F()->FoldAction, F()->TabIndentsAction,
                                   Pad->findChild<QAction*>("CheckSpellingAction")};
        };
        for (QAction* A : Choices()) {
            QVERIFY(!A->isChecked());
            A->trigger();
        }

        // The next run starts with them.
        Pad.reset();
        Start();
        QVERIFY(!F()->ColouringAction->isChecked());
        QVERIFY(F()->LineNumbersAction->isChecked());
        QVERIFY(F()->WordWrapAction->isChecked());
        QCOMPARE(Memo()->Zoom(), 1);
        for (QAction* A : Choices()) QVERIFY2(A->isChecked(), qPrintable(A->text()));
        const TViewOptions Kept1 = Frame->ViewOptions();
        QVERIFY(Kept1.CloseTags && Kept1.SuggestAsYouType && Kept1.FoldElements && Kept1.TabIndents &&
                Kept1.CheckSpelling);
        QSettings Kept(ConfigFile(), QSettings::IniFormat);
        QCOMPARE(
            Kept.allKeys(),
            (QStringList{"Recent/Files", "View/CheckSpelling", "View/CloseTags", "View/Colours",
                         "View/ExpandAbbreviationsWithTab", "View/FoldElements", "View/LineNumbers", "View/LivePreview",
                         "View/LivePreviewFollows", "View/LivePreviewOutline", "View/LivePreviewSplit",
                         "View/LivePreviewWidth", "View/PageZoom", "View/SuggestAsYouType", "View/SyntaxColouring",
                         "View/TabIndents", "View/TextZoom", "View/WordWrap"}));
        F()->NormalSizeAction->trigger();
        QCOMPARE(Memo()->Zoom(), 0);
        F()->LineNumbersAction->trigger();
        QCOMPARE(Sci(S::SCI_GETMARGINWIDTHN, 0), 0L);

        // What another program left there is taken only where it makes sense.
        Pad.reset();
        {
            QSettings Odd(ConfigFile(), QSettings::IniFormat);
            Odd.setValue("View/TextZoom", 5000);
            Odd.setValue("View/SyntaxColouring", "maybe");
        }
        Start();
        QCOMPARE(Memo()->Zoom(), TMemo::MaxZoom);
        QVERIFY(F()->ColouringAction->isChecked());
    }

    // View > Colours, beside the colouring: "As the desktop" at first;
    // "Dark" restyles the open page at once and is kept for the next run,
    // while the desktop's palette is left alone and the pages that render
    // the document, "Preview" and the live page, show its own colours.
    void colourChoices()
    {
        Start();
        auto* Menu = Pad->findChild<QMenu*>("ColoursMenu");
        QVERIFY(Menu);
        const QList<QAction*> View = F()->View1->actions();
        QCOMPARE(View.value(View.indexOf(F()->ColouringAction) + 1), Menu->menuAction());
        QCOMPARE(Menu->menuAction()->text().remove(u'&'), QString("Colours"));
        QStringList Items;
        for (QAction* A : Menu->actions()) Items << A->text().remove(u'&');
        QCOMPARE(Items, (QStringList{"Light", "Dark", "As the desktop"}));
        QVERIFY(Menu->actions()[2]->isChecked());
        Open("<p>x</p>\r\n");
        QTRY_VERIFY(Sci(S::SCI_GETSTYLEAT, 1) != 0);
        const QPalette Desktop = Memo()->palette();
        QCOMPARE(Memo()->Colours(), LightColours(Desktop));

        Menu->actions()[1]->trigger();
        QVERIFY(Menu->actions()[1]->isChecked() && !Menu->actions()[2]->isChecked());
        const TColourSet Dark = DarkColours();
        QCOMPARE(Memo()->Colours(), Dark);
        QCOMPARE(Sci(S::SCI_STYLEGETBACK, S::STYLE_DEFAULT), ScintillaColour(Dark.Background));
        QsciLexerHTML Lexer;
        QCOMPARE(Sci(S::SCI_STYLEGETFORE, QsciLexerHTML::Tag),
                 ScintillaColour(Dark.StyleColour(Lexer, QsciLexerHTML::Tag)));
        QCOMPARE(Memo()->palette(), Desktop);
        QCOMPARE(QApplication::palette(), Desktop);
        QCOMPARE(QSettings(ConfigFile(), QSettings::IniFormat).value("View/Colours").toString(), QString("dark"));

        const QString Looks = "getComputedStyle(document.body).color + ' ' + "
                              "matchMedia('(prefers-color-scheme: dark)').matches";
        F()->LiveBesideAction->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(Frame->LivePage() && Frame->LivePage()->View() && !Frame->LivePage()->Updating(),
                                 15000);
        auto* Live = qobject_cast<QWebEngineView*>(Frame->LivePage()->View())->page();
        QCOMPARE(PageAnswer(Live, Looks), QString("rgb(0, 0, 0) false"));
        QCOMPARE(Live->backgroundColor(), QColor(Qt::white));
        F()->LiveBesideAction->trigger();
        Memo()->setFocus();
        ToPreview();
        auto* Page = qobject_cast<QWebEngineView*>(Frame->Form()->HtmView->View())->page();
        QCOMPARE(PageAnswer(Page, Looks), QString("rgb(0, 0, 0) false"));
        QCOMPARE(Page->backgroundColor(), QColor(Qt::white));

        Pad.reset();
        Start();
        QVERIFY(Pad->findChild<QMenu*>("ColoursMenu")->actions()[1]->isChecked());
        QCOMPARE(Memo()->ColourChoice(), TColourChoice::Dark);
    }

    // The line numbers' margin is as wide as the largest number needs.
    void lineNumberWidth()
    {
        Start();
        F()->LineNumbersAction->trigger();
        Open("a");
        const long One = Sci(S::SCI_GETMARGINWIDTHN, 0);
        std::string Many;
        for (int I = 0; I < 10000; ++I) Many += "x\r\n";
        Open(Many);
        QVERIFY(One >= Sci(S::SCI_TEXTWIDTH, S::STYLE_LINENUMBER, long("1")));
        // Compared with the width for one line, to show that the margin grows when a longer
        // document is opened while it is already visible.
        QTRY_VERIFY(Sci(S::SCI_GETMARGINWIDTHN, 0) > One);
        QVERIFY(Sci(S::SCI_GETMARGINWIDTHN, 0) >= Sci(S::SCI_TEXTWIDTH, S::STYLE_LINENUMBER, long("10001")));
    }

    // Too large a document is shown without colours, and the item says why.
    // A line's length counts its CR, not its LF.
    void colouringLimits_data()
    {
        QTest::addColumn<QByteArray>("Text");
        QTest::addColumn<QString>("Hint");
        // Length is without the line break. As the CR counts and the LF does not, Lines(1, 99999)
        // makes a line of 100000, just within the limit, and Lines(1, 100000) one too long.
        auto Lines = [](int Count, int Length) {
            const QByteArray Line = "<b>" + QByteArray(Length - 3, 'x') + "\r\n";
            return Line.repeated(Count);
        };
        // 3000 lines of 62 bytes, 186000 in all. A long line between two such blocks has to be
        // found in the middle of the text, and short lines must not be added up.
        const QByteArray Short = Lines(3000, 60);
        const QString Off = "Syntax colouring is off: the document has a line longer than 100 kB";
        const QString On = "Colour the HTML with its CSS and JavaScript";
        // A line is 1022 bytes and its break, 1024 in all, so 17 x 1024 lines make 17 MB with no
        // long line among them.
        QTest::newRow("17 MB") << Lines(17 * 1024, 1022)
                               << "Syntax colouring is off: the document is larger than 16 MB";
        QTest::newRow("a 150 kB line") << Lines(2, 149998) << Off;
        QTest::newRow("a 90 kB line") << Lines(2, 89998) << On;
        QTest::newRow("100000 bytes among short lines") << Short + Lines(1, 99999) + Short << On;
        QTest::newRow("100001 bytes among short lines") << Short + Lines(1, 100000) + Short << Off;
        // Without a break there is no CR to count, so 100000 letters are exactly at the limit.
        QTest::newRow("the last line, 100000 bytes, no break") << Short + QByteArray(100000, 'y') << On;
        QTest::newRow("the last line, 100001 bytes, no break") << Short + QByteArray(100001, 'y') << Off;
        QTest::newRow("short lines only") << Short + Short + Short << On;
    }
    void colouringLimits()
    {
        QFETCH(QByteArray, Text);
        QFETCH(QString, Hint);
        Start();
        Open(Text.toStdString());
        // The expected state is read from the hint's first word: the one for colours shown begins
        // with "Colour", the two for colours off with "Syntax".
        const bool Shown = Hint.startsWith("Colour");
        QCOMPARE(F()->ColouringAction->isChecked(), Shown);
        QCOMPARE(F()->ColouringAction->statusTip(), Hint);
        QCOMPARE(Frame->Colouring() == TColouring::Shown, Shown);
        if (Shown) return;
        // Asking again changes nothing for this document, nor the choice.
        F()->ColouringAction->trigger();
        // Triggering a checkable action flips its tick, so the window has to take the tick back
        // here while the user's choice stays on.
        QVERIFY(!F()->ColouringAction->isChecked());
        QVERIFY(Frame->ViewOptions().Colouring);
        // The next document that fits is coloured again.
        Open("<p>small</p>");
        QVERIFY(F()->ColouringAction->isChecked());
    }

    // Uncoloured text is styled in runs of letters and digits and runs of the
    // rest, in two styles that look alike, whatever the palette: on a long
    // line, after a load and after edits; a multi-byte character's bytes
    // are never split between them.
    void uncolouredRuns()
    {
        Start();
        // Holds characters of two, three and four bytes, some of them next to ASCII letters,
        // digits or an underscore, so that runs begin and end around each kind.
        std::string Cell = "<span class=\"w\">l\xc3\xa9 \xe2\x82\xac_x9 \xf0\x9f\x98\x80</span> ";
        std::string Text;
        while (Text.size() < 150000) Text += Cell;
        // The cells hold no line break, so the text is one line of over 150000 bytes, past the
        // limit for colours.
        Open(Text);
        QCOMPARE(Frame->Colouring() == TColouring::Shown, false);
        // Gives the expected style: 1 for a word byte, 0 for the rest. Bytes from 0x80 up count as
        // word bytes, so the bytes of one character share a style.
        auto WordByte = [](unsigned char C) { return std::isalnum(C) || C == '_' || C >= 0x80; };
        // Compares the style of each byte with the rule above, then the looks of the two styles. A
        // failure returns from the lambda only; the test is marked as failed and goes on.
        auto Check = [&](const char* When) {
            QTRY_VERIFY2(Sci(S::SCI_GETENDSTYLED) == long(Memo()->TextLength()), When);
            const std::string Now = Memo()->Text();
            for (size_t I = 0; I < Now.size(); ++I)
                if (Sci(S::SCI_GETSTYLEAT, long(I)) != long(WordByte(static_cast<unsigned char>(Now[I]))))
                    QFAIL(qPrintable(QString("%1: byte %2").arg(When).arg(I)));
            for (int Get : {S::SCI_STYLEGETFORE, S::SCI_STYLEGETBACK, S::SCI_STYLEGETSIZE, S::SCI_STYLEGETBOLD,
                            S::SCI_STYLEGETITALIC, S::SCI_STYLEGETUNDERLINE})
                QCOMPARE(Sci(Get, 1), Sci(Get, 0));
            char Font0[128] = {}, Font1[128] = {};
            Memo()->SendScintilla(S::SCI_STYLEGETFONT, 0UL, Font0);
            Memo()->SendScintilla(S::SCI_STYLEGETFONT, 1UL, Font1);
            QCOMPARE(QByteArray(Font1), QByteArray(Font0));
        };
        Check("loaded");
        Memo()->setFocus();
        // A cell is 39 bytes, so 1000 is byte 25 of the 26th cell, between the "x" and the "9".
        // The full stop typed there splits a run of word bytes in two.
        Sci(S::SCI_GOTOPOS, 1000);
        QTest::keyClicks(Memo(), "a.b");
        QTest::keyClick(Memo(), Qt::Key_Backspace);
        // Position 5 is the blank after "<span". Deleting it joins "span" and "class", so two runs
        // have to become one.
        Sci(S::SCI_GOTOPOS, 5);
        QTest::keyClick(Memo(), Qt::Key_Delete);
        Check("edited");
        Memo()->SendScintilla(S::SCI_UNDO);
        // A new palette sets the styles' colours again, and both styles have to get the same ones.
        QPalette P = Memo()->palette();
        P.setColor(QPalette::Base, QColor(30, 30, 30));
        P.setColor(QPalette::Text, Qt::white);
        Memo()->setPalette(P);
        Check("undone, dark");
    }

    // Lexer colours read on the palette's base, light or dark.
    void readableColours()
    {
        Start();
        // Tags, an attribute, a comment, a script with a string and a remark, and a style sheet,
        // to bring many of the lexer's styles into use.
        Open("<p class=\"a\">x</p><!-- c --><script>var s = 'q'; // c\r\n</script><style>p { color: red }</style>");
        QTRY_VERIFY(Sci(S::SCI_GETSTYLEAT, 1) != 0);
        for (const QColor& Base : {QColor(Qt::white), QColor(30, 30, 30)}) {
            QPalette P = Memo()->palette();
            P.setColor(QPalette::Base, Base);
            P.setColor(QPalette::Text, Base.lightness() > 128 ? Qt::black : Qt::white);
            Memo()->setPalette(P);
            // The relative luminance of the WCAG contrast formula: 0 for black, 1 for white.
            auto Lum = [](QColor C) {
                auto Ch = [](double V) { return V <= 0.03928 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4); };
                return 0.2126 * Ch(C.redF()) + 0.7152 * Ch(C.greenF()) + 0.0722 * Ch(C.blueF());
            };
            // Goes by position, so only styles that the text really uses are judged.
            for (long Pos = 0; Pos < long(Memo()->TextLength()); ++Pos) {
                const long Style = Sci(S::SCI_GETSTYLEAT, Pos);
                const long Fore = Sci(S::SCI_STYLEGETFORE, Style), Back = Sci(S::SCI_STYLEGETBACK, Style);
                // Scintilla keeps a colour with red in the lowest byte and blue in the highest,
                // the reverse of the usual RRGGBB.
                const QColor F(Fore & 0xff, (Fore >> 8) & 0xff, (Fore >> 16) & 0xff);
                const QColor B(Back & 0xff, (Back >> 8) & 0xff, (Back >> 16) & 0xff);
                QCOMPARE(B, Base);
                // The lighter colour goes on top, so the ratio is at least 1, and black on white
                // gives 1.05 / 0.05 = 21. To reach 4.5 on white, a colour's luminance may be at
                // most 1.05 / 4.5 - 0.05, about 0.18.
                const double Ratio = (std::max(Lum(F), Lum(B)) + 0.05) / (std::min(Lum(F), Lum(B)) + 0.05);
                QVERIFY2(Ratio >= 4.5, qPrintable(QString("style %1 at %2: %3").arg(Style).arg(Pos).arg(Ratio)));
            }
        }
    }
};

// QTEST_MAIN would create its own application object first. RunWindowTest() has to set the
// configuration folder and the web engine's environment before that.
int main(int argc, char** argv)
{
    return TestSupport::RunWindowTest<TestEditing>(argc, argv);
}

#include "tst_Editing.moc"
