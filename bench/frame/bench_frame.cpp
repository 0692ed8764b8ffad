// Loading and saving documents through the real THtmFrame, each beside the
// least a program can do with the same bytes, measured in the same run:
//   load: read() of the whole file, then one SCI_ADDTEXT into a fresh editor;
//   save: write() of the editor's bytes to a new file, then fsync().
// After the runs, a table of the ratios and of the peak memory (VmHWM) of a
// 50 MB load in a fresh process, above the same process with an empty editor.
// Then the 10 MB page in windows-1252 beside the same page in UTF-8, each
// loaded into a shown window in a fresh process: to the first paint, to idle
// (the event loop left with nothing to do), the peak memory, and Ctrl+End
// from the key to the end painted, once right after the first paint and once
// at idle.
#include "frames/HtmFrame.h"
#include "platform/editor/Memo.h"
#include "ui_HtmFrame.h"

#include "../common/PlainFile.h"
#include "../common/ProcStatus.h"

#include <Qsci/qsciscintillabase.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <algorithm>
#include <ctime>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Handed to posix_spawn in Peak, so the child runs with this process's environment, including the
// QT_QPA_PLATFORM value set at the start of main.
extern char** environ;

namespace {

// Set once in main before any document is made or benchmark run, since the name functions build
// their paths from it. In a --peak child it stays empty: the child gets the document's full path
// as an argument.
std::string GDir;

// The number only forms the name. main must pair it with the matching byte count when it calls
// MakeDocument, as with 50 and 50 << 20.
std::string DocumentName(long Megabytes)
{
    return GDir + "/doc-" + std::to_string(Megabytes) + "MB.html";
}

// HTML with 80-character lines and LF line breaks, as files on this system
// have them.
void MakeDocument(const std::string& Name, size_t Bytes)
{
    struct stat St;
    // A file of exactly the right size is reused without a look at its contents. After a change to
    // the generated text, old files must be deleted by hand or they stay in use.
    if (::stat(Name.c_str(), &St) == 0 && size_t(St.st_size) == Bytes) return;
    std::string Text = "<!DOCTYPE html>\n<html><head><title>Bench</title></head><body>\n";
    const std::string Words = "<p>Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod te</p>";
    size_t N = 0;
    while (Text.size() < Bytes) {
        std::string Line = Words;
        std::string Tag = std::to_string(N++);
        Line.replace(3, Tag.size(), Tag);
        Line.resize(80);
        Text += Line;
        Text += '\n';
    }
    // The loop stops at or past Bytes, so the text is cut to one byte less and closed with a
    // newline. For 1 MB that is 1048575 + 1 = 1048576 bytes, the exact size that the reuse check
    // above compares. Bytes must not be 0, or the subtraction wraps round.
    Text.resize(Bytes - 1);
    Text += '\n';
    std::ofstream(Name, std::ios::binary).write(Text.data(), std::streamsize(Text.size()));
}

// 10 MB of the same page with accented words, in UTF-8 (Kind 0) and in
// windows-1252 (Kind 1), its encoding declared, CR LF breaks.
std::string AccentedName(long Kind)
{
    return GDir + (Kind ? "/accented-windows-1252.html" : "/accented-utf-8.html");
}

void MakeAccented(long Kind)
{
    const std::string Name = AccentedName(Kind);
    struct stat St;
    // Unlike MakeDocument, this takes any file that is not empty as good, because the final size
    // is not known beforehand.
    if (::stat(Name.c_str(), &St) == 0 && St.st_size > 0) return;
    // The é is the single byte E9 in windows-1252 and the pair C3 A9 in UTF-8. Kind 0 lines are
    // therefore longer, and fewer of them fill the 10 MB.
    const std::string E = Kind ? "\xe9" : "\xc3\xa9";
    std::string Text = std::string("<!DOCTYPE html>\r\n<html><head><meta charset=\"") +
                       (Kind ? "windows-1252" : "utf-8") + "\"><title>Bench</title></head><body>\r\n";
    const std::string Line =
        "<p>Caf" + E + " cr" + E + "me br\xfbl" + E + "e, d" + E + "j" + E + " vu: lorem ipsum dolor sit amet</p>\r\n";
    std::string Plain = Line;
    // The template holds û as the lone byte FB, which is not valid UTF-8, so for Kind 0 it becomes
    // C3 BB. One replacement is enough, as the line has only one û.
    if (!Kind) {
        // The same characters as UTF-8 (and the one û).
        Plain.replace(Plain.find('\xfb'), 1, "\xc3\xbb");
    }
    while (Text.size() < (size_t(10) << 20)) Text += Plain;
    std::ofstream(Name, std::ios::binary).write(Text.data(), std::streamsize(Text.size()));
}

// The CPU this process used, from /proc (utime + stime), in seconds: beside
// each wall time, so that a figure cannot be lower than the work it took.
double ProcessCpu()
{
    std::ifstream In("/proc/self/stat");
    std::string All((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    // The command name stands in parentheses and may itself hold spaces or a ')', so the fields
    // are counted from the last ')'.
    const size_t Close = All.rfind(')');
    if (Close == std::string::npos) return 0;
    std::istringstream Fields(All.substr(Close + 2));
    std::string F;
    long long Utime = 0, Stime = 0;
    for (int I = 3; I <= 15 && Fields >> F; ++I) {
        if (I == 14) Utime = std::atoll(F.c_str());
        if (I == 15) Stime = std::atoll(F.c_str());
    }
    // Both values are in clock ticks. At 100 ticks a second, 250 ticks give 2.5 s, and nothing
    // shorter than 10 ms can be seen.
    return double(Utime + Stime) / double(::sysconf(_SC_CLK_TCK));
}

void BM_LoadAccented(benchmark::State& State)
{
    const std::string Name = AccentedName(State.range(0));
    Orvane::THtmFrame Frame;
    const double Cpu = ProcessCpu();
    for (auto _ : State) {
        Frame.LoadFile(Name);
        benchmark::DoNotOptimize(Frame.Form()->HtmMemo->TextLength());
    }
    // Divided by the iterations to stand beside the wall time of one iteration. The CPU of every
    // thread in the process is in it.
    State.counters["proc_cpu_s"] = (ProcessCpu() - Cpu) / double(State.iterations());
    // A page taken for another encoding would time a different conversion, so the run is marked as
    // failed and TCollector keeps it out of the ratio table.
    if (Frame.EncodingCaption() != (State.range(0) ? "windows-1252" : "UTF-8")) State.SkipWithError("wrong encoding");
}

void BM_SaveAccented(benchmark::State& State)
{
    const std::string Target = GDir + "/saved-accented.html";
    Orvane::THtmFrame Frame;
    Frame.LoadFile(AccentedName(State.range(0)));
    const double Cpu = ProcessCpu();
    for (auto _ : State) {
        // The pause stops only the benchmark's own clock. ProcessCpu is read around the whole
        // loop, so proc_cpu_s also holds the unlink and the edit.
        State.PauseTiming();
        ::unlink(Target.c_str());
        // An edit, so that the text must be converted again.
        Frame.Form()->HtmMemo->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 1, "x");
        State.ResumeTiming();
        // Inside the timed part on purpose of the measurement: the figure is for the loss check
        // and the save together.
        if (!Frame.SaveLoss().empty()) State.SkipWithError("cannot be saved");
        Frame.SaveFile(Target);
    }
    State.counters["proc_cpu_s"] = (ProcessCpu() - Cpu) / double(State.iterations());
    ::unlink(Target.c_str());
}

// ---------------------------------------------------------------- runs

void BM_LoadFile(benchmark::State& State)
{
    const std::string Name = DocumentName(State.range(0));
    Orvane::THtmFrame Frame;
    // The one frame is loaded again and again, so from the second iteration on a load also
    // replaces the document before it.
    for (auto _ : State) {
        Frame.LoadFile(Name);
        benchmark::DoNotOptimize(Frame.Form()->HtmMemo->TextLength());
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Frame.Form()->HtmMemo->TextLength()));
}

void BM_LoadBaseline(benchmark::State& State)
{
    const std::string Name = DocumentName(State.range(0));
    size_t Length = 0;
    for (auto _ : State) {
        // Making and destroying the editor stay outside the time. Text, however, is freed at the
        // end of the loop body, after the last ResumeTiming, so its release is counted.
        State.PauseTiming();
        auto Editor = std::make_unique<QsciScintillaBase>();
        State.ResumeTiming();
        const std::string Text = PlainFile::ReadWhole(Name);
        Editor->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, Text.size(), Text.data());
        Length = size_t(Editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
        State.PauseTiming();
        Editor.reset();
        State.ResumeTiming();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Length));
}

