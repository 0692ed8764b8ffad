// The HTML frame in a bare main window: opens the file named by the first
// argument (else a new document) and saves it on Ctrl+S, as the main window
// does, with nothing else around it.
#include "frames/HtmFrame.h"
#include "platform/Application.h"

#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QShortcut>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    QApplication App(argc, argv);
    Orvane::SetApplicationTitle(QStringLiteral("Orvane"));
    QMainWindow Window;
    Window.resize(600, 450);
    auto* Frame = new Orvane::THtmFrame;
    Window.setCentralWidget(Frame);
    if (argc > 1)
        Frame->LoadFile(argv[1]);
    else
        Frame->NewFile();
    auto* Save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &Window);
    QObject::connect(Save, &QShortcut::activated, Frame,
                     [Frame] { Orvane::Guard([Frame] { Frame->SaveFile(Frame->FileName()); }); });
    Window.show();
    return App.exec();
}
