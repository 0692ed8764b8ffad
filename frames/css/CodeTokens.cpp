/*
 * Splits CSS and JavaScript text into styled tokens, handing each one to a callback as a range and
 * a QScintilla style number. Tokenize picks one of two readers. Each walks from From to To,
 * finishes any comment or string that the last read left open, and otherwise decides by the next
 * character and the state. All that must outlive a read is in the caller's TTokenState, which the
 * readers change in place, so reads of one text have to follow on from each other or start from a
 * saved state. Names are looked up in word sets filled once from the lexers' own keyword lists.
 */
#include "frames/css/CodeTokens.h"

#include "frames/CodeLexers.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercss.h>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace Orvane::Css {

namespace {

using TWordSet = std::unordered_set<std::string_view>;

// The words of one of a lexer's lists, lower case where the language
// ignores case: the stylesheet and script documents' lexers', so that a
// page's code is coloured as theirs is.
enum class TLexerLanguage { Css, JavaScript };
// Returns a copy because the lexer lives only for this call, and the pointer keywords() gives is
// not relied on after it. A list the lexer does not have comes back as null and becomes an empty
// string, so the set made from it is simply empty.
std::string LexerKeywords(TLexerLanguage Language, int List)
{
    const char* Words = nullptr;
    if (Language == TLexerLanguage::Css) {
        const TStylesheetLexer Lexer;
        Words = Lexer.keywords(List);
        return Words ? Words : "";
    }
    const TScriptLexer Lexer;
    Words = Lexer.keywords(List);
    return Words ? Words : "";
}

// Set holds views into Text, not strings of its own. Text must therefore stay declared before Set,
// must not change once the constructor is done, and the object must not be copied or moved: the
// copy's views would still point into the first object's text.
struct TWords {
    std::string Text;
    TWordSet Set;
    TWords(TLexerLanguage Language, int List, bool Lower) : Text(LexerKeywords(Language, List))
    {
        // Lowering has to come before the split, since the views put into Set hash the characters
        // as they are at that moment.
        if (Lower)
            for (char& C : Text)
                if (C >= 'A' && C <= 'Z') C = char(C - 'A' + 'a');
        // Cuts the list at blanks. Two blanks in a row give End == At and add nothing, so the
        // empty word is never in the set and a lookup of an empty name fails. After the last word
        // At becomes size + 1, which ends the loop.
        size_t At = 0;
        while (At < Text.size()) {
            const size_t Space = Text.find_first_of(" \t\r\n", At);
            const size_t End = Space == std::string::npos ? Text.size() : Space;
            if (End > At) Set.insert(std::string_view(Text).substr(At, End - At));
            At = End + 1;
        }
    }
    bool Has(std::string_view Word) const { return Set.count(Word) != 0; }
};

// QScintilla's CSS lexer's lists: 1 CSS1 properties, 2 pseudo-classes, 3
// CSS2 properties, 4 CSS3 properties, 5 pseudo-elements, 6 browsers' own
// properties, 7 their pseudo-classes, 8 their pseudo-elements.
struct TCssWords {
    TWords Css1{TLexerLanguage::Css, 1, true}, PseudoClasses{TLexerLanguage::Css, 2, true},
        Css2{TLexerLanguage::Css, 3, true}, Css3{TLexerLanguage::Css, 4, true},
        PseudoElements{TLexerLanguage::Css, 5, true}, Extended{TLexerLanguage::Css, 6, true},
        ExtendedClasses{TLexerLanguage::Css, 7, true}, ExtendedElements{TLexerLanguage::Css, 8, true};
};

// Built at the first call and kept for the program's run, as each of the eight lists makes a lexer
// of its own for a moment; doing that for each name looked up would be slow.
const TCssWords& CssWords()
{
    static const TCssWords Words;
    return Words;
}

// The case of the words is kept, as JavaScript tells "return" from "Return"; callers pass the word
// as written, without Lowered.
const TWords& JsKeywords()
{
    static const TWords Words(TLexerLanguage::JavaScript, 1, false);
    return Words;
}

bool IsSpace(char C)
{
    return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\f';
}

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

// Works on bytes: those from 0x80 up count as word characters, so a UTF-8 letter is never cut in
// the middle. '-' belongs to CSS names; the JavaScript reader takes it out again wherever it calls
// this.
bool IsWordChar(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || IsDigit(C) || C == '_' || C == '-' ||
           static_cast<unsigned char>(C) >= 0x80;
}

// Only ASCII letters change, the same folding as TWords does with Lower set, so that a name and a
// list's word compare equal.
std::string Lowered(std::string_view W)
{
    std::string L(W);
    for (char& C : L)
        if (C >= 'A' && C <= 'Z') C = char(C - 'A' + 'a');
    return L;
}

// ---------------------------------------------------------------- CSS

enum : unsigned char { CSelector, CProperty, CValue, CPrelude, CMedia, CAttribute };
// These go into TTokenState::Inside, and the JavaScript reader stores its own numbers in the same
// field. None must stay 0, the value a fresh state has, and a state left by one language must not
// be passed to the other.
enum : unsigned char { INone, IComment, IDouble, ISingle };

using L = QsciLexerCSS;

// Context says how the next character is read, and Blocks remembers for each open block which
// Context to go back to. Comments and strings are dealt with in Run and Continue without touching
// Context, so they may stand anywhere, for example inside an attribute's brackets or in the middle
// of a value.
class TCssReader {
public:
    TCssReader(std::string_view Text, long From, long To, TTokenState& State, const TTokenSink& Token)
        : T(Text), P(From), E(To), S(State), Emit(Token)
    {
    }

