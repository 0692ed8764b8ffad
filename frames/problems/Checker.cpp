/*
 * Runs a checker program as a child process over one page and turns the bytes it writes into
 * callbacks. RunChecker hands the page over as a memory file and reads the child's output from a
 * pipe; TAnswer joins the pieces, splits them into records and calls the report. Once the output
 * ends, the child is reaped and the outcome judged from the clock, the exit status and the end
 * record. After a successful spawn no path returns before the child has been waited for.
 */
#include "frames/problems/Checker.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Orvane {

namespace {

using Clock = std::chrono::steady_clock;

std::string ErrorText(int Error)
{
    return std::system_category().message(Error);
}

// A descriptor, closed when it goes.
struct TFd {
    int Fd = -1;
    explicit TFd(int F) : Fd(F) {}
    ~TFd() { Reset(); }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    void Reset()
    {
        if (Fd >= 0) ::close(Fd);
        // Forgetting the number keeps the destructor from closing it a second time, when it may
        // already belong to another file.
        Fd = -1;
    }
};

// Moved above the standard three, so that making one descriptor the
// checker's 0 or 1 never overwrites another it is given.
int AboveStandard(int Fd)
{
    // A failed call's -1 passes through, for the caller to test.
    if (Fd < 0 || Fd > 2) return Fd;
    const int Moved = ::fcntl(Fd, F_DUPFD_CLOEXEC, 3);
    ::close(Fd);
    return Moved;
}

// Larger than any text the checker can say of a page the check takes.
constexpr uint32_t LongestText = uint32_t(ProblemCheckLimit) * 4;

// The records of the answer, heard as they come, a piece at a time.
class TAnswer {
public:
    explicit TAnswer(const TTidyReport& Report) : FReport(Report) {}

    // False when the bytes are not records, or come after the end.
    bool Take(const char* Data, size_t Size)
    {
        if (FEnded) return false;
        FBytes.append(Data, Size);
        for (;;) {
            // A trial position: FAt moves only past a whole record, so one cut between two reads
            // is parsed again from its first byte when more has come.
            size_t At = FAt;
            const int Read = Record(At);
            if (Read < 0) return false;
            if (Read == 0) break;
            FAt = At;
            if (FEnded) return FAt == FBytes.size();
        }
        // What is read goes, once it is most of what is held.
        if (FAt > FBytes.size() / 2) {
            // With more than half read, each erase moves fewer bytes than it frees.
            FBytes.erase(0, FAt);
            FAt = 0;
        }
        return true;
    }
    bool Ended() const { return FEnded; }
    bool Done() const { return FResult == 0; }

private:
    const TTidyReport& FReport;
    std::string FBytes;
    size_t FAt = 0;
    bool FEnded = false;
    // Stays -1 until the end record brings the checker's result; 0 is success.
    int32_t FResult = -1;
    // Reused for each record: the pointers given to the report's callbacks lead into these strings
    // and hold only during the call.
    std::string FText[3];