void BM_SaveFile(benchmark::State& State)
{
    const std::string Name = DocumentName(State.range(0));
    const std::string Target = GDir + "/saved-frame.html";
    Orvane::THtmFrame Frame;
    Frame.LoadFile(Name);
    for (auto _ : State) {
        // The old target is removed off the clock, so that each save makes a new file, as the
        // baseline does, and freeing the old one's blocks is not timed.
        State.PauseTiming();
        ::unlink(Target.c_str());
        State.ResumeTiming();
        Frame.SaveFile(Target);
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Frame.Form()->HtmMemo->TextLength()));
    ::unlink(Target.c_str());
}

void BM_SaveBaseline(benchmark::State& State)
{
    const std::string Name = DocumentName(State.range(0));
    const std::string Target = GDir + "/saved-plain.html";
    // The same bytes as the frame saves.
    Orvane::THtmFrame Frame;
    Frame.LoadFile(Name);
    // Pointer and length are taken once for all iterations, so Frame must stay alive and unedited
    // until the last write.
    const char* Data = Frame.Form()->HtmMemo->CharacterPointer();
    const size_t Count = Frame.Form()->HtmMemo->TextLength();
    for (auto _ : State) {
        State.PauseTiming();
        ::unlink(Target.c_str());
        State.ResumeTiming();
        // A failed write would pass for a fast one and spoil the ratio, so the whole program ends
        // here.
        if (!PlainFile::WriteWhole(Target, Data, Count)) std::abort();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Count));
    ::unlink(Target.c_str());
}

