// What the preview costs: the time from exec to the window shown with the
// web engine started lazily (as the program does) and at start-up, and the
// first against later turns to "Preview" for a 1 MB page. Each figure is a
// median of runs in fresh processes, and the results are ratios within
// this one run.
//
//   bench_preview [runs]
#include "frames/HtmFrame.h"
#include "platform/application/Application.h"
#include "platform/widgets/PageControl.h"
#include "platform/preview/WebBrowser.h"
#include "ui_HtmFrame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Orvane;

namespace {

long RssKb()
{
    QFile Status("/proc/self/status");
    if (!Status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& Line : Status.readAll().split('\n'))
        if (Line.startsWith("VmRSS:")) return Line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

double Median(std::vector<double> V)
{
    std::sort(V.begin(), V.end());
    return V.empty() ? 0 : V[V.size() / 2];
}

void WaitShown(QWidget& W)
{
    while (!W.windowHandle() || !W.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
}

// Child: start up like the program, optionally with the engine started
// before the window shows; report the memory once it is shown.
int StartUp(bool Eager)
{
    QApplication App(
        *new int(1), new char* [1] { const_cast<char*>("bench_preview") });
    SetApplicationTitle("Orvane");
    THtmFrame Frame;
    Frame.NewFile();
    if (Eager) Frame.Form()->HtmView->StartEngine();
    Frame.resize(800, 600);
    Frame.show();
    WaitShown(Frame);
    std::printf("shown %ld\n", RssKb());
    std::fflush(stdout);
    ::_exit(0);
}

// Child: turns to "Preview" and back on a 1 MB page; reports each turn's
// time from the click to the page loaded.
int Turns(const char* Path, int Count)
{
    QApplication App(
        *new int(1), new char* [1] { const_cast<char*>("bench_preview") });
    THtmFrame Frame;
    Frame.resize(800, 600);
    Frame.show();
    WaitShown(Frame);
    Frame.LoadFile(Path);
    QTabBar* Tabs = Frame.Form()->PageControl->tabBar();
    TWebBrowser* Browser = Frame.Form()->HtmView;
    bool Loaded = false;
    QObject::connect(Browser, &TWebBrowser::LoadFinished, [&](bool) { Loaded = true; });
    for (int I = 0; I < Count; ++I) {
        Loaded = false;
        QElapsedTimer T;
        T.start();
        QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->tabRect(1).center());
        while (!Loaded) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        std::printf("turn %.3f\n", T.nsecsElapsed() / 1e6);
        QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->tabRect(0).center());
        QApplication::processEvents();
    }
    std::fflush(stdout);
    ::_exit(0);
}

struct TChild {
    double Ms = 0;
    QList<QByteArray> Lines;
};

TChild Run(const QStringList& Args)
{
    QProcess P;
    P.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer T;
    T.start();
    P.start(QCoreApplication::applicationFilePath(), Args);
    TChild Result;
    QByteArray Out;
    // The time ends at the child's first line: the window is shown then.
    while (P.waitForReadyRead(30000)) {
        Out += P.readAllStandardOutput();
        if (Result.Ms == 0 && Out.contains('\n')) Result.Ms = T.nsecsElapsed() / 1e6;
    }
    P.waitForFinished(30000);
    Out += P.readAllStandardOutput();
    Result.Lines = Out.trimmed().split('\n');
    return Result;
}

} // namespace

int main(int argc, char** argv)
{
    // No display needed; the engine then draws in software, as in the tests.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") ::setenv("QT_QUICK_BACKEND", "software", 0);
    if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (argc >= 2 && std::strcmp(argv[1], "--startup") == 0)
        return StartUp(argc > 2 && std::strcmp(argv[2], "eager") == 0);
    if (argc >= 4 && std::strcmp(argv[1], "--turns") == 0) return Turns(argv[2], std::atoi(argv[3]));

    QCoreApplication App(argc, argv);
    const int Runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    std::vector<double> Lazy, Eager, LazyRss, EagerRss;
    for (int I = 0; I < Runs; ++I) {
        // Alternating, so that drift on the machine hits both alike.
        TChild L = Run({"--startup", "lazy"});
        TChild E = Run({"--startup", "eager"});
        Lazy.push_back(L.Ms);
        Eager.push_back(E.Ms);
        LazyRss.push_back(L.Lines.value(0).split(' ').value(1).toDouble());
        EagerRss.push_back(E.Lines.value(0).split(' ').value(1).toDouble());
    }

    // A 1 MB page: paragraphs of text with some markup.
    QTemporaryDir Dir;
    const QString Path = Dir.path() + "/big.htm";
    {
        QFile F(Path);
        F.open(QIODevice::WriteOnly);
        QByteArray Page = "<!DOCTYPE html><html><head><title>big</title></head><body>\r\n";
        for (int N = 0; Page.size() < 1024 * 1024; ++N)
            Page += "<p>Paragraph " + QByteArray::number(N) +
                    ": <b>the quick brown fox</b> jumps over the <i>lazy dog</i>, again and again.</p>\r\n";
        Page += "</body></html>\r\n";
        F.write(Page);
    }
    const int TurnsPerRun = 4;
    std::vector<double> First, Later;
    for (int I = 0; I < Runs; ++I) {
        TChild T = Run({"--turns", Path, QString::number(TurnsPerRun)});
        for (int K = 0; K < T.Lines.size(); ++K) {
            const double Ms = T.Lines[K].split(' ').value(1).toDouble();
            (K == 0 ? First : Later).push_back(Ms);
        }
    }

    const double L = Median(Lazy), E = Median(Eager), Fi = Median(First), La = Median(Later);
    std::printf("preview, %d runs (medians)\n", Runs);
    std::printf("  start-up to window shown, engine at first turn:  %8.1f ms  %7.0f KB\n", L, Median(LazyRss));
    std::printf("  start-up to window shown, engine at start-up:    %8.1f ms  %7.0f KB\n", E, Median(EagerRss));
    std::printf("  ratio at start-up / at first turn:               %8.2f time %6.2f memory\n", E / L,
                Median(EagerRss) / Median(LazyRss));
    std::printf("  first turn to \"Preview\", 1 MB page:             %8.1f ms\n", Fi);
    std::printf("  later turns to \"Preview\", 1 MB page:            %8.1f ms\n", La);
    std::printf("  ratio first / later turn:                        %8.2f\n", Fi / La);
    return 0;
}
