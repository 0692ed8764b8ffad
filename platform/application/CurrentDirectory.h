// The process's current directory, where a new document is named and
// against which relative names are read.
#pragma once

#include <string>

namespace Orvane {

// The current directory's absolute path. Where the system cannot give it
// (the folder was removed, or a folder above it cannot be searched) it is
// ".": still the current directory, so a name made from it reaches the
// same folder or fails there; any absolute stand-in would name another
// folder and quietly put or show the file there.
std::string CurrentDirectory();

} // namespace Orvane
