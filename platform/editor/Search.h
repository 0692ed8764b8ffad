// Searching the document's bytes: plain text with a substring scan, any
// case and whole words and regular expressions with PCRE2. Nothing here
// knows the editor; a searcher looks at the bytes it is given and no more.
#pragma once

#include "files/Errors.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Orvane {

// What a search looks for: bytes of the document's encoding (UTF-8).
struct TMemoSearch {
    std::string Pattern;
    bool MatchCase = false;
    bool WholeWord = false;
    // PCRE2's expressions: ^ and $ at every line, a match may span lines.
    bool RegularExpression = false;
    bool WrapAround = true;
};

// A pattern that reached PCRE2's match, heap or stack limit: some
// expressions take time that grows without bound with the text.
class ESearchLimit : public ESearchError {
public:
    ESearchLimit() : ESearchError("The regular expression is too complex to search") {}
    const char* KindName() const noexcept override { return "ESearchLimit"; }
};

struct TSearchMatch {
    size_t Start = 0, End = 0;
};

class TSearcher {
public:
    // A pattern that does not compile raises ESearchError with PCRE2's
    // reason and the offset in the pattern where it found it.
    explicit TSearcher(const TMemoSearch& Search);
    ~TSearcher();
    TSearcher(const TSearcher&) = delete;
    TSearcher& operator=(const TSearcher&) = delete;

    // The first match that starts at From or after, but not after
    // LastStart; it may reach up to Length. With NotEmptyAtFrom an empty
    // match at From does not count. Raises ESearchLimit.
    bool Find(const char* Text, size_t Length, size_t From, size_t LastStart, bool NotEmptyAtFrom, TSearchMatch& Match);

    // Checks a replacement before it is used (ESearchError for a group
    // name the pattern does not have).
    void PrepareReplacement(const std::string& With);
    // Appends the prepared replacement for the match Find found last: for an
    // expression with \0-\9, $n, ${n} and ${name} replaced by its groups
    // (\\ and $$ give one \ and $); plain text as it is.
    void AppendReplacement(std::string& Out, const char* Text) const;

    bool Expression() const { return FExpression; }
    // Whether a search moving on from a CR steps over its LF, as PCRE2 does
    // for a pattern that names neither: no match starts inside a line break.
    bool StepsOverLineBreaks() const;

    // Where the searching thread is told to stop: an expression whose work
    // no count of PCRE2's bounds (see Search.cpp) then gives up its match at
    // its next step, and Find answers no match. Null: never told.
    void SetStop(const std::atomic<bool>* Stop);

private:
    struct TPiece {
        std::string Text;
        // None: Text itself; several: groups that share a name, the
        // first that took part.
        std::vector<int> Groups;
    };
    // One match attempt from From; raises for PCRE2's limits and errors.
    bool MatchFrom(const char* Text, size_t Length, size_t From, bool NotEmptyAtFrom);
    struct TPcre;
    std::unique_ptr<TPcre> FPcre; // null: a plain substring scan
    std::string FLiteral;
    bool FExpression;
    std::vector<TPiece> FReplacement;
    std::string FWith;
};

} // namespace Orvane
