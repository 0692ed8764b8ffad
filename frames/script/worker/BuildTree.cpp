// Linked into programs of the build tree (tests, benchmarks), which do not
// sit beside the worker as the program does: the jobs are told, before
// main, where the build put it.
#include "frames/script/ScriptWorker.h"

namespace {
const bool Registered = (Orvane::SetScriptWorkerProgram(ORVANE_SCRIPT_IN_BUILD), true);
}
