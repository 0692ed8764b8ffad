// A document the machine cannot hold: the real program, in a process of
// its own with a real limit (a memory control group, an address-space
// limit), says "Out of memory" before it reads the text, instead of being
// killed by the kernel or failing somewhere later; a document that fits
// opens as always.
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace TestSupport;

namespace {

constexpr qint64 MB = 1 << 20;

// A file of Size bytes on one line, mostly a hole on disk.
void OneLine(const std::string& Path, qint64 Size)
{
    WriteBytes(Path, "<p>");
    QCOMPARE(::truncate(Path.c_str(), off_t(Size)), 0);
}

// Lines of 80 characters.
void ManyLines(const std::string& Path, qint64 Size)
{
    const std::string Line = std::string(79, 'x') + "\n";
    std::string Block;
    while (Block.size() < size_t(MB)) Block += Line;
    std::ofstream F(Path, std::ios::binary);
    for (qint64 At = 0; At < Size; At += qint64(Block.size())) F.write(Block.data(), std::streamsize(Block.size()));
}

struct TOutcome {
    bool OutOfMemory = false; // the start-up failure said so
    bool Killed = false;      // the process died of a signal before we ended it
    bool Running = false;     // still up, with its window, when we looked
    QString Err;
};

// The CPU time, in ns, that every thread of the process Pid has had so far
// (the first field of each thread's schedstat), and whether one of them is
// running or waiting on the disk now; -1 once the process is gone.
long long CpuNs(qint64 Pid, bool& Active)
{
    const QString Tasks = QString("/proc/%1/task").arg(Pid);
    const QStringList Threads = QDir(Tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (Threads.isEmpty()) return -1;
    long long Sum = 0;
    Active = false;
    for (const QString& T : Threads) {
        QFile Sched(Tasks + "/" + T + "/schedstat");
        if (Sched.open(QIODevice::ReadOnly)) Sum += Sched.readAll().split(' ').first().toLongLong();
        QFile Stat(Tasks + "/" + T + "/stat");
        if (!Stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray S = Stat.readAll();
        const int State = S.lastIndexOf(')') + 2; // the name in parentheses may hold blanks
        if (State < S.size() && (S[State] == 'R' || S[State] == 'D')) Active = true;
    }
    return Sum;
}

// The process has used no CPU for QuietMs, and none of its threads is
// running or waiting on the disk: its start-up, or its load, is done.
class TRest {
public:
    explicit TRest(qint64 Pid, int QuietMs = 300) : FPid(Pid), FQuietMs(QuietMs) {}
    bool Reached()
    {
        bool Active = false;
        const long long Now = CpuNs(FPid, Active);
        if (Now < 0) return false;
        if (Now != FLast || Active || !FStill.isValid()) {
            FLast = Now;
            FStill.start();
            return false;
        }
        return FStill.elapsed() >= FQuietMs;
    }

private:
    qint64 FPid;
    int FQuietMs;
    long long FLast = -2;
    QElapsedTimer FStill;
};

// Runs Command (the program and its argument behind any wrapper), waits for
// the start-up failure, or for the program at rest with its document (it
// would have said so before), at most TimeoutMs, then ends it.
TOutcome Run(const QStringList& Command, int TimeoutMs = 20000)
{
    QProcess P;
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert("QT_QPA_PLATFORM", "offscreen");
    P.setProcessEnvironment(Env);
    P.start(Command.first(), Command.mid(1));
    TOutcome O;
    if (!P.waitForStarted(10000)) return O;
    QElapsedTimer T;
    T.start();
    TRest Rest(P.processId());
    while (T.elapsed() < TimeoutMs && P.state() == QProcess::Running && !O.Err.contains("Out of memory.") &&
           !Rest.Reached()) {
        P.waitForReadyRead(10);
        O.Err += QString::fromLocal8Bit(P.readAllStandardError());
    }
    O.Err += QString::fromLocal8Bit(P.readAllStandardError());
    O.OutOfMemory = O.Err.contains("\nOut of memory.");
    O.Running = P.state() == QProcess::Running;
    if (!O.Running) O.Killed = P.exitStatus() == QProcess::CrashExit;
    P.kill();
    P.waitForFinished(10000);
    return O;
}

// A memory control group of the test's own, limited to Limit bytes; the
// processes started through Wrap run in it.
struct TMemoryGroup {
    QString Folder, Procs;
    QString Why; // why none could be made
    explicit TMemoryGroup(qint64 Limit)
    {
        if (::geteuid() != 0) {
            Why = "not root: the test cannot make a control group";
            return;
        }
        const QString Name = QString("orvane-test-%1").arg(::getpid());
        QFile Controllers("/sys/fs/cgroup/cgroup.controllers");
        if (Controllers.open(QIODevice::ReadOnly) && Controllers.readAll().contains("memory")) {
            QFile Subtree("/sys/fs/cgroup/cgroup.subtree_control");
            if (Subtree.open(QIODevice::WriteOnly)) Subtree.write("+memory");
            Folder = "/sys/fs/cgroup/" + Name;
            if (Make("memory.max", Limit)) return;
        } else if (QFileInfo::exists("/sys/fs/cgroup/memory/memory.limit_in_bytes")) {
            Folder = "/sys/fs/cgroup/memory/" + Name;
            if (Make("memory.limit_in_bytes", Limit)) return;
        }
        Why = "no memory control group can be made here, or none can be joined";
        if (!Folder.isEmpty()) ::rmdir(Folder.toLocal8Bit().constData());
        Folder.clear();
    }
    ~TMemoryGroup()
    {
        if (!Folder.isEmpty()) ::rmdir(Folder.toLocal8Bit().constData());
    }
    bool Make(const QString& LimitFile, qint64 Limit)
    {
        if (::mkdir(Folder.toLocal8Bit().constData(), 0755) != 0) return false;
        QFile L(Folder + "/" + LimitFile);
        if (!L.open(QIODevice::WriteOnly) || L.write(QByteArray::number(Limit)) <= 0) return false;
        L.close();
        QFile Swap(Folder + "/memory.swap.max"); // v2: no way out through swap
        if (Swap.open(QIODevice::WriteOnly)) Swap.write("0");
        Procs = Folder + "/cgroup.procs";
        // Whether a process may be put into it here (a container may say no).
        return QProcess::execute("sh", {"-c", "echo $$ > \"$0\"", Procs}) == 0;
    }
    QStringList Wrap(const QStringList& Command) const
    {
        return QStringList{"sh", "-c", "echo $$ > \"$0\" && exec \"$@\"", Procs} + Command;
    }
};

} // namespace

class TestMemory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controlGroup_data()
    {
        QTest::addColumn<QString>("Document");
        QTest::addColumn<bool>("Fits");
        QTest::newRow("400 MB on one line") << "one line" << false;
        QTest::newRow("50 MB of 80-character lines") << "lines" << true;
    }
    void controlGroup()
    {
        QFETCH(QString, Document);
        QFETCH(bool, Fits);
        TMemoryGroup Group(600 * MB);
        if (Group.Folder.isEmpty()) QSKIP(qPrintable(Group.Why));
        TDir D;
        const std::string Path = D.Path("doc.htm");
        if (Document == "one line")
            OneLine(Path, 400 * MB);
        else
            ManyLines(Path, 50 * MB);
        // A refusal may take a loaded machine seconds (the file is read
        // through first); the wait ends as soon as it is said, or once the
        // program rests with the document.
        const TOutcome O = Run(Group.Wrap({ORVANE_BINARY, QString::fromStdString(Path)}));
        QVERIFY2(!O.Killed, "killed, out of memory");
        QVERIFY2(O.OutOfMemory == !Fits, qPrintable("standard error: " + O.Err));
        QVERIFY2(O.Running, qPrintable(O.Err));
    }

    // An address-space limit some way above what the program takes to
    // start: a document whose longest line will not fit is refused at once.
    // What the program's address space comes to varies by hundreds of
    // megabytes from run to run (each thread that allocates gets an arena of
    // 64 MB reserved, and how many threads have started by a given moment
    // depends on the machine's load), so the limit leaves 600 MB over the
    // measured start-up, and the document's text (210 MB) fits in what is
    // left while its longest line (1.8 GB with its layout) does not: the file
    // is read through to find that out.
    void addressSpaceLimit()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("built with AddressSanitizer: its shadow memory takes the address space the limit counts");
#endif
        if (QStandardPaths::findExecutable("prlimit").isEmpty()) QSKIP("prlimit (util-linux) is not installed");
        TDir D;
        const std::string Small = D.Path("small.htm"), Big = D.Path("big.htm");
        WriteBytes(Small, "<p>");
        OneLine(Big, 200 * MB);
        // What the program's address space comes to with a small document.
        QProcess P;
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("QT_QPA_PLATFORM", "offscreen");
        P.setProcessEnvironment(Env);
        P.start(ORVANE_BINARY, {QString::fromStdString(Small)});
        QVERIFY(P.waitForStarted());
        TRest Rest(P.processId());
        QTRY_VERIFY2_WITH_TIMEOUT(Rest.Reached(), "the program did not come to rest after its start-up", 20000);
        QFile Status(QString("/proc/%1/status").arg(P.processId()));
        QVERIFY(Status.open(QIODevice::ReadOnly));
        qint64 Peak = 0;
        for (const QByteArray& Line : Status.readAll().split('\n'))
            if (Line.startsWith("VmPeak:")) Peak = Line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
        P.kill();
        P.waitForFinished();
        QVERIFY(Peak > 0);

        const qint64 Bytes = Peak + 600 * MB;
        const QString Limit = QString::number(Bytes);
        const QString Measured = QString("start-up %1 MB, limit %2 MB\n").arg(Peak / MB).arg(Bytes / MB);
        // On a loaded machine the start-up alone can take seconds; the wait
        // ends as soon as the program has said it.
        const TOutcome O = Run({"prlimit", "--as=" + Limit, ORVANE_BINARY, QString::fromStdString(Big)});
        QVERIFY2(!O.Killed, qPrintable(Measured + O.Err));
        QVERIFY2(O.OutOfMemory, qPrintable(Measured + O.Err));
        const TOutcome Fine = Run({"prlimit", "--as=" + Limit, ORVANE_BINARY, QString::fromStdString(Small)});
        QVERIFY2(Fine.Running && !Fine.OutOfMemory, qPrintable(Measured + Fine.Err));
    }
};

QTEST_MAIN(TestMemory)
#include "tst_Memory.moc"
