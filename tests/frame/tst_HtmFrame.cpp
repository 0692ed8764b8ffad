// The HTML frame on the real editor: files in and out, notifications,
// states, and every failure with a real fault where one can be made.
#include "frames/HtmFrame.h"
#include "files/Errors.h"
#include "platform/editor/Memo.h"
#include "platform/preview/WebBrowser.h"
#include "files/SysSeam.h"
#include "support/TestSupport.h"
#include "ui_HtmFrame.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <iterator>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Orvane;
using namespace TestSupport;

namespace {

// Every umask call of this process, counted. The mask is the whole
// process's: a save that set it, even for a moment, would change the files
// that Qt's and the web engine's threads create meanwhile.
std::atomic<int> UmaskCalls{0};

} // namespace

// Takes the place of the C library's function: the program's own definition is found first when a
// call is bound, also for calls from shared libraries. It goes to the kernel directly, since
// calling umask() by name here would call itself.
extern "C" mode_t umask(mode_t Mask) noexcept
{
    ++UmaskCalls;
    return mode_t(::syscall(SYS_umask, Mask));
}

namespace {

// One way for a save to fail, and what it must raise.
struct TSaveFault {
    // Document is saved over and fails through the hook. For the other three the test makes the
    // obstacle itself on disk, or leaves the folder out, and sets no hook.
    enum TTarget { Document, MissingFolder, Directory, Fifo };
    const char* Row;
    TTarget Target;   // what the save is pointed at
    const char* Call; // the seam call that fails, the first time it is made
    int Err;          // with this
    int ShortWrites;  // writes made short before the one that fails
    int RewriteErr;   // then the rewrite in place fails at its first write with this
    const char* Kind; // the error raised
    int SysError;     // the errno it carries
};
// In the row "rename refused, rewrite fails", rename gives EXDEV, the save then writes into the
// old file instead, and the first write of that gives ENOSPC. The error must carry ENOSPC, the
// reason of the last attempt, and not EXDEV. Rows without a call are those whose target is not the
// document.
const TSaveFault SaveFaults[] = {
    {"disk full at first write", TSaveFault::Document, "write", ENOSPC, 0, 0, "EWriteError", ENOSPC},
    {"short writes then full", TSaveFault::Document, "write", ENOSPC, 3, 0, "EWriteError", ENOSPC},
    {"fsync fails", TSaveFault::Document, "fsync", EIO, 0, 0, "EWriteError", EIO},
    {"temporary file refused", TSaveFault::Document, "open", EACCES, 0, ENOSPC, "EWriteError", ENOSPC},
    {"rename refused, rewrite fails", TSaveFault::Document, "rename", EXDEV, 0, ENOSPC, "EWriteError", ENOSPC},
    {"missing folder", TSaveFault::MissingFolder, nullptr, 0, 0, 0, "EFCreateError", ENOENT},
    // Not a system call's failure: the name is no regular file.
    {"a directory", TSaveFault::Directory, nullptr, 0, 0, 0, "EFCreateError", 0},
    {"a FIFO", TSaveFault::Fifo, nullptr, 0, 0, 0, "EFCreateError", 0},
};

// What a failed load or save has to leave alone, taken before and after and compared as a whole.
struct TFrameState {
    std::string Text, FileName;
    bool Modified, EditorShown, PreviewTab;
    bool operator==(const TFrameState& O) const
    {
        return Text == O.Text && FileName == O.FileName && Modified == O.Modified && EditorShown == O.EditorShown &&
               PreviewTab == O.PreviewTab;
    }
};

} // namespace

class TestHtmFrame : public QObject {
    Q_OBJECT

    std::unique_ptr<THtmFrame> Frame;
    // Looked up at each call, since init() replaces the frame and with it the memo.
    TMemo* Memo() { return Frame->Form()->HtmMemo; }
    bool PreviewTabShown()
    {
        auto* P = Frame->Form()->PageControl;
        // A hidden tab keeps its place in the tab widget, so the sheet's index can be found in
        // both states.
        return P->isTabVisible(P->indexOf(Frame->Form()->HtmSheet));
    }
    TFrameState State()
    {
        // isHidden() asks whether the memo itself was hidden. isVisible() would also depend on the
        // window and on the current tab.
        return {Memo()->Text(), Frame->FileName(), Frame->Modified(), !Memo()->isHidden(), PreviewTabShown()};
    }
    // Every OnModifiedChange, as the Modified value seen at the time.
    QList<bool> Heard;

private Q_SLOTS:
    void init()
    {
        Frame.reset(new THtmFrame);
        Frame->resize(500, 400);
        Frame->show();
        Heard.clear();
        // Connected after the frame is built and shown, so Heard holds only what the test itself
        // causes.
        connect(Frame.get(), &TFileFrame::OnModifiedChange, this,
                [this](TFileFrame* Sender) { Heard << Sender->Modified(); });
    }
    void cleanup()
    {
        // Runs after a failed check too. A hook left in place would hold references to variables
        // of a test that has returned, and would make calls in the next test fail.
        Sys::SetHook({});
        Frame.reset();
    }

    void createdWithNoDocument()
    {
        THtmFrame F;
        QCOMPARE(F.FileName(), std::string());
        QVERIFY(!F.Modified());
        QVERIFY(F.Form()->HtmMemo->isHidden());
        QVERIFY(!F.Form()->PageControl->isTabVisible(1));
        QCOMPARE(F.Form()->PageControl->currentWidget(), F.Form()->TextSheet);
        QCOMPARE(F.Filter(), std::string("Web files (*.htm;*.html;*.css;*.js;*.mjs)|*.htm;*.html;*.css;*.js;*.mjs|"
                                         "Htm files (*.htm;*.html)|*.htm;*.html|Stylesheets (*.css)|*.css|"
                                         "Scripts (*.js;*.mjs)|*.js;*.mjs|All files (*.*)|*.*"));
        QCOMPARE(F.Form()->PageControl->tabPosition(), QTabWidget::South);
        QCOMPARE(F.Form()->PageControl->tabText(0), QString("Text"));
        QCOMPARE(F.Form()->PageControl->tabText(1), QString("Preview"));
        QCOMPARE(F.Form()->PageControl->statusTip(), QString("Save file to view preview"));
        QCOMPARE(F.Form()->HtmMemo->statusTip(), QString("Text editor"));
        QCOMPARE(F.Form()->Shape1->maximumHeight(), 5);
    }

