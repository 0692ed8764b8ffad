/*
 * Runs script jobs in one worker process, kept from job to job and replaced after a crash, an
 * overrun or a cancelled job, or when its program or memory limit changes. RunScriptJob queues a
 * shared request and waits; one detached thread takes the requests in order, starts a worker when
 * there is none, sends the job over a socket and turns the records that come back into an answer.
 * The outcome is filled in under the host's lock, while an atomic flag lets the caller give up a
 * job under way. The process, its socket and the reader belong to that thread alone and need no
 * lock.
 */
#include "frames/script/ScriptWorker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace Orvane {

namespace {

using Clock = std::chrono::steady_clock;

std::string ErrorText(int Error)
{
    return std::system_category().message(Error);
}

// Held by the caller and the queue through a shared_ptr, so it outlives a caller that gives up.
// The texts and limits are set before it is queued and only read after that.
struct TRequest {
    std::string Name, Options, Input, Program;
    TScriptLimits Limits;
    // Atomic because Job looks at it while it runs, without the host's lock.
    std::atomic<bool> Abandoned{false};
    // Under the host's lock.
    bool Finished = false;
    TScriptEnd End = TScriptEnd::Stopped;
    TScriptAnswer Answer;
    std::string Why;
};

// The answer's records, read as they come.
class TReader {
public:
    // 1: the end record read; 0: more to come; -1: not records.
    int Take(const char* Data, size_t Size, int32_t Id, TScriptAnswer& Answer, int32_t& Result, std::string& Why)
    {
        FBytes.append(Data, Size);
        for (;;) {
            // Record moves a copy of the position. When a record is not all there yet, FAt still
            // points at its first byte, and the next call reads it again from the start.
            size_t At = FAt;
            const int Read = Record(At, Id, Answer, Result, Why);
            if (Read < 0) return -1;
            if (Read == 0) break;
            FAt = At;
            // One job is under way at a time, so bytes after its end record belong to nothing and
            // make the answer invalid.
            if (Read == 2) return FAt == FBytes.size() ? 1 : -1;
        }
        // Taken bytes are dropped once they are more than half of the buffer, which saves moving
        // the rest after each record: with 60 of 100 bytes taken the last 40 move to the front,
        // with 40 taken nothing moves.
        if (FAt > FBytes.size() / 2) {
            FBytes.erase(0, FAt);
            FAt = 0;
        }
        return 0;
    }
    void Clear()
    {
        FBytes.clear();
        FAt = 0;
    }

private:
    std::string FBytes;
    size_t FAt = 0;

    int Number(size_t& At, int32_t& N) const
    {
        if (FBytes.size() - At < 4) return 0;
        uint32_t U = 0;
        // Without the cast to unsigned char, a byte of 0x80 or more could be sign-extended and
        // spoil the higher bits. FF FF FF FF gives 0xFFFFFFFF, which is -1.
        for (int I = 0; I < 4; ++I) U |= uint32_t(static_cast<unsigned char>(FBytes[At + size_t(I)])) << (8 * I);
        N = static_cast<int32_t>(U);
        At += 4;
        return 1;
    }
    int Text(size_t& At, std::string& T) const
    {
        int32_t Length = 0;
        if (!Number(At, Length)) return 0;
        // As unsigned, a negative length is a huge one and fails the limit below: -1 becomes
        // 4294967295, more than the 134217728 allowed. This is refused at once instead of waiting
        // for bytes that never come.
        const auto L = static_cast<uint32_t>(Length);
        if (L > ScriptInputLimit * 2) return -1;
        if (FBytes.size() - At < L) return 0;
        T.assign(FBytes, At, L);
        At += L;
        return 1;
    }
    // 1 a row or text, 2 the end, 0 not all there yet, -1 not a record.
    int Record(size_t& At, int32_t Id, TScriptAnswer& Answer, int32_t& Result, std::string& Why) const
    {
        if (At >= FBytes.size()) return 0;
        const char Kind = FBytes[At++];
        int32_t Of = 0;
        int Got = Number(At, Of);
        if (Got != 1) return Got;
        if (Of != Id) return -1;
        switch (Kind) {
        case ScriptRow: {
            int32_t N[3] = {0, 0, 0};
            // Got keeps the first result that is not 1, so nothing is read past a number that is
            // cut short.
            for (int32_t& X : N)
                if (Got == 1) Got = Number(At, X);
            TScriptRow Row;
            if (Got == 1) Got = Text(At, Row.Message);
            if (Got != 1) return Got;
            if (N[0] != int32_t(TScriptRowKind::Error) && N[0] != int32_t(TScriptRowKind::Warning)) return -1;
            Row.Kind = TScriptRowKind(N[0]);
            Row.Offset = std::max(N[1], -1);
            Row.Line = std::max(N[2], 0);
            Answer.Rows.push_back(std::move(Row));
            return 1;
        }
        case ScriptText: {
            std::string T;
            Got = Text(At, T);
            if (Got != 1) return Got;
            // A job may send its text in several records; they are joined in the order they come.
            Answer.Text += T;
            return 1;
        }
        case ScriptDone:
            Got = Number(At, Result);
            if (Got == 1) Got = Text(At, Why);
            if (Got != 1) return Got;
            return 2;
        default:
            return -1;
        }
    }
};

// The worker, owned by a thread of its own that lives as long as the
// program: the kernel ends the worker when the thread that started it ends
// (PR_SET_PDEATHSIG), which a check's thread soon does.
class THost {
public:
    static THost& Shared()
    {
        // Never destroyed: its thread may be inside a job when the program
        // ends, and the worker then ends with the program.
        static THost* Host = new THost;
        return *Host;
    }

