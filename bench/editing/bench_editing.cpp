// Colouring and searching, measured through the real HTML frame in a shown
// window (offscreen unless a display is given).
//
//   bench_editing            runs everything: each figure in a fresh child
//                            process, medians of --runs (default 5)
//   bench_editing colour 0|1 FILE    one child: load, paint, Ctrl+End, keys
//   bench_editing find FILE WORD     one child: Find from the start
//   bench_editing key FILE PATTERN 0|1 MS   one child: a key typed MS ms
//                            into an expression search (1: Replace all)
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
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTimer>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace Orvane;

namespace {

// User and system time of the whole process are added, and the microseconds become a fraction: 1 s
// and 250000 us give 1.25.
double CpuSeconds()
{
    rusage U;
    ::getrusage(RUSAGE_SELF, &U);
    return double(U.ru_utime.tv_sec + U.ru_stime.tv_sec) + double(U.ru_utime.tv_usec + U.ru_stime.tv_usec) / 1e6;
}

// The peak resident size in kB, or 0 if the line is not found. The kernel keeps it as a high-water
// mark, so a caller that wants an "empty" figure has to read it before the load.
long VmHwmKb()
{
    std::ifstream F("/proc/self/status");
    std::string Line;
    // The number starts after the six characters of "VmHWM:"; atol skips the blanks before it and
    // stops at the " kB" behind it.
    while (std::getline(F, Line))
        if (Line.rfind("VmHWM:", 0) == 0) return std::atol(Line.c_str() + 6);
    return 0;
}

// Measures one interval by two clocks. Start reads the CPU before it starts the wall clock and
// Stop reads it after, so the CPU interval encloses the wall interval. Stop leaves both running: a
// second Stop without a Start measures from the same beginning, which RunColour uses.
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
    // One round is not enough, as handling an event may post others; the later rounds pick up what
    // the earlier ones queued.
    for (int I = 0; I < 3; ++I) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Fills Path with four kinds of line in turn and ends it with Tail, so a search for something in
// Tail has to cross nearly the whole file.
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
    // Room for Tail is kept back: with Bytes 100 and a Tail of 10, lines are added while fewer
    // than 90 bytes are written. The last line is not cut, so the file may exceed Bytes by less
    // than one line.
    for (size_t I = 0; Written + Tail.size() < Bytes; ++I) {
        const std::string& L = Lines[I % 4];
        F.write(L.data(), std::streamsize(L.size()));
        Written += L.size();
    }
    F << Tail;
}

// The shown window the children measure in. A QApplication must exist before one is made. The view
// options are set before the new document is started, and the events are drained, so the cost of
// showing the window is not part of a later interval.
struct TWindow {
    QMainWindow Window;
    THtmFrame* Frame;
    TWindow(bool Colouring)
    {
        Window.resize(600, 450);
        Frame = new THtmFrame;
        // The window takes ownership of the frame here, so there is no delete for it.
        Window.setCentralWidget(Frame);
        TViewOptions O;
        O.Colouring = Colouring;
        Frame->SetViewOptions(O);
        Frame->NewFile();
        Window.show();
        Drain();
    }
    TMemo* Memo() { return Frame->Form()->HtmMemo; }
    // repaint() paints before it returns, where update() would only queue the paint and let it
    // fall outside the interval.
    void Paint() { Memo()->viewport()->repaint(); }
};

