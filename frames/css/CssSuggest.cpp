/*
 * Works out what may be typed at a caret in CSS: the list, where the text to be replaced begins,
 * and what of it is already typed. SuggestAt has the range scanned from its start to find the
 * statement and the kind of block around the caret, then chooses a list by the character before
 * the current word and by any colon in the statement. Lists from the fixed tables are built once
 * and shared, while values and custom properties are gathered for each call because they depend on
 * the text. Offsets are bytes in the whole text, not in the range, and a default result means
 * there is nothing to suggest.
 */
#include "frames/css/CssSuggest.h"

#include "frames/css/CssNames.h"

#include <algorithm>
#include <set>

namespace Orvane::Css {

namespace {

bool Space(char C)
{
    return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\f';
}

bool NameChar(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '-' || C == '_' ||
           static_cast<unsigned char>(C) >= 0x80;
}

std::string Lower(std::string_view S)
{
    std::string R(S);
    for (char& C : R)
        if (C >= 'A' && C <= 'Z') C = char(C - 'A' + 'a');
    return R;
}

std::string_view Trim(std::string_view S)
{
    while (!S.empty() && Space(S.front())) S.remove_prefix(1);
    while (!S.empty() && Space(S.back())) S.remove_suffix(1);
    return S;
}

bool Blank(std::string_view S)
{
    return Trim(S).empty();
}

bool Identifier(std::string_view S)
{
    return !S.empty() && std::all_of(S.begin(), S.end(), NameChar);
}

// An at-rule whose block holds rules (with selectors), not declarations.
bool HoldsRules(std::string_view Prelude)
{
    // A selector fails here, so its block counts as declarations, and so does that of an at-rule
    // not in the list below, such as "@font-face". "@-webkit-keyframes x" is reduced to
    // "keyframes" and holds rules.
    Prelude = Trim(Prelude);
    if (Prelude.empty() || Prelude[0] != '@') return false;
    size_t End = 1;
    while (End < Prelude.size() && NameChar(Prelude[End])) ++End;
    std::string Name = Lower(Prelude.substr(1, End - 1));
    // A browser's prefix on it changes nothing.
    for (const char* Prefix : {"-webkit-", "-moz-", "-o-", "-ms-"})
        if (Name.rfind(Prefix, 0) == 0) Name.erase(0, std::char_traits<char>::length(Prefix));
    for (const char* R :
         {"media", "supports", "container", "layer", "scope", "starting-style", "document", "keyframes"})
        if (Name == R) return true;
    return false;
}

// The first character after Caret that is not a space, or '\0'.
char NextAfter(std::string_view Text, long Caret, long To)
{
    for (long P = Caret; P < To; ++P)
        if (!Space(Text[size_t(P)])) return Text[size_t(P)];
    return '\0';
}

std::shared_ptr<const std::vector<TSuggestion>> Names(const std::vector<std::string_view>& List)
{
    auto All = std::make_shared<std::vector<TSuggestion>>();
    for (std::string_view N : List) All->push_back({std::string(N), std::string(N), 0});
    return All;
}

std::shared_ptr<const std::vector<TSuggestion>> PropertyNames(bool WithColon)
{
    auto All = std::make_shared<std::vector<TSuggestion>>();
    for (const TProperty& P : Properties()) {
        std::string Label(P.Name);
        // The status is only shown in the label; the text put in is the bare name.
        if (!P.Status.empty()) Label += "  " + std::string(P.Status);
        All->push_back({Label, std::string(P.Name) + (WithColon ? ": " : ""), 0});
    }
    return All;
}

// What the caret's statement is, read from the range's start: where the
// statement begins and whether it stands in a block of declarations.
struct TContext {
    bool InComment = false; // or in a string: nothing is suggested there
    bool Declarations = false;
    // Just after the last '{', '}' or ';' that ended something, so it may point at blanks.
    long Statement = 0;
};

// Reads forwards from the range's start because a comment or string cannot be told reliably from
// behind. The cost therefore grows with the distance to the caret.
TContext ContextAt(std::string_view Text, const TCssRange& Range, long Caret)
{
    TContext C;
    C.Statement = Range.From;
    std::vector<bool> Blocks; // each open block: whether it holds declarations
    const bool Top = Range.Mode == TCssRange::TMode::Declarations;
    // Outside every block the range's mode decides: a style attribute's value is declarations from
    // its first byte.
    auto InDeclarations = [&] { return Blocks.empty() ? Top : Blocks.back(); };
    int Parens = 0;
    long P = Range.From;
    while (P < Caret) {
        const char Ch = Text[size_t(P)];
        if (Ch == '/' && P + 1 < long(Text.size()) && Text[size_t(P + 1)] == '*') {
            const size_t End = Text.find("*/", size_t(P + 2));
            // A comment that closes exactly at the caret is over; one that closes later still
            // contains it.
            if (End == std::string_view::npos || long(End) + 2 > Caret) {
                C.InComment = true;
                return C;
            }
            P = long(End) + 2;
            continue;
        }
        if (Ch == '"' || Ch == '\'') {
            // A string ends at its quote or, unended, at its line's end.
            long Q = P + 1;
            while (Q < Caret && Text[size_t(Q)] != Ch && Text[size_t(Q)] != '\n') Q += Text[size_t(Q)] == '\\' ? 2 : 1;
            // The closing quote was not met before the caret. The loop steps over a backslash and
            // the character after it together, so an escaped quote does not end the string.
            if (Q >= Caret) {
                C.InComment = true;
                return C;
            }
            P = Q + 1;
            continue;
        }
        // An escaped character has no meaning of its own here: "\{" opens no block.
        if (Ch == '\\') {
            P += 2;
            continue;
        }
        // Depth matters for ';' alone: the one in "url(data:image/png;base64,...)" must not end
        // the statement.
        if (Ch == '(') ++Parens;
        if (Ch == ')' && Parens > 0) --Parens;
        if (Ch == '{') {
            const std::string_view Prelude = Text.substr(size_t(C.Statement), size_t(P - C.Statement));
            // Inside declarations a nested block holds declarations too, whatever its prelude. At
            // the top of a stylesheet "@media print {" pushes false, and "a {" within it pushes
            // true.
            Blocks.push_back(InDeclarations() || !HoldsRules(Prelude));
            C.Statement = P + 1;
            // Forgets a '(' left open in the prelude, which would otherwise hide each ';' of the
            // block.
            Parens = 0;
        } else if (Ch == '}') {
            // A '}' with no open block only starts a new statement.
            if (!Blocks.empty()) Blocks.pop_back();
            C.Statement = P + 1;
            Parens = 0;
        } else if (Ch == ';' && Parens == 0) {
            C.Statement = P + 1;
        }
        ++P;
    }
    C.Declarations = InDeclarations();
    return C;
}

// The first ':' outside parentheses between From and To, or -1.
long ColonIn(std::string_view Text, long From, long To)
{
    int Parens = 0;
    for (long P = From; P < To; ++P) {
        const char Ch = Text[size_t(P)];
        if (Ch == '(') ++Parens;
        if (Ch == ')' && Parens > 0) --Parens;
        if (Ch == ':' && Parens == 0) return P;
    }
    return -1;
}

// The innermost parenthesis left open between From and To, or -1.
long OpenParen(std::string_view Text, long From, long To)
{
    // Holds the positions still open: for "calc(1px + var(" the answer is the '(' of var.
    std::vector<long> Open;
    for (long P = From; P < To; ++P) {
        if (Text[size_t(P)] == '(') Open.push_back(P);
        if (Text[size_t(P)] == ')' && !Open.empty()) Open.pop_back();
    }
    return Open.empty() ? -1 : Open.back();
}

// Each once, in the order first given; none that holds Quote.
void AddUnique(std::vector<TSuggestion>& All, std::set<std::string>& Seen, const TSuggestion& S, char Quote)
{
    // Put inside a quoted attribute, such a text would end the attribute's value early.
    if (Quote != '\0' && S.Insert.find(Quote) != std::string::npos) return;
    // The inserted text is what makes an entry a duplicate, not its label.
    if (Seen.insert(S.Insert).second) All.push_back(S);
}

TSuggestion Keyword(std::string_view K)
{
    // A function is put in with the caret between its parentheses.
    const bool Function = K.size() > 2 && K.substr(K.size() - 2) == "()";
    return {std::string(K), std::string(K), Function ? 1 : 0};
}

// The order of the calls is the order of the list: the property's own keywords, those of its
// kinds, those every property takes, then the text's custom properties. A keyword found in several
// groups stays in the earliest. A property the table does not know gets only the last two groups.
std::shared_ptr<const std::vector<TSuggestion>> ValuesOf(std::string_view Property, std::string_view Text, char Quote)
{
    auto All = std::make_shared<std::vector<TSuggestion>>();
    std::set<std::string> Seen;
    if (const TProperty* P = PropertyOf(Lower(Property))) {
        // Its own keywords first (those of a browser's prefix last), then
        // those of the kinds of value it takes.
        std::vector<std::string_view> Own = P->Keywords;
        // Sorted in a copy, since the table is shared and constant.
        std::stable_sort(Own.begin(), Own.end(), [](std::string_view A, std::string_view B) {
            const bool PrefixA = A[0] == '-', PrefixB = B[0] == '-';
            return PrefixA != PrefixB ? PrefixB : A < B;
        });
        for (std::string_view K : Own) AddUnique(*All, Seen, Keyword(K), Quote);
        for (std::string_view Kind : P->Kinds)
            for (std::string_view K : KeywordsOfKind(Kind)) AddUnique(*All, Seen, Keyword(K), Quote);
    }
    for (std::string_view K : KeywordsOfKind("*")) AddUnique(*All, Seen, Keyword(K), Quote);
    for (const std::string& Name : CustomProperties(Text)) AddUnique(*All, Seen, {Name, "var(" + Name + ")", 0}, Quote);
    return All;
}

} // namespace

std::vector<std::string> CustomProperties(std::string_view Text)
{
    // The set gives both the sorting and the removal of repeats.
    std::set<std::string> Found;
    size_t At = 0;
    while ((At = Text.find("--", At)) != std::string_view::npos) {
        // At a name's start: not within a longer word or a comment's "-->".
        if (At > 0 && NameChar(Text[At - 1])) {
            At += 2;
            continue;
        }
        size_t End = At + 2;
        while (End < Text.size() && NameChar(Text[End])) ++End;
        size_t Colon = End;
        while (Colon < Text.size() && Space(Text[Colon])) ++Colon;
        // A declaration needs something after the dashes and a colon after the name, so the use in
        // "var(--gap)" is not taken for one. The limit of 128 bytes includes the dashes.
        if (End > At + 2 && End - At <= 128 && Colon < Text.size() && Text[Colon] == ':')
            Found.emplace(Text.substr(At, End - At));
        At = End;
    }
    return {Found.begin(), Found.end()};
}

TSuggestions SuggestAt(std::string_view Text, const TCssRange& Range, long Caret, bool Asked)
{
    TSuggestions Out;
    // A negative To means the text's end, and a To beyond the text is cut back, so later indexing
    // stays within it.
    const long To = Range.To < 0 ? long(Text.size()) : std::min(Range.To, long(Text.size()));
    if (Range.From < 0 || Caret < Range.From || Caret > To) return Out;
    // Not in the middle of a word.
    if (Caret < To && NameChar(Text[size_t(Caret)])) return Out;
    const TContext C = ContextAt(Text, Range, Caret);
    if (C.InComment) return Out;
    // Walks back to the start of the word being typed, at most 128 bytes and never into the
    // previous statement.
    long A = Caret;
    while (A > C.Statement && Caret - A < 128 && NameChar(Text[size_t(A - 1)])) --A;
    const std::string_view Word = Text.substr(size_t(A), size_t(Caret - A));
    const char Before = A > C.Statement ? Text[size_t(A - 1)] : '\0';

    // An at-rule, at a statement's start.
    if (Before == '@' && Blank(Text.substr(size_t(C.Statement), size_t(A - 1 - C.Statement)))) {
        static const auto All = Names(AtRules());
        Out.Kind = TSuggestions::TKind::AtRule;
        // The list's names carry their '@', so the replaced part and Typed must include it: for
        // "@me" From is at the '@'.
        Out.From = A - 1;
        Out.Typed = "@" + std::string(Word);
        Out.All = All;
        return Out;
    }
    // What the statement holds before the current word; empty when the word opens the statement.
    const std::string_view Lead = Trim(Text.substr(size_t(C.Statement), size_t(A - C.Statement)));
    if (!Lead.empty() && Lead[0] == '@') return Out; // an at-rule's prelude

    bool Selector = !C.Declarations;
    if (C.Declarations) {
        // Searched only up to the word, so a colon after the caret does not count yet.
        const long Colon = ColonIn(Text, C.Statement, A);
        if (Colon < 0) {
            if (Lead.empty()) {
                // A property's name.
                if (!Asked && Word.empty()) return Out;
                static const auto WithColon = PropertyNames(true), Bare = PropertyNames(false);
                Out.Kind = TSuggestions::TKind::Property;
                Out.From = A;
                Out.Typed = std::string(Word);
                // With a ':' already after the caret the bare name is put in, which avoids a
                // second colon.
                Out.All = NextAfter(Text, Caret, To) == ':' ? Bare : WithColon;
                return Out;
            }
            Selector = true; // a nested rule's selector
        } else {
            const std::string_view Name = Trim(Text.substr(size_t(C.Statement), size_t(Colon - C.Statement)));
            const bool Custom = Name.size() > 2 && Name.substr(0, 2) == "--";
            // Only a custom property or one in the table makes this a declaration; any other text
            // before the colon is read as a selector.
            if (Identifier(Name) && (Custom || PropertyOf(Lower(Name)))) {
                // Inside var(: the custom properties' names.
                const long Paren = OpenParen(Text, Colon + 1, A);
                // Only blanks may stand between the '(' and the word, so this is the first
                // argument. In the fallback of "var(--gap, " the ordinary values are offered
                // instead.
                if (Paren >= 0 && Blank(Text.substr(size_t(Paren + 1), size_t(A - Paren - 1)))) {
                    // Walks back over the function's name in front of the parenthesis.
                    long F = Paren;
                    while (F > Colon + 1 && NameChar(Text[size_t(F - 1)])) --F;
                    if (Lower(Text.substr(size_t(F), size_t(Paren - F))) == "var") {
                        const bool Closed = NextAfter(Text, Caret, To) == ')';
                        auto All = std::make_shared<std::vector<TSuggestion>>();
                        // Taken from the whole text, not just the range, so a style attribute can
                        // use what a stylesheet elsewhere in the same text declares.
                        for (const std::string& V : CustomProperties(Text))
                            All->push_back({V, Closed ? V : V + ")", 0});
                        Out.Kind = TSuggestions::TKind::Variable;
                        Out.From = A;
                        Out.Typed = std::string(Word);
                        Out.All = std::move(All);
                        return Out;
                    }
                }
                if (!Asked && Word.empty()) return Out;
                // A value's word: a number or a colour's digits are none.
                if (!Word.empty() && ((Word[0] >= '0' && Word[0] <= '9') || Before == '#')) return Out;
                Out.Kind = TSuggestions::TKind::Value;
                Out.From = A;
                Out.Typed = std::string(Word);
                Out.All = ValuesOf(Custom ? std::string_view() : Name, Text, Range.Quote);
                return Out;
            }
            Selector = true; // "a:hover" in a block: a nested rule
        }
    }
    if (!Selector || Before != ':') return Out;
    // The bound keeps the look back inside this statement. For "li::be" From is at the first colon
    // and Typed is "::be", matching names that carry both colons.
    if (A - 2 >= C.Statement && Text[size_t(A - 2)] == ':') {
        static const auto All = Names(PseudoElements());
        Out.Kind = TSuggestions::TKind::PseudoElement;
        Out.From = A - 2;
        Out.Typed = "::" + std::string(Word);
        Out.All = All;
        return Out;
    }
    // After one colon the pseudo-elements too, after the classes: a second
    // colon typed goes on in the same list.
    static const auto Both = [] {
        // A copy, because the pseudo-elements are appended and the table itself must stay as it
        // is.
        std::vector<std::string_view> L = PseudoClasses();
        const auto& E = PseudoElements();
        L.insert(L.end(), E.begin(), E.end());
        return Names(L);
    }();
    Out.Kind = TSuggestions::TKind::PseudoClass;
    Out.From = A - 1;
    Out.Typed = ":" + std::string(Word);
    Out.All = Both;
    return Out;
}

} // namespace Orvane::Css
