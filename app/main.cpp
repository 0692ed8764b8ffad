#include "frames/HtmFrame.h"
#include "platform/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    Orvane::SetApplicationTitle(QStringLiteral("Orvane"));
    Orvane::THtmFrame Frame;
    Frame.NewFile();
    Frame.show();
    return App.exec();
}
