// The error box and the guard on the real frame: the box keeps the words
// the user knows, standard error gets the system's reason beside them, under
// a category that can be turned off.
#include "files/SysSeam.h"
#include "frames/HtmFrame.h"
#include "platform/application/Application.h"
#include "files/Errors.h"
#include "platform/widgets/FileDialog.h"
#include "platform/editor/Memo.h"
#include "support/Diagnostics.h"
#include "support/TestSupport.h"
#include "ui_HtmFrame.h"

#include <QLoggingCategory>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <cstring>

using namespace Orvane;
using namespace TestSupport;

namespace {

// What the program says on standard error while Fn runs.
template <typename F>
QString StandardErrorOf(F&& Fn)
{
    TDiagnostics Said;
    Fn();
    return Said.Text();
}

// A document whose save fails with a full disk.
void SaveOnFullDisk(THtmFrame& Frame, const std::string& Name)
{
    Sys::SetHook([](const char* C) { return std::strcmp(C, "write") == 0 ? ENOSPC : 0; });
    Frame.SaveFile(Name);
}

} // namespace

class TestErrorBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        Sys::SetHook({});
        QLoggingCategory::setFilterRules(QString());
        CancelPendingAnswers();
    }

    // The same box for a full disk and a refused write; standard error tells
    // them apart. A failure that is no system call's has no reason to give.
    void systemReasonOnStandardError_data()
    {
        QTest::addColumn<QString>("Action"); // "save", or "create" (the Open dialog's new file)
        QTest::addColumn<QString>("Call");   // the call that fails, or "" for none
        QTest::addColumn<int>("Err");
        QTest::addColumn<QString>("Box");
        QTest::newRow("disk full") << "save"
                                   << "write" << ENOSPC << "Stream write error.";
        QTest::newRow("write refused") << "save"
                                       << "write" << EACCES << "Stream write error.";
        QTest::newRow("device fails at the sync") << "save"
                                                  << "fsync" << EIO << "Stream write error.";
        QTest::newRow("no room for the file") << "save"
                                              << "open" << ENOSPC << "Cannot create file %s.";
        QTest::newRow("a folder in the way") << "save"
                                             << "" << 0 << "Cannot create file %s.";
        QTest::newRow("new file in a missing folder") << "create"
                                                      << "" << ENOENT << "Cannot create file %s.";
    }
    void systemReasonOnStandardError()
    {
        QFETCH(QString, Action);
        QFETCH(QString, Call);
        QFETCH(int, Err);
        QFETCH(QString, Box);
        TDir D;
        THtmFrame Frame;
        Frame.NewFile();
        QTest::keyClicks(Frame.Form()->HtmMemo, "<p>");
        std::string Name = D.Path(Action == "create" ? "gone/doc.htm" : "doc.htm");
        if (!Call.isEmpty())
            Sys::SetHook([=](const char* C) { return Call == C ? Err : 0; });
        else if (Action == "save")
            QVERIFY(QDir().mkdir(QString::fromStdString(Name)));

        auto Seen = AnswerBox();
        bool Ran = true;
        const QString Log = StandardErrorOf([&] {
            Ran = Guard([&] {
                if (Action == "create")
                    CreateEmptyFile(Name);
                else
                    Frame.SaveFile(Name);
            });
        });
        Sys::SetHook({});

        QVERIFY(!Ran);
        QVERIFY(Seen->Seen);
        QString Message = QString(Box).replace("%s", QString::fromStdString(Name));
        QCOMPARE(Seen->Text, Message);
        QCOMPARE(Seen->Icon, QMessageBox::Critical);
        const QStringList Lines = Log.split('\n', Qt::SkipEmptyParts);
        if (Err == 0) {
            QCOMPARE(Lines, QStringList());
        } else {
            Message.chop(1); // the full stop is the box's
            const QString Line = "orvane.errors: " + QCoreApplication::applicationName() + ": " + Message + ": " +
                                 QString::fromLocal8Bit(std::strerror(Err));
            QCOMPARE(Lines, QStringList{Line});
        }
    }

    // The reason is said unless its category, orvane.errors, is turned off
    // (QT_LOGGING_RULES for a user); the box is shown either way.
    void reasonTurnedOff_data()
    {
        QTest::addColumn<QString>("Rules");
        QTest::addColumn<bool>("Said");
        QTest::newRow("as it starts") << "" << true;
        QTest::newRow("turned off") << "orvane.errors.warning=false" << false;
        QTest::newRow("every category of the program off") << "orvane.*=false" << false;
        QTest::newRow("another category off") << "orvane.files.warning=false" << true;
        QTest::newRow("off, then on again") << "orvane.errors.warning=false\norvane.errors.warning=true" << true;
    }
    void reasonTurnedOff()
    {
        QFETCH(QString, Rules);
        QFETCH(bool, Said);
        QLoggingCategory::setFilterRules(Rules);
        TDir D;
        THtmFrame Frame;
        Frame.NewFile();
        QTest::keyClicks(Frame.Form()->HtmMemo, "<p>");
        auto Seen = AnswerBox();
        const QString Log = StandardErrorOf([&] { Guard([&] { SaveOnFullDisk(Frame, D.Path("doc.htm")); }); });
        QVERIFY(Seen->Seen);
        QCOMPARE(Seen->Text, QStringLiteral("Stream write error."));
        const QString Line = "orvane.errors: " + QCoreApplication::applicationName() +
                             ": Stream write error: " + QString::fromLocal8Bit(std::strerror(ENOSPC)) + "\n";
        QCOMPARE(Log, Said ? Line : QString());
    }

    // An error on another thread: the box is built and shown on the GUI
    // thread, and the failing thread does not wait for it.
    void guardOnAnotherThread()
    {
        auto BoxThread = std::make_shared<QThread*>(nullptr);
        auto Text = std::make_shared<QString>();
        auto Seen = WhenModal([=](QWidget* W) {
            *BoxThread = W->thread();
            *Text = static_cast<QMessageBox*>(W)->text();
            static_cast<QMessageBox*>(W)->button(QMessageBox::Ok)->click();
        });
        bool Ran = true;
        QThread* GuardThread =
            QThread::create([&] { Ran = Guard([] { throw EWriteError("Stream write error", EIO); }); });
        GuardThread->start();
        QVERIFY(GuardThread->wait(10000)); // no box held it
        QVERIFY(!Ran);
        QTRY_VERIFY(*Seen);
        QCOMPARE(*BoxThread, QCoreApplication::instance()->thread());
        QCOMPARE(*Text, QStringLiteral("Stream write error."));
        delete GuardThread;
    }
};

QTEST_MAIN(TestErrorBox)
#include "tst_ErrorBox.moc"
