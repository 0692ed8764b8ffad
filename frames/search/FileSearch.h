// A search through the files of a folder: each file the name patterns take
// is read as the editor would show it (its encoding found the same way)
// and searched by the Find box's searcher; the matches are handed on in
// batches while the search goes on. Nothing here knows a window: the
// search runs on whatever thread calls it, until it is done or told to stop.
#pragma once

#include "platform/editor/Search.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Orvane {

struct TFileSearchQuery {
    // The folder searched, as bytes (an absolute path, or one against the
    // current folder).
    std::string Folder;
    bool Subfolders = true;
    // Shell patterns for the files' names, separated by ';' (blanks around
    // them do not count); none: every file.
    std::string Patterns = "*.htm;*.html;*.css;*.js";
    // A larger file is not read.
    uint64_t SizeLimit = uint64_t(50) << 20;
    // The search ends once this many matches are found.
    size_t MatchLimit = 10000;
};

struct TFileMatch {
    // Folder, then the file's path under it from Relative on.
    std::string Path;
    size_t Relative = 0;
    // 1-based; columns in characters, as the editor counts them.
    int Line = 0, Column = 0, EndLine = 0, EndColumn = 0;
    // The first line of the match, as the editor shows it (UTF-8, perhaps
    // with bytes that are not), cut around the match where it is long.
    std::string Text;
};

// What the search has looked at so far, and what it left out.
struct TFileSearchCount {
    size_t Files = 0;    // searched
    size_t Binary = 0;   // no text
    size_t TooLarge = 0; // over the size limit
    size_t Unreadable = 0;
    size_t Folders = 0; // folders that could not be read
    size_t Matched = 0; // files with a match
};

struct TFileSearchBatch {
    std::vector<TFileMatch> Matches;
    TFileSearchCount Count;
    // The last batch: the search is over (Capped: at the match limit;
    // Problem: why it ended early, as the Find box would say it).
    bool Done = false;
    bool Capped = false;
    std::string Problem;
};

// Searches Query's files for Searcher's pattern, on the calling thread.
// Batch hears the matches found since it last heard, at least every tenth
// of a second while there are any, and a last time with Done; once Stop is
// set, the search ends within a few milliseconds (the last batch still
// comes). Searcher is given Stop.
void SearchFiles(const TFileSearchQuery& Query, TSearcher& Searcher, const std::atomic<bool>& Stop,
                 const std::function<void(TFileSearchBatch&&)>& Batch);

// Whether Name is taken by one of Patterns (as the query has them).
bool NameMatches(const std::string& Name, const std::string& Patterns);

} // namespace Orvane
