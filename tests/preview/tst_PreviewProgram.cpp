// The real program on an X server of its own (Xvfb, through
// tests/support/with_xvfb.py): it ends when its window closes whatever the
// page did, and its renderers run in Chromium's sandbox for a user who is
// not root.
#include "support/XServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray ReadFile(const QString& Path)
{
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// Processes below Root (Root itself excluded): pid to parent's pid.
QMap<int, int> Descendants(int Root)
{
    QMap<int, int> Parent;
    for (const QString& Name : QDir("/proc").entryList(QDir::Dirs)) {
        bool Ok = false;
        const int Pid = Name.toInt(&Ok);
        if (!Ok) continue;
        const QByteArray S = ReadFile("/proc/" + Name + "/stat");
        const QList<QByteArray> Fields = S.mid(S.lastIndexOf(')') + 2).split(' ');
        if (Fields.size() > 1) Parent[Pid] = Fields[1].toInt();
    }
    QMap<int, int> Result;
    for (auto It = Parent.cbegin(); It != Parent.cend(); ++It) {
        int P = It.value();
        for (int Depth = 0; P > 1 && P != Root && Depth < 16; ++Depth) P = Parent.value(P, 0);
        if (P == Root) Result[It.key()] = It.value();
    }
    return Result;
}

// The program starts its helpers (zygotes, in Chromium's words) itself;
// the renderers are forked from them, keep their command line, and start
// nothing themselves. Without the sandbox a renderer is a leaf two levels
// below the program. With it the zygote runs below an init process of its
// own process namespace, so a renderer is a leaf three levels below, and
// that zygote, until it forks the first renderer, is a leaf two levels
// below that is not sandboxed yet.
QList<int> Renderers(int Program, bool Sandboxed)
{
    QList<int> Result;
    const QMap<int, int> Below = Descendants(Program);
    const QList<int> Parents = Below.values();
    for (auto It = Below.cbegin(); It != Below.cend(); ++It) {
        int Depth = 1;
        for (int P = It.value(); P != Program && Depth < 16; P = Below.value(P, Program)) ++Depth;
        if (Depth >= (Sandboxed ? 3 : 2) && !Parents.contains(It.key()) &&
            ReadFile(QString("/proc/%1/cmdline").arg(It.key())).contains("QtWebEngineProcess"))
            Result << It.key();
    }
    return Result;
}

// The web: tests/preview/web_server.py on 127.0.0.1, to which the test's
// pages say how far they have gone; each request it got is a line.
class TWebServer {
public:
    explicit TWebServer(const QString& Root)
    {
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.start("python3", {ORVANE_WEB_SERVER, Root});
        if (FProcess.waitForStarted(10000) && FProcess.waitForReadyRead(10000))
            FPort = FProcess.readLine().trimmed().toInt();
    }
    ~TWebServer()
    {
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }
    int Port() const { return FPort; }
    bool Seen(const QString& Request)
    {
        while (FProcess.waitForReadyRead(0) || FProcess.canReadLine())
            while (FProcess.canReadLine()) FLines << QString::fromUtf8(FProcess.readLine()).trimmed();
        return FLines.contains("GET " + Request);
    }
    QString Lines() const { return FLines.join(", "); }

private:
    QProcess FProcess;
    int FPort = 0;
    QStringList FLines;
};

QString StatusField(int Pid, const QByteArray& Name)
{
    for (const QByteArray& Line : ReadFile(QString("/proc/%1/status").arg(Pid)).split('\n'))
        if (Line.startsWith(Name + ':')) return QString::fromLatin1(Line.mid(Name.size() + 1).trimmed());
    return {};
}

// Whether every renderer of Program runs in the sandbox: seccomp filtering,
// no new privileges, a process namespace of its own. Seen says what was
// found.
bool RenderersSandboxed(int Program, QString& Seen)
{
    const QString ProgramNs = QFile::symLinkTarget(QString("/proc/%1/ns/pid").arg(Program));
    const QList<int> Found = Renderers(Program, true);
    Seen = Found.isEmpty() ? "no renderer" : "";
    bool All = !Found.isEmpty();
    for (int Renderer : Found) {
        const QString Seccomp = StatusField(Renderer, "Seccomp"), NoNewPrivs = StatusField(Renderer, "NoNewPrivs"),
                      Ns = QFile::symLinkTarget(QString("/proc/%1/ns/pid").arg(Renderer));
        Seen += QString("renderer %1: Seccomp %2, NoNewPrivs %3, pid namespace %4 (program's %5); ")
                    .arg(Renderer)
                    .arg(Seccomp, NoNewPrivs, Ns, ProgramNs);
        All = All && Seccomp == "2" && NoNewPrivs == "1" && !Ns.isEmpty() && Ns != ProgramNs;
    }
    return All;
}

// Whether an unprivileged user may make a user namespace, which Chromium's
// sandbox needs.
bool UserNamespacesAvailable()
{
    QProcess Probe;
    Probe.start("sh", {"-c", ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups "
                                                "unshare --user --map-root-user true"
                                              : "unshare --user --map-root-user true"});
    return Probe.waitForFinished(10000) && Probe.exitStatus() == QProcess::NormalExit && Probe.exitCode() == 0;
}

} // namespace

