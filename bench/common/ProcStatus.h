// What the kernel says of this process in /proc/self/status.
#pragma once

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace ProcStatus {

// A field given in kB (VmHWM, VmRSS, ...), or -1 if it is not there.
inline long Kb(const char* Field)
{
    std::ifstream In("/proc/self/status");
    std::string Line;
    const size_t Len = std::strlen(Field);
    while (std::getline(In, Line))
        if (Line.compare(0, Len, Field) == 0 && Line[Len] == ':') return std::atol(Line.c_str() + Len + 1);
    return -1;
}

} // namespace ProcStatus
