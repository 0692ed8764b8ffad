/*
 * Works out which language the bytes at a position of a page belong to, and so whether an
 * abbreviation may expand there. The scanner first sorts the position into text, comment, tag or
 * raw text. Inside a start tag the attributes are walked for a style value, and raw text is judged
 * by the innermost open element. The offset returned with CSS or a script marks how far back that
 * language reaches.
 */
#include "frames/writing/HtmlPlace.h"

#include "frames/html/HtmlNames.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Orvane {

namespace {

bool Space(char C)
{
    return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\f';
}

// Where the value of the style attribute that holds Position begins, when
// a style attribute of the start tag from NameEnd holds it; else -1.
long StyleValueAt(std::string_view T, long NameEnd, long Position)
{
    size_t I = size_t(NameEnd);
    const size_t P = size_t(Position);
    // Each pass reads one attribute whole, its quoted value included, so a '>' or '=' inside
    // quotes is not taken for the tag's own.
    while (I < T.size() && I <= P) {
        while (I < T.size() && (Space(T[I]) || T[I] == '/')) ++I;
        if (I >= T.size() || T[I] == '>' || I > P) return -1;
        const size_t Name = I;
        while (I < T.size() && !Space(T[I]) && T[I] != '/' && T[I] != '>' && T[I] != '=') ++I;
        std::string Lower(T.substr(Name, I - Name));
        std::transform(Lower.begin(), Lower.end(), Lower.begin(), [](unsigned char C) { return std::tolower(C); });
        size_t J = I;
        while (J < T.size() && Space(T[J])) ++J;
        if (J >= T.size() || T[J] != '=') continue;
        I = J + 1;
        while (I < T.size() && Space(T[I])) ++I;
        size_t From = I, To = 0;
        if (I < T.size() && (T[I] == '"' || T[I] == '\'')) {
            // A quote that is never closed makes the value run to the end of the text.
            const size_t Close = T.find(T[I], I + 1);
            From = I + 1;
            To = Close == std::string_view::npos ? T.size() : Close;
            I = Close == std::string_view::npos ? T.size() : Close + 1;
        } else {
            while (I < T.size() && !Space(T[I]) && T[I] != '>') ++I;
            To = I;
        }
        // For ' style="ab"' counted from 0, From is 8 and To is 10: positions 8 and 9 give 8, the
        // closing quote at 10 gives -1.
        if (P >= From && P < To) return Lower == "style" ? long(From) : -1;
    }
    return -1;
}

} // namespace

TWritingPlace HtmlWritingPlace(Html::TTagScanner& Scanner, std::string_view Text, long Position)
{
    Html::TTag Tag;
    switch (Scanner.PlaceOf(Text, Position, &Tag)) {
    case Html::TTagScanner::TPlace::Text:
        return {TWritingSyntax::Html, -1, {}};
    case Html::TTagScanner::TPlace::Comment:
        return {TWritingSyntax::None, -1, "Abbreviations do not expand in a comment"};
    case Html::TTagScanner::TPlace::Tag: {
        const long Value = Tag.Closing ? -1 : StyleValueAt(Text, Tag.NameEnd, Position);
        if (Value >= 0) return {TWritingSyntax::CssDeclarations, Value, {}};
        return {TWritingSyntax::None, -1, "Abbreviations do not expand inside a tag"};
    }
    case Html::TTagScanner::TPlace::RawText:
        break;
    }
    const std::vector<Html::TOpenElement> Open = Scanner.OpenAt(Text, Position);
    const std::string Name = Open.empty() ? std::string() : Open.back().Tag.Name;
    if (Name == "style") return {TWritingSyntax::Css, Open.back().Tag.End, {}};
    // The syntax and a reason both: Expand refuses with the reason, while Format takes the syntax
    // for a selection that starts here.
    if (Name == "script") return {TWritingSyntax::Js, Open.back().Tag.End, "Abbreviations do not expand in a script"};
    return {TWritingSyntax::None, -1, "Abbreviations do not expand in the text of <" + Name + ">"};
}

bool HtmlElementName(std::string_view Name)
{
    std::string Lower(Name);
    std::transform(Lower.begin(), Lower.end(), Lower.begin(), [](unsigned char C) { return std::tolower(C); });
    const auto& Names = Html::ElementNames();
    // The binary search needs the list sorted, and finds the lowered name only if the list is in
    // lower case.
    return std::binary_search(Names.begin(), Names.end(), std::string_view(Lower));
}

} // namespace Orvane