class TestPreviewProgram : public QObject {
    Q_OBJECT

    TestSupport::TXServer X;

    // The program as a user of its own when run as root; the sandbox's
    // switch is never passed on.
    void Start(QProcess& P, const QString& Cwd, const QString& File, bool AsUser)
    {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("DISPLAY", X.Display);
        Env.insert("QT_QPA_PLATFORM", "xcb");
        Env.insert("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking --no-proxy-server");
        Env.remove("QTWEBENGINE_DISABLE_SANDBOX");
        Env.remove("QT_QUICK_BACKEND");
        QString Program = ORVANE_BINARY;
        QStringList Args{File};
        if (AsUser && ::geteuid() == 0) {
            Env.insert("HOME", Cwd);
            Env.insert("XDG_RUNTIME_DIR", Cwd);
            Args = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", "--", Program, File};
            Program = "setpriv";
        }
        P.setProcessEnvironment(Env);
        P.setWorkingDirectory(Cwd);
        P.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        P.start(Program, Args);
        QVERIFY(P.waitForStarted());
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("xdotool is needed (./build.sh test installs it)");
        // CTest runs this under tests/support/with_xvfb.py, with a server
        // open to every local user: one test runs the program as another.
        if (X.Display.isEmpty()) QSKIP("no X server of the test's own: run it under tests/support/with_xvfb.py");
    }

