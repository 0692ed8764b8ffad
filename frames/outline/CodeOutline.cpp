/*
 * Turns the text of a style sheet or a script into a flat list of outline items, each with a
 * nesting level, a label and the byte offset where it starts. Both functions make one forward pass
 * and build no syntax tree, so half-typed text still gives a list. CssOutline works on the
 * characters themselves and keeps the start of the pending prelude as it goes. ScriptOutline pulls
 * tokens from TScriptTokens and decides from the few last read whether something is being
 * declared. The two share the helpers that skip strings and block comments, which keep braces
 * inside those from being counted.
 */
#include "frames/outline/Outline.h"

#include <string>

namespace Orvane {

namespace {

// Counted in bytes, not characters; the ellipsis that marks a cut comes on top of it.
constexpr size_t LabelLimit = 80;

bool Space(char C)
{
    return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\f' || C == '\v';
}

// Text with its white space as one space, trimmed, cut at a character's start.
std::string Collapsed(std::string_view Text)
{
    // A run of white space only sets Gap, and the space is written when a further character
    // follows. So leading blanks (Out still empty) and trailing ones (nothing follows) leave no
    // trace.
    std::string Out;
    bool Gap = false;
    for (const char C : Text) {
        if (Space(C)) {
            Gap = !Out.empty();
            continue;
        }
        if (Gap) Out += ' ';
        Gap = false;
        Out += C;
        // Reading stops a little past the limit: enough to know that the label must be cut,
        // without copying a very long prelude whole.
        if (Out.size() > LabelLimit + 8) break;
    }
    if (Out.size() <= LabelLimit) return Out;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to a byte that
    // starts one. With a three-byte character at 79 to 81, Out[80] is a continuation byte, Cut
    // becomes 79 and the character is dropped whole.
    size_t Cut = LabelLimit;
    while (Cut > 0 && (static_cast<unsigned char>(Out[Cut]) & 0xC0) == 0x80) --Cut;
    Out.resize(Cut);
    return Out + "\xE2\x80\xA6";
}

// Past the quoted string that starts at P.
size_t SkipString(std::string_view T, size_t P)
{
    const char Quote = T[P];
    for (++P; P < T.size(); ++P) {
        // The character after a backslash is passed unseen, so an escaped quote does not end the
        // string, nor does an escaped line break.
        if (T[P] == '\\') {
            ++P;
            continue;
        }
        // A line break ends the string too, so a quote left open while typing swallows the rest of
        // its line and not the rest of the text.
        if (T[P] == Quote || T[P] == '\n') return P + 1;
    }
    return T.size();
}

// Past the block comment that starts at P.
size_t SkipBlockComment(std::string_view T, size_t P)
{
    const size_t Close = T.find("*/", P + 2);
    return Close == std::string_view::npos ? T.size() : Close + 2;
}

bool GroupAtRule(std::string_view Prelude)
{
    // The at-rules whose block holds rules rather than declarations.
    for (std::string_view Name :
         {"@media", "@supports", "@layer", "@container", "@document", "@scope", "@starting-style", "@-moz-document"}) {
        // The name must end there or be followed by a blank or '(', so "@media(" matches but a
        // longer name that merely begins the same does not. The prelude must come without leading
        // blanks.
        if (Prelude.substr(0, Name.size()) == Name &&
            (Prelude.size() == Name.size() || Space(Prelude[Name.size()]) || Prelude[Name.size()] == '('))
            return true;
    }
    return false;
}

bool IdentStart(char C)
{
    // Bytes from 0x80 up count as letters, which keeps a UTF-8 name in one piece; '#' keeps a
    // private member's name together with its mark.
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_' || C == '$' || C == '#' ||
           static_cast<unsigned char>(C) >= 0x80;
}

bool IdentChar(char C)
{
    return IdentStart(C) || (C >= '0' && C <= '9');
}

} // namespace

// For "@media print { a { color: red } }" the first '{' lists "@media print" at level 0, offset 0,
// and raises Groups to 1. The next lists "a" at level 1, offset 15, and its block is passed whole,
// so the last '}' is the one that brings Groups back to 0.
std::vector<TOutlineItem> CssOutline(std::string_view T)
{
    std::vector<TOutlineItem> Items;
    int Groups = 0;  // the group at-rules open
    size_t From = 0; // where the text before the next block starts
    const size_t N = T.size();
    size_t P = 0;
    while (P < N) {
        const char C = T[P];
        if (C == '/' && P + 1 < N && T[P + 1] == '*') {
            // A comment before a selector is not part of it.
            const size_t After = SkipBlockComment(T, P);
            // From moves only when nothing but blanks came before the comment; otherwise the
            // selector would lose its beginning.
            if (Collapsed(T.substr(From, P - From)).empty()) From = After;
            P = After;
            continue;
        }
        if (C == '"' || C == '\'') {
            P = SkipString(T, P);
            continue;
        }
        if (C == ';') {
            // A statement without a block, such as an @import, ends here and must not become part
            // of the next prelude.
            From = ++P;
            continue;
        }
        if (C == '}') {
            // A stray '}' leaves the level at 0 rather than taking it below.
            if (Groups > 0) --Groups;
            From = ++P;
            continue;
        }
        if (C != '{') {
            ++P;
            continue;
        }
        size_t Start = From;
        while (Start < P && Space(T[Start])) ++Start;
        const std::string_view Prelude = T.substr(Start, P - Start);
        Items.push_back({Groups, Collapsed(Prelude), long(Start)});
        // A block with nothing before its brace gets no item, but is still passed over below like
        // any other.
        if (Items.back().Text.empty()) Items.pop_back();
        ++P;
        From = P;
        if (GroupAtRule(Prelude)) {
            ++Groups;
            continue;
        }
        // A rule's declarations (and any rule nested in them, keyframes'
        // steps) are not listed: past its block.
        int Depth = 1;
        // Comments and strings are skipped here as well, since a brace in one would upset Depth. A
        // block left open runs to the end of the text.
        while (P < N && Depth > 0) {
            const char D = T[P];
            if (D == '/' && P + 1 < N && T[P + 1] == '*')
                P = SkipBlockComment(T, P);
            else if (D == '"' || D == '\'')
                P = SkipString(T, P);
            else {
                if (D == '{') ++Depth;
                if (D == '}') --Depth;
                ++P;
            }
        }
        From = P;
    }
    return Items;
}

namespace {

// A script read as a stream of words and marks: strings, template
// literals, comments and regular expressions skipped, so that a word in
// them is never taken for code.
class TScriptTokens {
public:
    // Keeps a view only, and the tokens are views into the same text, so that text must outlive
    // them all.
    explicit TScriptTokens(std::string_view Text) : T(Text) {}

