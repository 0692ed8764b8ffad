// The tags of an HTML text as a browser pairs them: void elements, end tags
// that HTML lets a writer leave out, comments, the raw text of scripts and
// styles, quoted attribute values holding '>' and the elements of SVG and
// MathML (where "/>" closes an element) are all understood.
//
// The scanner reads forward from the last of the places it has passed
// before (about every 8 kB), where it keeps the elements then open, so
// that a question near the caret reads the text near the caret, not the
// whole document; an edit forgets only what lies after it. The places
// share their open elements (a place keeps only its innermost one, which
// holds the one around it), and nesting stops at a browser's depth, so
// that no text makes a place or a tag cost more than a bounded amount.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Html {

// A start or an end tag, as byte offsets in the text.
struct TTag {
    long Start = -1; // its '<'
    long End = -1;   // after its '>' (the text's end for a tag left open)
    long NameStart = -1, NameEnd = -1;
    bool Closing = false; // an end tag
    std::string Name;     // lower case
    bool operator==(const TTag& O) const { return Start == O.Start && End == O.End && Closing == O.Closing; }
};

// An element whose start tag is open at some place.
struct TOpenElement {
    TTag Tag;
    bool Barrier = false; // no end tag reaches past it
};

class TTagScanner {
public:
    // The text changed from Position on: what was learnt after it is
    // forgotten.
    void Changed(long Position);
    void Reset() { FPoints.clear(); }

    // The tag whose name the caret touches (from just after the '<' or '</'
    // to just after the name's last character), with its partner when it
    // has one. False when the caret is on no tag's name.
    struct TMatch {
        TTag Tag;
        bool HasPartner = false;
        TTag Partner;
        // False when the search for a start tag's end stopped at Reach.
        bool Known = true;
    };
    // Reach: how far past a start tag its end is looked for (bytes; -1: to
    // the text's end). A start tag near the top of a long document may end
    // only at its bottom.
    bool MatchAt(std::string_view Text, long Caret, TMatch& Match, long Reach = -1);

    // The element around From..To: the innermost one that holds the range
    // and is larger than it, from its start tag's '<' to its end tag's '>'
    // (to where HTML ends it, when its end tag was left out). False when
    // no element holds the range.
    bool ElementAround(std::string_view Text, long From, long To, long& Start, long& End);

    // The elements open at Position, the outermost first.
    std::vector<TOpenElement> OpenAt(std::string_view Text, long Position);

    // Whether Position lies in text (not in a tag, a comment, or the raw
    // text of a script, a style or the like), and the tag that holds it
    // otherwise, if any.
    enum class TPlace { Text, Tag, Comment, RawText };
    TPlace PlaceOf(std::string_view Text, long Position, TTag* Tag = nullptr);

    // Every element of the text whose start tag Wanted takes, in the
    // order of their start tags, with where each ends: after its end tag,
    // or at the '<' of the tag that ends it otherwise (the text's end for
    // one left open). For a reading of the whole text, on a scanner of its
    // own.
    struct TElement {
        TTag Tag;
        long End = -1;
        size_t Depth = 0; // the elements open around it
    };
    std::vector<TElement> Elements(std::string_view Text, bool (*Wanted)(std::string_view Text, const TTag& Tag));

    // The code in another language that reaches into From..To, each piece
    // whole and in the text's order: the content of a <style> (a
    // stylesheet), of a <script> of JavaScript (to its real end tag,
    // whatever its strings hold), and the value of a tag's style=""
    // (declarations). A piece in From..To is found by reading from the
    // place before From, as the other questions are.
    enum class TCodeKind { Style, StyleAttribute, Script };
    struct TCode {
        TCodeKind Kind;
        long Start, End;
        bool operator==(const TCode& O) const { return Kind == O.Kind && Start == O.Start && End == O.End; }
    };
    std::vector<TCode> CodeIn(std::string_view Text, long From, long To);

    static bool IsVoid(std::string_view Name);
    // An element whose content is not markup: its end tag alone ends it.
    static bool IsRawText(std::string_view Name);

    // The deepest nesting, as in Chromium's parser: past it, a start tag
    // adds no level (its element holds nothing and no end tag is its own),
    // but for one of raw text, which holds no element.
    static constexpr size_t MaxDepth = 512;

private:
    struct TOpenNode;
    using TOpenStack = std::shared_ptr<const TOpenNode>; // the innermost; empty: none
    struct TPoint {
        long Position;
        TOpenStack Open;
    };
    std::vector<TPoint> FPoints; // in order of Position
    class TWalk;
    friend class TWalk;
    const TPoint* PointBefore(long Position) const;
    void Remember(long Position, const TOpenStack& Open);
};

} // namespace Orvane::Html