    void Run()
    {
        while (P < E) {
            if (S.Inside != INone) {
                Continue();
                continue;
            }
            const char C = T[size_t(P)];
            if (IsSpace(C)) {
                ++P;
                continue;
            }
            if (C == '/' && At(1) == '*') {
                S.Inside = IComment;
                Emit(P, P + 2, L::Comment);
                P += 2;
                continue;
            }
            if (C == '"' || C == '\'') {
                S.Inside = C == '"' ? IDouble : ISingle;
                Emit(P, P + 1, C == '"' ? L::DoubleQuotedString : L::SingleQuotedString);
                ++P;
                continue;
            }
            Next(C);
        }
    }

private:
    std::string_view T;
    long P, E;
    TTokenState& S;
    const TTokenSink& Emit;

    char At(long Offset) const { return P + Offset < E ? T[size_t(P + Offset)] : '\0'; }

    // The rest of a comment or a string, to its end or to E.
    void Continue()
    {
        long Q = P;
        if (S.Inside == IComment) {
            while (Q < E && !(T[size_t(Q)] == '*' && Q + 1 < E && T[size_t(Q + 1)] == '/')) ++Q;
            // Q == E means that the end was not found: Inside stays set and the next read begins
            // in the comment.
            if (Q < E) {
                Q += 2;
                S.Inside = INone;
            }
            Emit(P, Q, L::Comment);
        } else {
            const char Quote = S.Inside == IDouble ? '"' : '\'';
            while (Q < E && T[size_t(Q)] != Quote && T[size_t(Q)] != '\n') Q += T[size_t(Q)] == '\\' ? 2 : 1;
            // An escape steps two characters and can pass E by one; without this the token would
            // reach beyond the read.
            Q = std::min(Q, E);
            // A string ends at its quote, or unclosed at the line's end.
            if (Q < E) {
                if (T[size_t(Q)] == Quote) ++Q;
                S.Inside = INone;
            }
            Emit(P, Q, Quote == '"' ? L::DoubleQuotedString : L::SingleQuotedString);
        }
        P = Q;
    }

