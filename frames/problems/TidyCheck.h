// What the problem check needs of HTML Tidy, and no more. Tidy runs in a
// process of its own, the checker (frames/problems/tidy), started for each
// check: Tidy 5.6 recurses once per open element and can be made to take
// any amount of time or memory, and inside the checker that ends only the
// checker. A window that never shows its problems never starts it.
//
// The checker reads the page on its standard input and writes what Tidy
// says of it on its standard output as records (below); the program reads
// them as data. Only plain declarations here: the checker needs nothing
// of the program.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane {

// One of Tidy's reports, in its own words. Level is Tidy's report level
// (TidyInfo 350 ... TidyFatal 356); Line and Column 1-based, the column in
// characters; Tag the report's first text argument (an element's name for
// most), or null.
struct TTidyMessage {
    int Level = 0, Line = 0, Column = 0;
    const char* Key = nullptr;
    const char* Text = nullptr;
    const char* Tag = nullptr;
};

// A value that may name a file: an attribute of an element, or the text of
// a style element (Attribute empty). Line and Column: where the element, or
// the text, starts.
struct TTidyValue {
    const char* Element = "";
    const char* Attribute = "";
    const char* Value = "";
    int Line = 0, Column = 0;
};

struct TTidyReport {
    void* Context = nullptr;
    void (*Message)(void* Context, const TTidyMessage& Message) = nullptr;
    void (*Value)(void* Context, const TTidyValue& Value) = nullptr;
    // Set by another thread: the check stops reading and returns Cancelled.
    const std::atomic<bool>* Cancel = nullptr;
};

enum class TTidyResult { Done, Cancelled, Failed };

// Parses Size bytes of UTF-8 as HTML5 and reports what Tidy says of them and
// the values of the attributes that name files; writes nothing. Inside the
// checker only.
TTidyResult TidyCheck(const char* Data, size_t Size, const TTidyReport& Report);

// The checker's file, relative to the program's own folder.
inline constexpr char CheckerPath[] = ORVANE_CHECKER_PATH;

// The checker's command line: the program, then its limits in decimal, CPU
// seconds, bytes of address space and bytes of the stack Tidy runs on.
// A limit of 0 is none.
//
// What it writes, one record after another: a kind byte, then its fields,
// each number as 4 bytes (little-endian, two's complement), each text as its
// length in 4 bytes and its bytes:
//   'M'  a message: level, line, column, key, text, tag (empty for none)
//   'V'  a value: element, attribute, value, line, column
//   'E'  the end, last: 0 done, 1 Tidy failed
constexpr char CheckerMessage = 'M', CheckerValue = 'V', CheckerEnd = 'E';
// Its exit codes other than 0, each for a limit it reached; any other end
// (a signal, another code, no end record) is a crash.
enum : int { CheckerExitUsage = 2, CheckerExitMemory = 3, CheckerExitStack = 4 };

inline void PutNumber(std::string& Out, int32_t N)
{
    const auto U = static_cast<uint32_t>(N);
    for (int Shift = 0; Shift < 32; Shift += 8) Out += char((U >> Shift) & 0xFF);
}

inline void PutText(std::string& Out, const char* Text)
{
    const std::string_view T = Text ? Text : "";
    PutNumber(Out, int32_t(T.size()));
    Out.append(T);
}

} // namespace Orvane
