// The outline's cost to typing, through the real window on a 1 MB page of
// headings, landmarks and ids (offscreen unless a display is given).
//
//   bench_outline            runs everything: --runs (default 5) pairs of
//                            child processes, outline hidden and shown, in
//                            turns
//   bench_outline keys text|heading 0|1 FILE    one child: 21 keys near the
//                            end of FILE (in a paragraph or a heading),
//                            each followed by a pause past the outline's
//                            quiet time, so that every key's outline is made
//                            again and listed
//
// Per key the child takes the window's thread's CPU (CLOCK_THREAD_CPUTIME_ID)
// over the key and its pause, which holds everything the key set off on that
// thread: the copy of the text, the list filled again; and the CPU of every
// thread of the process (/proc/self/task/*/schedstat) over the same span,
// whose difference is the reading on its own thread. The key's own wall time
// is checked against the thread's CPU over it: a CPU above the wall means the
// clock missed work, and the run says so.
#include "app/FPad.h"
#include "frames/HtmFrame.h"
#include "frames/TextFrame.h"
#include "platform/application/Application.h"
#include "platform/editor/Memo.h"
#include "ui_HtmFrame.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace Orvane;

namespace {

double ThreadCpu()
{
    timespec T{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
    return double(T.tv_sec) + double(T.tv_nsec) / 1e9;
}

// Every thread of the process, those that have ended too (the readings'
// threads end before they could be looked at in /proc/self/task).
double ProcessCpu()
{
    timespec T{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &T);
    return double(T.tv_sec) + double(T.tv_nsec) / 1e9;
}

void Drain()
{
    for (int I = 0; I < 3; ++I) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void Wait(int Ms)
{
    QEventLoop Loop;
    QTimer::singleShot(Ms, &Loop, &QEventLoop::quit);
    Loop.exec();
}

// About 1 MB: sections with a heading and an id each, paragraphs, lists.
void MakePage(const std::string& Path)
{
    std::ofstream F(Path, std::ios::binary | std::ios::trunc);
    F << "<!DOCTYPE html>\n<html><body>\n<header><h1>A long page</h1><nav id=\"menu\"></nav></header>\n<main>\n";
    size_t Written = 0;
    for (int S = 0; Written < 1000000; ++S) {
        std::string Block = "<section id=\"s" + std::to_string(S) + "\">\n<h2>Section " + std::to_string(S) + "</h2>\n";
        for (int P = 0; P < 12; ++P)
            Block += "<p class=\"text\">Lorem ipsum dolor sit amet, <em>consectetur</em> adipiscing elit.</p>\n";
        Block += "<h3 id=\"n" + std::to_string(S) + "\">Notes</h3>\n<ul><li>one</li><li>two</li></ul>\n</section>\n";
        F << Block;
        Written += Block.size();
    }
    F << "</main>\n</body></html>\n";
}

// InHeading: the keys go into the last heading's text, so that every key
// changes the outline and the list is filled again; else into a
// paragraph's, where the outline read again is the same.
int RunKeys(bool InHeading, bool Shown, const char* File)
{
    TFramePad Pad;
    auto* Frame = new THtmFrame(&Pad);
    Pad.AttachFrame(Frame, File);
    Drain();
    auto* Outline = Pad.findChild<QAction*>(QStringLiteral("OutlineAction"));
    if (!Outline) return 2;
    if (Shown != Outline->isChecked()) Outline->trigger();
    // The first outline, before the keys.
    for (int I = 0; I < 200 && Shown && Frame->Outline().empty(); ++I) Wait(10);
    TMemo* Memo = Frame->Form()->HtmMemo;
    Memo->setFocus();
    QKeyEvent End(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(Memo, &End);
    // Up into the last section's list, or its heading's text before "</h3>".
    for (int I = 0; I < (InHeading ? 5 : 4); ++I) {
        QKeyEvent Up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(Memo, &Up);
    }
    if (InHeading) {
        QKeyEvent LineEnd(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(Memo, &LineEnd);
        for (int I = 0; I < 5; ++I) {
            QKeyEvent Left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
            QApplication::sendEvent(Memo, &Left);
        }
    }
    Drain();
    Wait(TTextFrame::OutlineQuietMs + 200);
    std::vector<double> KeyWall, KeyCpu, CycleCpu, CycleProcess;
    bool Missed = false;
    for (int I = 0; I < 21; ++I) {
        QElapsedTimer Wall;
        const double P0 = ProcessCpu(), C0 = ThreadCpu();
        Wall.start();
        QKeyEvent Key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(Memo, &Key);
        Drain();
        Memo->viewport()->repaint();
        const double W = double(Wall.nsecsElapsed()) / 1e9, C1 = ThreadCpu();
        Missed = Missed || C1 - C0 > W + 0.001;
        KeyWall.push_back(W);
        KeyCpu.push_back(C1 - C0);
        // Past the quiet time, the reading and the list's filling.
        Wait(TTextFrame::OutlineQuietMs + 150);
        CycleCpu.push_back(ThreadCpu() - C0);
        CycleProcess.push_back(ProcessCpu() - P0);
    }
    auto Median = [](std::vector<double> V) {
        std::sort(V.begin(), V.end());
        return V[V.size() / 2];
    };
    std::printf("%.6f %.6f %.6f %.6f %zu %d\n", Median(KeyWall), Median(KeyCpu), Median(CycleCpu), Median(CycleProcess),
                Frame->Outline().size(), int(Missed));
    return 0;
}

std::vector<double> Child(const char* Self, const std::vector<std::string>& Args)
{
    int Pipe[2];
    if (::pipe(Pipe) != 0) return {};
    const pid_t Pid = ::fork();
    if (Pid == 0) {
        ::dup2(Pipe[1], 1);
        ::close(Pipe[0]);
        ::close(Pipe[1]);
        std::vector<char*> Argv{const_cast<char*>(Self)};
        for (const std::string& A : Args) Argv.push_back(const_cast<char*>(A.c_str()));
        Argv.push_back(nullptr);
        ::execv(Self, Argv.data());
        ::_exit(127);
    }
    ::close(Pipe[1]);
    std::string Out;
    char Buffer[512];
    for (ssize_t N; (N = ::read(Pipe[0], Buffer, sizeof Buffer)) > 0;) Out.append(Buffer, size_t(N));
    ::close(Pipe[0]);
    int Status = 0;
    ::waitpid(Pid, &Status, 0);
    std::vector<double> V;
    const char* P = Out.c_str();
    for (char* E = nullptr;; P = E) {
        const double D = std::strtod(P, &E);
        if (E == P) break;
        V.push_back(D);
    }
    return V;
}

int RunAll(const char* Self, int Runs)
{
    QTemporaryDir Dir;
    // The children's kept choices go to a folder of their own.
    ::setenv("XDG_CONFIG_HOME", Dir.path().toLocal8Bit().constData(), 1);
    const std::string Page = Dir.path().toStdString() + "/page.html";
    MakePage(Page);
    auto Median = [](std::vector<double> V) {
        if (V.empty()) return 0.0;
        std::sort(V.begin(), V.end());
        return V[V.size() / 2];
    };
    std::vector<std::string> Targets;
    bool Missed = false;
    for (const bool InHeading : {false, true}) {
        std::vector<double> Off[4], On[4];
        size_t Entries = 0;
        for (int R = 0; R < Runs; ++R)
            for (int Turn = 0; Turn < 2; ++Turn) {
                // Every other run the other order.
                const bool Shown = (Turn == 0) == (R % 2 == 0);
                const std::vector<double> V =
                    Child(Self, {"keys", InHeading ? "heading" : "text", Shown ? "1" : "0", Page});
                if (V.size() < 6) continue;
                for (int I = 0; I < 4; ++I) (Shown ? On : Off)[I].push_back(V[size_t(I)]);
                if (Shown) Entries = size_t(V[4]);
                Missed = Missed || V[5] != 0;
            }
        std::printf("\nKeys %s at the end of a 1 MB page (%zu outline entries), medians of %d runs of 21\n",
                    InHeading ? "into a heading (the list filled again each time)" : "into a paragraph", Entries, Runs);
        std::printf("%-10s %11s %11s %18s %19s\n", "outline", "key wall", "key CPU", "key+pause thread",
                    "key+pause process");
        for (int S = 0; S < 2; ++S) {
            const auto& V = S ? On : Off;
            std::printf("%-10s %8.3f ms %8.3f ms %15.3f ms %16.3f ms\n", S ? "shown" : "hidden", Median(V[0]) * 1e3,
                        Median(V[1]) * 1e3, Median(V[2]) * 1e3, Median(V[3]) * 1e3);
        }
        const double More = (Median(On[2]) - Median(Off[2])) * 1e3;
        const double Reading = (Median(On[3]) - Median(On[2]) - (Median(Off[3]) - Median(Off[2]))) * 1e3;
        char Row[256];
        std::snprintf(Row, sizeof Row,
                      "| Window's thread CPU per key %s, outline shown, at most 0.3 ms above hidden | %+.3f ms | %s |",
                      InHeading ? "in a heading" : "in a paragraph", More, More <= 0.3 ? "yes" : "NO");
        Targets.push_back(Row);
        std::snprintf(Row, sizeof Row, "| The reading on its own thread per key %s | %.3f ms | - |",
                      InHeading ? "in a heading" : "in a paragraph", Reading);
        Targets.push_back(Row);
    }
    std::printf("\n| target | measured | met |\n|---|---|---|\n");
    for (const std::string& T : Targets) std::printf("%s\n", T.c_str());
    if (Missed) std::printf("A key's thread CPU came out above its wall time: the figures are suspect.\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 5 && std::strcmp(argv[1], "keys") == 0) {
        QApplication App(argc, argv);
        SetApplicationTitle(QStringLiteral("Orvane"));
        int Result = 2;
        Guard([&] { Result = RunKeys(std::strcmp(argv[2], "heading") == 0, std::atoi(argv[3]) != 0, argv[4]); });
        return Result;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--runs") != 0) {
        std::fprintf(stderr, "usage: bench_outline [--runs N] | keys text|heading 0|1 FILE\n");
        return 2;
    }
    return RunAll(argv[0], argc >= 3 ? std::max(1, std::atoi(argv[2])) : 5);
}