    // The end of the name starting at From, or From itself when no name starts there. A backslash
    // takes the next character along whatever it is, so "a\:b" is one name.
    long WordEnd(long From) const
    {
        long Q = From;
        while (Q < E && (IsWordChar(T[size_t(Q)]) || (T[size_t(Q)] == '\\' && Q + 1 < E)))
            Q += T[size_t(Q)] == '\\' ? 2 : 1;
        return std::min(Q, E);
    }

    bool DeclarationsAt(unsigned Depth) const
    {
        // Bit 0 is the text's own level.
        return Depth < 32 && (S.Blocks >> Depth) & 1u;
    }

    // Trace of "@media print { a {" from a stylesheet's start: the first brace makes Depth 1 and
    // clears bit 1, the second makes Depth 2 and sets bit 2, so Blocks is 4. The clearing is
    // needed because Close leaves a block's bit behind, and the next block at that depth would
    // inherit it. Depth stops at 31, the last bit of Blocks.
    void Open(bool Declarations)
    {
        if (S.Depth < 31) {
            ++S.Depth;
            if (Declarations)
                S.Blocks |= 1u << S.Depth;
            else
                S.Blocks &= ~(1u << S.Depth);
        }
        S.Context = Declarations ? CProperty : CSelector;
    }

    // The block now innermost decides what follows: declarations go on with a property, rules with
    // a selector. A '}' too many leaves Depth at 0 and falls back to the text's own level, bit 0.
    void Close()
    {
        if (S.Depth > 0) --S.Depth;
        S.Context = DeclarationsAt(S.Depth) ? CProperty : CSelector;
    }

    void Operator(long Length = 1)
    {
        Emit(P, P + Length, L::Operator);
        P += Length;
    }

    // Braces, ';' and at-rules are tested before Context is looked at, so they end whatever was
    // being read. That is how the '}' in "a{color:red}" closes the block although no ';' ended the
    // value.
    void Next(char C)
    {
        // Flag keeps its value after the at-rule's block opens, so it counts only while Context is
        // still a prelude. In "@media print{a{" the second brace finds CSelector and opens
        // declarations, though Flag is still true.
        if (C == '{') {
            // An at-rule's block holds rules when it said so; a rule's
            // block declarations (which may hold nested rules again).
            const bool Declarations = !((S.Context == CPrelude || S.Context == CMedia) && S.Flag);
            Operator();
            Open(Declarations);
            return;
        }
        if (C == '}') {
            Operator();
            Close();
            return;
        }
        // Also ends an at-rule that has no block, such as @import: the Context of the enclosing
        // block replaces the prelude's.
        if (C == ';') {
            Operator();
            S.Context = DeclarationsAt(S.Depth) ? CProperty : CSelector;
            return;
        }
        if (C == '@' && IsWordChar(At(1))) {
            const long End = WordEnd(P + 1);
            const std::string Name = Lowered(T.substr(size_t(P + 1), size_t(End - P - 1)));
            Emit(P, End, L::AtRule);
            P = End;
            S.Context = Name == "media" ? CMedia : CPrelude;
            // An at-rule not named here, such as @font-face, gets a block of declarations.
            // "keyframes" is searched for within the name so that prefixed forms like
            // "-webkit-keyframes" count too.
            S.Flag = Name == "media" || Name == "supports" || Name == "document" || Name == "layer" ||
                     Name == "container" || Name == "scope" || Name == "starting-style" ||
                     Name.find("keyframes") != std::string::npos;
            return;
        }
        switch (S.Context) {
        case CSelector:
            return Selector(C);
        case CAttribute:
            return Attribute(C);
        case CProperty:
            return Property(C);
        case CValue:
            return Value(C);
        default:
            return Prelude(C);
        }
    }

