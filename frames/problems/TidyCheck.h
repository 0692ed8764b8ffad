// What the problem check needs of HTML Tidy, and no more. Tidy lives in a
// module of its own (frames/problems/tidy), loaded when a check first runs:
// a window that never shows its problems neither links nor loads it.
//
// Only plain declarations here: the module needs nothing of the program.
#pragma once

#include <atomic>
#include <cstddef>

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
// the values of the attributes that name files; writes nothing. Never
// throws: it is called across the module's boundary.
using TTidyCheck = TTidyResult (*)(const char* Data, size_t Size, const TTidyReport& Report);

inline constexpr char TidyCheckSymbol[] = "OrvaneTidyCheck";
// The module's file, relative to the program's own folder.
inline constexpr char TidyModulePath[] = ORVANE_TIDY_MODULE_PATH;

// For programs that link the module's code in (tests, benchmarks): the
// check then loads no module. Called at static initialisation.
void SetLinkedTidyCheck(TTidyCheck Check);

} // namespace Orvane

extern "C" Orvane::TTidyResult OrvaneTidyCheck(const char* Data, size_t Size, const Orvane::TTidyReport& Report);
