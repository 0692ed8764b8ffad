// The script worker: Qt's JavaScript engine and the npm packages it runs,
// answering the program's jobs (../ScriptJobs.h) one after another until
// its standard input ends. Whatever a document does to the engine ends
// here: a job that runs past its time is interrupted, one that goes on
// regardless, or takes the memory, or crashes the engine, ends this
// process, which the program tells as one row and starts again for the
// next job.
#include "frames/script/ScriptJobs.h"
#include "frames/worker/RecordInput.h"

#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QJSValue>
#include <QLoggingCategory>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace Orvane;

namespace {

using Clock = std::chrono::steady_clock;

// Standard input, a record at a time; the program's end is its end.
class TInput {
public:
    // False at the end of the input; exits on what is not a job.
    bool Job(int32_t& Id, int32_t& LimitMs, std::string& Name, std::string& Options, std::string& Text)
    {
        char Kind = 0;
        if (!FIn.Kind(Kind)) return false;
        if (Kind != ScriptJob) ::_exit(ScriptExitInput);
        Id = FIn.Number();
        LimitMs = FIn.Number();
        FIn.Text(Name, ScriptNameLimit);
        FIn.Text(Options, ScriptNameLimit);
        FIn.Text(Text, ScriptInputLimit);
        return true;
    }

private:
    TRecordInput FIn{ScriptExitInput};
};

void Write(const std::string& Out)
{
    size_t Done = 0;
    while (Done < Out.size()) {
        const ssize_t N = ::write(STDOUT_FILENO, Out.data() + Done, Out.size() - Done);
        if (N < 0 && errno == EINTR) continue;
        // The program no longer listens: nothing more to do.
        if (N <= 0) ::_exit(1);
        Done += size_t(N);
    }
}

// Interrupts the engine running a job once its time is up. The worker's
// own limit of CPU time (set for each job) and the program's clock are
// there for an engine that does not stop when told.
class TWatchdog {
public:
    TWatchdog()
    {
        std::thread([this] { Watch(); }).detach();
    }
    void Begin(QJSEngine* Engine, int32_t LimitMs)
    {
        std::lock_guard<std::mutex> Hold(FLock);
        // Whatever stopped the job before, this one starts uninterrupted.
        Engine->setInterrupted(false);
        FEngine = Engine;
        FTimed = LimitMs > 0;
        FDeadline = Clock::now() + std::chrono::milliseconds(LimitMs);
        FFired = false;
        FWake.notify_one();
    }
    // True when the job was interrupted.
    bool End()
    {
        std::lock_guard<std::mutex> Hold(FLock);
        FEngine = nullptr;
        return FFired;
    }

private:
    std::mutex FLock;
    std::condition_variable FWake;
    QJSEngine* FEngine = nullptr;
    bool FTimed = false, FFired = false;
    Clock::time_point FDeadline;

    [[noreturn]] void Watch()
    {
        std::unique_lock<std::mutex> Hold(FLock);
        for (;;) {
            if (!FEngine || !FTimed || FFired) {
                FWake.wait(Hold);
                continue;
            }
            // Woken at an old deadline after a new job began: only a job
            // with a limit of its own is interrupted, at its own.
            if (FWake.wait_until(Hold, FDeadline) == std::cv_status::timeout && FEngine && FTimed && !FFired &&
                Clock::now() >= FDeadline) {
                FEngine->setInterrupted(true);
                FFired = true;
            }
        }
    }
};

// A resource's text; one whose name ends in ".z" is kept compressed as
// qCompress writes it.
QString Resource(const char* Path)
{
    QFile F(QString::fromLatin1(Path));
    if (!F.open(QIODevice::ReadOnly)) return {};
    const QByteArray Bytes = F.readAll();
    return QString::fromUtf8(F.fileName().endsWith(QLatin1String(".z")) ? qUncompress(Bytes) : Bytes);
}

// The engine the packages run in, made at the first job that needs it.
// Documents reach it only as data: their text is an argument of the jobs'
// functions, never code.
class TPackages {
public:
    explicit TPackages(TWatchdog& Watchdog) : FWatchdog(Watchdog) {}

    QJSEngine* Engine() { return &FEngine; }

