/*
 * Takes the text tables apart and answers lookups from the result. Each table is a function-local
 * static, built at the first call that needs it and kept for the rest of the run, which is why the
 * lookups can hand out references. Names, keywords and character texts stay views into the static
 * arrays. LexerWords instead joins a new string from the element and attribute lists at each call.
 */
#include "frames/html/HtmlNames.h"

#include <algorithm>
#include <map>

namespace Orvane::Html {

namespace {

// Leaves out empty words, so that a double space splits like a single one. The results are views
// into Text and need its characters to stay in place.
std::vector<std::string_view> Words(std::string_view Text)
{
    std::vector<std::string_view> Result;
    size_t At = 0;
    while (At < Text.size()) {
        size_t End = Text.find(' ', At);
        if (End == std::string_view::npos) End = Text.size();
        if (End > At) Result.push_back(Text.substr(At, End - At));
        At = End + 1;
    }
    return Result;
}

struct TAttributeTable {
    std::vector<std::string_view> Global, All;
    std::map<std::string_view, std::vector<std::string_view>> Own;
};

// Each line is an element followed by its attributes, with "*" in the element's place for the
// global ones. A line "a href rel" becomes Own["a"] = {href, rel}.
const TAttributeTable& Attributes()
{
    static const TAttributeTable Table = [] {
        TAttributeTable T;
        const std::string_view Text(ElementAttributesText, ElementAttributesSize);
        size_t At = 0;
        while (At < Text.size()) {
            size_t End = Text.find('\n', At);
            if (End == std::string_view::npos) End = Text.size();
            std::vector<std::string_view> Line = Words(Text.substr(At, End - At));
            At = End + 1;
            if (Line.empty()) continue;
            const std::string_view Element = Line.front();
            Line.erase(Line.begin());
            // Has to come before the branches below, which move Line away.
            T.All.insert(T.All.end(), Line.begin(), Line.end());
            if (Element == "*")
                T.Global = std::move(Line);
            else
                T.Own[Element] = std::move(Line);
        }
        // unique drops only equal neighbours, so the sort comes first.
        std::sort(T.All.begin(), T.All.end());
        T.All.erase(std::unique(T.All.begin(), T.All.end()), T.All.end());
        return T;
    }();
    return Table;
}

} // namespace

const std::vector<std::string_view>& ElementNames()
{
    static const std::vector<std::string_view> Names = Words({ElementNamesText, ElementNamesSize});
    return Names;
}

const std::vector<std::string_view>& GlobalAttributes()
{
    return Attributes().Global;
}

const std::vector<std::string_view>& AttributesOf(std::string_view Element)
{
    static const std::vector<std::string_view> None;
    const auto& Own = Attributes().Own;
    const auto It = Own.find(Element);
    return It == Own.end() ? None : It->second;
}

const std::vector<std::string_view>& AllAttributes()
{
    return Attributes().All;
}

// The key is "element attribute"; "* attribute" is tried only when that key is missing, so the two
// lists are never merged.
const std::vector<std::string_view>& KeywordsOf(std::string_view Element, std::string_view Attribute)
{
    static const std::map<std::string, std::vector<std::string_view>, std::less<>> Table = [] {
        std::map<std::string, std::vector<std::string_view>, std::less<>> T;
        const std::string_view Text(AttributeValuesText, AttributeValuesSize);
        size_t At = 0;
        while (At < Text.size()) {
            size_t End = Text.find('\n', At);
            if (End == std::string_view::npos) End = Text.size();
            const std::string_view Line = Text.substr(At, End - At);
            At = End + 1;
            size_t Tab = Line.find('\t');
            if (Tab == std::string_view::npos) continue;
            std::vector<std::string_view>& Values = T[std::string(Line.substr(0, Tab))];
            while (Tab != std::string_view::npos) {
                const size_t Next = Line.find('\t', Tab + 1);
                // Takes what lies between this tab and the next, or the line's end. With tabs at 1
                // and 4 in a line of 6 characters, the first round takes 2 characters from 2, the
                // second 1 from 5.
                Values.push_back(Line.substr(Tab + 1, (Next == std::string_view::npos ? Line.size() : Next) - Tab - 1));
                Tab = Next;
            }
        }
        return T;
    }();
    static const std::vector<std::string_view> None;
    std::string Key(Element);
    Key += ' ';
    Key += Attribute;
    auto It = Table.find(Key);
    if (It == Table.end()) It = Table.find("* " + std::string(Attribute));
    return It == Table.end() ? None : It->second;
}

const std::vector<TCharacterReference>& CharacterReferences()
{
    static const std::vector<TCharacterReference> References = [] {
        std::vector<TCharacterReference> R;
        // Name and text alternate, each ended by a NUL, so the view needs the array's size and
        // cannot stop at the first NUL. For "lt", NUL, "<", NUL the name is 0 to 2 and the text 3
        // to 4. A pair without its closing NUL ends the loop.
        const std::string_view Text(CharacterReferencesText, CharacterReferencesSize);
        size_t At = 0;
        while (At < Text.size()) {
            const size_t NameEnd = Text.find('\0', At);
            if (NameEnd == std::string_view::npos) break;
            const size_t TextEnd = Text.find('\0', NameEnd + 1);
            if (TextEnd == std::string_view::npos) break;
            R.push_back({Text.substr(At, NameEnd - At), Text.substr(NameEnd + 1, TextEnd - NameEnd - 1)});
            At = TextEnd + 1;
        }
        return R;
    }();
    return References;
}

std::string LexerWords()
{
    std::string Result;
    auto Add = [&](std::string_view W) {
        if (!Result.empty()) Result += ' ';
        Result += W;
    };
    for (std::string_view E : ElementNames()) Add(E);
    for (std::string_view A : AllAttributes()) Add(A);
    // ARIA's role goes with its aria-* attributes; neither is in the
    // element table, which lists HTML's own.
    for (std::string_view P : {"^data-", "^aria-", "^on", "role"}) Add(P);
    return Result;
}

} // namespace Orvane::Html
