// The check of a 1 MB page as the frame runs it (on its own thread, Tidy
// in the checker's process started for it, the result handed back to the
// window's and made into rows and marks), beside the least that gives the
// same findings: tidyParseString of the same bytes in a plain loop plus one
// stat() of each file the page names. And the window's longest hold while
// a check runs, for 1 MB and for 16 MB (the largest page checked); and the
// cost of a checker's start alone, on a page of a few bytes.
//
// Each figure is the median of the runs, in wall time and in the CPU of
// the process over the same span, every thread's and the checkers'
// (getrusage of the process and of its children waited for, in
// microseconds): the ratio is given for both, so that work the wall clock does not see (another thread's,
// another process's) is counted. The hold is the longest gap
// between the ticks of a 1 ms timer on the window's thread: a hold can only
// make it larger. Beside it, the CPU the window's thread used in that gap
// (/proc/thread-self/schedstat): a gap much longer than its CPU is the
// machine's load, not work of ours.
#include "frames/HtmFrame.h"
#include "frames/problems/HtmlCheck.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <unistd.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

using namespace Orvane;

namespace {

using Clock = std::chrono::steady_clock;

// CPU of the process, its ended threads' included, and of its children
// waited for, the checkers (getrusage of both), ns.
double ProcessCpu()
{
    auto Ns = [](int Who) {
        struct rusage U {};
        ::getrusage(Who, &U);
        auto Of = [](const timeval& T) { return double(T.tv_sec) * 1e9 + double(T.tv_usec) * 1e3; };
        return Of(U.ru_utime) + Of(U.ru_stime);
    };
    return Ns(RUSAGE_SELF) + Ns(RUSAGE_CHILDREN);
}

struct TSpan {
    double Wall = 0, Cpu = 0; // ms
};

template <typename F>
TSpan Measure(F&& Fn)
{
    const double C0 = ProcessCpu();
    const auto T0 = Clock::now();
    Fn();
    const auto T1 = Clock::now();
    return {std::chrono::duration<double, std::milli>(T1 - T0).count(), (ProcessCpu() - C0) / 1e6};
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

// A page of paragraphs with links and images, a few of them missing, and
// markup faults here and there, as a page written by hand has them.
std::string MakePage(size_t Bytes, const std::string& Dir, std::vector<std::string>& Named)
{
    std::string Text = "<!DOCTYPE html>\n<html><head><title>Bench</title>\n"
                       "<link rel=\"stylesheet\" href=\"style.css\"></head><body>\n";
    for (size_t N = 0; Text.size() < Bytes; ++N) {
        const std::string I = std::to_string(N % 200);
        const std::string Image = (N % 50 == 0 ? "gone" : "pic") + I + ".png";
        Named.push_back(Dir + "/page" + I + ".html");
        Named.push_back(Dir + "/" + Image);
        Text += "<p id=\"p" + std::to_string(N) + "\">Lorem ipsum <a href=\"page" + I +
                ".html\">dolor</a> sit <img src=\"" + Image + "\" alt=\"\"> amet" + (N % 97 == 0 ? "<b>unclosed" : "") +
                "</p>\n";
    }
    Text += "</body></html>\n";
    for (int N = 0; N < 200; ++N) {
        std::ofstream(Dir + "/page" + std::to_string(N) + ".html") << "x";
        std::ofstream(Dir + "/pic" + std::to_string(N) + ".png") << "x";
    }
    std::ofstream(Dir + "/style.css") << "p{}";
    Named.push_back(Dir + "/style.css");
    return Text;
}

void TidyParse(const std::string& Text)
{
    TidyDoc Doc = tidyCreate();
    TidyBuffer Errors;
    tidyBufInit(&Errors);
    tidySetErrorBuffer(Doc, &Errors);
    tidyOptSetValue(Doc, TidyInCharEncoding, "utf8");
    tidyParseString(Doc, Text.c_str());
    tidyBufFree(&Errors);
    tidyRelease(Doc);
}

// CPU of the calling thread, ns (schedstat: no tick's rounding).
double ThreadCpu()
{
    std::ifstream In("/proc/thread-self/schedstat");
    double Ns = 0;
    In >> Ns;
    return Ns;
}

// A check as the frame runs it, from the window's asking for it to the
// rows and marks made from its result; Hold gets the longest gap between
// the window thread's timer ticks meanwhile.
TSpan Checked(THtmFrame& Frame, double& Hold, double& HoldCpu, size_t& Found)
{
    Frame.SetProblemsChecked(false);
    QTimer Tick;
    Tick.setInterval(1);
    Tick.setTimerType(Qt::PreciseTimer);
    QElapsedTimer Since;
    double Longest = 0, LongestCpu = 0, SinceCpu = 0;
    auto Gap = [&] {
        const double Wall = Since.nsecsElapsed() / 1e6, Cpu = (ThreadCpu() - SinceCpu) / 1e6;
        if (Wall > Longest) {
            Longest = Wall;
            LongestCpu = Cpu;
        }
        Since.restart();
        SinceCpu = ThreadCpu();
    };
    QObject::connect(&Tick, &QTimer::timeout, Gap);
    bool Done = false;
    QMetaObject::Connection Heard = QObject::connect(&Frame, &TFileFrame::OnProblemsChange, [&] {
        Found = Frame.Problems().size();
        Done = Found > 0;
    });
    TSpan S = Measure([&] {
        Tick.start();
        Since.start();
        SinceCpu = ThreadCpu();
        // The copy of the editor's bytes is in the hold.
        Frame.SetProblemsChecked(true);
        while (!Done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Gap();
        Tick.stop();
    });
    QObject::disconnect(Heard);
    Hold = Longest;
    HoldCpu = LongestCpu;
    return S;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    QTemporaryDir Dir;
    const std::string Folder = Dir.path().toStdString();
    const std::string Path = Folder + "/page.html";
    std::vector<std::string> Named;
    const std::string Page = MakePage(1 << 20, Folder, Named);
    const int Runs = 7;

    std::ofstream(Path, std::ios::binary) << Page;
    THtmFrame Frame;
    Frame.LoadFile(Path);
    std::vector<TSpan> Ours, Plain;
    double Hold = 0, Holds = 0, HoldCpu = 0, HoldsCpu = 0;
    size_t Found = 0;
    for (int R = 0; R < Runs; ++R) {
        // Taking turns, so that neither always runs first.
        auto Base = [&] {
            Plain.push_back(Measure([&] {
                TidyParse(Page);
                struct stat St;
                for (const std::string& F : Named) (void)::stat(F.c_str(), &St);
            }));
        };
        if (R % 2) Base();
        Ours.push_back(Checked(Frame, Hold, HoldCpu, Found));
        if (Hold > Holds) {
            Holds = Hold;
            HoldsCpu = HoldCpu;
        }
        if (!(R % 2)) Base();
    }
    const TSpan A = Median(Ours), B = Median(Plain);
    std::printf("\ncheck of a 1 MB page (%zu problems, %zu names), median of %d:\n", Found, Named.size(), Runs);
    std::printf("  %-34s %9s %9s\n", "", "wall", "cpu");
    std::printf("  %-34s %6.1f ms %6.1f ms\n", "in the background (THtmFrame)", A.Wall, A.Cpu);
    std::printf("  %-34s %6.1f ms %6.1f ms\n", "tidyParseString + stat() of each", B.Wall, B.Cpu);
    const double Ratio = std::max(A.Wall / B.Wall, A.Cpu / B.Cpu);
    std::printf("  ratio %.2fx wall, %.2fx cpu (target within 1.5x: %s)\n", A.Wall / B.Wall, A.Cpu / B.Cpu,
                Ratio <= 1.5 ? "met" : "MISSED");
    std::printf("  longest hold of the window's thread: %.1f ms, %.1f ms of its CPU in it (target under 50 ms: %s)\n",
                Holds, HoldsCpu, Holds < 50 ? "met" : "MISSED");

    // A checker started for a page of a few bytes: its start and end are
    // nearly all of it.
    {
        std::vector<TSpan> Small;
        std::vector<TProblem> Rows;
        for (int R = 0; R < 21; ++R)
            Small.push_back(Measure([&] { CheckHtml("<!DOCTYPE html><title>t</title><p>x", Path, Rows); }));
        const TSpan S = Median(Small);
        std::printf("  a checker's start, on a page of a few bytes (median of 21): %.1f ms wall, %.1f ms cpu\n", S.Wall,
                    S.Cpu);
    }

    // The largest page checked: the hold is the copy of its bytes.
    std::string Large;
    while (Large.size() + Page.size() <= ProblemCheckLimit) Large += Page;
    double LargeHold = 0, LargeHoldCpu = 0;
    std::ofstream(Path, std::ios::binary | std::ios::trunc) << Large;
    Frame.LoadFile(Path);
    const TSpan L = Checked(Frame, LargeHold, LargeHoldCpu, Found);
    std::printf("  %zu MB page: check %.0f ms wall, %.0f ms cpu; longest hold %.1f ms, %.1f ms of its CPU in it "
                "(target under 50 ms: %s)\n",
                Large.size() >> 20, L.Wall, L.Cpu, LargeHold, LargeHoldCpu, LargeHold < 50 ? "met" : "MISSED");
    return 0;
}
