// The CSS check of a 100 kB stylesheet through the script worker, as a
// frame's check runs it: the first in the process (the worker started,
// Qt's engine made and css-tree loaded) and later ones (the worker kept),
// and a job on a few bytes, which is the round trip to the worker alone.
//
// Each figure is wall time beside the CPU it cost: this process's
// (getrusage, every thread) plus the worker's (the runtime of its threads,
// /proc/PID/task/*/schedstat, ns), read before and after; a wall time below
// that CPU would be flagged. Later figures are medians.
#include "frames/problems/CssCheck.h"
#include "frames/script/ScriptWorker.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace Orvane;

namespace {

using Clock = std::chrono::steady_clock;

double SelfCpu()
{
    struct rusage U {};
    ::getrusage(RUSAGE_SELF, &U);
    auto Of = [](const timeval& T) { return double(T.tv_sec) * 1e3 + double(T.tv_usec) / 1e3; };
    return Of(U.ru_utime) + Of(U.ru_stime);
}

// The worker's CPU since it started, ms; 0 while there is none.
double WorkerCpu()
{
    const int Pid = ScriptWorkerProcess();
    if (Pid <= 0) return 0;
    double Ns = 0;
    const QDir Tasks(QStringLiteral("/proc/%1/task").arg(Pid));
    for (const QString& T : Tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::ifstream In(Tasks.filePath(T + QStringLiteral("/schedstat")).toStdString());
        double N = 0;
        In >> N;
        Ns += N;
    }
    return Ns / 1e6;
}

struct TSpan {
    double Wall = 0, Cpu = 0;
};

TSpan Check(const std::string& Sheet, size_t& Rows)
{
    const double C0 = SelfCpu() + WorkerCpu();
    const auto T0 = Clock::now();
    std::vector<TProblem> Found;
    CheckStylesheet(Sheet, Found);
    const auto T1 = Clock::now();
    Rows = Found.size();
    return {std::chrono::duration<double, std::milli>(T1 - T0).count(), SelfCpu() + WorkerCpu() - C0};
}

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

// Rules as a hand-written sheet has them, with a mistake now and then.
std::string MakeSheet(size_t Bytes)
{
    std::string S = ":root { --accent: #1e90ff; --gap: 8px; }\n";
    for (size_t N = 0; S.size() < Bytes; ++N) {
        const std::string I = std::to_string(N);
        S += ".item-" + I + " > a:hover, #n" + I + "::before {\n  color: var(--accent);\n  margin: 0 auto " + I +
             "px;\n  padding: calc(var(--gap) * 2) 1em;\n  font: 14px/1.4 \"Helvetica Neue\", sans-serif;\n"
             "  background: linear-gradient(to right, rgb(0 0 0 / 50%), transparent);\n"
             "  transition: opacity .2s ease-in-out, transform .3s;\n" +
             (N % 40 == 0 ? "  colr: red;\n" : "") + (N % 55 == 0 ? "  display: blok;\n" : "") + "}\n";
    }
    return S;
}

const char* Flag(const TSpan& S)
{
    // The worker's threads and ours may overlap, but not by much here: the
    // caller waits while the worker works.
    return S.Wall + 0.5 < S.Cpu / 2 ? "  (wall below the CPU: flagged)" : "";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    const std::string Sheet = MakeSheet(100 << 10);
    size_t Rows = 0;
    const TSpan First = Check(Sheet, Rows);
    std::vector<TSpan> Later, Small;
    for (int R = 0; R < 7; ++R) Later.push_back(Check(Sheet, Rows));
    size_t None = 0;
    for (int R = 0; R < 21; ++R) Small.push_back(Check("a { color: red }", None));
    const TSpan L = Median(Later), S = Median(Small);
    std::printf("\nCSS check of a %zu kB stylesheet (%zu rows) through the script worker:\n", Sheet.size() >> 10, Rows);
    std::printf("  %-48s %8s %8s\n", "", "wall", "cpu");
    std::printf("  %-48s %6.1f ms %6.1f ms%s\n", "first (worker started, css-tree loaded)", First.Wall, First.Cpu,
                Flag(First));
    std::printf("  %-48s %6.1f ms %6.1f ms%s\n", "later (median of 7)", L.Wall, L.Cpu, Flag(L));
    std::printf("  %-48s %6.2f ms %6.2f ms%s\n", "a job on a few bytes (median of 21)", S.Wall, S.Cpu, Flag(S));
    std::printf("  later/first: %.2fx wall\n", L.Wall / First.Wall);
    return 0;
}
