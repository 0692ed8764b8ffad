/*
 * Runs the spell worker process and talks to it from a thread of its own, so the calling threads
 * don't wait for an answer. Callers post closures to a queue; the thread takes them in order and
 * gives each the state it alone works with: worker, accepted words, words that failed a worker.
 * Each request goes through one retry loop that starts the worker if needed, tells it the accepted
 * words, sends the record and reads the answer. Results return as queued calls on the speller
 * object's thread. The personal word list is read, written and watched outside the speller's
 * thread, which gets only the changes.
 */
#include "frames/spell/Speller.h"

#include "frames/spell/SpellJobs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

// Handed to posix_spawn as it is, so a DICPATH set for the program reaches the worker, which looks
// for its dictionaries there.
extern char** environ;

namespace Orvane::Spell {

namespace {

using Clock = std::chrono::steady_clock;

// A list larger than this is no list of words a person made.
constexpr qint64 PersonalListLimit = 16 << 20;
// A worker that fails this many times in a row, or this many times in a
// run, is not started again: spelling stops.
constexpr int FailuresInARow = 2;
constexpr int FailuresInARun = 4;

// ASCII letters only, whatever the locale: the bytes of a UTF-8 character beyond ASCII pass
// unchanged.
std::string Lower(std::string S)
{
    for (char& C : S)
        if (C >= 'A' && C <= 'Z') C = char(C - 'A' + 'a');
    return S;
}

// "fr-ca" as language and region: "fr", "CA".
void SplitLanguage(const std::string& Tag, std::string& Language, std::string& Region)
{
    // Either separator will do, as pages write "en-GB" and the desktop "en_GB". With none, Dash is
    // npos, substr takes the whole tag as the language and the region stays empty.
    const size_t Dash = Tag.find_first_of("-_");
    Language = Lower(Tag.substr(0, Dash));
    Region.clear();
    if (Dash != std::string::npos) {
        const std::string Rest = Tag.substr(Dash + 1);
        // Only the second part is taken: "zh-Hant-TW" gives "zh" and "HANT".
        const size_t Next = Rest.find_first_of("-_");
        Region = Rest.substr(0, Next);
        for (char& C : Region)
            if (C >= 'a' && C <= 'z') C = char(C - 'a' + 'A');
    }
}

std::string ErrorText(int Error)
{
    return std::system_category().message(Error);
}

// Each end above the standard three, so that making one the worker's 0, 1
// or 3 overwrites nothing it is given.
int AboveProgress(int Fd)
{
    // A failed descriptor (-1) passes through, so callers can wrap the call that makes it and test
    // once. One above 3 needs no move.
    if (Fd < 0 || Fd > SpellProgressFd) return Fd;
    // F_DUPFD_CLOEXEC gives the lowest free descriptor from 4 up, with close-on-exec set on the
    // copy too. If the program was started without a standard input, a new descriptor could be 0,
    // and the worker's dup2 onto 0 would then replace it.
    const int Moved = ::fcntl(Fd, F_DUPFD_CLOEXEC, SpellProgressFd + 1);
    ::close(Fd);
    return Moved;
}

// The worker's file and limits as last set, for the whole program. Setters and the speller's
// thread both reach it, so each access holds Lock. Generation rises with each change, which is how
// the speller's thread notices one.
struct TWorkerSetting {
    std::mutex Lock;
    std::string Program;
    TSpellLimits Limits;
    unsigned Generation = 0;
};

TWorkerSetting& WorkerSetting()
{
    static TWorkerSetting S;
    return S;
}

// An answer of the worker, read as its bytes come.
struct TAnswer {
    // Wrong and Missing hold indices into the request's words and languages, not texts; Words
    // holds the suggestions. Parse fills it step by step, so it is complete only when Parse has
    // returned 1.
    std::vector<int32_t> Wrong, Missing;
    std::vector<std::string> Words;
};

// Gathers the bytes of one answer and parses them from the beginning each time more arrive, so no
// position has to be kept between reads. It must be cleared before the next answer, or old bytes
// would be taken for its start.
class TReader {
public:
    void Clear() { FBytes.clear(); }
    void Add(const char* Data, size_t Size) { FBytes.append(Data, Size); }
    // 1: the answer whole; 0: more to come; -1: not the answer asked for
    // (Words: the request's words, Languages: its languages).
    int Parse(char Kind, int32_t Id, size_t Words, size_t Languages, TAnswer& A) const
    {
        size_t At = 0;
        int32_t N = 0;
        if (FBytes.empty()) return 0;
        if (FBytes[At++] != Kind) return -1;
        if (!Number(At, N)) return 0;
        // Ids are never reused within a worker's life, so an answer to another request shows here.
        if (N != Id) return -1;
        A = TAnswer();
        switch (Kind) {
        case SpellChecked: {
            // Two lists of the same form, each with its own bound. For one word wrong of three and
            // no language missing, the answer is kind, id, 1, index, 0: 1 + 4 * 4 = 17 bytes. With
            // 13 of them read, the second count is missing and the result is 0.
            for (std::vector<int32_t>* List : {&A.Wrong, &A.Missing}) {
                const size_t Limit = List == &A.Wrong ? Words : Languages;
                if (!Number(At, N)) return 0;
                // Checked before the resize, so a count from the worker can't make this process
                // allocate more than the request warrants.
                if (N < 0 || size_t(N) > Limit) return -1;
                List->resize(size_t(N));
                for (int32_t& I : *List) {
                    if (!Number(At, I)) return 0;
                    // Callers index their own vectors with these numbers unchecked, and rely on
                    // this test.
                    if (I < 0 || size_t(I) >= Limit) return -1;
                }
            }
            break;
        }
        case SpellSuggestions: {
            if (!Number(At, N)) return 0;
            if (N < 0 || uint32_t(N) > SpellMaxSuggestions) return -1;
            A.Words.resize(size_t(N));
            for (std::string& W : A.Words) {
                int32_t L = 0;
                if (!Number(At, L)) return 0;
                if (L < 0 || uint32_t(L) > SpellWordLimit) return -1;
                // At never passes the end of FBytes, so the subtraction can't wrap.
                if (FBytes.size() - At < size_t(L)) return 0;
                W.assign(FBytes, At, size_t(L));
                At += size_t(L);
            }
            break;
        }
        // A "done" answer has no fields after its id, so it is 5 bytes in all.
        default:
            break;
        }
        // One request, one answer: nothing may follow it.
        return At == FBytes.size() ? 1 : -1;
    }

private:
    std::string FBytes;