    // 1: a number read; 0: not all there yet.
    int Number(size_t& At, int32_t& N) const
    {
        if (FBytes.size() - At < 4) return 0;
        uint32_t U = 0;
        // Lowest byte first: 2C 01 00 00 is 44 + 256 = 300. The cast to unsigned char keeps bytes
        // from 0x80 up from being sign-extended.
        for (int I = 0; I < 4; ++I) U |= uint32_t(static_cast<unsigned char>(FBytes[At + size_t(I)])) << (8 * I);
        N = static_cast<int32_t>(U);
        At += 4;
        return 1;
    }
    // 1: read; 0: not all there yet; -1: longer than any can be.
    int Text(size_t& At, std::string& T) const
    {
        int32_t Length = 0;
        if (!Number(At, Length)) return 0;
        // Read as unsigned, a length of -1 becomes 4294967295 and fails the limit below.
        const auto L = static_cast<uint32_t>(Length);
        if (L > LongestText) return -1;
        if (FBytes.size() - At < L) return 0;
        T.assign(FBytes, At, L);
        At += L;
        return 1;
    }
    // One record from At: 1 heard, 0 not all there yet, -1 not a record.
    int Record(size_t& At)
    {
        if (At >= FBytes.size()) return 0;
        const char Kind = FBytes[At++];
        int32_t N[3] = {0, 0, 0};
        int Got = 1;
        // Got carries the first shortfall on, so later numbers and texts of the record are not
        // tried.
        auto Numbers = [&](int Count) {
            for (int I = 0; I < Count && Got == 1; ++I) Got = Number(At, N[I]);
        };
        auto Texts = [&] {
            for (std::string& T : FText)
                if (Got == 1) Got = Text(At, T);
        };
        switch (Kind) {
        case CheckerMessage: {
            Numbers(3);
            Texts();
            if (Got != 1) return Got;
            TTidyMessage M;
            M.Level = N[0];
            M.Line = N[1];
            M.Column = N[2];
            M.Key = FText[0].c_str();
            M.Text = FText[1].c_str();
            M.Tag = FText[2].empty() ? nullptr : FText[2].c_str();
            if (FReport.Message) FReport.Message(FReport.Context, M);
            return 1;
        }
        case CheckerValue: {
            // Here the texts come before the numbers, the reverse of a message; the order is that
            // of the bytes.
            Texts();
            Numbers(2);
            if (Got != 1) return Got;
            TTidyValue V;
            V.Element = FText[0].c_str();
            V.Attribute = FText[1].c_str();
            V.Value = FText[2].c_str();
            V.Line = N[0];
            V.Column = N[1];
            if (FReport.Value) FReport.Value(FReport.Context, V);
            return 1;
        }
        case CheckerEnd:
            Numbers(1);
            if (Got != 1) return Got;
            FEnded = true;
            FResult = N[0];
            return 1;
        default:
            // The length of an unknown record cannot be told, so nothing after it could be read
            // either.
            return -1;
        }
    }
};

bool Cancelled(const TTidyReport& Report)
{
    // Relaxed is enough, as the flag guards no other data. Without a flag the check cannot be
    // cancelled.
    return Report.Cancel && Report.Cancel->load(std::memory_order_relaxed);
}

void KillAndReap(pid_t Pid)
{
    ::kill(Pid, SIGKILL);
    while (::waitpid(Pid, nullptr, 0) < 0 && errno == EINTR) {}
}

} // namespace

