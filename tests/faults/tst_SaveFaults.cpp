// Every system call of a save, failed one at a time through the seam, on the
// real frame: whatever fails, the file on disk is the old text or the new
// one, no temporary file stays behind, an error is raised whenever the file
// is not the new text, and the document stays modified when the save did
// not complete.
#include "frames/HtmFrame.h"
#include "files/Errors.h"
#include "platform/editor/Memo.h"
#include "files/SysSeam.h"
#include "support/TestSupport.h"
#include "ui_HtmFrame.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace Orvane;
using namespace TestSupport;

namespace {

// The errors worth trying for each call: what the call really gives when a
// disk fills, a device fails, a signal comes or rights are missing.
std::vector<int> ErrorsFor(const std::string& Call)
{
    if (Call == "write") return {ENOSPC, EIO, EDQUOT, EINTR, Sys::ShortWrite};
    if (Call == "open") return {EACCES, EPERM, ENOSPC, EMFILE, EINTR};
    if (Call == "fsync") return {EIO, ENOSPC, EINTR};
    if (Call == "close") return {EIO, EINTR};
    if (Call == "rename") return {EXDEV, EPERM, EACCES, EBUSY, EIO, ENOSPC};
    if (Call == "read") return {EIO, EINTR};
    if (Call == "ftruncate") return {EIO, EPERM, EINTR};
    if (Call == "fchmod" || Call == "fchown") return {EPERM, EIO};
    if (Call == "readfolder") return {EACCES, EIO};
    if (Call == "access") return {EACCES, EROFS, EIO};
    // ENOTSUP from listxattr says the file system keeps no attributes: there
    // are none to lose, and the save rightly goes on without.
    if (Call == "listxattr") return {EIO, ERANGE, EACCES};
    if (Call == "getxattr") return {EIO, ENOTSUP, ERANGE};
    if (Call == "fsetxattr") return {EPERM, ENOTSUP, ENOSPC};
    return {EIO, EACCES}; // stat, lstat, fstat, readlink, unlink
}

std::string ErrorName(int Err)
{
    if (Err == Sys::ShortWrite) return "short";
    const char* N = strerrordesc_np(Err);
    return N ? N : std::to_string(Err);
}

// Calls that a signal interrupts and that must simply be tried again: the
// save goes through as if nothing had happened.
bool MustRetry(const std::string& Call, int Err)
{
    return (Err == EINTR && (Call == "write" || Call == "fsync" || Call == "read" || Call == "open" ||
                             Call == "close" || Call == "ftruncate")) ||
           Err == Sys::ShortWrite;
}

// Counts the calls and fails the one at FailAt; Base is a fault that holds
// for the whole save (a file system that refuses renames, ...).
struct TInjector {
    std::vector<std::string> Calls;
    int FailAt = -1;
    int Err = 0;
    // A fault that stays: every later call of the same name fails too (a
    // disk that is full, a device that is gone).
    bool Sticky = false;
    std::function<int(const std::string& Call, int Nth)> Base;
    std::map<std::string, int> Seen;

    void Install()
    {
        Calls.clear();
        Seen.clear();
        Sys::SetHook([this](const char* C) {
            const int I = int(Calls.size());
            Calls.push_back(C);
            const int Nth = ++Seen[C];
            if (I == FailAt || (Sticky && FailAt >= 0 && I > FailAt && Calls[size_t(FailAt)] == C)) return Err;
            return Base ? Base(C, Nth) : 0;
        });
    }
};

// An access control list that lets one more user read the file.
std::string AclLettingNobodyRead()
{
    return PosixAcl({{AclOwner, 6}, {AclUser, 4, 65534}, {AclGroup, 4}, {AclMask, 4}, {AclOthers, 0}});
}

std::map<std::string, std::string> Attributes(const std::string& Path)
{
    std::map<std::string, std::string> Got;
    char Names[4096];
    ssize_t Len = ::listxattr(Path.c_str(), Names, sizeof Names);
    for (ssize_t At = 0; At < Len; At += ssize_t(std::strlen(Names + At)) + 1) {
        char Value[4096];
        ssize_t V = ::getxattr(Path.c_str(), Names + At, Value, sizeof Value);
        Got[Names + At] = std::string(Value, size_t(V > 0 ? V : 0));
    }
    return Got;
}

} // namespace

class TestSaveFaults : public QObject {
    Q_OBJECT

    std::unique_ptr<THtmFrame> Frame;
    TMemo* Memo() { return Frame->Form()->HtmMemo; }
    // Where copies go while a file is rewritten in place, when its own
    // folder takes none: the test's own.
    std::unique_ptr<TDir> StateDir;

private Q_SLOTS:
    void initTestCase()
    {
        StateDir = std::make_unique<TDir>();
        qputenv("XDG_STATE_HOME", StateDir->Dir.path().toLocal8Bit());
    }
    void init()
    {
        Frame.reset(new THtmFrame);
        Frame->show();
    }
    void cleanup() { Sys::SetHook({}); }

