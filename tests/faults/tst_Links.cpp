// Symbolic links planted by another user: in a folder where everyone may
// make files and only the owner may remove them (sticky, like /tmp), a
// save follows a link only when the link belongs to this user or to the
// folder's owner, as the kernel's protected_symlinks rule does, whatever
// the machine's setting. Elsewhere links are followed as always.
#include "files/DocFile.h"
#include "support/TestSupport.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Orvane;
using namespace TestSupport;

namespace {
constexpr uid_t Nobody = 65534;
}

class TestLinks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (::geteuid() != 0) QSKIP("not root: a link owned by another user can only be made by root (chown -h)");
    }

    void linksOfOtherUsers_data()
    {
        QTest::addColumn<int>("FolderMode");
        QTest::addColumn<int>("FolderOwner");
        QTest::addColumn<int>("LinkOwner");
        QTest::addColumn<bool>("Dangling");
        QTest::addColumn<bool>("Followed");
        QTest::newRow("sticky, another user's link") << 01777 << 0 << int(Nobody) << false << false;
        QTest::newRow("sticky, another user's dangling link") << 01777 << 0 << int(Nobody) << true << false;
        QTest::newRow("sticky, own link") << 01777 << 0 << 0 << false << true;
        QTest::newRow("sticky, the folder owner's link") << 01777 << int(Nobody) << int(Nobody) << false << true;
        QTest::newRow("sticky, not writable by all") << 01775 << 0 << int(Nobody) << false << true;
        QTest::newRow("writable by all, not sticky") << 0777 << 0 << int(Nobody) << false << true;
        QTest::newRow("plain folder") << 0755 << 0 << int(Nobody) << true << true;
    }
    void linksOfOtherUsers()
    {
        QFETCH(int, FolderMode);
        QFETCH(int, FolderOwner);
        QFETCH(int, LinkOwner);
        QFETCH(bool, Dangling);
        QFETCH(bool, Followed);
        TDir Shared, Victim;
        QCOMPARE(::chown(Shared.Path().c_str(), uid_t(FolderOwner), gid_t(FolderOwner)), 0);
        QCOMPARE(::chmod(Shared.Path().c_str(), mode_t(FolderMode)), 0);
        const std::string Target = Victim.Path("target.htm");
        if (!Dangling) WriteBytes(Target, "precious");
        const std::string Link = Shared.Path("doc.htm");
        QCOMPARE(::symlink(Target.c_str(), Link.c_str()), 0);
        QCOMPARE(::lchown(Link.c_str(), uid_t(LinkOwner), gid_t(LinkOwner)), 0);

        // Directly, and at the end of a chain that starts with a link of
        // this user's own in a plain folder.
        TDir Own;
        const std::string Chain = Own.Path("chain.htm");
        QCOMPARE(::symlink(Link.c_str(), Chain.c_str()), 0);
        for (const std::string& Name : {Link, Chain}) {
            auto [Kind, Message] = Raised([&] { WriteDocumentFile(Name, "new", 3); });
            if (Followed) {
                QCOMPARE(Kind, std::string());
                QCOMPARE(ReadBytes(Target), std::string("new"));
            } else {
                QCOMPARE(Message, "Cannot create file " + Name);
                QCOMPARE(Exists(Target), !Dangling);
                if (!Dangling) QCOMPARE(ReadBytes(Target), std::string("precious"));
            }
            struct stat St;
            QCOMPARE(::lstat(Link.c_str(), &St), 0);
            QVERIFY(S_ISLNK(St.st_mode));
            QCOMPARE(Shared.Entries(), QStringList{"doc.htm"});
            QCOMPARE(Victim.Entries(), Followed || !Dangling ? QStringList{"target.htm"} : QStringList());
        }
    }

    // The same rule for a link that stands for a folder on the way to the
    // file ("/shared/proj -> /victim/dir"), not only for the file's own name.
    void linksOnTheWay_data() { linksOfOtherUsers_data(); }
    void linksOnTheWay()
    {
        QFETCH(int, FolderMode);
        QFETCH(int, FolderOwner);
        QFETCH(int, LinkOwner);
        QFETCH(bool, Dangling);
        QFETCH(bool, Followed);
        TDir Shared, Victim;
        QCOMPARE(::chown(Shared.Path().c_str(), uid_t(FolderOwner), gid_t(FolderOwner)), 0);
        QCOMPARE(::chmod(Shared.Path().c_str(), mode_t(FolderMode)), 0);
        // Dangling here: the file the save would make is not there yet.
        const std::string Target = Victim.Path("doc.htm");
        if (!Dangling) WriteBytes(Target, "precious");
        const std::string Link = Shared.Path("proj");
        QCOMPARE(::symlink(Victim.Path().c_str(), Link.c_str()), 0);
        QCOMPARE(::lchown(Link.c_str(), uid_t(LinkOwner), gid_t(LinkOwner)), 0);

        // Straight through the link, and through it after a link of this
        // user's own in a plain folder that leads to the shared one.
        TDir Own;
        const std::string Way = Own.Path("way");
        QCOMPARE(::symlink(Shared.Path().c_str(), Way.c_str()), 0);
        for (const std::string& Name : {Link + "/doc.htm", Way + "/./proj//doc.htm"}) {
            auto [Kind, Message] = Raised([&] { WriteDocumentFile(Name, "new", 3); });
            if (Followed) {
                QCOMPARE(Kind, std::string());
                QCOMPARE(ReadBytes(Target), std::string("new"));
            } else {
                QCOMPARE(Message, "Cannot create file " + Name);
                QCOMPARE(Exists(Target), !Dangling);
                if (!Dangling) QCOMPARE(ReadBytes(Target), std::string("precious"));
            }
            QCOMPARE(Shared.Entries(), QStringList{"proj"});
            QCOMPARE(Victim.Entries(), Followed || !Dangling ? QStringList{"doc.htm"} : QStringList());
        }
    }
};

QTEST_MAIN(TestLinks)
#include "tst_Links.moc"
