// The window when the user's inotify watches are used up, as IDEs and sync
// tools can leave them: before anything else, the program puts itself in a
// user namespace of its own whose watch limit is 0, so that every
// inotify_add_watch really fails with ENOSPC while the rest of the machine
// keeps its watches. The file is then looked at every few seconds and at
// each activation, and that is said once on standard error.
#include "app/FPad.h"
#include "app/FPadForm.h"
#include "frames/HtmFrame.h"
#include "platform/editor/Memo.h"
#include "support/Diagnostics.h"
#include "support/PadFixture.h"
#include "support/TestSupport.h"
#include "support/WindowTestMain.h"
#include "ui_HtmFrame.h"

#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

using namespace Orvane;
using namespace TestSupport;

namespace {

bool WriteFile(const char* Path, const std::string& Text)
{
    const int Fd = ::open(Path, O_WRONLY | O_CLOEXEC);
    if (Fd < 0) return false;
    const bool Ok = ::write(Fd, Text.data(), Text.size()) == ssize_t(Text.size());
    return ::close(Fd) == 0 && Ok;
}

// Empty where the watches are used up now; otherwise why they could not be.
std::string UseUpWatches()
{
    const uid_t Uid = ::geteuid();
    const gid_t Gid = ::getegid();
    if (::unshare(CLONE_NEWUSER) != 0) return std::string("no user namespace: ") + std::strerror(errno);
    // The same ids inside as outside, so that files keep their owners.
    if (!WriteFile("/proc/self/setgroups", "deny") ||
        !WriteFile("/proc/self/uid_map", std::to_string(Uid) + " " + std::to_string(Uid) + " 1") ||
        !WriteFile("/proc/self/gid_map", std::to_string(Gid) + " " + std::to_string(Gid) + " 1"))
        return std::string("cannot map the user's ids: ") + std::strerror(errno);
    if (!WriteFile("/proc/sys/user/max_inotify_watches", "0"))
        return std::string("cannot lower the namespace's watch limit: ") + std::strerror(errno);
    const int Fd = ::inotify_init1(IN_CLOEXEC);
    if (Fd < 0) return std::string("no inotify: ") + std::strerror(errno);
    const int Wd = ::inotify_add_watch(Fd, "/", IN_MODIFY);
    const int Err = errno;
    ::close(Fd);
    if (Wd >= 0 || Err != ENOSPC) return "a watch could still be added";
    return {};
}

} // namespace

class TestNoWatches : public TPadFixture {
    Q_OBJECT

private Q_SLOTS:

    // The first file that cannot be watched is said on standard error once,
    // and not again for later loads and saves, of it or of another file.
    // The order of the tests matters here: this one is first.
    void saidOnceOnStandardError()
    {
        const std::string Path = Dir->Path("doc.htm"), Other = Dir->Path("other.htm");
        WriteBytes(Path, "doc");
        WriteBytes(Other, "other");
        TDiagnostics Err;
        Start(Path);
        Pad->OpenDocument(Other);
        Pad->OpenDocument(Path);
        QTest::keyClick(Memo(), Qt::Key_X);
        Pad->SaveActionExecute();
        const QString Said = Err.Text();
        const QString Line = "orvane.files: " + QCoreApplication::applicationName() + ": " +
                             QString::fromStdString(Path) +
                             " cannot be watched for changes by other programs (no file watch could be added); it is "
                             "looked at every 2 seconds and when the window is activated instead\n";
        QVERIFY2(Said.count(Line) == 1, qPrintable(Said));
        QVERIFY2(!Said.contains(QString::fromStdString(Other) + " cannot be watched"), qPrintable(Said));
    }

    // While the window is active (no activation to look at the file): a
    // file deleted makes the document modified, and a file made again
    // under its name is asked about, within a few seconds.
    void lookedAtEveryFewSeconds()
    {
        const std::string Path = Dir->Path("doc.htm");
        WriteBytes(Path, "old");
        // Opened after the window is active: no activation follows to look.
        Start({});
        Pad->OpenDocument(Path);
        QCOMPARE(::unlink(Path.c_str()), 0);
        QTRY_VERIFY_WITH_TIMEOUT(Frame->Modified(), 3 * TFileFrame::PollMs);
        QCOMPARE(Pad->Form()->StatusBar->PanelText(ModifiedPanel), QStringLiteral("Modified"));
        QCOMPARE(Memo()->Text(), std::string("old"));

        auto Seen = std::make_shared<QStringList>();
        WhenModal(
            [=](QWidget* W) {
                *Seen << static_cast<QMessageBox*>(W)->text();
                W->findChild<QAbstractButton*>(QStringLiteral("Yes"))->click();
            },
            20000);
        WriteBytes(Path, "made again");
        QTRY_VERIFY_WITH_TIMEOUT(!Seen->isEmpty(), 3 * TFileFrame::PollMs);
        QCOMPARE(*Seen, QStringList{QString::fromStdString(Path) +
                                    " has been changed by another program.\nReload it and lose your changes?"});
        QCOMPARE(Memo()->Text(), std::string("made again"));
        QVERIFY(!Frame->Modified());
    }

    // Exit with the file just deleted asks, though nothing told of it.
    void exitAsks()
    {
        const std::string Path = Dir->Path("doc.htm");
        WriteBytes(Path, "the only copy");
        Start(Path);
        QCOMPARE(::unlink(Path.c_str()), 0);
        auto Seen = std::make_shared<QString>();
        WhenModal([=](QWidget* W) {
            *Seen = static_cast<QMessageBox*>(W)->text();
            W->findChild<QAbstractButton*>(QStringLiteral("Yes"))->click();
        });
        Pad->ExitActionExecute();
        QCOMPARE(*Seen, QStringLiteral("Save changes?"));
        QCOMPARE(ReadBytes(Path), std::string("the only copy"));
        QVERIFY(!Pad->isVisible());
    }
};

int main(int argc, char** argv)
{
    // Before any thread is made: a process with threads cannot change its
    // user namespace.
    const std::string Why = UseUpWatches();
    if (!Why.empty()) {
        std::printf("SKIP: the watches cannot be used up here (%s)\n", Why.c_str());
        return 0;
    }
    return RunWindowTest<TestNoWatches>(argc, argv);
}

#include "tst_NoWatches.moc"
