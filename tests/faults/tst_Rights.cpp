// Rights: root is stopped by no mode bit, so the cases where rights are
// missing run the file code as an unprivileged user (setpriv), one load or
// save at a time through a small helper program.
#include "files/DocFile.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Orvane;
using namespace TestSupport;

namespace {

constexpr uid_t Nobody = 65534;

struct TRun {
    int Exit = -1;
    std::string Out;
};

} // namespace

class TestRights : public QObject {
    Q_OBJECT

    QString Helper;
    std::unique_ptr<TDir> Bin, State;

    // Runs the helper as the unprivileged user.
    TRun AsNobody(const QStringList& Args)
    {
        QProcess P;
        // The user's own state folder, where copies go while a file is
        // rewritten in a folder that takes no new file.
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("XDG_STATE_HOME", QString::fromStdString(State->Path()));
        P.setProcessEnvironment(Env);
        P.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", Helper} + Args);
        if (!P.waitForFinished(20000)) return {};
        return {P.exitCode(), P.readAllStandardOutput().toStdString()};
    }
    // A folder of the test's own, owned by Owner with Mode.
    static void Own(const std::string& Path, uid_t Owner, mode_t Mode)
    {
        QCOMPARE(::chown(Path.c_str(), Owner, Owner), 0);
        QCOMPARE(::chmod(Path.c_str(), Mode), 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (::geteuid() != 0) QSKIP("not root: mode bits can be tried only by dropping root's rights");
        if (QStandardPaths::findExecutable("setpriv").isEmpty()) QSKIP("setpriv (util-linux) is not installed");
        // The helper is copied where the unprivileged user may run it: the
        // build folder may lie under a folder closed to others.
        Bin = std::make_unique<TDir>();
        Own(Bin->Path(), 0, 0755);
        State = std::make_unique<TDir>();
        Own(State->Path(), Nobody, 0700);
        Helper = QString::fromStdString(Bin->Path("docfile_helper"));
        QVERIFY(QFile::copy(qEnvironmentVariable("DOCFILE_HELPER"), Helper));
        TRun Probe = AsNobody({"load", "/nonexistent"});
        if (Probe.Exit < 0) QSKIP("cannot run a program as another user here (setpriv failed)");
        QCOMPARE(Probe.Out, std::string("EFOpenError: Cannot open file /nonexistent"));
    }

    void unreadableFile()
    {
        TDir D;
        Own(D.Path(), 0, 0755);
        const std::string Name = D.Path("secret.htm");
        WriteBytes(Name, "secret");
        Own(Name, 0, 0600);
        const QString N = QString::fromStdString(Name);
        QCOMPARE(AsNobody({"load", N}).Out, "EFOpenError: Cannot open file " + Name);
        QCOMPARE(AsNobody({"save", N, "new"}).Out, "EFCreateError: Cannot create file " + Name);
        QCOMPARE(ReadBytes(Name), std::string("secret"));
        QCOMPARE(D.Entries(), QStringList{"secret.htm"});
    }

    // A file its owner made read-only is not replaced behind that: the save
    // is refused, though the folder would take a new file.
    void readOnlyFile()
    {
        TDir D;
        Own(D.Path(), Nobody, 0755);
        const std::string Name = D.Path("locked.htm");
        WriteBytes(Name, "locked");
        Own(Name, Nobody, 0444);
        const QString N = QString::fromStdString(Name);
        QCOMPARE(AsNobody({"load", N}).Out, std::string("loaded locked"));
        QCOMPARE(AsNobody({"save", N, "new"}).Out, "EFCreateError: Cannot create file " + Name);
        QCOMPARE(ReadBytes(Name), std::string("locked"));
        struct stat St;
        QCOMPARE(::stat(Name.c_str(), &St), 0);
        QCOMPARE(St.st_mode & 07777, mode_t(0444));
        QCOMPARE(D.Entries(), QStringList{"locked.htm"});
    }

    // A folder that takes no new file: a writable file in it is rewritten
    // in place, a new one cannot be made, and nothing is left behind.
    void readOnlyFolder()
    {
        TDir D;
        Own(D.Path(), 0, 0755);
        const std::string Name = D.Path("doc.htm");
        WriteBytes(Name, "old text, longer than the new");
        Own(Name, Nobody, 0640);
        struct stat Before;
        QCOMPARE(::stat(Name.c_str(), &Before), 0);
        QCOMPARE(AsNobody({"save", QString::fromStdString(Name), "new"}).Out, std::string("saved"));
        QCOMPARE(ReadBytes(Name), std::string("new"));
        struct stat After;
        QCOMPARE(::stat(Name.c_str(), &After), 0);
        QCOMPARE(After.st_ino, Before.st_ino);
        QCOMPARE(After.st_mode & 07777, mode_t(0640));
        QCOMPARE(After.st_uid, Nobody);
        // The copy kept meanwhile went to the user's state folder, and is gone.
        QVERIFY(QDir(QString::fromStdString(State->Path("orvane/backup"))).exists());
        QVERIFY(QDir(QString::fromStdString(State->Path("orvane/backup"))).isEmpty());

        const std::string Fresh = D.Path("fresh.htm");
        QCOMPARE(AsNobody({"save", QString::fromStdString(Fresh), "x"}).Out,
                 "EFCreateError: Cannot create file " + Fresh);
        QCOMPARE(D.Entries(), QStringList{"doc.htm"});
    }

    // A file of another user that this one may write: saved in place, so
    // that it keeps its owner and mode.
    void othersFileAsUser()
    {
        TDir D;
        Own(D.Path(), Nobody, 0755);
        const std::string Name = D.Path("shared.htm");
        WriteBytes(Name, "old");
        Own(Name, 0, 0666);
        QCOMPARE(AsNobody({"save", QString::fromStdString(Name), "new"}).Out, std::string("saved"));
        QCOMPARE(ReadBytes(Name), std::string("new"));
        struct stat St;
        QCOMPARE(::stat(Name.c_str(), &St), 0);
        QCOMPARE(St.st_uid, uid_t(0));
        QCOMPARE(St.st_mode & 07777, mode_t(0666));
        QCOMPARE(D.Entries(), QStringList{"shared.htm"});
    }

    // In a shared folder, a copy beside the user's file is told of at a
    // load only when it is the user's own, not when another user put it there.
    void copiesOfOthersNotTold()
    {
        TDir D;
        Own(D.Path(), 0, 01777);
        const std::string Name = D.Path("doc.htm"), Copy = D.Path(".doc.htm.orvane-backup");
        WriteBytes(Name, "text");
        Own(Name, Nobody, 0644);
        WriteBytes(Copy, "planted");
        for (uid_t CopyOwner : {uid_t(0), Nobody}) {
            Own(Copy, CopyOwner, 0644);
            QCOMPARE(AsNobody({"load", QString::fromStdString(Name)}).Out,
                     "loaded text" + (CopyOwner == Nobody ? "\ncopy kept as " + Copy : std::string()));
        }
    }

    // Root saving a user's file gives it back to its owner with its mode.
    void othersFileAsRoot()
    {
        TDir D;
        const std::string Name = D.Path("users.htm");
        WriteBytes(Name, "old");
        QCOMPARE(::chown(Name.c_str(), Nobody, Nobody), 0);
        QCOMPARE(::chmod(Name.c_str(), 0604), 0);
        WriteDocumentFile(Name, "new", 3);
        QCOMPARE(ReadBytes(Name), std::string("new"));
        struct stat St;
        QCOMPARE(::stat(Name.c_str(), &St), 0);
        QCOMPARE(St.st_uid, Nobody);
        QCOMPARE(St.st_gid, gid_t(Nobody));
        QCOMPARE(St.st_mode & 07777, mode_t(0604));
        QCOMPARE(D.Entries(), QStringList{"users.htm"});
    }
};

QTEST_MAIN(TestRights)
#include "tst_Rights.moc"
