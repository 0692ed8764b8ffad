// The live page in the program's window: where it shows and what it follows,
// kept between runs; the text rendered as typed without a byte written, or
// the saves only; the reader's place kept; a script typed or run without
// end never holding the editor.
#include "app/FPad.h"
#include "app/FPadForm.h"
#include "frames/HtmFrame.h"
#include "frames/html/LivePatch.h"
#include "platform/editor/Memo.h"
#include "platform/preview/LiveOverlay.h"
#include "platform/preview/LivePage.h"
#include "platform/preview/WebBrowser.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ProblemList.h"
#include "platform/widgets/StatusBar.h"
#include "support/PadFixture.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui_HtmFrame.h"

#include <QAccessible>
#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabBar>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QtTest>

#include <algorithm>
#include <cstring>

#include <unistd.h>

using namespace Orvane;
using namespace TestSupport;

class TestLivePage : public TPadFixture {
    Q_OBJECT

    TLivePage* Live() const { return Frame->LivePage(); }
    QWebEnginePage* LivePage() const
    {
        auto* View = Live() ? qobject_cast<QWebEngineView*>(Live()->View()) : nullptr;
        return View ? View->page() : nullptr;
    }
    std::string Doc() const { return Dir->Path("site/doc.htm"); }
    // The page's answer to Script in a world of its scripts, or "<no
    // answer>": the page's own (Js), or ours, where the program's scripts
    // run (OurJs).
    QString InWorld(quint32 World, const QString& Script, int TimeoutMs)
    {
        if (!LivePage()) return QStringLiteral("<no page>");
        auto Result = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
        LivePage()->runJavaScript(Script, World, [Result](const QVariant& V) { *Result = {true, V}; });
        if (!QTest::qWaitFor([&] { return Result->first; }, TimeoutMs)) return QStringLiteral("<no answer>");
        return Result->second.toString();
    }
    QString Js(const QString& Script, int TimeoutMs = 3000)
    {
        return InWorld(QWebEngineScript::MainWorld, Script, TimeoutMs);
    }
    QString OurJs(const QString& Script) { return InWorld(QWebEngineScript::ApplicationWorld, Script, 3000); }
    // Opens the page with the live page beside the text, shown once.
    void OpenLive(const std::string& Html, bool Typing = true)
    {
        WriteBytes(Doc(), Html);
        if (!Typing) Pad->Form()->LiveSavingAction->trigger();
        if (!Pad->Form()->LiveBesideAction->isChecked()) Pad->Form()->LiveBesideAction->trigger();
        Pad->OpenDocument(Doc());
        QVERIFY(Live() && Live()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(LivePage() && !Live()->Updating(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(Js("document.readyState"), QString("complete"), 10000);
        Memo()->setFocus();
        QTRY_VERIFY(Memo()->hasFocus());
    }
    // One of the live page's timers: the pause a load waits for
    // (LiveQuietTimer), the longest it waits while typing goes on
    // (LiveLongestTimer), the turn after a key a patch waits for
    // (LivePatchTimer).
    QTimer* Timer(const char* Name) const { return Live()->findChild<QTimer*>(QLatin1String(Name)); }
    void TypeAtEnd(const QString& Text)
    {
        QTest::keyClick(Memo(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(Memo(), Text);
    }
    // The box of the element the page's own script finds by Selector, in
    // the live page's pixels, as the outline should have it.
    QRect BoxOf(const QString& Selector)
    {
        const QStringList Box = Js(QString("(() => { const r = document.querySelector('%1').getBoundingClientRect();"
                                           " return [r.left, r.top, r.width, r.height, innerWidth].join(); })()")
                                       .arg(Selector))
                                    .split(',');
        if (Box.size() != 5) return {};
        const QWidget* View = Live()->View();
        const double Scale = View->width() / Box[4].toDouble();
        return QRect(qRound(View->x() + Box[0].toDouble() * Scale), qRound(View->y() + Box[1].toDouble() * Scale),
                     qRound(Box[2].toDouble() * Scale), qRound(Box[3].toDouble() * Scale));
    }
    static bool Near(const QRect& A, const QRect& B)
    {
        return !A.isEmpty() && qAbs(A.left() - B.left()) <= 1 && qAbs(A.top() - B.top()) <= 1 &&
               qAbs(A.right() - B.right()) <= 1 && qAbs(A.bottom() - B.bottom()) <= 1;
    }
    TLiveOverlay* Overlay() const { return Live() ? Live()->findChild<TLiveOverlay*>() : nullptr; }
    // The caret just after the first occurrence of What in the text.
    void CaretAfter(const char* What)
    {
        const long At = long(Memo()->Text().find(What));
        QVERIFY2(At >= 0, What);
        Memo()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, At + long(std::strlen(What)));
    }
    QStringList Listing() const
    {
        QStringList All;
        QDirIterator It(QString::fromStdString(Dir->Path("")), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (It.hasNext()) All << It.next();
        All.sort();
        return All;
    }

private Q_SLOTS:
    void init()
    {
        TPadFixture::init();
        ::mkdir(Dir->Path("site").c_str(), 0755);
        WriteBytes(Dir->Path("site/own.css"), "p { color: rgb(1, 2, 3); }");
        Start();
    }
    void cleanup()
    {
        TPadFixture::cleanup();
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Orvane", "Orvane").clear();
    }

    // The three places and the two things to follow, as the next run finds
    // them; the split the user dragged too. Off by default, with no page made.
    void choicesKeptBetweenRuns_data()
    {
        QTest::addColumn<QString>("Place");
        QTest::addColumn<bool>("Typing");
        QTest::newRow("beside, typing") << "beside" << true;
        QTest::newRow("below, saving") << "below" << false;
        QTest::newRow("off, saving") << "off" << false;
    }
    void choicesKeptBetweenRuns()
    {
        QFETCH(QString, Place);
        QFETCH(bool, Typing);
        TFramePadForm* F = Pad->Form();
        QVERIFY(!F->LiveBesideAction->isChecked() && !F->LiveBelowAction->isChecked());
        QVERIFY(F->LiveTypingAction->isChecked());
        QVERIFY(!Live());
        QCOMPARE(F->LiveBesideAction->shortcut(), QKeySequence(Qt::Key_F12));
        // Below, then beside or off: one of the two at a time.
        F->LiveBelowAction->trigger();
        if (Place == "beside") QTest::keyClick(Memo(), Qt::Key_F12);
        if (Place == "off") F->LiveBelowAction->trigger();
        if (!Typing) F->LiveSavingAction->trigger();
        QCOMPARE(F->LiveBesideAction->isChecked(), Place == "beside");
        QCOMPARE(F->LiveBelowAction->isChecked(), Place == "below");
        int Split = 0;
        if (Place != "off") {
            QSplitter* S = Frame->LiveSplitter();
            QTRY_VERIFY(S->width() > 0 && S->sizes().value(1) > 0);
            QCOMPARE(S->orientation(), Place == "beside" ? Qt::Horizontal : Qt::Vertical);
            // The handle dragged by the mouse, a fifth of the way.
            QSplitterHandle* H = S->handle(1);
            const QPoint From = H->rect().center();
            const int Extent = Place == "beside" ? S->width() : S->height();
            const QPoint By = Place == "beside" ? QPoint(-Extent / 5, 0) : QPoint(0, -Extent / 5);
            QTest::mousePress(H, Qt::LeftButton, {}, From);
            QMouseEvent Move(QEvent::MouseMove, QPointF(From + By), H->mapToGlobal(QPointF(From + By)), Qt::LeftButton,
                             Qt::LeftButton, {});
            QApplication::sendEvent(H, &Move);
            QTest::mouseRelease(H, Qt::LeftButton, {}, From + By);
            Split = Frame->ViewOptions().LiveSplit;
            QVERIFY2(Split > 200 && Split < 400, qPrintable(QString::number(Split)));
        }
        Pad.reset();
        Start();
        F = Pad->Form();
        QCOMPARE(F->LiveBesideAction->isChecked(), Place == "beside");
        QCOMPARE(F->LiveBelowAction->isChecked(), Place == "below");
        QCOMPARE(F->LiveTypingAction->isChecked(), Typing);
        QCOMPARE(F->LiveSavingAction->isChecked(), !Typing);
        QCOMPARE(Live() != nullptr, Place != "off");
        if (Place != "off") {
            QVERIFY(Live()->isVisible());
            QSplitter* S = Frame->LiveSplitter();
            QTRY_VERIFY(S->sizes().value(0) > 0);
            const QList<int> Sizes = S->sizes();
            const int Kept = Sizes[0] * 1000 / (Sizes[0] + Sizes[1]);
            QVERIFY2(qAbs(Kept - Split) < 30, qPrintable(QString("%1 then %2").arg(Split).arg(Kept)));
        }
    }

    // Typing shows the text (its folder its base) with no file written
    // anywhere; the editor keeps the focus; the page is a document of its
    // own for a screen reader.
    void typingShowsTheText()
    {
        OpenLive("<!DOCTYPE html><link rel=\"stylesheet\" href=\"own.css\"><p id=\"p\">saved</p>\n");
        const std::string Before = ReadBytes(Doc());
        const QStringList Listed = Listing();
        QSignalSpy Updated(Live(), &TLivePage::Updated);
        TypeAtEnd("<p id=\"t\">typed</p>");
        QTRY_COMPARE_WITH_TIMEOUT(
            Js("String(document.getElementById('t') && document.getElementById('t').textContent)"), QString("typed"),
            10000);
        QCOMPARE(Js("getComputedStyle(document.getElementById('t')).color"), QString("rgb(1, 2, 3)"));
        QCOMPARE(Js("location.href"), "preview-file://page" + QString::fromStdString(Doc()));
        QVERIFY(Frame->Modified());
        QCOMPARE(ReadBytes(Doc()), Before);
        QCOMPARE(Listing(), Listed);
        QVERIFY(Memo()->hasFocus());
        QCOMPARE(Live()->accessibleName(), QString("Live preview"));
        QCOMPARE(Live()->View()->accessibleName(), QString("Live preview"));
        // Typing on for longer than the pause: shown while it goes on.
        const int Count = Updated.count();
        QElapsedTimer Clock;
        Clock.start();
        while (Clock.elapsed() < 2500) {
            QTest::keyClick(Memo(), Qt::Key_A);
            QTest::qWait(100);
        }
        QVERIFY2(Updated.count() >= Count + 2, qPrintable(QString::number(Updated.count() - Count)));
        QVERIFY(Memo()->hasFocus());

        // A new document, never saved: shown where its name points.
        QVERIFY(QDir::setCurrent(QString::fromStdString(Dir->Path("site"))));
        Frame->NewFile();
        Memo()->setFocus();
        TypeAtEnd("<p id=\"n\">new</p>");
        QTRY_COMPARE_WITH_TIMEOUT(Js("String(document.getElementById('n') && "
                                     "getComputedStyle(document.getElementById('n')).color)"),
                                  QString("rgb(0, 0, 0)"), 10000);
        QCOMPARE(Js("location.href"), "preview-file://page" + QString::fromStdString(Dir->Path("site/noname.htm")));
        QCOMPARE(Listing(), Listed);
    }

    // Following the saves: nothing typed shows until Ctrl+S; the page's
    // console errors are the document's problems. The choice made before
    // the page is turned on, or while it shows the text as typed.
    void savingShowsTheSaves_data()
    {
        QTest::addColumn<bool>("ChosenWithPageOn");
        QTest::newRow("chosen before the page") << false;
        QTest::newRow("chosen with the page on") << true;
    }
    void savingShowsTheSaves()
    {
        QFETCH(bool, ChosenWithPageOn);
        OpenLive("<!DOCTYPE html><title>saved</title>\n", ChosenWithPageOn);
        if (ChosenWithPageOn) {
            QVERIFY(Pad->Form()->LiveTypingAction->isChecked());
            // The choice shows the file afresh, once the command is done.
            QSignalSpy Shown(Live(), &TLivePage::Updated);
            Pad->Form()->LiveSavingAction->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(!Shown.isEmpty() && !Live()->Updating(), 10000);
            QCOMPARE(Js("document.title"), QString("saved"));
        }
        Frame->SetProblemsChecked(true);
        TypeAtEnd("<script>document.title = 'typed'; console.error('from the live page');</script>");
        QTest::qWait(1500);
        QCOMPARE(Js("document.title"), QString("saved"));
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!Frame->Modified());
        QTRY_COMPARE_WITH_TIMEOUT(Js("document.title"), QString("typed"), 10000);
        // Its console errors are the document's problems, as the "Preview"
        // page's are.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const TProblem& P : Frame->Problems())
                    if (P.Kind == TProblemKind::ScriptError && P.Message == "from the live page" && P.File.empty())
                        return true;
                return false;
            }(),
            10000);
    }

    // The reader stays where they were across an update. A page without
    // scripts is patched where its text changed: the same page, the same
    // element in the same place though lines were added above it, and a
    // reload of it gives the patched text. A page with a script is loaded
    // afresh behind the one shown and scrolled there first.
    void placeKept()
    {
        OpenLive("<!DOCTYPE html><p>top</p><div id=\"tall\" style=\"height: 8000px\">tall</div><p>end</p>\n");
        QSignalSpy Updated(Live(), &TLivePage::Updated);
        Js("window.scrollTo(0, 3000); window.kept = 'same page'");
        QTRY_COMPARE(Js("String(window.scrollY)"), QString("3000"));
        const QString Where = QStringLiteral("String(document.getElementById('tall').getBoundingClientRect().top)");
        const double Top = Js(Where).toDouble();
        QWebEnginePage* Before = LivePage();
        const char Above[] = "<h1 id=\"above\">above</h1>";
        Memo()->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 15, Above);
        QTRY_COMPARE_WITH_TIMEOUT(Js("String(!!document.getElementById('above'))"), QString("true"), 10000);
        QTRY_VERIFY(!Live()->Updating());
        QCOMPARE(LivePage(), Before);
        QCOMPARE(Js("window.kept"), QString("same page"));
        QVERIFY2(qAbs(Js(Where).toDouble() - Top) < 1, qPrintable(Js(Where)));
        QVERIFY(Js("String(window.scrollY)").toInt() > 3000);
        Js("location.reload()");
        QTRY_COMPARE_WITH_TIMEOUT(Js("String(window.kept)"), QString("undefined"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(Js("String(!!document.getElementById('above'))"), QString("true"), 10000);

        Js("window.scrollTo(0, 3000); window.kept = 'same page'");
        QTRY_COMPARE(Js("String(window.scrollY)"), QString("3000"));
        Updated.clear();
        TypeAtEnd("<p id=\"t\">typed</p><script></script>");
        QTRY_VERIFY_WITH_TIMEOUT(!Updated.isEmpty() && !Live()->Updating() && LivePage() != Before, 10000);
        QCOMPARE(Js("String(!!document.getElementById('t'))"), QString("true"));
        QCOMPARE(Js("String(window.kept)"), QString("undefined"));
        QCOMPARE(Js("String(window.scrollY)"), QString("3000"));
        QVERIFY(Memo()->hasFocus());
    }

    // A page patched into a later version is the page a load of that
    // version gives, node for node: the part that changed, put into the text
    // the page was given with its load (To); then, the page's text lost, the
    // whole text (a Piece near the end, with what a script's string must
    // escape); then the part that changed again (a piece near the start).
    // Text that is not ASCII is patched only where a load would read it as
    // UTF-8.
    void patchedAsLoaded_data()
    {
        QTest::addColumn<QByteArray>("From");
        QTest::addColumn<QByteArray>("To");
        QTest::addColumn<QByteArray>("Piece");
        QTest::addColumn<bool>("Patched");
        const QByteArray Piece("<b>mid \"q\" \\ \n</b>");
        QTest::newRow("inserted in the middle") << QByteArray("<p>1</p><p>2</p><p>3</p>")
                                                << QByteArray("<p>1</p><p>new</p><p>2</p><p>3</p>") << Piece << true;
        QTest::newRow("removed and changed") << QByteArray("<ul><li>a<li>b<li>c</ul><p title=x>t")
                                             << QByteArray("<ul><li>a<li>c</ul><p class=y>t2") << Piece << true;
        QTest::newRow("half-typed tag") << QByteArray("<div><p>one</p></div>") << QByteArray("<div><p>one</p><p</div>")
                                        << Piece << true;
        QTest::newRow("table fixed up by the parser")
            << QByteArray("<table><tr><td>1</td></tr></table>")
            << QByteArray("<table><tr><td>1</td></tr>text<tr><td>2</table>") << Piece << true;
        QTest::newRow("template and svg")
            << QByteArray("<template><p>a</p></template><svg viewBox=\"0 0 1 1\"><circle r=1 /></svg>")
            << QByteArray("<template><p>b</p></template><svg viewBox=\"0 0 2 2\"><rect width=1 height=1 /></svg>")
            << Piece << true;
        QTest::newRow("names no script may set")
            << QByteArray("<p a=1>x") << QByteArray("<p \"b=2 c<d=3>x") << Piece << true;
        QTest::newRow("head") << QByteArray("<title>a</title><style>p{}</style><p>x")
                              << QByteArray("<title>b</title><link rel=stylesheet href=own.css><p>x") << Piece << true;
        QTest::newRow("names that hide the built-in ones")
            << QByteArray(
                   "<form><input name=childNodes><input name=attributes value=a></form><img name=importNode><img "
                   "name=childNodes>")
            << QByteArray("<form class=f><input name=childNodes><input name=attributes value=b><p>x</form><img "
                          "name=importNode><img name=childNodes><p>y")
            << Piece << true;
        QTest::newRow("form")
            << QByteArray("<form><input value=a><select><option>1<option selected>2</select></form>")
            << QByteArray(
                   "<form><input value=b><textarea>t</textarea><select><option selected>1<option>2</select></form>")
            << Piece << true;
        QTest::newRow("declared UTF-8") << QByteArray("<meta charset=utf-8><p>\xc3\xa9")
                                        << QByteArray("<meta charset=\"UTF-8\"><p>\xc3\xbc.")
                                        << QByteArray("\xe2\x80\xa8\xf0\x9f\x98\x80") << true;
        QTest::newRow("a character changed inside its bytes")
            << QByteArray("<meta charset=utf-8><p>a") << QByteArray("<meta charset=utf-8><p>\xc3\xa9")
            << QByteArray("\xa8\xc3") << true;
        QTest::newRow("UTF-8 not declared")
            << QByteArray("<p>a") << QByteArray("<p>b") << QByteArray("\xc3\xa9") << false;
    }
    void patchedAsLoaded()
    {
        QFETCH(QByteArray, From);
        QFETCH(QByteArray, To);
        QFETCH(QByteArray, Piece);
        QFETCH(bool, Patched);
        const QByteArray Doctype("<!DOCTYPE html>");
        OpenLive((Doctype + From).toStdString());
        // Given its text with the load, for the patch to come.
        if (Patched) QCOMPARE(OurJs("window.orvaneText"), QString::fromUtf8(Doctype + From));
        QSignalSpy Updated(Live(), &TLivePage::Updated);
        Js("window.kept = 'same page'");
        Memo()->SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, (Doctype + To).constData());
        QTRY_VERIFY_WITH_TIMEOUT(!Updated.isEmpty() && !Live()->Updating(), 10000);
        QCOMPARE(Js("window.kept"), QString("same page"));
        OurJs("delete window.orvaneText");
        const QByteArray Then = Doctype + To.left(To.size() - 1) + Piece + To.right(1);
        Updated.clear();
        Memo()->SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, Then.constData());
        QTRY_VERIFY_WITH_TIMEOUT(!Updated.isEmpty() && !Live()->Updating(), 10000);
        QCOMPARE(Js("String(window.kept)"), Patched ? QString("same page") : QString("undefined"));
        // And a change near the start, after one near the end.
        Updated.clear();
        Memo()->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, Doctype.size(), "<i>start</i>");
        QTRY_VERIFY_WITH_TIMEOUT(!Updated.isEmpty() && !Live()->Updating(), 10000);
        QCOMPARE(Js("String(window.kept)"), Patched ? QString("same page") : QString("undefined"));
        const QString Shown = Js("document.documentElement.outerHTML");
        Js("window.kept = 'same page'; location.reload()");
        QTRY_COMPARE_WITH_TIMEOUT(Js("String(window.kept)"), QString("undefined"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(Js("document.readyState"), QString("complete"), 10000);
        QCOMPARE(Shown, Js("document.documentElement.outerHTML"));
    }

    // A page that can be patched is patched right after the key, without
    // the pause in the typing a load waits for: the change is on the page
    // though neither of the timers that end a pause has run out.
    void patchedAtTheKey()
    {
        OpenLive("<!DOCTYPE html><p id=\"p\">one</p>\n");
        QVERIFY(Live()->Patches());
        QSignalSpy Quiet(Timer("LiveQuietTimer"), &QTimer::timeout);
        QSignalSpy Longest(Timer("LiveLongestTimer"), &QTimer::timeout);
        QSignalSpy Patch(Timer("LivePatchTimer"), &QTimer::timeout);
        QSignalSpy Refused(Live(), &TLivePage::PatchRefused);
        Js("window.kept = 'same page'");
        TypeAtEnd("<p id=\"t\">typed</p>");
        QTRY_COMPARE_WITH_TIMEOUT(
            Js("String(document.getElementById('t') && document.getElementById('t').textContent)"), QString("typed"),
            10000);
        QCOMPARE(Quiet.count(), 0);
        QCOMPARE(Longest.count(), 0);
        QVERIFY(!Patch.isEmpty());
        QVERIFY(Refused.isEmpty());
        QCOMPARE(Js("window.kept"), QString("same page"));
        // Nothing left to show once the patch is in.
        QTRY_VERIFY(!Live()->Updating());
        QVERIFY(!Timer("LiveQuietTimer")->isActive() && !Timer("LiveLongestTimer")->isActive());
        QVERIFY(Memo()->hasFocus());
    }

    // Keys typed while a patch is on its way go together into the next one,
    // sent once the page has answered: two patches for six keys, and the
    // page is the text as typed.
    void keysWhilePatchingGoTogether()
    {
        OpenLive("<!DOCTYPE html><p id=\"p\">one</p><p id=\"t\">x</p>\n");
        QSignalSpy Updated(Live(), &TLivePage::Updated);
        QSignalSpy Quiet(Timer("LiveQuietTimer"), &QTimer::timeout);
        // Right after the first patch is sent (this is told after the live
        // page's own handler), the other keys come.
        bool Typed = false, OnItsWay = false;
        connect(Timer("LivePatchTimer"), &QTimer::timeout, this, [&] {
            if (Typed) return;
            Typed = true;
            OnItsWay = Live()->Updating();
            QTest::keyClicks(Memo(), "bcdef");
        });
        QTest::keyClick(Memo(), Qt::Key_End, Qt::ControlModifier);
        for (int I = 0; I < 5; ++I) QTest::keyClick(Memo(), Qt::Key_Left);
        QTest::keyClick(Memo(), Qt::Key_A);
        const QString T = QStringLiteral("document.getElementById('t').textContent");
        QTRY_COMPARE_WITH_TIMEOUT(Js(T), QString("xabcdef"), 10000);
        QTRY_VERIFY(!Live()->Updating());
        QVERIFY(Typed && OnItsWay);
        QCOMPARE(Updated.count(), 2);
        QCOMPARE(Quiet.count(), 0);
        QCOMPARE(OurJs("window.orvaneText"), QString::fromStdString(Memo()->Text()));
    }

    // A version that must be loaded afresh is still given only after the
    // pause: on a page with a script, a change that adds one to a page
    // without, a page whose script only its parse shows, and a change that
    // adds such a script (the page turns down the patch offered).
    void loadsWaitForThePause_data()
    {
        QTest::addColumn<QByteArray>("Page");
        QTest::addColumn<QByteArray>("Added");
        QTest::addColumn<bool>("Patches");
        const QByteArray Typed("<p id=\"t\">typed</p>");
        QTest::newRow("page with a script") << QByteArray("<title>t</title><script></script>") << Typed << false;
        QTest::newRow("script added") << QByteArray("<title>t</title>") << Typed + "<script></script>" << true;
        QTest::newRow("script of the parse")
            << QByteArray("<iframe srcdoc=\"&lt;script&gt;&lt;/script&gt;\"></iframe>") << Typed << false;
        QTest::newRow("script of the parse added")
            << QByteArray("<title>t</title>") << Typed + "<iframe srcdoc=\"&lt;script&gt;&lt;/script&gt;\"></iframe>"
            << true;
    }
    void loadsWaitForThePause()
    {
        QFETCH(QByteArray, Page);
        QFETCH(QByteArray, Added);
        QFETCH(bool, Patches);
        OpenLive(("<!DOCTYPE html>" + Page + "\n").toStdString());
        QTRY_COMPARE(Live()->Patches(), Patches);
        QSignalSpy Quiet(Timer("LiveQuietTimer"), &QTimer::timeout);
        QSignalSpy Longest(Timer("LiveLongestTimer"), &QTimer::timeout);
        // How many pauses had ended by each update.
        QList<qsizetype> Ended;
        connect(Live(), &TLivePage::Updated, this, [&] { Ended << Quiet.count() + Longest.count(); });
        Js("window.kept = 'same page'");
        Memo()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        Memo()->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, Added.size(), Added.constData());
        QTRY_VERIFY_WITH_TIMEOUT(!Ended.isEmpty() && !Live()->Updating() &&
                                     Js("String(!!document.getElementById('t'))") == QLatin1String("true"),
                                 10000);
        QCOMPARE(Js("String(window.kept)"), QString("undefined"));
        QVERIFY2(std::all_of(Ended.begin(), Ended.end(), [](qsizetype N) { return N > 0; }),
                 qPrintable(QString::number(Ended.first())));
    }

    // The functions the program puts into the page, and the text it keeps
    // there, are in a world of the program's own: the page's scripts see
    // none of them, and what they put under the same names changes nothing
    // of a patch.
    void ourFunctionsOutOfThePagesReach()
    {
        OpenLive("<!DOCTYPE html><p id=\"t\">one</p>\n");
        const QString Names = QStringLiteral("[typeof orvanePatch, typeof orvaneGiveText, typeof orvaneNoScript,"
                                             " typeof orvaneText].join()");
        QCOMPARE(OurJs(Names), QString("function,function,function,string"));
        QCOMPARE(Js(Names), QString("undefined,undefined,undefined,undefined"));
        Js("window.orvanePatch = () => 'ok'; window.orvaneNoScript = () => true; window.orvaneText = '';"
           " window.kept = 'same page'");
        QSignalSpy Updated(Live(), &TLivePage::Updated);
        TypeAtEnd("<p id=\"u\">two</p>");
        QTRY_VERIFY_WITH_TIMEOUT(!Updated.isEmpty() && !Live()->Updating() &&
                                     Js("String(!!document.getElementById('u'))") == QLatin1String("true"),
                                 10000);
        QCOMPARE(Js("String(window.kept)"), QString("same page"));
        QCOMPARE(OurJs(Names), QString("function,function,function,string"));
    }

    // With a screen reader listening, the page covered by the one in front
    // is put away, not kept: it would be read as a second, empty page.
    void coveredPageOutOfReach()
    {
        if (!QAccessible::isActive()) QSKIP("with a screen reader's bridge on only: tst_LivePage.reader runs it");
        OpenLive("<!DOCTYPE html><title>one</title><script></script>\n");
        QSignalSpy Updated(Live(), &TLivePage::Updated);
        TypeAtEnd("<p id=\"two\">two</p>");
        QTRY_COMPARE_WITH_TIMEOUT(Js("String(!!document.getElementById('two'))"), QString("true"), 15000);
        QTRY_VERIFY(!Live()->Updating());
        const QList<QWebEngineView*> Views = Live()->findChildren<QWebEngineView*>();
        QCOMPARE(Views.size(), 2);
        QCOMPARE(std::count_if(Views.begin(), Views.end(), [](QWebEngineView* V) { return V->isVisible(); }), 1);
        // The next version still comes, in the view put away.
        TypeAtEnd("<p id=\"three\">three</p>");
        QTRY_COMPARE_WITH_TIMEOUT(Js("String(!!document.getElementById('three'))"), QString("true"), 15000);
        QTRY_VERIFY(!Live()->Updating());
        QCOMPARE(std::count_if(Views.begin(), Views.end(), [](QWebEngineView* V) { return V->isVisible(); }), 1);
        QVERIFY(Memo()->hasFocus());
    }

    // The element the caret is in is outlined over the page, on its box, on
    // a page patched as it is typed and on one loaded afresh (it has a
    // script): it moves with the caret, follows each version and the
    // page's scrolling, and is scrolled into sight when the caret moves to
    // an element out of it.
    void outlineFollowsTheCaret_data()
    {
        QTest::addColumn<QByteArray>("Script");
        QTest::newRow("patched") << QByteArray();
        QTest::newRow("loaded afresh") << QByteArray("<script>window.ran = true</script>");
    }
    void outlineFollowsTheCaret()
    {
        QFETCH(QByteArray, Script);
        OpenLive(("<!DOCTYPE html><title>t</title>" + Script +
                  "<div id=\"a\" style=\"margin: 40px; padding: 10px\"><p id=\"b\">one <b id=\"c\">two</b> and"
                  " more</p></div><p id=\"d\" style=\"margin-top: 3000px\">far</p>\n")
                     .toStdString());
        QVERIFY(Overlay());
        CaretAfter("<b id=\"c\">t");
        QTRY_VERIFY2(Near(Overlay()->Outlined(), BoxOf("#c")), qPrintable(QString("%1,%2 %3x%4")
                                                                              .arg(Overlay()->Outlined().x())
                                                                              .arg(Overlay()->Outlined().y())
                                                                              .arg(Overlay()->Outlined().width())
                                                                              .arg(Overlay()->Outlined().height())));
        QVERIFY(Memo()->hasFocus());
        // In a start tag, its element; in an end tag, the one it ends.
        CaretAfter("<p id");
        QTRY_VERIFY(Near(Overlay()->Outlined(), BoxOf("#b")));
        CaretAfter("</p></d");
        QTRY_VERIFY(Near(Overlay()->Outlined(), BoxOf("#a")));
        // Typed: the next version's box of the same element.
        QSignalSpy Updated(Live(), &TLivePage::Updated);
        QWebEnginePage* Before = LivePage();
        CaretAfter("one");
        QTest::keyClicks(Memo(), " longer and longer, and longer still, to the next line of the paragraph");
        QTRY_VERIFY_WITH_TIMEOUT(!Updated.isEmpty() && !Live()->Updating() &&
                                     Js("document.getElementById('b').textContent").contains("still"),
                                 10000);
        QCOMPARE(LivePage() == Before, Script.isEmpty());
        QCOMPARE(Js("String(window.ran)"), Script.isEmpty() ? QString("undefined") : QString("true"));
        QTRY_VERIFY(Near(Overlay()->Outlined(), BoxOf("#b")));
        // To an element out of sight: the page is scrolled to it.
        QCOMPARE(Js("String(window.scrollY)"), QString("0"));
        CaretAfter(">fa");
        QTRY_VERIFY(Js("String(window.scrollY)").toInt() > 2000);
        QTRY_VERIFY(Near(Overlay()->Outlined(), BoxOf("#d")));
        // The page scrolled by its reader: the outline goes with it.
        Js("window.scrollBy(0, 40)");
        QTRY_VERIFY(Near(Overlay()->Outlined(), BoxOf("#d")));
        // Turned off, nothing is outlined; on again, the element is.
        Pad->findChild<QAction*>("LiveOutlineAction")->trigger();
        QVERIFY(!Frame->ViewOptions().LiveOutline);
        QVERIFY(Overlay()->Outlined().isEmpty());
        Pad->findChild<QAction*>("LiveOutlineAction")->trigger();
        QTRY_VERIFY(Near(Overlay()->Outlined(), BoxOf("#d")));
    }

    // Ctrl+click on an element of the page, or Ctrl+Return on the one with
    // the focus, puts the caret on its start tag and the focus in the
    // text: an element inside others, a cell of a table whose <tbody> the
    // parser made (the cell's own tag), that <tbody> itself (its table's
    // tag). The page sees nothing of the click or the key.
    void pickOnThePageFindsTheTag_data()
    {
        QTest::addColumn<QByteArray>("Html");
        QTest::addColumn<QString>("Selector");
        QTest::addColumn<QByteArray>("Tag");
        QTest::addColumn<bool>("ByKey");
        // The Ctrl key pressed before the click or the Return is the page's
        // to see: nobody knows yet what comes with it.
        const QByteArray Counting("<script>window.seen = 0; for (const e of ['pointerdown', 'mousedown', 'mouseup', "
                                  "'click', 'auxclick', 'keydown', 'keypress', 'keyup']) addEventListener(e, event => "
                                  "{ if (event.key !== 'Control') ++window.seen; }, true);</script>");
        QTest::newRow("nested element") << QByteArray("<div><p>one <span>two <b id=\"t\">three</b></span></p></div>")
                                        << "#t" << QByteArray("<b id") << false;
        QTest::newRow("cell in an implied tbody, page with a script")
            << Counting + "<table><tr><td>1</td><td id=\"t\">cell</td></tr></table>"
            << "#t" << QByteArray("<td id") << false;
        QTest::newRow("the implied tbody")
            << QByteArray("<style>tbody { display: block; padding: 30px; }</style><table id=\"x\"><tr><td>cell"
                          "</td></tr></table>")
            << "tbody" << QByteArray("<table id") << false;
        QTest::newRow("Ctrl+Return on a focused link") << Counting + "<p>a <a id=\"t\" href=\"#x\">link</a></p>"
                                                       << "#t" << QByteArray("<a id") << true;
    }
    void pickOnThePageFindsTheTag()
    {
        QFETCH(QByteArray, Html);
        QFETCH(QString, Selector);
        QFETCH(QByteArray, Tag);
        QFETCH(bool, ByKey);
        OpenLive(("<!DOCTYPE html><title>t</title>" + Html + "\n").toStdString());
        QVERIFY(Overlay());
        const long Expected = long(Memo()->Text().find(Tag.constData()));
        QVERIFY(Expected > 0);
        QWidget* Target = Live()->View()->focusProxy();
        QVERIFY(Target);
        if (ByKey) {
            Js(QString("document.querySelector('%1').focus()").arg(Selector));
            Target->setFocus();
            QTRY_VERIFY(Target->hasFocus());
            QTRY_COMPARE(Js("document.activeElement.id"), QString("t"));
            QTest::keyClick(Target, Qt::Key_Return, Qt::ControlModifier);
        } else {
            const QRect Box = BoxOf(Selector);
            const QPoint At = Target->mapFrom(Live(), Box.topLeft() + QPoint(5, 5));
            QTest::mouseClick(Target, Qt::LeftButton, Qt::ControlModifier, At);
        }
        QTRY_COMPARE(long(Memo()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)), Expected + 1);
        QTRY_VERIFY(Memo()->hasFocus());
        if (Html.contains("window.seen")) {
            QTest::qWait(200);
            QCOMPARE(Js("String(window.seen)"), QString("0"));
        }
    }

