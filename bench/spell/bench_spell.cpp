// Spelling on 1 MB of HTML (paragraphs of dictionary words with a few
// misspelled, attributes, code, scripts, styles and comments), through the
// real HTML frame in a shown window (offscreen unless a display is given),
// with Debian's en_US dictionary.
//
// The page: the time from View > Check spelling turned on until every part
// is checked (the dictionary loaded before, by a small page), against
// Hunspell's own spell() called directly, in this process, over the same
// words as the page gives them to the speller; the best of three each. The wall time of the check
// is told beside the CPU the process used over it (CLOCK_PROCESS_CPUTIME_ID),
// which it cannot be below unless the work was spread over threads.
//
// Hunspell runs in the spell worker, a process of its own: its CPU is not
// in the editor's process figures and is told apart, from the worker's
// /proc/PID/schedstat (the nanoseconds it ran; the worker has one thread).
//
// A key: a letter typed in the middle of the page, then a pause (longer
// than the check's wait after an edit, so that the recheck of the line is
// in it), then Undo and another pause, unmeasured. The figures are the CPU
// of the window's thread (CLOCK_THREAD_CPUTIME_ID), of the editor's whole
// process (CLOCK_PROCESS_CPUTIME_ID, the speller's thread in it) and of the
// worker over the key and its pause, medians over the keys, with the check
// off and then on, in one process; the wall time of each interval is
// checked against the CPU.
//
//   bench_spell [--keys N]
#include "frames/HtmFrame.h"
#include "frames/html/TagTools.h"
#include "frames/spell/PageWords.h"
#include "frames/spell/SpellCheck.h"
#include "frames/spell/Speller.h"
#include "platform/editor/Memo.h"
#include "ui_HtmFrame.h"

#include <hunspell/hunspell.hxx>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Orvane;
using S = QsciScintillaBase;