    TScriptEnd Run(const std::shared_ptr<TRequest>& R, const std::atomic<bool>* Cancel)
    {
        std::unique_lock<std::mutex> Hold(FLock);
        // Tested and set under the lock, so callers that arrive together start one thread between
        // them.
        if (!FThread) {
            FThread = true;
            std::thread([this] { Serve(); }).detach();
        }
        FQueue.push_back(R);
        FWake.notify_one();
        // All callers wait on the same condition, so each looks at its own request after a wake.
        // Nothing signals a change of Cancel, hence the wait of at most 10 ms. An answer already
        // there wins over a cancel.
        while (!R->Finished) {
            if (Cancel && Cancel->load(std::memory_order_relaxed)) {
                R->Abandoned = true;
                return TScriptEnd::Cancelled;
            }
            FAnswered.wait_for(Hold, std::chrono::milliseconds(10));
        }
        return R->End;
    }

    int Pid()
    {
        std::lock_guard<std::mutex> Hold(FLock);
        return FPidShown;
    }

private:
    std::mutex FLock;
    std::condition_variable FWake, FAnswered;
    std::deque<std::shared_ptr<TRequest>> FQueue;
    bool FThread = false;
    // The worker as it was after the last finished job, 0 for none; it does not change while a job
    // runs.
    int FPidShown = 0;

    // The worker's thread's own.
    pid_t FPid = -1;
    int FSocket = -1;
    std::string FProgram;
    size_t FMemory = 0;
    int32_t FId = 0;
    TReader FReader;

    [[noreturn]] void Serve()
    {
        for (;;) {
            std::shared_ptr<TRequest> R;
            {
                std::unique_lock<std::mutex> Hold(FLock);
                FWake.wait(Hold, [this] { return !FQueue.empty(); });
                R = std::move(FQueue.front());
                FQueue.pop_front();
            }
            TScriptAnswer Answer;
            std::string Why;
            // Runs without the lock, so that others can queue or cancel meanwhile. A request given
            // up while it was still queued never reaches the worker.
            const TScriptEnd End = R->Abandoned ? TScriptEnd::Cancelled : Job(*R, Answer, Why);
            std::lock_guard<std::mutex> Hold(FLock);
            FPidShown = FPid > 0 ? int(FPid) : 0;
            R->End = End;
            R->Answer = std::move(Answer);
            R->Why = std::move(Why);
            R->Finished = true;
            FAnswered.notify_all();
        }
    }