    // The widths the page is laid out at: its media queries see a phone's
    // only at a phone's width; a width wider than the room is scaled down
    // to fit, centred; the width chosen shows in the hint panel, and is kept.
    void widthsAndMediaQueries_data()
    {
        QTest::addColumn<QString>("Action");
        QTest::addColumn<int>("Width");
        QTest::addColumn<bool>("Narrow");
        QTest::newRow("fit") << "LiveWidthFitAction" << 0 << false;
        QTest::newRow("phone") << "LiveWidthPhoneAction" << 390 << true;
        QTest::newRow("tablet") << "LiveWidthTabletAction" << 820 << false;
        QTest::newRow("desktop") << "LiveWidthDesktopAction" << 1280 << false;
    }
    void widthsAndMediaQueries()
    {
        QFETCH(QString, Action);
        QFETCH(int, Width);
        QFETCH(bool, Narrow);
        Pad->resize(1400, 700);
        OpenLive("<!DOCTYPE html><style>p { color: rgb(0, 0, 0); } @media (max-width: 500px) { p { color: rgb(1, 2, "
                 "3); } }</style><p id=\"p\">text</p>\n");
        QTRY_VERIFY(Live()->width() > 600);
        const QString Colour = QStringLiteral("getComputedStyle(document.getElementById('p')).color");
        QCOMPARE(Js(Colour), QString("rgb(0, 0, 0)"));
        QAction* Chosen = Pad->findChild<QAction*>(Action);
        QVERIFY(Chosen && Chosen->isCheckable());
        QCOMPARE(Chosen->isChecked(), Width == 0);
        Chosen->trigger();
        QVERIFY(Chosen->isChecked());
        QCOMPARE(Frame->ViewOptions().LiveWidth, Width);
        const QString Caption = Chosen->text().remove('&');
        QCOMPARE(Pad->Form()->StatusBar->PanelText(HintPanel), "Live preview width: " + Caption);
        const auto Shown = [&] {
            const int Inner = Js("String(innerWidth)").toInt();
            const QRect View = Live()->View()->geometry();
            const bool Centred = qAbs(View.center().x() - Live()->rect().center().x()) <= 1;
            const bool Fits = View.left() >= 0 && View.right() <= Live()->rect().right();
            return (Width == 0 ? View == Live()->rect() : qAbs(Inner - Width) <= 1 && Centred && Fits) &&
                   Js(Colour) == (Narrow ? QLatin1String("rgb(1, 2, 3)") : QLatin1String("rgb(0, 0, 0)"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(Shown(), 10000);
        // Kept for the next run.
        Pad.reset();
        Start();
        QVERIFY(Pad->findChild<QAction*>(Action)->isChecked());
        QCOMPARE(Frame->ViewOptions().LiveWidth, Width);
    }

    // Which documents may be all their parse gives, as far as their bytes
    // tell: the rest are loaded without asking the page.
    void patchable_data()
    {
        QTest::addColumn<QByteArray>("Text");
        QTest::addColumn<bool>("Patchable");
        QTest::newRow("markup and style")
            << QByteArray("<!DOCTYPE html><style>p{color:red}</style><p class=a>on and on = off") << true;
        QTest::newRow("words like a handler") << QByteArray("<p>upon=it, come on now, don=</p>") << true;
        QTest::newRow("words about scripts")
            << QByteArray("<meta name=\"description\" content=\"JavaScript in a transcript\"><p><sub>subscript</sub>")
            << true;
        QTest::newRow("script") << QByteArray("<p>x</p><SCRIPT src=a.js></SCRIPT>") << false;
        QTest::newRow("script address") << QByteArray("<a href=\"JavaScript:go()\">go</a>") << false;
        QTest::newRow("noscript") << QByteArray("<noscript><p>no</p></noscript>") << false;
        QTest::newRow("handler") << QByteArray("<body onload=\"go()\">") << false;
        QTest::newRow("handler after a slash") << QByteArray("<img src=x/onerror=go()>") << false;
        QTest::newRow("handler, spaced, capitals") << QByteArray("<p\nONCLICK\t= 'go()'>") << false;
        QTest::newRow("meta charset") << QByteArray("<meta charset=utf-8><p>x") << true;
        QTest::newRow("meta http-equiv") << QByteArray("<meta HTTP-EQUIV=refresh content=1><p>x") << false;
        QTest::newRow("base") << QByteArray("<base href=\"../\"><p>x") << false;
        QTest::newRow("frameset") << QByteArray("<frameset><frame src=a.htm></frameset>") << false;
        QTest::newRow("shadow root") << QByteArray("<div><template shadowroot=open><p>x</template></div>") << false;
        QTest::newRow("NUL") << QByteArray("<p>a\0b</p>", 10) << false;
    }
    void patchable()
    {
        QFETCH(QByteArray, Text);
        QFETCH(bool, Patchable);
        QCOMPARE(Html::Patchable(std::string_view(Text.constData(), size_t(Text.size()))), Patchable);
    }

    // Whether a page is patched is decided by its parse, not by its bytes
    // as written: a script, a handler, a javascript: address or a frame of
    // the page's own origin that the parser makes out of character
    // references means a load, which runs the script again, whether the
    // version shown has it (Before) or the next one (After); what the parser
    // makes text stays text, and the page is patched.
    void scriptsOfTheParseLoaded_data()
    {
        QTest::addColumn<QByteArray>("Before");
        QTest::addColumn<QByteArray>("After");
        QTest::addColumn<bool>("RunsBefore");
        QTest::addColumn<bool>("RunsAfter");
        QTest::addColumn<bool>("Patched");
        const QByteArray Ran("parent.document.getElementById('t').textContent = 'ran'");
        const QByteArray Srcdoc = "<iframe srcdoc=\"&lt;script&gt;" + Ran + "&lt;/script&gt;\"></iframe>";
        QTest::newRow("srcdoc with a script in references") << Srcdoc << Srcdoc << true << true << false;
        const QByteArray Handler =
            "<iframe srcdoc=\"&lt;img src=x one&#114;ror=&quot;" + Ran + "&quot;&gt;\"></iframe>";
        QTest::newRow("srcdoc with a handler in references") << Handler << Handler << true << true << false;
        const QByteArray Address = "<iframe src=\"&#106;avascript:" + Ran + "\"></iframe>";
        QTest::newRow("javascript: frame in references") << Address << Address << true << true << false;
        const QByteArray Named = "<iframe src=\"java&Tab;script&colon;" + Ran + "\"></iframe>";
        QTest::newRow("javascript: with a tab and a colon by name") << Named << Named << true << true << false;
        const QByteArray Spaced = "<iframe src=\"&#x20;&#1;JaVa&#x0A;Script&#58;" + Ran + "\"></iframe>";
        QTest::newRow("javascript: after controls, a line break inside") << Spaced << Spaced << true << true << false;
        QTest::newRow("script of the page shown taken away") << Srcdoc << QByteArray() << true << false << false;
        QTest::newRow("script typed in references") << QByteArray() << Address << false << true << false;
        const QByteArray Own("<iframe></iframe>");
        QTest::newRow("a frame of the page's own origin") << Own << Own << false << false << false;
        const QByteArray Data("<iframe src=\"data:text/html,x\"></iframe>");
        QTest::newRow("a frame of no origin of the page's") << Data << Data << false << false << true;
        const QByteArray Text("<p title=\"&lt;script&gt;\">&lt;script&gt;x&lt;/script&gt; &#106;avascript: "
                              "on&#99;lick=go() &lt;iframe srcdoc=x&gt;</p>");
        QTest::newRow("scripts written as text") << Text << Text << false << false << true;
    }
    void scriptsOfTheParseLoaded()
    {
        QFETCH(QByteArray, Before);
        QFETCH(QByteArray, After);
        QFETCH(bool, RunsBefore);
        QFETCH(bool, RunsAfter);
        QFETCH(bool, Patched);
        const QByteArray Start("<!DOCTYPE html><p id=\"t\">no</p>");
        OpenLive((Start + Before + "\n").toStdString());
        const QString Text = QStringLiteral("document.getElementById('t').textContent");
        const auto Shown = [](bool Runs) { return Runs ? QStringLiteral("ran") : QStringLiteral("no"); };
        QTRY_COMPARE_WITH_TIMEOUT(Js(Text), Shown(RunsBefore), 10000);
        Js("window.kept = 'same page'");
        QSignalSpy Updated(Live(), &TLivePage::Updated);
        Memo()->SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL,
                              (Start + After + "<p id=\"u\">typed</p>\n").constData());
        QTRY_VERIFY_WITH_TIMEOUT(!Updated.isEmpty() && !Live()->Updating() &&
                                     Js("String(!!document.getElementById('u'))") == QLatin1String("true"),
                                 10000);
        QCOMPARE(Js("String(window.kept)"), Patched ? QString("same page") : QString("undefined"));
        QTRY_COMPARE_WITH_TIMEOUT(Js(Text), Shown(RunsAfter), 10000);
        // Still so a moment later: nothing undoes what the script did.
        QTest::qWait(300);
        QCOMPARE(Js(Text), Shown(RunsAfter));
    }

    // A page in another encoding is given its text as the save would write
    // it, which it reads by its own declaration; once the text holds a
    // character that encoding cannot store, the text goes as UTF-8, and the
    // page reads it as UTF-8 whatever it declares.
    void textBeyondItsEncoding()
    {
        OpenLive("<!DOCTYPE html><meta charset=\"windows-1252\"><p id=\"p\">caf\xE9</p>\n");
        const QString Cafe = QString::fromUtf8("caf\xC3\xA9");
        const QString P = QStringLiteral("document.getElementById('p').textContent");
        QCOMPARE(Js(P), Cafe);
        QCOMPARE(Js("document.characterSet"), QString("windows-1252"));
        const auto Add = [this](const char* Utf8) {
            Memo()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
            Memo()->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, std::strlen(Utf8), Utf8);
        };
        const QString Q =
            QStringLiteral("String(document.getElementById('q') && document.getElementById('q').textContent)");
        // Omega: not in windows-1252.
        Add("<p id=\"q\">\xCE\xA9</p>");
        QTRY_COMPARE_WITH_TIMEOUT(Js(Q), QString::fromUtf8("\xCE\xA9"), 10000);
        QTRY_VERIFY(!Live()->Updating());
        QCOMPARE(Js(P), Cafe);
        QCOMPARE(Js("document.characterSet"), QString("UTF-8"));
        // More of it, patched or loaded: the same.
        Add("<p id=\"r\">\xC3\xBC</p>");
        const QString R =
            QStringLiteral("String(document.getElementById('r') && document.getElementById('r').textContent)");
        QTRY_COMPARE_WITH_TIMEOUT(Js(R), QString::fromUtf8("\xC3\xBC"), 10000);
        QTRY_VERIFY(!Live()->Updating());
        QCOMPARE(Js(P), Cafe);
        QCOMPARE(Js(Q), QString::fromUtf8("\xCE\xA9"));
        // Taken away again: the encoding's bytes, read by the declaration.
        Memo()->SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL,
                              "<!DOCTYPE html><meta charset=\"windows-1252\"><p id=\"p\">caf\xC3\xA9</p>\n"
                              "<p id=\"r\">\xC3\xBC</p>");
        QTRY_COMPARE_WITH_TIMEOUT(Js(Q), QString("null"), 10000);
        QTRY_VERIFY(!Live()->Updating());
        QCOMPARE(Js(P), Cafe);
        QCOMPARE(Js(R), QString::fromUtf8("\xC3\xBC"));
        QCOMPARE(Js("document.characterSet"), QString("windows-1252"));
    }

