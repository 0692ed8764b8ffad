// Real file systems that fail: a full one, a read-only one, a file that is
// itself a mount point. Each needs mounting, which is tried and the test
// skipped where it is not allowed.
#include "frames/HtmFrame.h"
#include "files/Errors.h"
#include "platform/editor/Memo.h"
#include "support/TestSupport.h"
#include "ui_HtmFrame.h"

#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Orvane;
using namespace TestSupport;

namespace {

// A mount that is undone when the test leaves, whatever happens.
struct TMount {
    std::string Where;
    bool Done = false;
    TMount(const std::string& Source, const std::string& Target, const char* Type, unsigned long Flags,
           const char* Options)
        : Where(Target)
    {
        Done = ::mount(Source.c_str(), Target.c_str(), Type, Flags, Options) == 0;
    }
    ~TMount()
    {
        if (Done) ::umount2(Where.c_str(), MNT_DETACH);
    }
};

QStringList NamesIn(const std::string& Folder)
{
    return QDir(QString::fromStdString(Folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestMounts : public QObject {
    Q_OBJECT

    std::unique_ptr<THtmFrame> Frame;
    TMemo* Memo() { return Frame->Form()->HtmMemo; }
    void Type(size_t Bytes)
    {
        QTest::keyClicks(Memo(), "new ");
        const std::string More(Bytes, 'n');
        Memo()->SendScintilla(TMemo::SCI_APPENDTEXT, More.size(), More.c_str());
    }

private Q_SLOTS:
    void init()
    {
        Frame.reset(new THtmFrame);
        Frame->show();
    }

    // A disk that is really full: the old file stays whole whichever way the
    // save goes (a new file, a rewrite in place of a hard-linked one), and a
    // new document is not left half written.
    void fullDisk_data()
    {
        QTest::addColumn<QString>("Kind");
        QTest::newRow("replace") << "replace";
        QTest::newRow("in place: hard link") << "hardlink";
        QTest::newRow("new file") << "create";
    }
    void fullDisk()
    {
        QFETCH(QString, Kind);
        TDir D;
        const std::string Root = D.Path("small");
        QVERIFY(QDir().mkdir(QString::fromStdString(Root)));
        TMount M("tmpfs", Root, "tmpfs", 0, "size=16k");
        if (!M.Done) QSKIP("cannot mount a file system here");
        const std::string Name = Root + "/doc.htm";
        const std::string Old(6000, 'o');
        if (Kind == "create") {
            Frame->NewFile();
        } else {
            WriteBytes(Name, Old);
            if (Kind == "hardlink") QCOMPARE(::link(Name.c_str(), (Root + "/hard.htm").c_str()), 0);
            Frame->LoadFile(Name);
        }
        const QStringList Before = NamesIn(Root);
        Type(40000);
        auto [Kind2, Message] = Raised([&] { Frame->SaveFile(Name); });
        QCOMPARE(Kind2, std::string("EWriteError"));
        QCOMPARE(Message, std::string("Stream write error"));
        QVERIFY(Frame->Modified());
        QCOMPARE(NamesIn(Root), Before);
        if (Kind != "create") QCOMPARE(ReadBytes(Name), Old);
        if (Kind == "hardlink") QCOMPARE(ReadBytes(Root + "/hard.htm"), Old);

        // Once there is room again, the same save goes through.
        Memo()->SendScintilla(TMemo::SCI_SETTEXT, 0UL, "short");
        Frame->SaveFile(Name);
        QCOMPARE(ReadBytes(Name), std::string("short"));
        QCOMPARE(NamesIn(Root), (Kind == "hardlink" ? QStringList{"doc.htm", "hard.htm"} : QStringList{"doc.htm"}));
    }

    // A file system mounted read-only: loading works, saving is refused
    // with the old file as it was.
    void readOnlyFileSystem()
    {
        TDir D;
        const std::string Root = D.Path("ro");
        QVERIFY(QDir().mkdir(QString::fromStdString(Root)));
        TMount M("tmpfs", Root, "tmpfs", 0, "size=64k");
        if (!M.Done) QSKIP("cannot mount a file system here");
        const std::string Name = Root + "/doc.htm";
        WriteBytes(Name, "old");
        if (::mount("tmpfs", Root.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") != 0)
            QSKIP("cannot remount read-only here");
        Frame->LoadFile(Name);
        QCOMPARE(Memo()->Text(), std::string("old"));
        Type(10);
        for (const std::string& Target : {Name, Root + "/new.htm"}) {
            auto [Kind, Message] = Raised([&] { Frame->SaveFile(Target); });
            QCOMPARE(Kind, std::string("EFCreateError"));
            QCOMPARE(Message, "Cannot create file " + Target);
        }
        QVERIFY(Frame->Modified());
        QCOMPARE(ReadBytes(Name), std::string("old"));
        QCOMPARE(NamesIn(Root), QStringList{"doc.htm"});
    }

    // A file that is a mount point (bind-mounted over another) cannot be
    // renamed over: it is rewritten in place, and both names show the text.
    void bindMountedFile()
    {
        TDir D;
        const std::string Real = D.Path("real.htm"), Shown = D.Path("shown.htm");
        WriteBytes(Real, "old");
        WriteBytes(Shown, "hidden");
        TMount M(Real, Shown, nullptr, MS_BIND, nullptr);
        if (!M.Done) QSKIP("cannot bind-mount here");
        Frame->LoadFile(Shown);
        QCOMPARE(Memo()->Text(), std::string("old"));
        Type(100);
        Frame->SaveFile(Shown);
        QVERIFY(!Frame->Modified());
        QCOMPARE(ReadBytes(Shown), Memo()->Text());
        QCOMPARE(ReadBytes(Real), Memo()->Text());
        QCOMPARE(D.Entries(), (QStringList{"real.htm", "shown.htm"}));
    }
};

QTEST_MAIN(TestMounts)
#include "tst_Mounts.moc"
