// Another window of the program: the program started again, as a process
// of its own, with the arguments given as their bytes.
#pragma once

#include <string>
#include <vector>

namespace Orvane {

// Starts this program with Arguments, through no shell, in a session of
// its own (it outlives this window and a terminal's hang-up of it), in the
// current folder; its end is heard, so that it leaves nothing behind in the
// process table. Throws EFOpenError when it cannot be started.
void StartWindowProcess(const std::vector<std::string>& Arguments);

} // namespace Orvane