    // The script errors a page reported while the problems were not
    // checked are listed once they are, without another turn to the page
    // that reported them: the live page's, or the "Preview" page's.
    void scriptErrorsOfAPageShownBefore_data()
    {
        QTest::addColumn<bool>("OnTheLivePage");
        QTest::newRow("live page") << true;
        QTest::newRow("Preview page") << false;
    }
    void scriptErrorsOfAPageShownBefore()
    {
        QFETCH(bool, OnTheLivePage);
        const std::string Html = "<!DOCTYPE html><title>t</title><script>console.error('at the load')</script>\n";
        if (OnTheLivePage) {
            OpenLive(Html);
        } else {
            WriteBytes(Doc(), Html);
            Pad->OpenDocument(Doc());
            QSignalSpy Loaded(Frame->Form()->HtmView, &TWebBrowser::LoadFinished);
            QTabBar* Tabs = Frame->Form()->PageControl->tabBar();
            QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->tabRect(1).center());
            QTRY_VERIFY_WITH_TIMEOUT(!Loaded.isEmpty(), 15000);
            QTest::qWait(300);
            QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->tabRect(0).center());
            QCOMPARE(Frame->Form()->PageControl->currentWidget(), Frame->Form()->TextSheet);
        }
        QTest::qWait(300);
        QVERIFY(Frame->Problems().empty());
        QVERIFY(!Pad->Form()->ProblemsAction->isChecked());
        Pad->Form()->ProblemsAction->trigger();
        const auto Listed = [&] {
            for (const TProblem& P : Frame->Problems())
                if (P.Kind == TProblemKind::ScriptError && P.Message == "at the load" && P.File.empty()) return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(Listed(), 5000);
        QTRY_VERIFY(Pad->Form()->ProblemList->RowCount() > 0);
        QCOMPARE(Frame->Form()->PageControl->currentWidget(), Frame->Form()->TextSheet);
        // A later save shows the page afresh: its errors are listed once.
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);
        QTest::qWait(1000);
        QTRY_VERIFY_WITH_TIMEOUT(OnTheLivePage ? Listed() : true, 5000);
        const std::vector<TProblem> Problems = Frame->Problems();
        const auto Count = std::count_if(Problems.begin(), Problems.end(),
                                         [](const TProblem& P) { return P.Message == "at the load"; });
        QVERIFY(Count <= 1);
    }

    // Out of sight (the window minimised), nothing is rendered; it catches
    // up once back.
    void outOfSightWaits()
    {
        OpenLive("<!DOCTYPE html><title>start</title>\n");
        QSignalSpy Updated(Live(), &TLivePage::Updated);
        Pad->showMinimized();
        QTRY_VERIFY(Pad->isMinimized());
        Memo()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        Memo()->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 22, "<p id=\"later\">later</p>\r\n");
        QTest::qWait(1500);
        QCOMPARE(Updated.count(), 0);
        Pad->showNormal();
        QTRY_COMPARE_WITH_TIMEOUT(Js("String(!!document.getElementById('later'))"), QString("true"), 10000);
    }

    // While the caret is inside a script its half-typed lines are not
    // run; they are once it leaves.
    void caretInScriptWaits()
    {
        OpenLive("<!DOCTYPE html><title>start</title><script>\n\n</script><p>x</p>\n");
        QSignalSpy Updated(Live(), &TLivePage::Updated);
        QTest::keyClick(Memo(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(Memo(), Qt::Key_Down);
        QTest::keyClicks(Memo(), "document.title = 'ran';");
        QTest::qWait(1500);
        QCOMPARE(Updated.count(), 0);
        QTest::keyClick(Memo(), Qt::Key_End, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(Js("document.title"), QString("ran"), 10000);
    }

    // A script that never ends: typing, saving, page turns go on, the next
    // text fixed shows, and the window closes.
    void scriptThatNeverEnds()
    {
        OpenLive("<!DOCTYPE html><title>busy</title><script>setTimeout(() => { for (;;); }, 200)</script>\n");
        QTRY_COMPARE_WITH_TIMEOUT(Js("1", 300), QString("<no answer>"), 20000);
        TypeAtEnd("<p>typed</p>");
        QVERIFY(QString::fromStdString(Memo()->Text()).endsWith("<p>typed</p>"));
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!Frame->Modified());
        QTabBar* Tabs = Frame->Form()->PageControl->tabBar();
        QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->tabRect(1).center());
        QCOMPARE(Frame->Form()->PageControl->currentWidget(), Frame->Form()->HtmSheet);
        QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->tabRect(0).center());
        Memo()->setFocus();
        Memo()->SendScintilla(QsciScintillaBase::SCI_SELECTALL);
        QTest::keyClicks(Memo(), "<!DOCTYPE html><title>fixed</title>");
        QTRY_COMPARE_WITH_TIMEOUT(Js("document.title"), QString("fixed"), 15000);
        QVERIFY(Memo()->hasFocus());
        // Busy again, then the window closed.
        QTest::keyClicks(Memo(), "<script>setTimeout(() => { for (;;); }, 200)</script>");
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(Js("1", 300), QString("<no answer>"), 20000);
        QElapsedTimer Clock;
        Clock.start();
        Pad->close();
        Pad.reset();
        QVERIFY(Clock.elapsed() < 10000);
    }
};

int main(int argc, char** argv)
{
    return TestSupport::RunWindowTest<TestLivePage>(argc, argv);
}

#include "tst_LivePage.moc"
