// The main window on the real widgets and the real HTML frame: its form,
// the commands and their availability, "Save changes?", the file dialogs,
// caption and application title, the status bar and its hints, tooltips,
// and which keys reach the window before the editor.
#include "app/FPad.h"
#include "app/FPadForm.h"
#include "frames/HtmFrame.h"
#include "platform/application/Application.h"
#include "platform/editor/Memo.h"
#include "platform/widgets/StatusBar.h"
#include "platform/application/ToolTips.h"
#include "support/PadFixture.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "support/ToolButtons.h"
#include "ui_HtmFrame.h"

#include <algorithm>
#include <QAccessible>
#include <QComboBox>
#include <QCompleter>
#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMenuBar>
#include <QProcess>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOption>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Orvane;
using namespace TestSupport;

namespace {
// One answer to a modal window: a file dialog, or any other box.
struct TAnswer {
    // The constructor is a template and is not explicit, so a bare lambda can stand in a braced
    // list of answers. A parameter of type std::function would need two user-defined conversions
    // there, lambda to function and function to TAnswer, and the list would not compile.
    template <typename F>
    TAnswer(F Answer, bool IsFileDialog = false) : Fn(std::move(Answer)), FileDialog(IsFileDialog)
    {
    }
    void operator()(QWidget* W) const { Fn(W); }
    // What to do with the window. It is called from AnswerInTurn while that window's own event
    // loop is running.
    std::function<void(QWidget*)> Fn;
    // Which kind of window this answer waits for. AnswerInTurn passes over windows of the other
    // kind, so a file dialog still open beneath a message box does not use up the answer meant for
    // the box.
    bool FileDialog;
};

// Marks an answer as meant for a QFileDialog. A plain lambda converts to TAnswer with the flag
// false and is then matched only with other modal windows.
template <typename F>
TAnswer OnFileDialog(F Fn)
{
    return TAnswer(std::move(Fn), true);
}

// Answers the modal windows that come up next, one answer each, in order.
std::shared_ptr<int> AnswerInTurn(std::vector<TAnswer> Answers)
{
    // Shared with the caller, who reads it after the command has run. It counts the answers that
    // were started, so comparing it with the number supplied shows whether each expected window
    // came up.
    auto Count = std::make_shared<int>(0);
    auto Rest = std::make_shared<std::vector<TAnswer>>(std::move(Answers));
    auto Next = std::make_shared<std::function<void()>>();
    // Boxes already answered, held as QPointer: when a box is deleted its entry turns null, so a
    // later box that happens to get the same address is not mistaken for the old one.
    auto Answered = std::make_shared<std::vector<QPointer<QWidget>>>();
    // The waiting answerer holds the chain, not the chain itself: a step
    // that held its own function would never be freed.
    std::weak_ptr<std::function<void()>> WeakNext = Next;
    *Next = [=] {
        // With no answers left nothing more is armed. A further modal window is then left to
        // whatever else the test has waiting.
        if (Rest->empty()) return;
        const bool FileDialog = Rest->front().FileDialog;
        // The strong reference is captured by the waiting answerer below. Next, the local
        // variable, is gone once AnswerInTurn returns, so this capture keeps the chain alive until
        // the window comes.
        const std::shared_ptr<std::function<void()>> Self = WeakNext.lock();
        WhenModal(
            [=](QWidget* W) {
                // Copied out before the erase, which destroys the list's own element. The next
                // answer must be at the front before the next step is armed, because arming reads
                // the front's FileDialog flag.
                TAnswer A = Rest->front();
                Rest->erase(Rest->begin());
                ++*Count;
                // A box once answered never comes back; a file dialog does
                // when a box over it sends the user back to it.
                if (!FileDialog) Answered->push_back(W);
                (*Self)();
                // Runs last, with the next answer already armed. Accepting a file dialog can open
                // a box over it and not return until that box is closed, so an answer armed after
                // this call would come too late and the test would hang.
                A(W);
            },
            10000,
            [=](QWidget* W) {
                // Both sides are reduced to bool: a file dialog is accepted only for an answer
                // made by OnFileDialog, and any other window only for a plain answer.
                if (bool(qobject_cast<QFileDialog*>(W)) != FileDialog) return false;
                // A box just clicked can still be the modal window for a moment while it closes.
                // Skipping it keeps the next answer for the window that follows.
                return std::find(Answered->begin(), Answered->end(), W) == Answered->end();
            });
    };
    (*Next)();
    return Count;
}

// Finds a button by its object name, not its caption, so accelerators such as the one in "&Yes" do
// not matter. The result is null when the box has no button of that name.
QAbstractButton* BoxButton(QWidget* W, const QString& Name)
{
    return W->findChild<QAbstractButton*>(Name);
}

// Presses the button whose object name is given, such as "Yes", "No" or "Cancel". In a message box
// without that name it presses the standard OK button instead, so the modal loop still ends and
// the test fails on its later comparisons.
TAnswer Press(const QString& Button)
{
    return [Button](QWidget* W) {
        // QVERIFY2 returns from this lambda only, not from the test. The failure is recorded, and
        // the test function goes on when the modal call returns.
        QVERIFY2(qobject_cast<QMessageBox*>(W), qPrintable(W->metaObject()->className()));
        if (auto* B = BoxButton(W, Button))
            B->click();
        else
            static_cast<QMessageBox*>(W)->button(QMessageBox::Ok)->click();
    };
}

TAnswer PressOk()
{
    // For message boxes with a standard OK button, such as the error boxes. It asks for that
    // button through QMessageBox and needs no object name.
    return [](QWidget* W) {
        auto* Box = qobject_cast<QMessageBox*>(W);
        QVERIFY(Box);
        Box->button(QMessageBox::Ok)->click();
    };
}

// Chooses Path in a file dialog, typed as a user would.
TAnswer Choose(const QString& Path)
{
    return OnFileDialog([Path](QWidget* W) {
        auto* D = qobject_cast<QFileDialog*>(W);
        QVERIFY2(D, qPrintable(W->metaObject()->className()));
        // The dialog's completer fills its list in another thread; a name
        // typed while it is busy could lose to a list entry it selects.
        D->selectFile(Path);
        // The whole path is put into the name field, so the folder the dialog is showing does not
        // matter. accept() then works on this text as if the user had confirmed it.
        D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(Path);
        // QFileDialog declares accept() protected, while QDialog has it public. The call through
        // the base class compiles and, being virtual, still runs the file dialog's own checks,
        // including the boxes about missing or existing files.
        static_cast<QDialog*>(D)->accept();
    });
}

TAnswer Reject()
{
    return OnFileDialog([](QWidget* W) { static_cast<QDialog*>(W)->reject(); });
}

} // namespace

// Drives the main window through its actions, keys and pointer. The fixture supplies Dir, the
// test's folder, and after Start() the window Pad, its Frame, the editor Memo() and the form F().
// Modal windows block the call that opens them, so a test arms its answers before it triggers a
// command. The class is declared in a source file, which is why the moc output is included at the
// end.
class TestFramePad : public TPadFixture {
    Q_OBJECT

    QString OldCwd;

    QString Panel(int I) { return F()->StatusBar->PanelText(I); }
    QString Cwd() { return QDir::currentPath(); }

    // Opens a document Name holding Text and types one character into it.
    std::string OpenModified(const std::string& Name, const std::string& Text = "old")
    {
        // The caret stands at the start of a freshly opened document, so the typed character goes
        // in front: with the default text the editor holds "xold" while the file still holds
        // "old". Tests use that difference to tell whether a save took place.
        const std::string Path = Dir->Path(Name);
        WriteBytes(Path, Text);
        Pad->OpenDocument(Path);
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_X);
        // QVERIFY expands to a plain return on failure, which a function returning a string cannot
        // contain. The lambda gives it a void function to return from.
        [&] { QVERIFY(Frame->Modified()); }();
        return Path;
    }

    // A snapshot of what a refused command must leave as it was. Tests take one before the command
    // and compare afterwards, so a single QCOMPARE covers name, text, modified flag, visibility
    // and caption.
    struct TState {
        std::string FileName, Text;
        bool Modified, Shown;
        QString Caption;
        // Needed by QCOMPARE, which compares two snapshots with it. A field added to the struct
        // has to be added here too, or a change in it would pass unnoticed.
        bool operator==(const TState& O) const
        {
            return FileName == O.FileName && Text == O.Text && Modified == O.Modified && Shown == O.Shown &&
                   Caption == O.Caption;
        }
    };
    // Plain aggregate initialisation, so the values have to stay in the order in which TState
    // declares its fields.
    TState State() { return {Frame->FileName(), Memo()->Text(), Frame->Modified(), Pad->isVisible(), Pad->Caption()}; }

    // The eight commands' enabled state, in the order of the table.
    QList<bool> Availability()
    {
        QList<bool> R;
        // The order is New, Open, Save, Save as, Close, Reload, Exit, About, and the expected
        // lists in the tests depend on it. For example {true, true, false, true, true, true, true,
        // true} means that only Save is unavailable.
        for (QAction* A : {F()->NewAction, F()->OpenAction, F()->SaveAction, F()->SaveAsAction, F()->CloseAction,
                           F()->ReloadAction, F()->ExitAction, F()->AboutAction})
            R << A->isEnabled();
        return R;
    }

    void Run(const QString& Command)
    {
        // Maps the command names of the data tables to actions. "CloseWindow" closes the window
        // itself instead of triggering ExitAction, so both ways out are tested. An unknown name
        // fails the test; "Drop" is no command here and is handled by the test that uses it.
        if (Command == "New")
            F()->NewAction->trigger();
        else if (Command == "Open")
            F()->OpenAction->trigger();
        else if (Command == "Close")
            F()->CloseAction->trigger();
        else if (Command == "Reload")
            F()->ReloadAction->trigger();
        else if (Command == "Exit")
            F()->ExitAction->trigger();
        else if (Command == "CloseWindow")
            Pad->close();
        else
            QFAIL(qPrintable("no command " + Command));
    }

    QToolButton* Button(const TToolButtonFacts& Facts)
    {
        auto* B = Pad->findChild<QToolButton*>(QLatin1String(Facts.Button));
        // The function returns a pointer, so QVERIFY cannot be used. A missing button ends the
        // whole program here, and callers can use the result without a null check.
        if (!B) qFatal("no tool button %s", Facts.Button);
        return B;
    }
    QToolButton* Button(const char* Name) { return Button(ToolButtonFacts(Name)); }
    QString Hint(const char* Name) { return QString::fromUtf8(ToolButtonFacts(Name).Hint); }

    void MoveTo(QWidget* W, QPoint At = {-1, -1})
    {
        // The point (-1, -1) is the default and stands for the widget's centre. Other points are
        // relative to the widget's top left corner.
        if (At == QPoint(-1, -1)) At = W->rect().center();
        QWindow* Win = W->window()->windowHandle();
        // The move is sent to the native window in window coordinates, so Qt itself works out
        // which widget is under the pointer. That way disabled buttons and the change from one
        // widget to the next are covered as well.
        QTest::mouseMove(Win, W->mapTo(W->window(), At));
        // The hints are updated when the application is idle, so a panel read without this step
        // could still show the previous text.
        Idle();
    }

