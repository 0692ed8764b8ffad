// The main() of a test of the program's windows, the preview's among them,
// in the program's own order: the web engine's environment, then the
// application object, and nothing set before it that the program does not
// set. The shared GL context comes as it comes in the program: when the
// engine first starts, or, where the test links the engine in, from the
// engine's own start-up routine with the application. The View choices the
// window keeps go to a folder of the test's own, and closing the window
// does not end the test program.
#pragma once

#include "app/FPad.h"
#include "frames/HtmFrame.h"
#include "platform/application/Application.h"
#include "platform/preview/WebBrowser.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace TestSupport {

template <class TTest>
int RunWindowTest(int argc, char** argv)
{
    QTemporaryDir Config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config.path()));
    Orvane::PrepareWebEngineEnvironment();
    Orvane::TApplication App(argc, argv);
    App.setQuitOnLastWindowClosed(false);
    TTest Test;
    return QTest::qExec(&Test, argc, argv);
}

} // namespace TestSupport
