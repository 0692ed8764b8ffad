#include "frames/HtmFrame.h"
#include "platform/Application.h"

#include <QApplication>
#include <unistd.h>

int main(int argc, char** argv)
{
    // The preview's web view is made after the application object; it needs
    // shared contexts set before. As root only, Chromium's sandbox cannot run.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    QApplication App(argc, argv);
    Orvane::SetApplicationTitle(QStringLiteral("Orvane"));
    Orvane::THtmFrame Frame;
    Frame.NewFile();
    Frame.show();
    return App.exec();
}