    bool Number(size_t& At, int32_t& N) const
    {
        if (FBytes.size() - At < 4) return false;
        uint32_t U = 0;
        // Lowest byte first: 2C 01 00 00 is 300, and FF FF FF FF becomes -1. The cast to unsigned
        // char keeps a byte over 127 from being sign-extended into the higher bits.
        for (int I = 0; I < 4; ++I) U |= uint32_t(static_cast<unsigned char>(FBytes[At + size_t(I)])) << (8 * I);
        N = static_cast<int32_t>(U);
        At += 4;
        return true;
    }
};

void PutWords(std::string& Out, const std::vector<std::string>& Words)
{
    PutNumber(Out, int32_t(Words.size()));
    for (const std::string& W : Words) PutText(Out, W.c_str());
}

// Words from 1 to 256 bytes go to the worker. Others are left out of the records and so are
// neither marked as misspelled nor accepted.
bool Sendable(const std::string& Word)
{
    return !Word.empty() && Word.size() <= SpellWordLimit;
}

} // namespace

// What the speller's thread owns: the worker, and what it must be told
// again when it is started again.
struct TSpeller::TState {
    // Quit and ShownPid point into the TSpeller that owns this state. StopWorker stores through
    // ShownPid, also from the destructor below, so that atomic must still exist when the state is
    // destroyed.
    const std::atomic<bool>* Quit = nullptr;
    std::atomic<int>* ShownPid = nullptr;
    std::string Desktop;            // "en_GB"
    // The full set is kept here, not only in the worker, because each new worker starts without it
    // and is told it in the hello.
    std::set<std::string> Accepted; // personal and ignored
    // The words that crashed or hung a worker: never sent again.
    std::unordered_set<std::string> Poisoned;
    // Failures goes back to 0 with each answered request; FailuresAll does not. Both start again
    // only when the setting changes.
    int Failures = 0, FailuresAll = 0;
    // The reason spelling stopped, or empty while it runs. While it is set, Ask sends nothing.
    QString Stopped;
    // The setting's generation last taken over.
    unsigned Generation = 0;

    pid_t Pid = -1;
    int Socket = -1;
    int ProgressFd = -1;
    TSpellProgress* Progress = nullptr;
    std::string Program;
    TSpellLimits Limits;
    // Raised before each request, so the first id is 1 and the 0 that StartWorker puts in the
    // progress memory matches none.
    int32_t Id = 0;
    TReader Reader;

    ~TState() { StopWorker(true); }

