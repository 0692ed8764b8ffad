// Find in files over a tree of 2,000 files, 200 MB, as the window runs it
// (the box's search on its thread, the matches streamed into the panel),
// beside GNU grep over the same files (-r with the same --include names,
// -n for the line numbers; -F for plain text, -P for an expression, so
// that PCRE2 is beside PCRE2), taking turns, medians of 5. And the
// window's longest hold while the search runs.
//
// Each figure is in wall time and in the CPU of the processes over the
// same span: for the window's search, every thread of this process
// (getrusage RUSAGE_SELF: the search's thread included); for grep, the
// child waited for (RUSAGE_CHILDREN). The ratio is given for both. The
// hold is the longest gap between the ticks of a 1 ms timer on the
// window's thread; beside it, the CPU that thread used in the gap
// (/proc/thread-self/schedstat): a gap much longer than its CPU is the
// machine's load, not work of ours.
#include "app/FPad.h"
#include "app/FindInFiles.h"
#include "frames/HtmFrame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace Orvane;

namespace {

using Clock = std::chrono::steady_clock;

double Cpu(int Who)
{
    struct rusage U {};
    ::getrusage(Who, &U);
    auto Of = [](const timeval& T) { return double(T.tv_sec) * 1e3 + double(T.tv_usec) / 1e3; };
    return Of(U.ru_utime) + Of(U.ru_stime);
}

double ThreadCpuMs()
{
    std::ifstream In("/proc/thread-self/schedstat");
    double Ns = 0;
    In >> Ns;
    return Ns / 1e6;
}

struct TSpan {
    double Wall = 0, Cpu = 0; // ms
};

TSpan Median(std::vector<TSpan> Runs)
{
    auto Mid = [&](auto Key) {
        std::vector<double> V;
        for (const TSpan& S : Runs) V.push_back(Key(S));
        std::sort(V.begin(), V.end());
        return V[V.size() / 2];
    };
    return {Mid([](const TSpan& S) { return S.Wall; }), Mid([](const TSpan& S) { return S.Cpu; })};
}

const char* const Names[] = {".html", ".htm", ".css", ".js"};

// 20 folders of 100 files, 100 kB each, of lines as a site has them, one
// file in four of each kind; a file's needle on one of its lines, and a
// picture in each folder that the names leave out.
void MakeTree(const std::string& Root)
{
    std::mt19937 Random(7);
    const char* const Words[] = {"lorem", "ipsum", "dolor",  "sit", "amet",   "consectetur", "adipiscing", "elit",
                                 "sed",   "do",    "tempor", "ut",  "labore", "magna",       "aliqua",     "enim"};
    for (int D = 0; D < 20; ++D) {
        const std::string Dir = Root + "/part" + std::to_string(D);
        ::mkdir(Dir.c_str(), 0755);
        std::ofstream(Dir + "/picture.png", std::ios::binary) << std::string(100000, 'p');
        for (int F = 0; F < 100; ++F) {
            std::string Text;
            Text.reserve(104000);
            const int Needle = int(Random() % 1200);
            for (int Line = 0; Text.size() < 100000; ++Line) {
                std::string L = "  <p class=\"";
                L += Line == Needle ? "needle-" + std::to_string(D * 100 + F) : std::string("text");
                L += "\">";
                while (L.size() < 76) {
                    L += Words[Random() % 16];
                    L += ' ';
                }
                L += "</p>\n";
                Text += L;
            }
            std::ofstream(Dir + "/file" + std::to_string(F) + Names[F % 4], std::ios::binary) << Text;
        }
    }
}

// grep's run over the tree, its output to Out (a file), waited for.
TSpan Grep(const std::vector<std::string>& Args, const char* Out)
{
    std::vector<std::string> A = Args;
    std::vector<char*> Argv;
    for (std::string& S : A) Argv.push_back(S.data());
    Argv.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 1, Out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const double C0 = Cpu(RUSAGE_CHILDREN);
    const auto T0 = Clock::now();
    pid_t Pid = 0;
    if (posix_spawnp(&Pid, "grep", &Actions, nullptr, Argv.data(), environ) != 0) {
        std::perror("grep");
        std::exit(1);
    }
    int Status = 0;
    ::waitpid(Pid, &Status, 0);
    const auto T1 = Clock::now();
    posix_spawn_file_actions_destroy(&Actions);
    return {std::chrono::duration<double, std::milli>(T1 - T0).count(), Cpu(RUSAGE_CHILDREN) - C0};
}

size_t LinesOf(const char* Path)
{
    std::ifstream In(Path);
    return size_t(std::count(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>(), '\n'));
}

struct THold {
    double Wall = 0, Cpu = 0;
};

// The window's search, from the box's asking to the last row listed.
TSpan Ours(TFindInFiles& Finder, const TSearchOptions& O, const TFileSearchQuery& Q, THold& Hold, size_t& Found)
{
    QTimer Tick;
    Tick.setInterval(1);
    Tick.setTimerType(Qt::PreciseTimer);
    QElapsedTimer Since;
    double SinceCpu = 0;
    THold Longest;
    auto Gap = [&] {
        const double Wall = double(Since.nsecsElapsed()) / 1e6, C = ThreadCpuMs() - SinceCpu;
        if (Wall > Longest.Wall) Longest = {Wall, C};
        Since.restart();
        SinceCpu = ThreadCpuMs();
    };
    QObject::connect(&Tick, &QTimer::timeout, Gap);
    bool Done = false;
    auto Heard = QObject::connect(&Finder, &TFindInFiles::OnBatch, [&](TFindInFiles*, bool D) { Done = D; });
    const double C0 = Cpu(RUSAGE_SELF);
    const auto T0 = Clock::now();
    Tick.start();
    Since.start();
    SinceCpu = ThreadCpuMs();
    Finder.Start(O, Q);
    while (!Done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Gap();
    const auto T1 = Clock::now();
    Tick.stop();
    QObject::disconnect(Heard);
    Hold = Longest;
    Found = Finder.Matches().size();
    return {std::chrono::duration<double, std::milli>(T1 - T0).count(), Cpu(RUSAGE_SELF) - C0};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir Config;
    qputenv("XDG_CONFIG_HOME", Config.path().toUtf8());
    QApplication App(argc, argv);
    QTemporaryDir Dir;
    const std::string Root = Dir.path().toStdString();
    MakeTree(Root);
    const std::string GrepOut = Root + "/../orvane-bench-grep.out";
    TFramePad Pad;
    auto* Frame = new THtmFrame(&Pad);
    Pad.AttachFrame(Frame, {});
    auto& Finder = *Pad.findChild<TFindInFiles*>();

    struct TCase {
        const char* Name;
        TSearchOptions Options;
        const char* GrepMode;
    };
    std::vector<TCase> Cases;
    {
        TSearchOptions Plain;
        Plain.Text = "needle-1";
        Plain.MatchCase = true;
        Cases.push_back({"plain text, match case", Plain, "-F"});
        TSearchOptions Caseless = Plain;
        Caseless.MatchCase = false;
        Cases.push_back({"plain text, any case", Caseless, "-iF"});
        TSearchOptions Expression;
        Expression.Text = "class=\"needle-\\d+5\"";
        Expression.MatchCase = true;
        Expression.RegularExpression = true;
        Cases.push_back({"expression", Expression, "-P"});
    }
    TFileSearchQuery Q;
    Q.Folder = Root;
    const int Runs = 5;
    std::printf("\nfind in files over 2,000 files, 200 MB (medians of %d):\n", Runs);
    std::printf("  %-24s %9s %9s %9s %9s %7s %7s %8s %8s\n", "", "ours", "cpu", "grep", "cpu", "wall", "cpu", "hold",
                "its cpu");
    for (const TCase& C : Cases) {
        std::vector<std::string> Args{"grep", "-r", "-n", C.GrepMode};
        for (const char* N : Names) Args.push_back(std::string("--include=*") + N);
        Args.push_back("-e");
        Args.push_back(C.Options.Text);
        Args.push_back(Root);
        // Both once, for the page cache.
        THold Hold;
        size_t Found = 0;
        Ours(Finder, C.Options, Q, Hold, Found);
        Grep(Args, GrepOut.c_str());
        std::vector<TSpan> A, B;
        THold Worst;
        for (int R = 0; R < Runs; ++R) {
            if (R % 2) B.push_back(Grep(Args, GrepOut.c_str()));
            A.push_back(Ours(Finder, C.Options, Q, Hold, Found));
            if (Hold.Wall > Worst.Wall) Worst = Hold;
            if (!(R % 2)) B.push_back(Grep(Args, GrepOut.c_str()));
        }
        const TSpan X = Median(A), Y = Median(B);
        const size_t GrepLines = LinesOf(GrepOut.c_str());
        std::printf(
            "  %-24s %6.0f ms %6.0f ms %6.0f ms %6.0f ms %6.2fx %6.2fx %5.1f ms %5.1f ms  (%zu matches, grep %zu "
            "lines)\n",
            C.Name, X.Wall, X.Cpu, Y.Wall, Y.Cpu, X.Wall / Y.Wall, X.Cpu / Y.Cpu, Worst.Wall, Worst.Cpu, Found,
            GrepLines);
        const double Ratio = std::max(X.Wall / Y.Wall, X.Cpu / Y.Cpu);
        std::printf("    within 2x of grep: %s; window's thread held under 50 ms: %s\n", Ratio <= 2 ? "met" : "MISSED",
                    Worst.Wall < 50 ? "met" : "MISSED");
    }
    // Matches on every line: the list fills to its limit in batches, which
    // is all the window's thread does meanwhile.
    {
        TSearchOptions Many;
        Many.Text = "lorem";
        Many.MatchCase = true;
        THold Worst, Hold;
        size_t Found = 0;
        std::vector<TSpan> A;
        for (int R = 0; R < Runs; ++R) {
            A.push_back(Ours(Finder, Many, Q, Hold, Found));
            if (Hold.Wall > Worst.Wall) Worst = Hold;
        }
        const TSpan X = Median(A);
        std::printf("  %-24s %6.0f ms %6.0f ms %35s %5.1f ms %5.1f ms  (%zu matches listed: the limit)\n",
                    "a word on every line", X.Wall, X.Cpu, "", Worst.Wall, Worst.Cpu, Found);
        std::printf("    window's thread held under 50 ms: %s\n", Worst.Wall < 50 ? "met" : "MISSED");
    }
    ::unlink(GrepOut.c_str());
    return 0;
}
