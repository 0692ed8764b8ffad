// Loading and saving documents through the real THtmFrame, each beside the
// least a program can do with the same bytes, measured in the same run:
//   load: read() of the whole file, then one SCI_ADDTEXT into a fresh editor;
//   save: write() of the editor's bytes to a new file, then fsync().
// After the runs, a table of the ratios and of the peak memory (VmHWM) of a
// 50 MB load in a fresh process, above the same process with an empty editor.
#include "frames/HtmFrame.h"
#include "platform/editor/Memo.h"
#include "ui_HtmFrame.h"

#include "../common/PlainFile.h"
#include "../common/ProcStatus.h"

#include <Qsci/qsciscintillabase.h>
#include <benchmark/benchmark.h>

#include <QApplication>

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
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string GDir;

std::string DocumentName(long Megabytes)
{
    return GDir + "/doc-" + std::to_string(Megabytes) + "MB.html";
}

// HTML with 80-character lines and LF line breaks, as files on this system
// have them.
void MakeDocument(const std::string& Name, size_t Bytes)
{
    struct stat St;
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
    if (::stat(Name.c_str(), &St) == 0 && St.st_size > 0) return;
    const std::string E = Kind ? "\xe9" : "\xc3\xa9";
    std::string Text = std::string("<!DOCTYPE html>\r\n<html><head><meta charset=\"") +
                       (Kind ? "windows-1252" : "utf-8") + "\"><title>Bench</title></head><body>\r\n";
    const std::string Line =
        "<p>Caf" + E + " cr" + E + "me br\xfbl" + E + "e, d" + E + "j" + E + " vu: lorem ipsum dolor sit amet</p>\r\n";
    std::string Plain = Line;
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
    const size_t Close = All.rfind(')');
    if (Close == std::string::npos) return 0;
    std::istringstream Fields(All.substr(Close + 2));
    std::string F;
    long long Utime = 0, Stime = 0;
    for (int I = 3; I <= 15 && Fields >> F; ++I) {
        if (I == 14) Utime = std::atoll(F.c_str());
        if (I == 15) Stime = std::atoll(F.c_str());
    }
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
    State.counters["proc_cpu_s"] = (ProcessCpu() - Cpu) / double(State.iterations());
    if (Frame.EncodingCaption() != (State.range(0) ? "windows-1252" : "UTF-8")) State.SkipWithError("wrong encoding");
}

void BM_SaveAccented(benchmark::State& State)
{
    const std::string Target = GDir + "/saved-accented.html";
    Orvane::THtmFrame Frame;
    Frame.LoadFile(AccentedName(State.range(0)));
    const double Cpu = ProcessCpu();
    for (auto _ : State) {
        State.PauseTiming();
        ::unlink(Target.c_str());
        // An edit, so that the text must be converted again.
        Frame.Form()->HtmMemo->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 1, "x");
        State.ResumeTiming();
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
    const char* Data = Frame.Form()->HtmMemo->CharacterPointer();
    const size_t Count = Frame.Form()->HtmMemo->TextLength();
    for (auto _ : State) {
        State.PauseTiming();
        ::unlink(Target.c_str());
        State.ResumeTiming();
        if (!PlainFile::WriteWhole(Target, Data, Count)) std::abort();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Count));
    ::unlink(Target.c_str());
}

// Every figure the same way: 1 MB and 50 MB, medians of five, wall time.
void Sizes(benchmark::internal::Benchmark* B)
{
    B->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_LoadFile)->Apply(Sizes);
BENCHMARK(BM_LoadBaseline)->Apply(Sizes);
BENCHMARK(BM_SaveFile)->Apply(Sizes);
BENCHMARK(BM_SaveBaseline)->Apply(Sizes);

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
    std::map<std::string, double> FSeconds;
    void ReportRuns(const std::vector<Run>& Runs) override
    {
        for (const Run& R : Runs) {
            if (R.error_occurred || R.iterations == 0) continue;
            const bool Median = R.run_type == Run::RT_Aggregate && R.aggregate_name == "median";
            if (R.run_type == Run::RT_Aggregate && !Median) continue;
            const std::string Key = R.run_name.function_name + "/" + R.run_name.args;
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

bool Peak(const std::string& Mode, const std::string& Name, long& Empty, long& Loaded)
{
    int Pipe[2];
    if (::pipe(Pipe) != 0) return false;
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    std::string Self = "/proc/self/exe";
    std::vector<char*> Args = {Self.data(), const_cast<char*>("--peak"), const_cast<char*>(Mode.c_str()),
                               const_cast<char*>(Name.c_str()), nullptr};
    pid_t Pid;
    int Err = posix_spawn(&Pid, Self.c_str(), &Actions, nullptr, Args.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    ::close(Pipe[1]);
    if (Err != 0) {
        ::close(Pipe[0]);
        return false;
    }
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

    const char* Dir = std::getenv("ORVANE_BENCH_DIR");
    GDir = Dir ? Dir : "/tmp/orvane-bench-frame";
    ::mkdir(GDir.c_str(), 0755);
    MakeDocument(DocumentName(1), size_t(1) << 20);
    MakeDocument(DocumentName(50), size_t(50) << 20);
    MakeAccented(0);
    MakeAccented(1);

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
    benchmark::Shutdown();
    return 0;
}
