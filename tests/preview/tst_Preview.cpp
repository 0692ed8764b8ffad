// The "Preview" page on the real web engine: what it shows, when the page
// turns reach the browser, where the focus goes, and the keys.
#include "frames/HtmFrame.h"
#include "platform/editor/Memo.h"
#include "platform/widgets/PageControl.h"
#include "platform/preview/WebBrowser.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui_HtmFrame.h"

#include <QAction>
#include <QBuffer>
#include <QDesktopServices>
#include <QImage>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTabBar>
#include <QWebEngineDownloadRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Orvane;
using namespace TestSupport;

namespace {

// Positions in the page control's tab bar. ClickTab and isTabVisible take them, so a change in the
// order of the pages has to be matched here.
const int TextTab = 0;
const int PreviewTab = 1;

// Title and Body go in unescaped, so callers can pass markup and scripts. The title is what most
// tests read back through document.title to tell which file, and which state of it, the engine has
// loaded.
std::string Page(const std::string& Title, const std::string& Body = {})
{
    return "<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title>" + Title + "</title></head>\r\n<body>" +
           Body + "</body></html>\r\n";
}

// StripArrows is sent straight to the tab bar, while the two Ctrl ways go to whichever widget has
// the focus, so they also exercise the path through the editor or the engine.
enum class TWay { Click, StripArrows, CtrlTab, CtrlShiftTab };

// Stands in for the desktop's handlers of links.
class TDesktop : public QObject {
    Q_OBJECT
public:
    // In order of arrival. linksForTheDesktop compares the whole list, so both an extra address
    // and a changed order fail it.
    QList<QUrl> Opened;
public Q_SLOTS:
    // Called by its name, "Open", through QDesktopServices::setUrlHandler, so it has to stay a
    // slot that takes one QUrl.
    void Open(const QUrl& Url) { Opened << Url; }
};

} // namespace

// Drives a THtmFrame in a real window by mouse and keys and checks the result from two sides: the
// signals of TWebBrowser, counted by spies, and the loaded page itself, asked by scripts through
// Js(). QtTest runs init() and cleanup() around each test function and each data row, so every run
// starts with a new window, an empty directory and spies at zero. The tests rely on that when they
// compare absolute counts.
class TestPreview : public QObject {
    Q_OBJECT

    std::unique_ptr<QMainWindow> Window;
    // Owned by Window once it is the central widget, so it must not be deleted here. The pointer
    // is stale between cleanup() and the next init().
    THtmFrame* Frame = nullptr;
    QAction* SaveAction = nullptr;
    QAction* SelectAllAction = nullptr;
    std::unique_ptr<TDir> Dir;
    // They count from the end of init(). The first argument of Navigated is the address, and that
    // of Loaded tells whether the load succeeded.
    std::unique_ptr<QSignalSpy> Navigated, Stopped, Loaded;
    QString StartDir;

    Ui::HtmFrame* F() { return Frame->Form(); }
    TWebBrowser* Browser() { return F()->HtmView; }
    // Null until the first turn to "Preview", because View() is null until then. Code that uses
    // it, Js() included, needs a ShowPreview() or an awaited load first.
    QWebEngineView* WebView() { return qobject_cast<QWebEngineView*>(Browser()->View()); }
    QTabBar* Tabs() { return F()->PageControl->tabBar(); }
    QWidget* Active() { return F()->PageControl->currentWidget(); }
    QWidget* Focus() { return QApplication::focusWidget(); }

