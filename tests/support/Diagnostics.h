// The program's diagnostics (platform/application/Logging.h) as a test reads
// them. A Qt Test program's own message handler takes every message into
// the test's log, so what the program would write to standard error is
// recorded here instead: each message of an orvane.* category while a
// TDiagnostics lives, as Qt's own handler would write it (qFormatLogMessage:
// "orvane.files: ..." by default). Other messages go on to the test's log.
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace TestSupport {

class TDiagnostics {
public:
    TDiagnostics()
    {
        QMutexLocker Locked(&Lock());
        Current() = this;
        Previous = qInstallMessageHandler(Record);
    }
    ~TDiagnostics()
    {
        qInstallMessageHandler(Previous);
        QMutexLocker Locked(&Lock());
        Current() = nullptr;
    }
    TDiagnostics(const TDiagnostics&) = delete;
    TDiagnostics& operator=(const TDiagnostics&) = delete;

    // Each message a line, in the order said.
    QStringList Lines() const
    {
        QMutexLocker Locked(&Lock());
        return Said;
    }
    // All of them as standard error would hold them.
    QString Text() const
    {
        const QStringList All = Lines();
        return All.isEmpty() ? QString() : All.join(u'\n') + u'\n';
    }

private:
    QtMessageHandler Previous = nullptr;
    QStringList Said;

    static TDiagnostics*& Current()
    {
        static TDiagnostics* Recording = nullptr;
        return Recording;
    }
    static QMutex& Lock()
    {
        static QMutex M;
        return M;
    }
    static void Record(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
    {
        QtMessageHandler Next = nullptr;
        {
            QMutexLocker Locked(&Lock());
            TDiagnostics* Recording = Current();
            if (!Recording) return;
            if (Context.category && QByteArray(Context.category).startsWith("orvane.")) {
                Recording->Said << qFormatLogMessage(Type, Context, Message);
                return;
            }
            Next = Recording->Previous;
        }
        if (Next) Next(Type, Context, Message);
    }
};

} // namespace TestSupport