// Every figure the same way: 1 MB and 50 MB, medians of five, wall time.
void Sizes(benchmark::internal::Benchmark* B)
{
    // Wall time is needed because waiting on fsync() uses hardly any CPU. With aggregates only,
    // the reporter gets no single repetitions, which is why TCollector looks for the median.
    B->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_LoadFile)->Apply(Sizes);
BENCHMARK(BM_LoadBaseline)->Apply(Sizes);
BENCHMARK(BM_SaveFile)->Apply(Sizes);
BENCHMARK(BM_SaveBaseline)->Apply(Sizes);

// The arguments here are the Kind of MakeAccented, 0 for UTF-8 and 1 for windows-1252, not
// megabytes.
void Kinds(benchmark::internal::Benchmark* B)
{
    B->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_LoadAccented)->Apply(Kinds);
BENCHMARK(BM_SaveAccented)->Apply(Kinds);

// Keeps each run's time per iteration (the median where runs repeat), for the
// ratio table.
class TCollector : public benchmark::ConsoleReporter {
public:
    // Plain text: the output is read in logs and notes, not on a terminal.
    TCollector() : ConsoleReporter(OO_Tabular) {}
    // Seconds per iteration under keys such as "BM_LoadFile/50". A second key ending in "#median"
    // only marks that the first one holds a median.
    std::map<std::string, double> FSeconds;
    void ReportRuns(const std::vector<Run>& Runs) override
    {
        for (const Run& R : Runs) {
            // Leaving out runs without iterations also keeps the division below from dividing by
            // zero.
            if (R.error_occurred || R.iterations == 0) continue;
            const bool Median = R.run_type == Run::RT_Aggregate && R.aggregate_name == "median";
            if (R.run_type == Run::RT_Aggregate && !Median) continue;
            // Built from function name and arguments only, since the full run name also carries
            // suffixes for repetitions and real time, and the lookups in main would miss it.
            const std::string Key = R.run_name.function_name + "/" + R.run_name.args;
            // A median arrives in the benchmark's unit, so 250 ms becomes 0.25; a single run
            // carries its total in seconds. A median replaces a single run's figure, but never the
            // other way round.
            if (Median)
                FSeconds[Key] = R.GetAdjustedRealTime() / 1e3; // kMillisecond
            else if (!FSeconds.count(Key + "#median"))
                FSeconds[Key] = R.real_accumulated_time / double(R.iterations);
            if (Median) FSeconds[Key + "#median"] = 1;
        }
        ConsoleReporter::ReportRuns(Runs);
    }
};

// ---------------------------------------------------------------- peak memory

