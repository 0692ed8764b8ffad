// The live page follows the files its page uses: a stylesheet or an image
// rewritten on disk is fetched again in place (the page, its form and its
// script's variables kept, nothing flashing); a script rewritten loads the
// page afresh where the reader was; another window's unsaved text of a
// stylesheet shows until that window closes; and the page's scripts find
// none of it.
//
// The other window is this program run with --peer: a process of its own
// with the window's part on the bus (TWindowBus), whose text the test sets.
#include "app/FPad.h"
#include "frames/HtmFrame.h"
#include "platform/application/WindowBus.h"
#include "platform/preview/LivePage.h"
#include "platform/preview/LiveSite.h"
#include "support/PadFixture.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QtTest>

#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

using namespace Orvane;
using namespace TestSupport;

namespace {

std::string Png(int Width, int Height, QRgb Colour)
{
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(Colour);
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "PNG");
    return Bytes.toStdString();
}

// Another window of the program, as the bus shows it: the file it has and
// its text, which lines on the standard input set ("text" and the text in
// hex; "quit" ends it without a word, as a window closed without saving).
int RunPeer(int argc, char** argv, const QByteArray& File)
{
    QCoreApplication App(argc, argv);
    std::string Text;
    TWindowSide Side;
    Side.File = [&] { return File.toStdString(); };
    Side.Text = [&](const std::string& Path, std::string& Out) {
        if (Path != File.toStdString()) return false;
        Out = Text;
        return true;
    };
    Side.Raise = [] {};
    TWindowBus Bus(Side, &App);
    if (!Bus.Join()) return 2;
    std::cout << "joined" << std::endl;
    QSocketNotifier Input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&Input, &QSocketNotifier::activated, &App, [&] {
        std::string Line;
        if (!std::getline(std::cin, Line) || Line == "quit") {
            ::_exit(0);
        }
        if (Line.rfind("text ", 0) == 0) {
            Text = QByteArray::fromHex(QByteArray::fromStdString(Line.substr(5))).toStdString();
            Bus.TextChanged();
        }
    });
    return App.exec();
}

} // namespace

class TestLiveSite : public TPadFixture {
    Q_OBJECT

    QProcess Daemon;