    // The setting the tests may change: a change is a fresh start.
    void LookAtSetting()
    {
        TWorkerSetting& W = WorkerSetting();
        std::lock_guard<std::mutex> Hold(W.Lock);
        // Both generations begin at 0, so the empty Program is what makes the first call load the
        // setting.
        if (W.Generation == Generation && !Program.empty()) return;
        // The old worker has the old file or memory limit, so it can't be kept. Ask starts the
        // next one when it needs it.
        StopWorker(true);
        Generation = W.Generation;
        Program = W.Program.empty() ? DefaultProgram() : W.Program;
        Limits = W.Limits;
        Failures = FailuresAll = 0;
        Stopped.clear();
    }

    static std::string DefaultProgram()
    {
        return QFile::encodeName(
                   QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String(SpellWorkerPath)))
            .toStdString();
    }

    bool StartWorker(std::string& Why)
    {
        // Made once and kept for later workers: each gets the same memory as its descriptor 3, and
        // the mapping here stays readable after a worker has ended.
        if (ProgressFd < 0) {
            ProgressFd = AboveProgress(::memfd_create("orvane-spell-progress", MFD_CLOEXEC));
            if (ProgressFd < 0 || ::ftruncate(ProgressFd, sizeof(TSpellProgress)) != 0) {
                Why = "memfd_create: " + ErrorText(errno);
                return false;
            }
            void* M = ::mmap(nullptr, sizeof(TSpellProgress), PROT_READ | PROT_WRITE, MAP_SHARED, ProgressFd, 0);
            if (M == MAP_FAILED) {
                Why = "mmap: " + ErrorText(errno);
                return false;
            }
            Progress = static_cast<TSpellProgress*>(M);
        }
        // Cleared for each worker, so that one failing before its first word isn't blamed on a
        // word the last one left here.
        Progress->Request = 0;
        Progress->Word = -1;
        int Pair[2];
        // One two-way socket serves as both the worker's input and its output. Pair[0] stays here;
        // this process closes its copy of Pair[1] after the spawn, as otherwise the worker's end
        // would never show as the end of the stream in recv.
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, Pair) != 0) {
            Why = "socketpair: " + ErrorText(errno);
            return false;
        }
        for (int& Fd : Pair) Fd = AboveProgress(Fd);
        if (Pair[0] < 0 || Pair[1] < 0) {
            Why = "fcntl: " + ErrorText(errno);
            for (const int Fd : Pair)
                if (Fd >= 0) ::close(Fd);
            return false;
        }
        std::vector<std::string> Arguments = {Program, std::to_string(Limits.Memory)};
        std::vector<char*> Argv;
        Argv.reserve(Arguments.size() + 1);
        // Argv points into the strings of Arguments, so Arguments must not change until the spawn
        // is done.
        for (std::string& A : Arguments) Argv.push_back(A.data());
        Argv.push_back(nullptr);
        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_adddup2(&Actions, Pair[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&Actions, Pair[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&Actions, ProgressFd, SpellProgressFd);
        // Its standard error stays the program's; nothing else goes with it.
        posix_spawn_file_actions_addclosefrom_np(&Actions, SpellProgressFd + 1);
        posix_spawnattr_t Attributes;
        posix_spawnattr_init(&Attributes);
        // A new program inherits blocked and ignored signals. The worker begins with none blocked
        // and each at its default, whatever the program has set for itself.
        sigset_t None, All;
        sigemptyset(&None);
        sigfillset(&All);
        posix_spawnattr_setsigmask(&Attributes, &None);
        posix_spawnattr_setsigdefault(&Attributes, &All);
        posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        pid_t Spawned = 0;
        // posix_spawn returns its error instead of setting errno, so Error is what is reported
        // below.
        const int Error = ::posix_spawn(&Spawned, Program.c_str(), &Actions, &Attributes, Argv.data(), environ);
        posix_spawn_file_actions_destroy(&Actions);
        posix_spawnattr_destroy(&Attributes);
        ::close(Pair[1]);
        if (Error != 0) {
            ::close(Pair[0]);
            Why = Program + ": " + ErrorText(Error);
            return false;
        }
        ::fcntl(Pair[0], F_SETFL, ::fcntl(Pair[0], F_GETFL) | O_NONBLOCK);
        Pid = Spawned;
        Socket = Pair[0];
        Reader.Clear();
        ShownPid->store(int(Pid));
        return true;
    }

    // Ends the worker (killed unless it has ended), and says how it ended.
    std::string StopWorker(bool Kill)
    {
        // With no worker there is nothing to end, so callers needn't ask first.
        if (Pid <= 0) return {};
        ::close(Socket);
        Socket = -1;
        int Status = 0;
        // Its socket closed, a worker that is not stuck ends at once.
        const Clock::time_point Until = Clock::now() + std::chrono::milliseconds(Kill ? 0 : 1000);
        bool Killed = false;
        for (;;) {
            const pid_t Ended = ::waitpid(Pid, &Status, WNOHANG);
            if (Ended == Pid) break;
            // When the child can't be waited for, its status is unknown. The -1 keeps the tests
            // below from reading it as an exit code or signal.
            if (Ended < 0 && errno != EINTR) {
                Status = -1;
                break;
            }
            // With Kill the time is up at once, so the worker is killed on the first turn unless
            // it has ended. Without it, the worker has a second to end by itself, which keeps its
            // own exit status. The loop goes on after the kill until the child is reaped.
            if (!Killed && Clock::now() >= Until) {
                ::kill(Pid, SIGKILL);
                Killed = true;
            }
            if (Ended == 0) ::usleep(Killed ? 1000 : 5000);
        }
        Pid = -1;
        ShownPid->store(0);
        if (Status != -1 && WIFSIGNALED(Status) && WTERMSIG(Status) == SIGXCPU) return "the speller ran out of time";
        if (Status != -1 && WIFEXITED(Status) && WEXITSTATUS(Status) == SpellExitMemory)
            return "the speller ran out of memory";
        return "the speller crashed";
    }

    // One request to the worker and its answer. On a failure the worker is
    // ended, Why says why and Culprit is the index of the word it was at,
    // or -1.
    bool Attempt(const std::string& Out, char Kind, int32_t RequestId, size_t Words, size_t Languages, TAnswer& A,
                 std::string& Why, int32_t& Culprit)
    {
        Culprit = -1;
        // Twice the limit the worker is told, so its own limit has time to act first: with 1000
        // ms, this side gives up after 2000 ms. A limit of 0 means no deadline.
        const Clock::time_point Deadline = Clock::now() + 2 * Limits.Time;
        const bool Timed = Limits.Time.count() > 0;
        size_t Sent = 0;
        char Buffer[1 << 16];
        // The worker is ended before the progress memory is read, so the word can't change
        // meanwhile. The memory names a culprit only if it holds this request's id and an index
        // within its words. Reason wins over how the worker ended, since a worker killed here
        // would always read as crashed.
        auto Fail = [&](const std::string& Reason, bool Kill) {
            if (Kill) ::kill(Pid, SIGKILL);
            const std::string Ended = StopWorker(Kill);
            Why = Reason.empty() ? Ended : Reason;
            if (Progress->Request == RequestId && Progress->Word >= 0 && size_t(Progress->Word) < Words)
                Culprit = Progress->Word;
            return false;
        };
        for (;;) {
            if (Quit->load()) return Fail("the program is ending", true);
            if (Timed && Clock::now() >= Deadline) return Fail("the speller ran out of time", true);
            // Sending and receiving take turns on one socket. Writing all of a long request first
            // could block both sides, each waiting for the other to read. POLLOUT is asked for
            // only while bytes remain, or poll would return at once on each turn.
            pollfd P{Socket, short(POLLIN | (Sent < Out.size() ? POLLOUT : 0)), 0};
            // The short wait brings the loop back to the tests for quitting and the deadline about
            // every 10 ms while the worker is silent.
            if (::poll(&P, 1, 10) <= 0) continue;
            if ((P.revents & POLLOUT) && Sent < Out.size()) {
                // MSG_NOSIGNAL turns a write to a worker that has gone into an error here; the
                // SIGPIPE would otherwise end the program.
                const ssize_t N = ::send(Socket, Out.data() + Sent, Out.size() - Sent, MSG_NOSIGNAL);
                if (N > 0)
                    Sent += size_t(N);
                else if (N < 0 && errno != EAGAIN && errno != EINTR)
                    return Fail({}, false);
            }
            if (!(P.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t N = ::recv(Socket, Buffer, sizeof Buffer, 0);
            if (N < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            // The worker closed its end or the socket failed. It isn't killed at once, so that its
            // exit code or signal can say why.
            if (N <= 0) return Fail({}, false);
            Reader.Add(Buffer, size_t(N));
            const int Read = Reader.Parse(Kind, RequestId, Words, Languages, A);
            if (Read < 0) return Fail("the speller crashed", true);
            if (Read == 1 && Sent == Out.size()) break;
        }
        Reader.Clear();
        return true;
    }

    // Make: the request's record for an id, and its count of words and of
    // languages; Poison: the word at an index of the last record made, that
    // failed the worker. False when spelling has stopped.
    template <typename TMake, typename TPoison>
    bool Ask(char Kind, TMake Make, TPoison Poison, TAnswer& A)
    {
        // Looked at before Stopped is tested, because a changed setting clears it and lets
        // spelling begin again.
        LookAtSetting();
        while (Stopped.isEmpty()) {
            std::string Why;
            int32_t Culprit = -1;
            bool Done = true;
            if (Pid <= 0) {
                if (!StartWorker(Why)) {
                    // A worker that can't be started stops spelling at once, without a second try.
                    Stopped = QStringLiteral("Spelling stopped: ") + QString::fromStdString(Why);
                    break;
                }
                // It is told the accepted words first.
                std::vector<std::string> Words;
                for (const std::string& W : Accepted)
                    if (!Poisoned.count(W)) Words.push_back(W);
                const int32_t Hello = ++Id;
                std::string Out(1, SpellHello);
                PutNumber(Out, Hello);
                PutText(Out, Desktop.c_str());
                PutWords(Out, Words);
                TAnswer None;
                Done = Attempt(Out, SpellDone, Hello, Words.size(), 0, None, Why, Culprit);
                // The index counts within Words, the list just sent, not within Accepted. The next
                // hello leaves this word out.
                if (!Done && Culprit >= 0) Poisoned.insert(Words[size_t(Culprit)]);
            }
            if (Done) {
                const int32_t Request = ++Id;
                size_t Words = 0, Languages = 0;
                // The record is made anew for each try, so it has a new id and leaves out a word
                // poisoned by the try before.
                const std::string Out = Make(Request, Words, Languages);
                Done = Attempt(Out, Kind, Request, Words, Languages, A, Why, Culprit);
                if (Done) {
                    Failures = 0;
                    return true;
                }
                if (Culprit >= 0) Poison(size_t(Culprit));
            }
            // A quit isn't the worker's failure: it isn't counted, and Stopped stays empty.
            if (Quit->load()) return false;
            // Two failures without an answer between them stop spelling. Failures that each have
            // an answered request after them stop it at the fourth, as FailuresAll is then 4
            // though Failures is only 1.
            if (++Failures >= FailuresInARow || ++FailuresAll >= FailuresInARun)
                Stopped = QStringLiteral("Spelling stopped: ") + QString::fromStdString(Why);
        }
        return false;
    }

    // Words accepted, or no longer, told to a worker that runs (one not
    // running is told them all when it starts).
    void Tell(char Kind, const std::vector<std::string>& Words)
    {
        // Accepted is changed before anything is sent, so a worker started later, or started again
        // during the Ask below, gets the change in its hello.
        for (const std::string& W : Words) {
            if (!Sendable(W)) continue;
            if (Kind == SpellAccept)
                Accepted.insert(W);
            else
                Accepted.erase(W);
        }
        LookAtSetting();
        // Spelling may not have been needed yet, and a change of words alone is no reason to start
        // a worker.
        if (Pid <= 0 || !Stopped.isEmpty()) return;
        std::vector<std::string> Sent;
        TAnswer None;
        Ask(
            SpellDone,
            [&](int32_t Request, size_t& Count, size_t&) {
                // Filled anew for each try, since Poison below looks up the index in what was last
                // sent.
                Sent.clear();
                for (const std::string& W : Words)
                    if (Sendable(W) && !Poisoned.count(W)) Sent.push_back(W);
                Count = Sent.size();
                std::string Out(1, Kind);
                PutNumber(Out, Request);
                PutWords(Out, Sent);
                return Out;
            },
            [&](size_t I) { Poisoned.insert(Sent[I]); }, None);
    }
};

TSpeller& TSpeller::Instance()
{
    // The speller is a child of the application object and is deleted with it; the QPointer then
    // becomes null instead of dangling. The application object must exist before the first call.
    static QPointer<TSpeller> One;
    if (!One) One = new TSpeller;
    return *One;
}

TSpeller::TSpeller() : QObject(QCoreApplication::instance()), FState(new TState)
{
    FState->Quit = &FQuit;
    FState->ShownPid = &FWorkerPid;
    FState->Desktop = QLocale::system().name().toStdString();
    // The "C" locale names no language: English, as its messages are.
    if (FState->Desktop.empty() || FState->Desktop == "C" || FState->Desktop == "POSIX") FState->Desktop = "en_US";
    // No thread runs yet, so this only fills FPersonal and posts nothing. The words are put into
    // Accepted directly below.
    ReadPersonalList();
    for (const std::string& W : FPersonal)
        if (Sendable(W)) FState->Accepted.insert(W);
    FReread = new QTimer(this);
    FReread->setSingleShot(true);
    FReread->setInterval(100);
    connect(FReread, &QTimer::timeout, this, [this] { ReadPersonalList(); });
    WatchPersonalList();
    // Last, because from here on FState belongs to the thread, and the code above writes to it
    // without a lock.
    FThread = std::thread([this] { Run(); });
}

TSpeller::~TSpeller()
{
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        FStop = true;
        FQueue.clear();
    }
    // FStop ends the thread between two pieces of work; FQuit ends a request under way, which
    // Attempt notices within about 10 ms. Without it, the join could wait for the whole time
    // limit.
    FQuit = true;
    FWake.notify_all();
    FThread.join();
}

std::string TSpeller::WorkerProgram()
{
    TWorkerSetting& W = WorkerSetting();
    {
        std::lock_guard<std::mutex> Hold(W.Lock);
        if (!W.Program.empty()) return W.Program;
    }
    return TState::DefaultProgram();
}

void TSpeller::SetWorkerProgram(std::string Path)
{
    TWorkerSetting& W = WorkerSetting();
    std::lock_guard<std::mutex> Hold(W.Lock);
    W.Program = std::move(Path);
    // The running worker isn't touched here. The speller's thread sees the new generation at its
    // next request and stops the worker then.
    ++W.Generation;
}

TSpellLimits TSpeller::WorkerLimits()
{
    TWorkerSetting& W = WorkerSetting();
    std::lock_guard<std::mutex> Hold(W.Lock);
    return W.Limits;
}

void TSpeller::SetWorkerLimits(const TSpellLimits& Limits)
{
    TWorkerSetting& W = WorkerSetting();
    std::lock_guard<std::mutex> Hold(W.Lock);
    W.Limits = Limits;
    ++W.Generation;
}

void TSpeller::Post(std::function<void(TState&)> Work)
{
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        FQueue.push_back(std::move(Work));
    }
    FWake.notify_one();
}

void TSpeller::Run()
{
    for (;;) {
        std::function<void(TState&)> Work;
        {
            std::unique_lock<std::mutex> Lock(FMutex);
            FWake.wait(Lock, [this] { return FStop || !FQueue.empty(); });
            if (FStop) return;
            Work = std::move(FQueue.front());
            FQueue.pop_front();
        }
        // Run without the lock, so others can post while a worker is busy. One piece of work at a
        // time keeps the order: a word accepted before a check is posted is known to that check.
        Work(*FState);
    }
}

void TSpeller::Check(std::shared_ptr<const TCheckJob> Job, QObject* Receiver, std::function<void(TCheckResult)> Done)
{
    // The receiver is looked at only here, on its own thread.
    auto Deliver = [R = QPointer<QObject>(Receiver), Done = std::move(Done)](TCheckResult Result) {
        if (R) Done(std::move(Result));
    };
    Post([this, Job = std::move(Job), Deliver = std::move(Deliver)](TState& S) mutable {
        TCheckResult Result;
        // Each word once, with its language: a page repeats its words.
        // Sent: the job's index of the first of each word sent; Same: for
        // each word of the job, its index in Sent, or -1.
        std::vector<size_t> Sent;
        // For the words "teh", "cat", "teh" in one language, Sent is {0, 1} and Same is {0, 1, 0}.
        // If the worker answers that its word 0 is wrong, the job's words 0 and 2 are misspelled.
        std::vector<int32_t> Same(Job->Words.size(), -1);
        const int32_t LimitMs = int32_t(std::min<long long>(S.Limits.Time.count(), INT32_MAX));
        auto Make = [&](int32_t Request, size_t& Words, size_t& Languages) {
            Sent.clear();
            std::fill(Same.begin(), Same.end(), -1);
            // One map for each language, as a word may be right in one and wrong in another. The
            // keys view the job's own strings, which the shared pointer keeps alive.
            std::vector<std::unordered_map<std::string_view, int32_t>> Seen(Job->Languages.size());
            std::string Out(1, SpellCheck);
            PutNumber(Out, Request);
            PutNumber(Out, LimitMs);
            PutNumber(Out, int32_t(Job->Languages.size()));
            for (const std::string& L : Job->Languages)
                PutText(Out, L.size() <= SpellLanguageLimit ? L.c_str() : "invalid");
            // The words are gathered apart because their count goes before them and is known only
            // after the repeats are left out.
            std::string Body;
            for (size_t I = 0; I < Job->Words.size(); ++I) {
                const TPageWord& W = Job->Words[I];
                // A negative language becomes a huge number in the cast and is left out by the
                // same test. Words skipped here keep -1 in Same and are never reported as
                // misspelled.
                if (size_t(W.Language) >= Job->Languages.size() || !Sendable(W.Word) || S.Poisoned.count(W.Word))
                    continue;
                const auto [Place, Fresh] = Seen[size_t(W.Language)].emplace(W.Word, int32_t(Sent.size()));
                if (Fresh) {
                    Sent.push_back(I);
                    PutNumber(Body, W.Language);
                    PutText(Body, W.Word.c_str());
                }
                Same[I] = Place->second;
            }
            PutNumber(Out, int32_t(Sent.size()));
            Out += Body;
            Words = Sent.size();
            Languages = Job->Languages.size();
            return Out;
        };
        TAnswer A;
        if (S.Ask(
                SpellChecked, Make, [&](size_t I) { S.Poisoned.insert(Job->Words[Sent[I]].Word); }, A)) {
            std::vector<char> Wrong(Sent.size(), 0);
            for (const int32_t W : A.Wrong) Wrong[size_t(W)] = 1;
            for (size_t I = 0; I < Same.size(); ++I)
                if (Same[I] >= 0 && Wrong[size_t(Same[I])]) Result.Misspelled.push_back(I);
            for (const int32_t L : A.Missing) Result.Missing.push_back(Job->Languages[size_t(L)]);
        } else {
            Result.Stopped = S.Stopped;
        }
        // Queued to this object, so Deliver runs on its thread and not on the speller's. Receivers
        // are expected to live on that same thread, as R is tested there.
        QMetaObject::invokeMethod(
            this, [Deliver = std::move(Deliver), Result = std::move(Result)]() mutable { Deliver(std::move(Result)); },
            Qt::QueuedConnection);
    });
}

void TSpeller::Suggest(const std::string& Word, const std::string& Language, QObject* Receiver,
                       std::function<void(std::vector<std::string>)> Done)
{
    auto Deliver = [R = QPointer<QObject>(Receiver), Done = std::move(Done)](std::vector<std::string> Words) {
        if (R) Done(std::move(Words));
    };
    Post([this, Word, Language, Deliver = std::move(Deliver)](TState& S) mutable {
        TAnswer A;
        // A word that can't be sent, or once failed a worker, is answered with an empty list
        // without asking.
        if (Sendable(Word) && Language.size() <= SpellLanguageLimit && !S.Poisoned.count(Word))
            S.Ask(
                SpellSuggestions,
                [&](int32_t Request, size_t& Words, size_t&) {
                    std::string Out(1, SpellSuggest);
                    PutNumber(Out, Request);
                    PutNumber(Out, int32_t(std::min<long long>(S.Limits.Time.count(), INT32_MAX)));
                    PutText(Out, Language.c_str());
                    PutText(Out, Word.c_str());
                    Words = 1;
                    return Out;
                },
                [&](size_t) { S.Poisoned.insert(Word); }, A);
        QMetaObject::invokeMethod(
            this, [Deliver = std::move(Deliver), Words = std::move(A.Words)]() mutable { Deliver(std::move(Words)); },
            Qt::QueuedConnection);
    });
}

void TSpeller::IgnoreWord(const std::string& Word)
{
    // Accepted for this run only: the word isn't added to the personal list's file. It is posted
    // before the signal, so a check that a listener posts in answer comes after it in the queue.
    Post([Word](TState& S) { S.Tell(SpellAccept, {Word}); });
    Q_EMIT WordsChange({Word}, false);
}

void TSpeller::AddWord(const std::string& Word)
{
    // Read first: another window or program may have added to it since.
    ReadPersonalList();
    // A word already in the list, perhaps found there by the read just above, needs no writing and
    // no signal.
    if (!FPersonal.insert(Word).second) return;
    const QString Path = PersonalListPath();
    QDir().mkpath(QFileInfo(Path).absolutePath());
    // QSaveFile writes to a temporary file and renames it on commit, so a reader finds the old
    // list or the whole new one.
    QSaveFile F(Path);
    if (F.open(QIODevice::WriteOnly)) {
        for (const std::string& W : FPersonal) {
            F.write(W.data(), qint64(W.size()));
            F.write("\n", 1);
        }
        F.commit();
    }
    Post([Word](TState& S) { S.Tell(SpellAccept, {Word}); });
    WatchPersonalList();
    Q_EMIT WordsChange({Word}, false);
}

QString TSpeller::PersonalListPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Orvane/Dictionary.txt");
}

