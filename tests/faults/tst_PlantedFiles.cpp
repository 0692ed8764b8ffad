// Names planted beside a document by someone else: the copy kept while a
// file is rewritten in place is never the file itself nor another user's
// file, the rewrite writes only the file that was checked, and only the
// user's own copies are told of at a load.
#include "files/DocFile.h"
#include "files/Errors.h"
#include "files/SysSeam.h"
#include "support/TestSupport.h"

#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace Orvane;
using namespace TestSupport;

namespace {

constexpr uid_t Nobody = 65534;

struct stat StatOf(const std::string& Path)
{
    struct stat St {};
    ::lstat(Path.c_str(), &St);
    return St;
}

// The files under Folder (one level, and the state folder's backup folder)
// other than the inode Not, that hold Text.
QStringList HoldingElsewhere(const std::vector<std::string>& Folders, const std::string& Text, const struct stat& Not)
{
    QStringList Found;
    for (const std::string& Folder : Folders) {
        const QDir D(QString::fromStdString(Folder));
        for (const QString& N : D.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            const std::string P = Folder + "/" + N.toStdString();
            const struct stat St = StatOf(P);
            if (St.st_dev == Not.st_dev && St.st_ino == Not.st_ino) continue;
            if (ReadBytes(P) == Text) Found << QString::fromStdString(P);
        }
    }
    return Found;
}

} // namespace

class TestPlantedFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<TDir> State;
    std::string Backups() { return State->Path("orvane/backup"); }