    void Selector(char C)
    {
        const TCssWords& W = CssWords();
        if (C == '[') {
            Operator();
            S.Context = CAttribute;
            return;
        }
        if ((C == '.' || C == '#') && IsWordChar(At(1))) {
            const long End = WordEnd(P + 1);
            Emit(P, End, C == '.' ? L::ClassSelector : L::IDSelector);
            P = End;
            return;
        }
        // Pseudo-elements are looked up even after a single ':', as CSS still allows ":before".
        // The plain pseudo-classes are skipped after "::", and the browsers' own lists come last,
        // so a standard name keeps its standard style. A colon with no name after it is given the
        // unknown style.
        if (C == ':') {
            const bool Element = At(1) == ':';
            const long NameAt = P + (Element ? 2 : 1);
            const long End = WordEnd(NameAt);
            const std::string Name = Lowered(T.substr(size_t(NameAt), size_t(End - NameAt)));
            int Style = L::UnknownPseudoClass;
            if (W.PseudoElements.Has(Name))
                Style = L::PseudoElement;
            else if (!Element && W.PseudoClasses.Has(Name))
                Style = L::PseudoClass;
            else if (W.ExtendedElements.Has(Name))
                Style = L::ExtendedPseudoElement;
            else if (W.ExtendedClasses.Has(Name))
                Style = L::ExtendedPseudoClass;
            Emit(P, End, Style);
            P = End;
            return;
        }
        if (IsWordChar(C) || C == '*' || C == '&' || C == '%') {
            const long End = C == '*' || C == '&' ? P + 1 : WordEnd(P);
            Emit(P, End, L::Tag);
            P = End;
            return;
        }
        Operator();
    }

    // Left only by ']' or by what Next handles before it. A quoted value never comes here, because
    // Run takes the quote first, and the ']' after it still finds CAttribute.
    void Attribute(char C)
    {
        if (C == ']') {
            Operator();
            S.Context = CSelector;
            return;
        }
        if (IsWordChar(C)) {
            const long End = WordEnd(P);
            Emit(P, End, L::Attribute);
            P = End;
            return;
        }
        Operator();
    }

    // The lists are asked in the order CSS1, CSS2, CSS3, browsers' own, and the first that has the
    // name gives the style. Names starting with "--" are tested first, as they are the page's own
    // and in no list.
    void Property(char C)
    {
        const TCssWords& W = CssWords();
        if (IsWordChar(C)) {
            const long End = WordEnd(P);
            const std::string Name = Lowered(T.substr(size_t(P), size_t(End - P)));
            int Style = L::UnknownProperty;
            if (Name.size() > 2 && Name[0] == '-' && Name[1] == '-')
                Style = L::Variable;
            else if (W.Css1.Has(Name))
                Style = L::CSS1Property;
            else if (W.Css2.Has(Name))
                Style = L::CSS2Property;
            else if (W.Css3.Has(Name))
                Style = L::CSS3Property;
            else if (W.Extended.Has(Name))
                Style = L::ExtendedCSSProperty;
            Emit(P, End, Style);
            P = End;
            return;
        }
        if (C == ':') {
            Operator();
            S.Context = CValue;
            return;
        }
        // A nested rule's selector, as CSS nesting writes it.
        if (C == '&' || C == '.' || C == '#' || C == '[' || C == '>' || C == '+' || C == '~') {
            // P has not moved, so Selector reads this same character. The '{' that follows then
            // finds CSelector and opens a block of declarations.
            S.Context = CSelector;
            return Selector(C);
        }
        Operator();
    }

    // A value may come out in several tokens of one style: "10.5px" gives "10" and ".5px", and
    // "50%" gives "50" and "%". Whoever needs the whole number has to join neighbouring tokens.
    void Value(char C)
    {
        if (C == '!') {
            // Blanks may stand between '!' and the word, and the token then covers them as well.
            // With any other word only the '!' is taken, and the word is read next as part of the
            // value.
            long Q = P + 1;
            while (Q < E && IsSpace(T[size_t(Q)])) ++Q;
            const long End = WordEnd(Q);
            if (End > Q && Lowered(T.substr(size_t(Q), size_t(End - Q))) == "important") {
                Emit(P, End, L::Important);
                P = End;
                return;
            }
            return Operator();
        }
        if (C == '(' || C == ')' || C == ',' || C == '/' || C == ':') return Operator();
        long End = P + 1;
        if (IsWordChar(C) || C == '#' || C == '.' || C == '%' || C == '+') End = WordEnd(P + 1);
        Emit(P, End, L::Value);
        P = End;
    }