    // Whatever the page does, the program ends within seconds of its
    // window closing, with exit code 0. Each page tells the test (a request
    // to its server, made before the page goes on) when it has set its trap.
    void endsWhenTheWindowCloses_data()
    {
        QTest::addColumn<QByteArray>("Page");
        QTest::addColumn<bool>("Box"); // the page shows one box first
        QTest::newRow("FIFO image") << QByteArray("<img src=\"fifo\" onerror=\"Tell('trap')\"><iframe "
                                                  "src=\"fifo\"></iframe>")
                                    << false;
        QTest::newRow("script that never ends")
            << QByteArray("<script>setTimeout(() => { Tell('trap'); for (;;); }, 300)</script>") << false;
        QTest::newRow("alert loop")
            << QByteArray("<script>setTimeout(() => { for (let I = 0;; ++I) { Tell('trap' + (I ? I : '')); "
                          "alert(1); } }, 300)</script>")
            << true;
    }
    void endsWhenTheWindowCloses()
    {
        QFETCH(QByteArray, Page);
        QFETCH(bool, Box);
        QTemporaryDir Dir;
        TWebServer Web(Dir.path());
        QVERIFY(Web.Port() > 0);
        QVERIFY(::mkfifo(QFile::encodeName(Dir.filePath("fifo")).constData(), 0600) == 0);
        QFile F(Dir.filePath("page.htm"));
        QVERIFY(F.open(QIODevice::WriteOnly));
        // A request that returns only once the server has it.
        F.write("<title>page</title><script>function Tell(What) { const R = new XMLHttpRequest(); "
                "R.open('GET', 'http://127.0.0.1:" +
                QByteArray::number(Web.Port()) + "/' + What, false); try { R.send(); } catch (E) {} }</script>" + Page);
        F.close();
        QProcess P;
        Start(P, Dir.path(), "page.htm", false);
        const QString Title = "page.htm - Orvane";
        QString W = X.WaitForWindow(Title);
        QVERIFY(!W.isEmpty());
        X.Keys(W, {"ctrl+Tab"});
        const int Pid = int(P.processId());
        QTRY_VERIFY_WITH_TIMEOUT(!Renderers(Pid, false).isEmpty(), 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(Web.Seen("/trap"), qPrintable("the page's requests: " + Web.Lines()), 20000);
        if (Box) {
            // The box, named as the window, has the focus: Return closes it.
            // A page gets one box a load: the loop then runs on without.
            QTRY_VERIFY2_WITH_TIMEOUT(X.Windows().count(Title) == 2, qPrintable("windows: " + X.Windows().join(", ")),
                                      20000);
            X.Xdotool({"key", "--clearmodifiers", "Return"});
            QTRY_VERIFY2_WITH_TIMEOUT(Web.Seen("/trap1"), qPrintable("the page's requests: " + Web.Lines()), 20000);
            QTRY_VERIFY2_WITH_TIMEOUT(X.Windows().count(Title) == 1, qPrintable("windows: " + X.Windows().join(", ")),
                                      20000);
        }
        X.Keys(X.WaitForWindow(Title), {"alt+f", "e"});
        QVERIFY2(P.state() == QProcess::NotRunning || P.waitForFinished(10000), "the program did not end");
        QCOMPARE(P.exitStatus(), QProcess::NormalExit);
        QCOMPARE(P.exitCode(), 0);
    }

    // For a user who is not root the renderer runs in Chromium's sandbox:
    // seccomp filtering, no new privileges, a process namespace of its own.
    void rendererIsSandboxed()
    {
        QTemporaryDir Dir;
        ::chmod(QFile::encodeName(Dir.path()).constData(), 0777);
        QFile F(Dir.filePath("page.htm"));
        QVERIFY(F.open(QIODevice::WriteOnly));
        F.write("<title>page</title><p>sandboxed</p>");
        F.close();
        F.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        if (!UserNamespacesAvailable())
            QSKIP("user namespaces are not available to an unprivileged user here: Chromium cannot sandbox");
        QProcess P;
        Start(P, Dir.path(), "page.htm", true);
        const QString W = X.WaitForWindow("page.htm - Orvane");
        QVERIFY(!W.isEmpty());
        X.Keys(W, {"ctrl+Tab"});
        // setpriv runs the program in its own process.
        const int Program = int(P.processId());
        // A renderer engages its sandbox a moment after the zygote forks it,
        // so one caught in that moment is looked at again; one that never
        // engages it fails the test when the time is up.
        QString Seen;
        QTRY_VERIFY2_WITH_TIMEOUT(RenderersSandboxed(Program, Seen), qPrintable(Seen), 20000);
        X.Keys(X.WaitForWindow("page.htm - Orvane"), {"alt+f", "e"});
        QVERIFY(P.state() == QProcess::NotRunning || P.waitForFinished(10000));
        QCOMPARE(P.exitCode(), 0);
    }

    // A page shows its own local image, stylesheet, font, script and frame,
    // as root (no sandbox) and as another user (in the sandbox). The page
    // finds out what rendered and tells a server on 127.0.0.1 standing in
    // for the web.
    void showsItsLocalFiles_data()
    {
        QTest::addColumn<bool>("AsUser");
        QTest::newRow("root, no sandbox") << false;
        QTest::newRow("another user, sandboxed") << true;
    }
    void showsItsLocalFiles()
    {
        QFETCH(bool, AsUser);
        if (!AsUser && ::geteuid() != 0) QSKIP("the program runs without the sandbox only for root");
        if (AsUser && !UserNamespacesAvailable())
            QSKIP("user namespaces are not available to an unprivileged user here: Chromium cannot sandbox");
        QTemporaryDir Web, Dir;
        QProcess Server;
        Server.start("python3", {ORVANE_WEB_SERVER, Web.path()});
        QVERIFY(Server.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(Server.canReadLine(), 10000);
        const int Port = Server.readLine().trimmed().toInt();
        QVERIFY(Port > 0);

        // Readable by the other user, in a folder they may write to as
        // their home.
        ::chmod(QFile::encodeName(Dir.path()).constData(), 0777);
        auto Write = [&](const QString& Name, const QByteArray& Bytes) {
            QFile F(Dir.filePath(Name));
            QVERIFY(F.open(QIODevice::WriteOnly));
            F.write(Bytes);
            F.close();
            F.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        };
        QImage Image(5, 3, QImage::Format_RGB32);
        Image.fill(Qt::red);
        QVERIFY(Image.save(Dir.filePath("image.png")));
        QFile Font("/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf");
        QVERIFY2(Font.open(QIODevice::ReadOnly), "fonts-liberation is needed (./build.sh test installs it)");
        Write("own.ttf", Font.readAll());
        Write("style.css", "@font-face { font-family: Own; src: url(own.ttf); }\n#p { color: rgb(1, 2, 3); }\n");
        Write("script.js", "window.fromScript = 'ran';\n");
        Write("framed.htm", "<!DOCTYPE html><script>parent.postMessage('shown', '*')</script>");
        Write("page.htm", QString(R"(<!DOCTYPE html><title>page</title>
<link rel="stylesheet" href="style.css"><script src="script.js"></script>
<p id="p" style="font-family: Own">text</p><img id="img" src="image.png"><iframe src="framed.htm"></iframe>
<script>
let framed = '';
onmessage = e => framed = e.data;
onload = async () => {
  await document.fonts.load('16px Own');
  for (let i = 0; i < 50 && !framed; ++i) await new Promise(r => setTimeout(r, 100));
  const font = [...document.fonts].some(f => f.family == 'Own' && f.status == 'loaded');
  new Image().src = 'http://127.0.0.1:%1/report?' + ['script=' + window.fromScript,
    'style=' + (getComputedStyle(p).color == 'rgb(1, 2, 3)'), 'image=' + img.naturalWidth + 'x' + img.naturalHeight,
    'font=' + font, 'frame=' + framed].join('&');
};
</script>)")
                              .arg(Port)
                              .toUtf8());

        QProcess P;
        Start(P, Dir.path(), "page.htm", AsUser);
        const QString W = X.WaitForWindow("page.htm - Orvane");
        QVERIFY(!W.isEmpty());
        X.Keys(W, {"ctrl+Tab"});
        const QString Expected = "GET /report?script=ran&style=true&image=5x3&font=true&frame=shown";
        QStringList Lines;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                while (Server.canReadLine()) Lines << QString::fromUtf8(Server.readLine()).trimmed();
                return Lines.filter("/report").size() > 0;
            }(),
            "the page reported nothing", 20000);
        QCOMPARE(Lines.filter("/report").join('\n'), Expected);
        if (AsUser) {
            QString Seen;
            QVERIFY2(RenderersSandboxed(int(P.processId()), Seen), qPrintable(Seen));
        }
        X.Keys(X.WaitForWindow("page.htm - Orvane"), {"alt+f", "e"});
        QVERIFY(P.state() == QProcess::NotRunning || P.waitForFinished(10000));
        QCOMPARE(P.exitCode(), 0);
        Server.kill();
        Server.waitForFinished(5000);
    }
};

QTEST_GUILESS_MAIN(TestPreviewProgram)

#include "tst_PreviewProgram.moc"
