// The least a program can do to read and to write a file: the yardsticks the
// benchmarks hold the real load and save against.
#pragma once

#include <cstddef>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace PlainFile {

// The file's bytes, read whole; empty if it cannot be opened.
inline std::string ReadWhole(const std::string& Name)
{
    std::string Text;
    int Fd = ::open(Name.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) return Text;
    struct stat St;
    if (::fstat(Fd, &St) == 0) Text.resize(size_t(St.st_size));
    size_t Done = 0;
    while (Done < Text.size()) {
        ssize_t N = ::read(Fd, Text.data() + Done, Text.size() - Done);
        if (N <= 0) break;
        Done += size_t(N);
    }
    Text.resize(Done);
    ::close(Fd);
    return Text;
}

// Writes the bytes to a new file and syncs it; false if any step failed.
inline bool WriteWhole(const std::string& Name, const char* Data, size_t Count)
{
    int Fd = ::open(Name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (Fd < 0) return false;
    bool Ok = true;
    while (Count > 0) {
        ssize_t N = ::write(Fd, Data, Count);
        if (N <= 0) {
            Ok = false;
            break;
        }
        Data += N;
        Count -= size_t(N);
    }
    Ok = ::fsync(Fd) == 0 && Ok;
    return ::close(Fd) == 0 && Ok;
}

} // namespace PlainFile
