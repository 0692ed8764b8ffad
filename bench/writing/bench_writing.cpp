// The writing help through the script worker. Abbreviations: the first
// expansion in the process (the worker started, Qt's engine made, emmet and
// js-beautify loaded) and later ones, each through the editor's tools on a
// real editor. Formatting: a 1 MB page through the worker's job, as the
// tools run it off the window's thread, beside js-beautify under node
// (Debian's `nodejs`) running the same committed files and the same job on
// the same bytes; the two answers are compared.
//
// Each figure is wall time beside the CPU it cost: this process's
// (getrusage, every thread) plus the worker's (the runtime of its threads,
// /proc/PID/task/*/schedstat, ns, read before and after); a wall time well
// below that CPU is flagged. Later figures are medians.
#include "frames/script/ScriptWorker.h"
#include "frames/writing/WritingTools.h"
#include "platform/editor/Memo.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace Orvane;
using S = QsciScintillaBase;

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

template <typename F>
TSpan Timed(F&& Fn)
{
    const double C0 = SelfCpu() + WorkerCpu();
    const auto T0 = Clock::now();
    Fn();
    const auto T1 = Clock::now();
    return {std::chrono::duration<double, std::milli>(T1 - T0).count(), SelfCpu() + WorkerCpu() - C0};
}

TSpan Median(std::vector<TSpan> Runs)
{
    auto Mid = [&](auto Key) {
        std::vector<double> V;
        for (const TSpan& Sp : Runs) V.push_back(Key(Sp));
        std::sort(V.begin(), V.end());
        return V[V.size() / 2];
    };
    return {Mid([](const TSpan& Sp) { return Sp.Wall; }), Mid([](const TSpan& Sp) { return Sp.Cpu; })};
}

const char* Flag(const TSpan& Sp)
{
    return Sp.Wall + 0.5 < Sp.Cpu / 2 ? "  (wall below the CPU: flagged)" : "";
}

// A page of about Bytes as hand-written pages are, left unindented: nested
// sections, paragraphs with inline markup, lists, tables, a pre, a style
// and a script.
std::string MakePage(size_t Bytes)
{
    std::string P = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Notes</title>\n"
                    "<style>\nbody{margin:0 auto;max-width:40em}\n.note{color:#333;padding:1em}\n</style>\n"
                    "</head>\n<body>\n";
    for (size_t N = 0; P.size() < Bytes; ++N) {
        const std::string I = std::to_string(N);
        P += "<section id=\"s" + I + "\"><h2>Section " + I + "</h2>\n<div class=\"note\"><p>The <b>first</b> " +
             "swallows came back on the <time>2nd</time>, a week early; we counted <em>" + I +
             "</em> of them.</p>\n<ul><li>One</li><li>Two <a href=\"#s" + I + "\">link</a></li></ul>\n" +
             "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>\n" +
             (N % 10 == 0 ? "<pre>  kept\n    as is</pre>\n" : "") + "</div></section>\n";
    }
    P += "<script>\nfunction f(a){if(a){return a*2}return 0}\n</script>\n</body>\n</html>\n";
    return P;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    // Expansions, on a real editor, as Ctrl+E gives them.
    TMemo Memo;
    TWritingTools Tools(&Memo, TWritingSyntax::Html);
    auto ExpandOnce = [&] {
        Memo.SendScintilla(S::SCI_SETTEXT, 0UL, "<body>\r\n  ul>li.item*3");
        Memo.SendScintilla(S::SCI_DOCUMENTEND);
        return Timed([&] {
            if (!Tools.ExpandAbbreviation()) std::fprintf(stderr, "bench_writing: not expanded\n");
        });
    };
    const TSpan First = ExpandOnce();
    std::vector<TSpan> Later;
    for (int R = 0; R < 21; ++R) Later.push_back(ExpandOnce());
    const TSpan L = Median(Later);

    // Formatting 1 MB.
    const std::string Page = MakePage(1 << 20);
    QTemporaryDir Dir;
    const std::string File = Dir.filePath(QStringLiteral("page.htm")).toStdString();
    std::ofstream(File, std::ios::binary) << Page;
    const std::string Options = "html 2";
    std::vector<TSpan> Worker;
    std::string Formatted;
    for (int R = 0; R < 3; ++R) {
        Worker.push_back(Timed([&] {
            TScriptAnswer Answer;
            std::string Why;
            if (RunScriptJob(JobFormat, Options, Page, TScriptLimits(), nullptr, Answer, Why) != TScriptEnd::Done)
                std::fprintf(stderr, "bench_writing: the format failed: %s\n", Why.c_str());
            Formatted = std::move(Answer.Text);
        }));
    }
    const TSpan W = Median(Worker);
    QProcess Node;
    Node.start(QStringLiteral("node"),
               {QStringLiteral(ORVANE_FORMAT_NODE), QStringLiteral(ORVANE_SCRIPT_SOURCES), QString::fromStdString(File),
                QString::fromStdString(Options), QStringLiteral("3")});
    Node.waitForFinished(600000);
    bool NodeRead = false;
    const double NodeMs = QString::fromUtf8(Node.readAllStandardOutput()).trimmed().toDouble(&NodeRead);
    std::ifstream NodeOut(File + ".node", std::ios::binary);
    std::stringstream NodeText;
    NodeText << NodeOut.rdbuf();
    const bool Same = NodeText.str() == Formatted;

    std::printf("\nWriting help through the script worker:\n");
    std::printf("  %-52s %9s %9s\n", "", "wall", "cpu");
    std::printf("  %-52s %7.1f ms %7.1f ms%s\n", "first expansion (worker started, emmet loaded)", First.Wall,
                First.Cpu, Flag(First));
    std::printf("  %-52s %7.2f ms %7.2f ms%s\n", "later expansions (median of 21)", L.Wall, L.Cpu, Flag(L));
    std::printf("  %-52s %7.1f ms %7.1f ms%s\n", "format a 1 MB page in the worker (median of 3)", W.Wall, W.Cpu,
                Flag(W));
    if (NodeRead) {
        std::printf("  %-52s %7.1f ms\n", "the same job under node (median of 3, the call alone)", NodeMs);
        std::printf("  worker/node: %.2fx; the answers %s\n", W.Wall / NodeMs, Same ? "are the same" : "DIFFER");
    } else {
        std::printf("  node did not run: %s\n", Node.errorString().toUtf8().constData());
    }
    return 0;
}
