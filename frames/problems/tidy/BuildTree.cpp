// Linked into programs of the build tree (tests, benchmarks), which do not
// sit beside the checker as the program does: the check is told, before
// main, where the build put it.
#include "frames/problems/HtmlCheck.h"

namespace {
const bool Registered = (Orvane::SetCheckerProgram(ORVANE_CHECKER_IN_BUILD), true);
}
