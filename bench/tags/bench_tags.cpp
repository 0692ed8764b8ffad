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
//   bench_tags [--keys N]
#include "frames/HtmFrame.h"
#include "frames/html/Suggest.h"
#include "frames/html/TagScanner.h"
#include "frames/html/TagTools.h"
#include "platform/application/Application.h"
#include "platform/editor/Memo.h"
#include "ui_HtmFrame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <ctime>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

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

TFigure RunCase(THtmFrame* Frame, const TCase& C, int Keys)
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

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int Keys = 15;
    if (argc == 3 && std::strcmp(argv[1], "--keys") == 0) Keys = std::max(1, std::atoi(argv[2]));
    QApplication App(argc, argv);
    SetApplicationTitle(QStringLiteral("Orvane"));

    char Dir[] = "/tmp/bench_tags.XXXXXX";
    if (!::mkdtemp(Dir)) return 1;
    const std::string File = std::string(Dir) + "/1mb.htm";
    {
        std::ofstream F(File, std::ios::binary);
        F << Document(1u << 20);
    }
    QMainWindow Window;
    Window.resize(700, 500);
    auto* Frame = new THtmFrame;
    Window.setCentralWidget(Frame);
    Frame->NewFile();
    Window.show();
    Frame->LoadFile(File);
    Frame->Form()->HtmMemo->setFocus();
    Drain();

    const TCase Cases[] = {
        {"in a start tag's name (matching)", "<l", "ii"}, {"in an end tag's name (matching)", "</u", "ll"},
        {"after '<' (element names)", "</p>", "<d"},      {"after '&' (references)", "consectetur ", "&a"},
        {"in a start tag (attributes)", "<a", " t"},      {"plain text", "dolor", "xx"},
    };
    std::printf("A key on 1 MB of HTML, painted: main thread CPU, medians of %d\n", Keys * 2);
    std::printf("%-36s %12s %12s %8s %12s\n", "", "choices off", "choices on", "ratio", "on - off");
    bool Under = false;
    for (const TCase& C : Cases) {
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
    // The tools' own work at the same places, without the editor: what an
    // edit there leaves the scanner to read again, then the match at the
    // caret and the suggestions of the place, filtered.
    {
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
    return 0;
}
