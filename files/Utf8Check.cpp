#include "files/Utf8Check.h"

#include "files/Utf8.h"

#include <cstdint>
#include <cstring>

namespace Orvane {

bool TUtf8Check::Feed(const char* Data, size_t Count) noexcept
{
    if (!FValid) return false;
    const auto* P = reinterpret_cast<const unsigned char*>(Data);
    const unsigned char* End = P + Count;
    while (P < End) {
        if (FNeed == 0) {
            // Plain ASCII, 32 bytes at a look: most of an HTML page.
            while (End - P >= 32) {
                uint64_t W[4];
                std::memcpy(W, P, sizeof W);
                if ((W[0] | W[1] | W[2] | W[3]) & 0x8080808080808080u) break;
                P += 32;
            }
            if (P == End) break;
            const unsigned char C = *P++;
            if (C < 0x80) continue;
            // The lead byte: how many follow, and the first one's range.
            if (!Utf8LeadRule(C, FNeed, FLow, FHigh)) return FValid = false;
            continue;
        }
        const unsigned char C = *P++;
        if (C < FLow || C > FHigh) return FValid = false;
        FLow = 0x80;
        FHigh = 0xBF;
        --FNeed;
    }
    return true;
}

bool TUtf8Check::Finish() noexcept
{
    if (FNeed != 0) FValid = false;
    return FValid;
}

} // namespace Orvane
