// The words of an HTML page that a reader reads: its text, and the
// attributes written for people (alt, title, placeholder, aria-label, a
// description's content), each in the language the page gives it (the
// nearest lang), with character references decoded (caf&eacute; is the one
// word "café"). What is not for reading is passed over: tags and attribute
// names, other attributes, comments, scripts, styles, code (code, pre, kbd,
// samp, var), an element with spellcheck="false", and, in the text, what
// looks like an address, a path or a name in code (a token with "://",
// "@", "/", "_" or a dot between letters), words with digits and words in
// capitals (abbreviations).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Html {
class TTagScanner;
}

namespace Orvane::Spell {

// Start..End: the word's bytes in the page, its references whole; Word its
// text in UTF-8; Language the index of its language in TPageWords.
struct TPageWord {
    long Start = 0, End = 0;
    std::string Word;
    int Language = 0;
};

struct TPageWords {
    // What was read: whole items (a tag, a comment, a run of words) from
    // the one holding the range's start to the one holding its end.
    long Start = 0, End = 0;
    std::vector<TPageWord> Words;
    // The languages as the page names them, lower case with '-' (the
    // first, "", where it names none).
    std::vector<std::string> Languages{std::string()};
};

// Where readings began and what was open there, kept while the text before
// them is unchanged: the lines being typed in are read again and again,
// and the scanner's walk to a place costs more than the line.
class TReadPoints {
public:
    // The text changed from Position on.
    void Changed(long Position);
    void Clear() { FPoints.clear(); }

private:
    friend class TReader;
    struct TFrame {
        std::string Name, Language;
        bool NotProse = false, NoCheck = false, Foreign = false;
    };
    struct TPoint {
        long From = 0, At = 0;
        std::vector<TFrame> Open;
    };
    std::vector<TPoint> FPoints; // the latest last
    static constexpr size_t MaxPoints = 32;
};

// The words of Text from From to To (widened to whole items), the open
// elements at From as Scanner finds them (or as Points kept them).
TPageWords ReadPageWords(std::string_view Text, long From, long To, Html::TTagScanner& Scanner,
                         TReadPoints* Points = nullptr);

// A word's bytes as the page has them, its references decoded.
std::string DecodeWord(std::string_view Bytes);

} // namespace Orvane::Spell