    enum class TKind { Word, Mark, End };
    struct TToken {
        TKind Kind = TKind::End;
        std::string_view Text;
        size_t Start = 0;
    };

    // Strings, templates, regular expressions and numbers give no token, so the tokens on either
    // side of one appear as neighbours to the caller. At the end of the text it returns an End
    // token, and does so again if called again.
    TToken Next()
    {
        const size_t N = T.size();
        while (FAt < N) {
            const char C = T[FAt];
            if (Space(C)) {
                ++FAt;
                continue;
            }
            if (C == '/' && FAt + 1 < N && T[FAt + 1] == '/') {
                const size_t End = T.find('\n', FAt);
                FAt = End == std::string_view::npos ? N : End;
                continue;
            }
            if (C == '/' && FAt + 1 < N && T[FAt + 1] == '*') {
                FAt = SkipBlockComment(T, FAt);
                continue;
            }
            if (C == '"' || C == '\'') {
                FAt = SkipString(T, FAt);
                FRegexAllowed = false;
                continue;
            }
            if (C == '`') {
                SkipTemplate();
                FRegexAllowed = false;
                continue;
            }
            if (C == '/' && FRegexAllowed) {
                SkipRegex();
                FRegexAllowed = false;
                continue;
            }
            TToken Token;
            Token.Start = FAt;
            if (IdentStart(C) || C == '#') {
                size_t E = FAt + 1;
                while (E < N && IdentChar(T[E])) ++E;
                Token.Kind = TKind::Word;
                Token.Text = T.substr(FAt, E - FAt);
                FAt = E;
                // After a word a '/' divides, but after most keywords it
                // starts an expression.
                FRegexAllowed = Token.Text == "return" || Token.Text == "typeof" || Token.Text == "case" ||
                                Token.Text == "do" || Token.Text == "else" || Token.Text == "in" ||
                                Token.Text == "of" || Token.Text == "new" || Token.Text == "delete" ||
                                Token.Text == "void" || Token.Text == "throw" || Token.Text == "yield" ||
                                Token.Text == "await";
                return Token;
            }
            if (C >= '0' && C <= '9') {
                // Letters and dots are taken along, so that "x1F" in 0x1F is not read as a word.
                size_t E = FAt + 1;
                while (E < N && (IdentChar(T[E]) || T[E] == '.')) ++E;
                FAt = E;
                FRegexAllowed = false;
                continue;
            }
            Token.Kind = TKind::Mark;
            // "=>" is one mark.
            const size_t Length = (C == '=' && FAt + 1 < N && T[FAt + 1] == '>') ? 2 : 1;
            Token.Text = T.substr(FAt, Length);
            FAt += Length;
            // A '/' after a closing bracket is read as a division, as in "(a + b) / 2"; after
            // other marks, such as '=' or '(', it begins a regular expression.
            FRegexAllowed = !(C == ')' || C == ']' || C == '}');
            return Token;
        }
        return {};
    }

private:
    std::string_view T;
    size_t FAt = 0;
    // Whether a '/' met now would begin a regular expression; true at first, as the text may open
    // with one.
    bool FRegexAllowed = true;

