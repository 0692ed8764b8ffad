// Whether bytes that arrive in pieces are well-formed UTF-8, found on the
// way at the cost of a look at each word for a byte above 0x7F.
#pragma once

#include <cstddef>

namespace Orvane {

class TUtf8Check {
public:
    // False from the first byte on that makes the text so far no UTF-8.
    bool Feed(const char* Data, size_t Count) noexcept;
    // The end of the text: a sequence left unfinished is no UTF-8.
    bool Finish() noexcept;
    bool Valid() const { return FValid; }

private:
    unsigned FNeed = 0;                      // continuation bytes still owed
    unsigned char FLow = 0x80, FHigh = 0xBF; // the next one's range
    bool FValid = true;
};

} // namespace Orvane