// In a fresh process: the peak with an empty editor shown, then the peak
// after loading Name into it. Prints both in kB.
int PeakMain(int argc, char** argv, const std::string& Mode, const std::string& Name)
{
    QApplication App(argc, argv);
    long Empty = 0, Loaded = 0;
    if (Mode == "frame") {
        Orvane::THtmFrame Frame;
        Frame.NewFile();
        Frame.show();
        QCoreApplication::processEvents();
        Empty = ProcStatus::Kb("VmHWM");
        Frame.LoadFile(Name);
        QCoreApplication::processEvents();
        Loaded = ProcStatus::Kb("VmHWM");
    } else {
        QsciScintillaBase Editor;
        Editor.show();
        QCoreApplication::processEvents();
        Empty = ProcStatus::Kb("VmHWM");
        const std::string Text = PlainFile::ReadWhole(Name);
        Editor.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, Text.size(), Text.data());
        QCoreApplication::processEvents();
        Loaded = ProcStatus::Kb("VmHWM");
    }
    std::printf("%ld %ld\n", Empty, Loaded);
    return 0;
}

// The CPU of this thread, in seconds: the window's work is all on it.
double ThreadCpu()
{
    timespec T{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
    return double(T.tv_sec) + double(T.tv_nsec) / 1e9;
}

// Counts the paints of a widget.
class TPaints : public QObject {
public:
    int Count = 0;
    bool eventFilter(QObject*, QEvent* E) override
    {
        Count += E->type() == QEvent::Paint;
        return false;
    }
};

// In a fresh process, a shown window with the HTML frame (colouring on)
// loads Name. Prints, in seconds and kB: the load to its first paint (wall,
// CPU), to idle (wall, CPU), the peak before and after, Ctrl+End painted
// (wall, CPU) either right after the first paint (Early) or at idle,
// whether the end was coloured, and the longest turn of the event loop
// between the first paint and idle (what a key would wait for).
int WindowMain(int argc, char** argv, const std::string& Name, bool Early)
{
    QApplication App(argc, argv);
    QMainWindow Window;
    Window.resize(600, 450);
    auto* Frame = new Orvane::THtmFrame;
    Window.setCentralWidget(Frame);
    Orvane::TViewOptions O;
    O.Colouring = true;
    Frame->SetViewOptions(O);
    Frame->NewFile();
    Window.show();
    for (int I = 0; I < 5; ++I) QCoreApplication::processEvents();
    Orvane::TMemo* Memo = Frame->Form()->HtmMemo;
    TPaints Paints;
    Memo->viewport()->installEventFilter(&Paints);
    const long EmptyKb = ProcStatus::Kb("VmHWM");
    QAbstractEventDispatcher* Loop = QAbstractEventDispatcher::instance();
    QElapsedTimer Wall;
    const double Cpu0 = ThreadCpu();
    Wall.start();
    Frame->LoadFile(Name);
    double Shown = 0, ShownCpu = 0;
    // Idle: three turns of the event loop in a row found nothing to do (a
    // 0 ms timer is something to do).
    double Longest = 0; // the longest turn of the loop after the first paint
    for (int Quiet = 0; Quiet < 3;) {
        const qint64 Turn = Wall.nsecsElapsed();
        const bool Did = Loop->processEvents(QEventLoop::AllEvents);
        if (Shown > 0) Longest = std::max(Longest, double(Wall.nsecsElapsed() - Turn) / 1e9);
        Quiet = Did ? 0 : Quiet + 1;
        if (Paints.Count > 0 && Shown == 0) {
            Shown = double(Wall.nsecsElapsed()) / 1e9;
            ShownCpu = ThreadCpu() - Cpu0;
            if (Early) break;
        }
    }
    const double Idle = double(Wall.nsecsElapsed()) / 1e9, IdleCpu = ThreadCpu() - Cpu0;
    const long LoadedKb = ProcStatus::Kb("VmHWM");

    Memo->setFocus();
    const double EndCpu0 = ThreadCpu();
    Wall.start();
    QKeyEvent End(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(Memo, &End);
    QCoreApplication::sendPostedEvents();
    Memo->viewport()->repaint();
    const double ToEnd = double(Wall.nsecsElapsed()) / 1e9, ToEndCpu = ThreadCpu() - EndCpu0;
    // Coloured to the end: the last tag's name has a style of its own.
    const long Length = Memo->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const bool Coloured = Memo->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) >= Length - 2 &&
                          Memo->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, Length - 4) != 0;
    std::printf("%.6f %.6f %.6f %.6f %ld %ld %.6f %.6f %d %.6f\n", Shown, ShownCpu, Idle, IdleCpu, EmptyKb, LoadedKb,
                ToEnd, ToEndCpu, int(Coloured), Longest);
    return 0;
}

