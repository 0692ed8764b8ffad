#include "app/FPad.h"
#include "app/FrameKinds.h"
#include "platform/application/Application.h"
#include "platform/preview/WebBrowser.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace Orvane {

// The main window with its frame, which it owns; shown once the frame
// holds its document.
std::unique_ptr<TFramePad> CreateMainWindow(const std::string& DocumentName)
{
    auto Pad = std::make_unique<TFramePad>();
    // Of the kind the document is, so that no frame is made only to go.
    TFileFrame* Frame = MakeFrame(DocumentKindOf(DocumentName), Pad.get()).release();
    Pad->AttachFrame(Frame, DocumentName);
    return Pad;
}

} // namespace Orvane

namespace {
const char* const Usage = "Usage: orvane [FILE]\n"
                          "A small editor for HTML files: the source on the Text page, the saved file\n"
                          "rendered on the Preview page. FILE is opened at start; without it a new\n"
                          "document noname.htm is started in the current directory.\n"
                          "\n"
                          "  --help     show this help and exit\n"
                          "  --version  show the version and exit\n"
                          "  --         end of the options: FILE may begin with '-'\n";
}

int main(int argc, char** argv)
{
    // "--" ends the options: what follows it is names, also those that
    // begin with '-'. Qt would take its own options (-reverse, -style, ...)
    // from anywhere in the command line, so it is shown only what stands
    // before.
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
        Pad = Orvane::CreateMainWindow(DocumentName);
    } catch (const std::exception& E) {
        Orvane::ShowStartupFailure(E, reinterpret_cast<const void*>(&Orvane::CreateMainWindow));
        return 1;
    }
    return App.exec();
}