    void everyCallOfASave_data()
    {
        QTest::addColumn<QString>("Kind");
        QTest::addColumn<bool>("Sticky");
        QTest::newRow("replace a file") << "replace" << false;
        QTest::newRow("create a file") << "create" << false;
        QTest::newRow("through a symbolic link") << "symlink" << false;
        QTest::newRow("with an access list and a tag") << "xattr" << false;
        QTest::newRow("replace with short writes") << "short" << false;
        QTest::newRow("in place: hard link") << "hardlink" << false;
        QTest::newRow("in place: hard link, short writes") << "hardlink-short" << false;
        QTest::newRow("in place: rename refused") << "norename" << false;
        QTest::newRow("in place: folder takes no new file") << "nonewfile" << false;
        QTest::newRow("in place: owner cannot be kept") << "noowner" << false;
        // Faults that stay. Not for the rewrite in place: there the old text
        // goes back through the same calls, and a device that fails every
        // write cannot take it back.
        QTest::newRow("replace a file, fault stays") << "replace" << true;
        QTest::newRow("create a file, fault stays") << "create" << true;
        QTest::newRow("replace with short writes, fault stays") << "short" << true;
    }
    void everyCallOfASave()
    {
        QFETCH(QString, Kind);
        QFETCH(bool, Sticky);
        const mode_t Mask = ::umask(022);
        ::umask(Mask);

        TInjector Inject;
        Inject.Sticky = Sticky;
        if (Kind.endsWith("short"))
            Inject.Base = [](const std::string& C, int) { return C == "write" ? Sys::ShortWrite : 0; };
        if (Kind == "norename") Inject.Base = [](const std::string& C, int) { return C == "rename" ? EXDEV : 0; };
        if (Kind == "nonewfile") // the first open of a save is the temporary file's
            Inject.Base = [](const std::string& C, int Nth) { return C == "open" && Nth == 1 ? EACCES : 0; };
        if (Kind == "noowner") Inject.Base = [](const std::string& C, int) { return C == "fchown" ? EPERM : 0; };

        // One case: a fresh folder with the old file, the frame holding it
        // with the user's typing, then a save with the injector in place.
        struct TCase {
            std::unique_ptr<TDir> D;
            std::string Name, Doc, Old, New;
            bool HadOld = true;
            std::map<std::string, std::string> Attributes;
        };
        auto Prepare = [&]() {
            TCase C;
            C.D = std::make_unique<TDir>();
            C.Name = C.D->Path("doc.htm");
            C.Doc = C.Name;
            C.Old = "old\r\ncontent\r\n" + std::string(3000, 'o');
            if (Kind == "create") {
                C.HadOld = false;
                Frame->NewFile();
            } else {
                if (Kind == "symlink") {
                    C.Doc = C.D->Path("real.htm");
                    [&] { QCOMPARE(::symlink("real.htm", C.Name.c_str()), 0); }();
                }
                WriteBytes(C.Doc, C.Old);
                ::chmod(C.Doc.c_str(), 0640);
                if (Kind.startsWith("hardlink")) ::link(C.Doc.c_str(), C.D->Path("hard.htm").c_str());
                if (Kind == "noowner") ::chown(C.Doc.c_str(), 65534, 65534);
                if (Kind == "xattr") {
                    const std::string Acl = AclLettingNobodyRead();
                    [&] {
                        QCOMPARE(::setxattr(C.Doc.c_str(), "user.orvane.tag", "kept", 4, 0), 0);
                        QCOMPARE(::setxattr(C.Doc.c_str(), "system.posix_acl_access", Acl.data(), Acl.size(), 0), 0);
                    }();
                    C.Attributes = Attributes(C.Doc);
                }
                Frame->LoadFile(C.Name);
            }
            QTest::keyClicks(Memo(), "new ");
            const std::string More(5000, 'n');
            Memo()->SendScintilla(TMemo::SCI_APPENDTEXT, More.size(), More.c_str());
            C.New = Memo()->Text();
            return C;
        };
        const std::string Before = "before.htm";
        auto Save = [&](TCase& C) -> std::optional<std::string> {
            Inject.Install();
            try {
                Frame->SaveFile(C.Name);
            } catch (const Exception& E) {
                Sys::SetHook({});
                return std::string(E.KindName()) + ": " + E.Message();
            }
            Sys::SetHook({});
            return std::nullopt;
        };
        auto Leftovers = [&](const TCase& C) {
            QStringList L = C.D->Entries();
            for (const char* Known : {"doc.htm", "real.htm", "hard.htm"}) L.removeAll(Known);
            return L;
        };

        // The calls of one clean save.
        std::vector<std::string> Calls;
        {
            TCase C = Prepare();
            QVERIFY(!Save(C));
            Calls = Inject.Calls;
            QCOMPARE(ReadBytes(C.Doc), C.New);
            QCOMPARE(Leftovers(C), QStringList());
            QVERIFY(Attributes(C.Doc) == C.Attributes);
        }
        QVERIFY(Calls.size() > 3);

        int Cases = 0;
        QStringList Failures;
        auto Check = [&](bool Ok, const QString& What) {
            if (!Ok) Failures << What;
        };
        for (int K = 0; K < int(Calls.size()); ++K) {
            for (int Err : ErrorsFor(Calls[size_t(K)])) {
                if (Err == Sys::ShortWrite && Calls[size_t(K)] != "write") continue;
                if (Sticky && (Err == EINTR || Err == Sys::ShortWrite)) continue; // retried for ever
                const QString Where = QString("call %1 (%2) fails with %3")
                                          .arg(K)
                                          .arg(QString::fromStdString(Calls[size_t(K)]))
                                          .arg(QString::fromStdString(ErrorName(Err)));
                TCase C = Prepare();
                const std::string NameBefore = Frame->FileName();
                Inject.FailAt = K;
                Inject.Err = Err;
                const std::optional<std::string> Error = Save(C);
                Inject.FailAt = -1;
                ++Cases;
                qInfo("%s: %s -> %s", qPrintable(Kind), qPrintable(Where), Error ? Error->c_str() : "saved");

                const bool Present = Exists(C.Doc);
                const std::string Disk = Present ? ReadBytes(C.Doc) : std::string();
                const bool IsNew = Present && Disk == C.New;
                const bool IsOld = C.HadOld ? Present && Disk == C.Old : !Present;
                Check(IsOld || IsNew, (Where + ": the file holds something else"));
                Check(IsNew || Error, (Where + ": the old text stayed and no error was raised"));
                if (Error) {
                    Check(Frame->Modified(), (Where + ": not modified after " + QString::fromStdString(*Error)));
                    Check(Frame->FileName() == NameBefore, Where + ": name changed");
                } else {
                    Check(!Frame->Modified(), (Where));
                    Check(Frame->FileName() == C.Name, Where + ": name not set");
                }
                if (MustRetry(Calls[size_t(K)], Err))
                    Check(!Error, (Where + ": not retried: " + QString::fromStdString(Error.value_or(""))));
                if (Present) {
                    struct stat St;
                    ::stat(C.Doc.c_str(), &St);
                    Check((St.st_mode & 07777) == (C.HadOld ? mode_t(0640) : (0666 & ~Mask)), Where + ": mode changed");
                    if (Kind == "noowner") Check(St.st_uid == 65534, Where + ": owner changed");
                    if (Kind == "xattr") Check(Attributes(C.Doc) == C.Attributes, Where + ": attributes lost");
                    if (Kind.startsWith("hardlink")) {
                        Check(St.st_nlink == 2 && ReadBytes(C.D->Path("hard.htm")) == Disk, Where + ": hard link cut");
                    }
                }
                if (Kind == "symlink") {
                    struct stat St;
                    QVERIFY(::lstat(C.Name.c_str(), &St) == 0 && S_ISLNK(St.st_mode));
                }
                // A temporary file may only stay where removing it was what
                // failed, and then the next save takes it away. The copy of
                // the old text kept during a rewrite in place stays too where
                // its removal failed: it holds the old text, and no save
                // takes away a copy that differs from the file.
                QStringList Left = Leftovers(C);
                if (!Left.isEmpty()) Check(Calls[size_t(K)] == "unlink", (Where + ": left " + Left.join(' ')));
                const std::string Kept = C.D->Path(".doc.htm.orvane-backup");
                if (Left.contains(".doc.htm.orvane-backup"))
                    Check(ReadBytes(Kept) == C.Old, Where + ": the kept copy is not the old text");
                Check(QDir(StateDir->Dir.path() + "/orvane/backup").isEmpty(),
                      Where + ": a copy left in the state folder");

                // The next save, with nothing failing, completes and cleans up.
                Check(!Save(C), Where + ": the next save failed");
                Left = Leftovers(C);
                if (Exists(Kept) && ReadBytes(Kept) == C.Old && Calls[size_t(K)] == "unlink")
                    Left.removeAll(".doc.htm.orvane-backup");
                Check(ReadBytes(C.Doc) == C.New && Left.isEmpty() && !Frame->Modified(),
                      Where + ": the next save did not complete and clean up: " + Left.join(' '));
                Check(QDir(StateDir->Dir.path() + "/orvane/backup").isEmpty(),
                      Where + ": the next save left a copy in the state folder");
            }
        }
        qInfo("%s: %d calls in a save, %d faults tried", qPrintable(Kind), int(Calls.size()), Cases);
        QVERIFY2(Failures.isEmpty(), qPrintable("\n" + Failures.join('\n')));
    }
};

QTEST_MAIN(TestSaveFaults)
#include "tst_SaveFaults.moc"
