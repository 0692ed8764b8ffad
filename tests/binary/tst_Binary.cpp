// The real program on a real X server (Xvfb, its own: CTest runs it under
// tests/support/with_xvfb.py): start-up with
// and without a document, ending through the menu with and without unsaved
// changes, and a start-up that fails. Windows are found and driven with
// xdotool, as a user's desktop would see them.
#include "support/XServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// The share of a window's pixels that are pure green, read from the server.
double GreenShare(const QString& Display, const QString& Window)
{
    xcb_connection_t* C = xcb_connect(Display.toLatin1().constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> Closer(C, xcb_disconnect);
    if (xcb_connection_has_error(C)) return -1;
    const xcb_window_t Id = Window.toUInt();
    std::unique_ptr<xcb_get_geometry_reply_t, void (*)(void*)> G(
        xcb_get_geometry_reply(C, xcb_get_geometry(C, Id), nullptr), std::free);
    if (!G) return -1;
    std::unique_ptr<xcb_get_image_reply_t, void (*)(void*)> Image(
        xcb_get_image_reply(C, xcb_get_image(C, XCB_IMAGE_FORMAT_Z_PIXMAP, Id, 0, 0, G->width, G->height, ~0u),
                            nullptr),
        std::free);
    // 24 bits deep, 32 a pixel: blue, green, red, unused on this server.
    if (!Image || Image->depth != 24) return -1;
    const uint8_t* P = xcb_get_image_data(Image.get());
    const int Bytes = xcb_get_image_data_length(Image.get());
    int Green = 0;
    for (int I = 0; I + 3 < Bytes; I += 4)
        if (P[I] < 16 && P[I + 1] > 240 && P[I + 2] < 16) ++Green;
    return Bytes ? double(Green) / (Bytes / 4) : -1;
}

} // namespace

class TestBinary : public QObject {
    Q_OBJECT

    TestSupport::TXServer X;

