// What the tests of the real program do on the X server of their own
// (tests/support/with_xvfb.py starts it): find its windows and press keys
// in them with xdotool, as a user's desktop would.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

namespace TestSupport {

struct TXServer {
    // ":N"; empty where the test was not run under with_xvfb.py.
    QString Display = qEnvironmentVariable("ORVANE_XVFB_DISPLAY");

    // Runs xdotool on this server; its output, trimmed.
    QString Xdotool(const QStringList& Args) const
    {
        QProcess P;
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("DISPLAY", Display);
        P.setProcessEnvironment(Env);
        P.start("xdotool", Args);
        P.waitForFinished(10000);
        return QString::fromLocal8Bit(P.readAllStandardOutput()).trimmed();
    }

    // The names of the mapped windows.
    QStringList Windows() const
    {
        QStringList Names;
        for (const QString& Id : Xdotool({"search", "--onlyvisible", "--name", "."}).split('\n', Qt::SkipEmptyParts))
            Names << Xdotool({"getwindowname", Id});
        return Names;
    }

    // The first mapped window of exactly this name, once there is one.
    QString WaitForWindow(const QString& Name, int TimeoutMs = 20000) const
    {
        QElapsedTimer T;
        T.start();
        while (T.elapsed() < TimeoutMs) {
            const QString Ids =
                Xdotool({"search", "--onlyvisible", "--name", "^" + QRegularExpression::escape(Name) + "$"});
            if (!Ids.isEmpty()) return Ids.split('\n').first();
            QTest::qWait(100);
        }
        return {};
    }

    // Focuses the window and presses the keys in turn.
    void Keys(const QString& Window, const QStringList& Keys) const
    {
        Xdotool({"windowfocus", "--sync", Window});
        for (const QString& K : Keys) {
            Xdotool({"key", "--clearmodifiers", K});
            QTest::qWait(150);
        }
    }
};

} // namespace TestSupport