    // Serves both CMedia and CPrelude; they differ only in the style given. Context stays as it is
    // until '{', ';', '}' or another at-rule changes it.
    void Prelude(char C)
    {
        if (C == '(' || C == ')' || C == ',' || C == ':') return Operator();
        const long End = IsWordChar(C) || C == '.' ? WordEnd(P + 1) : P + 1;
        Emit(P, End, S.Context == CMedia ? L::MediaRule : L::Value);
        P = End;
    }
};

// ---------------------------------------------------------------- JavaScript

enum : unsigned char { JNone, JComment, JDocComment, JTemplate, JDouble, JSingle };

using J = QsciLexerCPP;

// Blocks has 32 bits and each open template takes 4 of them, so 8 is the most that fit. Raising
// this needs a wider Blocks in TTokenState.
constexpr unsigned MaxTemplates = 8;

class TJsReader {
public:
    TJsReader(std::string_view Text, long From, long To, TTokenState& State, const TTokenSink& Token)
        : T(Text), P(From), E(To), S(State), Emit(Token)
    {
    }

    void Run()
    {
        while (P < E) {
            if (S.Inside != JNone) {
                Continue();
                continue;
            }
            const char C = T[size_t(P)];
            if (IsSpace(C)) {
                ++P;
                continue;
            }
            Next(C);
        }
    }

private:
    std::string_view T;
    long P, E;
    TTokenState& S;
    const TTokenSink& Emit;

    char At(long Offset) const { return P + Offset < E ? T[size_t(P + Offset)] : '\0'; }

    // The innermost template's count is at bits 4 * (Depth - 1): with two templates open and three
    // braces in the inner one, the shift is 4 and Blocks is 0x30. SetBraces must only be called
    // with Depth above 0, as the shift would otherwise be out of range.
    unsigned Braces() const { return S.Depth ? (S.Blocks >> (4 * (S.Depth - 1))) & 0xFu : 0; }
    void SetBraces(unsigned N)
    {
        const unsigned Shift = 4 * (S.Depth - 1);
        S.Blocks = (S.Blocks & ~(0xFu << Shift)) | ((N & 0xFu) << Shift);
    }

