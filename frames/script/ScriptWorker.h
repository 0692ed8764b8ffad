// The script worker's process, seen from the program (ScriptJobs.h): one
// for the program, started at the first job, kept for the next, started
// again after it stopped. Jobs from any thread wait their turn; each is
// given its input through the worker's socket, never as a name, an argument
// or to a shell, and its answer is read as data.
#pragma once

#include "frames/script/ScriptJobs.h"

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// What a job may take: its time, as the worker's CPU time (rounded up to
// whole seconds) and twice that on the clock, and the worker's address
// space. A job past its time is interrupted; a worker past its limits is
// ended, and the job stops with a reason.
struct TScriptLimits {
    std::chrono::milliseconds Time{30000};
    size_t Memory = size_t(1) << 30;
};

struct TScriptRow {
    TScriptRowKind Kind = TScriptRowKind::Error;
    int Offset = -1; // into the input, in UTF-16 units; -1 for none
    int Line = 0;    // when there is no offset: 1-based, 0 for none
    std::string Message;
};

struct TScriptAnswer {
    std::vector<TScriptRow> Rows;
    std::string Text;
};

enum class TScriptEnd {
    Done,       // the answer is whole
    Failed,     // the job could not do its work: Why says why
    Cancelled,  // Cancel was set first
    Stopped,    // the job ran out of time, or the worker a limit, or crashed: Why
    NotStarted, // the worker could not be started: Why
};

// Runs the job Name on Input in the worker, on the calling thread, which
// waits for the answer (or for Cancel, looked at every few milliseconds).
TScriptEnd RunScriptJob(const std::string& Name, const std::string& Options, std::string_view Input,
                        const TScriptLimits& Limits, const std::atomic<bool>* Cancel, TScriptAnswer& Answer,
                        std::string& Why);

// The worker the jobs start: beside the program (ScriptJobs.h), unless a
// program of the build tree said where it is instead. A change takes effect
// at the next job.
std::string ScriptWorkerProgram();
void SetScriptWorkerProgram(std::string Path);
// The worker's process id while it runs, else 0.
int ScriptWorkerProcess();

} // namespace Orvane