void TSpeller::ReadPersonalList()
{
    std::set<std::string> Words;
    QFile F(PersonalListPath());
    // A list that is missing, can't be opened or is over 16 MiB counts as empty, so the words held
    // before are then reported as removed.
    if (F.open(QIODevice::ReadOnly) && F.size() <= PersonalListLimit) {
        for (const QByteArray& Line : F.readAll().split('\n')) {
            const QByteArray W = Line.trimmed();
            if (!W.isEmpty()) Words.insert(W.toStdString());
        }
    }
    // The differences need both ranges sorted, which std::set provides. With "bar" and "foo" in
    // the file and "bar" and "baz" held, Added is "foo" and Removed is "baz".
    std::vector<std::string> Added, Removed;
    std::set_difference(Words.begin(), Words.end(), FPersonal.begin(), FPersonal.end(), std::back_inserter(Added));
    std::set_difference(FPersonal.begin(), FPersonal.end(), Words.begin(), Words.end(), std::back_inserter(Removed));
    FPersonal = std::move(Words);
    // The program's own save also sets off the watcher. The read that follows finds the same words
    // and ends here, without a signal.
    if (Added.empty() && Removed.empty()) return;
    // The thread exists only after the constructor's end, so the first read posts nothing.
    if (FThread.joinable())
        Post([Added, Removed](TState& S) {
            if (!Removed.empty()) S.Tell(SpellUnaccept, Removed);
            if (!Added.empty()) S.Tell(SpellAccept, Added);
        });
    Q_EMIT WordsChange(Added, !Removed.empty());
}