    void SkipTemplate()
    {
        const size_t N = T.size();
        size_t P = FAt + 1;
        int Braces = 0; // inside ${ ... }
        while (P < N) {
            const char C = T[P];
            if (C == '\\') {
                P += 2;
                continue;
            }
            // A backtick ends the literal only outside ${ }, so `a${`b`}c` is skipped as one.
            // Quoted strings within the braces are skipped too, as a '}' in them closes nothing.
            if (Braces == 0 && C == '`') {
                ++P;
                break;
            }
            if (Braces == 0 && C == '$' && P + 1 < N && T[P + 1] == '{') {
                Braces = 1;
                P += 2;
                continue;
            }
            if (Braces > 0) {
                if (C == '"' || C == '\'') {
                    P = SkipString(T, P);
                    continue;
                }
                if (C == '{') ++Braces;
                if (C == '}') --Braces;
            }
            ++P;
        }
        // An escape at the very end moves P past the text, hence the limit.
        FAt = std::min(P, N);
    }

    void SkipRegex()
    {
        const size_t N = T.size();
        size_t P = FAt + 1;
        // Inside [ ] a '/' is an ordinary character: in /[/]/g the second slash is passed and the
        // third ends the expression.
        bool Class = false;
        while (P < N && T[P] != '\n') {
            const char C = T[P];
            if (C == '\\') {
                P += 2;
                continue;
            }
            if (C == '[') Class = true;
            if (C == ']') Class = false;
            ++P;
            if (C == '/' && !Class) break;
        }
        while (P < N && IdentChar(T[P])) ++P; // the flags
        FAt = std::min(P, N);
    }
};

} // namespace

std::vector<TOutlineItem> ScriptOutline(std::string_view Text)
{
    using TKind = TScriptTokens::TKind;
    TScriptTokens Tokens(Text);
    std::vector<TOutlineItem> Items;
    // The braces open, and for each whether it is a class's body or the
    // body of an entry listed (whose entries nest under it).
    enum class TBrace { Other, Entry, ClassBody };
    std::vector<TBrace> Braces;
    // Equals the number of braces in Braces that are not Other, and is the level given to a new
    // item. Blocks and object literals are Other, so they do not deepen the outline.
    int Entries = 0; // the listed entries whose body is open
    // The next '{' opens the body of the entry just listed.
    bool BodyDue = false, ClassDue = false;
    std::vector<TScriptTokens::TToken> Last; // the tokens just read, a few
    auto Push = [&](const TScriptTokens::TToken& T) {
        Last.push_back(T);
        if (Last.size() > 6) Last.erase(Last.begin());
    };
    auto Back = [&](size_t K) -> std::string_view { // K tokens back, 1 the last
        return Last.size() >= K ? Last[Last.size() - K].Text : std::string_view();
    };
    // A name given a value, until the value shows whether it is a function.
    TScriptTokens::TToken Assigned;
    int AssignedParens = 0;
    // Clearing Assigned matters for "const f = async (x) => ...": the name is listed at "async",
    // and the arrow that follows must not list it again.
    auto List = [&](std::string Label, size_t Start, bool Class) {
        Items.push_back({Entries, std::move(Label), long(Start)});
        BodyDue = true;
        ClassDue = Class;
        Assigned = {};
    };
    for (TScriptTokens::TToken T = Tokens.Next(); T.Kind != TKind::End; T = Tokens.Next()) {
        // Only the innermost brace counts, so a call inside a method's body is not mistaken for a
        // method.
        const bool InClassBody = !Braces.empty() && Braces.back() == TBrace::ClassBody;
        if (T.Kind == TKind::Mark) {
            if (T.Text == "{") {
                const TBrace Kind = BodyDue ? (ClassDue ? TBrace::ClassBody : TBrace::Entry) : TBrace::Other;
                if (BodyDue) ++Entries;
                Braces.push_back(Kind);
                BodyDue = ClassDue = false;
            } else if (T.Text == "}") {
                if (!Braces.empty()) {
                    if (Braces.back() != TBrace::Other) --Entries;
                    Braces.pop_back();
                }
            } else if (T.Text == ";" && !InClassBody) {
                // An arrow function may have no braces: after "const f = x => x + 1;" the body is
                // no longer awaited, and a following block is not counted as that of f.
                BodyDue = ClassDue = false;
            } else if (T.Text == "(" && InClassBody && !Last.empty() && Last.back().Kind == TKind::Word &&
                       Back(1) != "function") {
                // A method: its name, then its parameters and its body.
                const auto& Name = Last.back();
                // Only the word directly before the name is looked at, so "static async load(" is
                // labelled "async load()".
                const std::string_view Before = Back(2);
                std::string Label(Name.Text);
                if (Before == "get" || Before == "set" || Before == "static" || Before == "async")
                    Label = std::string(Before) + " " + Label;
                List(Label + "()", Name.Start, false);
            } else if (T.Text == "=" && Last.size() >= 2 && Last.back().Kind == TKind::Word &&
                       (Back(2) == "const" || Back(2) == "let" || Back(2) == "var")) {
                // "const NAME = (...) =>" is listed by its name once its
                // arrow comes, outside the parameters' parentheses.
                Assigned = Last.back();
                AssignedParens = 0;
            } else if (Assigned.Kind == TKind::Word) {
                // In "const f = (a, b) => a" the comma comes at depth 1 and is ignored, and the
                // arrow at depth 0 lists f. In "const n = g(x => x)" the arrow comes at depth 1,
                // belongs to an argument, and does not list n.
                if (T.Text == "(") ++AssignedParens;
                if (T.Text == ")") --AssignedParens;
                if (T.Text == "=>" && AssignedParens == 0) {
                    List(std::string(Assigned.Text) + "()", Assigned.Start, false);
                    Assigned = {};
                } else if (AssignedParens < 0 || (AssignedParens == 0 && (T.Text == ";" || T.Text == ",")))
                    Assigned = {};
            }
            Push(T);
            continue;
        }
        // Words.
        if (Back(1) == "function" || (Back(1) == "*" && Back(2) == "function")) {
            if (T.Text != "(") List(std::string(T.Text) + "()", T.Start, false);
        } else if (Back(1) == "class" && T.Text != "extends") {
            List("class " + std::string(T.Text), T.Start, true);
        } else if ((T.Text == "function" || T.Text == "async") && Back(1) == "=" && Last.size() >= 2 &&
                   Last[Last.size() - 2].Kind == TKind::Word &&
                   (Back(3) == "const" || Back(3) == "let" || Back(3) == "var")) {
            // The item starts at the variable's name, two tokens back once "=" is counted, and not
            // at the keyword just read.
            const auto& Name = Last[Last.size() - 2];
            List(std::string(Name.Text) + "()", Name.Start, false);
        }
        Push(T);
    }
    return Items;
}

} // namespace Orvane
