// Opening a 1 MB stylesheet and a 1 MB script to idle, each beside the same
// bytes opened as an HTML page, in the same run: a fresh frame of the kind
// in a shown window, the file loaded, the events that follow handled and
// the editor painted. Runs alternate between the kinds; the medians and
// their ratios are printed, with the process's CPU time beside each wall
// time (a wall time far above its CPU time is a machine busy elsewhere).
#include "app/FrameKinds.h"
#include "frames/FFrame.h"

#include <QApplication>
#include <QTest>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace Orvane;

namespace {

double CpuSeconds()
{
    timespec T{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &T);
    return double(T.tv_sec) + double(T.tv_nsec) / 1e9;
}

double WallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Write(const std::string& Path, const std::string& Text)
{
    std::ofstream(Path, std::ios::binary) << Text;
}

// 1 MB of rules or of functions, in lines under 80 bytes, LF breaks.
std::string Stylesheet()
{
    std::string T;
    for (int N = 0; T.size() < (1u << 20); ++N)
        T += "/* block " + std::to_string(N) + " */\n.item-" + std::to_string(N) + " > a:hover, #id" +
             std::to_string(N) +
             "::before {\n  color: #1e90ff;\n  margin: 0 2px 4px;\n  font-family: \"Fira Sans\", sans-serif;\n"
             "  background: url('img.png') no-repeat !important;\n}\n@media (min-width: 40em) { p { gap: 1rem; } }\n";
    return T;
}

std::string Script()
{
    std::string T;
    for (int N = 0; T.size() < (1u << 20); ++N)
        T += "// step " + std::to_string(N) + "\nasync function step" + std::to_string(N) +
             "(list) {\n  const re = /ab+c/gi;\n  let html = `<li>${list[0]}</li>`;\n"
             "  if (re.test(\"s\") && list.length > 42) { return await fetch('x.json'); }\n  return html;\n}\n";
    return T;
}

struct TTime {
    double Wall, Cpu;
};

TTime OpenToIdle(TDocumentKind Kind, const std::string& Path)
{
    const double W0 = WallSeconds(), C0 = CpuSeconds();
    QWidget Window;
    Window.resize(900, 700);
    std::unique_ptr<TFileFrame> Frame = MakeFrame(Kind, &Window);
    Frame->resize(900, 700);
    Window.show();
    if (!QTest::qWaitForWindowExposed(&Window)) std::fprintf(stderr, "window not exposed\n");
    Frame->LoadFile(Path);
    QApplication::processEvents();
    Frame->repaint();
    QApplication::processEvents();
    return {WallSeconds() - W0, CpuSeconds() - C0};
}

double Median(std::vector<double> V)
{
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    QTemporaryDir Dir;
    const std::string Root = Dir.path().toStdString();
    const std::string Css = Stylesheet(), Js = Script();
    struct TCase {
        const char* Name;
        TDocumentKind Kind;
        std::string Path;
        std::vector<double> Wall, Cpu;
    };
    std::vector<TCase> Cases = {
        {"stylesheet (.css)", TDocumentKind::Stylesheet, Root + "/a.css", {}, {}},
        {"  same bytes as a page (.htm)", TDocumentKind::Page, Root + "/css.htm", {}, {}},
        {"script (.js)", TDocumentKind::Script, Root + "/a.js", {}, {}},
        {"  same bytes as a page (.htm)", TDocumentKind::Page, Root + "/js.htm", {}, {}},
    };
    Write(Cases[0].Path, Css);
    Write(Cases[1].Path, Css);
    Write(Cases[2].Path, Js);
    Write(Cases[3].Path, Js);
    const int Runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 11;
    // One run of each first, not counted: the files in the page cache, the
    // lexers' and fonts' first use.
    for (TCase& C : Cases) OpenToIdle(C.Kind, C.Path);
    for (int R = 0; R < Runs; ++R)
        for (size_t I = 0; I < Cases.size(); ++I) {
            // Each pair in both orders.
            TCase& C = Cases[R % 2 ? I ^ 1 : I];
            const TTime T = OpenToIdle(C.Kind, C.Path);
            C.Wall.push_back(T.Wall);
            C.Cpu.push_back(T.Cpu);
        }
    std::printf("open to idle, 1 MB, median of %d runs\n", Runs);
    std::printf("  %-32s %9s %9s %7s\n", "", "wall ms", "CPU ms", "ratio");
    for (size_t I = 0; I < Cases.size(); ++I) {
        const TCase& C = Cases[I];
        const double Wall = Median(C.Wall) * 1000, Cpu = Median(C.Cpu) * 1000;
        if (I % 2 == 0) {
            const double Page = Median(Cases[I + 1].Wall) * 1000;
            std::printf("  %-32s %9.1f %9.1f %6.2fx\n", C.Name, Wall, Cpu, Wall / Page);
        } else {
            std::printf("  %-32s %9.1f %9.1f\n", C.Name, Wall, Cpu);
        }
    }
    return 0;
}