TCheckerEnd RunChecker(const std::string& Program, std::string_view Page, const TCheckLimits& Limits,
                       const TTidyReport& Report, std::string& Why)
{
    // The page as a file in memory, the checker's standard input.
    TFd Input(AboveStandard(::memfd_create("orvane-page", MFD_CLOEXEC)));
    if (Input.Fd < 0) {
        Why = "memfd_create: " + ErrorText(errno);
        return TCheckerEnd::NotStarted;
    }
    // A write may take only a part, so each goes on from Done. The child shares the file's offset:
    // without the seek back to 0 after the loop it would find the page already at its end.
    for (size_t Done = 0; Done < Page.size();) {
        const ssize_t N = ::write(Input.Fd, Page.data() + Done, Page.size() - Done);
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) {
            Why = "write: " + ErrorText(errno);
            return TCheckerEnd::NotStarted;
        }
        Done += size_t(N);
    }
    ::lseek(Input.Fd, 0, SEEK_SET);
    int Pipe[2];
    if (::pipe2(Pipe, O_CLOEXEC) != 0) {
        Why = "pipe: " + ErrorText(errno);
        return TCheckerEnd::NotStarted;
    }
    TFd From(AboveStandard(Pipe[0])), To(AboveStandard(Pipe[1]));
    if (From.Fd < 0 || To.Fd < 0) {
        Why = "fcntl: " + ErrorText(errno);
        return TCheckerEnd::NotStarted;
    }

    const long long Ms = Limits.Time.count();
    // Milliseconds are rounded up to whole seconds, 1500 to 2, so that a short limit does not
    // become 0, which is what no limit gives.
    std::vector<std::string> Arguments = {Program, std::to_string(Ms > 0 ? (Ms + 999) / 1000 : 0),
                                          std::to_string(Limits.Memory), std::to_string(Limits.Stack)};
    std::vector<char*> Argv;
    Argv.reserve(Arguments.size() + 1);
    // Argv points into the strings of Arguments, which must stay unchanged until the spawn.
    for (std::string& A : Arguments) Argv.push_back(A.data());
    Argv.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    // The copies made by dup2 do not close on exec, unlike the descriptors they come from.
    posix_spawn_file_actions_adddup2(&Actions, Input.Fd, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&Actions, To.Fd, STDOUT_FILENO);
    // Its standard error stays the program's; nothing else goes with it.
    posix_spawn_file_actions_addclosefrom_np(&Actions, 3);
    posix_spawnattr_t Attributes;
    posix_spawnattr_init(&Attributes);
    sigset_t None, All;
    // The child would otherwise inherit the signals this thread blocks and those the program
    // ignores.
    sigemptyset(&None);
    sigfillset(&All);
    posix_spawnattr_setsigmask(&Attributes, &None);
    posix_spawnattr_setsigdefault(&Attributes, &All);
    posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t Pid = 0;
    const int Spawned = ::posix_spawn(&Pid, Program.c_str(), &Actions, &Attributes, Argv.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    posix_spawnattr_destroy(&Attributes);
    Input.Reset();
    // The parent's writing end must go, or the read below would never see the end of the output.
    To.Reset();
    // posix_spawn returns its error rather than setting errno.
    if (Spawned != 0) {
        Why = Program + ": " + ErrorText(Spawned);
        return TCheckerEnd::NotStarted;
    }

    const bool Timed = Ms > 0;
    // Twice the limit the child is told: for 5 seconds, 10 here.
    const Clock::time_point Deadline = Clock::now() + 2 * Limits.Time;
    auto Late = [&] { return Timed && Clock::now() >= Deadline; };
    // How long to wait for the checker before looking at the clock and the
    // cancel flag again.
    auto Wait = [&] {
        using namespace std::chrono;
        const auto Left = duration_cast<milliseconds>(Deadline - Clock::now()).count();
        // At most 20 ms, so that a cancel is soon seen: with 7 ms left it waits 7, past the
        // deadline 0.
        return int(Timed ? std::max<long long>(0, std::min<long long>(Left, 20)) : 20);
    };
    TAnswer Answer(Report);
    bool OutOfTime = false, Unreadable = false;
    std::vector<char> Buffer(size_t(1) << 16);
    for (;;) {
        if (Cancelled(Report)) {
            KillAndReap(Pid);
            return TCheckerEnd::Cancelled;
        }
        if (Late()) {
            OutOfTime = true;
            break;
        }
        pollfd P{From.Fd, POLLIN, 0};
        const int Ready = ::poll(&P, 1, Wait());
        // A timeout or an interrupted poll goes back to the cancel and time checks.
        if (Ready <= 0) continue;
        const ssize_t N = ::read(From.Fd, Buffer.data(), Buffer.size());
        if (N < 0 && errno == EINTR) continue;
        if (N == 0) break;
        if (N < 0 || !Answer.Take(Buffer.data(), size_t(N))) {
            Unreadable = true;
            break;
        }
    }
    From.Reset();
    // The child may still be running in these cases, and the loop below waits for its end.
    if (OutOfTime || Unreadable) ::kill(Pid, SIGKILL);
    // Its output closed, the checker is ending: waited for as for its
    // answer, woken by its end where the kernel can tell it.
    TFd Process(int(::syscall(SYS_pidfd_open, Pid, 0)));
    int Status = 0;
    for (;;) {
        // Does not block, so cancel and deadline still count for a child that has closed its
        // output but lingers.
        const pid_t Ended = ::waitpid(Pid, &Status, WNOHANG);
        if (Ended == Pid) break;
        if (Ended < 0 && errno != EINTR) {
            // Reaped by another: only its answer tells.
            Status = Answer.Ended() ? 0 : -1;
            break;
        }
        if (Cancelled(Report)) {
            KillAndReap(Pid);
            return TCheckerEnd::Cancelled;
        }
        // Killed once only; the loop then goes on until the child is reaped.
        if (!OutOfTime && Late()) {
            OutOfTime = true;
            ::kill(Pid, SIGKILL);
        }
        // Without a process descriptor, poll watches nothing and merely sleeps 1 ms between looks.
        pollfd P{Process.Fd, POLLIN, 0};
        ::poll(&P, Process.Fd >= 0 ? 1 : 0, Process.Fd >= 0 ? Wait() : 1);
    }

    // -1 marks an unknown status, not one from waitpid, so the macros are kept off it.
    const bool Signalled = Status != -1 && WIFSIGNALED(Status);
    const int Code = Status != -1 && WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    // Tested first, since the kill sent for lateness would otherwise read as a crash.
    if (OutOfTime || (Signalled && WTERMSIG(Status) == SIGXCPU)) {
        Why = "the checker ran out of time";
        return TCheckerEnd::Stopped;
    }
    if (Code == CheckerExitMemory) {
        Why = "the checker ran out of memory";
        return TCheckerEnd::Stopped;
    }
    if (Code == CheckerExitStack) {
        Why = "the page is nested too deeply";
        return TCheckerEnd::Stopped;
    }
    // An exit code of 0 is not enough: without the end record the answer may be cut short.
    if (Unreadable || Code != 0 || !Answer.Ended()) {
        Why = "the checker crashed";
        return TCheckerEnd::Stopped;
    }
    return Answer.Done() ? TCheckerEnd::Done : TCheckerEnd::Failed;
}

} // namespace Orvane