void TSpeller::WatchPersonalList()
{
    // The folder too: a list written anew (a save by rename) is another
    // file, and a list not there yet may come.
    const QString Path = PersonalListPath();
    const QString Folder = QFileInfo(Path).absolutePath();
    if (!FWatch) {
        FWatch = new QFileSystemWatcher(this);
        connect(FWatch, &QFileSystemWatcher::fileChanged, this, [this] {
            // Each change starts the 100 ms again, so a burst of them leads to one read, once the
            // writing has paused.
            FReread->start();
            WatchPersonalList();
        });
        connect(FWatch, &QFileSystemWatcher::directoryChanged, this, [this] {
            FReread->start();
            WatchPersonalList();
        });
    }
    // Qt stops watching a file once it is removed or renamed over, so the paths are looked at
    // again after each change. A folder that doesn't exist can't be watched; AddWord makes it and
    // calls here again.
    if (QFileInfo::exists(Folder) && !FWatch->directories().contains(Folder)) FWatch->addPath(Folder);
    if (QFileInfo::exists(Path) && !FWatch->files().contains(Path)) FWatch->addPath(Path);
}

QString TSpeller::MissingHint(const std::string& Language)
{
    std::string L, R;
    SplitLanguage(Language, L, R);
    // Debian's packages: a few by country, most by language alone.
    static const char* const ByRegion[] = {"de-at", "de-ch", "de-de", "en-au", "en-ca", "en-gb",
                                           "en-us", "en-za", "pt-br", "pt-pt", "gl-es", "sv-se"};
    static const std::pair<const char*, const char*> Default[] = {
        {"de", "de-de"}, {"en", "en-us"}, {"pt", "pt-pt"}, {"nb", "no"}, {"nn", "no"}};
    std::string Package = L;
    // Without a region this is "en-", which matches no entry, so the default for the language
    // applies. "pt_BR" gives "pt-br", which is in the list; "de-LU" isn't and becomes "de-de";
    // "fr-ca" has neither entry nor default and stays "fr".
    const std::string Both = L + "-" + Lower(R);
    if (std::find(std::begin(ByRegion), std::end(ByRegion), Both) != std::end(ByRegion)) {
        Package = Both;
    } else {
        for (const auto& [Language2, Name] : Default)
            if (L == Language2) Package = Name;
    }
    const QLocale Locale(QString::fromStdString(L));
    // QLocale falls back to the C locale for a language it doesn't know. The hint then shows the
    // name as the page wrote it.
    const QString Name = Locale.language() == QLocale::C || Locale.language() == QLocale::AnyLanguage
                             ? QString::fromStdString(Language)
                             : QLocale::languageToString(Locale.language());
    return QStringLiteral("No dictionary for %1: install hunspell-%2").arg(Name, QString::fromStdString(Package));
}

} // namespace Orvane::Spell