    TLivePage* Live() const { return Frame->LivePage(); }
    QWebEnginePage* LivePage() const
    {
        auto* View = Live() ? qobject_cast<QWebEngineView*>(Live()->View()) : nullptr;
        return View ? View->page() : nullptr;
    }
    std::string Doc() const { return Dir->Path("site/doc.htm"); }
    QString Js(const QString& Script, quint32 World = QWebEngineScript::MainWorld)
    {
        if (!LivePage()) return QStringLiteral("<no page>");
        auto Result = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
        LivePage()->runJavaScript(Script, World, [Result](const QVariant& V) { *Result = {true, V}; });
        if (!QTest::qWaitFor([&] { return Result->first; }, 3000)) return QStringLiteral("<no answer>");
        return Result->second.toString();
    }
    void OpenLive(const std::string& Html)
    {
        WriteBytes(Doc(), Html);
        if (!Pad->Form()->LiveBesideAction->isChecked()) Pad->Form()->LiveBesideAction->trigger();
        Pad->OpenDocument(Doc());
        QVERIFY(Live() && Live()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(LivePage() && !Live()->Updating(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(Js("document.readyState"), QString("complete"), 10000);
        Memo()->setFocus();
    }
    bool Watched(const std::string& Name) const
    {
        return Live()->Site()->Watched().contains(QByteArray::fromStdString(Dir->Path(Name)));
    }
    // The page's own state, which a fetch in place keeps: a field's typed
    // value and a script's variable.
    void MarkState() { Js("document.getElementById('f').value = 'typed'; window.kept = 'same page'"); }
    void StateKept()
    {
        QCOMPARE(Js("String(window.kept)"), QString("same page"));
        QCOMPARE(Js("document.getElementById('f').value"), QString("typed"));
    }
    // What a load of the document gives its scripts: the document, its
    // elements and their attributes.
    QString Document() { return Js("document.documentElement.outerHTML"); }
    QString Colour() { return Js("getComputedStyle(document.getElementById('p')).color"); }

private Q_SLOTS:
    void initTestCase()
    {
        Daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (Daemon.waitForStarted() && Daemon.waitForReadyRead(10000))
            qputenv("DBUS_SESSION_BUS_ADDRESS", Daemon.readLine().trimmed());
    }
    void cleanupTestCase()
    {
        Daemon.kill();
        Daemon.waitForFinished();
    }
    void init()
    {
        TPadFixture::init();
        ::mkdir(Dir->Path("site").c_str(), 0755);
        WriteBytes(Dir->Path("site/site.css"), "p { color: rgb(1, 2, 3); }\n");
        WriteBytes(Dir->Path("site/first.css"), "@import url(\"site.css\");\n");
        Start();
    }
    void cleanup()
    {
        TPadFixture::cleanup();
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Orvane", "Orvane").clear();
    }

    // A stylesheet rewritten on disk, linked or imported: the page changes
    // in place, its form and its script's variables kept, its document as
    // a load gives it, with no frame drawn without the sheet.
    void stylesheetRewrittenInPlace_data()
    {
        QTest::addColumn<QString>("Sheet");
        QTest::newRow("linked") << "site.css";
        QTest::newRow("imported") << "first.css";
    }
    void stylesheetRewrittenInPlace()
    {
        QFETCH(QString, Sheet);
        OpenLive(QString("<!DOCTYPE html><link rel=\"stylesheet\" href=\"%1\"><input id=\"f\"><p id=\"p\">x</p>"
                         "<script>window.colours = new Set(); const look = () => {"
                         " colours.add(getComputedStyle(document.getElementById('p')).color);"
                         " requestAnimationFrame(look); }; look();</script>\n")
                     .arg(Sheet)
                     .toStdString());
        QCOMPARE(Colour(), QString("rgb(1, 2, 3)"));
        QVERIFY(Watched("site/site.css"));
        MarkState();
        const QString Before = Document();
        QWebEnginePage* Page = LivePage();
        QSignalSpy Followed(Live()->Site(), &TLiveSite::Followed);
        Js("colours.clear()");
        WriteBytes(Dir->Path("site/site.css"), "p { color: rgb(7, 8, 9); }\n");
        QTRY_COMPARE_WITH_TIMEOUT(Colour(), QString("rgb(7, 8, 9)"), 5000);
        WriteBytes(Dir->Path("site/site.css"), "p { color: rgb(4, 5, 6); }\n");
        QTRY_COMPARE_WITH_TIMEOUT(Colour(), QString("rgb(4, 5, 6)"), 5000);
        // Saved as editors save: a new file put in place by a rename.
        WriteBytes(Dir->Path("site/site.css.new"), "p { color: rgb(10, 11, 12); }\n");
        QVERIFY(::rename(Dir->Path("site/site.css.new").c_str(), Dir->Path("site/site.css").c_str()) == 0);
        QTRY_COMPARE_WITH_TIMEOUT(Colour(), QString("rgb(10, 11, 12)"), 5000);
        QCOMPARE(LivePage(), Page);
        StateKept();
        QCOMPARE(Document(), Before);
        QCOMPARE(Js("String(colours.has('rgb(0, 0, 0)'))"), QString("false"));
        QVERIFY(!Followed.isEmpty());
        QCOMPARE(Followed.first().value(1).toBool(), true);
    }

    // An image rewritten on disk is fetched again where it is shown; the
    // page stays.
    void imageRewrittenInPlace()
    {
        WriteBytes(Dir->Path("site/dot.png"), Png(1, 1, qRgb(255, 0, 0)));
        OpenLive("<!DOCTYPE html><input id=\"f\"><img id=\"i\" src=\"dot.png\"><p id=\"p\">x</p>"
                 "<script></script>\n");
        QTRY_COMPARE(Js("String(document.getElementById('i').naturalWidth)"), QString("1"));
        QVERIFY(Watched("site/dot.png"));
        MarkState();
        const QString Before = Document();
        QWebEnginePage* Page = LivePage();
        WriteBytes(Dir->Path("site/dot.png"), Png(3, 2, qRgb(0, 0, 255)));
        QTRY_COMPARE_WITH_TIMEOUT(Js("String(document.getElementById('i').naturalWidth)"), QString("3"), 5000);
        QCOMPARE(LivePage(), Page);
        StateKept();
        QCOMPARE(Document(), Before);
    }

    // A script rewritten on disk: the page is loaded afresh, scrolled where
    // the reader was.
    void scriptRewrittenReloads()
    {
        WriteBytes(Dir->Path("site/run.js"), "window.ran = 'one';\n");
        OpenLive("<!DOCTYPE html><div style=\"height: 8000px\">tall</div><script src=\"run.js\"></script>\n");
        QTRY_COMPARE(Js("String(window.ran)"), QString("one"));
        QVERIFY(Watched("site/run.js"));
        Js("window.scrollTo(0, 3000)");
        QTRY_COMPARE(Js("String(window.scrollY)"), QString("3000"));
        WriteBytes(Dir->Path("site/run.js"), "window.ran = 'two';\n");
        QTRY_COMPARE_WITH_TIMEOUT(Js("String(window.ran)"), QString("two"), 10000);
        QTRY_VERIFY(!Live()->Updating());
        QCOMPARE(Js("String(window.scrollY)"), QString("3000"));
        QVERIFY(Memo()->hasFocus());
    }

    // The watch is the program's: the page's scripts find no function, no
    // variable, no attribute of it; a file the rules do not let the page
    // read is not watched for it; another page's files are not.
    void watchOutOfThePagesReach()
    {
        WriteBytes(Dir->Path("site/secret.txt"), "secret");
        OpenLive("<!DOCTYPE html><link rel=\"stylesheet\" href=\"site.css\"><p id=\"p\">x</p>"
                 "<script>fetch('secret.txt').catch(() => {}); window.names = Object.getOwnPropertyNames(window)"
                 ".filter(n => /orvane/i.test(n)).join();</script>\n");
        const QString Names =
            QStringLiteral("[typeof orvaneRestyle, typeof orvaneReimage, String(window.names)].join()");
        QCOMPARE(Js(Names), QString("undefined,undefined,"));
        QCOMPARE(Js(Names, QWebEngineScript::ApplicationWorld), QString("function,function,undefined"));
        QCOMPARE(Js("Array.from(document.querySelectorAll('*')).flatMap(e => Array.from(e.attributes))"
                    ".filter(a => /orvane/i.test(a.name + a.value)).length"),
                 QString("0"));
        QTRY_VERIFY(Watched("site/site.css"));
        QTest::qWait(300);
        QVERIFY(!Watched("site/secret.txt"));
        // Another page: the last one's files are let go.
        WriteBytes(Dir->Path("site/other.htm"), "<!DOCTYPE html><p>other</p>\n");
        Pad->OpenDocument(Dir->Path("site/other.htm"));
        QTRY_VERIFY_WITH_TIMEOUT(Js("document.querySelector('p').textContent") == QLatin1String("other"), 10000);
        QVERIFY(Live()->Site()->Watched().isEmpty());
    }

    // Another window has the stylesheet with changes not saved: the live
    // page shows them as that window's typing goes on, its scripts read no
    // more of that text than of the file, nothing is written, and the file
    // as saved comes back when that window closes without saving.
    void otherWindowsUnsavedStylesheet()
    {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) QSKIP("dbus-daemon does not start");
        const QByteArray Sheet =
            QFile::encodeName(QFileInfo(QString::fromStdString(Dir->Path("site/site.css"))).canonicalFilePath());
        QProcess Peer;
        Peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Peer.start(QCoreApplication::applicationFilePath(), {"--peer", QFile::decodeName(Sheet)});
        QVERIFY(Peer.waitForStarted());
        QVERIFY(Peer.waitForReadyRead(10000));
        QCOMPARE(Peer.readLine().trimmed(), QByteArray("joined"));
        const auto Type = [&](const QByteArray& Text) { Peer.write("text " + Text.toHex() + "\n"); };
        // As saved, at first.
        Type("p { color: rgb(1, 2, 3); }\n");
        OpenLive("<!DOCTYPE html><link rel=\"stylesheet\" href=\"site.css\"><input id=\"f\"><p id=\"p\">x</p>"
                 "<script></script>\n");
        QTRY_VERIFY(Frame->LivePage() && Watched("site/site.css"));
        QCOMPARE(Colour(), QString("rgb(1, 2, 3)"));
        MarkState();
        Type("p { color: rgb(7, 8, 9); }\n");
        QTRY_COMPARE_WITH_TIMEOUT(Colour(), QString("rgb(7, 8, 9)"), 5000);
        Type("p { color: rgb(7, 8, 10); }\n");
        QTRY_COMPARE_WITH_TIMEOUT(Colour(), QString("rgb(7, 8, 10)"), 5000);
        StateKept();
        QCOMPARE(ReadBytes(Dir->Path("site/site.css")), std::string("p { color: rgb(1, 2, 3); }\n"));
        QCOMPARE(Js("try { String(document.styleSheets[0].cssRules.length) } catch (e) { 'blocked' }"),
                 QString("blocked"));
        // Closed without saving.
        Peer.write("quit\n");
        QVERIFY(Peer.waitForFinished(10000));
        QTRY_COMPARE_WITH_TIMEOUT(Colour(), QString("rgb(1, 2, 3)"), 5000);
        StateKept();
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--peer") return RunPeer(argc, argv, QByteArray(argv[2]));
    return TestSupport::RunWindowTest<TestLiveSite>(argc, argv);
}

#include "tst_LiveSite.moc"