    void StartProgram(QProcess& P, const QString& Cwd, const QStringList& Args)
    {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("DISPLAY", X.Display);
        Env.insert("QT_QPA_PLATFORM", "xcb");
        Env.remove("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
        P.setProcessEnvironment(Env);
        P.setWorkingDirectory(Cwd);
        P.start(ORVANE_BINARY, Args);
        QVERIFY(P.waitForStarted());
    }

    // The program has ended or ends within 10 s.
    static bool Ended(QProcess& P) { return P.state() == QProcess::NotRunning || P.waitForFinished(10000); }

    static void WriteFile(const QString& Path, const QByteArray& Bytes)
    {
        QFile F(Path);
        QVERIFY(F.open(QIODevice::WriteOnly));
        F.write(Bytes);
    }
    static QByteArray ReadFile(const QString& Path)
    {
        QFile F(Path);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("<unreadable>");
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("xdotool is needed (./build.sh test installs it)");
        if (X.Display.isEmpty()) QSKIP("no X server of the test's own: run it under tests/support/with_xvfb.py");
    }

    // No argument: a new document in the current directory; Exit through
    // the menu's accelerators ends the program with 0.
    void startWithoutArgument()
    {
        QTemporaryDir Dir;
        QProcess P;
        StartProgram(P, Dir.path(), {});
        const QString Title = QDir(Dir.path()).absoluteFilePath("noname.htm") + " - Orvane";
        const QString W = X.WaitForWindow(Title);
        QVERIFY2(!W.isEmpty(), qPrintable(X.Windows().join(" | ")));
        // Its icons were drawn when it was built: showing the window, tool
        // bar included, loaded no SVG engine.
        QTest::qWait(300);
        const QByteArray Maps = ReadFile(QStringLiteral("/proc/%1/maps").arg(P.processId()));
        QVERIFY(Maps.contains("libQt6Widgets"));
        QVERIFY2(!Maps.contains("libqsvgicon") && !Maps.contains("imageformats/libqsvg"), Maps.constData());
        X.Keys(W, {"alt+f", "e"});
        QVERIFY(Ended(P));
        QCOMPARE(P.exitStatus(), QProcess::NormalExit);
        QCOMPARE(P.exitCode(), 0);
        QVERIFY(!QFile::exists(Dir.filePath("noname.htm")));
    }

    // A relative argument stays as given in the caption, and only the first
    // argument counts. Exit with unsaved changes asks first; No ends.
    void startWithRelativeArgument()
    {
        QTemporaryDir Dir;
        QVERIFY(QDir(Dir.path()).mkdir("sub"));
        WriteFile(Dir.filePath("sub/doc.htm"), "<p>doc</p>");
        QProcess P;
        StartProgram(P, Dir.path(), {"sub/doc.htm", "other.htm"});
        const QString W = X.WaitForWindow("sub/doc.htm - Orvane");
        QVERIFY2(!W.isEmpty(), qPrintable(X.Windows().join(" | ")));
        // The focus starts on the tab strip: Tab reaches the editor.
        X.Keys(W, {"Tab", "x", "alt+f", "e"});
        const QString Box = X.WaitForWindow("Confirm", 5000);
        QVERIFY2(!Box.isEmpty(), qPrintable(X.Windows().join(" | ")));
        QCOMPARE(P.state(), QProcess::Running);
        X.Keys(Box, {"n"});
        QVERIFY(Ended(P));
        QCOMPARE(P.exitCode(), 0);
        QCOMPARE(ReadFile(Dir.filePath("sub/doc.htm")), QByteArray("<p>doc</p>"));
        QVERIFY(!QFile::exists(Dir.filePath("other.htm")));
    }

    // A document that cannot be opened: the start-up failure box, its text on
    // standard error too, exit code 1, and the window never shown.
    void startUpFailure()
    {
        QTemporaryDir Dir;
        QProcess P;
        StartProgram(P, Dir.path(), {"missing/none.htm"});
        const QString Box = X.WaitForWindow("Application Error");
        QVERIFY2(!Box.isEmpty(), qPrintable(X.Windows().join(" | ")));
        for (const QString& Name : X.Windows()) QVERIFY2(!Name.endsWith("Orvane"), qPrintable(Name));
        X.Keys(Box, {"Return"});
        QVERIFY(Ended(P));
        QCOMPARE(P.exitCode(), 1);
        const QString Err = QString::fromLocal8Bit(P.readAllStandardError());
        static const QRegularExpression Text(
            "Exception EFOpenError in module orvane at [0-9A-F]{16}\\.\\nCannot open file missing/none\\.htm\\.\\n");
        QVERIFY2(Text.match(Err).hasMatch(), qPrintable(Err));
    }

    // The first turn to "Preview" starts the web engine, which the program
    // loads only then, from beside itself, and the page shows.
    void firstTurnToPreviewRenders()
    {
        QTemporaryDir Dir;
        // The green given as HTML's own attribute, not as CSS: the text of a
        // CSS colour has a swatch of that colour on "Text".
        WriteFile(Dir.filePath("green.htm"), "<html><body bgcolor=\"#00ff00\"></body></html>");
        QProcess P;
        StartProgram(P, Dir.path(), {"green.htm"});
        const QString Title = "green.htm - Orvane";
        const QString W = X.WaitForWindow(Title);
        QVERIFY2(!W.isEmpty(), qPrintable(X.Windows().join(" | ")));
        QCOMPARE(GreenShare(X.Display, W), 0.0);
        // The focus starts on the tab strip.
        X.Keys(W, {"ctrl+Tab"});
        // The window is a new native one once the view shows: found again.
        QTRY_VERIFY_WITH_TIMEOUT(GreenShare(X.Display, X.WaitForWindow(Title)) > 0.5, 20000);
        QCOMPARE(P.state(), QProcess::Running);
        X.Keys(X.WaitForWindow(Title), {"alt+f", "e"});
        QVERIFY(Ended(P));
        const QByteArray Err = P.readAllStandardError();
        QCOMPARE(P.exitStatus(), QProcess::NormalExit);
        QVERIFY2(P.exitCode() == 0, Err.constData());
        QVERIFY2(!Err.contains("AA_ShareOpenGLContexts"), Err.constData());
    }

    void helpAndVersion()
    {
        QProcess P;
        P.start(ORVANE_BINARY, {"--version"});
        QVERIFY(P.waitForFinished(10000));
        QCOMPARE(P.exitCode(), 0);
        QCOMPARE(P.readAllStandardOutput(), QByteArray("Orvane 1.0.0.248\n"));
        P.start(ORVANE_BINARY, {"--help"});
        QVERIFY(P.waitForFinished(10000));
        QCOMPARE(P.exitCode(), 0);
        QVERIFY(P.readAllStandardOutput().startsWith("Usage: orvane [--goto=LINE[:COLUMN]] [FILE]"));
    }
};

QTEST_GUILESS_MAIN(TestBinary)

#include "tst_Binary.moc"
