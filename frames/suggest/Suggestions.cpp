/*
 * Filters a place's suggestions by what is typed and decides which characters may go on with it,
 * both according to Kind. The helpers work byte by byte and know ASCII letters alone, whatever the
 * locale.
 */
#include "frames/suggest/Suggestions.h"

#include <string_view>

namespace Orvane {

namespace {

bool Space(char C)
{
    return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\f';
}

bool Alnum(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9');
}

bool NameChar(char C)
{
    return Alnum(C) || C == '-' || C == '_' || C == ':' || C == '.';
}

// A character of a CSS identifier (any beyond ASCII is one).
bool CssNameChar(char C)
{
    // The cast matters where char is signed: a byte such as 0xC3 would be negative there and fail
    // the comparison.
    return Alnum(C) || C == '-' || C == '_' || static_cast<unsigned char>(C) >= 0x80;
}

char Lower(char C)
{
    return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C;
}

bool StartsWith(std::string_view S, std::string_view Prefix, bool CaseMatters)
{
    if (Prefix.size() > S.size()) return false;
    for (size_t I = 0; I < Prefix.size(); ++I)
        if (CaseMatters ? S[I] != Prefix[I] : Lower(S[I]) != Lower(Prefix[I])) return false;
    return true;
}

} // namespace

// The pointers lead into All, so they hold only while something keeps that vector alive.
std::vector<const TSuggestion*> TSuggestions::Matching() const
{
    std::vector<const TSuggestion*> R;
    // References, file names and custom properties are told apart by case.
    const bool CaseMatters = Kind == TKind::Reference || Kind == TKind::Path || Kind == TKind::Variable;
    if (!All) return R;
    // Either text may match, so an item is found by its label even when what it inserts starts
    // differently; an empty Typed matches every item.
    for (const TSuggestion& S : *All)
        if (StartsWith(S.Insert, Typed, CaseMatters) || StartsWith(S.Label, Typed, CaseMatters)) R.push_back(&S);
    return R;
}

bool TSuggestions::Continues(char C) const
{
    switch (Kind) {
    case TKind::None:
        return false;
    case TKind::Reference:
        return Alnum(C);
    case TKind::Path:
        return C != '/' && C != '"' && C != '\'' && C != '>' && !Space(C) && C != ',';
    case TKind::Keyword:
        // The slash lets a value such as text/html be typed through without closing the list.
        return NameChar(C) || C == '/' || C == '+';
    case TKind::Property:
    case TKind::Value:
    case TKind::Variable:
        return CssNameChar(C);
    case TKind::AtRule:
        return CssNameChar(C) || C == '@';
    case TKind::PseudoClass:
    case TKind::PseudoElement:
        return CssNameChar(C) || C == ':';
    default:
        return NameChar(C);
    }
}

} // namespace Orvane
