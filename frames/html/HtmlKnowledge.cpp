/*
 * Cuts flat text tables into lists and maps of string views and answers from them which elements,
 * attributes, keywords and character references HTML has. Each table is parsed on first use into a
 * function-local static, which C++ initialises once even when several threads ask together, and is
 * then handed out by const reference. The listed names are views into the table arrays, not
 * copies. ReadReference searches the parsed reference list for named references, and LexerWords
 * joins the element and attribute lists into one string.
 */
#include "frames/html/HtmlNames.h"

#include <algorithm>
#include <map>

namespace Orvane::Html {

namespace {

// Runs of spaces give no empty words. Only the space separates, so a text of several lines has to
// be cut at its line breaks first, as Attributes does. The words point into Text, which must
// outlive them.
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

// All takes in the Global names too; Own has an entry only for an element with a line of its own.
struct TAttributeTable {
    std::vector<std::string_view> Global, All;
    std::map<std::string_view, std::vector<std::string_view>> Own;
};

// A line holds an element and then its attributes: "a href target" files href and target under a,
// and a line that starts with * fills Global.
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
            // This copy must come before the moves below, which take the words out of Line.
            T.All.insert(T.All.end(), Line.begin(), Line.end());
            if (Element == "*")
                T.Global = std::move(Line);
            else
                T.Own[Element] = std::move(Line);
        }
        // An attribute of several elements is in All several times by now. std::unique drops only
        // equal neighbours, so the sort has to come first.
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
    // Static, so that the reference returned for an unknown element stays valid after the call.
    static const std::vector<std::string_view> None;
    const auto& Own = Attributes().Own;
    const auto It = Own.find(Element);
    return It == Own.end() ? None : It->second;
}

const std::vector<std::string_view>& AllAttributes()
{
    return Attributes().All;
}

// A line is "element attribute", then a tab before each keyword: "form method", get and post are
// filed under the key "form method". The element's own entry hides the one under "* method"; the
// two are never merged.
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
                // The last keyword has no tab after it and runs to the end of the line.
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

// The table is pairs of name and text, each ended by a NUL, and a last pair without its NUL is
// dropped. The order of the table is kept, so it must already be sorted by name in byte order for
// the binary search in ReadReference.
const std::vector<TCharacterReference>& CharacterReferences()
{
    static const std::vector<TCharacterReference> References = [] {
        std::vector<TCharacterReference> R;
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

// A name that is both an element and an attribute comes twice, once from each list.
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

namespace {

// Does no checking of its own: ReadReference has replaced surrogates and values above 0x10FFFF
// beforehand. U+20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& Out, char32_t C)
{
    if (C < 0x80) {
        Out += char(C);
    } else if (C < 0x800) {
        Out += char(0xC0 | (C >> 6));
        Out += char(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        Out += char(0xE0 | (C >> 12));
        Out += char(0x80 | ((C >> 6) & 0x3F));
        Out += char(0x80 | (C & 0x3F));
    } else {
        Out += char(0xF0 | (C >> 18));
        Out += char(0x80 | ((C >> 12) & 0x3F));
        Out += char(0x80 | ((C >> 6) & 0x3F));
        Out += char(0x80 | (C & 0x3F));
    }
}

bool Digit(char C)
{
    return C >= '0' && C <= '9';
}

// Setting bit 0x20 folds A-Z onto a-z. Digits are tested on C itself, since the same bit would
// turn some control characters into digits.
bool LetterOrDigit(char C)
{
    const char L = char(C | 0x20);
    return (L >= 'a' && L <= 'z') || Digit(C);
}

} // namespace

// Takes for granted that T[At] is the '&'. Length and Out are written only when the result is
// true.
bool ReadReference(std::string_view T, size_t At, size_t& Length, std::string& Out)
{
    const size_t N = T.size();
    if (At + 1 < N && T[At + 1] == '#') {
        size_t I = At + 2;
        const bool Hex = I < N && (T[I] == 'x' || T[I] == 'X');
        if (Hex) ++I;
        char32_t Code = 0;
        size_t Digits = 0;
        // Eight digits at most keep Code within 32 bits, even for FFFFFFFF. "&#x20AC;" stops at
        // the ';' with Code 0x20AC, and Length becomes 8.
        for (; I < N && Digits < 8; ++I, ++Digits) {
            const char C = T[I];
            unsigned V = 0;
            const char L = char(C | 0x20);
            if (Digit(C))
                V = unsigned(C - '0');
            else if (Hex && L >= 'a' && L <= 'f')
                V = unsigned(L - 'a' + 10);
            else
                break;
            Code = Code * (Hex ? 16 : 10) + V;
        }
        if (Digits == 0) return false;
        if (I < N && T[I] == ';') ++I;
        if (Code == 0 || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) Code = 0xFFFD;
        Out.clear();
        AppendUtf8(Out, Code);
        Length = I - At;
        return true;
    }
    // The scan stops after 32 letters or digits, so an '&' in front of a long run of text costs
    // little.
    size_t I = At + 1;
    while (I < N && I - At <= 32 && LetterOrDigit(T[I])) ++I;
    if (I == At + 1 || I >= N || T[I] != ';') return false;
    const std::string_view Name = T.substr(At + 1, I - At - 1);
    const auto& Refs = CharacterReferences();
    // lower_bound gives the first name not less than the one sought, which may be a different
    // name, hence the comparison after it.
    const auto Found = std::lower_bound(Refs.begin(), Refs.end(), Name,
                                        [](const TCharacterReference& R, std::string_view K) { return R.Name < K; });
    if (Found == Refs.end() || Found->Name != Name) return false;
    Out.assign(Found->Text);
    Length = I + 1 - At;
    return true;
}

} // namespace Orvane::Html