    // The jobs' functions (Jobs.js) over css-tree; an error value when
    // they could not be made.
    QJSValue Css()
    {
        if (FCss.isUndefined()) {
            FWatchdog.Begin(&FEngine, 0);
            const QJSValue Loaded =
                FEngine.evaluate(Resource(":/script/npm/css-tree/csstree.es2016.js.z"), QStringLiteral("csstree.js"));
            const QJSValue Jobs = FEngine.evaluate(Resource(":/script/worker/Jobs.js"), QStringLiteral("Jobs.js"));
            FWatchdog.End();
            if (Loaded.isError())
                FCss = Loaded;
            else if (Jobs.isError() || !Jobs.isCallable())
                FCss = Jobs;
            else
                FCss = Jobs.call({FEngine.globalObject().property(QStringLiteral("csstree"))});
        }
        return FCss;
    }

    // The writing jobs' functions (Writing.js) over emmet and js-beautify,
    // loaded at the first of them; an error value when they could not be.
    QJSValue Writing()
    {
        if (FWriting.isUndefined()) {
            FWatchdog.Begin(&FEngine, 0);
            FWriting = LoadWriting();
            FWatchdog.End();
        }
        return FWriting;
    }

private:
    TWatchdog& FWatchdog;
    QJSEngine FEngine;
    QJSValue FCss, FWriting;

    // A CommonJS file as a function that gives its exports, of `require`
    // and of what else the file is to see in place of the global (Names).
    QJSValue Module(const char* Path, const QString& Name, const QString& Names)
    {
        return FEngine.evaluate(QStringLiteral("(function (") + Names +
                                    QStringLiteral(") { var module = { exports: {} }; "
                                                   "var exports = module.exports;\n") +
                                    Resource(Path) + QStringLiteral("\n; return module.exports; })"),
                                Name, 0);
    }
    QJSValue LoadWriting()
    {
        QJSValue EmmetModule =
            Module(":/script/npm/emmet/emmet.cjs", QStringLiteral("emmet.cjs"), QStringLiteral("require"));
        if (EmmetModule.isError()) return EmmetModule;
        QJSValue Emmet = EmmetModule.call({});
        if (Emmet.isError()) return Emmet;
        // What js-beautify expects that the engine lacks (Shims.js).
        QJSValue Loaded = FEngine.newObject();
        QJSValue ShimsMade = FEngine.evaluate(Resource(":/script/worker/Shims.js"), QStringLiteral("Shims.js"));
        if (ShimsMade.isError() || !ShimsMade.isCallable()) return ShimsMade;
        const QJSValue Shims = ShimsMade.call({Loaded});
        const QJSValue RequireShim = Shims.property(QStringLiteral("require"));
        const QJSValue RegExpShim = Shims.property(QStringLiteral("RegExp"));
        const struct {
            const char* Path;
            const char* Name;
        } Files[] = {{":/script/npm/js-beautify/beautify.js", "./beautify.js"},
                     {":/script/npm/js-beautify/beautify-css.js", "./beautify-css.js"},
                     {":/script/npm/js-beautify/beautify-html.js", "./beautify-html.js"}};
        for (const auto& F : Files) {
            QJSValue M = Module(F.Path, QLatin1String(F.Name + 2), QStringLiteral("require, RegExp"));
            if (M.isError()) return M;
            QJSValue Exports = M.call({RequireShim, RegExpShim});
            if (Exports.isError()) return Exports;
            Loaded.setProperty(QLatin1String(F.Name), Exports);
        }
        QJSValue Beautify = FEngine.newObject();
        Beautify.setProperty(QStringLiteral("js"),
                             Loaded.property(QStringLiteral("./beautify.js")).property(QStringLiteral("js_beautify")));
        Beautify.setProperty(
            QStringLiteral("css"),
            Loaded.property(QStringLiteral("./beautify-css.js")).property(QStringLiteral("css_beautify")));
        Beautify.setProperty(
            QStringLiteral("html"),
            Loaded.property(QStringLiteral("./beautify-html.js")).property(QStringLiteral("html_beautify")));
        QJSValue Jobs = FEngine.evaluate(Resource(":/script/worker/Writing.js"), QStringLiteral("Writing.js"));
        if (Jobs.isError() || !Jobs.isCallable()) return Jobs;
        return Jobs.call({Emmet, Beautify});
    }
};

struct TJobAnswer {
    int32_t Id;
    std::string Out;