private Q_SLOTS:
    void initTestCase()
    {
        State = std::make_unique<TDir>();
        qputenv("XDG_STATE_HOME", QByteArray::fromStdString(State->Path()));
    }
    void cleanup() { Sys::SetHook({}); }

    // The name of the kept copy already taken by a file: by a hard link of
    // the document itself, or by another user's file that holds the same
    // text. Neither is taken for the copy: the rewrite makes its own, and
    // when the rewrite and the putting back both fail, the old text is
    // whole in a file of its own, which the next load tells of.
    void keptCopyNameTaken_data()
    {
        QTest::addColumn<QString>("Planted");
        QTest::addColumn<bool>("Fails");
        for (bool F : {false, true}) {
            const char* How = F ? ", rewrite fails" : ", rewrite done";
            QTest::addRow("a hard link of the document%s", How) << "link" << F;
            QTest::addRow("another user's file with the old text%s", How) << "other user's" << F;
        }
    }
    void keptCopyNameTaken()
    {
        QFETCH(QString, Planted);
        QFETCH(bool, Fails);
        if (Planted == "other user's" && ::geteuid() != 0) QSKIP("not root: a file of another user is made by root");
        TDir D;
        const std::string Doc = D.Path("doc.htm"), Copy = D.Path(".doc.htm.orvane-backup");
        const std::string Old = "the old text", New = "the new text, longer than the old";
        WriteBytes(Doc, Old);
        // A second name for the document, so that the save rewrites it in place.
        QCOMPARE(::link(Doc.c_str(), D.Path("hard.htm").c_str()), 0);
        if (Planted == "link") {
            QCOMPARE(::link(Doc.c_str(), Copy.c_str()), 0);
        } else {
            WriteBytes(Copy, Old);
            QCOMPARE(::chown(Copy.c_str(), Nobody, Nobody), 0);
        }
        const struct stat Before = StatOf(Doc);

        // Every truncation fails: the new text is written over the old and
        // cannot be cut to its length, nor can the old one put back.
        if (Fails) Sys::SetHook([](const char* C) { return std::string(C) == "ftruncate" ? EIO : 0; });
        auto [Kind, Message] = Raised([&] { WriteDocumentFile(Doc, New.data(), New.size()); });
        Sys::SetHook({});
        QCOMPARE(StatOf(Doc).st_ino, Before.st_ino);
        if (!Fails) {
            QCOMPARE(Kind, std::string());
            QCOMPARE(ReadBytes(Doc), New);
            QVERIFY(HoldingElsewhere({D.Path(), Backups()}, Old, Before).size() <= (Planted == "link" ? 0 : 1));
            return;
        }
        QCOMPARE(Kind, std::string("EWriteError"));
        QVERIFY(ReadBytes(Doc) != Old);
        const QStringList Whole = HoldingElsewhere({D.Path(), Backups()}, Old, Before);
        QVERIFY2(!Whole.isEmpty(), "the old text is nowhere but in the document");
        // Told of at the next load: a copy of this user's, not the document.
        std::vector<std::string> Told = KeptCopiesOf(Doc);
        QCOMPARE(Told.size(), size_t(1));
        QVERIFY(Whole.contains(QString::fromStdString(Told[0])));
        QCOMPARE(StatOf(Told[0]).st_uid, ::geteuid());
        if (Planted == "other user's") QCOMPARE(ReadBytes(Copy), Old); // theirs, untouched
        for (const QString& P : Whole) QFile::remove(P);
    }

    // Between the checks and the rewrite's open, the name is made to mean
    // another file: a link to it, or a hard link of it renamed over the
    // document. The rewrite opens only the file that was checked, so the
    // other file is never written.
    void rewriteOpensWhatWasChecked_data()
    {
        QTest::addColumn<QString>("Swap");
        QTest::newRow("a symbolic link") << "symlink";
        QTest::newRow("another file") << "file";
    }
    void rewriteOpensWhatWasChecked()
    {
        QFETCH(QString, Swap);
        TDir D, Elsewhere;
        const std::string Doc = D.Path("doc.htm"), Victim = Elsewhere.Path("victim.htm");
        WriteBytes(Doc, "old");
        QCOMPARE(::link(Doc.c_str(), D.Path("hard.htm").c_str()), 0);
        WriteBytes(Victim, "precious");
        bool Swapped = false;
        Sys::SetHook([&](const char* C) {
            if (Swapped || std::string(C) != "open") return 0;
            Swapped = true;
            const std::string Temp = D.Path("swap.tmp");
            const int R =
                Swap == "symlink" ? ::symlink(Victim.c_str(), Temp.c_str()) : ::link(Victim.c_str(), Temp.c_str());
            if (R != 0 || ::rename(Temp.c_str(), Doc.c_str()) != 0) return EIO;
            return 0;
        });
        auto [Kind, Message] = Raised([&] { WriteDocumentFile(Doc, "new", 3); });
        Sys::SetHook({});
        QVERIFY(Swapped);
        QCOMPARE(Message, "Cannot create file " + Doc);
        QCOMPARE(ReadBytes(Victim), std::string("precious"));
        QCOMPARE(ReadBytes(D.Path("hard.htm")), std::string("old"));
        QCOMPARE(D.Entries(), (QStringList{"doc.htm", "hard.htm"}));
    }

    // A copy beside the file that differs from it is told of only when it
    // is the user's: owned by them, or, for root, by the file's owner, to
    // whom root's saves give their copies.
    void onlyOwnCopiesTold_data()
    {
        QTest::addColumn<int>("DocOwner");
        QTest::addColumn<int>("CopyOwner");
        QTest::addColumn<bool>("Told");
        QTest::newRow("own copy of own file") << 0 << 0 << true;
        QTest::newRow("another user's copy of own file") << 0 << int(Nobody) << false;
        QTest::newRow("the owner's copy of their file") << int(Nobody) << int(Nobody) << true;
    }
    void onlyOwnCopiesTold()
    {
        QFETCH(int, DocOwner);
        QFETCH(int, CopyOwner);
        QFETCH(bool, Told);
        if (::geteuid() != 0) QSKIP("not root: a file of another user is made by root");
        TDir D;
        const std::string Doc = D.Path("doc.htm"), Copy = D.Path(".doc.htm.orvane-backup");
        WriteBytes(Doc, "the text");
        WriteBytes(Copy, "another text");
        QCOMPARE(::chown(Doc.c_str(), uid_t(DocOwner), gid_t(DocOwner)), 0);
        QCOMPARE(::chown(Copy.c_str(), uid_t(CopyOwner), gid_t(CopyOwner)), 0);
        QCOMPARE(KeptCopiesOf(Doc), Told ? std::vector<std::string>{Copy} : std::vector<std::string>{});
    }
};

QTEST_MAIN(TestPlantedFiles)
#include "tst_PlantedFiles.moc"