// Load, paint, Ctrl+End, then keys at the end.
int RunColour(bool Colouring, const char* File)
{
    TWindow W(Colouring);
    // Taken with the empty document shown; RunAll subtracts it from LoadedKb to get what the file
    // itself added to the peak.
    const long EmptyKb = VmHwmKb();
    TSpan S;
    double Cpu = 0;
    S.Start();
    W.Frame->LoadFile(File);
    double Unused = 0;
    // A first stop for LoadFile alone. The span runs on, so Load below includes this time as well
    // as the events and the paint that follow.
    const double LoadOnly = S.Stop(Unused);
    Drain();
    W.Paint();
    const double Load = S.Stop(Cpu);
    const double LoadCpu = Cpu;
    const long LoadedKb = VmHwmKb();

    W.Memo()->setFocus();
    S.Start();
    // Puts the caret at the end of the text, where the keys below are then typed.
    QKeyEvent End(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(W.Memo(), &End);
    Drain();
    W.Paint();
    const double ToEnd = S.Stop(Cpu);
    const double ToEndCpu = Cpu;

    std::vector<double> Keys, KeysCpu;
    // An odd number of keys has a true middle: after sorting, index 10 has ten values on either
    // side. Wall and CPU are sorted separately, so the two medians may belong to different keys.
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
    // RunAll picks these ten values by position, so their order must agree with the indexes there:
    // 0 and 1 load, 2 and 3 peak kB, 4 and 5 Ctrl+End, 6 and 7 one key, 8 coloured or not, 9
    // LoadFile alone.
    std::printf("%.6f %.6f %ld %ld %.6f %.6f %.6f %.6f %d %.6f\n", Load, LoadCpu, EmptyKb, LoadedKb, ToEnd, ToEndCpu,
                Keys[Keys.size() / 2], KeysCpu[KeysCpu.size() / 2], int(W.Frame->Colouring() == TColouring::Shown),
                LoadOnly);
    return 0;
}

// CPU of every thread of the process, from /proc (ns of runtime each
// thread's schedstat gives): a search's own thread counts as much as this one.
double ProcCpuSeconds()
{
    double Sum = 0;
    QDir Tasks(QStringLiteral("/proc/self/task"));
    for (const QString& T : Tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::ifstream F("/proc/self/task/" + T.toStdString() + "/schedstat");
        double Ns = 0;
        // Only the first number of the file is taken, in nanoseconds. A thread that ends between
        // the listing and the reading fails the read and adds nothing.
        if (F >> Ns) Sum += Ns / 1e9;
    }
    return Sum;
}

// The longest the event loop went without running a 0 ms timer.
struct TGapMeter {
    QElapsedTimer Gap;
    double Longest = 0;
    QTimer Tick;
    TGapMeter()
    {
        // A timer of 0 ms fires whenever the loop gets round to it, so the time between two ticks
        // is the time something else held the loop. Ticks at 0, 2, 45 and 46 ms give a longest gap
        // of 43 ms.
        Tick.setInterval(0);
        QObject::connect(&Tick, &QTimer::timeout, [this] { Note(); });
    }
    void Note()
    {
        if (Gap.isValid()) Longest = std::max(Longest, double(Gap.nsecsElapsed()) / 1e9);
        Gap.start();
    }
    void Start()
    {
        Gap.start();
        Tick.start();
    }
    void Stop()
    {
        // The stretch since the last tick is counted too; otherwise a hold that lasts up to the
        // end of the measurement would be missed.
        Note();
        Tick.stop();
    }
};

// Find from the start of the document through the frame (Mode: "case",
// "any", "regex"), then the same bytes searched by the yardstick in this
// process: memmem for plain text, a pcre2_match loop for the expression.
// Printed: wall, CPU (/proc), longest hold, found, yardstick wall, its CPU.
int RunFind(const char* File, const char* Word, const std::string& Mode)
{
    TWindow W(true);
    W.Frame->LoadFile(File);
    Drain();
    W.Paint();
    TSearchOptions O;
    O.Text = Word;
    O.RegularExpression = Mode == "regex";
    // The expression is matched with case as well, like the yardstick's, which is compiled without
    // a caseless option.
    O.MatchCase = Mode != "any";
    QEventLoop Loop;
    bool Found = false;
    TGapMeter Meter;
    QElapsedTimer Wall;
    const double Cpu0 = ProcCpuSeconds();
    Meter.Start();
    Wall.start();
    W.Frame->FindText(O, true, [&](bool F) {
        Found = F;
        Loop.quit();
    });
    // The answer may come before FindText returns, and a quit() sent before exec() has no effect.
    // The loop is therefore entered only while a search is still running, or it would wait for an
    // answer already given.
    if (W.Memo()->Searching()) Loop.exec();
    const double Took = double(Wall.nsecsElapsed()) / 1e9, Cpu = ProcCpuSeconds() - Cpu0;
    Meter.Stop();

    const char* Text = W.Memo()->CharacterPointer();
    const size_t Length = W.Memo()->TextLength();
    const double Base0 = ProcCpuSeconds();
    // The clock is restarted before the expression is compiled, so the yardstick's time includes
    // compiling and the JIT.
    Wall.start();
    size_t At = 0;
    if (Mode == "regex") {
        int Error = 0;
        PCRE2_SIZE Offset = 0;
        pcre2_code* Code =
            pcre2_compile(reinterpret_cast<PCRE2_SPTR>(Word), PCRE2_ZERO_TERMINATED,
                          PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_MULTILINE, &Error, &Offset, nullptr);
        pcre2_jit_compile(Code, PCRE2_JIT_COMPLETE);
        pcre2_match_data* Data = pcre2_match_data_create_from_pattern(Code, nullptr);
        size_t From = 0;
        // Each match is sought from the end of the one before, and the loop runs until none is
        // left, so the text behind the last match is searched too. At is left at the end of the
        // last match, while the memmem branch gives the start of the first.
        while (pcre2_match(Code, reinterpret_cast<PCRE2_SPTR>(Text), Length, From, 0, Data, nullptr) >= 0) {
            At = pcre2_get_ovector_pointer(Data)[1];
            From = At;
        }
        pcre2_match_data_free(Data);
        pcre2_code_free(Code);
    } else {
        // Compares bytes exactly, also for the mode "any": there the editor's search without case
        // is held against one with case, and RunAll gives it a wider target, 6 instead of 3.
        const void* P = ::memmem(Text, Length, Word, std::strlen(Word));
        At = P ? size_t(static_cast<const char*>(P) - Text) : 0;
    }
    const double Base = double(Wall.nsecsElapsed()) / 1e9, BaseCpu = ProcCpuSeconds() - Base0;
    std::printf("%.6f %.6f %.6f %d %.6f %.6f %zu\n", Took, Cpu, Meter.Longest, int(Found), Base, BaseCpu, At);
    return 0;
}

// A pathological expression through the editor's search (no box): how
// long the window was held at most, until the search ended by itself
// (a limit reached) or, after Patience seconds, by Escape.
int RunHold(const char* File, const char* Pattern, double Patience)
{
    TWindow W(false);
    W.Frame->LoadFile(File);
    Drain();
    TMemoSearch S;
    S.Pattern = Pattern;
    S.RegularExpression = true;
    S.MatchCase = true;
    QEventLoop Loop;
    TGapMeter Meter;
    QElapsedTimer Wall;
    const double Cpu0 = ProcCpuSeconds();
    int Ended = 0; // 1: by itself, 2: cancelled
    // Runs in the same event loop as the search, so it can fire only when the search lets the loop
    // go. Ended is set after the Escape was handled, so it reads 2 even if the search's own
    // callback ran meanwhile and set 1.
    QTimer::singleShot(int(Patience * 1000), [&] {
        QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(W.Memo(), &Escape);
        Ended = 2;
        Loop.quit();
    });
    Meter.Start();
    Wall.start();
    W.Memo()->StartSearch(S, true, [&](const TMemoFound&) {
        Ended = 1;
        Loop.quit();
    });
    Loop.exec();
    Meter.Stop();
    const double Took = double(Wall.nsecsElapsed()) / 1e9, Cpu = ProcCpuSeconds() - Cpu0;
    // RunAll reads Ended as the fourth value and words it as "by itself" for 1 or "by Escape". The
    // text must be flushed before _exit, which does not write out stdio's buffers.
    std::printf("%.6f %.6f %.6f %d\n", Took, Cpu, Meter.Longest, Ended);
    // A search told to stop ends at its next slice, which on such a line
    // can be long; the editor's end would wait for it.
    std::fflush(stdout);
    ::_exit(0);
}

// The main thread's CPU, which a wait for another thread does not add to.
double ThreadCpuSeconds()
{
    timespec T{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
    return double(T.tv_sec) + double(T.tv_nsec) / 1e9;
}

// A key typed Delay ms after an expression search began (Replace: Replace
// all's): how long the key held the window, and the longest gap of the
// event loop from the search's start until 300 ms after the key. Printed:
// the key's wall time, this thread's CPU over it, the process's CPU over it
// (getrusage: the search's thread included), the longest gap, whether the
// key's letter is in the text afterwards, whether the search was still
// under way when the key came.
int RunKey(const char* File, const char* Pattern, bool Replace, int Delay)
{
    TWindow W(false);
    W.Frame->LoadFile(File);
    Drain();
    W.Memo()->setFocus();
    TSearchOptions O;
    O.Text = Pattern;
    O.RegularExpression = true;
    O.MatchCase = true;
    QEventLoop Loop;
    TGapMeter Meter;
    double KeyWall = 0, KeyCpu = 0, KeyProcCpu = 0;
    bool Typed = false, SearchingAtKey = false;
    QTimer::singleShot(Delay, [&] {
        SearchingAtKey = W.Memo()->Searching();
        QKeyEvent Key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        // getrusage: a search's thread that ends meanwhile still counts.
        const double Cpu0 = ThreadCpuSeconds(), Proc0 = CpuSeconds();
        QElapsedTimer Wall;
        Wall.start();
        QApplication::sendEvent(W.Memo(), &Key);
        KeyWall = double(Wall.nsecsElapsed()) / 1e9;
        KeyCpu = ThreadCpuSeconds() - Cpu0;
        KeyProcCpu = CpuSeconds() - Proc0;
        Typed = W.Memo()->TextLength() > 0 && W.Memo()->CharacterPointer()[0] == 'x';
        QTimer::singleShot(300, &Loop, &QEventLoop::quit);
    });
    Meter.Start();
    if (Replace)
        W.Frame->ReplaceAllText(O, "y", [](int) {});
    else
        W.Frame->FindText(O, true, [](bool) {});
    Loop.exec();
    Meter.Stop();
    std::printf("%.6f %.6f %.6f %.6f %d %d\n", KeyWall, KeyCpu, KeyProcCpu, Meter.Longest, int(Typed),
                int(SearchingAtKey));
    // A search the key ended may still be finishing on its thread: the
    // figure is taken; the process need not wait for it.
    std::fflush(stdout);
    ::_exit(0);
}

// Replace all through the frame; Expression: the same change made with an
// expression and a group. Printed: wall, CPU (/proc), count.
int RunReplace(const char* File, bool Expression)
{
    TWindow W(false);
    W.Frame->LoadFile(File);
    Drain();
    TSearchOptions O;
    // Both forms make the same change: the group holds "ed", so "pi$1n" gives "piedn", the same as
    // the plain replacement. The times thus differ by the expression and not by the text written.
    O.Text = Expression ? "ne(ed)le" : "needle";
    O.RegularExpression = Expression;
    O.MatchCase = true;
    QElapsedTimer Wall;
    const double Cpu0 = ProcCpuSeconds();
    Wall.start();
    // -1 means no answer yet. If the count arrives before ReplaceAllText returns, the loop is not
    // entered, since nothing would be left to end it.
    int Count = -1;
    QEventLoop Loop;
    W.Frame->ReplaceAllText(O, Expression ? "pi$1n" : "piedn", [&](int C) {
        Count = C;
        Loop.quit();
    });
    if (Count < 0) Loop.exec();
    const double Took = double(Wall.nsecsElapsed()) / 1e9, Cpu = ProcCpuSeconds() - Cpu0;
    std::printf("%.6f %.6f %d\n", Took, Cpu, Count);
    return 0;
}

// Runs this program again with Args and returns the numbers it prints, so peak memory and caches
// start afresh for each figure. The quotes keep the shell from acting on the <, * and | of the
// expressions. Reading stops at the first thing that is not a number; a child that fails gives a
// short or empty list, which callers check by its size.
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

// Takes a copy, so the caller's order stays as it is. With an even count it gives the upper of the
// two middle values, 3 for {1, 2, 3, 4}; an empty list gives 0.
double Median(std::vector<double> V)
{
    std::sort(V.begin(), V.end());
    return V.empty() ? 0 : V[V.size() / 2];
}

// For a wall time of 100 ms the note appears above 152 ms of CPU. The fixed 2 ms keep very short
// intervals from being flagged by the clocks' own grain.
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
    MakeDocument(Fifty, 50u << 20, "<p>needleword</p>\r\n<h2 class=\"end\">The end</h2>\r\n");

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

    struct TFind {
        const char* Name;
        const char* Word;
        const char* Mode;
        double Target;
    };
    const TFind Finds[] = {
        {"plain word, match case", "needleword", "case", 3},
        {"plain word, any case", "needleword", "any", 6},
        {"expression <h[1-6][^>]*>", "<h[1-6][^>]*>", "regex", 2},
    };
    std::printf("\nFind from the start of 50 MB of HTML, the one match near its end, against the same bytes\n"
                "searched in the same process by memmem (plain) or a pcre2_match loop (expression); medians of %d\n",
                Runs);
    std::printf("%-28s %10s %10s %10s %10s %7s %9s %6s\n", "", "ours", "ours CPU", "yardstick", "yard CPU", "ratio",
                "held", "found");
    std::vector<std::string> Targets;
    double Held = 0;
    for (const TFind& F : Finds) {
        std::vector<double> Wall, Cpu, Gap, Found, Base, BaseCpu;
        for (int R = 0; R < Runs; ++R) {
            auto V = Child(Self, {"find", Fifty, F.Word, F.Mode});
            if (V.size() < 7) continue;
            Wall.push_back(V[0]);
            Cpu.push_back(V[1]);
            Gap.push_back(V[2]);
            Found.push_back(V[3]);
            Base.push_back(V[4]);
            BaseCpu.push_back(V[5]);
        }
        const double Ratio = Median(Wall) / Median(Base);
        Held = std::max(Held, *std::max_element(Gap.begin(), Gap.end()));
        std::printf("%-28s %7.1f ms %7.1f ms %7.1f ms %7.1f ms %6.2fx %6.1f ms %6g%s\n", F.Name, Median(Wall) * 1e3,
                    Median(Cpu) * 1e3, Median(Base) * 1e3, Median(BaseCpu) * 1e3, Ratio, Median(Gap) * 1e3,
                    Median(Found), CpuNote(Median(Wall), Median(Cpu)));
        char Row[200];
        std::snprintf(Row, sizeof Row, "| Find, %s, within %gx of the yardstick | %.2fx | %s |", F.Name, F.Target,
                      Ratio, Ratio <= F.Target ? "yes" : "NO");
        Targets.push_back(Row);
    }

    const std::string Many = std::string(Dir) + "/20000.htm", Long = std::string(Dir) + "/pathological.htm";
    {
        std::ofstream F(Many, std::ios::binary | std::ios::trunc);
        for (int I = 0; I < 20000; ++I)
            F << "<div class=\"row\"><span>Lorem needle ipsum</span> sit amet " << I << "</div>\r\n"
              << "<p>some filler text of a page, line after line</p>\r\n";
    }
    {
        std::ofstream F(Long, std::ios::binary | std::ios::trunc);
        for (int I = 0; I < 20000; ++I) F << "<p>some filler text of a page, line after line</p>\r\n";
        F << std::string(40, 'a') << "\r\n" << std::string(200000, 'b') << "\r\nc\r\n";
    }
    std::vector<double> Plain, PlainCpu, Expr, ExprCpu, Counts;
    for (int R = 0; R < Runs; ++R)
        for (int E = 0; E < 2; ++E) {
            auto V = Child(Self, {"replace", Many, E ? "1" : "0"});
            if (V.size() < 3) continue;
            (E ? Expr : Plain).push_back(V[0]);
            (E ? ExprCpu : PlainCpu).push_back(V[1]);
            Counts.push_back(V[2]);
        }
    const double ReplaceRatio = Median(Expr) / Median(Plain);
    std::printf("\nReplace all, 20,000 matches in 2 MB (medians of %d, %g replaced)\n", Runs, Median(Counts));
    std::printf("%-28s %7.1f ms wall, %7.1f ms CPU%s\n", "plain text", Median(Plain) * 1e3, Median(PlainCpu) * 1e3,
                CpuNote(Median(Plain), Median(PlainCpu)));
    std::printf("%-28s %7.1f ms wall, %7.1f ms CPU%s, %.2fx plain\n", "expression and a group", Median(Expr) * 1e3,
                Median(ExprCpu) * 1e3, CpuNote(Median(Expr), Median(ExprCpu)), ReplaceRatio);
    char Row[200];
    std::snprintf(Row, sizeof Row, "| Replace all of 20,000, expression within 1.5x of plain text | %.2fx | %s |",
                  ReplaceRatio, ReplaceRatio <= 1.5 ? "yes" : "NO");
    Targets.push_back(Row);

    struct THold {
        const char* Name;
        const char* Pattern;
    };
    const THold Holds[] = {{"(a|aa)*c, 40 bytes of a", "(a|aa)*c"}, {"(?:b|x)*c, 200 kB of b", "(?:b|x)*c"}};
    std::printf("\nPathological expressions after 1 MB of HTML (medians of %d): ended by a limit, or by Escape "
                "after 2 s\n",
                Runs);
    for (const THold& H : Holds) {
        std::vector<double> Wall, Cpu, Gap, Ended;
        for (int R = 0; R < Runs; ++R) {
            auto V = Child(Self, {"hold", Long, H.Pattern, "2"});
            if (V.size() < 4) continue;
            Wall.push_back(V[0]);
            Cpu.push_back(V[1]);
            Gap.push_back(V[2]);
            Ended.push_back(V[3]);
        }
        Held = std::max(Held, *std::max_element(Gap.begin(), Gap.end()));
        std::printf("%-28s %7.1f ms wall, %7.1f ms CPU, held at most %5.1f ms, ended %s%s\n", H.Name,
                    Median(Wall) * 1e3, Median(Cpu) * 1e3, *std::max_element(Gap.begin(), Gap.end()) * 1e3,
                    Median(Ended) == 1 ? "by itself" : "by Escape", CpuNote(Median(Wall), Median(Cpu)));
    }
    std::snprintf(Row, sizeof Row,
                  "| Longest hold of the window, any search above (every run) under 50 ms | %.1f ms | %s |", Held * 1e3,
                  Held < 0.05 ? "yes" : "NO");
    Targets.push_back(Row);
    // After 1 MB of HTML, a long line that an expression's work grows with
    // the square of (which now ends as too complex within milliseconds: the
    // key comes at the first turn of the event loop), and one that an
    // expression takes over a second for at each of its first places (the
    // key comes 100 ms in). The key is typed at the start, a short line
    // whose own cost is small.
    const std::string Quadratic = std::string(Dir) + "/quadratic.htm", Wide = std::string(Dir) + "/wide.htm";
    {
        std::ofstream F(Quadratic, std::ios::binary | std::ios::trunc), G(Wide, std::ios::binary | std::ios::trunc);
        for (int I = 0; I < 20000; ++I) {
            F << "<p>some filler text of a page, line after line</p>\r\n";
            G << "<p>some filler text of a page, line after line</p>\r\n";
        }
        F << "<p title=" << std::string(200000, 'a') << "></p>\r\n";
        G << std::string(900000, 'a') << "\r\nb\r\n";
    }
    struct TKey {
        const char* Name;
        const std::string& File;
        const char* Pattern;
        bool Replace;
        const char* Delay;
    };
    const TKey Keys[] = {{"Find .*.*=, a 200 kB line", Quadratic, ".*.*=", false, "0"},
                         {"Replace all .*.*=, 200 kB", Quadratic, ".*.*=", true, "0"},
                         {"Find (?:a|x)*b, 900 kB", Wide, "(?:a|x)*b", false, "100"}};
    std::printf("\nA key typed into a search (medians of %d): the key's wall time, this thread's CPU and the\n"
                "process's over it, the longest gap of the event loop from the search's start, whether the\n"
                "search was still under way at the key\n",
                Runs);
    double KeyHeld = 0;
    for (const TKey& K : Keys) {
        std::vector<double> Wall, Cpu, Proc, Gap, Typed, Under;
        for (int R = 0; R < Runs; ++R) {
            auto V = Child(Self, {"key", K.File, K.Pattern, K.Replace ? "1" : "0", K.Delay});
            if (V.size() < 6) continue;
            Wall.push_back(V[0]);
            Cpu.push_back(V[1]);
            Proc.push_back(V[2]);
            Gap.push_back(V[3]);
            Typed.push_back(V[4]);
            Under.push_back(V[5]);
        }
        if (Gap.empty()) continue;
        const double MaxGap = *std::max_element(Gap.begin(), Gap.end());
        const double MaxWall = *std::max_element(Wall.begin(), Wall.end());
        KeyHeld = std::max({KeyHeld, MaxGap, MaxWall});
        // This thread cannot have used more CPU than the wall time of its
        // call: if it did, the clock missed work.
        const char* Check = Median(Cpu) > Median(Wall) + 0.002 ? "  (thread CPU above wall: check)" : "";
        double Searching = 0;
        for (double U : Under) Searching += U;
        std::printf("%-26s key %6.1f ms wall, %6.1f ms CPU, %7.1f ms process; held at most %6.1f ms; typed %g; "
                    "under way %g of %zu%s\n",
                    K.Name, Median(Wall) * 1e3, Median(Cpu) * 1e3, Median(Proc) * 1e3, MaxGap * 1e3, Median(Typed),
                    Searching, Under.size(), Check);
    }
    std::snprintf(
        Row, sizeof Row,
        "| Longest hold of the window by a key typed during a search (every run) under 50 ms | %.1f ms | %s |",
        KeyHeld * 1e3, KeyHeld < 0.05 ? "yes" : "NO");
    Targets.push_back(Row);
    ::unlink(Quadratic.c_str());
    ::unlink(Wide.c_str());
    std::printf("\n| target | measured | met |\n|---|---|---|\n");
    for (const std::string& T : Targets) std::printf("%s\n", T.c_str());
    ::unlink(Many.c_str());
    ::unlink(Long.c_str());
    ::unlink(Ten.c_str());
    ::unlink(Fifty.c_str());
    ::rmdir(Dir);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const bool Child = argc >= 2 && (std::strcmp(argv[1], "colour") == 0 || std::strcmp(argv[1], "find") == 0 ||
                                     std::strcmp(argv[1], "hold") == 0 || std::strcmp(argv[1], "replace") == 0 ||
                                     std::strcmp(argv[1], "key") == 0);
    if (argc >= 2 && !Child && std::strcmp(argv[1], "--runs") != 0) {
        std::fprintf(stderr, "usage: bench_editing [--runs N] | colour 0|1 FILE | find FILE WORD case|any|regex | "
                             "hold FILE PATTERN SECONDS | replace FILE 0|1 | key FILE PATTERN 0|1 MS\n");
        return 2;
    }
    if (!Child) {
        const int Runs = argc >= 3 ? std::max(1, std::atoi(argv[2])) : 5;
        return RunAll(argv[0], Runs);
    }
    QApplication App(argc, argv);
    SetApplicationTitle(QStringLiteral("Orvane"));
    int Result = 2;
    const std::string What = argv[1];
    Guard([&] {
        if (What == "colour" && argc == 4) Result = RunColour(std::atoi(argv[2]) != 0, argv[3]);
        if (What == "find" && argc == 5) Result = RunFind(argv[2], argv[3], argv[4]);
        if (What == "hold" && argc == 5) Result = RunHold(argv[2], argv[3], std::atof(argv[4]));
        if (What == "replace" && argc == 4) Result = RunReplace(argv[2], std::atoi(argv[3]) != 0);
        if (What == "key" && argc == 6) Result = RunKey(argv[2], argv[3], std::atoi(argv[4]) != 0, std::atoi(argv[5]));
    });
    return Result;
}
