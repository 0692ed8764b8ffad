/*
 * Adds or strips a trailing path delimiter, in place or on a copy, and polls key state.
 */
#include "util/MiscUnit.h"

#include "platform/application/KeyState.h"

namespace Orvane {

void SetTrailingDelimiter(std::string& S, bool Include, bool Backslash)
{
    // Must precede back(), which is undefined on an empty string.
    if (S.empty()) return;
    const char Last = S.back();
    if (Last == '\\' || Last == '/') {
        if (!Include) S.pop_back();
    } else if (Include) {
        S += Backslash ? '\\' : '/';
    }
}

std::string WithTrailingDelimiter(std::string S, bool Backslash)
{
    // S is a by-value parameter, so the caller's string stays unchanged.
    SetTrailingDelimiter(S, true, Backslash);
    return S;
}

bool IsKeyDown(int VirtualKey)
{
    return (AsyncKeyState(VirtualKey) >> 8) == 0x80;
}

} // namespace Orvane
