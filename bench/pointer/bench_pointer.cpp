// What the outline of the element at the caret on the live page costs the
// editor's process: a caret move (Down, from paragraph to paragraph) and a
// key typed into a paragraph of a 1 MB page of paragraphs without scripts,
// which the live page beside the text follows as typed (patched), with the
// outline on and off in turns. Each round is 40 moves or keys 50 ms apart
// and then 2 s for the page to catch up (the quiet wait, the patch, the
// outline asked for again); the CPU of a round is the main thread's
// (CLOCK_THREAD_CPUTIME_ID) and the whole process's (CLOCK_PROCESS_CPUTIME_ID:
// every thread of the editor, the engine's in-process GPU thread among them;
// the page's renderer is a process of its own and not counted), and the
// figure is the difference per move or key between the medians of the rounds
// with the outline on and off, beside their ratio. The wall time of each
// round is checked against its main thread's CPU.
//
//   bench_pointer [rounds]   (default 5 of each; offscreen unless
//                              QT_QPA_PLATFORM says otherwise)
#include "frames/HtmFrame.h"
#include "platform/editor/Memo.h"
#include "platform/preview/LiveOverlay.h"
#include "platform/preview/LivePage.h"
#include "ui_HtmFrame.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

using namespace Orvane;

namespace {

double CpuMs(clockid_t Clock)
{
    timespec T{};
    clock_gettime(Clock, &T);
    return double(T.tv_sec) * 1e3 + double(T.tv_nsec) / 1e6;
}

double Median(std::vector<double> V)
{
    std::sort(V.begin(), V.end());
    return V.empty() ? 0 : V[V.size() / 2];
}

struct TRound {
    double Thread = 0, Process = 0, Wall = 0;
};

constexpr int Steps = 40, StepMs = 50, SettleMs = 2000;

// A page of paragraphs of 80-character lines, Size bytes.
std::string Page(size_t Size)
{
    std::string Text = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>bench</title></head><body>\n";
    const std::string Line = "<p>The quick brown fox jumps over the lazy dog, and the dog does not mind it.</p>\n";
    while (Text.size() < Size) Text += Line;
    return Text + "</body></html>\n";
}

} // namespace

int main(int argc, char** argv)
{
    const int Rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // As the program draws pages where OpenGL is the CPU's.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking --disable-component-update "
                                          "--disable-domain-reliability --no-proxy-server --no-pings");
    QApplication App(argc, argv);
    QTemporaryDir Dir;
    const std::string Path = QDir(Dir.path()).filePath(QStringLiteral("page.htm")).toStdString();
    {
        QFile F(QString::fromStdString(Path));
        if (!F.open(QIODevice::WriteOnly)) return 1;
        F.write(QByteArray::fromStdString(Page(1024 * 1024)));
    }
    QMainWindow Window;
    auto* Frame = new THtmFrame;
    Window.setCentralWidget(Frame);
    Window.resize(1200, 800);
    Window.show();
    (void)QTest::qWaitForWindowExposed(&Window);
    TViewOptions Options = Frame->ViewOptions();
    Options.LivePreview = TLiveLayout::Beside;
    Frame->SetViewOptions(Options);
    Frame->LoadFile(Path);
    TMemo* Memo = Frame->Form()->HtmMemo;
    Memo->setFocus();
    TLivePage* Live = Frame->LivePage();
    if (!Live || !QTest::qWaitFor([&] { return Live->View() && !Live->Updating(); }, 60000)) {
        std::fprintf(stderr, "the live page did not show the document\n");
        return 1;
    }
    QTest::qWait(2000);
    TLiveOverlay* Overlay = Live->findChild<TLiveOverlay*>();

    const auto SetOutline = [&](bool On) {
        TViewOptions O = Frame->ViewOptions();
        O.LiveOutline = On;
        Frame->SetViewOptions(O);
        QTest::qWait(500);
    };
    const auto Measure = [&](bool Keys) {
        // From the same paragraph each time, a third of the way down.
        Memo->SendScintilla(QsciScintillaBase::SCI_GOTOLINE,
                            Memo->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) / 3);
        Memo->SendScintilla(QsciScintillaBase::SCI_CHARRIGHT);
        Memo->SendScintilla(QsciScintillaBase::SCI_CHARRIGHT);
        Memo->SendScintilla(QsciScintillaBase::SCI_CHARRIGHT);
        Memo->SendScintilla(QsciScintillaBase::SCI_CHARRIGHT);
        QTest::qWait(SettleMs);
        TRound R;
        QElapsedTimer Wall;
        const double Thread = CpuMs(CLOCK_THREAD_CPUTIME_ID), Process = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        Wall.start();
        for (int I = 0; I < Steps; ++I) {
            QTest::keyClick(Memo, Keys ? Qt::Key_X : Qt::Key_Down);
            QTest::qWait(StepMs);
        }
        QTest::qWait(SettleMs);
        R.Wall = double(Wall.nsecsElapsed()) / 1e6;
        R.Thread = CpuMs(CLOCK_THREAD_CPUTIME_ID) - Thread;
        R.Process = CpuMs(CLOCK_PROCESS_CPUTIME_ID) - Process;
        return R;
    };

    // Once of each, unmeasured: the first round after the load pays for
    // what the page and the engine do once.
    for (const bool On : {true, false}) {
        SetOutline(On);
        (void)Measure(false);
    }
    bool Checked = true;
    for (const bool Keys : {false, true}) {
        std::vector<double> Thread[2], Process[2];
        for (int Round = 0; Round < Rounds; ++Round) {
            // Every other round the other first.
            for (int Turn = 0; Turn < 2; ++Turn) {
                const bool On = (Round + Turn) % 2 == 0;
                SetOutline(On);
                const TRound R = Measure(Keys);
                if (On && (!Overlay || Overlay->Outlined().isEmpty())) {
                    std::fprintf(stderr, "no element was outlined\n");
                    return 1;
                }
                if (R.Wall < R.Thread) {
                    std::printf("  (a round's wall time %.1f ms is below its main thread's CPU %.1f ms)\n", R.Wall,
                                R.Thread);
                    Checked = false;
                }
                Thread[On].push_back(R.Thread);
                Process[On].push_back(R.Process);
            }
        }
        const double ThreadOff = Median(Thread[0]) / Steps, ThreadOn = Median(Thread[1]) / Steps;
        const double ProcessOff = Median(Process[0]) / Steps, ProcessOn = Median(Process[1]) / Steps;
        std::printf("%-11s main thread %.3f ms off, %.3f ms on: %+.3f ms (%.2fx); process %.3f ms off, %.3f ms on: "
                    "%+.3f ms (%.2fx)\n",
                    Keys ? "key" : "caret move", ThreadOff, ThreadOn, ThreadOn - ThreadOff, ThreadOn / ThreadOff,
                    ProcessOff, ProcessOn, ProcessOn - ProcessOff, ProcessOn / ProcessOff);
        std::fflush(stdout);
    }
    std::printf("wall times checked against the main thread's CPU: %s\n", Checked ? "all above it" : "see above");
    return 0;
}
