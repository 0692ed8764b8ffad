// Colouring and searching, measured through the real HTML frame in a shown
// window (offscreen unless a display is given).
//
//   bench_editing            runs everything: each figure in a fresh child
//                            process, medians of --runs (default 5)
//   bench_editing colour 0|1 FILE    one child: load, paint, Ctrl+End, keys
//   bench_editing find FILE WORD     one child: Find from the start
//
// Every time is wall clock checked against the CPU the process used in the
// same interval (getrusage): a figure whose CPU exceeds its wall time by
// more than the threads can explain is flagged, and none can come out
// smaller than the work the process did on its own thread.
#include "frames/HtmFrame.h"
#include "platform/application/Application.h"
#include "platform/editor/Memo.h"
#include "ui_HtmFrame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace Orvane;

namespace {

double CpuSeconds()
{
    rusage U;
    ::getrusage(RUSAGE_SELF, &U);
    return double(U.ru_utime.tv_sec + U.ru_stime.tv_sec) + double(U.ru_utime.tv_usec + U.ru_stime.tv_usec) / 1e6;
}

long VmHwmKb()
{
    std::ifstream F("/proc/self/status");
    std::string Line;
    while (std::getline(F, Line))
        if (Line.rfind("VmHWM:", 0) == 0) return std::atol(Line.c_str() + 6);
    return 0;
}

struct TSpan {
    QElapsedTimer Wall;
    double Cpu0 = 0;
    void Start()
    {
        Cpu0 = CpuSeconds();
        Wall.start();
    }
    // Wall seconds; the CPU of the same interval goes to Cpu.
    double Stop(double& Cpu)
    {
        const double W = double(Wall.nsecsElapsed()) / 1e9;
        Cpu = CpuSeconds() - Cpu0;
        return W;
    }
};

// Lets every pending event and paint run.
void Drain()
{
    for (int I = 0; I < 3; ++I) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void MakeDocument(const std::string& Path, size_t Bytes, const std::string& Tail)
{
    std::ofstream F(Path, std::ios::binary | std::ios::trunc);
    const std::string Lines[] = {
        "<div class=\"row\"><span style=\"color: red\">Lorem ipsum dolor</span> sit amet</div>\r\n",
        "<script>var total = 0; for (var i = 0; i < 10; i++) { total += i; }</script>\r\n",
        "<style>p.note { margin: 0 2px; font-weight: bold; color: #336699 }</style>\r\n",
        "<!-- a comment that runs on for a while, as comments in pages do -->\r\n",
    };
    size_t Written = 0;
    for (size_t I = 0; Written + Tail.size() < Bytes; ++I) {
        const std::string& L = Lines[I % 4];
        F.write(L.data(), std::streamsize(L.size()));
        Written += L.size();
    }
    F << Tail;
}

struct TWindow {
    QMainWindow Window;
    THtmFrame* Frame;
    TWindow(bool Colouring)
    {
        Window.resize(600, 450);
        Frame = new THtmFrame;
        Window.setCentralWidget(Frame);
        TViewOptions O;
        O.Colouring = Colouring;
        Frame->SetViewOptions(O);
        Frame->NewFile();
        Window.show();
        Drain();
    }
    TMemo* Memo() { return Frame->Form()->HtmMemo; }
    void Paint() { Memo()->viewport()->repaint(); }
};

// Load, paint, Ctrl+End, then keys at the end.
int RunColour(bool Colouring, const char* File)
{
    TWindow W(Colouring);
    const long EmptyKb = VmHwmKb();
    TSpan S;
    double Cpu = 0;
    S.Start();
    W.Frame->LoadFile(File);
    double Unused = 0;
    const double LoadOnly = S.Stop(Unused);
    Drain();
    W.Paint();
    const double Load = S.Stop(Cpu);
    const double LoadCpu = Cpu;
    const long LoadedKb = VmHwmKb();

    W.Memo()->setFocus();
    S.Start();
    QKeyEvent End(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(W.Memo(), &End);
    Drain();
    W.Paint();
    const double ToEnd = S.Stop(Cpu);
    const double ToEndCpu = Cpu;

    std::vector<double> Keys, KeysCpu;
    for (int I = 0; I < 21; ++I) {
        S.Start();
        QKeyEvent Key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(W.Memo(), &Key);
        Drain();
        W.Paint();
        Keys.push_back(S.Stop(Cpu));
        KeysCpu.push_back(Cpu);
    }
    std::sort(Keys.begin(), Keys.end());
    std::sort(KeysCpu.begin(), KeysCpu.end());
    std::printf("%.6f %.6f %ld %ld %.6f %.6f %.6f %.6f %d %.6f\n", Load, LoadCpu, EmptyKb, LoadedKb, ToEnd, ToEndCpu,
                Keys[Keys.size() / 2], KeysCpu[KeysCpu.size() / 2], int(W.Frame->Colouring() == TColouring::Shown),
                LoadOnly);
    return 0;
}

// Find from the start of the document; the longest the event loop was held.
int RunFind(const char* File, const char* Word, bool Regex)
{
    TWindow W(true);
    W.Frame->LoadFile(File);
    Drain();
    W.Paint();
    QElapsedTimer Gap;
    double LongestGap = 0;
    QTimer Tick;
    Tick.setInterval(0);
    QObject::connect(&Tick, &QTimer::timeout, [&] {
        LongestGap = std::max(LongestGap, double(Gap.nsecsElapsed()) / 1e9);
        Gap.start();
    });
    TSearchOptions O;
    O.Text = Word;
    O.RegularExpression = Regex;
    O.MatchCase = Regex;
    QEventLoop Loop;
    bool Found = false;
    TSpan S;
    double Cpu = 0;
    Gap.start();
    Tick.start();
    S.Start();
    W.Frame->FindText(O, true, [&](bool F) {
        Found = F;
        Loop.quit();
    });
    if (W.Memo()->Searching()) Loop.exec();
    const double Wall = S.Stop(Cpu);
    Tick.stop();
    LongestGap = std::max(LongestGap, double(Gap.nsecsElapsed()) / 1e9);
    std::printf("%.6f %.6f %.6f %d\n", Wall, Cpu, LongestGap, int(Found));
    return 0;
}

std::vector<double> Child(const std::string& Self, const std::vector<std::string>& Args)
{
    std::string Command = "'" + Self + "'";
    for (const std::string& A : Args) Command += " '" + A + "'";
    FILE* P = ::popen(Command.c_str(), "r");
    std::vector<double> Values;
    double V;
    while (P && std::fscanf(P, "%lf", &V) == 1) Values.push_back(V);
    if (P) ::pclose(P);
    return Values;
}

double Median(std::vector<double> V)
{
    std::sort(V.begin(), V.end());
    return V.empty() ? 0 : V[V.size() / 2];
}

const char* CpuNote(double Wall, double Cpu)
{
    // Work on other threads (the image and font caches) can add CPU; a
    // wall time far below the CPU would mean the clock missed work.
    return Cpu > Wall * 1.5 + 0.002 ? "  (CPU above wall: check)" : "";
}

int RunAll(const std::string& Self, int Runs)
{
    char Dir[] = "/tmp/bench_editing.XXXXXX";
    if (!::mkdtemp(Dir)) return 1;
    const std::string Ten = std::string(Dir) + "/10mb.htm", Fifty = std::string(Dir) + "/50mb.htm";
    MakeDocument(Ten, 10u << 20, "");
    MakeDocument(Fifty, 50u << 20, "<p>needleword</p>\r\n<p>the end</p>\r\n");

    std::vector<std::vector<double>> Rows[2];
    for (int R = 0; R < Runs; ++R)
        for (int C = 0; C < 2; ++C) Rows[C].push_back(Child(Self, {"colour", std::to_string(C), Ten}));
    auto Col = [&](int C, size_t I) {
        std::vector<double> V;
        for (auto& Row : Rows[C])
            if (Row.size() > I) V.push_back(Row[I]);
        return Median(V);
    };
    const double FileMb = double(10u << 20) / (1 << 20);
    std::printf("10 MB of HTML, colouring off / on, medians of %d fresh processes each\n", Runs);
    std::printf("%-36s %10s %10s %8s\n", "", "off", "on", "ratio");
    const char* Names[] = {"load to painted window (wall)",     "", "", "", "Ctrl+End, painted (wall)", "",
                           "one key at the end, painted (wall)"};
    for (size_t I : {size_t(0), size_t(4), size_t(6)}) {
        std::printf("%-36s %8.1f ms %7.1f ms %7.2fx%s%s\n", Names[I], Col(0, I) * 1e3, Col(1, I) * 1e3,
                    Col(1, I) / Col(0, I), CpuNote(Col(0, I), Col(0, I + 1)), CpuNote(Col(1, I), Col(1, I + 1)));
        std::printf("%-36s %8.1f ms %7.1f ms\n", "  CPU of the same interval", Col(0, I + 1) * 1e3,
                    Col(1, I + 1) * 1e3);
    }
    for (int C = 0; C < 2; ++C) {
        const double Above = (Col(C, 3) - Col(C, 2)) / 1024;
        std::printf(
            "peak (VmHWM) colouring %-3s: empty %6.1f MB, loaded %6.1f MB, above empty %5.1f MB = %.2fx the file\n",
            C ? "on" : "off", Col(C, 2) / 1024, Col(C, 3) / 1024, Above, Above / FileMb);
    }
    std::printf("of the load to painted: LoadFile alone off %.1f ms, on %.1f ms\n", Col(0, 9) * 1e3, Col(1, 9) * 1e3);
    std::printf("coloured: off %g, on %g\n", Col(0, 8), Col(1, 8));

    std::printf("\nFind from the start of 50 MB, the word near its end (medians of %d)\n", Runs);
    for (int Regex = 0; Regex < 2; ++Regex) {
        std::vector<double> Wall, Cpu, Gap, Found;
        for (int R = 0; R < Runs; ++R) {
            auto V = Child(Self, {"find", Fifty, Regex ? "need[a-z]+word" : "needleword", Regex ? "1" : "0"});
            if (V.size() < 4) continue;
            Wall.push_back(V[0]);
            Cpu.push_back(V[1]);
            Gap.push_back(V[2]);
            Found.push_back(V[3]);
        }
        std::printf("%-22s %7.1f ms wall, %7.1f ms CPU, event loop held at most %5.1f ms, found %g%s\n",
                    Regex ? "regular expression" : "plain word", Median(Wall) * 1e3, Median(Cpu) * 1e3,
                    Median(Gap) * 1e3, Median(Found), CpuNote(Median(Wall), Median(Cpu)));
    }
    ::unlink(Ten.c_str());
    ::unlink(Fifty.c_str());
    ::rmdir(Dir);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc >= 2 && std::strcmp(argv[1], "colour") != 0 && std::strcmp(argv[1], "find") != 0 &&
        std::strcmp(argv[1], "--runs") != 0) {
        std::fprintf(stderr, "usage: bench_editing [--runs N] | colour 0|1 FILE | find FILE WORD 0|1\n");
        return 2;
    }
    if (argc == 1 || std::strcmp(argv[1], "--runs") == 0) {
        const int Runs = argc >= 3 ? std::max(1, std::atoi(argv[2])) : 5;
        return RunAll(argv[0], Runs);
    }
    QApplication App(argc, argv);
    SetApplicationTitle(QStringLiteral("Orvane"));
    int Result = 2;
    Guard([&] {
        if (std::strcmp(argv[1], "colour") == 0 && argc == 4) Result = RunColour(std::atoi(argv[2]) != 0, argv[3]);
        if (std::strcmp(argv[1], "find") == 0 && argc == 5) Result = RunFind(argv[2], argv[3], std::atoi(argv[4]) != 0);
    });
    return Result;
}
