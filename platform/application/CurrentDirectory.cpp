/*
 * Copies the path getcwd reports into a string.
 */
#include "platform/application/CurrentDirectory.h"

#include <cstdlib>
#include <unistd.h>

namespace Orvane {

std::string CurrentDirectory()
{
    // Null and 0 make getcwd malloc a buffer to fit, freed below.
    char* Dir = ::getcwd(nullptr, 0);
    if (!Dir) return ".";
    std::string Result(Dir);
    std::free(Dir);
    return Result;
}

} // namespace Orvane