    void Continue()
    {
        long Q = P;
        switch (S.Inside) {
        case JComment:
        case JDocComment: {
            while (Q < E && !(T[size_t(Q)] == '*' && Q + 1 < E && T[size_t(Q + 1)] == '/')) ++Q;
            // Taken before Inside is cleared below; afterwards a doc comment could not be told
            // from a plain one.
            const int Style = S.Inside == JDocComment ? J::CommentDoc : J::Comment;
            if (Q < E) {
                Q += 2;
                S.Inside = JNone;
            }
            Emit(P, Q, Style);
            break;
        }
        case JTemplate: {
            // The text to the closing '`' or to a "${", which opens code.
            while (Q < E && T[size_t(Q)] != '`' && !(T[size_t(Q)] == '$' && Q + 1 < E && T[size_t(Q + 1)] == '{'))
                Q += T[size_t(Q)] == '\\' ? 2 : 1;
            Q = std::min(Q, E);
            if (Q < E && T[size_t(Q)] == '`') {
                Emit(P, Q + 1, J::RawString);
                P = Q + 1;
                S.Inside = JNone;
                // The count is cleared while Depth still names this template; after the decrement
                // SetBraces would wipe the outer one's.
                if (S.Depth > 0) {
                    SetBraces(0);
                    --S.Depth;
                }
                // A template inside a ${...} goes back to its code.
                S.Flag = false;
                return;
            }
            if (Q > P) Emit(P, Q, J::RawString);
            // The loop stopped short of E and not at a '`', so "${" stands here in full. Depth
            // stays, since the template is still open around the code, and Flag is set because an
            // expression comes next.
            if (Q < E) {
                Emit(Q, Q + 2, J::Operator);
                Q += 2;
                S.Inside = JNone;
                S.Flag = true;
            }
            break;
        }
        default: {
            const char Quote = S.Inside == JDouble ? '"' : '\'';
            while (Q < E && T[size_t(Q)] != Quote && T[size_t(Q)] != '\n') {
                // A backslash at a line's end goes on to the next line.
                if (T[size_t(Q)] == '\\') {
                    // Steps over a CR LF pair as one line end: from the backslash, one here and
                    // two below lands after the '\n'. Without it the '\n' would end the string as
                    // unclosed.
                    if (Q + 1 < E && T[size_t(Q + 1)] == '\r') ++Q;
                    Q += 2;
                } else {
                    ++Q;
                }
            }
            Q = std::min(Q, E);
            int Style = Quote == '"' ? J::DoubleQuotedString : J::SingleQuotedString;
            // Reaching E leaves Inside set, so the string goes on in the next read. Stopping at a
            // line end closes it with the unclosed style, which covers only this part: the opening
            // quote was given out earlier in the ordinary string style.
            if (Q < E) {
                if (T[size_t(Q)] == Quote)
                    ++Q;
                else
                    Style = J::UnclosedString;
                S.Inside = JNone;
                S.Flag = false;
            }
            Emit(P, Q, Style);
            break;
        }
        }
        P = Q;
    }

    void Next(char C)
    {
        // Both comment tests must come before the one for a regular expression, or "//" after an
        // operator would be read as one.
        if (C == '/' && At(1) == '/') {
            long Q = P;
            while (Q < E && T[size_t(Q)] != '\n' && T[size_t(Q)] != '\r') ++Q;
            Emit(P, Q, J::CommentLine);
            P = Q;
            return;
        }
        if (C == '/' && At(1) == '*') {
            S.Inside = At(2) == '*' && At(3) != '/' ? JDocComment : JComment;
            Emit(P, P + 2, S.Inside == JDocComment ? J::CommentDoc : J::Comment);
            P += 2;
            return;
        }
        if (C == '"' || C == '\'') {
            S.Inside = C == '"' ? JDouble : JSingle;
            Emit(P, P + 1, C == '"' ? J::DoubleQuotedString : J::SingleQuotedString);
            ++P;
            return;
        }
        if (C == '`') {
            Emit(P, P + 1, J::RawString);
            ++P;
            S.Inside = JTemplate;
            // The new template starts with no braces counted, so that the first unmatched '}' in
            // its code leads back to its text.
            if (S.Depth < MaxTemplates) {
                ++S.Depth;
                SetBraces(0);
            }
            return;
        }
        if (C == '/' && S.Flag) return Regex();
        if (IsDigit(C) || (C == '.' && IsDigit(At(1)))) {
            long Q = P + 1;
            while (Q < E) {
                const char D = T[size_t(Q)];
                // A sign belongs to the number only right after an exponent's 'e': "1e-5" is one
                // token. In hexadecimal 'e' is a digit, so "0x1e-5" gives "0x1e", then the
                // operator and "5".
                const bool Exponent = (D == '+' || D == '-') && (T[size_t(Q - 1)] == 'e' || T[size_t(Q - 1)] == 'E') &&
                                      !(T[size_t(P)] == '0' && P + 1 < E && (T[size_t(P + 1)] | 0x20) == 'x');
                if (!(IsWordChar(D) && D != '-') && D != '.' && !Exponent) break;
                ++Q;
            }
            Emit(P, Q, J::Number);
            P = Q;
            S.Flag = false;
            return;
        }
        if (IsWordChar(C) || C == '$') {
            long Q = P + 1;
            while (Q < E && ((IsWordChar(T[size_t(Q)]) && T[size_t(Q)] != '-') || T[size_t(Q)] == '$')) ++Q;
            const std::string_view Word = T.substr(size_t(P), size_t(Q - P));
            const bool Keyword = JsKeywords().Has(Word);
            Emit(P, Q, Keyword ? J::Keyword : J::Identifier);
            // After these a '/' starts an expression.
            S.Flag =
                Keyword && (Word == "return" || Word == "typeof" || Word == "case" || Word == "do" || Word == "else" ||
                            Word == "in" || Word == "of" || Word == "new" || Word == "delete" || Word == "void" ||
                            Word == "throw" || Word == "instanceof" || Word == "yield" || Word == "await");
            P = Q;
            return;
        }
        // With a template open and Inside at none, this is code within "${...}". In "${ {a:1}.a }"
        // the inner '{' raises the count to 1, its '}' brings it back to 0, and the last '}' finds
        // 0 and returns to the template's text.
        if (C == '{' && S.Depth > 0) SetBraces(Braces() + 1);
        if (C == '}' && S.Depth > 0 && S.Inside == JNone) {
            if (Braces() == 0) {
                // The end of a ${...}: the template's text goes on.
                Emit(P, P + 1, J::Operator);
                ++P;
                S.Inside = JTemplate;
                return;
            }
            SetBraces(Braces() - 1);
        }
        Emit(P, P + 1, J::Operator);
        ++P;
        // A closing bracket is taken as the end of a value, so a '/' after it divides; after any
        // other operator a '/' starts a regular expression.
        S.Flag = C != ')' && C != ']' && C != '}';
    }

