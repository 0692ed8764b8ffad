// Files that are not what a document file should be, and names that are
// hard to pass on: each gives a clear error and changes nothing, or works
// with the name byte for byte; nothing blocks.
#include "frames/HtmFrame.h"
#include "files/DocFile.h"
#include "files/Errors.h"
#include "platform/editor/Memo.h"
#include "files/SysSeam.h"
#include "support/TestSupport.h"
#include "ui_HtmFrame.h"

#include <QtTest>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Orvane;
using namespace TestSupport;

namespace {

struct TStringSink : TTextSink {
    std::string Text;
    void Reserve(size_t Bytes) override { Text.reserve(Bytes); }
    void Append(const char* Data, size_t Count) override { Text.append(Data, Count); }
};

// Puts a pipe on standard input for as long as it lives; its write end
// stays open, so that a blocking read of it would never end.
struct TPipeOnStdin {
    int Saved = ::dup(0);
    int Ends[2] = {-1, -1};
    TPipeOnStdin()
    {
        if (::pipe(Ends) == 0) ::dup2(Ends[0], 0);
    }
    ~TPipeOnStdin()
    {
        ::dup2(Saved, 0);
        ::close(Saved);
        ::close(Ends[0]);
        ::close(Ends[1]);
    }
};

// Names as bytes: Qt's folder listing and removal take names as UTF-8 and
// cannot handle the others.
std::vector<std::string> NamesIn(const std::string& Folder)
{
    std::vector<std::string> Names;
    if (DIR* D = ::opendir(Folder.c_str())) {
        while (const dirent* E = ::readdir(D))
            if (std::string(E->d_name) != "." && std::string(E->d_name) != "..") Names.push_back(E->d_name);
        ::closedir(D);
    }
    return Names;
}

struct TRawDir {
    std::string Root;
    TRawDir()
    {
        char T[] = "/tmp/tst_HostileFiles-XXXXXX";
        Root = ::mkdtemp(T);
    }
    ~TRawDir()
    {
        ::nftw(
            Root.c_str(), [](const char* P, const struct stat*, int, FTW*) { return ::remove(P); }, 16,
            FTW_DEPTH | FTW_PHYS);
    }
    std::string Path(const std::string& Name) const { return Root + "/" + Name; }
};

} // namespace

class TestHostileFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<THtmFrame> Frame;
    TMemo* Memo() { return Frame->Form()->HtmMemo; }
    struct TState {
        std::string Text, FileName;
        bool Modified, EditorShown;
        bool operator==(const TState& O) const
        {
            return Text == O.Text && FileName == O.FileName && Modified == O.Modified && EditorShown == O.EditorShown;
        }
    };
    TState State() { return {Memo()->Text(), Frame->FileName(), Frame->Modified(), !Memo()->isHidden()}; }

