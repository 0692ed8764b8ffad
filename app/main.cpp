#include "app/FPad.h"
#include "app/FrameKinds.h"
#include "platform/application/Application.h"
#include "platform/preview/WebBrowser.h"

#include <QApplication>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace Orvane {

// The main window with its frame, which it owns; shown once the frame
// holds its document, with the caret at Line and Column where Line is given.
std::unique_ptr<TFramePad> CreateMainWindow(const std::string& DocumentName, int Line = 0, int Column = 0)
{
    auto Pad = std::make_unique<TFramePad>();
    // Of the kind the document is, so that no frame is made only to go.
    TFileFrame* Frame = MakeFrame(DocumentKindOf(DocumentName), Pad.get()).release();
    Pad->AttachFrame(Frame, DocumentName);
    if (Line > 0 && !DocumentName.empty()) Frame->GoToMatch(Line, Column, Line, Column);
    return Pad;
}

} // namespace Orvane

namespace {
const char* const Usage = "Usage: orvane [--goto=LINE[:COLUMN]] [FILE]\n"
                          "A small editor for HTML files: the source on the Text page, the saved file\n"
                          "rendered on the Preview page. FILE is opened at start; without it a new\n"
                          "document noname.htm is started in the current directory.\n"
                          "\n"
                          "  --goto=LINE[:COLUMN]  put the caret at LINE (and COLUMN, in characters)\n"
                          "                        of FILE; given first, before FILE\n"
                          "  --help     show this help and exit\n"
                          "  --version  show the version and exit\n"
                          "  --         end of the options: FILE may begin with '-'\n";

// LINE or LINE:COLUMN, each a number from 1; false for anything else.
bool ParsePlace(const char* Text, int& Line, int& Column)
{
    char* End = nullptr;
    errno = 0;
    const long L = std::strtol(Text, &End, 10);
    if (End == Text || errno != 0 || L < 1 || L > INT_MAX || !std::isdigit(static_cast<unsigned char>(*Text)))
        return false;
    long C = 1;
    if (*End == ':') {
        const char* From = End + 1;
        C = std::strtol(From, &End, 10);
        if (End == From || errno != 0 || C < 1 || C > INT_MAX || !std::isdigit(static_cast<unsigned char>(*From)))
            return false;
    }
    if (*End != '\0') return false;
    Line = int(L);
    Column = int(C);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    // "--" ends the options: what follows it is names, also those that
    // begin with '-'. Qt would take its own options (-reverse, -style, ...)
    // from anywhere in the command line, so it is shown only what stands
    // before.
    // --goto, first of all, is ours: Qt is not shown it.
    const char* const GotoOption = "--goto=";
    int Line = 0, Column = 0;
    if (argc > 1 && std::strncmp(argv[1], GotoOption, std::strlen(GotoOption)) == 0) {
        if (!ParsePlace(argv[1] + std::strlen(GotoOption), Line, Column)) {
            std::fprintf(stderr, "orvane: --goto takes LINE or LINE:COLUMN, numbers from 1: %s\n", argv[1]);
            return 2;
        }
        for (int I = 1; I + 1 < argc; ++I) argv[I] = argv[I + 1];
        argv[--argc] = nullptr;
    }
    int QtArgc = argc;
    for (int I = 1; I < argc; ++I)
        if (std::strcmp(argv[I], "--") == 0) {
            QtArgc = I;
            break;
        }
    const std::vector<std::string> Names(argv + std::min(QtArgc + 1, argc), argv + argc);
    if (QtArgc > 1 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (QtArgc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Orvane %s\n", ORVANE_VERSION);
        return 0;
    }
    // Read by the preview's engine when it starts, much later.
    Orvane::PrepareWebEngineEnvironment();
    Orvane::TApplication App(QtArgc, argv);
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Orvane"));
    Orvane::SetApplicationTitle(QStringLiteral("Orvane"));
    // Qt has taken its own options out of argv by now; the first argument
    // left, or else the first after "--", names the document, as bytes,
    // unchanged.
    const std::string DocumentName = QtArgc > 1 ? argv[1] : !Names.empty() ? Names.front() : "";
    std::unique_ptr<Orvane::TFramePad> Pad;
    try {
        Pad = Orvane::CreateMainWindow(DocumentName, Line, Column);
    } catch (const std::exception& E) {
        Orvane::ShowStartupFailure(E, reinterpret_cast<const void*>(&Orvane::CreateMainWindow));
        return 1;
    }
    return App.exec();
}