    // What is saved after a load is the file's bytes with their line breaks
    // made CR LF, whatever the bytes are; a file that is no text (a NUL
    // says so) keeps its breaks as they are.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("File");
        QTest::addColumn<QByteArray>("Saved");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("no break at end") << QByteArray("a") << QByteArray("a");
        QTest::newRow("LF") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR") << QByteArray("a\rb\r") << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR LF kept") << QByteArray("a\r\nb") << QByteArray("a\r\nb");
        QTest::newRow("LF CR is two") << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb");
        QTest::newRow("mixed") << QByteArray("\r\r\n\n\n\r") << QByteArray("\r\n\r\n\r\n\r\n\r\n");
        QTest::newRow("NUL kept") << QByteArray("a\0b\nc\0", 6) << QByteArray("a\0b\nc\0", 6);
        QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe\x80\xc3(\xe2\x82")
                                       << QByteArray("\xff\xfe\x80\xc3(\xe2\x82");
        QTest::newRow("U+00A0") << QByteArray("a\xc2\xa0 b") << QByteArray("a\xc2\xa0 b");
        QByteArray All;
        for (int I = 0; I < 256; ++I) All += char(I);
        QTest::newRow("all 256 bytes") << All << All;
    }
    void roundTrip()
    {
        QFETCH(QByteArray, File);
        QFETCH(QByteArray, Saved);
        TDir D;
        WriteBytes(D.Path("in.htm"), File.toStdString());
        Frame->LoadFile(D.Path("in.htm"));
        QCOMPARE(QByteArray::fromStdString(Memo()->Text()), Saved);
        Frame->SaveFile(D.Path("out.htm"));
        QCOMPARE(QByteArray::fromStdString(ReadBytes(D.Path("out.htm"))), Saved);
    }

    void loadPlacesCaretAtStartWithNothingToUndo()
    {
        TDir D;
        std::string Long;
        // 500 lines of 300 characters, enough to scroll both down and to the right before the
        // second load.
        for (int I = 0; I < 500; ++I) Long += std::string(300, 'x') + "\n";
        WriteBytes(D.Path("a.htm"), Long);
        WriteBytes(D.Path("b.htm"), "second");
        Frame->LoadFile(D.Path("a.htm"));
        Memo()->SendScintilla(TMemo::SCI_DOCUMENTEND);
        Memo()->SendScintilla(TMemo::SCI_SETXOFFSET, 400);
        QTest::keyClicks(Memo(), "typed");
        Frame->LoadFile(D.Path("b.htm"));
        QCOMPARE(Memo()->SendScintilla(TMemo::SCI_GETCURRENTPOS), 0L);
        QCOMPARE(Memo()->SendScintilla(TMemo::SCI_GETFIRSTVISIBLELINE), 0L);
        QCOMPARE(Memo()->SendScintilla(TMemo::SCI_GETXOFFSET), 0L);
        // Undo must not lead back into the document that was open before.
        QCOMPARE(Memo()->SendScintilla(TMemo::SCI_CANUNDO), 0L);
        QCOMPARE(Memo()->SendScintilla(TMemo::SCI_GETEOLMODE), long(TMemo::SC_EOL_CRLF));
        QCOMPARE(Memo()->Text(), std::string("second"));
    }

    void notifications()
    {
        TDir D;
        WriteBytes(D.Path("full.htm"), "<p>\n");
        WriteBytes(D.Path("empty.htm"), "");

        Frame->LoadFile(D.Path("full.htm"));
        // Putting text in is heard as a change with Modified true, then the flag is cleared and
        // heard as false. An empty file puts nothing in, so the next load gives just the false.
        QCOMPARE(Heard, (QList<bool>{true, false}));
        Heard.clear();
        Frame->LoadFile(D.Path("empty.htm"));
        QCOMPARE(Heard, (QList<bool>{false}));

        Heard.clear();
        Memo()->setFocus();
        QTest::keyClicks(Memo(), "ab");
        // One notification for each edit, even though Modified was already true at the second.
        QCOMPARE(Heard, (QList<bool>{true, true}));
        QCOMPARE(Memo()->Text(), std::string("ab"));

        // Typing over a selection is one edit.
        Heard.clear();
        Memo()->SendScintilla(TMemo::SCI_SELECTALL);
        QTest::keyClick(Memo(), 'z');
        QCOMPARE(Heard, (QList<bool>{true}));

        Heard.clear();
        QTest::keyClick(Memo(), Qt::Key_Z, Qt::ControlModifier); // undo
        // The undo of the typed-over selection brings back two letters and removes one, and is
        // heard once as well.
        QCOMPARE(Heard, (QList<bool>{true}));

        Heard.clear();
        Frame->SaveFile(D.Path("saved.htm"));
        QCOMPARE(Heard, (QList<bool>{false}));
        Heard.clear();
        Frame->ReloadFile();
        // The first two come from loading the text again, and the reload adds one more false.
        // Without a document that last one is all that is heard, as the end of this test shows.
        QCOMPARE(Heard, (QList<bool>{true, false, false}));
        Heard.clear();
        Frame->NewFile(); // empties the editor without an edit
        QCOMPARE(Heard, (QList<bool>{false}));
        Heard.clear();
        Frame->CloseFile();
        QCOMPARE(Heard, (QList<bool>{false}));
        Heard.clear();
        Frame->ReloadFile();
        QCOMPARE(Heard, (QList<bool>{false}));
    }

    void statesFollowTheDocument()
    {
        TDir D;
        WriteBytes(D.Path("a.htm"), "x");
        auto* P = Frame->Form()->PageControl;
        Frame->LoadFile(D.Path("a.htm"));
        QVERIFY(!Memo()->isHidden());
        QVERIFY(PreviewTabShown());
        // The preview tab comes back at its old place, and the text tab stays in front.
        QCOMPARE(P->indexOf(Frame->Form()->HtmSheet), 1);
        QCOMPARE(P->currentWidget(), Frame->Form()->TextSheet);
        Frame->CloseFile();
        QCOMPARE(Frame->FileName(), std::string());
        QVERIFY(Memo()->isHidden());
        QVERIFY(!PreviewTabShown());
        // Closing empties the editor as well as hiding it.
        QCOMPARE(Memo()->TextLength(), size_t(0));

        // New: the current folder's noname.htm, nothing looked up on disk.
        const QString Old = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(D.Path()));
        Frame->NewFile();
        QCOMPARE(Frame->FileName(), D.Path("noname.htm"));
        // In the root folder the path already ends with a slash, and the name must not get a
        // second one.
        QDir::setCurrent("/");
        Frame->NewFile();
        QCOMPARE(Frame->FileName(), std::string("/noname.htm"));
        QDir::setCurrent(Old);
        QVERIFY(!Frame->Modified());
        QVERIFY(!Memo()->isHidden());
        QVERIFY(PreviewTabShown());
        // The new document exists only in the editor until it is saved.
        QVERIFY(!Exists(D.Path("noname.htm")));
    }

    // A current folder that was removed has no path to give: the new
    // document is named in it still, never in some other folder, and the
    // preview of a relative name points at no other folder's file.
    void removedCurrentFolder()
    {
        TDir D;
        const std::string Gone = D.Path("gone");
        QVERIFY(QDir().mkdir(QString::fromStdString(Gone)));
        const QString Old = QDir::currentPath();
        // Linux lets a process stay in a folder that is then removed, but can no longer give its
        // path. Both names have to be made while this lasts.
        QCOMPARE(::chdir(Gone.c_str()), 0);
        QCOMPARE(::rmdir(Gone.c_str()), 0);
        Frame->NewFile();
        const QUrl Url = TWebBrowser::FileUrl("doc.htm");
        // Left before the checks: a failing one returns at once and would leave the later tests in
        // a folder that is gone.
        QDir::setCurrent(Old);
        QCOMPARE(Frame->FileName(), std::string("./noname.htm"));
        // An empty folder path joined with "/" and the name would give /doc.htm, a file in the
        // root folder.
        QVERIFY2(Url != QUrl::fromLocalFile("/doc.htm"), qPrintable(Url.toString()));
        QVERIFY2(!Url.toLocalFile().startsWith('/'), qPrintable(Url.toString()));
    }

    // A relative name stays relative.
    void namesAreKeptAsPassed()
    {
        TDir D;
        const QString Old = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(D.Path()));
        // The relative name lands in the temporary folder, which was made current just above.
        WriteBytes("rel.htm", "r");
        Frame->LoadFile("rel.htm");
        QCOMPARE(Frame->FileName(), std::string("rel.htm"));
        Frame->SaveFile("./other.htm");
        // Not even the "./" is taken off: the name is given back as it was passed, while the file
        // lands in the folder it stands for.
        QCOMPARE(Frame->FileName(), std::string("./other.htm"));
        QDir::setCurrent(Old);
        QCOMPARE(ReadBytes(D.Path("other.htm")), std::string("r"));
    }

    // A relative name is resolved when the file is loaded or saved: the
    // current folder moving afterwards changes nothing of where the document
    // is saved, reloaded from or previewed.
    void relativeNameKeepsItsFile()
    {
        TDir D, Elsewhere;
        const QString Old = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(D.Path()));
        WriteBytes("rel.htm", "r");
        Frame->LoadFile("rel.htm");
        // The name stays relative, and the full path worked out at the load is kept beside it.
        QCOMPARE(Frame->FilePath(), D.Path("rel.htm"));
        QDir::setCurrent(QString::fromStdString(Elsewhere.Path()));
        // The caret is at the start after a load, so the text becomes "xr".
        QTest::keyClicks(Memo(), "x");
        // Saving under the document's own name goes to the file it was loaded from, though the
        // same name now points into another folder.
        Frame->SaveFile(Frame->FileName());
        QCOMPARE(Frame->FileName(), std::string("rel.htm"));
        QCOMPARE(ReadBytes(D.Path("rel.htm")), std::string("xr"));
        QVERIFY(!Exists(Elsewhere.Path("rel.htm")));
        // Changed behind the frame's back, so the reload proves which of the two folders is read.
        WriteBytes(D.Path("rel.htm"), "changed");
        Frame->ReloadFile();
        QCOMPARE(Memo()->Text(), std::string("changed"));
        // A new relative name is resolved against the folder of its save.
        Frame->SaveFile("new.htm");
        QCOMPARE(Frame->FilePath(), Elsewhere.Path("new.htm"));
        QCOMPARE(ReadBytes(Elsewhere.Path("new.htm")), std::string("changed"));
        QDir::setCurrent(Old);
    }

    // A load that fails changes nothing: not the editor, not the name, not
    // the modified flag, not what is shown.
    void failedLoadChangesNothing_data()
    {
        // What is also the file's name in the temporary folder, except for the device. A %s in
        // Message stands for the full name; the two messages without one are compared as they are.
        QTest::addColumn<QString>("What");
        QTest::addColumn<QString>("Kind");
        QTest::addColumn<QString>("Message");
        QTest::newRow("missing") << "missing"
                                 << "EFOpenError"
                                 << "Cannot open file %s";
        QTest::newRow("directory") << "directory"
                                   << "EFOpenError"
                                   << "Cannot open file %s";
        QTest::newRow("fifo") << "fifo"
                              << "EFOpenError"
                              << "Cannot open file %s";
        QTest::newRow("socket") << "socket"
                                << "EFOpenError"
                                << "Cannot open file %s";
        QTest::newRow("device") << "/dev/zero"
                                << "EFOpenError"
                                << "Cannot open file %s";
        QTest::newRow("past capacity") << "sparse"
                                       << "EOutOfResources"
                                       << "Text exceeds memo capacity";
        QTest::newRow("read error") << "readerror"
                                    << "EReadError"
                                    << "Stream read error";
    }
    void failedLoadChangesNothing()
    {
        QFETCH(QString, What);
        QFETCH(QString, Kind);
        QFETCH(QString, Message);
        TDir D;
        WriteBytes(D.Path("old.htm"), "old text");
        Frame->LoadFile(D.Path("old.htm"));
        // Typed text makes the state worth keeping: a load that cleared the flag or the editor
        // before it failed would show in the comparison.
        QTest::keyClicks(Memo(), "typed ");
        const TFrameState Before = State();
        QVERIFY(Before.Modified);

        std::string Name = D.Path(What.toStdString());
        int SocketFd = -1;
        if (What == "directory") QVERIFY(QDir().mkdir(QString::fromStdString(Name)));
        // Nobody writes to this FIFO. An ordinary open for reading would wait for a writer, so the
        // load has to refuse it without waiting.
        if (What == "fifo") QCOMPARE(::mkfifo(Name.c_str(), 0600), 0);
        if (What == "socket") {
            SocketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un A{};
            A.sun_family = AF_UNIX;
            std::snprintf(A.sun_path, sizeof A.sun_path, "%s", Name.c_str());
            // Binding creates the socket's file under that name. The descriptor stays open until
            // the load is over.
            QCOMPARE(::bind(SocketFd, reinterpret_cast<sockaddr*>(&A), sizeof A), 0);
        }
        // The comma makes the empty file first and then passes its name on. Stretching it to one
        // byte past the capacity leaves a hole, so hardly any disk space is used.
        if (What == "sparse") QCOMPARE(::truncate((WriteBytes(Name, ""), Name.c_str()), off_t(MemoCapacity) + 1), 0);
        if (What == "/dev/zero") Name = "/dev/zero";
        if (What == "readerror") {
            WriteBytes(Name, "text");
            // Every read fails from here on, and all other calls pass, since 0 means no error.
            Sys::SetHook([](const char* Call) { return std::string(Call) == "read" ? EIO : 0; });
        }

        auto [GotKind, GotMessage] = Raised([&] { Frame->LoadFile(Name); });
        // Taken off, and the socket closed, before the first check that could return early.
        Sys::SetHook({});
        if (SocketFd >= 0) ::close(SocketFd);
        QCOMPARE(QString::fromStdString(GotKind), Kind);
        QCOMPARE(QString::fromStdString(GotMessage), QString(Message).replace("%s", QString::fromStdString(Name)));
        QVERIFY(State() == Before);
    }

    // A save that fails leaves the old file exactly as it was, and no
    // temporary file beside it; the error keeps the system's reason.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("Row");
        // A row carries just an index into SaveFaults, which the test looks up again.
        for (size_t I = 0; I < std::size(SaveFaults); ++I) QTest::newRow(SaveFaults[I].Row) << int(I);
    }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(int, Row);
        const TSaveFault& Fault = SaveFaults[Row];
        const QString Kind = Fault.Kind;
        TDir D;
        const std::string Old = "old\r\ncontent";
        std::string Name = D.Path("doc.htm");
        WriteBytes(Name, Old);
        ::chmod(Name.c_str(), 0640);
        Frame->LoadFile(Name);
        QTest::keyClicks(Memo(), "n");
        // Enough text for several writes.
        Memo()->SendScintilla(TMemo::SCI_APPENDTEXT, 3 << 20, std::string(3 << 20, 'n').c_str());
        // Taken with the unsaved edits in the editor: after the failure they must still be there,
        // under the old name and marked as modified.
        const TFrameState Before = State();

        // The hooks below hold these by reference, so the hook has to be off again before the test
        // returns.
        int Writes = 0;
        bool InPlace = false;
        if (Fault.Target == TSaveFault::MissingFolder)
            Name = D.Path("nofolder/doc.htm");
        else if (Fault.Target == TSaveFault::Directory)
            QVERIFY(QDir().mkdir(QString::fromStdString(Name = D.Path("dir"))));
        else if (Fault.Target == TSaveFault::Fifo)
            QCOMPARE(::mkfifo((Name = D.Path("fifo")).c_str(), 0600), 0);
        else if (Fault.ShortWrites > 0)
            Sys::SetHook([&](const char* C) {
                // With three short writes, calls one to three write only a part, and the fourth
                // and later ones give the error. The save has to go on after each short write
                // before it meets the full disk.
                return std::string(C) == "write" ? (++Writes <= Fault.ShortWrites ? Sys::ShortWrite : Fault.Err) : 0;
            });
        else
            Sys::SetHook([&](const char* C) {
                // Without a RewriteErr the chosen call fails each time it is made. With one, its
                // failure turns InPlace on, the calls after it pass, and the next write gives the
                // second error. For "temporary file refused" that is: open gives EACCES, a later
                // open passes, write gives ENOSPC.
                if (Fault.Call == std::string(C) && !InPlace) {
                    InPlace = Fault.RewriteErr != 0;
                    return Fault.Err;
                }
                // The rewrite in place: its first write fails.
                if (InPlace && std::string(C) == "write") {
                    InPlace = false;
                    return Fault.RewriteErr;
                }
                return 0;
            });
        // Raised() hands back only the kind and the message, so the error number is picked up on
        // the way and the exception thrown on. -1 would mean that nothing was raised.
        int GotSysError = -1;
        auto [GotKind, GotMessage] = Raised([&] {
            try {
                Frame->SaveFile(Name);
            } catch (const Exception& E) {
                GotSysError = E.SysError();
                throw;
            }
        });
        Sys::SetHook({});
        QCOMPARE(QString::fromStdString(GotKind), Kind);
        // A write error has a fixed text, while a file that cannot be created is named, with the
        // name the save was given.
        QCOMPARE(GotMessage, Kind == "EWriteError" ? std::string("Stream write error") : "Cannot create file " + Name);
        QCOMPARE(GotSysError, Fault.SysError);
        // The loaded document is checked in each row, also where the save was pointed at another
        // name.
        QCOMPARE(ReadBytes(D.Path("doc.htm")), Old);
        struct stat St;
        QCOMPARE(::stat(D.Path("doc.htm").c_str(), &St), 0);
        // The mask leaves out the file type bits. A mode other than 0640 would mean that the old
        // file was replaced or changed on the way to the failure.
        QCOMPARE(St.st_mode & 07777, mode_t(0640));
        QVERIFY(State() == Before);
        // The document and the obstacles made above are taken out of the list. Whatever remains
        // was left behind by the save.
        QStringList Left = D.Entries();
        Left.removeAll("doc.htm");
        Left.removeAll("dir");
        Left.removeAll("fifo");
        QCOMPARE(Left, QStringList());
    }

    // A real full disk, where a small file system can be mounted.
    void fullDisk()
    {
        TDir D;
        const std::string Mount = D.Path("small");
        QDir().mkdir(QString::fromStdString(Mount));
        // Mounting needs rights that a usual test run lacks, so the test is skipped then. With 16
        // kB in all, the 100000 bytes added below cannot fit.
        if (::mount("tmpfs", Mount.c_str(), "tmpfs", 0, "size=16k") != 0)
            QSKIP("cannot mount a small file system here");
        const std::string Name = Mount + "/doc.htm";
        WriteBytes(Name, "old");
        Frame->LoadFile(Name);
        QTest::keyClicks(Memo(), "x");
        Memo()->SendScintilla(TMemo::SCI_APPENDTEXT, 100000, std::string(100000, 'y').c_str());
        auto [Kind, Message] = Raised([&] { Frame->SaveFile(Name); });
        // Read while the file system is still mounted. It is unmounted before the checks, so that
        // a failing one does not leave it behind.
        const std::string After = ReadBytes(Name);
        // Hidden files are listed too, or a temporary file with a leading dot would be missed.
        const QStringList Entries =
            QDir(QString::fromStdString(Mount)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        ::umount(Mount.c_str());
        QCOMPARE(Kind, std::string("EWriteError"));
        QCOMPARE(After, std::string("old"));
        QCOMPARE(Entries, QStringList{"doc.htm"});
        QVERIFY(Frame->Modified());
    }

    void savingKeepsLinksAndMode()
    {
        TDir D;
        const std::string Real = D.Path("real.htm"), Link = D.Path("link.htm"), Hard = D.Path("hard.htm");
        WriteBytes(Real, "old");
        ::chmod(Real.c_str(), 0604);
        // The link's target is relative, so it is looked up from the folder of the link and not
        // from the current one.
        QCOMPARE(::symlink("real.htm", Link.c_str()), 0);
        QCOMPARE(::link(Real.c_str(), Hard.c_str()), 0);

        Frame->LoadFile(Link);
        QTest::keyClicks(Memo(), "new ");
        Frame->SaveFile(Link);
        struct stat St;
        // lstat() looks at the link itself. A save that put a new file over the name would have
        // turned the link into a regular file.
        QCOMPARE(::lstat(Link.c_str(), &St), 0);
        QVERIFY(S_ISLNK(St.st_mode));
        QCOMPARE(ReadBytes(Real), std::string("new old"));
        // The hard link shows the new text only if the save wrote into the same file. Renaming a
        // new file over it would leave the old text under the other name and a link count of one.
        QCOMPARE(ReadBytes(Hard), std::string("new old"));
        QCOMPARE(::stat(Real.c_str(), &St), 0);
        QCOMPARE(St.st_mode & 07777, mode_t(0604));
        QCOMPARE(St.st_nlink, nlink_t(2));
        QCOMPARE(Frame->FileName(), Link);

        // A dangling link gets its target made; a cycle is refused.
        const std::string Dangling = D.Path("dangling.htm"), Cycle = D.Path("cycle.htm");
        // The target does not exist yet. The save must create made.htm and leave the link a link.
        QCOMPARE(::symlink("made.htm", Dangling.c_str()), 0);
        Frame->SaveFile(Dangling);
        QCOMPARE(ReadBytes(D.Path("made.htm")), std::string("new old"));
        // A link to itself can be followed for ever and never reaches a file.
        QCOMPARE(::symlink("cycle.htm", Cycle.c_str()), 0);
        QCOMPARE(Raised([&] { Frame->SaveFile(Cycle); }).first, std::string("EFCreateError"));
        // The refused save keeps the name of the last one that worked.
        QCOMPARE(Frame->FileName(), Dangling);
    }

    // A new file gets what the user's umask, or the folder's default access
    // list, lets a new file have; a saved file keeps its mode. The process's
    // umask is never touched to find out.
    void newFileGetsTheUsualMode_data()
    {
        QTest::addColumn<int>("Umask");
        QTest::addColumn<int>("OldMode"); // -1: a new document
        QTest::addColumn<bool>("DefaultAcl");
        QTest::addColumn<int>("Expected");
        // A new file asks for 0666 and the mask takes bits away: 0666 without 022 is 0644, and
        // without 027 it is 0640.
        QTest::newRow("new, umask 022") << 022 << -1 << false << 0644;
        QTest::newRow("new, umask 027") << 027 << -1 << false << 0640;
        QTest::newRow("new, umask 0") << 0 << -1 << false << 0666;
        // A default list replaces the umask for files made in the folder.
        QTest::newRow("new, folder with a default list") << 077 << -1 << true << 0664;
        QTest::newRow("existing 0600, umask 022") << 022 << 0600 << false << 0600;
        QTest::newRow("existing 0604, umask 077") << 077 << 0604 << false << 0604;
    }
    void newFileGetsTheUsualMode()
    {
        QFETCH(int, Umask);
        QFETCH(int, OldMode);
        QFETCH(bool, DefaultAcl);
        QFETCH(int, Expected);
        TDir D;
        const std::string Name = D.Path("fresh.htm");
        if (DefaultAcl) {
            // 6 is read and write, 4 is read only, which gives 0664. The umask of 077 in that row
            // would have left 0600, so the two rules cannot be mistaken for each other.
            const std::string Acl = PosixAcl({{AclOwner, 6}, {AclGroup, 6}, {AclOthers, 4}});
            if (::setxattr(D.Path().c_str(), "system.posix_acl_default", Acl.data(), Acl.size(), 0) != 0)
                QSKIP("no access lists on the temporary folder's file system");
        }
        if (OldMode >= 0) {
            WriteBytes(Name, "old");
            QCOMPARE(::chmod(Name.c_str(), mode_t(OldMode)), 0);
            Frame->LoadFile(Name);
        } else {
            Frame->NewFile();
        }
        // This call is counted too, so the counter is read after it, and read again before the
        // mask is put back. What lies between is the save alone.
        const mode_t Old = ::umask(mode_t(Umask));
        const int CallsBefore = UmaskCalls;
        Frame->SaveFile(Name);
        const int CallsDuringSave = UmaskCalls - CallsBefore;
        ::umask(Old);
        QCOMPARE(CallsDuringSave, 0);
        struct stat St;
        QCOMPARE(::stat(Name.c_str(), &St), 0);
        QCOMPARE(St.st_mode & 07777, mode_t(Expected));
        // Three bytes for the "old" that was loaded. A new document is empty, and saving it makes
        // an empty file.
        QCOMPARE(St.st_size, off_t(OldMode >= 0 ? 3 : 0));
    }

    void tabMovesTheFocus()
    {
        QWidget Window;
        auto* Before = new QLineEdit(&Window);
        // Placed between two line edits, so that the focus has somewhere to go in both directions.
        auto* F = new THtmFrame(&Window);
        auto* After = new QLineEdit(&Window);
        auto* L = new QVBoxLayout(&Window);
        L->addWidget(Before);
        L->addWidget(F);
        L->addWidget(After);
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        F->NewFile();
        F->Form()->HtmMemo->setFocus();
        QTest::keyClick(F->Form()->HtmMemo, Qt::Key_Tab);
        // Tab must move the focus without putting a tab character in the text.
        QCOMPARE(F->Form()->HtmMemo->TextLength(), size_t(0));
        QVERIFY(!F->Form()->HtmMemo->hasFocus());
        F->Form()->HtmMemo->setFocus();
        QTest::keyClick(F->Form()->HtmMemo, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(F->Form()->HtmMemo->TextLength(), size_t(0));
        QVERIFY(!F->Form()->HtmMemo->hasFocus());
    }

    // Find runs in slices of about a megabyte, the event loop between them:
    // matches are found in any slice, both ways and around the end, and an
    // edit made meanwhile ends the search without an answer.
    void searchInSlices_data()
    {
        QTest::addColumn<QString>("What");
        QTest::addColumn<QString>("From"); // start, middle, end
        QTest::addColumn<bool>("Forward");
        QTest::addColumn<bool>("Wrap");
        QTest::addColumn<QString>("Found"); // the word at the match, or empty
        QTest::newRow("forwards, two slices on") << "beta"
                                                 << "start" << true << true << "beta";
        QTest::newRow("backwards, two slices back") << "alpha"
                                                    << "middle" << false << true << "alpha";
        QTest::newRow("around the end") << "alpha"
                                        << "middle" << true << true << "alpha";
        QTest::newRow("not around the end") << "alpha"
                                            << "middle" << true << false << "";
        QTest::newRow("around the start") << "gamma"
                                          << "middle" << false << true << "gamma";
        QTest::newRow("absent") << "delta"
                                << "middle" << true << true << "";
        QTest::newRow("expression") << "g[a-z]+a"
                                    << "start" << true << true << "gamma";
    }
    void searchInSlices()
    {
        QFETCH(QString, What);
        QFETCH(QString, From);
        QFETCH(bool, Forward);
        QFETCH(bool, Wrap);
        QFETCH(QString, Found);
        std::string Filler;
        // A line is 52 bytes, so one filler is 832000 bytes and the two between neighbouring words
        // are about 1.6 MB, more than one slice.
        for (int I = 0; I < 16000; ++I) Filler += "<p>some filler text of a page, line after line</p>\r\n";
        const std::string Text = "alpha\r\n" + Filler + Filler + "beta\r\n" + Filler + Filler + "gamma\r\n";
        QTemporaryDir Dir;
        const std::string Path = Dir.path().toStdString() + "/big.htm";
        WriteBytes(Path, Text);
        Frame->LoadFile(Path);
        // The middle is just after "beta", so a search forwards from there meets only "gamma"
        // before the end, and one backwards meets "alpha" last.
        const long Start = From == "start" ? 0 : From == "end" ? long(Text.size()) : long(Text.find("beta") + 4);
        Memo()->SendScintilla(TMemo::SCI_SETSEL, Start, Start);
        TSearchOptions O;
        O.Text = What.toStdString();
        O.WrapAround = Wrap;
        // Only the expression row has a bracket in its pattern.
        O.RegularExpression = What.contains('[');
        // -1 means no answer yet, 0 not found, 1 found. The answer arrives from the event loop,
        // which the wait below keeps running.
        int Answer = -1;
        Frame->FindText(O, Forward, [&](bool F) { Answer = F; });
        QTRY_VERIFY(Answer >= 0);
        QCOMPARE(Answer, int(!Found.isEmpty()));
        if (Found.isEmpty()) return;
        const long A = Memo()->SendScintilla(TMemo::SCI_GETSELECTIONSTART);
        QCOMPARE(Memo()->Text().substr(size_t(A), size_t(Found.size())), Found.toStdString());
        // Lines are counted from one here: a match on the first line has to pass as well.
        QVERIFY(Frame->EditState().Line > 0);

        // An edit while a search runs: no answer comes.
        Answer = -1;
        Memo()->SendScintilla(TMemo::SCI_SETSEL, 0L, 0L);
        // An expression: slow enough to take several slices.
        O.Text = "abs[e]nt";
        O.RegularExpression = true;
        Frame->FindText(O, true, [&](bool F) { Answer = F; });
        // FindText() returns with the search still under way. Without this check the edit below
        // might come too late to cancel anything.
        QVERIFY(Memo()->Searching());
        Memo()->SendScintilla(TMemo::SCI_INSERTTEXT, 0UL, "x");
        QVERIFY(!Memo()->Searching());
        // Gives a late answer time to arrive, so that -1 afterwards means none was sent.
        QTest::qWait(50);
        QCOMPARE(Answer, -1);
    }

    // Replace all, waited for: how many, or -1 when it ended without an
    // answer (a box said why).
    int ReplaceAll(const TSearchOptions& O, const std::string& With)
    {
        // A count of 0 is an answer as well, so waiting ends at 0 or more. It also ends when the
        // memo no longer searches, and then the -1 stays.
        int Count = -1;
        Frame->ReplaceAllText(O, With, [&](int C) { Count = C; });
        // -2: still under way when the wait ended.
        if (!QTest::qWaitFor([&] { return Count >= 0 || !Memo()->Searching(); }, 20000)) return -2;
        return Count;
    }

    // An expression reads a copy of the text, kept for the next Find while
    // nothing changes: Find next goes on in it, and after any change (one
    // that keeps the length too, or an undo) it reads the text as it is.
    void expressionAfterAChange()
    {
        Load("<p>one</p>\r\n<p>two</p>\r\n");
        TSearchOptions O;
        O.Text = "<p>t[a-z]+";
        O.RegularExpression = true;
        auto Find = [&] {
            int Answer = -1;
            Frame->FindText(O, true, [&](bool F) { Answer = F; });
            if (!QTest::qWaitFor([&] { return Answer >= 0; }, 10000)) return std::string("<no answer>");
            if (!Answer) return std::string("<none>");
            const long A = Memo()->SendScintilla(TMemo::SCI_GETSELECTIONSTART);
            const long B = Memo()->SendScintilla(TMemo::SCI_GETSELECTIONEND);
            return std::to_string(A) + " " + Memo()->Text().substr(size_t(A), size_t(B - A));
        };
        Memo()->SendScintilla(TMemo::SCI_SETSEL, 0L, 0L);
        QCOMPARE(Find(), std::string("12 <p>two"));
        // The same length: "one" becomes "ten", found before "two".
        Memo()->SendScintilla(TMemo::SCI_SETTARGETRANGE, 3L, 6L);
        Memo()->SendScintilla(TMemo::SCI_REPLACETARGET, 3UL, "ten");
        Memo()->SendScintilla(TMemo::SCI_SETSEL, 0L, 0L);
        QCOMPARE(Find(), std::string("0 <p>ten"));
        QCOMPARE(Find(), std::string("12 <p>two"));
        Memo()->SendScintilla(TMemo::SCI_UNDO);
        Memo()->SendScintilla(TMemo::SCI_SETSEL, 0L, 0L);
        QCOMPARE(Find(), std::string("12 <p>two"));
    }

    // The search goes through the text in slices, the first of 1024
    // starting places: with a first line of 1023 bytes the next slice starts
    // between the CR and the LF, where ^ and $ hold, and neither Find nor
    // Replace all may take that place for a line's start.
    void searchFromBetweenCrAndLf()
    {
        const std::string Line(1023, 'a');
        const std::string Text = Line + "\r\n" + Line + "\r\nb";
        Load(Text);
        TSearchOptions O;
        O.Text = "^";
        O.RegularExpression = true;
        Memo()->SendScintilla(TMemo::SCI_SETSEL, 0L, 0L);
        int Answer = -1;
        Frame->FindText(O, true, [&](bool F) { Answer = F; });
        QTRY_VERIFY(Answer >= 0);
        QCOMPARE(Answer, 1);
        QCOMPARE(Memo()->SendScintilla(TMemo::SCI_GETSELECTIONSTART), 1025L);
        QCOMPARE(Memo()->SendScintilla(TMemo::SCI_GETSELECTIONEND), 1025L);

        QCOMPARE(ReplaceAll(O, "> "), 3);
        QCOMPARE(Memo()->Text(), "> " + Line + "\r\n> " + Line + "\r\n> b");

        // Replace all's first slice has 1024 starting places too; once it
        // has found a match its slices grow as fast as they go, so here the
        // first finds none: every line that does not start with "a".
        Load(Line + "\r\nb\r\n" + Line);
        O.Text = "^(?!a)";
        QCOMPARE(ReplaceAll(O, "> "), 1);
        QCOMPARE(Memo()->Text(), Line + "\r\n> b\r\n" + Line);

        // A match that is not empty cannot start inside a line break either:
        // no line starts with a space, though the next slice starts on the LF.
        Load(Line + "\r\nb\r\n");
        O.Text = "^\\s";
        Memo()->SendScintilla(TMemo::SCI_SETSEL, 0L, 0L);
        Answer = -1;
        Frame->FindText(O, true, [&](bool F) { Answer = F; });
        QTRY_VERIFY(Answer >= 0);
        QCOMPARE(Answer, 0);
        QCOMPARE(ReplaceAll(O, ""), 0);
        QCOMPARE(Memo()->Text(), Line + "\r\nb\r\n");
    }

    // Put Text in the frame as its file.
    void Load(const std::string& Text)
    {
        // The folder goes away when this function returns, while the frame keeps the document. The
        // reload reads the file again and therefore has to happen in here.
        QTemporaryDir Dir;
        const std::string Path = Dir.path().toStdString() + "/doc.htm";
        WriteBytes(Path, Text);
        // Read as UTF-8 whatever it holds: bytes that are not stay bytes.
        Frame->LoadFile(Path);
        Frame->ReloadWithEncoding("UTF-8");
    }

    // A long line is searched with an expression like any other: a group
    // repeated over the whole of it neither ends the program nor is refused.
    void expressionOnLongLines_data()
    {
        QTest::addColumn<int>("Length");
        QTest::newRow("20 kB") << 20000;
        QTest::newRow("150 kB") << 150000;
        QTest::newRow("1 MB") << 1000000;
    }
    void expressionOnLongLines()
    {
        QFETCH(int, Length);
        // The line break follows the run of letters, so the text has an empty last line.
        Load(std::string(size_t(Length), 'a') + "\r\n");
        TSearchOptions O;
        // Matched at once, but as deep as the line is long.
        O.Text = "(a|b)*$";
        O.RegularExpression = true;
        int Answer = -1;
        Frame->FindText(O, true, [&](bool F) { Answer = F; });
        QTRY_COMPARE_WITH_TIMEOUT(Answer, 1, 20000);
        // The match starts at the caret, at 0, and takes the whole line up to its break.
        QCOMPARE(Memo()->SendScintilla(TMemo::SCI_GETSELECTIONEND), long(Length));
        // The line, the empty end of it, and the empty last line.
        QCOMPARE(ReplaceAll(O, "x"), 3);
    }

    // Expressions whose work grows without bound with the text end with the
    // plain box, the text and the caret as they were, and no search left:
    // found in the first part looked at or in a later one, by Find or by
    // Replace all. An edit made while the box is up (a screen reader can
    // make one) finds nothing of the search left.
    void tooComplex_data()
    {
        QTest::addColumn<QString>("Pattern");
        QTest::addColumn<QByteArray>("Text");
        std::string Filler;
        for (int I = 0; I < 60000; ++I) Filler += "<p>some filler text of a page, line after line</p>\r\n";
        const QByteArray Later = QByteArray::fromStdString(Filler);
        QTest::newRow("alternatives, 40 bytes") << "(a|aa)*c" << QByteArray(40, 'a') + "\r\nc\r\n";
        QTest::newRow("alternatives, a long line first") << "(a|aa)*c" << QByteArray(150000, 'a') + "\r\nc\r\n";
        QTest::newRow("alternatives, a long line later") << "(a|aa)*c" << Later + QByteArray(150000, 'a') + "\r\nc";
        QTest::newRow("nested repeats") << "(\\w+\\s?)*$" << QByteArray(5000, 'a') + "!\r\n";
        // Two repeats, the second run again for each place the first gives
        // back: the work grows with the square of the line.
        QTest::newRow("two repeats, a 200 kB line") << ".*.*="
                                                    << "<p title=" + QByteArray(200000, 'a') + "></p>\r\n";
    }
    void tooComplex()
    {
        QFETCH(QString, Pattern);
        QFETCH(QByteArray, Text);
        Load(Text.toStdString());
        Memo()->SendScintilla(TMemo::SCI_SETSEL, 3L, 5L);
        TSearchOptions O;
        O.Text = Pattern.toStdString();
        O.RegularExpression = true;
        O.MatchCase = true;
        bool SearchingAtBox = true;
        long SelectionAtBox[2] = {};
        auto Box = std::make_shared<TBoxSeen>();
        WhenModal([&, Box](QWidget* W) {
            SearchingAtBox = Memo()->Searching();
            SelectionAtBox[0] = Memo()->SendScintilla(TMemo::SCI_GETSELECTIONSTART);
            SelectionAtBox[1] = Memo()->SendScintilla(TMemo::SCI_GETSELECTIONEND);
            Box->Seen = true;
            Box->Text = qobject_cast<QMessageBox*>(W)->text();
            Box->Icon = qobject_cast<QMessageBox*>(W)->icon();
            Memo()->SendScintilla(TMemo::SCI_INSERTTEXT, 0UL, "x");
            Memo()->SendScintilla(TMemo::SCI_UNDO);
            static_cast<QDialog*>(W)->done(0);
        });
        int Answer = -1;
        Frame->FindText(O, true, [&](bool F) { Answer = F; });
        QTRY_VERIFY_WITH_TIMEOUT(Box->Seen, 20000);
        QCOMPARE(Box->Text, QStringLiteral("The regular expression is too complex to search"));
        QCOMPARE(Box->Icon, QMessageBox::NoIcon);
        QVERIFY(!SearchingAtBox);
        QVERIFY(!Memo()->Searching());
        QCOMPARE(Answer, -1);
        QCOMPARE(Memo()->Text(), Text.toStdString());
        QCOMPARE(SelectionAtBox[0], 3L);
        QCOMPARE(SelectionAtBox[1], 5L);

        Memo()->SendScintilla(TMemo::SCI_SETSEL, 3L, 5L);
        auto Again = AnswerBox();
        QCOMPARE(ReplaceAll(O, "x"), -1);
        QTRY_VERIFY(Again->Seen);
        QCOMPARE(Again->Text, QStringLiteral("The regular expression is too complex to search"));
        QCOMPARE(Memo()->Text(), Text.toStdString());
        QCOMPARE(Memo()->SendScintilla(TMemo::SCI_GETSELECTIONSTART), 3L);
        QCOMPARE(Memo()->SendScintilla(TMemo::SCI_GETSELECTIONEND), 5L);
    }

    // Escape, an edit and another document end a search or a Replace all
    // that is still under way (an expression whose work grows with the
    // square of the line, seconds here): it answers no more and changes
    // nothing, and the next search answers as usual. An edit and another
    // document are applied at once: with the search's thread inside one
    // long match (Busy: a first part of a 900 kB line, over a second), the
    // call returns while that thread still works, and its result is dropped.
    void searchCancelled_data()
    {
        QTest::addColumn<QString>("By");
        QTest::addColumn<bool>("Replace");
        QTest::addColumn<QString>("Pattern");
        QTest::addColumn<QByteArray>("Text");
        QTest::addColumn<bool>("Busy");
        const QByteArray Line = QByteArray(300000, 'a') + "\r\nb";
        const QByteArray Quadratic = "<p title=" + QByteArray(200000, 'a') + "></p>\r\nb";
        // Under the match limit at each place, a second for the first part.
        const QByteArray Wide = QByteArray(900000, 'a') + "\r\nb";
        for (const bool Replace : {false, true}) {
            const char* What = Replace ? "Replace all" : "Find";
            const std::pair<QString, const char*> Bys[] = {
                {"escape", "Escape"}, {"edit", "an edit"}, {"load", "another document"}};
            for (const auto& [By, Name] : Bys) {
                QTest::addRow("%s, %s", What, Name) << By << Replace << "(?:a|x)*b" << Line << false;
                QTest::addRow("%s .*.*= on 200 kB, %s", What, Name) << By << Replace << ".*.*=" << Quadratic << false;
                // Escape waits for nothing either way.
                if (By != "escape")
                    QTest::addRow("%s in one long match, %s", What, Name)
                        << By << Replace << "(?:a|x)*b" << Wide << true;
            }
        }
    }
    void searchCancelled()
    {
        QFETCH(QString, By);
        QFETCH(bool, Replace);
        QFETCH(QString, Pattern);
        QFETCH(QByteArray, Text);
        QFETCH(bool, Busy);
        Load(Text.toStdString());
        TSearchOptions O;
        O.Text = Pattern.toStdString();
        O.RegularExpression = true;
        int Answer = -1;
        auto Box = AnswerBox();
        // A failed check must not leave the box's answer to the next test.
        const struct TForget {
            ~TForget() { CancelPendingAnswers(); }
        } Forget;
        if (Replace)
            Frame->ReplaceAllText(O, "x", [&](int C) { Answer = C; });
        else
            Frame->FindText(O, true, [&](bool F) { Answer = F; });
        QVERIFY(Memo()->Searching());
        // Into its first match, which lasts over a second.
        if (Busy) QTest::qWait(200);
        std::string Expected = Text.toStdString();
        if (By == "escape") {
            Memo()->setFocus();
            QTest::keyClick(Memo(), Qt::Key_Escape);
        } else if (By == "edit") {
            Memo()->SendScintilla(TMemo::SCI_INSERTTEXT, 0UL, "y");
            Expected = "y" + Expected;
        } else {
            Load("one b");
            Expected = "one b";
        }
        const int StillAtWork = TMemo::SearchThreads();
        QVERIFY(!Memo()->Searching());
        QCOMPARE(Memo()->Text(), Expected);
        if (Busy) QVERIFY2(StillAtWork >= 1, "the change waited for the search's match");
        O.Text = "b";
        O.RegularExpression = false;
        int Next = -1;
        Frame->FindText(O, true, [&](bool F) { Next = F; });
        QTRY_COMPARE(Next, 1);
        QCOMPARE(Answer, -1);
        QCOMPARE(Memo()->Text(), Expected);
        // The ended search finishes on its own and tells no one.
        QTRY_COMPARE_WITH_TIMEOUT(TMemo::SearchThreads(), 0, 30000);
        QCOMPARE(Answer, -1);
        QVERIFY(!Box->Seen);
    }

    // Find previous: the last match that ends by the selection's start, as
    // the matches of a line follow each other from its start.
    void findPrevious_data()
    {
        QTest::addColumn<QByteArray>("Text");
        QTest::addColumn<QString>("Pattern");
        QTest::addColumn<bool>("Expression");
        QTest::addColumn<int>("From"); // the selection, From..To
        QTest::addColumn<int>("To");
        QTest::addColumn<int>("Start"); // the match, -1: none
        QTest::addColumn<int>("End");
        // The match at 6 is the selection itself and ends at 8, past its start, so the one at 3 to
        // 5 is the answer.
        QTest::newRow("plain word") << QByteArray("ab ab ab") << "ab" << false << 6 << 8 << 3 << 5;
        // A match may end exactly at the caret: 6 to 8 with the caret at 8.
        QTest::newRow("expression") << QByteArray("ab ab ab") << "a." << true << 8 << 8 << 6 << 8;
        // The matches are 0 to 3 and 8 to 11, and the second ends past 8. Trying starts backwards
        // from the caret would give only 2 to 3, the tail of the first.
        QTest::newRow("a whole match, not its tail") << QByteArray("aaa bbb aaa") << "a+" << true << 8 << 11 << 0 << 3;
        // Empty matches lie at 0, 1 and 2. The one at the caret is passed over, or the search
        // would stay where it is for ever.
        QTest::newRow("not the empty match at the caret") << QByteArray("ab") << "x*" << true << 2 << 2 << 1 << 1;
        QTest::newRow("around the start") << QByteArray("ab cd") << "cd" << false << 0 << 0 << 3 << 5;
        // Positions are bytes: "b" is at 1, CR and LF at 2 and 3, "c" at 4, so the match ends at
        // 5.
        QTest::newRow("across lines") << QByteArray("ab\r\ncd") << "b\\r\\nc" << true << 6 << 6 << 1 << 5;
        // Each accented letter takes two bytes, so the word of three letters ends at 5 and the
        // whole text at 7.
        QTest::newRow("any case") << QByteArray("\xc3\x89t\xc3\xa9 x") << "\xc3\xa9T\xc3\x89" << false << 7 << 7 << 0
                                  << 5;
        QTest::newRow("none") << QByteArray("ab") << "q" << false << 1 << 1 << -1 << -1;
    }
    void findPrevious()
    {
        QFETCH(QByteArray, Text);
        QFETCH(QString, Pattern);
        QFETCH(bool, Expression);
        QFETCH(int, From);
        QFETCH(int, To);
        QFETCH(int, Start);
        QFETCH(int, End);
        Load(Text.toStdString());
        Memo()->SendScintilla(TMemo::SCI_SETSEL, long(From), long(To));
        // WrapAround is left at its default, and the row "around the start" needs that to be on.
        TSearchOptions O;
        O.Text = Pattern.toStdString();
        O.RegularExpression = Expression;
        int Answer = -1;
        Frame->FindText(O, false, [&](bool F) { Answer = F; });
        QTRY_VERIFY(Answer >= 0);
        QCOMPARE(Answer, int(Start >= 0));
        // Without a match there is no new selection to compare.
        if (Start < 0) return;
        QCOMPARE(Memo()->SendScintilla(TMemo::SCI_GETSELECTIONSTART), long(Start));
        QCOMPARE(Memo()->SendScintilla(TMemo::SCI_GETSELECTIONEND), long(End));
    }

    // Replace all through a table: lines, bytes that are not UTF-8, groups,
    // words and letters of any script; each one step to undo.
    void replaceAll_data()
    {
        QTest::addColumn<QByteArray>("Text");
        QTest::addColumn<QString>("Pattern");
        QTest::addColumn<QString>("Options"); // regex, case, word
        QTest::addColumn<QString>("With");
        QTest::addColumn<QByteArray>("Result");
        QTest::addColumn<int>("Count");
        QTest::newRow("across a line break") << QByteArray("a\r\nb a") << "a\\r\\nb"
                                             << "regex"
                                             << "X" << QByteArray("X a") << 1;
        QTest::newRow("\\s across lines") << QByteArray("a\r\n  b") << "a\\s+b"
                                          << "regex"
                                          << "X" << QByteArray("X") << 1;
        QTest::newRow("(?s). across lines") << QByteArray("<p>\r\nx</p><p>y</p>") << "(?s)<p>.*?</p>"
                                            << "regex"
                                            << "P" << QByteArray("PP") << 2;
        QTest::newRow(". stops at a line's end") << QByteArray("ab\r\nab") << "b.*"
                                                 << "regex"
                                                 << "-" << QByteArray("a-\r\na-") << 2;
        QTest::newRow("^ at every line") << QByteArray("one\r\ntwo\r\nthree") << "^"
                                         << "regex"
                                         << "> " << QByteArray("> one\r\n> two\r\n> three") << 3;
        QTest::newRow("$ at every line") << QByteArray("one\r\ntwo") << "$"
                                         << "regex"
                                         << ";" << QByteArray("one;\r\ntwo;") << 2;
        QTest::newRow("not UTF-8, expression") << QByteArray("ab\xff\xfe"
                                                             "ab\xc3")
                                               << "a."
                                               << "regex"
                                               << "X" << QByteArray("X\xff\xfeX\xc3") << 2;
        QTest::newRow("not UTF-8, any case") << QByteArray("AB\xff\xfe"
                                                           "ab")
                                             << "ab"
                                             << ""
                                             << "X" << QByteArray("X\xff\xfeX") << 2;
        QTest::newRow("\\1 and \\0") << QByteArray("John Smith") << "(\\w+) (\\w+)"
                                     << "regex"
                                     << "\\2 \\1 (\\0)" << QByteArray("Smith John (John Smith)") << 1;
        QTest::newRow("$1 and ${2}") << QByteArray("John Smith") << "(\\w+) (\\w+)"
                                     << "regex"
                                     << "$2, ${1}" << QByteArray("Smith, John") << 1;
        QTest::newRow("${name}") << QByteArray("John Smith") << "(?<first>\\w+) (?<last>\\w+)"
                                 << "regex"
                                 << "${last}" << QByteArray("Smith") << 1;
        QTest::newRow("${name} two groups share") << QByteArray("ab") << "(?J)(?<n>a)|(?<n>b)"
                                                  << "regex"
                                                  << "[${n}]" << QByteArray("[a][b]") << 2;
        QTest::newRow("$$ and \\\\") << QByteArray("a") << "a"
                                     << "regex"
                                     << "$$1 \\\\" << QByteArray("$1 \\") << 1;
        QTest::newRow("plain text keeps $1") << QByteArray("a") << "a"
                                             << ""
                                             << "$1\\1" << QByteArray("$1\\1") << 1;
        QTest::newRow("whole word, expression") << QByteArray("cat catalog bobcat cat") << "ca\\w"
                                                << "regex word"
                                                << "dog" << QByteArray("dog catalog bobcat dog") << 2;
        QTest::newRow("whole word, letters beyond ASCII") << QByteArray("caf\xc3\xa9 caf") << "caf"
                                                          << "word"
                                                          << "X" << QByteArray("caf\xc3\xa9 X") << 1;
        QTest::newRow("whole word, marks") << QByteArray("a.b a.bc") << "a.b"
                                           << "word case"
                                           << "X" << QByteArray("X a.bc") << 1;
        QTest::newRow("accented capitals") << QByteArray("\xc3\x89toile \xc3\xa9toile \xc3\x89TOILE") << "\xc3\xa9toile"
                                           << ""
                                           << "x" << QByteArray("x x x") << 3;
        QTest::newRow("match case") << QByteArray("aAa") << "a"
                                    << "case"
                                    << "x" << QByteArray("xAx") << 2;
        QTest::newRow("none") << QByteArray("abc") << "q"
                              << ""
                              << "x" << QByteArray("abc") << 0;
    }
    void replaceAll()
    {
        QFETCH(QByteArray, Text);
        QFETCH(QString, Pattern);
        QFETCH(QString, Options);
        QFETCH(QString, With);
        QFETCH(QByteArray, Result);
        QFETCH(int, Count);
        Load(Text.toStdString());
        TSearchOptions O;
        O.Text = Pattern.toStdString();
        O.RegularExpression = Options.contains("regex");
        O.MatchCase = Options.contains("case");
        O.WholeWord = Options.contains("word");
        QCOMPARE(ReplaceAll(O, With.toStdString()), Count);
        QCOMPARE(QByteArray::fromStdString(Memo()->Text()), Result);
        if (Count == 0) return;
        Frame->Edit(TEditCommand::Undo);
        QCOMPARE(QByteArray::fromStdString(Memo()->Text()), Text);
    }

    // Replace all of many matches, an expression and plain text alike.
    void replaceAllMany()
    {
        std::string Text;
        for (int I = 0; I < 20000; ++I) Text += "<b>x" + std::to_string(I) + "</b> ";
        for (const bool Expression : {false, true}) {
            Load(Text);
            TSearchOptions O;
            // The plain text finds the 20000 opening tags only. The expression finds the closing
            // ones too, 40000 in all, and its group holds the slash or nothing, so "<$1i>" fits
            // both.
            O.Text = Expression ? "<(/?)b>" : "<b>";
            O.RegularExpression = Expression;
            QCOMPARE(ReplaceAll(O, Expression ? "<$1i>" : "<i>"), Expression ? 40000 : 20000);
            const std::string Start = Expression ? "<i>x0</i> <i>x1</i>" : "<i>x0</b> <i>x1</b>";
            QCOMPARE(Memo()->Text().substr(0, Start.size()), Start);
            Frame->Edit(TEditCommand::Undo);
            QCOMPARE(Memo()->Text(), Text);
        }
    }

    // Replace all steps over empty matches and is one step to undo.
    void replaceAllOnce()
    {
        QTemporaryDir Dir;
        const std::string Path = Dir.path().toStdString() + "/r.htm";
        WriteBytes(Path, "ab\r\nab");
        Frame->LoadFile(Path);
        TSearchOptions O;
        O.Text = "^";
        O.RegularExpression = true;
        // The match at a line's start is empty. After each one the search has to move on, or it
        // would find the same place again and again.
        QCOMPARE(ReplaceAll(O, "> "), 2);
        QCOMPARE(Memo()->Text(), std::string("> ab\r\n> ab"));
        QVERIFY(Frame->Modified());
        Frame->Edit(TEditCommand::Undo);
        QCOMPARE(Memo()->Text(), std::string("ab\r\nab"));
        // After a single undo nothing is left to undo, so both replacements were one step.
        QVERIFY(!Memo()->CanUndo());
    }
};

// Makes the application object the widgets need. The moc file is included after it because the
// class is declared in a .cpp file.
QTEST_MAIN(TestHtmFrame)
#include "tst_HtmFrame.moc"