    bool Start(const TRequest& R, std::string& Why)
    {
        int Pair[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, Pair) != 0) {
            Why = "socketpair: " + ErrorText(errno);
            return false;
        }
        // Each end above the standard three, so that making one the worker's
        // 0 and 1 overwrites nothing it is given.
        for (int& Fd : Pair) {
            // If 0 was closed and 3 and 4 are free, the pair is 0 and 3, and 0 moves to 4. A
            // failed move leaves -1, which is caught after the loop.
            if (Fd > 2) continue;
            const int Moved = ::fcntl(Fd, F_DUPFD_CLOEXEC, 3);
            ::close(Fd);
            Fd = Moved;
        }
        if (Pair[0] < 0 || Pair[1] < 0) {
            Why = "fcntl: " + ErrorText(errno);
            for (const int Fd : Pair)
                if (Fd >= 0) ::close(Fd);
            return false;
        }
        std::vector<std::string> Arguments = {R.Program, std::to_string(R.Limits.Memory)};
        std::vector<char*> Argv;
        Argv.reserve(Arguments.size() + 1);
        for (std::string& A : Arguments) Argv.push_back(A.data());
        Argv.push_back(nullptr);
        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        // The actions run in the order they are added: the socket becomes both input and output
        // before everything from 3 up, its first descriptor included, is closed.
        posix_spawn_file_actions_adddup2(&Actions, Pair[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&Actions, Pair[1], STDOUT_FILENO);
        // Its standard error stays the program's; nothing else goes with it.
        posix_spawn_file_actions_addclosefrom_np(&Actions, 3);
        posix_spawnattr_t Attributes;
        posix_spawnattr_init(&Attributes);
        sigset_t None, All;
        sigemptyset(&None);
        sigfillset(&All);
        // Blocked and ignored signals are passed on through exec, so the worker is given an empty
        // mask and default actions whatever the program has set.
        posix_spawnattr_setsigmask(&Attributes, &None);
        posix_spawnattr_setsigdefault(&Attributes, &All);
        posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        pid_t Pid = 0;
        const int Spawned = ::posix_spawn(&Pid, R.Program.c_str(), &Actions, &Attributes, Argv.data(), environ);
        posix_spawn_file_actions_destroy(&Actions);
        posix_spawnattr_destroy(&Attributes);
        ::close(Pair[1]);
        // posix_spawn returns its error and need not set errno. The worker's end is closed here by
        // now; while this process held it, the worker's death would not show as the end of the
        // stream.
        if (Spawned != 0) {
            ::close(Pair[0]);
            Why = R.Program + ": " + ErrorText(Spawned);
            return false;
        }
        ::fcntl(Pair[0], F_SETFL, ::fcntl(Pair[0], F_GETFL) | O_NONBLOCK);
        FPid = Pid;
        FSocket = Pair[0];
        FProgram = R.Program;
        FMemory = R.Limits.Memory;
        FReader.Clear();
        return true;
    }

    // Ends the worker (killed unless it has ended), and says how it ended.
    std::string Stop(bool Kill)
    {
        if (FPid <= 0) return {};
        ::close(FSocket);
        FSocket = -1;
        int Status = 0;
        // Its socket closed, a worker that is not stuck ends at once.
        const Clock::time_point Until = Clock::now() + std::chrono::milliseconds(Kill ? 0 : 2000);
        // The first waitpid comes before any kill, so a worker that has already ended is reaped
        // with its own status, from which the reason below is told.
        bool Killed = false;
        for (;;) {
            const pid_t Ended = ::waitpid(FPid, &Status, WNOHANG);
            if (Ended == FPid) break;
            if (Ended < 0 && errno != EINTR) {
                // No status could be had; -1 keeps the tests below from reading one.
                Status = -1;
                break;
            }
            if (!Killed && Clock::now() >= Until) {
                ::kill(FPid, SIGKILL);
                Killed = true;
            }
            if (Ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(Killed ? 1 : 5));
        }
        FPid = -1;
        if (Status != -1 && WIFSIGNALED(Status) && WTERMSIG(Status) == SIGXCPU)
            return "the script worker ran out of time";
        if (Status != -1 && WIFEXITED(Status) && WEXITSTATUS(Status) == ScriptExitMemory)
            return "the script worker ran out of memory";
        return "the script worker crashed";
    }

