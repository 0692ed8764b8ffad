// Linked into programs that carry Tidy themselves instead of loading the
// module: hands the check the entry point before main.
#include "frames/problems/TidyCheck.h"

namespace {
const bool Registered = (Orvane::SetLinkedTidyCheck(&OrvaneTidyCheck), true);
}
