/*
 * Takes apart the embedded tables of CSS names when they are first asked for and answers lookups
 * from the result. Properties and value kinds are lines of tab-separated fields; the other lists
 * are words separated by spaces. Each table is a static inside its function, built once and then
 * only read. The names are views into the embedded text, and callers get references or pointers
 * into the statics, so nothing handed out has to be freed.
 */
#include "frames/css/CssNames.h"

#include <algorithm>
#include <map>

namespace Orvane::Css {

namespace {

std::vector<std::string_view> Split(std::string_view Text, char By)
{
    std::vector<std::string_view> Result;
    size_t At = 0;
    // With "<=", a separator at the end yields a last empty piece, and an empty text yields one
    // empty piece.
    while (At <= Text.size()) {
        size_t End = Text.find(By, At);
        if (End == std::string_view::npos) End = Text.size();
        Result.push_back(Text.substr(At, End - At));
        At = End + 1;
    }
    return Result;
}

std::vector<std::string_view> Lines(std::string_view Text)
{
    std::vector<std::string_view> Result;
    for (std::string_view L : Split(Text, '\n'))
        if (!L.empty()) Result.push_back(L);
    return Result;
}

std::vector<std::string_view> Words(std::string_view Text)
{
    std::vector<std::string_view> Result;
    for (std::string_view W : Split(Text, ' '))
        if (!W.empty()) Result.push_back(W);
    return Result;
}

std::string_view StatusName(std::string_view Code)
{
    if (Code == "o") return "obsolete";
    if (Code == "n") return "non-standard";
    if (Code == "e") return "experimental";
    return {};
}

} // namespace

const std::vector<TProperty>& Properties()
{
    static const std::vector<TProperty> Table = [] {
        std::vector<TProperty> T;
        for (std::string_view Line : Lines({PropertiesText, PropertiesSize})) {
            std::vector<std::string_view> Fields = Split(Line, '\t');
            // Also what makes begin() + 3 below valid; with exactly three fields the keywords are
            // simply empty.
            if (Fields.size() < 3) continue;
            TProperty P;
            P.Name = Fields[0];
            P.Status = StatusName(Fields[1]);
            P.Kinds = Words(Fields[2]);
            P.Keywords.assign(Fields.begin() + 3, Fields.end());
            T.push_back(std::move(P));
        }
        std::stable_sort(T.begin(), T.end(), [](const TProperty& A, const TProperty& B) {
            // '-' sorts before letters in ASCII, so a plain comparison would put the prefixed
            // names first.
            const bool PrefixA = A.Name[0] == '-', PrefixB = B.Name[0] == '-';
            return PrefixA != PrefixB ? PrefixB : A.Name < B.Name;
        });
        return T;
    }();
    return Table;
}

const TProperty* PropertyOf(std::string_view Name)
{
    static const std::map<std::string_view, const TProperty*> Index = [] {
        std::map<std::string_view, const TProperty*> I;
        // The pointers stay good because the table does not change after it is built. Of two equal
        // names the first is kept.
        for (const TProperty& P : Properties()) I.emplace(P.Name, &P);
        return I;
    }();
    const auto It = Index.find(Name);
    return It == Index.end() ? nullptr : It->second;
}

const std::vector<std::string_view>& KeywordsOfKind(std::string_view Kind)
{
    static const std::map<std::string_view, std::vector<std::string_view>> Table = [] {
        std::map<std::string_view, std::vector<std::string_view>> T;
        for (std::string_view Line : Lines({ValueKindsText, ValueKindsSize})) {
            std::vector<std::string_view> Fields = Split(Line, '\t');
            // A second line for the same kind replaces the first.
            T[Fields[0]].assign(Fields.begin() + 1, Fields.end());
        }
        return T;
    }();
    // The result is a reference, so the empty answer too must outlive the call.
    static const std::vector<std::string_view> None;
    const auto It = Table.find(Kind);
    return It == Table.end() ? None : It->second;
}

const std::vector<std::string_view>& AtRules()
{
    static const std::vector<std::string_view> Names = Words({AtRulesText, AtRulesSize});
    return Names;
}

const std::vector<std::string_view>& PseudoClasses()
{
    static const std::vector<std::string_view> Names = Words({PseudoClassesText, PseudoClassesSize});
    return Names;
}

const std::vector<std::string_view>& PseudoElements()
{
    static const std::vector<std::string_view> Names = Words({PseudoElementsText, PseudoElementsSize});
    return Names;
}

} // namespace Orvane::Css
