// What a helper program reads on its standard input: records of length-
// prefixed parts, each checked as it is read. A record cut short, or a part
// over its limit, ends the program with the code its owner gives: it takes
// nothing it cannot trust to be whole.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <unistd.h>

namespace Orvane {

class TRecordInput {
public:
    explicit TRecordInput(int BadInputExit) : FBadInputExit(BadInputExit) {}

    // A record's kind; false at the end of the input, before a record.
    bool Kind(char& K) { return Bytes(&K, 1, true); }
    // A number: four bytes, the lowest first.
    int32_t Number()
    {
        unsigned char B[4];
        Bytes(reinterpret_cast<char*>(B), 4);
        return static_cast<int32_t>(uint32_t(B[0]) | uint32_t(B[1]) << 8 | uint32_t(B[2]) << 16 | uint32_t(B[3]) << 24);
    }
    // A number that is a count, at most Limit.
    uint32_t Count(uint32_t Limit)
    {
        const auto N = static_cast<uint32_t>(Number());
        if (N > Limit) ::_exit(FBadInputExit);
        return N;
    }
    // A text: its length as a number, at most Limit, then its bytes.
    void Text(std::string& T, uint32_t Limit)
    {
        const uint32_t Length = Count(Limit);
        T.resize(Length);
        if (Length) Bytes(T.data(), Length);
    }

private:
    const int FBadInputExit;
    char FBuffer[1 << 16];
    size_t FAt = 0, FHeld = 0;

    // False only at the end, before a record's first byte (AtStart).
    bool Bytes(char* To, size_t Size, bool AtStart = false)
    {
        while (Size > 0) {
            if (FAt == FHeld) {
                const ssize_t N = ::read(STDIN_FILENO, FBuffer, sizeof FBuffer);
                if (N < 0 && errno == EINTR) continue;
                if (N <= 0) {
                    if (AtStart) return false;
                    ::_exit(FBadInputExit); // a record cut short
                }
                FAt = 0;
                FHeld = size_t(N);
            }
            const size_t Take = std::min(Size, FHeld - FAt);
            std::memcpy(To, FBuffer + FAt, Take);
            FAt += Take;
            To += Take;
            Size -= Take;
            AtStart = false;
        }
        return true;
    }
};

} // namespace Orvane
