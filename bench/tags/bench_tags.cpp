// The tag tools on a key, through the real HTML frame in a shown window
// (offscreen unless a display is given), on 1 MB of nested HTML with
// scripts, styles and comments. Each case types the same keys at the same
// place twice in one process: with every new choice off (the baseline: what
// a key cost before the tools, but for the marks of matching tags, which
// are always on), then with all of them on. The figure is the CPU the main
// thread used for a key, painted (CLOCK_THREAD_CPUTIME_ID), beside the wall
// time of the same interval, which it must not exceed; the sum over a case
// is checked against the main thread's runtime in /proc (schedstat, ns),
// which it must not exceed either by more than the scheduler's tick.
//
// Then hostile shapes, each in a fresh process (so that its peak memory is
// its own): deep nesting left open, and a line of megabytes. The figure is
// the longest hold of the window's thread for one step (the caret put, one
// key): the wall time from the key's event to the end of its paint, and the
// longest gap between the ticks of a 1 ms timer for 300 ms after it, which
// catches work the key left for later. A hold can only read too long; it
// is checked against the CPU the thread and the process used in the same
// interval (getrusage), which it must not be below.
//
// With --css: a key in a 1 MB page that holds 200 kB of CSS in <style>
// blocks, in a rule's value, in a style="" value and in plain text, with the
// colouring of the page's CSS and scripts off (the page as the HTML lexer
// alone colours it) and on, in the same process, measured as above.
//
//   bench_tags [--keys N] [--list] [--shapes] [--css]
//
// --list: the suggestion list's table alone (what a key that opens or
// refilters it costs against the same key without it).
#include "frames/HtmFrame.h"
#include "frames/css/ShownCode.h"
#include "frames/html/Suggest.h"
#include "frames/html/TagScanner.h"
#include "frames/html/TagTools.h"
#include "platform/application/Application.h"
#include "platform/editor/Memo.h"
#include "ui_HtmFrame.h"
#include "../common/ProcStatus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <ctime>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <QTimer>

extern char** environ;

using namespace Orvane;
using S = QsciScintillaBase;