private Q_SLOTS:
    // QtTest runs this before each test function and before each row of its data. The fixture's
    // init comes first because the folder made current below is the fixture's, and relative names
    // in the tests resolve against it.
    void init()
    {
        TPadFixture::init();
        OldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(Dir->Dir.path()));
        // The application title belongs to the whole process and the tests change it by opening
        // documents, so each one starts again from the plain name.
        SetApplicationTitle(QStringLiteral("Orvane"));
    }

    // The window goes while its folder is the current one, as it always
    // has; the folder after.
    void cleanup()
    {
        // Before the window goes: an answer still waiting from this test must not act on a window
        // that comes up during the teardown or in the next test.
        CancelPendingAnswers();
        Pad.reset();
        QDir::setCurrent(OldCwd);
        TPadFixture::cleanup();
    }

    void form()
    {
        Start();
        // The size the form starts with. Later checks of panel widths rely on it.
        QCOMPARE(Pad->size(), QSize(600, 450));
        QCOMPARE(Pad->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
        for (const char* Name :
             {"ToolBar2",     "ToolButton1", "ToolButton2",  "ToolButton3", "ToolButton4", "ToolButton5",
              "TopShape",     "StatusBar",   "MainMenu1",    "File1",       "View1",       "About1",
              "ActionList",   "OpenDialog",  "SaveDialog",   "NewAction",   "OpenAction",  "SaveAction",
              "SaveAsAction", "CloseAction", "ReloadAction", "ExitAction",  "AboutAction"})
            QVERIFY2(Pad->findChild<QObject*>(QLatin1String(Name)), Name);

        // Tool bar: five flat 27 x 26 buttons of 20 x 20 images, left to right.
        QCOMPARE(F()->ToolBar2->height(), 30);
        // Below any possible position, so a first button at x = 0 also passes. After that each
        // button has to lie to the right of the one before it.
        int X = -1;
        for (const TToolButtonFacts& Facts : ToolButtons) {
            QToolButton* B = Button(Facts);
            QAction* A = Pad->findChild<QAction*>(QLatin1String(Facts.Action));
            QVERIFY2(A, Facts.Action);
            // The button takes its icon, enabled state and texts from its default action, so this
            // link is what lets other tests check the button through the action.
            QCOMPARE(B->defaultAction(), A);
            QCOMPARE(B->size(), QSize(27, 26));
            QVERIFY(B->autoRaise());
            QCOMPARE(B->toolButtonStyle(), Qt::ToolButtonIconOnly);
            QVERIFY(B->x() > X);
            X = B->x();
            QVERIFY(!A->icon().pixmap(20, 20).isNull());
        }
        // The images are numbered 0 to 8 in the resources. A missing or unreadable one yields no
        // size and fails the comparison.
        for (int I = 0; I < 9; ++I) {
            QIcon Image(QStringLiteral(":/BtnImages/%1.svg").arg(I));
            QCOMPARE(Image.actualSize(QSize(20, 20)), QSize(20, 20));
        }
        QCOMPARE(F()->TopShape->height(), 3);
        // QRect::bottom() is the last row inside the rectangle, so one more is the first row below
        // it. With a top of 30 and a height of 3, bottom() is 32 and the frame has to start at 33.
        QCOMPARE(Frame->y(), F()->TopShape->geometry().bottom() + 1);

        // Status bar: 21 high, panel 0 60 wide, panel 1 the rest, the
        // caret's panel right-aligned at the right end, a grip.
        QCOMPARE(F()->StatusBar->height(), 21);
        QCOMPARE(F()->StatusBar->PanelCount(), 4);
        QCOMPARE(F()->StatusBar->Panel(ModifiedPanel)->width(), 60);
        // The hints fill what the others leave: it reaches the caret's panel.
        QVERIFY2(F()->StatusBar->Panel(HintPanel)->width() > 200,
                 qPrintable(QString::number(F()->StatusBar->Panel(HintPanel)->width())));
        // This check and the next one bound the gap between the two panels from 0 to 11 pixels. If
        // the hint panel starts at 60 and is 380 wide, it ends at 440, and the caret's panel may
        // start anywhere from 440 to 451.
        QVERIFY(F()->StatusBar->Panel(CaretPanel)->x() -
                    (F()->StatusBar->Panel(HintPanel)->x() + F()->StatusBar->Panel(HintPanel)->width()) <
                12);
        // The lower bound: the panels must not overlap, though they may touch.
        QVERIFY(F()->StatusBar->Panel(CaretPanel)->x() >
                F()->StatusBar->Panel(HintPanel)->x() + F()->StatusBar->Panel(HintPanel)->width() - 1);
        // alignment() also carries the vertical flags, so only the horizontal bit is tested
        // instead of comparing the whole value.
        QVERIFY(F()->StatusBar->Panel(CaretPanel)->alignment() & Qt::AlignRight);
        QVERIFY(F()->StatusBar->Panel(EncodingPanel)->x() > F()->StatusBar->Panel(CaretPanel)->x());
        QVERIFY(F()->StatusBar->Panel(EncodingPanel)->alignment() & Qt::AlignRight);
        QVERIFY(F()->StatusBar->isSizeGripEnabled());

        // Menus: accelerators chosen per menu, shortcut texts, no images.
        auto Items = [](QMenu* M) {
            // Turns a menu into a list of strings: "-" for a separator, otherwise the text, a tab
            // and the shortcut. An action without a shortcut leaves the tab at the end, as in
            // "&Reopen\t". Submenus appear as ordinary entries.
            QStringList R;
            for (QAction* A : M->actions())
                R << (A->isSeparator() ? QStringLiteral("-")
                                       : A->text() + u'\t' + A->shortcut().toString(QKeySequence::NativeText));
            return R;
        };
        QCOMPARE(F()->File1->title(), QStringLiteral("&File"));
        QCOMPARE(Items(F()->File1),
                 (QStringList{"&New\tCtrl+N", "New &window\tCtrl+Shift+N", "&Open\tCtrl+O", "&Reopen\t",
                              "Reopen wit&h encoding\t", "&Print...\tCtrl+P", "&Save\tCtrl+S", "Save with encodin&g\t",
                              "&Line breaks\t", "S&ave as...\t", "-", "&Close\tCtrl+F4", "-", "&Exit\t"}));
        QCOMPARE(F()->EditMenu->title(), QStringLiteral("&Edit"));
        QCOMPARE(Items(F()->EditMenu), (QStringList{"&Undo\tCtrl+Z",
                                                    "&Redo\tCtrl+Y",
                                                    "-",
                                                    "&Cut\tCtrl+X",
                                                    "C&opy\tCtrl+C",
                                                    "&Paste\tCtrl+V",
                                                    "&Delete\tDel",
                                                    "-",
                                                    "&Select all\tCtrl+A",
                                                    "-",
                                                    "&Find...\tCtrl+F",
                                                    "F&ind next\tF3",
                                                    "Fi&nd previous\tShift+F3",
                                                    "R&eplace...\tCtrl+H",
                                                    "Find in files...\tCtrl+Shift+F",
                                                    "&Go to line...\tCtrl+G",
                                                    "-",
                                                    "Go &to matching tag\tCtrl+Shift+M",
                                                    "Se&lect element\tCtrl+Shift+E",
                                                    "Next misspelling\tF7",
                                                    "-",
                                                    "E&xpand abbreviation\tCtrl+E",
                                                    "For&mat document\tCtrl+Shift+I",
                                                    "Form&at selection\t",
                                                    "-",
                                                    "Open lin&ked file\tCtrl+Return"}));
        // The menu lists hold only an action's first shortcut, so the second one is checked by
        // itself. value(1) yields an empty sequence when there is none, which fails the comparison
        // instead of reading past the end.
        QCOMPARE(F()->RedoAction->shortcuts().value(1), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
        QCOMPARE(F()->View1->title(), QStringLiteral("&View"));
        QCOMPARE(Items(F()->View1), (QStringList{"&Reload\tF5",
                                                 "-",
                                                 "&Syntax colouring\t",
                                                 "Colours\t",
                                                 "&Line numbers\t",
                                                 "&Word wrap\t",
                                                 "&Keep each file's line breaks\t",
                                                 "-",
                                                 "&Close tags\t",
                                                 "S&uggest as you type\t",
                                                 "&Fold elements\t",
                                                 "&Tab indents\t",
                                                 "E&xpand abbreviations with Tab\t",
                                                 "Check spellin&g\t",
                                                 "-",
                                                 "Preview &beside the text\tF12",
                                                 "Preview below t&he text\t",
                                                 "L&ive preview follows\t",
                                                 "Show the ele&ment at the caret\t",
                                                 "Live preview wi&dth\t",
                                                 "-",
                                                 "&Zoom in\tCtrl++",
                                                 "Z&oom out\tCtrl+-",
                                                 "&Normal size\tCtrl+0",
                                                 "-",
                                                 "&Problems\t",
                                                 "N&ext problem\tF8",
                                                 "Pre&vious problem\tShift+F8",
                                                 "&Outline\tCtrl+Shift+O"}));
        QCOMPARE(F()->ZoomInAction->shortcuts().value(1), QKeySequence(QStringLiteral("Ctrl+=")));
        QCOMPARE(Items(Pad->findChild<QMenu*>("ColoursMenu")),
                 (QStringList{"&Light\t", "&Dark\t", "&As the desktop\t"}));
        QCOMPARE(Items(Pad->findChild<QMenu*>("LiveWidthMenu")),
                 (QStringList{"&Fit\t", "&Phone (390 px)\t", "&Tablet (820 px)\t", "&Desktop (1280 px)\t"}));
        QCOMPARE(F()->About1->title(), QStringLiteral("&Help"));
        QCOMPARE(Items(F()->About1), QStringList{"&About\t"});
        // Both action lists are walked, because the edit commands are kept apart from the others.
        // The actions do have icons for the tool bar; only their display in menus is turned off.
        for (QAction* A : F()->ActionList->actions() + F()->EditActionList->actions())
            QVERIFY(!A->isIconVisibleInMenu());
        // Compares the menu bar's entries themselves, so both the order of the four menus and the
        // absence of a fifth are checked.
        QCOMPARE(F()->MainMenu1->actions(), (QList<QAction*>{F()->File1->menuAction(), F()->EditMenu->menuAction(),
                                                             F()->View1->menuAction(), F()->About1->menuAction()}));
    }

    void startUp_data()
    {
        // QtTest calls the function named like the test with _data added first, and then runs the
        // test once for each row.
        QTest::addColumn<QString>("Argument");
        QTest::newRow("no argument") << QString();
        QTest::newRow("relative path") << QStringLiteral("sub/page.htm");
    }
    void startUp()
    {
        QFETCH(QString, Argument);
        QDir().mkdir("sub");
        WriteBytes(Dir->Path("sub/page.htm"), "<p>");
        Start(Argument.toStdString());
        // Without an argument the new document is named by its full path in the current folder. A
        // name given on the command line is shown as it was given, so "sub/page.htm" stays
        // relative in the caption.
        const QString Name = Argument.isEmpty() ? Cwd() + "/noname.htm" : Argument;
        QCOMPARE(Pad->Caption(), Name + " - Orvane");
        QCOMPARE(Pad->windowHandle()->title(), Name + " - Orvane");
        QCOMPARE(ApplicationTitle(), Name + " - Orvane");
        QVERIFY(!Frame->Modified());
        QCOMPARE(Panel(ModifiedPanel), QString());
        // Only Save is off, since nothing has been modified yet.
        QCOMPARE(Availability(), (QList<bool>{true, true, false, true, true, true, true, true}));
        // The focus is on the page control's tab strip, not in the editor.
        QVERIFY(qobject_cast<QTabBar*>(QApplication::focusWidget()));
        QVERIFY(Frame->Form()->PageControl->isAncestorOf(QApplication::focusWidget()));
    }

    // The document named on the command line, opened as the program opens
    // it, or one opened after Close: the window knows its encoding and line
    // breaks from the start, and the commands that need a file are there.
    void formatOfTheFirstDocument_data()
    {
        QTest::addColumn<QByteArray>("Bytes");
        QTest::addColumn<bool>("AfterClose");
        QTest::addColumn<QString>("Shown");
        // The expected text reads "CR LF" in the rows whose bytes end in a bare \n too, so the
        // panel's second part does not simply repeat what the file's bytes hold.
        QTest::newRow("UTF-8") << QByteArray("<p>caf\xc3\xa9</p>\r\n") << false << "UTF-8, CR LF";
        QTest::newRow("declared windows-1252")
            << QByteArray("<meta charset=\"windows-1252\"><p>caf\xe9</p>\n") << false << "windows-1252, CR LF";
        QTest::newRow("opened after Close") << QByteArray("<p>a</p>\n") << true << "UTF-8, CR LF";
    }
    void formatOfTheFirstDocument()
    {
        QFETCH(QByteArray, Bytes);
        QFETCH(bool, AfterClose);
        QFETCH(QString, Shown);
        WriteBytes(Dir->Path("page.htm"), Bytes.toStdString());
        // The two ways to a first document: a window emptied by Close and then given the file, or
        // the file handed over at the start. The file is written before either, because Start may
        // load it at once.
        if (AfterClose) {
            Start();
            F()->CloseAction->trigger();
            // With no document there is nothing to describe. The empty text here also shows that
            // the value checked below comes from the newly opened file.
            QCOMPARE(Panel(EncodingPanel), QString());
            Pad->OpenDocument("page.htm");
        } else {
            Start("page.htm");
        }
        QCOMPARE(Panel(EncodingPanel), Shown);
        QVERIFY(F()->PrintAction->isEnabled());
        QVERIFY(F()->ReopenEncodingMenu->isEnabled());
        QVERIFY(F()->SaveEncodingMenu->isEnabled());
        // Shown whole at the window's first size, inside the status bar.
        QLabel* P = F()->StatusBar->Panel(EncodingPanel);
        // The width checks that follow only mean something at the initial size; a wider window
        // could hide a panel that is cut off.
        QCOMPARE(Pad->size(), QSize(600, 450));
        QVERIFY(P->isVisible());
        QVERIFY2(
            P->x() >= 0 && P->geometry().right() < F()->StatusBar->width(),
            qPrintable(
                QStringLiteral("%1..%2 of %3").arg(P->x()).arg(P->geometry().right()).arg(F()->StatusBar->width())));
        // The room inside the label's margins must be at least the width of the text in its own
        // font, otherwise part of it would be clipped.
        QVERIFY(P->contentsRect().width() >= P->fontMetrics().horizontalAdvance(Shown));
        // Whatever a parent cuts off or a sibling covers is missing from the visible region, so
        // equal rectangles mean that the panel is seen to its edges.
        QCOMPARE(P->visibleRegion().boundingRect(), P->rect());
    }

    // The table of command availability in its three situations.
    void availability()
    {
        Start();
        const QList<bool> NotModified{true, true, false, true, true, true, true, true};
        QCOMPARE(Availability(), NotModified);
        // After the start the focus is on the tab strip, so the editor has to be given it before
        // keys are typed.
        Memo()->setFocus();
        QTest::keyClicks(Memo(), "a");
        QCOMPARE(Availability(), (QList<bool>{true, true, true, true, true, true, true, true}));
        QCOMPARE(Panel(ModifiedPanel), QStringLiteral("Modified"));
        // Button 3 belongs to Save: the availability has to show on the tool bar and not only in
        // the action.
        QVERIFY(F()->ToolButton3->isEnabled());
        F()->SaveAction->trigger();
        QCOMPARE(Availability(), NotModified);
        QCOMPARE(Panel(ModifiedPanel), QString());
        QVERIFY(!F()->ToolButton3->isEnabled());
        F()->CloseAction->trigger();
        // After Close the commands that need a document go off together: Save, Save as, Close and
        // Reload. New and Open stay, and so do Exit and About.
        QCOMPARE(Availability(), (QList<bool>{true, true, false, false, false, false, true, true}));
        QCOMPARE(Pad->Caption(), QStringLiteral("Orvane"));
        QCOMPARE(ApplicationTitle(), QStringLiteral("Orvane"));
        for (QToolButton* B : {F()->ToolButton3, F()->ToolButton4, F()->ToolButton5}) QVERIFY(!B->isEnabled());
        F()->NewAction->trigger();
        QCOMPARE(Availability(), NotModified);
    }

    // "Save changes?" before each command that drops the document.
    void querySave_data()
    {
        QTest::addColumn<QString>("Command");
        QTest::addColumn<QString>("Answer");
        // Six commands with four answers give 24 rows. "YesFailing" is no button: it presses Yes
        // after the test has made the save impossible.
        for (const char* C : {"New", "Open", "Close", "Reload", "Exit", "CloseWindow"})
            for (const char* A : {"Cancel", "No", "Yes", "YesFailing"})
                QTest::addRow("%s %s", C, A) << QString(C) << QString(A);
    }
    void querySave()
    {
        QFETCH(QString, Command);
        QFETCH(QString, Answer);
        Start();
        QDir().mkdir("sub");
        const std::string Path = OpenModified("sub/doc.htm");
        const std::string Other = Dir->Path("other.htm");
        WriteBytes(Other, "other");
        // Taken before the folder is removed for "YesFailing", so that the comparison at the end
        // covers that step as well.
        const TState Before = State();
        QCOMPARE(Before.Text, std::string("xold"));
        if (Answer == "YesFailing") QVERIFY(QDir("sub").removeRecursively()); // the save cannot create its file

        // Builds the sequence of windows this row should bring up. The question comes in every
        // row, then the error box for a failing save, or the file dialog when Open goes on after
        // No or Yes. For Open with Cancel the list holds one answer, as no dialog may follow.
        std::vector<TAnswer> Answers;
        auto Seen = std::make_shared<QStringList>();
        Answers.push_back([=](QWidget* W) {
            auto* Box = qobject_cast<QMessageBox*>(W);
            QVERIFY(Box);
            *Seen << Box->windowTitle() << Box->text();
            // The lambda has to press a real button, so the made-up answer is turned back into
            // "Yes" here.
            Press(Answer == "YesFailing" ? QString("Yes") : Answer)(W);
        });
        if (Answer == "YesFailing")
            Answers.push_back([=](QWidget* W) {
                *Seen << W->windowTitle() << static_cast<QMessageBox*>(W)->text();
                PressOk()(W);
            });
        else if (Command == "Open" && Answer != "Cancel")
            Answers.push_back(Choose(QString::fromStdString(Other)));
        auto Answered = AnswerInTurn(Answers);
        Run(Command);
        // Catches a window that did not come. For example Open with "Yes" expects 2, the question
        // and the file dialog.
        QCOMPARE(*Answered, int(Answers.size()));
        QCOMPARE(Seen->mid(0, 2), (QStringList{"Confirm", "Save changes?"}));

        // Both cases have to leave the document untouched, so they share one comparison with the
        // snapshot and skip the checks for commands that went through.
        if (Answer == "Cancel" || Answer == "YesFailing") {
            // Nothing is dropped: not on Cancel, not when the save failed.
            QCOMPARE(State(), Before);
            if (Answer == "YesFailing") {
                QCOMPARE(Seen->value(2), Before.Caption); // the error box names the program as the caption does
                QVERIFY2(Seen->value(3).startsWith("Cannot create file "), qPrintable(Seen->value(3)));
            } else {
                QCOMPARE(ReadBytes(Path), std::string("old"));
            }
            return;
        }
        // The typed x tells the two apart: Yes has written "xold", while No leaves the file at
        // "old".
        QCOMPARE(ReadBytes(Path), std::string(Answer == "Yes" ? "xold" : "old"));
        // For the two commands that close the window its visibility is the result to check; what
        // follows is about the document now open.
        if (Command == "Exit" || Command == "CloseWindow") {
            QVERIFY(!Pad->isVisible());
            return;
        }
        QVERIFY(!Frame->Modified());
        QCOMPARE(Panel(ModifiedPanel), QString());
        if (Command == "New") {
            QCOMPARE(Frame->FileName(), (Cwd() + "/noname.htm").toStdString());
            QCOMPARE(Memo()->Text(), std::string());
        } else if (Command == "Open") {
            QCOMPARE(Frame->FileName(), Other);
            QCOMPARE(Memo()->Text(), std::string("other"));
        } else if (Command == "Close") {
            QCOMPARE(Frame->FileName(), std::string());
        } else if (Command == "Reload") {
            QCOMPARE(Frame->FileName(), Path);
            // Reload takes whatever the file holds by now, "xold" after Yes and "old" after No, so
            // the expected text is read from the disk.
            QCOMPARE(Memo()->Text(), ReadBytes(Path));
        }
        // The caption is the document's name followed by the program's, or the program's name
        // alone once no document is open.
        const QString Caption = Frame->FileName().empty() ? QStringLiteral("Orvane")
                                                          : QString::fromStdString(Frame->FileName()) + " - Orvane";
        QCOMPARE(Pad->Caption(), Caption);
        QCOMPARE(ApplicationTitle(), Caption);
    }

    // Started with a relative name; the Open dialog moves the current folder
    // and its load fails: Save still writes the file the caption names.
    void relativeNameAfterTheFolderMoved()
    {
        WriteBytes(Dir->Path("doc.htm"), "doc");
        QDir().mkdir("other");
        // A named pipe gives the dialog an entry that exists and can be chosen, while opening it
        // as a document fails. That produces the failed load without touching permissions.
        QCOMPARE(::mkfifo(Dir->Path("other/pipe").c_str(), 0600), 0);
        Start("doc.htm");
        auto Error = std::make_shared<QString>();
        AnswerInTurn({Choose(QString::fromStdString(Dir->Path("other/pipe"))), [=](QWidget* W) {
                          *Error = static_cast<QMessageBox*>(W)->text();
                          PressOk()(W);
                      }});
        F()->OpenAction->trigger();
        QCOMPARE(*Error, QString::fromStdString("Cannot open file " + Dir->Path("other/pipe") + "."));
        // The folder has moved although the load failed. That is the situation the rest of the
        // test needs, since "doc.htm" taken relative to the current folder would now mean a
        // different file.
        QCOMPARE(Cwd(), QString::fromStdString(Dir->Path("other")));
        QCOMPARE(Pad->Caption(), QStringLiteral("doc.htm - Orvane"));
        // Shortcuts are handled only in the active window, and the dialogs have just had the
        // activation. Without the wait Ctrl+S could go nowhere.
        Pad->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Pad.get()));
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_X);
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(ReadBytes(Dir->Path("doc.htm")), std::string("xdoc"));
        QVERIFY(!Exists(Dir->Path("other/doc.htm")));
        // FileName stays relative for display, while FilePath still gives the full path in the
        // folder where the document was opened.
        QCOMPARE(Frame->FilePath(), Dir->Path("doc.htm"));
        QCOMPARE(Pad->Caption(), QStringLiteral("doc.htm - Orvane"));
    }

    // Another program changes the open file: the change is told once, in
    // one box, and never lost to a save; a file deleted or renamed away
    // leaves the document modified, with no box.
    void changedByAnotherProgram_data()
    {
        QTest::addColumn<bool>("Modified");
        QTest::addColumn<QString>("Change");
        QTest::addColumn<QString>("Answer");
        // Two states, four changes and two answers give 16 rows.
        for (bool M : {false, true})
            for (const char* C : {"written", "replaced", "deleted", "renamed"})
                for (const char* A : {"Yes", "No"})
                    QTest::addRow("%s, %s, %s", M ? "modified" : "not modified", C, A) << M << QString(C) << QString(A);
    }
    void changedByAnotherProgram()
    {
        QFETCH(bool, Modified);
        QFETCH(QString, Change);
        QFETCH(QString, Answer);
        Start();
        const std::string Path = Dir->Path("doc.htm");
        WriteBytes(Path, "old");
        // Opened by its relative name, which is why the question below speaks of "doc.htm" and not
        // of a full path.
        Pad->OpenDocument("doc.htm");
        if (Modified) {
            Memo()->setFocus();
            QTest::keyClick(Memo(), Qt::Key_X);
        }
        // What the editor must still hold if the file is not reloaded: "xold" in the modified rows
        // and "old" in the others.
        const std::string Typed = Memo()->Text();
        const bool Gone = Change == "deleted" || Change == "renamed";

        auto Seen = std::make_shared<QStringList>();
        auto Asked = AnswerInTurn({[=](QWidget* W) {
            auto* Box = qobject_cast<QMessageBox*>(W);
            QVERIFY(Box);
            *Seen << Box->windowTitle() << Box->text() << Box->defaultButton()->objectName();
            // Two buttons only: this question has no Cancel, unlike "Save changes?".
            QCOMPARE(Box->buttons().size(), 2);
            Press(Answer)(W);
        }});
        // The first two differ for a file watch. "written" changes the file in place, while
        // "replaced" writes a second file and renames it over the first, so the path then leads to
        // a new file.
        const QString Script = Change == "written"    ? "printf 'new text' > doc.htm"
                               : Change == "replaced" ? "printf 'new text' > doc.tmp && mv doc.tmp doc.htm"
                               : Change == "deleted"  ? "rm doc.htm"
                                                      : "mv doc.htm moved.htm";
        // A separate process makes the change, as another program would. It inherits the current
        // folder, which init() set to the test's folder, so the bare names in the script lead to
        // the right files.
        QCOMPARE(QProcess::execute("sh", {"-c", Script}), 0);
        if (Gone) {
            // Losing the file marks the document as modified even if nothing was typed, since the
            // editor now holds the only copy.
            QTRY_VERIFY(Frame->Modified());
            QTest::qWait(300);
            QCOMPARE(*Asked, 0);
            // The answer armed above was never used. Left in place, it could take the "Save
            // changes?" box that Close opens next.
            CancelPendingAnswers();
            QCOMPARE(Panel(ModifiedPanel), QStringLiteral("Modified"));
            QCOMPARE(Memo()->Text(), Typed);
            // Close asks; Yes writes the text anew under the document's name.
            auto Saved = AnswerInTurn({Press(Answer)});
            F()->CloseAction->trigger();
            QCOMPARE(*Saved, 1);
            // With No the document is dropped and the file stays gone; with Yes it exists again
            // and holds the editor's text.
            QCOMPARE(Exists(Path), Answer == "Yes");
            if (Answer == "Yes") QCOMPARE(ReadBytes(Path), Typed);
            return;
        }
        QTRY_COMPARE(*Asked, 1);
        // The wording and the default button depend on what a reload would destroy. With unsaved
        // typing the default is No, so that pressing Enter does not lose it; otherwise it is Yes.
        const QString Question = Modified
                                     ? "doc.htm has been changed by another program.\nReload it and lose your changes?"
                                     : "doc.htm has been changed by another program.\nReload it?";
        QCOMPARE(*Seen, (QStringList{"Confirm", Question, Modified ? "No" : "Yes"}));
        if (Answer == "Yes") {
            QCOMPARE(Memo()->Text(), std::string("new text"));
            QVERIFY(!Frame->Modified());
            QCOMPARE(Pad->Caption(), QStringLiteral("doc.htm - Orvane"));
        } else {
            QCOMPARE(Memo()->Text(), Typed);
            // Answering No changes neither the text nor the modified flag.
            QCOMPARE(Frame->Modified(), Modified);
        }
        // Asked once: coming back to the window does not ask again.
        auto Again = ModalSeen(500);
        // A second window takes the activation, so that the main window really goes to the
        // background and comes back.
        QWidget Other;
        Other.show();
        Other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Other));
        // Back at the window, the file is looked at; once it has been quiet
        // the frame tells, and the window has decided.
        QSignalSpy Looked(Frame, &TFileFrame::OnDiskChange);
        Pad->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Pad.get()));
        QTRY_VERIFY(Looked.count() > 0);
        QVERIFY2(Again->isEmpty(), qPrintable("a box came: " + *Again));
        CancelPendingAnswers(); // the watch for a box ends here, not at its time
        // Only here do the editor and the disk hold different texts that both matter: the typed
        // one and the other program's.
        if (Answer == "No" && Modified) {
            // The save asks before it overwrites the other program's text;
            // No writes nothing and the document stays modified.
            auto Overwrite = std::make_shared<QStringList>();
            AnswerInTurn({[=](QWidget* W) {
                auto* Box = static_cast<QMessageBox*>(W);
                *Overwrite << Box->text() << Box->defaultButton()->objectName();
                Press("No")(W);
            }});
            QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(
                *Overwrite,
                (QStringList{"doc.htm has been changed by another program since it was opened.\nOverwrite it?", "No"}));
            QCOMPARE(ReadBytes(Path), std::string("new text"));
            QVERIFY(Frame->Modified());
            // The same save once more, now confirmed. The earlier No must not have settled the
            // matter, so the box has to come again before the file is written.
            auto Overwritten = AnswerInTurn({Press("Yes")});
            F()->SaveAction->trigger();
            QCOMPARE(*Overwritten, 1);
            QCOMPARE(ReadBytes(Path), Typed);
            QVERIFY(!Frame->Modified());
        }
    }

    // The program's own save is no change; a change while another box is up
    // is asked about after it, and one made while the window is in the
    // background when the window is active again.
    void changeToldAtTheRightTime()
    {
        Start();
        const std::string Path = OpenModified("doc.htm");
        auto None = ModalSeen(600);
        F()->SaveAction->trigger();
        // Longer than the 600 for which ModalSeen watches, so its result is final when it is read.
        QTest::qWait(700);
        QVERIFY2(None->isEmpty(), qPrintable("a box came: " + *None));

        // In the background.
        QWidget Other;
        Other.show();
        Other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Other));
        auto Asked = std::make_shared<QStringList>();
        AnswerInTurn({[=](QWidget* W) {
            *Asked << static_cast<QMessageBox*>(W)->text();
            Press("No")(W);
        }});
        // Set up before the write, so the signal cannot be missed. It shows that the frame noticed
        // the change, which makes the missing box below the window's decision and not mere
        // slowness.
        QSignalSpy Told(Frame, &TFileFrame::OnDiskChange);
        WriteBytes(Path, "changed once");
        QTRY_VERIFY(Told.count() > 0); // the change is told, the window in the background
        QCOMPARE(*Asked, QStringList());
        Pad->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Pad.get()));
        QTRY_COMPARE(Asked->size(), 1);
        QCOMPARE(Asked->first(), QString::fromStdString(Path) + " has been changed by another program.\nReload it?");

        // Behind the "Save changes?" box: that box alone, then the change.
        Memo()->setFocus();
        // Makes the document modified again after the save, so that New has something to ask
        // about.
        QTest::keyClick(Memo(), Qt::Key_X);
        Asked->clear();
        AnswerInTurn({[=](QWidget* W) {
                          *Asked << static_cast<QMessageBox*>(W)->text();
                          // The answer stays inside the box while the file changes. QTRY_VERIFY
                          // runs events meanwhile, so the frame can report the change with "Save
                          // changes?" still on the screen.
                          QSignalSpy ToldUnder(Frame, &TFileFrame::OnDiskChange);
                          WriteBytes(Path, "changed twice");
                          QTRY_VERIFY(ToldUnder.count() > 0); // told while the box is up
                          Press("Cancel")(W);
                      },
                      [=](QWidget* W) {
                          *Asked << static_cast<QMessageBox*>(W)->text();
                          Press("No")(W);
                      }});
        // Returns once "Save changes?" has been cancelled. The question about the disk comes
        // afterwards, hence the waiting comparison below.
        F()->NewAction->trigger();
        Pad->activateWindow();
        QTRY_COMPARE(Asked->size(), 2);
        // The order of the two entries is the point: the second box came after the first was
        // closed. Its longer wording follows from the document still being modified after Cancel.
        QCOMPARE(*Asked, (QStringList{"Save changes?",
                                      QString::fromStdString(Path) +
                                          " has been changed by another program.\nReload it and lose your changes?"}));
    }

    // The file went away and no watch has told of it yet (none could be
    // added, or the event loop has not run since): every command that would
    // drop the document looks at the disk first and asks.
    void droppedOnlyAfterALook_data()
    {
        QTest::addColumn<QString>("Command");
        QTest::addColumn<QString>("Answer");
        for (const char* C : {"New", "Open", "Close", "Exit", "CloseWindow", "Drop"})
            for (const char* A : {"Cancel", "Yes"}) QTest::addRow("%s %s", C, A) << QString(C) << QString(A);
    }
    void droppedOnlyAfterALook()
    {
        QFETCH(QString, Command);
        QFETCH(QString, Answer);
        Start();
        const std::string Path = Dir->Path("doc.htm"), Other = Dir->Path("other.htm"), Text = "the only copy";
        WriteBytes(Path, Text);
        WriteBytes(Other, "other");
        Pad->OpenDocument(Path);
        // The document counts as unmodified up to here, so the question that follows can only come
        // from the file having gone.
        QVERIFY(!Frame->Modified());
        auto Seen = std::make_shared<QStringList>();
        std::vector<TAnswer> Answers{[=](QWidget* W) {
            *Seen << static_cast<QMessageBox*>(W)->text();
            Press(Answer)(W);
        }};
        // Open goes on to its dialog once the text is saved. Rejecting the dialog keeps the
        // document, which is why the expected name for Open is still Path.
        if (Command == "Open" && Answer == "Yes") Answers.push_back(Reject());
        auto Answered = AnswerInTurn(Answers);
        // No event loop runs between this call and the command, so a file watch cannot have
        // reported the loss yet.
        QCOMPARE(::unlink(Path.c_str()), 0);
        auto* Data = new QMimeData;
        if (Command == "Drop") {
            // The URL list is what marks the drag as files. Only this command uses Data, but it is
            // created and deleted in the same places for all of them.
            Data->setUrls({QUrl::fromLocalFile(QString::fromStdString(Other))});
            QWidget* To = Memo()->viewport();
            QDragEnterEvent Enter(To->rect().center(), Qt::CopyAction, Data, Qt::LeftButton, Qt::NoModifier);
            // Events are sent to the viewport because a scroll area takes its drags there. The
            // enter event comes first, as it does in a real drag.
            QApplication::sendEvent(To, &Enter);
            QDropEvent Drop(To->rect().center(), Qt::CopyAction, Data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(To, &Drop);
        } else {
            Run(Command);
        }
        QTRY_COMPARE(*Answered, int(Answers.size())); // a drop opens once it is over
        // Deleted only after the wait: the drop event does not own its data, and the opening takes
        // place after sendEvent has returned.
        delete Data;
        QCOMPARE(*Seen, QStringList{"Save changes?"});
        if (Answer == "Cancel") {
            // After Cancel the document stays marked as modified, so that a later command asks
            // again as long as the text exists only in the editor.
            QVERIFY(Frame->Modified());
            QCOMPARE(Panel(0), QStringLiteral("Modified"));
            QCOMPARE(Frame->FileName(), Path);
            QCOMPARE(Memo()->Text(), Text);
            QVERIFY(Pad->isVisible());
            QVERIFY(!Exists(Path));
            return;
        }
        QCOMPARE(ReadBytes(Path), Text); // written anew where it was
        // Where each command leaves the window after Yes. Open stays at Path because its dialog
        // was rejected; Exit and CloseWindow are checked by visibility instead.
        const std::string Now = Command == "New"     ? (Cwd() + "/noname.htm").toStdString()
                                : Command == "Close" ? std::string()
                                : Command == "Drop"  ? Other
                                                     : Path;
        if (Command == "Exit" || Command == "CloseWindow")
            QVERIFY(!Pad->isVisible());
        else
            QTRY_COMPARE(Frame->FileName(), Now);
        QVERIFY(!Frame->Modified());
    }

    // Another program empties the file and writes it a moment later, as
    // most programs write a file: one question, once the file is quiet, and
    // Yes reloads the whole new text. Coming back to the window asks nothing
    // more.
    void oneOutsideWriteOneQuestion()
    {
        Start();
        const std::string Path = Dir->Path("doc.htm"), New = "the whole new text";
        WriteBytes(Path, "old");
        Pad->OpenDocument(Path);
        // The frame's own watcher, found as its child, so the test can wait for exactly the
        // notification that the frame receives.
        auto* Watch = Frame->findChild<QFileSystemWatcher*>();
        QVERIFY(Watch);
        QSignalSpy Fired(Watch, &QFileSystemWatcher::fileChanged);
        auto Seen = std::make_shared<QStringList>();
        // Records the question together with what the file holds at that moment. A question asked
        // too early would show an empty file here.
        auto Record = [=](QWidget* W) {
            *Seen << static_cast<QMessageBox*>(W)->text() << QString::fromStdString(ReadBytes(Path));
            Press("Yes")(W);
        };
        // Three answers where one is expected. A surplus question would be answered and recorded,
        // and the comparison would show it, instead of a box blocking the test.
        AnswerInTurn({Record, Record, Record});
        // O_TRUNC empties the file at once, and the descriptor stays open for the text. This
        // splits one ordinary write into its two visible steps.
        const int Fd = ::open(Path.c_str(), O_WRONLY | O_TRUNC);
        QVERIFY(Fd >= 0);
        QVERIFY(Fired.wait()); // the emptying is seen before the text comes
        QCOMPARE(::write(Fd, New.data(), New.size()), ssize_t(New.size()));
        ::close(Fd);
        QTRY_VERIFY(!Seen->isEmpty());
        // Two entries mean one box: its question, and the file's contents when it came up, which
        // are already complete.
        QCOMPARE(*Seen, (QStringList{QString::fromStdString(Path) + " has been changed by another program.\nReload it?",
                                     QString::fromStdString(New)}));
        QCOMPARE(Memo()->Text(), New);
        QVERIFY(!Frame->Modified());

        QWidget Other;
        Other.show();
        Other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Other));
        QSignalSpy Looked(Frame, &TFileFrame::OnDiskChange);
        Pad->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Pad.get()));
        QTRY_VERIFY(Looked.count() > 0);
        // Still the two entries of the first question. The window has looked at the disk again and
        // found the file as it was reloaded.
        QCOMPARE(Seen->size(), 2);
    }

    // Back at the window after another program changed the file, the user
    // presses F5 at once: the file is reloaded, and no question about the
    // change comes after it.
    void reloadTakesTheChange()
    {
        Start();
        const std::string Path = Dir->Path("doc.htm");
        WriteBytes(Path, "old");
        Pad->OpenDocument(Path);
        QWidget Other;
        Other.show();
        Other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Other));
        WriteBytes(Path, "changed");
        auto Seen = std::make_shared<QStringList>();
        // Armed only to catch a question that must not come. If it did, it would be recorded and
        // closed, and the empty list expected below would show it.
        AnswerInTurn({[=](QWidget* W) {
            *Seen << static_cast<QMessageBox*>(W)->text();
            Press("No")(W);
        }});
        Pad->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Pad.get()));
        // The key comes after what the activation left to do.
        QCoreApplication::processEvents();
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_F5);
        QCOMPARE(Memo()->Text(), std::string("changed"));
        // Several times the period for which the frame waits for a file to be quiet, so a question
        // still pending would have appeared by now.
        QTest::qWait(4 * TFileFrame::QuietMs);
        QCOMPARE(*Seen, QStringList());
        QVERIFY(!Frame->Modified());
    }

    // A copy that an interrupted save kept, and that differs from the file,
    // is told of at each load; the copy stays. One that matches is not.
    void copyFromAnInterruptedSave()
    {
        Start();
        const std::string Path = Dir->Path("doc.htm"), Copy = Dir->Path(".doc.htm.orvane-backup");
        WriteBytes(Path, "half new, half old");
        WriteBytes(Copy, "the old text, whole");
        auto Told = std::make_shared<QStringList>();
        auto Tell = [=](QWidget* W) {
            *Told << static_cast<QMessageBox*>(W)->text();
            PressOk()(W);
        };
        // AnswerInTurn answers as many windows as it is given, here one, so it is called again
        // before the reload below.
        AnswerInTurn({Tell});
        Pad->OpenDocument("doc.htm");
        QCOMPARE(*Told, QStringList{"A copy of doc.htm from an interrupted save is kept as " +
                                    QString::fromStdString(Copy) + "."});
        QCOMPARE(Memo()->Text(), std::string("half new, half old"));
        AnswerInTurn({Tell});
        F()->ReloadAction->trigger();
        // Two entries, one from opening and one from reloading: being told once does not silence
        // the message for the next load.
        QCOMPARE(Told->size(), 2);
        QCOMPARE(ReadBytes(Copy), std::string("the old text, whole"));

        // Now the copy equals the file, byte for byte, so there is nothing to tell about.
        WriteBytes(Copy, "half new, half old");
        auto None = ModalSeen(300);
        Pad->OpenDocument("doc.htm");
        QTest::qWait(350);
        QVERIFY2(None->isEmpty(), qPrintable("a box came: " + *None));
    }

    // The name typed into the Open dialog, with its completer's list up:
    // once the dialog is closed nothing of it is left on the screen, and the
    // next keys go to the editor.
    void completerGoesWithTheDialog()
    {
        Start();
        // The names share a beginning, so the completer has something to offer: after "b.htm" both
        // "b.htm" and "b.html" still fit.
        for (const char* Name : {"b.html", "b.htm", "bb.html"}) WriteBytes(Dir->Path(Name), Name);
        // A QPointer inside a shared pointer: shared so that the test sees what the answer stored,
        // and guarded so that it turns null if the list is destroyed with its dialog.
        auto Popup = std::make_shared<QPointer<QWidget>>();
        AnswerInTurn({OnFileDialog([=](QWidget* W) {
            // The dialog closes whatever happens here.
            auto Close = qScopeGuard([W] {
                // A failed check below returns from the lambda early. Without this guard the
                // dialog would stay open and the test would hang in it.
                if (W->isVisible()) static_cast<QDialog*>(W)->reject();
            });
            auto* Edit = W->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(Edit);
            W->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(W));
            Edit->setFocus();
            QTRY_VERIFY_WITH_TIMEOUT(Edit->hasFocus(), 2000);
            // Typed key by key, since a completer shows its list for edits by the user and not for
            // setText(). This is why Choose() is not used here.
            QTest::keyClicks(Edit, "b.htm");
            QTRY_VERIFY_WITH_TIMEOUT(Edit->completer() && Edit->completer()->popup()->isVisible(), 3000);
            *Popup = Edit->completer()->popup();
            QTest::keyClicks(Edit, "l");
            QCOMPARE(Edit->text(), QStringLiteral("b.html"));
            QVERIFY((*Popup)->isVisible());
            // Return has to confirm the dialog while the list is still open, which is the case
            // where something could be left behind.
            QTest::keyClick(Edit, Qt::Key_Return);
        })});
        F()->OpenAction->trigger();
        QCOMPARE(Frame->FileName(), Dir->Path("b.html"));
        QVERIFY(*Popup);
        QTRY_VERIFY(!(*Popup)->isVisible());
        // Goes through the program's top-level windows: apart from the main window and a tooltip,
        // none may still be visible.
        for (QWidget* W : QApplication::topLevelWidgets())
            QVERIFY2(!W->isVisible() || W == Pad.get() || W->inherits("QTipLabel"), W->metaObject()->className());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    // A file dropped on either page opens as Open opens it, after "Save
    // changes?"; of several, the first; a folder or another kind of address
    // is ignored, by the editor too.
    void dropToOpen_data()
    {
        QTest::addColumn<QString>("Target");
        QTest::addColumn<QStringList>("Dropped");
        QTest::addColumn<QString>("Opened");
        // Three targets with four kinds of drop give 12 rows. An empty last column means that the
        // drop has to be ignored.
        for (const char* T : {"editor", "preview page", "tab strip"}) {
            QTest::addRow("%s, a file", T) << T << QStringList{"a.htm"} << "a.htm";
            QTest::addRow("%s, two files", T) << T << QStringList{"b.htm", "a.htm"} << "b.htm";
            QTest::addRow("%s, a folder", T) << T << QStringList{"folder"} << "";
            QTest::addRow("%s, a web address", T) << T << QStringList{"https://example.org/a.htm"} << "";
        }
    }
    void dropToOpen()
    {
        QFETCH(QString, Target);
        QFETCH(QStringList, Dropped);
        QFETCH(QString, Opened);
        Start();
        WriteBytes(Dir->Path("a.htm"), "a");
        WriteBytes(Dir->Path("b.htm"), "b");
        QDir().mkdir("folder");
        const std::string Path = OpenModified("doc.htm");
        const std::string Typed = Memo()->Text();
        // The preview page has to be the active one, or the event would go to a page that is not
        // on the screen.
        if (Target == "preview page") Frame->Form()->PageControl->SetActivePage(Frame->Form()->HtmSheet);
        QWidget* To = Target == "editor"         ? Memo()->viewport()
                      : Target == "preview page" ? static_cast<QWidget*>(Frame->Form()->HtmSheet)
                                                 : Frame->Form()->PageControl->tabBar();
        auto* Data = new QMimeData;
        QList<QUrl> Urls;
        // A colon tells the web address from the file names, which are turned into file URLs in
        // the test's folder.
        for (const QString& D : Dropped)
            Urls << (D.contains(':') ? QUrl(D)
                                     : QUrl::fromLocalFile(QString::fromStdString(Dir->Path(D.toStdString()))));
        Data->setUrls(Urls);
        Data->setText(Urls.first().toString()); // as file managers offer it too
        const QPoint At = To->rect().center();
        QDragEnterEvent Enter(At, Qt::CopyAction | Qt::MoveAction, Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(To, &Enter);
        // The answer to the enter event decides whether the pointer shows that a drop is possible.
        // It has to match what the drop will do, so a folder or a web address is already refused
        // here.
        QCOMPARE(Enter.isAccepted(), !Opened.isEmpty());
        // Armed in the ignored rows as well: there the count has to stay 0, which shows that no
        // question was asked.
        auto Asked = AnswerInTurn({Press("No")});
        QDropEvent Drop(At, Qt::CopyAction | Qt::MoveAction, Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(To, &Drop);
        QCOMPARE(Drop.isAccepted(), !Opened.isEmpty());
        if (Opened.isEmpty()) {
            QTest::qWait(200);
            QCOMPARE(*Asked, 0);
            QCOMPARE(Frame->FileName(), Path);
            // The data also offers text, so an editor using its own drop handling would have
            // inserted the address. The unchanged text shows that it did not.
            QCOMPARE(Memo()->Text(), Typed);
        } else {
            QTRY_COMPARE(Frame->FileName(), Dir->Path(Opened.toStdString()));
            QCOMPARE(*Asked, 1);
            QCOMPARE(Memo()->Text(), ReadBytes(Dir->Path(Opened.toStdString())));
            QCOMPARE(Pad->Caption(), QString::fromStdString(Dir->Path(Opened.toStdString())) + " - Orvane");
            // "Save changes?" was answered with No, so the typed x must not have reached the old
            // file.
            QCOMPARE(ReadBytes(Path), std::string("old"));
        }
        CancelPendingAnswers();
        delete Data;
    }

    // Not modified, nothing is asked.
    void noQuestionWhenNotModified_data()
    {
        QTest::addColumn<QString>("Command");
        // Open is not in the list because its file dialog is a modal window itself, which
        // ModalSeen would report.
        for (const char* C : {"New", "Close", "Reload", "Exit", "CloseWindow"}) QTest::newRow(C) << QString(C);
    }
    void noQuestionWhenNotModified()
    {
        QFETCH(QString, Command);
        Start();
        WriteBytes(Dir->Path("doc.htm"), "doc");
        Pad->OpenDocument(Dir->Path("doc.htm"));
        auto Seen = ModalSeen(300);
        Run(Command);
        // Lets the watch of 300 run out, so that a box coming late is still noticed.
        QTest::qWait(350);
        QVERIFY2(Seen->isEmpty(), qPrintable("a box came: " + *Seen));
        QCOMPARE(Pad->isVisible(), Command != "Exit" && Command != "CloseWindow");
    }

    // The box itself: texts, icon, buttons left to right, and its keys.
    void confirmBox_data()
    {
        QTest::addColumn<int>("Key");
        QTest::addColumn<QString>("Outcome");
        // The third outcome, "kept", means that the command is given up: the document stays open
        // and modified. Key 0 stands for closing the box without a key.
        QTest::newRow("Enter") << int(Qt::Key_Return) << "saved";
        QTest::newRow("Y") << int(Qt::Key_Y) << "saved";
        QTest::newRow("N") << int(Qt::Key_N) << "dropped";
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "kept";
        QTest::newRow("close button") << 0 << "kept";
    }
    void confirmBox()
    {
        QFETCH(int, Key);
        QFETCH(QString, Outcome);
        Start();
        const std::string Path = OpenModified("doc.htm");
        // Set after the checks inside the box. A failed check leaves the lambda before that, so
        // this also shows that the box came and was looked at in full.
        auto Checked = std::make_shared<bool>(false);
        WhenModal([=](QWidget* W) {
            auto* Box = qobject_cast<QMessageBox*>(W);
            QVERIFY(Box);
            QCOMPARE(Box->windowTitle(), QStringLiteral("Confirm"));
            QCOMPARE(Box->text(), QStringLiteral("Save changes?"));
            QCOMPARE(Box->icon(), QMessageBox::Question);
            QList<QAbstractButton*> Buttons = Box->buttons();
            // buttons() does not promise the order on the screen, so the buttons are sorted by
            // position before their texts are compared.
            std::sort(Buttons.begin(), Buttons.end(), [](auto* A, auto* B) { return A->x() < B->x(); });
            QStringList Texts;
            for (auto* B : Buttons) Texts << B->text();
            QCOMPARE(Texts, (QStringList{"&Yes", "&No", "Cancel"}));
            QCOMPARE(Box->defaultButton(), BoxButton(Box, "Yes"));
            *Checked = true;
            if (Key)
                QTest::keyClick(Box, Qt::Key(Key));
            else
                Box->close();
        });
        F()->NewAction->trigger();
        QVERIFY(*Checked);
        // "saved" and "dropped" both end in the new document and differ only in the file: "xold"
        // against "old".
        if (Outcome == "saved") {
            QCOMPARE(ReadBytes(Path), std::string("xold"));
            QCOMPARE(Frame->FileName(), (Cwd() + "/noname.htm").toStdString());
        } else if (Outcome == "dropped") {
            QCOMPARE(ReadBytes(Path), std::string("old"));
            QCOMPARE(Frame->FileName(), (Cwd() + "/noname.htm").toStdString());
        } else {
            QCOMPARE(Frame->FileName(), Path);
            QVERIFY(Frame->Modified());
        }
    }

    // Save on a new document writes noname.htm where the caption says,
    // without a dialog.
    void saveNewDocument()
    {
        Start();
        const QString Caption = Pad->Caption();
        Memo()->setFocus();
        QTest::keyClicks(Memo(), "<b>");
        auto Dialog = ModalSeen(300);
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);
        QTest::qWait(350);
        QVERIFY2(Dialog->isEmpty(), qPrintable("a box came: " + *Dialog));
        QCOMPARE(ReadBytes(Dir->Path("noname.htm")), std::string("<b>"));
        // The new document already carried the full path of noname.htm, so saving it does not
        // change the caption.
        QCOMPARE(Pad->Caption(), Caption);
        QVERIFY(!Frame->Modified());
        QVERIFY(!F()->SaveAction->isEnabled());
    }

    // A new document's first save over a noname.htm it never came from asks
    // first; No writes nothing. Once saved, the file is the document's own.
    void saveNewOverAnExistingFile()
    {
        Start();
        const std::string Path = Dir->Path("noname.htm");
        // Written after the start, when the new document already has this name. The program did
        // not create the file and has not read it.
        WriteBytes(Path, "someone else's");
        Memo()->setFocus();
        QTest::keyClicks(Memo(), "<b>");
        // No comes first and leaves the document modified, so the second pass repeats the same
        // save with Yes. "No" is the default button both times.
        for (const char* Answer : {"No", "Yes"}) {
            auto Seen = std::make_shared<QStringList>();
            auto Asked = AnswerInTurn({[=](QWidget* W) {
                auto* Box = static_cast<QMessageBox*>(W);
                *Seen << Box->windowTitle() << Box->text() << Box->defaultButton()->objectName();
                QCOMPARE(Box->buttons().size(), 2);
                Press(Answer)(W);
            }});
            F()->SaveAction->trigger();
            QCOMPARE(*Asked, 1);
            QCOMPARE(*Seen, (QStringList{"Confirm",
                                         QString::fromStdString(Path) + " already exists.\nDo you want to replace it?",
                                         "No"}));
            QCOMPARE(ReadBytes(Path), std::string(std::string(Answer) == "No" ? "someone else's" : "<b>"));
            QCOMPARE(Frame->Modified(), std::string(Answer) == "No");
        }
        QTest::keyClicks(Memo(), "x");
        auto None = ModalSeen(300);
        // The third save goes through without a question, because the file now comes from this
        // document.
        F()->SaveAction->trigger();
        QTest::qWait(350);
        QVERIFY2(None->isEmpty(), qPrintable("a box came: " + *None));
        const std::string Saved = Memo()->Text();
        QCOMPARE(ReadBytes(Path), Saved);

        // Answered No inside "Save changes?", the document is not dropped.
        Frame->NewFile();
        QTest::keyClicks(Memo(), "y");
        // Yes to "Save changes?" leads to the question about replacing noname.htm, for the
        // document is new again and the file is not its own. No there cancels the save, and with
        // it the New command.
        AnswerInTurn({Press("Yes"), Press("No")});
        F()->NewAction->trigger();
        QCOMPARE(Memo()->Text(), std::string("y"));
        QVERIFY(Frame->Modified());
        QCOMPARE(ReadBytes(Path), Saved);
    }

    void openDialog()
    {
        Start();
        QDir().mkdir("far");
        WriteBytes(Dir->Path("far/a.htm"), "a");
        WriteBytes(Dir->Path("far/README"), "r");
        const QString Far = QDir(Dir->Path("far").c_str()).absolutePath();

        // Cancel changes nothing, the current directory included.
        const TState Before = State();
        auto Looked = std::make_shared<QStringList>();
        AnswerInTurn({OnFileDialog([=](QWidget* W) {
            auto* D = qobject_cast<QFileDialog*>(W);
            QVERIFY(D);
            *Looked << D->windowTitle() << D->directory().absolutePath();
            auto* Types = D->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            // Reads the entries as the user sees them in the list of types, in order.
            for (int I = 0; I < Types->count(); ++I) *Looked << Types->itemText(I);
            // A name is typed before the cancel, so that the next dialog can show that it was not
            // remembered.
            D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("typed.htm");
            D->reject();
        })});
        F()->OpenAction->trigger();
        QCOMPARE(*Looked, (QStringList{"Open file", Cwd(), "Web files (*.htm;*.html;*.css;*.js;*.mjs)",
                                       "Htm files (*.htm;*.html)", "Stylesheets (*.css)", "Scripts (*.js;*.mjs)",
                                       "All files (*.*)"}));
        QCOMPARE(State(), Before);
        QCOMPARE(Cwd(), QString::fromStdString(Dir->Path()));

        // A file without an extension under "All files": the filter takes it.
        AnswerInTurn({OnFileDialog([=](QWidget* W) {
            auto* D = static_cast<QFileDialog*>(W);
            QCOMPARE(D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                     QString()); // Cancel kept nothing
            // Index 4 is the last of the five filters, "All files".
            D->selectNameFilter(D->nameFilters().at(4));
            // The dialog takes its patterns from the last pair of brackets, so the filter matches
            // "*", while the user sees only "(*.*)". A file without a dot, such as README, would
            // not fit "*.*" taken literally.
            QCOMPARE(D->nameFilters().at(4), QStringLiteral("All files (*.*) (*)"));
            Choose(Far + "/README")(W);
        })});
        F()->OpenAction->trigger();
        QCOMPARE(Frame->FileName(), (Far + "/README").toStdString());
        QCOMPARE(Pad->Caption(), Far + "/README - Orvane");
        // The folder chosen is the current one now: New lands there.
        QCOMPARE(Cwd(), Far);

        // The dialog comes back with the name and the filter confirmed last.
        AnswerInTurn({OnFileDialog([=](QWidget* W) {
            auto* D = static_cast<QFileDialog*>(W);
            *Looked = QStringList{D->directory().absolutePath(),
                                  D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                                  D->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText()};
            D->reject();
        })});
        F()->OpenAction->trigger();
        // Folder, name and filter together: all three come from the dialog confirmed last, not
        // from the cancelled one before it.
        QCOMPARE(*Looked, (QStringList{Far, "README", "All files (*.*)"}));
    }

    // A typed name that does not exist: the dialog offers to create it; Yes
    // creates the empty file and opens it, No goes back to the dialog.
    void openCreatesTypedName()
    {
        Start();
        const QString Name = QString::fromStdString(Dir->Path("fresh.htm"));
        auto Offer = std::make_shared<QString>();
        // The windows in order: the dialog, the offer to create the file, then the same dialog
        // again after No. AnswerInTurn allows the same file dialog to be answered twice, which
        // this sequence needs.
        AnswerInTurn({Choose(Name),
                      [=](QWidget* W) {
                          *Offer = static_cast<QMessageBox*>(W)->text();
                          static_cast<QMessageBox*>(W)->button(QMessageBox::No)->click();
                      },
                      Reject()});
        F()->OpenAction->trigger();
        QCOMPARE(*Offer, QStringLiteral("fresh.htm does not exist.\nDo you want to create it?"));
        QVERIFY(!Exists(Name.toStdString()));

        AnswerInTurn(
            {Choose(Name), [](QWidget* W) { static_cast<QMessageBox*>(W)->button(QMessageBox::Yes)->click(); }});
        F()->OpenAction->trigger();
        QVERIFY(Exists(Name.toStdString()));
        QCOMPARE(ReadBytes(Name.toStdString()), std::string());
        QCOMPARE(Frame->FileName(), Name.toStdString());
        QCOMPARE(Pad->Caption(), Name + " - Orvane");

        // A name that cannot be created: the error, and the old document stays.
        const QString Bad = QString::fromStdString(Dir->Path("gone/x.htm"));
        auto Error = std::make_shared<QString>();
        // The folder "gone" does not exist, so creating a file in it fails after Yes and a third
        // window, the error box, follows.
        AnswerInTurn({Choose(Bad), [](QWidget* W) { static_cast<QMessageBox*>(W)->button(QMessageBox::Yes)->click(); },
                      [=](QWidget* W) {
                          *Error = static_cast<QMessageBox*>(W)->text();
                          PressOk()(W);
                      }});
        F()->OpenAction->trigger();
        QCOMPARE(*Error, "Cannot create file " + Bad + ".");
        QCOMPARE(Frame->FileName(), Name.toStdString());
        QCOMPARE(Pad->Caption(), Name + " - Orvane");
    }

    void saveAsDialog()
    {
        Start();
        QDir().mkdir("docs");
        const std::string Path = OpenModified("docs/page.htm");
        const QString Docs = QString::fromStdString(Dir->Path("docs"));
        WriteBytes(Dir->Path("docs/taken.htm"), "taken");

        // Starts with the document's full path; Cancel changes nothing.
        auto Looked = std::make_shared<QStringList>();
        // Taken after the typing, so the comparison also shows that Save as leaves a modified
        // document modified when it is cancelled.
        const TState Before = State();
        AnswerInTurn({OnFileDialog([=](QWidget* W) {
            auto* D = qobject_cast<QFileDialog*>(W);
            QVERIFY(D);
            *Looked << D->windowTitle() << D->directory().absolutePath()
                    << D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            D->reject();
        })});
        F()->SaveAsAction->trigger();
        // The document's path is split between the dialog's folder and its name field.
        QCOMPARE(*Looked, (QStringList{"Save file", Docs, "page.htm"}));
        QCOMPARE(State(), Before);

        // An existing name is asked about; No goes back to the dialog.
        auto Asked = std::make_shared<QString>();
        AnswerInTurn({Choose(Docs + "/taken.htm"),
                      [=](QWidget* W) {
                          *Asked = static_cast<QMessageBox*>(W)->text();
                          static_cast<QMessageBox*>(W)->button(QMessageBox::No)->click();
                      },
                      Reject()});
        F()->SaveAsAction->trigger();
        QVERIFY2(Asked->contains("already exists"), qPrintable(*Asked));
        QCOMPARE(ReadBytes(Dir->Path("docs/taken.htm")), std::string("taken"));
        // The refused overwrite has changed neither the other file nor the document's name.
        QCOMPARE(State(), Before);

        // A typed name without an extension is used exactly as typed.
        AnswerInTurn({Choose(Docs + "/plain")});
        F()->SaveAsAction->trigger();
        QCOMPARE(ReadBytes(Dir->Path("docs/plain")), std::string("xold"));
        // No extension may be added, so the file that an automatic suffix would have made must not
        // exist.
        QVERIFY(!Exists(Dir->Path("docs/plain.htm")));
        QCOMPARE(Frame->FileName(), (Docs + "/plain").toStdString());
        QCOMPARE(Pad->Caption(), Docs + "/plain - Orvane");
        QCOMPARE(ApplicationTitle(), Docs + "/plain - Orvane");
        QCOMPARE(Cwd(), Docs);
        QVERIFY(!Frame->Modified());
    }

    // The caption shows the name as it is; the application title keeps 255
    // characters of it.
    void captionAndTitle()
    {
        Start();
        // Qt treats "[*]" in a window title as the place of its modified mark and would normally
        // take it out. The native window's title has to show the characters as they are.
        const std::string Odd = "a[*]b.htm";
        WriteBytes(Dir->Path(Odd), "");
        Pad->OpenDocument(Odd);
        QCOMPARE(Pad->windowHandle()->title(), QStringLiteral("a[*]b.htm - Orvane"));

        // A folder of 200 characters and a file name of 204 make 405 with the slash. Each part
        // stays below the usual limit of 255 for one name, while the whole is well above the 255
        // kept for the application title.
        const std::string Long = std::string(200, 'd') + "/" + std::string(200, 'f') + ".htm";
        QVERIFY(QDir().mkpath(QString::fromStdString(Long.substr(0, 200))));
        WriteBytes(Dir->Path(Long), "");
        Pad->OpenDocument(Long);
        QCOMPARE(Pad->Caption(), QString::fromStdString(Long) + " - Orvane");
        QCOMPARE(ApplicationTitle(), Pad->Caption().left(255));
    }

    // Panel 1 shows the long hint of what the pointer is over when idle,
    // that of the highlighted menu command while a menu is open, and
    // AppHint runs only when the text changes.
    void hints()
    {
        Start();
        // Counts the hint notifications, so that the test can see whether one was sent and not
        // only what the panel shows.
        QSignalSpy Hints(TApplication::Instance(), &TApplication::OnHint);
        MoveTo(F()->ToolButton1);
        QCOMPARE(Panel(HintPanel), Hint("ToolButton1"));
        QCOMPARE(F()->StatusBar->currentMessage(), QString());
        const int Count = Hints.count();
        MoveTo(F()->ToolButton1, {3, 3});
        // The pointer moved within the same button, so the hint is the same and no second
        // notification may be sent.
        QCOMPARE(Hints.count(), Count);
        MoveTo(F()->ToolButton3); // disabled
        QVERIFY(!F()->ToolButton3->isEnabled());
        QCOMPARE(Panel(HintPanel), Hint("ToolButton3"));
        MoveTo(F()->ToolButton4);
        QCOMPARE(Panel(HintPanel), Hint("ToolButton4"));
        MoveTo(Memo());
        QCOMPARE(Panel(HintPanel), QStringLiteral("Text editor"));
        MoveTo(Frame->Form()->PageControl->tabBar());
        QCOMPARE(Panel(HintPanel), QStringLiteral("Save file to view preview"));
        // A point near the right end of the tool bar, to the right of the buttons, where there is
        // no hint to show.
        MoveTo(F()->ToolBar2, {F()->ToolBar2->width() - 20, 10});
        QCOMPARE(Panel(HintPanel), QString());
        MoveTo(F()->ToolButton2);
        QCOMPARE(Panel(HintPanel), Hint("ToolButton2"));
        // Every button's, from one to the next.
        for (const TToolButtonFacts& Facts : ToolButtons) {
            MoveTo(Button(Facts));
            QCOMPARE(Panel(HintPanel), QString::fromUtf8(Facts.Hint));
        }
        MoveTo(F()->StatusBar);
        QCOMPARE(Panel(HintPanel), QString());
        // Qt's own status-tip display stays out of the status bar.
        QCOMPARE(F()->StatusBar->currentMessage(), QString());

        // Menus: the highlighted command, nothing for a separator or a title.
        F()->MainMenu1->setActiveAction(F()->File1->menuAction());
        QTRY_VERIFY(F()->File1->isVisible());
        Idle();
        // The menu is open but no command in it is highlighted yet, so the hint panel is empty.
        QCOMPARE(Panel(HintPanel), QString());
        F()->File1->setActiveAction(F()->SaveAsAction);
        Idle();
        QCOMPARE(Panel(HintPanel), QStringLiteral("Save file as..."));
        QCOMPARE(F()->StatusBar->currentMessage(), QString()); // Qt's own display stays out
        // Down from Save as goes over the separator to Close, and the next Down goes over another
        // one to Exit.
        QTest::keyClick(F()->File1, Qt::Key_Down);
        Idle();
        QCOMPARE(Panel(HintPanel), QStringLiteral("Close file"));
        QTest::keyClick(F()->File1, Qt::Key_Down);
        Idle();
        QCOMPARE(Panel(HintPanel), QStringLiteral("Close application"));
        F()->File1->close();
        QTRY_VERIFY(!F()->File1->isVisible());
        // Closing the menu can leave its title highlighted in the menu bar. Clearing it returns
        // the hints to the widget under the pointer.
        F()->MainMenu1->setActiveAction(nullptr);
        Idle();
        QCOMPARE(F()->StatusBar->currentMessage(), QString());
        MoveTo(Memo());
        QCOMPARE(Panel(HintPanel), QStringLiteral("Text editor"));
    }

    void toolTips()
    {
        Start();
        QVERIFY(!F()->ToolButton3->isEnabled());
        for (const TToolButtonFacts& Facts : ToolButtons) {
            QToolButton* B = Button(Facts);
            // The tooltip event is sent directly, so each text can be checked without waiting for
            // the delay. The disabled Save button is included.
            QHelpEvent E(QEvent::ToolTip, B->rect().center(), B->mapToGlobal(B->rect().center()));
            QApplication::sendEvent(B, &E);
            QCOMPARE(QToolTip::text(), QString::fromUtf8(Facts.ToolTip));
            // The delays are asked of the style in milliseconds, with the button passed along,
            // since a style may answer differently for each widget.
            QCOMPARE(B->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, B), 500);
            QCOMPARE(B->style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay, nullptr, B), 2500);
        }
        // Hidden first, so that the text found below can only come from the resting pointer.
        QToolTip::hideText();
        // The tooltip really comes up by itself over a resting pointer.
        MoveTo(F()->ToolButton2);
        QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), QString::fromUtf8(ToolButtonFacts("ToolButton2").ToolTip), 3000);
        QToolTip::hideText();
    }

    // The tool bar's and menu bar's overflow arrows, shown in a window too
    // narrow for them, are the images of the style Qt picked, made when
    // first drawn, in either direction.
    void overflowArrows()
    {
        Start();
        // The application's style is a proxy around the one Qt picked. Both are needed here,
        // because the test compares the proxy's images with those of its base.
        auto* Ours = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(Ours && Ours->baseStyle());
        for (QStyle::StandardPixmap Which :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton})
            for (Qt::LayoutDirection Direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                // The direction travels in the style option, so both arrows of both directions can
                // be drawn without changing the layout of the application.
                QStyleOption Option;
                Option.direction = Direction;
                const QImage Arrow = Ours->standardIcon(Which, &Option).pixmap(QSize(16, 16)).toImage();
                const QImage Base = Ours->baseStyle()->standardIcon(Which, &Option).pixmap(QSize(16, 16)).toImage();
                QVERIFY(!Arrow.isNull());
                // Compared pixel by pixel: the proxy has to pass these icons on unchanged.
                QCOMPARE(Arrow, Base);
            }
    }

    // The window's shortcuts come before the editor; a disabled command's
    // shortcut is swallowed.
    void shortcuts_data()
    {
        QTest::addColumn<int>("Key");
        QTest::addColumn<int>("Modifiers");
        QTest::addColumn<QString>("Action");
        QTest::addColumn<bool>("Modified");
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << int(Qt::ControlModifier) << "NewAction" << true;
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << int(Qt::ControlModifier) << "OpenAction" << true;
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << int(Qt::ControlModifier) << "SaveAction" << true;
        QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << int(Qt::ControlModifier) << "CloseAction" << true;
        QTest::newRow("F5") << int(Qt::Key_F5) << 0 << "ReloadAction" << true;
        QTest::newRow("Ctrl+S disabled") << int(Qt::Key_S) << int(Qt::ControlModifier) << "SaveAction" << false;
    }
    void shortcuts()
    {
        QFETCH(int, Key);
        QFETCH(int, Modifiers);
        QFETCH(QString, Action);
        QFETCH(bool, Modified);
        Start();
        OpenModified("doc.htm");
        // Saving leaves the document unmodified, which turns Save off. This is how the row with
        // the disabled shortcut gets its state.
        if (!Modified) F()->SaveAction->trigger();
        auto* A = Pad->findChild<QAction*>(Action);
        QCOMPARE(A->isEnabled(), Modified);
        QSignalSpy Triggered(A, &QAction::triggered);
        // Counts the events for one key that arrive at the editor. ShortcutOverride is counted
        // too, because Qt sends it to the focus widget before it looks for a shortcut, and a
        // widget accepting it keeps the key for itself. The filter returns false and holds nothing
        // back.
        struct TKeysSeen : QObject {
            int Key = 0, Count = 0;
            bool eventFilter(QObject*, QEvent* E) override
            {
                if ((E->type() == QEvent::KeyPress || E->type() == QEvent::ShortcutOverride) &&
                    static_cast<QKeyEvent*>(E)->key() == Key)
                    ++Count;
                return false;
            }
        } Seen;
        Seen.Key = Key;
        Memo()->installEventFilter(&Seen);
        const std::string Text = Memo()->Text();
        // Some of these commands open a box or a dialog on the modified document. Rejecting it
        // ends the modal loop and cancels the command, so the text stays the same in each row.
        auto Box = WhenModal([](QWidget* W) { static_cast<QDialog*>(W)->reject(); }, 2000);
        QCOMPARE(QApplication::focusWidget(), Memo());
        QTest::keyClick(Memo(), Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
        Memo()->removeEventFilter(&Seen);
        QCOMPARE(Triggered.count(), Modified ? 1 : 0);
        // Zero in the disabled row too: the key neither triggers the command nor gets through to
        // the editor.
        QCOMPARE(Seen.Count, 0);
        QCOMPARE(Memo()->Text(), Text);
        // An ordinary key still goes to the editor.
        QTest::keyClick(Memo(), Qt::Key_Q);
        // One character more shows that the editor still takes input, so the zero counted above is
        // not due to a lost focus.
        QCOMPARE(Memo()->Text().size(), Text.size() + 1);
    }

    // A modified document with no name to be saved under: Yes in "Save
    // changes?" asks for a name, and the exit goes on once it is saved;
    // cancelling the dialog keeps the document and the window.
    void exitWithNoNameAsksForOne_data()
    {
        QTest::addColumn<bool>("Named");
        QTest::newRow("named") << true;
        QTest::newRow("dialog cancelled") << false;
    }
    void exitWithNoNameAsksForOne()
    {
        QFETCH(bool, Named);
        Start();
        F()->CloseAction->trigger();
        // Close has left no document and so nothing to type into. The flag is set directly to get
        // a modified state without a name.
        Frame->SetModified(true);
        const std::string Name = Dir->Path("named.htm");
        auto Answered = AnswerInTurn({Press("Yes"), Named ? Choose(QString::fromStdString(Name)) : Reject()});
        Run("Exit");
        // Both windows come in either row: the question, then the dialog for a name.
        QCOMPARE(*Answered, 2);
        QCOMPARE(Exists(Name), Named);
        QCOMPARE(Pad->isVisible(), !Named);
        QCOMPARE(Frame->Modified(), !Named);
    }

    // After Close the file commands' keys are consumed with the editor gone.
    void disabledKeysAfterClose()
    {
        Start();
        F()->CloseAction->trigger();
        QSignalSpy Close(F()->CloseAction, &QAction::triggered), Reload(F()->ReloadAction, &QAction::triggered);
        // The editor is gone, so the keys go to whichever widget has the focus now. There must be
        // one, or the key presses would have no target.
        QWidget* Focus = QApplication::focusWidget();
        QVERIFY(Focus);
        QTest::keyClick(Focus, Qt::Key_F4, Qt::ControlModifier);
        QTest::keyClick(Focus, Qt::Key_F5);
        QCOMPARE(Close.count() + Reload.count(), 0);
        QCOMPARE(Pad->Caption(), QStringLiteral("Orvane"));
    }

    void accessibleNames()
    {
        Start();
        auto Name = [](QObject* O) {
            QAccessibleInterface* I = QAccessible::queryAccessibleInterface(O);
            // A distinct text for a missing interface, so that it cannot be confused with an
            // interface whose name is empty.
            return I ? I->text(QAccessible::Name) : QStringLiteral("<none>");
        };
        for (const TToolButtonFacts& Facts : ToolButtons) {
            QCOMPARE(Name(Button(Facts)), QString::fromUtf8(Facts.AccessibleName));
            // Heard as its tooltip reads, shortcut and all.
            QCOMPARE(QAccessible::queryAccessibleInterface(Button(Facts))->text(QAccessible::Description),
                     QString::fromUtf8(Facts.ToolTip));
        }
        Memo()->setFocus();
        QTest::keyClicks(Memo(), "x");
        QCOMPARE(Name(F()->StatusBar->Panel(ModifiedPanel)), QStringLiteral("Modified"));
        // The hint panel has a name only while it shows something, so the pointer is moved over
        // the editor first.
        MoveTo(Memo());
        QCOMPARE(Name(F()->StatusBar->Panel(HintPanel)), QStringLiteral("Text editor"));
        QCOMPARE(Name(Memo()), QStringLiteral("Text editor"));
    }

    // The encoding panel is heard as it reads, as the other panels are; what
    // it is for is its description.
    void encodingPanelHeardAsItReads()
    {
        WriteBytes(Dir->Path("page.htm"), "<meta charset=\"windows-1252\"><p>caf\xe9</p>\r\n");
        Start("page.htm");
        QLabel* P = F()->StatusBar->Panel(EncodingPanel);
        // The same interface is kept for the whole test and asked again after each command, so its
        // name has to follow the label's text as it changes.
        QAccessibleInterface* I = QAccessible::queryAccessibleInterface(P);
        QVERIFY(I);
        QCOMPARE(I->text(QAccessible::Name), QStringLiteral("windows-1252, CR LF"));
        QCOMPARE(I->text(QAccessible::Description), QStringLiteral("Encoding and line breaks"));
        F()->NewAction->trigger();
        QCOMPARE(I->text(QAccessible::Name), QStringLiteral("UTF-8, CR LF"));
        F()->CloseAction->trigger();
        // With no document the name is empty like the panel, while the description stays, so the
        // panel can still be told apart.
        QCOMPARE(I->text(QAccessible::Name), QString());
        QCOMPARE(I->text(QAccessible::Description), QStringLiteral("Encoding and line breaks"));
    }
};

// Running the tests is left to the shared window-test runner, which creates the TestFramePad
// object from its type. Its result is the exit code.
int main(int argc, char** argv)
{
    return TestSupport::RunWindowTest<TestFramePad>(argc, argv);
}

#include "tst_FramePad.moc"