    void Row(TScriptRowKind Kind, int32_t Offset, int32_t Line, const QString& Message)
    {
        Out += ScriptRow;
        PutNumber(Out, Id);
        PutNumber(Out, int32_t(Kind));
        PutNumber(Out, Offset);
        PutNumber(Out, Line);
        PutText(Out, Message.toStdString().c_str());
    }
    void Done(int32_t Result, const std::string& Why = {})
    {
        Out += ScriptDone;
        PutNumber(Out, Id);
        PutNumber(Out, Result);
        PutText(Out, Why.c_str());
        Write(Out);
        Out.clear();
    }
};

// A text the job made, as its bytes (a document may hold NUL).
void PutBytes(std::string& Out, const QByteArray& Bytes)
{
    PutNumber(Out, int32_t(Bytes.size()));
    Out.append(Bytes.constData(), size_t(Bytes.size()));
}

// What an uncaught value says, in one line.
std::string Said(const QJSValue& V)
{
    return V.toString().toStdString();
}

void CheckCss(TPackages& Packages, TWatchdog& Watchdog, TJobAnswer& Answer, int32_t LimitMs, const std::string& Options,
              const std::string& Text)
{
    const QJSValue Jobs = Packages.Css();
    if (Jobs.isError() || !Jobs.isObject()) {
        Answer.Done(JobFailed, "css-tree could not be loaded: " + Said(Jobs));
        return;
    }
    Watchdog.Begin(Packages.Engine(), LimitMs);
    const QJSValue Rows =
        Jobs.property(QStringLiteral("checkCss"))
            .call({QString::fromUtf8(Text.data(), int(Text.size())), QString::fromStdString(Options)});
    if (Watchdog.End()) {
        Packages.Engine()->setInterrupted(false);
        Answer.Done(JobOutOfTime, "the job ran out of time");
        return;
    }
    if (Rows.isError() || !Rows.isArray()) {
        Answer.Done(JobFailed, Said(Rows));
        return;
    }
    const int Count = Rows.property(QStringLiteral("length")).toInt();
    for (int I = 0; I < Count; ++I) {
        const QJSValue R = Rows.property(quint32(I));
        Answer.Row(R.property(0).toInt() == 0 ? TScriptRowKind::Error : TScriptRowKind::Warning, R.property(1).toInt(),
                   0, R.property(2).toString());
    }
    Answer.Done(JobDone);
}

// Only the script's syntax: it is compiled behind a throw, so that not a
// statement of it runs, in an engine of its own that goes with the job, so
// that what it declares reaches no other job.
void CheckJs(TWatchdog& Watchdog, TJobAnswer& Answer, int32_t LimitMs, const std::string& Options,
             const std::string& Text)
{
    if (Options != "script") {
        Answer.Done(JobUnknown, "only scripts are checked");
        return;
    }
    QJSEngine Engine;
    Watchdog.Begin(&Engine, LimitMs);
    const QJSValue Result = Engine.evaluate(
        QStringLiteral("throw null;") + QString::fromUtf8(Text.data(), int(Text.size())), QStringLiteral("script"), 1);
    if (Watchdog.End()) {
        Answer.Done(JobOutOfTime, "the job ran out of time");
        return;
    }
    // The throw in front is all that runs: any error is the compiler's.
    if (Result.isError())
        Answer.Row(TScriptRowKind::Error, -1, std::max(Result.property(QStringLiteral("lineNumber")).toInt(), 1),
                   Result.toString());
    Answer.Done(JobDone);
}

// Expands the abbreviation that ends the text, or formats the text: the
// text made ('T'), and for an expansion its places as rows named by their
// message ("start", "field", "field-end", in UTF-8 bytes; "word:NAME" for a
// bare name). What is not an abbreviation, or cannot be formatted, fails
// with the reason, for the user.
void Write(TPackages& Packages, TWatchdog& Watchdog, TJobAnswer& Answer, int32_t LimitMs, bool Expand,
           const std::string& Options, const std::string& Text)
{
    const QJSValue Jobs = Packages.Writing();
    if (Jobs.isError() || !Jobs.isObject()) {
        Answer.Done(JobFailed, "emmet and js-beautify could not be loaded: " + Said(Jobs));
        return;
    }
    Watchdog.Begin(Packages.Engine(), LimitMs);
    const QJSValue Result =
        Jobs.property(Expand ? QStringLiteral("expand") : QStringLiteral("format"))
            .call({QString::fromUtf8(Text.data(), int(Text.size())), QString::fromStdString(Options)});
    if (Watchdog.End()) {
        Packages.Engine()->setInterrupted(false);
        Answer.Done(JobOutOfTime, "the job ran out of time");
        return;
    }
    if (Result.isError() || !Result.isObject()) {
        Answer.Done(JobFailed, Said(Result));
        return;
    }
    if (Result.hasProperty(QStringLiteral("why"))) {
        Answer.Done(JobFailed, Result.property(QStringLiteral("why")).toString().toStdString());
        return;
    }
    if (Expand) {
        for (const char* Place : {"start", "field", "field-end"})
            Answer.Row(TScriptRowKind::Warning,
                       Result.property(QLatin1String(std::strcmp(Place, "field-end") ? Place : "fieldEnd")).toInt(), 0,
                       QLatin1String(Place));
        const QString Word = Result.property(QStringLiteral("word")).toString();
        if (!Word.isEmpty()) Answer.Row(TScriptRowKind::Warning, -1, 0, QStringLiteral("word:") + Word);
    }
    Answer.Out += ScriptText;
    PutNumber(Answer.Out, Answer.Id);
    PutBytes(Answer.Out, Result.property(QStringLiteral("text")).toString().toUtf8());
    Answer.Done(JobDone);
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

// The CPU time the process has used, in whole seconds rounded up.
rlim_t CpuUsed()
{
    struct rusage U {};
    ::getrusage(RUSAGE_SELF, &U);
    return rlim_t(U.ru_utime.tv_sec + U.ru_stime.tv_sec + 2);
}

[[noreturn]] void OutOfMemory()
{
    ::_exit(ScriptExitMemory);
}

} // namespace

int main(int argc, char** argv)
{
    unsigned long long Memory = 0;
    if (argc != 2 || !Number(argv[1], Memory)) return ScriptExitUsage;
    // The program gone, its jobs are of no use. A crash leaves no core file
    // of a document behind.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Limit(RLIMIT_CORE, 0, 0);
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer maps terabytes of shadow memory: no address space
    // limit can hold under it.
    if (Memory) Limit(RLIMIT_AS, Memory, Memory);
#endif
    std::set_new_handler(OutOfMemory);

    int Argc = 1;
    QCoreApplication App(Argc, argv);
    // The engine's compiler remarks on the packages' code (a name used
    // before its declaration, as bundlers write) on the program's standard
    // error: not the user's concern.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qml.compiler*=false"));
    TWatchdog Watchdog;
    TPackages Packages(Watchdog);
    TInput In;
    int32_t Id = 0, LimitMs = 0;
    std::string Name, Options, Text;
    while (In.Job(Id, LimitMs, Name, Options, Text)) {
        // An engine that does not stop when interrupted ends at this limit
        // (SIGXCPU); the program's clock is the last word.
        if (LimitMs > 0) {
            const rlim_t Soft = CpuUsed() + rlim_t((LimitMs + 999) / 1000);
            Limit(RLIMIT_CPU, Soft, RLIM_INFINITY);
        }
        TJobAnswer Answer{Id, {}};
        if (Name == JobCheckCss)
            CheckCss(Packages, Watchdog, Answer, LimitMs, Options, Text);
        else if (Name == JobExpandAbbreviation || Name == JobFormat)
            Write(Packages, Watchdog, Answer, LimitMs, Name == JobExpandAbbreviation, Options, Text);
        else if (Name == JobCheckJs)
            CheckJs(Watchdog, Answer, LimitMs, Options, Text);
        else
            Answer.Done(JobUnknown, "no such job: " + Name);
        Limit(RLIMIT_CPU, RLIM_INFINITY, RLIM_INFINITY);
    }
    return 0;
}