// Runs this program with Args, and reads the numbers it prints.
std::vector<double> Child(const std::vector<std::string>& Args)
{
    char Self[4096] = {};
    if (::readlink("/proc/self/exe", Self, sizeof Self - 1) <= 0) return {};
    std::string Command = "'" + std::string(Self) + "'";
    for (const std::string& A : Args) Command += " '" + A + "'";
    std::vector<double> Values;
    FILE* P = ::popen(Command.c_str(), "r");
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

// The windows-1252 page beside the UTF-8 one, in turns, medians of Runs.
void WindowTable(int Runs)
{
    // [kind][early][field]
    std::vector<double> F[2][2][10];
    for (int R = 0; R < Runs; ++R)
        for (int Early = 0; Early < 2; ++Early)
            for (int K = 0; K < 2; ++K) {
                const int Kind = R % 2 ? 1 - K : K; // every other run the other first
                const std::vector<double> V = Child({"--window", AccentedName(Kind), Early ? "1" : "0"});
                if (V.size() != 10) continue;
                for (size_t I = 0; I < 10; ++I) F[Kind][Early][I].push_back(V[I]);
            }
    auto M = [&](int Kind, int Early, int I) { return Median(F[Kind][Early][I]); };
    auto Note = [](double Wall, double Cpu) { return Cpu > Wall * 1.05 + 0.001 ? " (CPU above wall: check)" : ""; };
    std::printf("\n10 MB page, shown window, colouring on, medians of %d fresh processes each\n", Runs);
    std::printf("%-34s %10s %10s %8s %8s\n", "", "UTF-8", "1252", "ratio", "target");
    auto Row = [&](const char* Title, int Early, int I, double Target) {
        const double A = M(0, Early, I), B = M(1, Early, I);
        std::printf("%-34s %7.1f ms %7.1f ms %7.2fx", Title, A * 1e3, B * 1e3, B / A);
        if (Target > 0) std::printf(" %7.2fx %s", Target, B / A <= Target ? "met" : "MISSED");
        std::printf("%s%s\n", Note(A, M(0, Early, I + 1)), Note(B, M(1, Early, I + 1)));
        std::printf("%-34s %7.1f ms %7.1f ms\n", "  CPU of the window's thread", M(0, Early, I + 1) * 1e3,
                    M(1, Early, I + 1) * 1e3);
    };
    Row("load to the first paint", 0, 0, 0);
    Row("load to idle", 0, 2, 1.2);
    std::printf("%-34s %7.1f ms %7.1f ms\n", "  longest turn of the loop after", M(0, 0, 9) * 1e3, M(1, 0, 9) * 1e3);
    const double PeakA = M(0, 0, 5), PeakB = M(1, 0, 5);
    std::printf("%-34s %7.1f MB %7.1f MB %7.2fx %7.2fx %s\n", "peak (VmHWM) at idle", PeakA / 1024, PeakB / 1024,
                PeakB / PeakA, 1.15, PeakB / PeakA <= 1.15 ? "met" : "MISSED");
    std::printf("%-34s %7.1f MB %7.1f MB\n", "  of it above the empty window", (PeakA - M(0, 0, 4)) / 1024,
                (PeakB - M(1, 0, 4)) / 1024);
    Row("Ctrl+End at idle, painted", 0, 6, 0);
    Row("Ctrl+End at the first paint", 1, 6, 0);
    std::printf("end coloured after Ctrl+End: at idle %g/%g, at the first paint %g/%g\n", M(0, 0, 8), M(1, 0, 8),
                M(0, 1, 8), M(1, 1, 8));
}

bool Peak(const std::string& Mode, const std::string& Name, long& Empty, long& Loaded)
{
    int Pipe[2];
    if (::pipe(Pipe) != 0) return false;
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    // Starts this same program again, wherever it lies. The four arguments before the null are
    // what main's test for argc == 4 expects.
    std::string Self = "/proc/self/exe";
    std::vector<char*> Args = {Self.data(), const_cast<char*>("--peak"), const_cast<char*>(Mode.c_str()),
                               const_cast<char*>(Name.c_str()), nullptr};
    pid_t Pid;
    int Err = posix_spawn(&Pid, Self.c_str(), &Actions, nullptr, Args.data(), environ);
    // The parent's write end is closed before the read. Otherwise a child that ended without
    // printing would leave the read waiting for ever.
    posix_spawn_file_actions_destroy(&Actions);
    ::close(Pipe[1]);
    if (Err != 0) {
        ::close(Pipe[0]);
        return false;
    }
    // Zeroed, and read one byte short of its size, so that sscanf finds a terminated string.
    char Buf[128] = {};
    ssize_t N = ::read(Pipe[0], Buf, sizeof Buf - 1);
    ::close(Pipe[0]);
    int Status = 0;
    ::waitpid(Pid, &Status, 0);
    return N > 0 && std::sscanf(Buf, "%ld %ld", &Empty, &Loaded) == 2;
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc == 4 && std::strcmp(argv[1], "--peak") == 0) return PeakMain(argc, argv, argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "--window") == 0)
        return WindowMain(argc, argv, argv[2], std::strcmp(argv[3], "1") == 0);
    // Only the windowed loads of the 10 MB pages: --window-only [RUNS]
    const bool WindowOnly = argc >= 2 && std::strcmp(argv[1], "--window-only") == 0;

    const char* Dir = std::getenv("ORVANE_BENCH_DIR");
    GDir = Dir ? Dir : "/tmp/orvane-bench-frame";
    ::mkdir(GDir.c_str(), 0755);
    MakeDocument(DocumentName(1), size_t(1) << 20);
    MakeDocument(DocumentName(50), size_t(50) << 20);
    MakeAccented(0);
    MakeAccented(1);

    if (WindowOnly) {
        WindowTable(argc >= 3 ? std::atoi(argv[2]) : 5);
        return 0;
    }
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    TCollector Collector;
    benchmark::RunSpecifiedBenchmarks(&Collector);

    std::printf("\n%-22s %12s %12s %8s %8s\n", "", "frame", "baseline", "ratio", "target");
    auto Row = [&](const char* Title, const std::string& Ours, const std::string& Base, double Target) {
        if (!Collector.FSeconds.count(Ours) || !Collector.FSeconds.count(Base)) return;
        const double A = Collector.FSeconds[Ours], B = Collector.FSeconds[Base];
        std::printf("%-22s %9.1f ms %9.1f ms %7.2fx %6.1fx %s\n", Title, A * 1e3, B * 1e3, A / B, Target,
                    A / B <= Target ? "met" : "MISSED");
    };
    Row("LoadFile 1 MB", "BM_LoadFile/1", "BM_LoadBaseline/1", 1.3);
    Row("LoadFile 50 MB", "BM_LoadFile/50", "BM_LoadBaseline/50", 1.3);
    Row("SaveFile 1 MB", "BM_SaveFile/1", "BM_SaveBaseline/1", 1.3);
    Row("SaveFile 50 MB", "BM_SaveFile/50", "BM_SaveBaseline/50", 1.3);
    // A page in windows-1252 beside the same page in UTF-8.
    Row("Load 10 MB 1252/UTF-8", "BM_LoadAccented/1", "BM_LoadAccented/0", 2.0);
    Row("Save 10 MB 1252/UTF-8", "BM_SaveAccented/1", "BM_SaveAccented/0", 2.0);

    const std::string Big = DocumentName(50);
    struct stat St;
    ::stat(Big.c_str(), &St);
    const double SizeMb = double(St.st_size) / (1 << 20);
    std::printf("\npeak memory (VmHWM), 50 MB document, in a fresh process each:\n");
    for (const char* Mode : {"frame", "baseline"}) {
        long Empty = 0, Loaded = 0;
        if (!Peak(Mode, Big, Empty, Loaded)) {
            std::printf("  %-9s could not be measured\n", Mode);
            continue;
        }
        const double Above = double(Loaded - Empty) / 1024;
        std::printf("  %-9s empty editor %6.1f MB, loaded %6.1f MB, above empty %6.1f MB = %.2fx the file", Mode,
                    Empty / 1024.0, Loaded / 1024.0, Above, Above / SizeMb);
        if (std::strcmp(Mode, "frame") == 0)
            std::printf(" (target under 2.5x: %s)", Above / SizeMb < 2.5 ? "met" : "MISSED");
        std::printf("\n");
    }
    WindowTable(5);
    benchmark::Shutdown();
    return 0;
}