    // A real mouse event, so the page control sees a turn by the user. Setting the current page
    // from code would be a different case, which programPageSettingsDoNotReachTheBrowser covers.
    void ClickTab(int Index) { QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(Index).center()); }

    // Turns to the other page the way given, from where the focus is now.
    void Turn(TWay Way)
    {
        // Taken from the page that shows now, so the same call goes there and back: Click picks
        // tab 1 from "Text" and tab 0 from "Preview", and the arrows go right, then left.
        const bool ToPreview = Active() == F()->TextSheet;
        switch (Way) {
        case TWay::Click:
            ClickTab(ToPreview ? PreviewTab : TextTab);
            break;
        case TWay::StripArrows:
            QTest::keyClick(Tabs(), ToPreview ? Qt::Key_Right : Qt::Key_Left);
            break;
        case TWay::CtrlTab:
            QTest::keyClick(Focus(), Qt::Key_Tab, Qt::ControlModifier);
            break;
        case TWay::CtrlShiftTab:
            // Qt reports Tab with Shift held as Key_Backtab, so a plain Key_Tab here would not be
            // the key a user produces.
            QTest::keyClick(Focus(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        }
    }

    // Turns to "Preview" by a click and waits until the page has loaded.
    void ShowPreview()
    {
        // Needed beforehand: on "Preview" the click would hit the selected tab, no load would
        // start and the wait below would run out.
        QCOMPARE(Active(), F()->TextSheet);
        // Read before the click, so that a load that ends quickly is still seen as one more.
        const int Before = Loaded->count();
        ClickTab(PreviewTab);
        QCOMPARE(Active(), F()->HtmSheet);
        QTRY_COMPARE_WITH_TIMEOUT(Loaded->count(), Before + 1, 10000);
        QVERIFY(WebView());
    }
    void ShowText()
    {
        ClickTab(TextTab);
        QCOMPARE(Active(), F()->TextSheet);
    }

    // Runs a script in the page and hands back its result.
    QVariant Js(const QString& Script)
    {
        // Shared with the callback, which holds its own reference. If the wait runs out, an answer
        // that comes later still writes to living memory and not to a stack frame that is gone.
        auto Result = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
        WebView()->page()->runJavaScript(Script, [Result](const QVariant& V) { *Result = {true, V}; });
        // The script runs in another process and its answer arrives through the event loop, which
        // qWaitFor keeps turning. After ten seconds a marker string comes back, so a failed text
        // comparison shows that no answer came.
        if (!QTest::qWaitFor([&] { return Result->first; }, 10000)) return QStringLiteral("<no answer>");
        return Result->second;
    }

    // The engine puts the focus on a widget deep inside its view, so the tests ask for the page
    // around it and not for one particular widget.
    bool FocusIn(QWidget* Page) { return Focus() && Page->isAncestorOf(Focus()); }

private Q_SLOTS:
    void init()
    {
        // Several tests move the current directory. It is remembered before they run and put back
        // in cleanup(), which QtTest also calls after a failed test.
        StartDir = QDir::currentPath();
        Dir = std::make_unique<TDir>();
        Window = std::make_unique<QMainWindow>();
        Frame = new THtmFrame;
        Window->setCentralWidget(Frame);
        SaveAction = Window->addAction("Save");
        // The two shortcuts belong to the window and not to the frame, so keysGoToTheBrowserFirst
        // can tell a key the engine took from one that came back to the window.
        SaveAction->setShortcut(QKeySequence("Ctrl+S"));
        SelectAllAction = Window->addAction("All");
        SelectAllAction->setShortcut(QKeySequence("Ctrl+A"));
        Window->resize(640, 480);
        Window->show();
        // Without an active window there is no focus widget, and the shortcuts would not fire
        // either.
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        Navigated = std::make_unique<QSignalSpy>(Browser(), &TWebBrowser::Navigated);
        Stopped = std::make_unique<QSignalSpy>(Browser(), &TWebBrowser::Stopped);
        Loaded = std::make_unique<QSignalSpy>(Browser(), &TWebBrowser::LoadFinished);
    }
    void cleanup()
    {
        // The order matters: the spies go before the browser they watch, the window before the
        // files it shows, and the current directory moves away before the temporary one is
        // removed.
        Navigated.reset();
        Stopped.reset();
        Loaded.reset();
        Window.reset();
        QDir::setCurrent(StartDir);
        Dir.reset();
    }

    void blankUntilTheFirstTurn()
    {
        // Nothing of the engine before the user first turns to "Preview".
        QVERIFY(!Browser()->View());
        Frame->NewFile();
        Frame->CloseFile();
        // New and Close on their own must not start the engine either.
        QVERIFY(!Browser()->View());
        QCOMPARE(Browser()->statusTip(), QString("Preview"));
        QCOMPARE(F()->TopShape->maximumHeight(), 5);
        QCOMPARE(F()->HtmSheet->layout()->indexOf(Browser()), 0);
    }

    void showsTheFileAsStored()
    {
        const std::string Path = Dir->Path("doc.htm");
        WriteBytes(Path, Page("stored", "first"));
        Frame->LoadFile(Path);
        F()->HtmMemo->setFocus();
        // With everything selected, the typing replaces the whole text. What is saved later is
        // just a title and a word, and the HTML parser supplies the missing head and body.
        F()->HtmMemo->SendScintilla(QsciScintillaBase::SCI_SELECTALL);
        QTest::keyClicks(F()->HtmMemo, "<title>edited</title>second");
        // Makes sure that editor and file really differ, since otherwise finding "stored" below
        // would prove nothing.
        QVERIFY(Frame->Modified());

        ShowPreview();
        QCOMPARE(Js("document.title").toString(), QString("stored"));
        // Trimmed because Page() ends with a line break after the closing tags, which the HTML
        // parser adds to the body's text.
        QCOMPARE(Js("document.body.textContent.trim()").toString(), QString("first"));
        QCOMPARE(Browser()->View()->statusTip(), QString("Preview"));
        // The pointer is over the engine's inner widgets and not over the view, so each of them
        // has to carry the tip. The check for an empty list keeps the loop from passing without
        // having looked at anything.
        const auto Inner = Browser()->View()->findChildren<QWidget*>();
        QVERIFY(!Inner.isEmpty());
        for (QWidget* W : Inner) QCOMPARE(W->statusTip(), QString("Preview"));

        ShowText();
        // Writes the edited text over the same file. The next turn has to read it again and not
        // show the page loaded before.
        Frame->SaveFile(Path);
        ShowPreview();
        QCOMPARE(Js("document.title").toString(), QString("edited"));
        QCOMPARE(Js("document.body.textContent.trim()").toString(), QString("second"));
    }

    void userTurns_data()
    {
        QTest::addColumn<TWay>("Way");
        QTest::addColumn<bool>("FromInside"); // the focus starts in the editor
        QTest::newRow("click, focus in the page") << TWay::Click << true;
        QTest::newRow("click, focus on the tabs") << TWay::Click << false;
        // The arrow keys have no row that starts in the editor, because Turn() sends them to the
        // tab bar itself.
        QTest::newRow("arrow keys on the tabs") << TWay::StripArrows << false;
        QTest::newRow("Ctrl+Tab on the tabs") << TWay::CtrlTab << false;
        QTest::newRow("Ctrl+Tab in the pages") << TWay::CtrlTab << true;
        QTest::newRow("Ctrl+Shift+Tab in the pages") << TWay::CtrlShiftTab << true;
    }
    void userTurns()
    {
        QFETCH(TWay, Way);
        QFETCH(bool, FromInside);
        const std::string Path = Dir->Path("doc.htm");
        WriteBytes(Path, Page("doc", "<p>text</p>"));
        Frame->LoadFile(Path);
        if (FromInside)
            F()->HtmMemo->setFocus();
        else
            Tabs()->setFocus();
        const QUrl Url = QUrl::fromLocalFile(QString::fromStdString(Path));

        // Round 1 turns to the preview (Navigated 1, Stopped 0) and back (Stopped 1). Round 2
        // turns to it again (Navigated 2, Stopped still 1) and ends there, which shows that a
        // second visit navigates anew.
        for (int Round = 1; Round <= 2; ++Round) {
            Turn(Way);
            QTRY_COMPARE(Active(), F()->HtmSheet);
            // Checked without waiting: the request has to be out by the time the page has turned.
            // Only the load that follows gets time.
            QCOMPARE(Navigated->count(), Round);
            QCOMPARE(Navigated->last().at(0).toUrl(), Url);
            QCOMPARE(Stopped->count(), Round - 1);
            QTRY_COMPARE_WITH_TIMEOUT(Loaded->count(), Round, 10000);
            // The focus follows the user into the new page only if it was inside the old one. A
            // user working on the tabs keeps it there, or the next arrow key would go to the page
            // instead.
            if (FromInside)
                QTRY_VERIFY(FocusIn(F()->HtmSheet));
            else
                QCOMPARE(Focus(), Tabs());
            if (Round == 2) break;

            // With the focus in the browser, Ctrl+Tab goes to the engine
            // first and comes back to the page control untaken.
            Turn(Way);
            QTRY_COMPARE(Active(), F()->TextSheet);
            // Leaving stops the browser exactly once and asks for no new address.
            QCOMPARE(Stopped->count(), 1);
            QCOMPARE(Navigated->count(), 1);
            if (FromInside)
                QCOMPARE(Focus(), F()->HtmMemo);
            else
                QCOMPARE(Focus(), Tabs());
        }
    }

    void turnsThatDoNotReachTheBrowser()
    {
        // A click on the selected tab.
        const std::string Path = Dir->Path("doc.htm");
        WriteBytes(Path, Page("doc"));
        Frame->LoadFile(Path);
        ClickTab(TextTab);
        QCOMPARE(Active(), F()->TextSheet);

        // Only "Text" visible: no key and no click reaches the hidden page.
        Frame->CloseFile();
        Tabs()->setFocus();
        QTest::keyClick(Tabs(), Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(Tabs(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(Tabs(), Qt::Key_Right);
        QTest::keyClick(Tabs(), Qt::Key_Left);
        const QPoint At = Tabs()->tabRect(TextTab).center();
        // An angle of -120 is one notch down, which makes a tab bar move to its next tab if there
        // is one. Here the only other tab is hidden.
        QWheelEvent Wheel(At, Tabs()->mapToGlobal(At), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Tabs(), &Wheel);
        ClickTab(TextTab);
        QCOMPARE(Active(), F()->TextSheet);
        QCOMPARE(Navigated->count(), 0);
        QCOMPARE(Stopped->count(), 0);
        // No view at all is the strongest proof: if any of these inputs had got through, the
        // engine would have been created.
        QVERIFY(!Browser()->View());
    }

    void programPageSettingsDoNotReachTheBrowser()
    {
        const std::string Path = Dir->Path("doc.htm");
        WriteBytes(Path, Page("doc"));
        Frame->LoadFile(Path);
        ShowPreview();
        // Taken after the first turn, so only the three clicks that follow are counted: after
        // Reload, after Open and after New.
        const int NavigatedBefore = Navigated->count();

        // Reload, Open and New while "Preview" shows: back to "Text".
        Frame->ReloadFile();
        QCOMPARE(Active(), F()->TextSheet);
        ShowPreview();
        Frame->LoadFile(Path);
        QCOMPARE(Active(), F()->TextSheet);
        ShowPreview();
        // A new document gets its name in the current directory, so the test moves to its own one
        // first.
        QDir::setCurrent(QString::fromStdString(Dir->Path()));
        Frame->NewFile();
        QCOMPARE(Active(), F()->TextSheet);
        // Only the click, without waiting for a load, so Close comes while the page may still be
        // loading.
        ClickTab(PreviewTab);

        Frame->CloseFile();
        QCOMPARE(Active(), F()->TextSheet);
        QVERIFY(F()->HtmMemo->isHidden());
        QVERIFY(!F()->PageControl->isTabVisible(PreviewTab));
        QCOMPARE(Navigated->count(), NavigatedBefore + 3); // the three clicks only
        // The frame went back to "Text" by itself four times, on Reload, Open, New and Close, and
        // none of them may count as the user leaving the page.
        QCOMPARE(Stopped->count(), 0);
    }

    void newDocumentShowsItsNonameFile()
    {
        QDir::setCurrent(QString::fromStdString(Dir->Path()));
        Frame->NewFile();
        const int Before = Loaded->count();
        ClickTab(PreviewTab);
        const QUrl Noname = QUrl::fromLocalFile(QString::fromStdString(Dir->Path("noname.htm")));
        QCOMPARE(Navigated->last().at(0).toUrl(), Noname);
        // Missing: a page of ours that says so.
        QTRY_COMPARE_WITH_TIMEOUT(Loaded->count(), Before + 1, 10000);
        // The load counts as failed although a page shows: the text checked next is a message and
        // not the document.
        QCOMPARE(Loaded->last().at(0).toBool(), false);
        QTRY_COMPARE_WITH_TIMEOUT(
            Js("document.body.textContent").toString(),
            Dir->Path("noname.htm").c_str() + QString(" does not exist: save the document to see it here."), 10000);
        // Showing the message must not be reported as a second load, or whoever counts loads would
        // see two for one turn.
        QCOMPARE(Loaded->count(), Before + 1);

        // Written behind the frame's back, without a save. The next turn looks at the disk again
        // and finds it.
        WriteBytes(Dir->Path("noname.htm"), Page("there now"));
        ShowText();
        ShowPreview();
        QCOMPARE(Navigated->last().at(0).toUrl(), Noname);
        QCOMPARE(Js("document.title").toString(), QString("there now"));
    }

    void namesRender_data()
    {
        // Bytes and not QString: the row with 0xE9 and 0xFF is not valid UTF-8 and would not
        // survive a conversion to text.
        QTest::addColumn<QByteArray>("Name");
        QTest::addColumn<bool>("Relative");
        QTest::newRow("space") << QByteArray("two words.htm") << false;
        QTest::newRow("hash") << QByteArray("no#1.htm") << false;
        // In an address %41 stands for A, so a name that is not escaped would lead to "100A.htm".
        // In the same way an unescaped # or ? would cut the name short.
        QTest::newRow("percent") << QByteArray("100%41.htm") << false;
        QTest::newRow("question mark") << QByteArray("why?.htm") << false;
        QTest::newRow("non-ASCII") << QByteArray("na\xC3\xAFve \xC3\xBC\xE2\x82\xAC.htm") << false;
        QTest::newRow("not UTF-8") << QByteArray("caf\xE9 \xFF.htm") << false;
        QTest::newRow("relative") << QByteArray("sub dir/rel #.htm") << true;
        // The file's name is ordinary. namesRender recognises this row by its tag and adds the
        // slashes to the path there, so the tag must not be changed in one place only.
        QTest::newRow("leading double slash") << QByteArray("x.htm") << false;
    }
    void namesRender()
    {
        QFETCH(QByteArray, Name);
        QFETCH(bool, Relative);
        ::mkdir(Dir->Path("sub dir").c_str(), 0755);
        const std::string Full = Dir->Path(Name.toStdString());
        WriteBytes(Full, Page("rendered"));
        std::string Passed = Full;
        if (Relative) {
            QDir::setCurrent(QString::fromStdString(Dir->Path()));
            Passed = Name.toStdString();
        } else if (QByteArray(QTest::currentDataTag()) == "leading double slash") {
            // In an address, what follows two slashes is read as a host, so a path that starts
            // this way must not be pasted into one as it stands.
            Passed = "//" + Full;
        }
        Frame->LoadFile(Passed);
        ShowPreview();
        QCOMPARE(Loaded->last().at(0).toBool(), true);
        QCOMPARE(Js("document.title").toString(), QString("rendered"));
        ShowText();
        ShowPreview();
        QCOMPARE(Js("document.title").toString(), QString("rendered"));
        // A relative name is taken against the directory of its load: the
        // current directory moving afterwards does not change the file shown.
        if (Relative) {
            // Taken against the current directory now, the name would point below StartDir, where
            // the test has put no such file.
            QDir::setCurrent(StartDir);
            ShowText();
            ShowPreview();
            QCOMPARE(Loaded->last().at(0).toBool(), true);
            QCOMPARE(Js("document.title").toString(), QString("rendered"));
            QCOMPARE(Navigated->last().at(0).toUrl(),
                     QUrl::fromLocalFile(QString::fromStdString(Dir->Path()) + '/' + QString::fromUtf8(Name)));
        }
        // QTemporaryDir cannot remove a name that is not text.
        ::unlink(Full.c_str());
    }

    void stylesheetAndImageBesideTheFile()
    {
        ::mkdir(Dir->Path("img").c_str(), 0755);
        QImage Image(3, 2, QImage::Format_RGB32);
        Image.fill(Qt::red);
        QVERIFY(Image.save(QString::fromStdString(Dir->Path("img/dot.png"))));
        // Both references are relative, so they work only if the page's address is that of the
        // file and not of text handed to the engine.
        WriteBytes(Dir->Path("style.css"), "body { background-color: rgb(1, 2, 3); }");
        const std::string Path = Dir->Path("doc.htm");
        WriteBytes(Path, "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head>"
                         "<body><img id=\"i\" src=\"img/dot.png\"></body></html>");
        Frame->LoadFile(Path);
        ShowPreview();
        QCOMPARE(Js("getComputedStyle(document.body).backgroundColor").toString(), QString("rgb(1, 2, 3)"));
        // naturalWidth is 0 for an image that did not load, so 3, the width drawn above, proves
        // that it was found and decoded.
        QCOMPARE(Js("document.getElementById('i').naturalWidth").toInt(), 3);

        WriteBytes(Dir->Path("style.css"), "body { background-color: rgb(4, 5, 6); }");
        ShowText();
        ShowPreview();
        // A stylesheet kept in a cache would still give rgb(1, 2, 3) here.
        QCOMPARE(Js("getComputedStyle(document.body).backgroundColor").toString(), QString("rgb(4, 5, 6)"));
    }

    // The page is dropped while "Text" is shown; the reader's place in the
    // document is not.
    void scrollPositionKeptForTheSameFile()
    {
        const std::string Body = "<div style=\"height: 20000px\">tall</div>";
        const std::string Path = Dir->Path("tall.htm");
        WriteBytes(Path, Page("tall", Body));
        WriteBytes(Dir->Path("other.htm"), Page("other", Body));
        Frame->LoadFile(Path);
        ShowPreview();
        Js("window.scrollTo(0, 1234)");
        QTRY_COMPARE(WebView()->page()->scrollPosition().y(), 1234.0);
        // Waits until the engine has really discarded the page. A page still alive would keep its
        // position by itself, and the checks after the next turn would prove nothing.
        auto Leave = [&] {
            ShowText();
            QTRY_VERIFY(WebView()->page()->lifecycleState() == QWebEnginePage::LifecycleState::Discarded);
        };
        // Read from the scrolling element and not from window.scrollY, which the page written
        // below replaces with a constant 7.
        auto ScrollY = [&] { return Js("document.scrollingElement.scrollTop").toInt(); };

        // Also after the file changed; a page that takes over its window's
        // scrolling neither misleads nor stops the program's.
        Leave();
        // With these replacements, a position saved through window.scrollY would be 7, and one
        // restored through window.scrollTo would leave the page at 0.
        WriteBytes(Path, Page("taller", Body + "<p>more</p><script>window.scrollTo = window.scroll = () => {};"
                                               "Object.defineProperty(window, 'scrollY', {get: () => 7});</script>"));
        ShowPreview();
        QCOMPARE(Js("document.title").toString(), QString("taller"));
        QTRY_COMPARE(ScrollY(), 1234);
        // In the page's own pixels, whatever the zoom.
        Browser()->SetZoomFactor(2);
        Js("document.scrollingElement.scrollTop = 2345");
        // The engine reports the position in zoomed pixels: 2345 at zoom 2 is 4690. The page has
        // to return to 2345 of its own pixels, so the two units must not be mixed between saving
        // and restoring.
        QTRY_COMPARE(WebView()->page()->scrollPosition().y(), 2 * 2345.0);
        Leave();
        ShowPreview();
        QTRY_COMPARE(ScrollY(), 2345);
        Browser()->SetZoomFactor(1);

        // Turned away again before the page came: still the place.
        Leave();
        // ShowPreview() would wait for the load, so the tab is clicked directly and left at once.
        // Whether the abandoned load still reports its end is open; the pause of up to two seconds
        // lets it do so before ShowPreview() counts, and its result is ignored.
        const int Loads = Loaded->count();
        ClickTab(PreviewTab);
        Leave();
        (void)QTest::qWaitFor([&] { return Loaded->count() > Loads; }, 2000);
        ShowPreview();
        QTRY_COMPARE(ScrollY(), 2345);

        // Shorter now: as far as it goes.
        Leave();
        WriteBytes(Path, Page("short", "<div style=\"height: 2000px\">short</div>"));
        ShowPreview();
        // The furthest the page can scroll: its height of a little over 2000 less that of the
        // view. This lies below the remembered 2345, so the position has to be cut to it.
        const int End = Js("document.scrollingElement.scrollHeight - window.innerHeight").toInt();
        QVERIFY(End > 0 && End < 2345);
        QTRY_COMPARE(ScrollY(), End);

        // Another file starts at its top, and so does the first after it.
        Leave();
        // The place belongs to the document that is open. Opening another forgets it, so going
        // back to the first file starts at 0 as well and not at the old position.
        Frame->LoadFile(Dir->Path("other.htm"));
        ShowPreview();
        QCOMPARE(Js("document.title").toString(), QString("other"));
        QCOMPARE(ScrollY(), 0);
        ShowText();
        Frame->LoadFile(Path);
        ShowPreview();
        QCOMPARE(Js("document.title").toString(), QString("short"));
        // A restored position would arrive shortly after the load, so a 0 read at once could not
        // show that none is coming.
        QTest::qWait(100);
        QCOMPARE(ScrollY(), 0);
    }

    void linksFollowedStayInTheView()
    {
        const std::string Path = Dir->Path("doc.htm");
        WriteBytes(Path, Page("doc", "<a id=\"w\" href=\"next.htm\" target=\"_blank\">window</a><br>"
                                     "<a id=\"d\" href=\"data.bin\" download>download</a><br>"
                                     "<a id=\"l\" href=\"next.htm\">next</a>"));
        WriteBytes(Dir->Path("next.htm"), Page("next"));
        WriteBytes(Dir->Path("data.bin"), std::string("\x01\x02", 2));
        Frame->LoadFile(Path);
        ShowPreview();
        QWebEnginePage* P = WebView()->page();
        int Windows = 0;
        // The handler only counts and gives the request no page to open in, so no window comes of
        // it.
        connect(P, &QWebEnginePage::newWindowRequested, this, [&](QWebEngineNewWindowRequest&) { ++Windows; });
        // The engine deletes a request that nobody accepts. QPointer turns null when that happens,
        // which the test waits for, where a plain pointer would dangle.
        QList<QPointer<QWebEngineDownloadRequest>> Requests;
        connect(P->profile(), &QWebEngineProfile::downloadRequested, this,
                [&](QWebEngineDownloadRequest* R) { Requests << R; });
        // Real clicks: a script's click opens no window at all.
        auto ClickLink = [&](const char* Id) {
            // Two pixels inside the link's top left corner. At zoom 1 the page's pixels are those
            // of the widget, so the numbers serve directly as the place to click.
            const QVariantList R = Js(QString("(() => { const r = document.getElementById('%1')"
                                              ".getBoundingClientRect(); return [r.x + 2, r.y + 2]; })()")
                                          .arg(Id))
                                       .toList();
            QCOMPARE(R.size(), 2);
            // The view hands its input to an inner widget, its focus proxy. A click sent to the
            // view itself would not reach the page.
            QWidget* Target = Browser()->View()->focusProxy();
            QTest::mouseClick(Target, Qt::LeftButton, {}, QPoint(R[0].toInt(), R[1].toInt()));
        };
        const int TopLevels = QApplication::topLevelWidgets().size();
        ClickLink("w");
        QTRY_COMPARE_WITH_TIMEOUT(Windows, 1, 10000);
        ClickLink("d");
        QTRY_COMPARE_WITH_TIMEOUT(Requests.size(), 1, 10000);
        // Nobody took it: the engine cancelled and dropped it.
        QTRY_VERIFY(Requests[0].isNull());
        QVERIFY(!QFileInfo::exists(P->profile()->downloadPath() + "/data.bin"));
        QCOMPARE(QApplication::topLevelWidgets().size(), TopLevels);
        QCOMPARE(Js("document.title").toString(), QString("doc"));

        const int Before = Loaded->count();
        ClickLink("l");
        QTRY_COMPARE_WITH_TIMEOUT(Loaded->count(), Before + 1, 10000);
        QCOMPARE(Js("document.title").toString(), QString("next"));
        // A followed link lasts only until the page is left: the next turn shows the frame's own
        // document again.
        ShowText();
        ShowPreview();
        QCOMPARE(Js("document.title").toString(), QString("doc"));
    }

    // Alt+Left and Alt+Right on the page, as in a browser; on "Text" they
    // are the editor's.
    void backAndForward()
    {
        const std::string Path = Dir->Path("doc.htm");
        WriteBytes(Path, Page("doc", "<a id=\"l\" href=\"next.htm\">next</a>"));
        WriteBytes(Dir->Path("next.htm"), Page("next"));
        Frame->LoadFile(Path);
        ShowPreview();
        const QVariantList R =
            Js("(() => { const r = document.getElementById('l').getBoundingClientRect(); return [r.x + 2, r.y + 2]; })()")
                .toList();
        QCOMPARE(R.size(), 2);
        QTest::mouseClick(Browser()->View()->focusProxy(), Qt::LeftButton, {}, QPoint(R[0].toInt(), R[1].toInt()));
        QTRY_COMPARE_WITH_TIMEOUT(Js("document.title").toString(), QString("next"), 10000);
        QVERIFY(FocusIn(F()->HtmSheet));
        QTest::keyClick(Focus(), Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(Js("document.title").toString(), QString("doc"), 10000);
        QTest::keyClick(Focus(), Qt::Key_Right, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(Js("document.title").toString(), QString("next"), 10000);

        ShowText();
        F()->HtmMemo->setFocus();
        // Watches the engine's page directly, so any step through its history would show, whether
        // or not TWebBrowser reports it.
        QSignalSpy Urls(WebView()->page(), &QWebEnginePage::urlChanged);
        QTest::keyClick(F()->HtmMemo, Qt::Key_Left, Qt::AltModifier);
        // A navigation would start late, so its absence can be judged only after some time.
        QTest::qWait(200);
        QCOMPARE(Urls.count(), 0);
        QCOMPARE(Focus(), F()->HtmMemo);
    }

    // A link to what cannot be shown gets a page of ours that says what.
    void linksToWhatCannotBeShown_data()
    {
        QTest::addColumn<QString>("Href");
        QTest::addColumn<QString>("Says"); // after the name
        QTest::newRow("folder") << "sub"
                                << " is a folder: the preview shows files only.";
        QTest::newRow("folder with a slash") << "sub/"
                                             << " is a folder: the preview shows files only.";
        QTest::newRow("missing file") << "gone.htm"
                                      << " does not exist.";
    }
    void linksToWhatCannotBeShown()
    {
        QFETCH(QString, Href);
        QFETCH(QString, Says);
        ::mkdir(Dir->Path("sub").c_str(), 0755);
        const std::string Path = Dir->Path("doc.htm");
        WriteBytes(Path, Page("doc", "<a id=\"l\" href=\"" + Href.toStdString() + "\">there</a>"));
        Frame->LoadFile(Path);
        ShowPreview();
        const QVariantList R =
            Js("(() => { const r = document.getElementById('l').getBoundingClientRect(); return [r.x + 2, r.y + 2]; })()")
                .toList();
        QCOMPARE(R.size(), 2);
        QTest::mouseClick(Browser()->View()->focusProxy(), Qt::LeftButton, {}, QPoint(R[0].toInt(), R[1].toInt()));
        // The message names the folder as the link wrote it, so the row "sub/" expects the slash
        // at the end of the name too.
        const QString Name = QString::fromStdString(Dir->Path(Href.toStdString()));
        QTRY_COMPARE_WITH_TIMEOUT(Js("document.body.textContent").toString(), Name + Says, 10000);
    }

    // A real click on a web link that would open a window, or on a mailto:
    // or tel: link, hands it to the desktop; a script never does.
    void linksForTheDesktop()
    {
        TDesktop Desktop;
        const QStringList Schemes{"http", "https", "mailto", "tel"};
        // Takes the four schemes over for this process, so no mail program or browser starts
        // during the test. They are given back at the end, before Desktop goes out of scope.
        for (const QString& S : Schemes) QDesktopServices::setUrlHandler(S, &Desktop, "Open");
        const std::string Path = Dir->Path("doc.htm");
        // Links w, m and t are for the user's own clicks. Links s and c try the same from a
        // script, with addresses of their own, so one that got through would be recognised in
        // Opened.
        WriteBytes(Path, Page("doc", "<a id=\"w\" href=\"http://example.invalid/new\" target=\"_blank\">window</a><br>"
                                     "<a id=\"m\" href=\"mailto:someone@example.invalid\">mail</a><br>"
                                     "<a id=\"t\" href=\"tel:+15550100\">phone</a><br>"
                                     "<a id=\"s\" href=\"#\" onclick=\"window.open('http://example.invalid/script');"
                                     "location.href = 'mailto:script@example.invalid'; return false;\">script</a><br>"
                                     "<a id=\"c\" href=\"#\" onclick=\"document.getElementById('x').click();"
                                     "return false;\">clicks</a><a id=\"x\" href=\"tel:+15550199\"></a>"));
        Frame->LoadFile(Path);
        ShowPreview();
        QSignalSpy Hovered(WebView()->page(), &QWebEnginePage::linkHovered);
        auto ClickLink = [&](const char* Id) {
            const QVariantList R = Js(QString("(() => { const r = document.getElementById('%1')"
                                              ".getBoundingClientRect(); return [r.x + 2, r.y + 2]; })()")
                                          .arg(Id))
                                       .toList();
            QCOMPARE(R.size(), 2);
            QWidget* Target = Browser()->View()->focusProxy();
            const QPoint At(R[0].toInt(), R[1].toInt());
            QTest::mouseMove(Target, At);
            // The href property gives the full address, as linkHovered reports it. The attribute
            // alone, "#" for the script links, would not match.
            const QString Href = Js(QString("document.getElementById('%1').href").arg(Id)).toString();
            // The engine learns of the pointer's move with a delay. The click goes out only when
            // it has reported this very link under the pointer.
            QTRY_VERIFY_WITH_TIMEOUT(!Hovered.isEmpty() && Hovered.last().at(0).toString() == Href, 15000);
            QTest::mouseClick(Target, Qt::LeftButton, {}, At);
        };
        // The scripts go first, so an address they got through would stand ahead of the mail link
        // in the list compared below.
        ClickLink("s");
        ClickLink("c");
        // The user's own click after the scripts' tries.
        ClickLink("m");
        QTRY_VERIFY_WITH_TIMEOUT(Desktop.Opened.contains(QUrl("mailto:someone@example.invalid")), 10000);
        ClickLink("w");
        ClickLink("t");
        QTRY_COMPARE_WITH_TIMEOUT(Desktop.Opened.size(), 3, 10000);
        // Three entries in the order of the clicks, which leaves no room for anything from links s
        // and c.
        QCOMPARE(Desktop.Opened, (QList<QUrl>{QUrl("mailto:someone@example.invalid"),
                                              QUrl("http://example.invalid/new"), QUrl("tel:+15550100")}));
        QCOMPARE(Js("document.title").toString(), QString("doc"));
        for (const QString& S : Schemes) QDesktopServices::unsetUrlHandler(S);
    }

    void keysGoToTheBrowserFirst()
    {
        const std::string Path = Dir->Path("form.htm");
        WriteBytes(Path, Page("form", "<input id=\"i\">"));
        Frame->LoadFile(Path);
        F()->HtmMemo->setFocus();
        QTest::keyClick(F()->HtmMemo, Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(Loaded->count(), 1, 10000);
        QTRY_VERIFY(FocusIn(F()->HtmSheet));
        // The keyboard focus is already in the view. This only picks the field inside the page
        // that gets the letters.
        Js("document.getElementById('i').focus()");
        QSignalSpy Saved(SaveAction, &QAction::triggered);
        QSignalSpy AllSelected(SelectAllAction, &QAction::triggered);

        QTest::keyClicks(Focus(), "asdf");
        QTRY_COMPARE(Js("document.getElementById('i').value").toString(), QString("asdf"));
        // Taken by the browser: select all in the field, not the window's.
        QTest::keyClick(Focus(), Qt::Key_A, Qt::ControlModifier);
        // 4 is the length of "asdf", so the whole field is selected.
        QTRY_COMPARE(
            Js("document.getElementById('i').selectionEnd - document.getElementById('i').selectionStart").toInt(), 4);
        QCOMPARE(AllSelected.count(), 0);
        // Not taken: the window's shortcut, and nothing typed.
        QTest::keyClick(Focus(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Saved.count(), 1);
        // Drops the selection first, since the "!" would otherwise replace the four letters.
        QTest::keyClick(Focus(), Qt::Key_End);
        QTest::keyClicks(Focus(), "!");
        QTRY_COMPARE(Js("document.getElementById('i').value").toString(), QString("asdf!"));
        // Checked again after the engine has answered later keys: the one Ctrl+S must not come
        // back a second time and save twice.
        QCOMPARE(Saved.count(), 1);
        // Sent from inside a text field, where the engine is offered the key first. It still has
        // to turn the page and give the focus back to the editor.
        QTest::keyClick(Focus(), Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE(Active(), F()->TextSheet);
        QCOMPARE(Focus(), F()->HtmMemo);
    }
};

int main(int argc, char** argv)
{
    // Both classes with Q_OBJECT are defined in this .cpp, so the .moc include below is needed for
    // their signals, slots and test functions to be found.
    return TestSupport::RunWindowTest<TestPreview>(argc, argv);
}

#include "tst_Preview.moc"
