// Small helpers shared by the program's windows and frames.
#pragma once

#include <string>

namespace Orvane {

// The two path delimiters, as the routines below choose between them: the
// value is what their Backslash argument takes.
enum TDelimiter : bool { SlashDelimiter = false, BackslashDelimiter = true };

// The path delimiter of the system the program runs on.
#ifdef _WIN32
constexpr TDelimiter PathDelimiter = BackslashDelimiter;
#else
constexpr TDelimiter PathDelimiter = SlashDelimiter;
#endif

// Ensures (Include) or removes (not Include) one trailing path delimiter of
// S, in place. A string ending in '\' or '/' keeps it when Include is set,
// whichever it is; otherwise Backslash chooses which one is appended. Only
// one delimiter is removed even if several end the string. An empty string
// stays empty.
void SetTrailingDelimiter(std::string& S, bool Include, bool Backslash);

// A copy of S ending in a delimiter.
std::string WithTrailingDelimiter(std::string S, bool Backslash);

// Whether the key of the virtual-key code is down at this moment, from its
// asynchronous state: true exactly when the upper byte is 0x80 (down, and
// none of the other upper bits set); the lower byte plays no part.
bool IsKeyDown(int VirtualKey);

} // namespace Orvane