namespace {

const char* const Dictionary = "/usr/share/hunspell/en_US";

double Clock(clockid_t Id)
{
    timespec T;
    ::clock_gettime(Id, &T);
    return double(T.tv_sec) + double(T.tv_nsec) / 1e9;
}

// The CPU the spell worker has used, in seconds; 0 while none runs.
double WorkerCpu()
{
    const int Pid = Spell::TSpeller::Instance().WorkerProcess();
    if (Pid <= 0) return 0;
    std::ifstream F("/proc/" + std::to_string(Pid) + "/schedstat");
    unsigned long long Ns = 0;
    F >> Ns;
    return double(Ns) / 1e9;
}

void Wait(int Ms)
{
    QEventLoop Loop;
    QTimer::singleShot(Ms, &Loop, &QEventLoop::quit);
    Loop.exec();
}

// Words of the dictionary itself (every 40th, lower case), and each tenth
// of them misspelled by swapping two letters.
std::vector<std::string> Vocabulary()
{
    std::ifstream F(std::string(Dictionary) + ".dic");
    std::string Line;
    std::vector<std::string> Words;
    for (int N = 0; std::getline(F, Line); ++N) {
        const std::string W = Line.substr(0, Line.find('/'));
        if (N % 40 || W.size() < 3 || !std::all_of(W.begin(), W.end(), [](char C) { return C >= 'a' && C <= 'z'; }))
            continue;
        Words.push_back(W);
    }
    for (size_t I = 0; I < Words.size(); I += 10) std::swap(Words[I][1], Words[I][2]);
    return Words;
}

std::string Page(size_t Bytes, const std::vector<std::string>& Words)
{
    std::string T = "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head><title>A page of words</title>\r\n"
                    "<style>p.note { margin: 0 2px; color: #336699 }</style></head>\r\n<body>\r\n";
    size_t W = 0;
    auto Some = [&](int N) {
        std::string R;
        for (int I = 0; I < N; ++I) R += (I ? " " : "") + Words[(W++ * 7919) % Words.size()];
        return R;
    };
    for (size_t I = 0; T.size() + 256 < Bytes; ++I) {
        switch (I % 6) {
        case 0:
            T += "<h2 id=\"s" + std::to_string(I) + "\">" + Some(4) + "</h2>\r\n";
            break;
        case 1:
            T += "<p class=\"note\">" + Some(12) + " <a href=\"https://example.org/" + std::to_string(I) +
                 "\" title=\"" + Some(3) + "\">" + Some(2) + "</a> " + Some(10) + ".</p>\r\n";
            break;
        case 2:
            T += "<p>" + Some(9) + " <code>var_" + std::to_string(I) + "()</code> " + Some(9) + " &amp; " + Some(4) +
                 "</p>\r\n";
            break;
        case 3:
            T += "<img src=\"i" + std::to_string(I) + ".png\" alt=\"" + Some(5) + "\">\r\n";
            break;
        case 4:
            T += "<script>var total = 0; for (let i = 0; i < 10; i++) total += i;</script>\r\n";
            break;
        default:
            T += "<!-- " + Some(5) + " -->\r\n<ul><li>" + Some(6) + "<li>" + Some(6) + "</ul>\r\n";
        }
    }
    return T + "</body>\r\n</html>\r\n";
}

bool WaitIdle(THtmFrame* Frame, int TimeoutMs)
{
    QElapsedTimer T;
    T.start();
    while (!Frame->SpellCheck()->Idle()) {
        if (T.elapsed() > TimeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

void SetSpelling(THtmFrame* Frame, bool On)
{
    TViewOptions O = Frame->ViewOptions();
    O.CheckSpelling = On;
    Frame->SetViewOptions(O);
}

struct TKey {
    double Thread, Process, Worker, Wall;
};

double Median(std::vector<double> V)
{
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
}

bool WallBelowCpu = false;

std::vector<TKey> Keys(THtmFrame* Frame, int Count, int PauseMs)
{
    TMemo* Memo = Frame->Form()->HtmMemo;
    const std::string Text = Memo->Text();
    // In a paragraph's words, in the middle of the page.
    const size_t At = Text.find("<p>", Text.size() / 2) + 10;
    std::vector<TKey> R;
    for (int K = 0; K < Count; ++K) {
        Memo->SendScintilla(S::SCI_GOTOPOS, long(At));
        Wait(PauseMs);
        QKeyEvent Key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QElapsedTimer Wall;
        const double T0 = Clock(CLOCK_THREAD_CPUTIME_ID), P0 = Clock(CLOCK_PROCESS_CPUTIME_ID), W0 = WorkerCpu();
        Wall.start();
        QApplication::sendEvent(Memo, &Key);
        Wait(PauseMs);
        const TKey F{Clock(CLOCK_THREAD_CPUTIME_ID) - T0, Clock(CLOCK_PROCESS_CPUTIME_ID) - P0, WorkerCpu() - W0,
                     double(Wall.nsecsElapsed()) / 1e9};
        if (F.Thread > F.Wall + 0.002) WallBelowCpu = true;
        R.push_back(F);
        Memo->Undo();
        Memo->SendScintilla(S::SCI_EMPTYUNDOBUFFER);
        Wait(PauseMs);
        if (Frame->SpellCheck() && !WaitIdle(Frame, 10000)) std::fprintf(stderr, "the recheck did not end\n");
        if (Memo->TextLength() != Text.size()) std::fprintf(stderr, "text not restored\n");
    }
    return R;
}

} // namespace

int main(int argc, char** argv)
{
    int KeyCount = 30;
    for (int I = 1; I < argc; ++I)
        if (!std::strcmp(argv[I], "--keys") && I + 1 < argc) KeyCount = std::atoi(argv[++I]);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!std::ifstream(std::string(Dictionary) + ".dic")) {
        std::printf("SKIP: no %s.dic (hunspell-en-us)\n", Dictionary);
        return 0;
    }
    QApplication App(argc, argv);
    const std::vector<std::string> Words = Vocabulary();
    const std::string Text = Page(1 << 20, Words);
    const std::string Path = "/tmp/bench_spell_" + std::to_string(::getpid()) + ".htm";
    std::ofstream(Path, std::ios::binary) << Text;

    QMainWindow Window;
    Window.resize(700, 500);
    auto* Frame = new THtmFrame;
    Window.setCentralWidget(Frame);
    Window.show();

    // The dictionary loaded by a small page first.
    const std::string Small = Path + ".small.htm";
    std::ofstream(Small, std::ios::binary) << "<p>Hello world</p>";
    Frame->LoadFile(Small);
    SetSpelling(Frame, true);
    WaitIdle(Frame, 30000);
    SetSpelling(Frame, false);

    // Keys with the check off, on a page loaded with it off.
    Frame->LoadFile(Path);
    Wait(300);
    const int PauseMs = Spell::TSpellCheck::RecheckMs + 100;
    const std::vector<TKey> Off = Keys(Frame, KeyCount, PauseMs);

    // The whole page, three times (the best of each kept: a check of some
    // 25 ms is moved by any other work on the machine), and Hunspell alone
    // over the same words as often.
    double PageWall = 1e9, PageCpu = 1e9, PageThread = 1e9, PageWorker = 1e9, PageAll = 1e9, OwnTime = 1e9,
           OwnCpu = 1e9;
    size_t Marked = 0, Wrong = 0, WordCount = 0;
    // The first check is the one whose words the speller has not seen.
    double FirstWall = 0, FirstCpu = 0, FirstWorker = 0;
    Hunspell Own((std::string(Dictionary) + ".aff").c_str(), (std::string(Dictionary) + ".dic").c_str());
    for (int Run = 0; Run < 3; ++Run) {
        SetSpelling(Frame, false);
        Wait(100);
        QElapsedTimer Wall;
        const double P0 = Clock(CLOCK_PROCESS_CPUTIME_ID), T0 = Clock(CLOCK_THREAD_CPUTIME_ID), W0 = WorkerCpu();
        Wall.start();
        SetSpelling(Frame, true);
        if (!WaitIdle(Frame, 120000)) std::fprintf(stderr, "the page's check did not end\n");
        if (Run == 0) {
            FirstWall = double(Wall.nsecsElapsed()) / 1e9;
            FirstCpu = Clock(CLOCK_PROCESS_CPUTIME_ID) - P0;
            FirstWorker = WorkerCpu() - W0;
        }
        PageWorker = std::min(PageWorker, WorkerCpu() - W0);
        PageAll = std::min(PageAll, Clock(CLOCK_PROCESS_CPUTIME_ID) - P0 + WorkerCpu() - W0);
        PageWall = std::min(PageWall, double(Wall.nsecsElapsed()) / 1e9);
        PageCpu = std::min(PageCpu, Clock(CLOCK_PROCESS_CPUTIME_ID) - P0);
        PageThread = std::min(PageThread, Clock(CLOCK_THREAD_CPUTIME_ID) - T0);
        Marked = Frame->SpellCheck()->Marked().size();

        Html::TTagScanner Scanner;
        const std::string Shown = Frame->Form()->HtmMemo->Text();
        const Spell::TPageWords Read = Spell::ReadPageWords(Shown, 0, long(Shown.size()), Scanner);
        WordCount = Read.Words.size();
        QElapsedTimer OwnWall;
        const double O0 = Clock(CLOCK_THREAD_CPUTIME_ID);
        OwnWall.start();
        Wrong = 0;
        for (const Spell::TPageWord& W : Read.Words) Wrong += Own.spell(W.Word) ? 0 : 1;
        OwnTime = std::min(OwnTime, double(OwnWall.nsecsElapsed()) / 1e9);
        OwnCpu = std::min(OwnCpu, Clock(CLOCK_THREAD_CPUTIME_ID) - O0);
    }

    const std::vector<TKey> On = Keys(Frame, KeyCount, PauseMs);

    auto Med = [](const std::vector<TKey>& V, double TKey::*F) {
        std::vector<double> X;
        for (const TKey& K : V) X.push_back(K.*F);
        return Median(X) * 1e3;
    };
    std::printf("page: %zu bytes, %zu words, %zu misspelled (marked %zu)\n", Text.size(), WordCount, Wrong, Marked);
    std::printf("whole page checked: %.3f s wall (editor's process CPU %.3f s, window thread %.3f s; worker CPU %.3f "
                "s)\n",
                PageWall, PageCpu, PageThread, PageWorker);
    std::printf("Hunspell spell() over the same words: %.3f s wall (CPU %.3f s)\n", OwnTime, OwnCpu);
    std::printf("ratio: %.2fx wall, %.2fx CPU (the editor's and the worker's)\n", PageWall / OwnTime, PageAll / OwnCpu);
    std::printf("the first check (no word seen before): %.3f s wall (editor's process CPU %.3f s, worker CPU %.3f s): "
                "%.2fx wall\n",
                FirstWall, FirstCpu, FirstWorker, FirstWall / OwnTime);
    std::printf("key + %d ms pause, window thread CPU: off %.3f ms, on %.3f ms, more %.3f ms\n", PauseMs,
                Med(Off, &TKey::Thread), Med(On, &TKey::Thread), Med(On, &TKey::Thread) - Med(Off, &TKey::Thread));
    std::printf("key + %d ms pause, editor's process CPU: off %.3f ms, on %.3f ms, more %.3f ms\n", PauseMs,
                Med(Off, &TKey::Process), Med(On, &TKey::Process), Med(On, &TKey::Process) - Med(Off, &TKey::Process));
    std::printf("key + %d ms pause, worker CPU: on %.3f ms\n", PauseMs, Med(On, &TKey::Worker));
    if (WallBelowCpu) std::printf("warning: a key's thread CPU exceeded its wall time\n");
    if (PageWall + 0.01 < PageThread) std::printf("warning: the page's wall time is below its thread's CPU\n");
    std::remove(Path.c_str());
    std::remove(Small.c_str());
    return 0;
}