private Q_SLOTS:
    void init()
    {
        Frame.reset(new THtmFrame);
        Frame->show();
    }
    void cleanup() { Sys::SetHook({}); }

    // What cannot be a document is refused at once, on load and on save,
    // and the document stays as it was: its text, name and modified flag.
    void refusedAndNothingChanged_data()
    {
        QTest::addColumn<QString>("What");
        QTest::addColumn<bool>("Save");
        for (bool Save : {false, true}) {
            const char* Op = Save ? "save to " : "load ";
            for (const char* What : {"/dev/full", "/dev/zero", "/dev/stdin", "socket", "dangling link", "link cycle"}) {
                if (!Save || (std::string(What) != "dangling link")) // saving through one makes its target
                    QTest::newRow(qPrintable(QString(Op) + What)) << QString(What) << Save;
            }
        }
    }
    void refusedAndNothingChanged()
    {
        QFETCH(QString, What);
        QFETCH(bool, Save);
        TDir D;
        WriteBytes(D.Path("doc.htm"), "old");
        Frame->LoadFile(D.Path("doc.htm"));
        QTest::keyClicks(Memo(), "typed ");
        const TState Before = State();

        std::string Name = What.toStdString();
        int Socket = -1;
        if (What == "socket") {
            Name = D.Path("socket");
            Socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un A{};
            A.sun_family = AF_UNIX;
            std::snprintf(A.sun_path, sizeof A.sun_path, "%s", Name.c_str());
            QCOMPARE(::bind(Socket, reinterpret_cast<sockaddr*>(&A), sizeof A), 0);
        } else if (What == "dangling link") {
            Name = D.Path("dangling.htm");
            QCOMPARE(::symlink("nowhere.htm", Name.c_str()), 0);
        } else if (What == "link cycle") {
            Name = D.Path("a.htm");
            QCOMPARE(::symlink("b.htm", Name.c_str()), 0);
            QCOMPARE(::symlink("a.htm", D.Path("b.htm").c_str()), 0);
        }
        const QStringList EntriesBefore = D.Entries();

        std::pair<std::string, std::string> Got;
        {
            TPipeOnStdin Pipe;
            Got = Raised([&] { Save ? Frame->SaveFile(Name) : Frame->LoadFile(Name); });
        }
        if (Socket >= 0) ::close(Socket);
        QCOMPARE(Got.first, std::string(Save ? "EFCreateError" : "EFOpenError"));
        QCOMPARE(Got.second, (Save ? "Cannot create file " : "Cannot open file ") + Name);
        QVERIFY(State() == Before);
        QCOMPARE(D.Entries(), EntriesBefore);
        QCOMPARE(ReadBytes(D.Path("doc.htm")), std::string("old"));
    }

    // A file whose size says 0 but that holds text loads what it holds.
    void procFileLoadsWhatItHolds()
    {
        struct stat St;
        QCOMPARE(::stat("/proc/self/status", &St), 0);
        QCOMPARE(St.st_size, off_t(0));
        Frame->LoadFile("/proc/self/status");
        const std::string Text = Memo()->Text();
        QVERIFY(Text.rfind("Name:\t", 0) == 0);
        QVERIFY(Text.find("\r\nPid:\t") != std::string::npos);
        QCOMPARE(NormaliseLineBreaks(Text), Text);
        QVERIFY(Text.size() > 500);
        QCOMPARE(Frame->FileName(), std::string("/proc/self/status"));
        QVERIFY(!Frame->Modified());
    }

    // A file that grows while it is read: what is there at the end is read,
    // and one that never stops growing ends at the capacity, not in a hang.
    void fileThatGrowsWhileRead()
    {
        TDir D;
        const std::string Name = D.Path("growing.htm");
        WriteBytes(Name, "start\n");
        const int Writer = ::open(Name.c_str(), O_WRONLY | O_APPEND);
        QVERIFY(Writer >= 0);
        const std::string Piece(65536, 'g');
        int Reads = 0, Growths = 3;
        Sys::SetHook([&](const char* C) {
            if (std::string(C) == "read" && Growths-- > 0) {
                ++Reads;
                if (::write(Writer, Piece.data(), Piece.size()) != ssize_t(Piece.size())) return EIO;
            }
            return 0;
        });
        TStringSink Sink;
        ReadDocumentFile(Name, 1 << 20, Sink);
        QCOMPARE(Sink.Text, "start\r\n" + Piece + Piece + Piece);

        Growths = 1 << 30;
        TStringSink Endless;
        auto [Kind, Message] = Raised([&] { ReadDocumentFile(Name, 1 << 20, Endless); });
        Sys::SetHook({});
        ::close(Writer);
        QCOMPARE(Kind, std::string("EOutOfResources"));
        QCOMPARE(Message, std::string("Text exceeds memo capacity"));
        QVERIFY(Reads < 100);
    }

    // Names are passed on as they are: open, save, reload and save again,
    // with the file on disk under exactly that name and nothing else left.
    void namesKeptByteForByte_data()
    {
        QTest::addColumn<QByteArray>("Name");
        QTest::newRow("space") << QByteArray("my page.htm");
        QTest::newRow("hash") << QByteArray("a#b.htm");
        QTest::newRow("question mark") << QByteArray("what?.htm");
        QTest::newRow("percent") << QByteArray("100%20.htm");
        QTest::newRow("leading dash") << QByteArray("-rf.htm");
        QTest::newRow("newline") << QByteArray("two\nlines.htm");
        QTest::newRow("not UTF-8") << QByteArray("caf\xe9\xff.htm");
        QTest::newRow("folder with all of them") << QByteArray("d #?%\n\xe9/-x.htm");
        QTest::newRow("255 bytes") << QByteArray(251, 'n') + ".htm";
    }
    void namesKeptByteForByte()
    {
        QFETCH(QByteArray, Name);
        TRawDir D;
        const std::string Rel = Name.toStdString();
        if (size_t Slash = Rel.find('/'); Slash != std::string::npos)
            QCOMPARE(::mkdir(D.Path(Rel.substr(0, Slash)).c_str(), 0755), 0);
        const std::string Path = D.Path(Rel);
        WriteBytes(Path, "one\n");

        Frame->LoadFile(Path);
        QCOMPARE(Memo()->Text(), std::string("one\r\n"));
        QCOMPARE(Frame->FileName(), Path);
        QTest::keyClicks(Memo(), "x");
        Frame->SaveFile(Frame->FileName());
        QCOMPARE(ReadBytes(Path), std::string("xone\r\n"));
        Frame->ReloadFile();
        QCOMPARE(Memo()->Text(), std::string("xone\r\n"));
        QCOMPARE(Frame->FileName(), Path);

        // The same from the folder itself, with the name relative.
        const QString Old = QDir::currentPath();
        QVERIFY(::chdir(D.Root.c_str()) == 0);
        QTest::keyClicks(Memo(), "y");
        Frame->SaveFile(Rel);
        const std::string Saved = ReadBytes(Rel);
        QDir::setCurrent(Old);
        QCOMPARE(Saved, std::string("yxone\r\n"));
        QCOMPARE(Frame->FileName(), Rel);

        // Only the file is there, under its own name: no temporary file left.
        const std::string Folder = Path.substr(0, Path.rfind('/'));
        QCOMPARE(NamesIn(Folder), std::vector<std::string>{Path.substr(Folder.size() + 1)});
        struct stat St;
        QCOMPARE(::lstat(Path.c_str(), &St), 0);
        QVERIFY(S_ISREG(St.st_mode));
    }

    // A new file whose name is as long as the system allows: its temporary
    // file's name must fit too, and be told from another long name's.
    void longNewNames()
    {
        for (size_t Length : {240, 241, 242, 250, 254, 255}) {
            TDir D;
            const std::string Name = D.Path(std::string(Length - 4, 'l') + ".htm");
            const std::string Sibling = D.Path(std::string(Length - 4, 'l') + ".html"); // same first 251 bytes
            Frame->NewFile();
            QTest::keyClicks(Memo(), "new");
            auto [Kind, Message] = Raised([&] { Frame->SaveFile(Name); });
            QVERIFY2(Kind.empty(), qPrintable(QString("%1 bytes: %2").arg(Length).arg(Message.c_str())));
            QCOMPARE(ReadBytes(Name), std::string("new"));
            if (Length < 255) {
                Frame->SaveFile(Sibling);
                QCOMPARE(ReadBytes(Sibling), std::string("new"));
            }
            QTest::keyClicks(Memo(), "again ");
            Frame->SaveFile(Name);
            QCOMPARE(ReadBytes(Name), std::string("newagain "));
            QCOMPARE(D.Entries().size(), Length < 255 ? 2 : 1);
        }
        // One byte more is more than any folder holds.
        TDir D;
        const std::string TooLong = D.Path(std::string(256, 'l'));
        QCOMPARE(Raised([&] { Frame->SaveFile(TooLong); }).second, "Cannot create file " + TooLong);
        QCOMPARE(D.Entries(), QStringList());
    }
};

QTEST_MAIN(TestHostileFiles)
#include "tst_HostileFiles.moc"
