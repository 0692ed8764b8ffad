// The main() of a test of the program's window: the View choices the window
// keeps go to a folder of the test's own, the web engine may be loaded
// later (it needs shared GL contexts set before the application), and
// closing the window does not end the test program.
#pragma once

#include "platform/application/Application.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace TestSupport {

template <class TTest>
int RunWindowTest(int argc, char** argv)
{
    QTemporaryDir Config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config.path()));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Orvane::TApplication App(argc, argv);
    App.setQuitOnLastWindowClosed(false);
    TTest Test;
    return QTest::qExec(&Test, argc, argv);
}

} // namespace TestSupport