    // A '/' inside brackets does not end the expression: "/[/]x/g" is a single token, flags
    // included. It never goes on into the next read; with no closing '/' the token ends at the
    // line's end or at E, and no state is left for it.
    void Regex()
    {
        long Q = P + 1;
        bool InClass = false;
        while (Q < E && T[size_t(Q)] != '\n' && T[size_t(Q)] != '\r') {
            const char D = T[size_t(Q)];
            if (D == '\\') {
                Q += 2;
                continue;
            }
            if (D == '[') InClass = true;
            if (D == ']') InClass = false;
            if (D == '/' && !InClass) break;
            ++Q;
        }
        Q = std::min(Q, E);
        if (Q < E && T[size_t(Q)] == '/') {
            ++Q;
            while (Q < E && IsWordChar(T[size_t(Q)]) && T[size_t(Q)] != '-') ++Q;
        }
        Emit(P, Q, J::Regex);
        P = Q;
        S.Flag = false;
    }
};

} // namespace

// The defaults already suit a stylesheet: a selector comes first and bit 0 is clear. For
// declarations bit 0 matters beyond the start, as each ';' at Depth 0 looks it up to return to a
// property. A script may begin with a regular expression, so its Flag starts true.
TTokenState StartState(TLanguage Language)
{
    TTokenState S;
    if (Language == TLanguage::CssDeclarations) {
        S.Context = CProperty;
        S.Blocks = 1; // the text's own level holds declarations
    } else if (Language == TLanguage::JavaScript) {
        S.Flag = true;
    }
    return S;
}

// Both kinds of CSS share a reader and differ only in the state they started from, so that state
// must come from StartState with the same Language. An empty range calls nothing and leaves State
// as it was. The readers keep references to State and Token only during the call.
void Tokenize(TLanguage Language, std::string_view Text, long From, long To, TTokenState& State,
              const TTokenSink& Token)
{
    To = std::min(To, long(Text.size()));
    if (Language == TLanguage::JavaScript)
        TJsReader(Text, From, To, State, Token).Run();
    else
        TCssReader(Text, From, To, State, Token).Run();
}

// Prelude gives this style too, outside @media, so the words of an @supports condition also answer
// true. Strings and "!important" have styles of their own and answer false.
bool IsCssValue(int Style)
{
    return Style == QsciLexerCSS::Value;
}

} // namespace Orvane::Css
