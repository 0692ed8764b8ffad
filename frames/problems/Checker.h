// The checker's process, seen from the program: started for one page,
// given the page as its standard input, its answer read as data, killed
// when cancelled or late (TidyCheck.h).
#pragma once

#include "frames/problems/HtmlCheck.h"
#include "frames/problems/TidyCheck.h"

#include <string>
#include <string_view>

namespace Orvane {

enum class TCheckerEnd {
    Done,       // the answer is whole
    Failed,     // Tidy said it could not parse the page
    Cancelled,  // Report.Cancel was set: the checker was killed
    Stopped,    // a limit reached, or a crash: Why says which
    NotStarted, // Why says why
};

// Runs the checker Program on Page within Limits, on the calling thread;
// Report hears each record as it comes. Nothing of the page is a name, an
// argument or seen by a shell.
TCheckerEnd RunChecker(const std::string& Program, std::string_view Page, const TCheckLimits& Limits,
                       const TTidyReport& Report, std::string& Why);

} // namespace Orvane