    TScriptEnd Job(const TRequest& R, TScriptAnswer& Answer, std::string& Why)
    {
        // Program and memory limit are fixed when the process starts, so a job that asks for
        // others needs a new worker.
        if (FPid > 0 && (FProgram != R.Program || FMemory != R.Limits.Memory)) Stop(true);
        if (FPid <= 0 && !Start(R, Why)) return TScriptEnd::NotStarted;
        const int32_t Id = ++FId;
        const long long Ms = R.Limits.Time.count();
        std::string Out;
        Out.reserve(R.Input.size() + R.Name.size() + R.Options.size() + 32);
        Out += ScriptJob;
        PutNumber(Out, Id);
        PutNumber(Out, int32_t(std::min<long long>(std::max<long long>(Ms, 0), INT32_MAX)));
        PutText(Out, R.Name.c_str());
        PutText(Out, R.Options.c_str());
        // The input goes by its size, not through PutText, which would stop at a NUL byte in the
        // document.
        PutNumber(Out, int32_t(R.Input.size()));
        Out += R.Input;

        const bool Timed = Ms > 0;
        // The worker is sent the limit itself and can report JobOutOfTime and stay up. It is
        // killed at twice that: for a limit of 1000 ms, after 2 s.
        const Clock::time_point Deadline = Clock::now() + 2 * R.Limits.Time;
        size_t Sent = 0;
        std::vector<char> Buffer(size_t(1) << 16);
        int32_t Result = JobFailed;
        std::string Said;
        for (;;) {
            if (R.Abandoned) {
                Stop(true);
                return TScriptEnd::Cancelled;
            }
            if (Timed && Clock::now() >= Deadline) {
                Stop(true);
                Why = "the script worker ran out of time";
                return TScriptEnd::Stopped;
            }
            // POLLOUT is asked for only while bytes are left to send; a writable socket would
            // otherwise wake poll at once each time. Sending and receiving share the loop so that
            // neither side blocks on a full buffer. The 10 ms bound how late a cancel or the
            // deadline is seen.
            pollfd P{FSocket, short(POLLIN | (Sent < Out.size() ? POLLOUT : 0)), 0};
            if (::poll(&P, 1, 10) <= 0) continue;
            if ((P.revents & POLLOUT) && Sent < Out.size()) {
                const ssize_t N = ::send(FSocket, Out.data() + Sent, Out.size() - Sent, MSG_NOSIGNAL);
                if (N > 0)
                    Sent += size_t(N);
                else if (N < 0 && errno != EAGAIN && errno != EINTR) {
                    Why = Stop(false);
                    return TScriptEnd::Stopped;
                }
            }
            if (!(P.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t N = ::recv(FSocket, Buffer.data(), Buffer.size(), 0);
            if (N < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            // The stream ended before the end record. The worker is ending by itself, so it is
            // given time to do so and its exit status supplies the reason.
            if (N <= 0) {
                Why = Stop(false);
                return TScriptEnd::Stopped;
            }
            const int Read = FReader.Take(Buffer.data(), size_t(N), Id, Answer, Result, Said);
            if (Read < 0) {
                Stop(true);
                Why = "the script worker crashed";
                return TScriptEnd::Stopped;
            }
            if (Read == 1) break;
        }
        FReader.Clear();
        switch (Result) {
        case JobDone:
            return TScriptEnd::Done;
        case JobOutOfTime:
            Why = "the script ran out of time";
            return TScriptEnd::Stopped;
        // JobFailed, JobUnknown and any other number end here; the worker stays up for the next
        // job.
        default:
            Why = Said.empty() ? std::string("the job failed") : Said;
            return TScriptEnd::Failed;
        }
    }
};

std::mutex ProgramLock;
// A static inside a function, so that the path can be set from another file's initializer, before
// main.
std::string& ProgramSet()
{
    static std::string Path;
    return Path;
}

} // namespace

TScriptEnd RunScriptJob(const std::string& Name, const std::string& Options, std::string_view Input,
                        const TScriptLimits& Limits, const std::atomic<bool>* Cancel, TScriptAnswer& Answer,
                        std::string& Why)
{
    // Checked before the text is copied; it also keeps the length within the signed 4 bytes it is
    // sent in.
    if (Input.size() > ScriptInputLimit) {
        Why = "the text is too large";
        return TScriptEnd::Failed;
    }
    auto R = std::make_shared<TRequest>();
    R->Name = Name;
    R->Options = Options;
    R->Input.assign(Input);
    R->Program = ScriptWorkerProgram();
    R->Limits = Limits;
    const TScriptEnd End = THost::Shared().Run(R, Cancel);
    // The worker's thread may still be writing to a cancelled request, so its answer is not
    // touched, and the caller's Answer and Why stay as they were.
    if (End == TScriptEnd::Cancelled) return End;
    Answer = std::move(R->Answer);
    Why = std::move(R->Why);
    return End;
}

std::string ScriptWorkerProgram()
{
    {
        std::lock_guard<std::mutex> Hold(ProgramLock);
        if (!ProgramSet().empty()) return ProgramSet();
    }
    return QFile::encodeName(QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String(ScriptWorkerPath)))
        .toStdString();
}

// Takes effect from the next RunScriptJob, which replaces a worker of another program. An empty
// path brings back the default one.
void SetScriptWorkerProgram(std::string Path)
{
    std::lock_guard<std::mutex> Hold(ProgramLock);
    ProgramSet() = std::move(Path);
}

int ScriptWorkerProcess()
{
    return THost::Shared().Pid();
}

} // namespace Orvane