namespace {

double ThreadCpu()
{
    timespec T;
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
    return double(T.tv_sec) + double(T.tv_nsec) / 1e9;
}

// The main thread's runtime as /proc tells it (seconds), updated by the
// scheduler at its ticks.
double ProcCpu()
{
    static const std::string Path = "/proc/self/task/" + std::to_string(::syscall(SYS_gettid)) + "/schedstat";
    std::ifstream F(Path);
    double Ns = 0;
    F >> Ns;
    return Ns / 1e9;
}

void Drain()
{
    for (int I = 0; I < 3; ++I) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

std::string Document(size_t Bytes)
{
    const std::string Lines[] = {
        "<div class=\"row\"><ul><li>Lorem <b>ipsum</b> dolor<li>sit <a href=\"a.htm\" title=\"x > y\">amet</a></ul>\r\n",
        "<p>consectetur &amp; adipiscing <img src=\"i.png\" alt=\"\"><br>elit</p></div>\r\n",
        "<script>var s = `<li>${1}</li>`; if (a < b) { total += i; }</script>\r\n",
        "<style>p.note { margin: 0 2px; color: #336699 }</style>\r\n",
        "<!-- <div> a comment that holds a tag -->\r\n",
    };
    std::string T = "<!DOCTYPE html>\r\n<html>\r\n<body>\r\n<main>\r\n";
    for (size_t I = 0; T.size() + 64 < Bytes; ++I) T += Lines[I % 5];
    T += "</main>\r\n</body>\r\n</html>\r\n";
    return T;
}

struct TCase {
    const char* Name;
    const char* Marker; // typing starts just after the first match of this, from the middle
    const char* Keys;   // typed, each key then undone ('\b' erases)
};

struct TFigure {
    double Cpu, Wall;
};

TFigure Median(std::vector<TFigure> V)
{
    std::sort(V.begin(), V.end(), [](const TFigure& A, const TFigure& B) { return A.Cpu < B.Cpu; });
    return V[V.size() / 2];
}

bool ProcDisagrees = false;

// Shown, when given: set when the suggestion list showed after a key.
TFigure RunCase(THtmFrame* Frame, const TCase& C, int Keys, bool* Shown = nullptr)
{
    double Sum = 0;
    const double Proc0 = ProcCpu();
    TMemo* Memo = Frame->Form()->HtmMemo;
    const std::string Text = Memo->Text();
    const size_t At = Text.find(C.Marker, Text.size() / 2) + std::strlen(C.Marker);
    std::vector<TFigure> Figures;
    for (int K = 0; K < Keys; ++K) {
        Memo->SendScintilla(S::SCI_GOTOPOS, long(At));
        Drain();
        for (const char* P = C.Keys; *P; ++P) {
            const QString Char = QString(QChar(*P));
            QKeyEvent Key(QEvent::KeyPress, *P == '<' ? Qt::Key_Less : Qt::Key_X, Qt::NoModifier, Char);
            QElapsedTimer Wall;
            const double Cpu0 = ThreadCpu();
            Wall.start();
            QApplication::sendEvent(Memo, &Key);
            Drain();
            Memo->viewport()->repaint();
            Figures.push_back({ThreadCpu() - Cpu0, double(Wall.nsecsElapsed()) / 1e9});
            Sum += Figures.back().Cpu;
            if (Shown)
                for (const QWidget* W : Memo->viewport()->findChildren<QWidget*>(QStringLiteral("SuggestList")))
                    if (W->isVisible()) *Shown = true;
        }
        // Back to the same text, unmeasured.
        while (Memo->CanUndo() && Memo->TextLength() != Text.size()) Memo->Undo();
        Memo->SendScintilla(S::SCI_EMPTYUNDOBUFFER);
        if (Frame->Form()->HtmMemo->TextLength() != Text.size())
            std::fprintf(stderr, "%s: text not restored\n", C.Name);
        QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(Memo, &Escape);
        Drain();
    }
    // The keys are a part of what the thread did over the case.
    if (Sum > ProcCpu() - Proc0 + 0.01) ProcDisagrees = true;
    return Median(Figures);
}

// 1 MB of the lines above with 200 kB of them in <style> blocks of about
// 4 kB each, spread evenly.
std::string CssDocument(size_t Bytes)
{
    const std::string Rules[] = {
        "  .card > h2:hover, #main a[href^=\"http\"]::after { color: #1e90ff; margin: 0 auto 2px; }\r\n",
        "  @media (max-width: 600px) { nav ul li { display: none !important; } }\r\n",
        "  /* a note on the layout */ body { font: 14px/1.4 \"Helvetica Neue\", sans-serif; }\r\n",
        "  .grid { grid-template-columns: repeat(3, 1fr); background: rgba(0, 0, 0, .5) url(bg.png); }\r\n",
    };
    std::string Style = "<style>\r\n";
    for (size_t I = 0; Style.size() < 4000; ++I) Style += Rules[I % 4];
    Style += "</style>\r\n";
    const std::string Html = Document(Bytes);
    std::string T;
    T.reserve(Bytes + Style.size());
    const size_t Blocks = (200u << 10) / Style.size();
    const size_t Every = Html.size() / (Blocks + 1);
    size_t From = 0;
    for (size_t B = 0; B < Blocks; ++B) {
        const size_t At = Html.find("\r\n", From + Every) + 2;
        T.append(Html, From, At - From);
        T += Style;
        T += "<p style=\"color: teal; padding: 1px 2px\">styled</p>\r\n";
        From = At;
    }
    T.append(Html, From, std::string::npos);
    return T;
}

// An HTML frame with a new document, shown in Window at the size every
// case of this benchmark has.
THtmFrame* ShowFrame(QMainWindow& Window)
{
    Window.resize(700, 500);
    auto* Frame = new THtmFrame;
    Window.setCentralWidget(Frame);
    Frame->NewFile();
    Window.show();
    return Frame;
}

// ---------------------------------------------------------------- shapes

double Seconds(const timeval& T)
{
    return double(T.tv_sec) + double(T.tv_usec) / 1e6;
}

// The CPU of the calling thread and of the whole process (seconds).
void Usage(double& Thread, double& Process)
{
    rusage U;
    ::getrusage(RUSAGE_THREAD, &U);
    Thread = Seconds(U.ru_utime) + Seconds(U.ru_stime);
    ::getrusage(RUSAGE_SELF, &U);
    Process = Seconds(U.ru_utime) + Seconds(U.ru_stime);
}

struct THold {
    double Wall = 0, ThreadCpu = 0, ProcessCpu = 0;
    bool Under = false; // the thread used more CPU than the wall time it ran in
};

// The window's longest hold for Step: the step itself to its paint, then
// the longest gap between a 1 ms timer's ticks for 300 ms after it.
THold Held(QWidget* Painted, const std::function<void()>& Step)
{
    THold H;
    auto Span = [&](const std::function<void()>& F) {
        double T0, P0, T1, P1;
        QElapsedTimer Wall;
        Usage(T0, P0);
        Wall.start();
        F();
        const double W = double(Wall.nsecsElapsed()) / 1e9;
        Usage(T1, P1);
        // getrusage counts in microseconds: a span shorter than the
        // rounding is not a disagreement.
        if (T1 - T0 > W + 1e-3) H.Under = true;
        if (W > H.Wall) {
            H.Wall = W;
            H.ThreadCpu = T1 - T0;
            H.ProcessCpu = P1 - P0;
        }
    };
    Span([&] {
        Step();
        Drain();
        Painted->repaint();
    });
    QTimer Tick;
    Tick.setInterval(1);
    Tick.setTimerType(Qt::PreciseTimer);
    QElapsedTimer Since, Total;
    double T0 = 0, P0 = 0;
    auto Gap = [&] {
        double T1, P1;
        Usage(T1, P1);
        const double W = double(Since.nsecsElapsed()) / 1e9;
        if (T1 - T0 > W + 1e-3) H.Under = true;
        if (W > H.Wall) {
            H.Wall = W;
            H.ThreadCpu = T1 - T0;
            H.ProcessCpu = P1 - P0;
        }
        Since.restart();
        Usage(T0, P0);
    };
    QObject::connect(&Tick, &QTimer::timeout, Gap);
    Usage(T0, P0);
    Since.start();
    Total.start();
    Tick.start();
    while (Total.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Gap();
    Tick.stop();
    return H;
}

struct TShape {
    const char* Name;
    std::string (*Make)();
    long (*Caret)(const std::string& Text); // -1: Ctrl+End
};

std::string Repeated(const char* Unit, size_t Times)
{
    std::string T;
    T.reserve(std::strlen(Unit) * Times);
    for (size_t I = 0; I < Times; ++I) T += Unit;
    return T;
}

long InLastName(const std::string& Text)
{
    return long(Text.rfind('<')) + 3; // "<di|v>", "<td|>"
}

const TShape Shapes[] = {
    {"100,000 <div> left open (500 kB)", [] { return Repeated("<div>", 100000); }, InLastName},
    {"200,000 <div> left open (1 MB)", [] { return Repeated("<div>", 200000); }, InLastName},
    {"50,000 <table><tr><td> (750 kB)", [] { return Repeated("<table><tr><td>", 50000); }, InLastName},
    {"10 MB line of '<'", [] { return std::string(10u << 20, '<'); }, [](const std::string&) { return -1L; }},
    {"10 MB line of 'a'", [] { return std::string(10u << 20, 'a'); }, [](const std::string&) { return -1L; }},
};

// In a fresh process: the shape loaded into a shown frame with every tag
// choice on (or off: the marks at the caret alone); the caret put (or
// Ctrl+End), then one key. Prints the holds and the peaks.
int ShapeMain(int argc, char** argv, int Index, bool On)
{
    QApplication App(argc, argv);
    const TShape& Shape = Shapes[Index];
    char Dir[] = "/tmp/bench_tags.XXXXXX";
    if (!::mkdtemp(Dir)) return 1;
    const std::string File = std::string(Dir) + "/shape.htm";
    const std::string Text = Shape.Make();
    {
        std::ofstream F(File, std::ios::binary);
        F << Text;
    }
    QMainWindow Window;
    THtmFrame* Frame = ShowFrame(Window);
    TViewOptions O = Frame->ViewOptions();
    O.CloseTags = O.SuggestAsYouType = O.FoldElements = O.TabIndents = On;
    Frame->SetViewOptions(O);
    Frame->LoadFile(File);
    TMemo* Memo = Frame->Form()->HtmMemo;
    Memo->setFocus();
    Drain();
    const long Loaded = ProcStatus::Kb("VmHWM");
    const long Caret = Shape.Caret(Text);
    const THold Put = Held(Memo->viewport(), [&] {
        if (Caret >= 0) {
            Memo->SendScintilla(S::SCI_GOTOPOS, Caret);
        } else {
            QKeyEvent End(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
            QApplication::sendEvent(Memo, &End);
        }
    });
    const THold Key = Held(Memo->viewport(), [&] {
        QKeyEvent X(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(Memo, &X);
    });
    const long Peak = ProcStatus::Kb("VmHWM");
    // The scanner alone at the same place: its first question (the whole
    // text before the caret read) and one after an edit just before the
    // caret (what a key leaves it to read again).
    const std::string After = Memo->Text();
    const long At = Memo->SendScintilla(S::SCI_GETCURRENTPOS);
    Html::TTagScanner Scanner;
    Html::TTagScanner::TMatch M;
    double T0 = ThreadCpu();
    Scanner.MatchAt(After, At, M, Html::TTagTools::MarkReach);
    Scanner.OpenAt(After, At);
    const double First = ThreadCpu() - T0;
    Scanner.Changed(At - 1);
    T0 = ThreadCpu();
    Scanner.MatchAt(After, At, M, Html::TTagTools::MarkReach);
    Scanner.OpenAt(After, At);
    Html::SuggestAt(Scanner, After, At, "/tmp/");
    const double Again = ThreadCpu() - T0;
    std::printf("%.6f %.6f %.6f %d %.6f %.6f %.6f %d %ld %ld %.6f %.6f\n", Put.Wall, Put.ThreadCpu, Put.ProcessCpu,
                int(Put.Under), Key.Wall, Key.ThreadCpu, Key.ProcessCpu, int(Key.Under), Loaded, Peak, First, Again);
    ::unlink(File.c_str());
    ::rmdir(Dir);
    return 0;
}

// Runs a shape in a fresh process and reads its line back.
bool RunShape(int Index, bool On, std::string& Line)
{
    int Pipe[2];
    if (::pipe(Pipe) != 0) return false;
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    std::string Self = "/proc/self/exe", Number = std::to_string(Index);
    std::vector<char*> Args = {Self.data(), const_cast<char*>("--shape"), Number.data(),
                               const_cast<char*>(On ? "on" : "off"), nullptr};
    pid_t Pid;
    const int Err = posix_spawn(&Pid, Self.c_str(), &Actions, nullptr, Args.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    ::close(Pipe[1]);
    if (Err != 0) {
        ::close(Pipe[0]);
        return false;
    }
    char Buf[512];
    ssize_t N;
    while ((N = ::read(Pipe[0], Buf, sizeof Buf)) > 0) Line.append(Buf, size_t(N));
    ::close(Pipe[0]);
    int Status = 0;
    ::waitpid(Pid, &Status, 0);
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0 && !Line.empty();
}

void ReportShapes()
{
    std::printf("\nHostile shapes, every tag choice on (and below, off), a fresh process each: the window's longest "
                "hold (target under 50 ms), the main thread's and the process's CPU in it\n");
    std::printf("%-34s %24s %24s %8s %8s %10s %10s\n", "", "caret put / Ctrl+End", "one key", "loaded", "peak",
                "scan first", "scan again");
    bool Under = false;
    for (size_t Row = 0; Row < 2 * std::size(Shapes); ++Row) {
        const size_t I = Row / 2;
        const bool On = Row % 2 == 0;
        const char* Name = On ? Shapes[I].Name : "  choices off";
        std::string Line;
        double PW, PT, PP, KW, KT, KP, First, Again;
        int PU, KU;
        long Loaded, Peak;
        if (!RunShape(int(I), On, Line) ||
            std::sscanf(Line.c_str(), "%lf %lf %lf %d %lf %lf %lf %d %ld %ld %lf %lf", &PW, &PT, &PP, &PU, &KW, &KT,
                        &KP, &KU, &Loaded, &Peak, &First, &Again) != 12) {
            std::printf("%-34s failed\n", Name);
            continue;
        }
        Under = Under || PU || KU;
        std::printf("%-34s %8.1f ms (%5.0f/%5.0f) %8.1f ms (%5.0f/%5.0f) %5ld MB %5ld MB %7.2f ms %7.2f ms  %s\n", Name,
                    PW * 1e3, PT * 1e3, PP * 1e3, KW * 1e3, KT * 1e3, KP * 1e3, Loaded >> 10, Peak >> 10, First * 1e3,
                    Again * 1e3, std::max(PW, KW) < 0.05 ? "met" : "MISSED");
    }
    std::printf("(holds: wall, then the main thread's and the process's CPU in it, ms; scan: the scanner alone at "
                "the caret, CPU)\n");
    if (Under) std::printf("a thread's CPU exceeded the wall time it ran in: check\n");
}

// ---------------------------------------------------------------- CSS

// The colouring of the page's CSS and scripts on or off, the rest as it is.
void SetEmbeddedColouring(THtmFrame* Frame, bool On)
{
    for (Css::TShownCode* Code : Frame->Form()->HtmMemo->findChildren<Css::TShownCode*>()) Code->SetEnabled(On);
    Drain();
}

int CssMain(int Keys)
{
    char Dir[] = "/tmp/bench_tags.XXXXXX";
    if (!::mkdtemp(Dir)) return 1;
    const std::string File = std::string(Dir) + "/css.htm";
    const std::string Text = CssDocument(1u << 20);
    {
        std::ofstream F(File, std::ios::binary);
        F << Text;
    }
    QMainWindow Window;
    THtmFrame* Frame = ShowFrame(Window);
    Frame->LoadFile(File);
    Frame->Form()->HtmMemo->setFocus();
    Drain();
    const TCase Cases[] = {
        {"in a rule's value (<style>)", "margin: 0 ", "xx"},
        {"in a comment (<style>)", "a note on", "xx"},
        {"in a style=\"\" value", "padding: 1px", "xx"},
        {"plain text", "dolor", "xx"},
    };
    bool Under = false;
    {
        std::printf("A key on 1 MB of HTML with 200 kB of CSS in <style>, painted: main thread CPU, medians of %d\n",
                    Keys * 2);
        std::printf("%-36s %12s %12s %8s\n", "", "CSS plain", "CSS coloured", "ratio");
        for (const TCase& C : Cases) {
            TFigure Off, On;
            for (int Choice = 0; Choice < 2; ++Choice) {
                SetEmbeddedColouring(Frame, Choice == 1);
                (Choice ? On : Off) = RunCase(Frame, C, Keys);
            }
            std::printf("%-36s %9.3f ms %9.3f ms %7.2fx\n", C.Name, Off.Cpu * 1e3, On.Cpu * 1e3, On.Cpu / Off.Cpu);
            for (const TFigure& F : {Off, On})
                if (F.Cpu > F.Wall + 1e-4) Under = true;
        }
    }
    if (Under) std::printf("a CPU figure exceeded its wall time: check\n");
    if (ProcDisagrees) std::printf("the keys' CPU exceeded the thread's runtime in /proc: check\n");
    ::unlink(File.c_str());
    ::rmdir(Dir);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 4 && std::strcmp(argv[1], "--shape") == 0)
        return ShapeMain(argc, argv, std::atoi(argv[2]), std::strcmp(argv[3], "on") == 0);
    if (argc == 2 && std::strcmp(argv[1], "--shapes") == 0) {
        ReportShapes();
        return 0;
    }
    int Keys = 15;
    bool Css = false;
    bool ListOnly = false; // the suggestion list's table alone
    for (int I = 1; I < argc; ++I) {
        if (std::strcmp(argv[I], "--keys") == 0 && I + 1 < argc) Keys = std::max(1, std::atoi(argv[++I]));
        if (std::strcmp(argv[I], "--css") == 0) Css = true;
        if (std::strcmp(argv[I], "--list") == 0) ListOnly = true;
    }
    QApplication App(argc, argv);
    SetApplicationTitle(QStringLiteral("Orvane"));
    if (Css) return CssMain(Keys);

    char Dir[] = "/tmp/bench_tags.XXXXXX";
    if (!::mkdtemp(Dir)) return 1;
    const std::string File = std::string(Dir) + "/1mb.htm";
    {
        std::ofstream F(File, std::ios::binary);
        F << Document(1u << 20);
    }
    QMainWindow Window;
    THtmFrame* Frame = ShowFrame(Window);
    Frame->LoadFile(File);
    Frame->Form()->HtmMemo->setFocus();
    Drain();

    const TCase Cases[] = {
        {"in a start tag's name (matching)", "<l", "ii"}, {"in an end tag's name (matching)", "</u", "ll"},
        {"after '<' (element names)", "</p>", "<d"},      {"after '&' (references)", "consectetur ", "&a"},
        {"in a start tag (attributes)", "<a", " t"},      {"plain text", "dolor", "xx"},
    };
    bool Under = false;
    if (!ListOnly) std::printf("A key on 1 MB of HTML, painted: main thread CPU, medians of %d\n", Keys * 2);
    if (!ListOnly) std::printf("%-36s %12s %12s %8s %12s\n", "", "choices off", "choices on", "ratio", "on - off");
    for (const TCase& C : ListOnly ? std::vector<TCase>() : std::vector<TCase>(std::begin(Cases), std::end(Cases))) {
        TFigure Off, On;
        for (int Choice = 0; Choice < 2; ++Choice) {
            TViewOptions O = Frame->ViewOptions();
            O.CloseTags = O.SuggestAsYouType = O.FoldElements = O.TabIndents = Choice == 1;
            Frame->SetViewOptions(O);
            (Choice ? On : Off) = RunCase(Frame, C, Keys);
        }
        std::printf("%-36s %9.3f ms %9.3f ms %7.2fx %9.3f ms\n", C.Name, Off.Cpu * 1e3, On.Cpu * 1e3, On.Cpu / Off.Cpu,
                    (On.Cpu - Off.Cpu) * 1e3);
        // The CPU of the main thread cannot exceed the wall time it ran in.
        for (const TFigure& F : {Off, On})
            if (F.Cpu > F.Wall + 1e-4) Under = true;
    }
    // The suggestion list alone: the same keys with only "Suggest as you
    // type" on (each key opens or refilters the list) and with every choice
    // off, in turns, so that what the list costs a key is the difference.
    {
        const TCase ListCases[] = {
            {"after '<' (element names)", "</p>", "<d"},
            {"after '&' (references)", "consectetur ", "&a"},
            {"in a start tag (attributes)", "<a", " t"},
            {"in <style> (CSS properties)", "margin: 0 2px;", " co"},
        };
        std::printf("\nThe suggestion list: a key that opens or refilters it against the same key without it "
                    "(main thread CPU, painted; the median of 3 turns each, a turn the median of %zu keys)\n",
                    size_t(Keys) * 2);
        std::printf("%-36s %12s %12s %8s %12s %8s\n", "", "list off", "list on", "ratio", "on - off", "shown");
        for (const TCase& C : ListCases) {
            std::vector<TFigure> Off, On;
            bool Shown = false;
            for (int Turn = 0; Turn < 6; ++Turn) {
                TViewOptions O = Frame->ViewOptions();
                O.CloseTags = O.FoldElements = O.TabIndents = false;
                O.SuggestAsYouType = Turn % 2 == 1;
                Frame->SetViewOptions(O);
                const TFigure F = RunCase(Frame, C, Keys, O.SuggestAsYouType ? &Shown : nullptr);
                (O.SuggestAsYouType ? On : Off).push_back(F);
            }
            const TFigure MOff = Median(Off), MOn = Median(On);
            std::printf("%-36s %9.3f ms %9.3f ms %7.2fx %9.3f ms %8s\n", C.Name, MOff.Cpu * 1e3, MOn.Cpu * 1e3,
                        MOn.Cpu / MOff.Cpu, (MOn.Cpu - MOff.Cpu) * 1e3, Shown ? "yes" : "NO");
            for (const TFigure& F : {MOff, MOn})
                if (F.Cpu > F.Wall + 1e-4) Under = true;
        }
    }
    // The tools' own work at the same places, without the editor: what an
    // edit there leaves the scanner to read again, then the match at the
    // caret and the suggestions of the place, filtered.
    if (!ListOnly) {
        const std::string Original = Frame->Form()->HtmMemo->Text();
        std::printf("\nThe same places, the tools' work alone after the last key there (CPU, medians of %d)\n",
                    Keys * 4);
        std::printf("%-36s %12s %12s %10s\n", "", "match", "suggest", "listed");
        for (const TCase& C : Cases) {
            // The text as the case's keys leave it, the caret after them.
            std::string Text = Original;
            const size_t Place = Text.find(C.Marker, Text.size() / 2) + std::strlen(C.Marker);
            Text.insert(Place, C.Keys);
            const long At = long(Place + std::strlen(C.Keys));
            Html::TTagScanner Scanner;
            Html::TTagScanner::TMatch First;
            Scanner.MatchAt(Text, At, First); // its places, as earlier keys left them
            std::vector<TFigure> Match, Suggest;
            size_t Listed = 0;
            for (int K = 0; K < Keys * 4; ++K) {
                Scanner.Changed(At - 1);
                double T0 = ThreadCpu();
                Html::TTagScanner::TMatch M;
                Scanner.MatchAt(Text, At, M, Html::TTagTools::MarkReach);
                Match.push_back({ThreadCpu() - T0, 0});
                Scanner.Changed(At - 1);
                T0 = ThreadCpu();
                const Html::TSuggestions Found = Html::SuggestAt(Scanner, Text, At, "/tmp/");
                Listed = Found.Matching().size();
                Suggest.push_back({ThreadCpu() - T0, 0});
            }
            std::printf("%-36s %9.3f ms %9.3f ms %10zu\n", C.Name, Median(Match).Cpu * 1e3, Median(Suggest).Cpu * 1e3,
                        Listed);
        }
    }
    if (Under) std::printf("a CPU figure exceeded its wall time: check\n");
    if (ProcDisagrees) std::printf("the keys' CPU exceeded the thread's runtime in /proc: check\n");
    ::unlink(File.c_str());
    ::rmdir(Dir);
    std::fflush(stdout);
    if (!ListOnly) ReportShapes();
    return 0;
}
