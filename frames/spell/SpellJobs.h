// What the program asks of the spell worker, and how. The worker
// (frames/spell/worker, `lib/orvane/orvane-spell`) runs Hunspell over the
// words of the pages, which come from files that may be hostile: Hunspell
// is a parser of its own (affix rules, compounding, suggestions) that we
// did not write, so it lives in a process whose end costs nothing. The
// editor does not link it; the worker starts when spelling is first needed
// and stays up for the next request.
//
// Only plain declarations here: the worker needs nothing of the program.
#pragma once

#include "frames/problems/TidyCheck.h"

#include <cstdint>

namespace Orvane::Spell {

// The worker's file, relative to the program's own folder.
inline constexpr char SpellWorkerPath[] = ORVANE_SPELL_WORKER_PATH;

// The worker's command line: the program, then the bytes of address space
// it may take (0: no limit). Nothing of a page is ever an argument, and no
// path: the worker finds the dictionaries itself (the folders DICPATH
// names, as for Hunspell's own program, else the system's) and opens only
// those it found, by the name of a language it is given.
//
// Records, each a kind byte and its fields, numbers as 4 bytes
// (little-endian, two's complement), texts as their length in 4 bytes and
// their bytes (UTF-8), as the checker's (TidyCheck.h). Every request has an
// id and gets one answer with that id, in order. To the worker, on its
// standard input:
//   'H'  hello, first: id, the desktop's language ("en_GB"), count, the
//        words accepted (the personal list's and those ignored)
//   'C'  check: id, time limit in ms (0 none), count of languages, the
//        languages as the page names them ("" the desktop's), count of
//        words, each its language's index and its text
//   'S'  suggest: id, time limit in ms, language, word
//   'A'  accept: id, count, words (added to the list or ignored)
//   'R'  no longer accepted: id, count, words (gone from the list)
// From the worker, on its standard output:
//   'K'  checked: id, count, the indices of the words misspelled (rising),
//        count, the indices of the languages without a dictionary
//   'G'  suggestions: id, count (at most SpellMaxSuggestions), texts
//   'D'  done (hello, accept, no longer accepted): id
constexpr char SpellHello = 'H', SpellCheck = 'C', SpellSuggest = 'S', SpellAccept = 'A', SpellUnaccept = 'R';
constexpr char SpellChecked = 'K', SpellSuggestions = 'G', SpellDone = 'D';

// The worker's progress, in the memory its descriptor 3 maps: the id of the
// request under way and the index of the word Hunspell has, stored before
// each call into it. After a crash or a hang it names the word that caused
// it, which is then never sent again.
struct TSpellProgress {
    volatile int32_t Request;
    volatile int32_t Word;
};
constexpr int SpellProgressFd = 3;

// The longest word (the page's words are at most Hunspell's 100 bytes), the
// most words in a record, the longest language name.
constexpr uint32_t SpellWordLimit = 256;
constexpr uint32_t SpellCountLimit = uint32_t(1) << 20;
constexpr uint32_t SpellLanguageLimit = 64;
constexpr uint32_t SpellMaxSuggestions = 5;

// Its exit codes other than 0, each for a limit it reached; any other end
// (a signal, another code, an answer cut short) is a crash.
enum : int { SpellExitUsage = 2, SpellExitMemory = 3, SpellExitInput = 4 };

} // namespace Orvane::Spell
