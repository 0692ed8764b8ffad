// The program's one speller: Hunspell and the system's dictionaries in the
// spell worker (SpellJobs.h), a process of its own, started when a word is
// first checked and kept for the next request, driven from a thread of the
// speller's own; and the words the user accepts: the personal list in the
// configuration folder (shared by every window and every run, read again
// when it changes on disk, its words sent to the worker) and the words
// ignored for this run. A worker that crashes or hangs is started again for
// the next request, without the word that did it; one that goes on failing
// stops spelling for the run, with a reason for the hint panel.
#pragma once

#include "frames/spell/PageWords.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class QFileSystemWatcher;
class QTimer;

namespace Orvane::Spell {

// Words to check: those of a range of a page, with the page's names of
// their languages.
struct TCheckJob {
    std::vector<TPageWord> Words;
    std::vector<std::string> Languages;
};

struct TCheckResult {
    std::vector<size_t> Misspelled; // indices into the job's words
    // The languages (as the page names them) that no dictionary here has.
    std::vector<std::string> Missing;
    // Not empty when spelling has stopped: what the hint panel says
    // ("Spelling stopped: ..."). Nothing of the job was checked.
    QString Stopped;
};

// What a request may take: its time, on the clock and (rounded up to whole
// seconds) as the worker's CPU time, and the worker's address space.
struct TSpellLimits {
    std::chrono::milliseconds Time{10000};
    size_t Memory = size_t(1) << 30;
};

class TSpeller : public QObject {
    Q_OBJECT

public:
    // Made at the first call, with the application object as its owner.
    static TSpeller& Instance();
    ~TSpeller() override;

    // Checks Job on the speller's thread; Done hears the result on this
    // thread, unless Receiver is gone by then.
    void Check(std::shared_ptr<const TCheckJob> Job, QObject* Receiver, std::function<void(TCheckResult)> Done);
    // Up to five suggestions for Word in Language (the page's name; "" for
    // the desktop's), the best first.
    void Suggest(const std::string& Word, const std::string& Language, QObject* Receiver,
                 std::function<void(std::vector<std::string>)> Done);

    // Accepted from now on, in every window: added to the personal list
    // (written at once), or only for this run.
    void AddWord(const std::string& Word);
    void IgnoreWord(const std::string& Word);

    // The personal list: a word a line, UTF-8.
    static QString PersonalListPath();
    // What the hint panel says of a language without a dictionary: its
    // name and the Debian package that brings one.
    static QString MissingHint(const std::string& Language);

    // The worker: beside the program (SpellJobs.h), unless a program of the
    // build tree said where it is instead. A change of the program or the
    // limits takes effect at the next request, with a worker of its own and
    // the failures before forgotten.
    static std::string WorkerProgram();
    static void SetWorkerProgram(std::string Path);
    static TSpellLimits WorkerLimits();
    static void SetWorkerLimits(const TSpellLimits& Limits);
    // The worker's process id while it runs, else 0.
    int WorkerProcess() const { return FWorkerPid.load(); }

Q_SIGNALS:
    // Words accepted now (Added), or words of the personal list gone from
    // it (Removed), by this window, another one or another program.
    void WordsChange(const std::vector<std::string>& Added, bool Removed);

private:
    TSpeller();
    struct TState;
    // Runs on the speller's thread, in the order given.
    void Post(std::function<void(TState&)> Work);
    void Run();
    void ReadPersonalList();
    void WatchPersonalList();

    std::unique_ptr<TState> FState; // the thread's alone
    std::thread FThread;
    std::mutex FMutex;
    std::condition_variable FWake;
    std::deque<std::function<void(TState&)>> FQueue;
    bool FStop = false;
    // Looked at by the thread while it waits for the worker.
    std::atomic<bool> FQuit{false};
    std::atomic<int> FWorkerPid{0};

    std::set<std::string> FPersonal; // as last read or written
    QFileSystemWatcher* FWatch = nullptr;
    QTimer* FReread = nullptr;
};

} // namespace Orvane::Spell
