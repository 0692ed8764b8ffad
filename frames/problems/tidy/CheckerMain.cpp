// The checker: HTML Tidy on the page given on standard input, what it says
// written to standard output as records (../TidyCheck.h), inside the
// limits the program gives it. Whatever a page does to Tidy ends here: a
// stack overflow, the memory or the time used up, ends this process, which
// the program tells as one row.
#include "frames/problems/TidyCheck.h"

#include <tidy/tidy.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>
#include <pthread.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace Orvane;

namespace {

// The records, gathered and written in large pieces; the last at the end.
struct TAnswer {
    std::string Pending;

    void Flush()
    {
        size_t Done = 0;
        while (Done < Pending.size()) {
            const ssize_t N = ::write(STDOUT_FILENO, Pending.data() + Done, Pending.size() - Done);
            if (N < 0 && errno == EINTR) continue;
            // The program no longer listens: nothing more to do.
            if (N <= 0) ::_exit(1);
            Done += size_t(N);
        }
        Pending.clear();
    }
    void Put()
    {
        if (Pending.size() >= (size_t(64) << 10)) Flush();
    }
};

TAnswer Answer;

void MessageHeard(void*, const TTidyMessage& M)
{
    std::string& Out = Answer.Pending;
    Out += CheckerMessage;
    PutNumber(Out, M.Level);
    PutNumber(Out, M.Line);
    PutNumber(Out, M.Column);
    PutText(Out, M.Key);
    PutText(Out, M.Text);
    PutText(Out, M.Tag);
    Answer.Put();
}

void ValueHeard(void*, const TTidyValue& V)
{
    std::string& Out = Answer.Pending;
    Out += CheckerValue;
    PutText(Out, V.Element);
    PutText(Out, V.Attribute);
    PutText(Out, V.Value);
    PutNumber(Out, V.Line);
    PutNumber(Out, V.Column);
    Answer.Put();
}

// Tidy calls it when an allocation fails; it must not return.
void TIDY_CALL OutOfMemory(ctmbstr)
{
    ::_exit(CheckerExitMemory);
}

// The lowest addresses of the check's stack and of the guard below it: a
// fault there is the stack used up.
char* GuardLow = nullptr;
char* StackLow = nullptr;

void Fault(int Signal, siginfo_t* Info, void*)
{
    const char* At = static_cast<const char*>(Info->si_addr);
    if (At >= GuardLow && At < StackLow) ::_exit(CheckerExitStack);
    // Any other fault: the default action, when the instruction runs again.
    ::signal(Signal, SIG_DFL);
}

void* CheckPage(void* Arg)
{
    const auto& Page = *static_cast<const std::string*>(Arg);
    // The handler needs a stack of its own: the faulting one is used up.
    static char AlternateStack[1 << 16];
    stack_t Alternate{};
    Alternate.ss_sp = AlternateStack;
    Alternate.ss_size = sizeof AlternateStack;
    pthread_attr_t Attr;
    void* Low = nullptr;
    size_t Size = 0, Guard = 0;
    // Whatever had its place before (a sanitizer's) gets it back at the
    // end, for the thread's end to find.
    stack_t Before{};
    const bool Placed = ::sigaltstack(&Alternate, &Before) == 0;
    if (Placed && pthread_getattr_np(pthread_self(), &Attr) == 0) {
        pthread_attr_getstack(&Attr, &Low, &Size);
        pthread_attr_getguardsize(&Attr, &Guard);
        pthread_attr_destroy(&Attr);
        StackLow = static_cast<char*>(Low);
        GuardLow = StackLow - Guard;
        struct sigaction Action {};
        Action.sa_sigaction = Fault;
        Action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&Action.sa_mask);
        ::sigaction(SIGSEGV, &Action, nullptr);
        ::sigaction(SIGBUS, &Action, nullptr);
    }
    TTidyReport Report;
    Report.Message = MessageHeard;
    Report.Value = ValueHeard;
    TTidyResult Result = TTidyResult::Failed;
    try {
        Result = TidyCheck(Page.data(), Page.size(), Report);
        Answer.Pending += CheckerEnd;
        PutNumber(Answer.Pending, Result == TTidyResult::Done ? 0 : 1);
    } catch (const std::bad_alloc&) {
        ::_exit(CheckerExitMemory);
    }
    Answer.Flush();
    if (Placed) ::sigaltstack(&Before, nullptr);
    return nullptr;
}

bool Number(const char* S, unsigned long long& N)
{
    if (!S || *S < '0' || *S > '9') return false;
    char* End = nullptr;
    errno = 0;
    N = std::strtoull(S, &End, 10);
    return errno == 0 && *End == '\0';
}

void Limit(int Resource, rlim_t Soft, rlim_t Hard)
{
    const struct rlimit L {
        Soft, Hard
    };
    ::setrlimit(Resource, &L);
}

} // namespace

int main(int argc, char** argv)
{
    unsigned long long Cpu = 0, Memory = 0, Stack = 0;
    if (argc != 4 || !Number(argv[1], Cpu) || !Number(argv[2], Memory) || !Number(argv[3], Stack))
        return CheckerExitUsage;
    // The program gone, its check is of no use. A crash leaves no core
    // file of the page behind.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Limit(RLIMIT_CORE, 0, 0);
    // At the soft limit SIGXCPU, which ends the process; the hard one a
    // second later, should that be caught.
    if (Cpu) Limit(RLIMIT_CPU, Cpu, Cpu + 1);
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer maps terabytes of shadow memory: no address space
    // limit can hold under it.
    if (Memory) Limit(RLIMIT_AS, Memory, Memory);
#endif
    tidySetPanicCall(OutOfMemory);

    // One heap for both threads: the address space limit is not spent on
    // a second arena's reservation.
    mallopt(M_ARENA_MAX, 1);
    std::string Page;
    try {
        char Buffer[1 << 16];
        for (;;) {
            const ssize_t N = ::read(STDIN_FILENO, Buffer, sizeof Buffer);
            if (N < 0 && errno == EINTR) continue;
            if (N < 0) return 1;
            if (N == 0) break;
            Page.append(Buffer, size_t(N));
        }
        Answer.Pending.reserve(size_t(80) << 10);
    } catch (const std::bad_alloc&) {
        return CheckerExitMemory;
    }

    // Tidy runs on a thread whose stack is the limit, with a guard below
    // it large enough that no frame of Tidy's steps over it.
    pthread_attr_t Attr;
    pthread_attr_init(&Attr);
    if (Stack) {
        pthread_attr_setstacksize(&Attr, size_t(Stack));
        pthread_attr_setguardsize(&Attr, size_t(1) << 20);
    }
    pthread_t Thread;
    const int Started = pthread_create(&Thread, &Attr, CheckPage, &Page);
    pthread_attr_destroy(&Attr);
    if (Started != 0) return Started == EAGAIN || Started == ENOMEM ? CheckerExitMemory : 1;
    pthread_join(Thread, nullptr);
    return 0;
}
