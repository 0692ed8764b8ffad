/*
 * Finds the link under a position in a page or style sheet, and works out what a reference points
 * to. LinkAt asks the tag scanner what lies at the position, then walks the tag's attributes or
 * passes a style element's text to CssUrlAt. Both get their candidates from ReferencesIn, whose
 * offsets count from the start of the piece it was given, so each caller adds that start back.
 * ResolveLink sorts a reference into web address, file or other, with LocalTarget making the path;
 * this half works on strings alone and does not check that a file exists.
 */
#include "frames/html/Links.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace Orvane::Html {

namespace {

// A fixed set, unlike std::isspace, which also takes the vertical tab and depends on the locale.
bool Space(char C)
{
    return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\f';
}

// ASCII only, so the bytes of a UTF-8 character pass through unchanged.
char LowerChar(char C)
{
    return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C;
}

// Only T is folded, so What must be given in lower case.
bool StartsWithNoCase(std::string_view T, size_t At, std::string_view What)
{
    if (At + What.size() > T.size()) return false;
    for (size_t I = 0; I < What.size(); ++I)
        if (LowerChar(T[At + I]) != What[I]) return false;
    return true;
}

// -1 marks a character that is no hex digit; callers test for it before using the value.
int HexValue(char C)
{
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return -1;
}

// Value from B to E, its spaces taken off both ends.
void TrimSpan(std::string_view Value, size_t& B, size_t& E)
{
    while (B < E && Space(Value[B])) ++B;
    while (E > B && Space(Value[E - 1])) --E;
}

// The scheme of a reference (letters, digits, + - . before a colon that
// comes before any / ? #), lower case; empty when it has none.
std::string SchemeOf(std::string_view R)
{
    const size_t Colon = R.find(':');
    // With none of / ? # present, find_first_of gives npos, which is never below Colon. "a/b:c"
    // has its slash first and so no scheme.
    if (Colon == std::string_view::npos || Colon == 0 || !std::isalpha(static_cast<unsigned char>(R[0])) ||
        R.find_first_of("/?#") < Colon)
        return {};
    std::string Scheme;
    for (size_t I = 0; I < Colon; ++I) {
        const auto C = static_cast<unsigned char>(R[I]);
        if (!std::isalnum(C) && C != '+' && C != '-' && C != '.') return {};
        Scheme += LowerChar(char(C));
    }
    return Scheme;
}

// The character references an attribute's value may hold in a URL: &amp;,
// the quotes, and numeric ones below 128 (a URL's own characters).
std::string WithoutCharacterReferences(std::string_view R)
{
    // One pass, and what it writes is not read again: "&amp;lt;" becomes "&lt;", not "<".
    std::string Out;
    for (size_t I = 0; I < R.size(); ++I) {
        if (R[I] == '&') {
            static const std::pair<std::string_view, char> Named[] = {
                {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&lt;", '<'}, {"&gt;", '>'}};
            bool Done = false;
            for (auto [Name, C] : Named)
                if (StartsWithNoCase(R, I, Name)) {
                    Out += C;
                    I += Name.size() - 1;
                    Done = true;
                    break;
                }
            if (Done) continue;
            if (I + 2 < R.size() && R[I + 1] == '#') {
                const bool Hex = R[I + 2] == 'x' || R[I + 2] == 'X';
                size_t J = I + (Hex ? 3 : 2);
                long Code = 0;
                const size_t Digits = J;
                // Six digits at most keep Code far from overflowing a long.
                for (; J < R.size() && J < Digits + 6; ++J) {
                    const int D = Hex ? HexValue(R[J]) : (R[J] >= '0' && R[J] <= '9' ? R[J] - '0' : -1);
                    if (D < 0) break;
                    Code = Code * (Hex ? 16 : 10) + D;
                }
                // Zero and anything from 128 up fail here, and the reference is then copied as it
                // was written. "&#47;" passes and gives '/'.
                if (J > Digits && Code > 0 && Code < 128) {
                    Out += char(Code);
                    I = J < R.size() && R[J] == ';' ? J : J - 1;
                    continue;
                }
            }
        }
        Out += R[I];
    }
    return Out;
}

// An absolute path without its "." and ".." (no further up than the root)
// and doubled slashes; a trailing slash is kept.
std::string Normalised(const std::string& Path)
{
    // Parts works as a stack: "/a/./b//../c/" pushes a and b, pops b at "..", pushes c and comes
    // out as "/a/c/". A ".." on an empty stack is ignored.
    std::vector<std::string> Parts;
    size_t I = 0;
    while (I <= Path.size()) {
        size_t Slash = Path.find('/', I);
        if (Slash == std::string::npos) Slash = Path.size();
        const std::string Part = Path.substr(I, Slash - I);
        if (Part == "..") {
            if (!Parts.empty()) Parts.pop_back();
        } else if (!Part.empty() && Part != ".") {
            Parts.push_back(Part);
        }
        I = Slash + 1;
    }
    std::string Out;
    for (const std::string& P : Parts) Out += '/' + P;
    // Also covers an empty Path, for which the back() below would be undefined.
    if (Out.empty()) return "/";
    if (Path.back() == '/') Out += '/';
    return Out;
}

} // namespace

// At and End are a half-open span in Value. For url() the span covers the whole "url(...)" while
// Text holds just the address; in the other cases it covers the address alone.
std::vector<TReference> ReferencesIn(const std::string& Attribute, std::string_view Value)
{
    std::vector<TReference> Out;
    if (Attribute == "srcset") {
        // Candidates are a URL, then optional descriptors, then a comma.
        size_t I = 0;
        while (I < Value.size()) {
            while (I < Value.size() && (Space(Value[I]) || Value[I] == ',')) ++I;
            // The URL runs to the next space, so a comma inside it stays. "a.png 1x, b.png 2x"
            // gives a.png at 0 to 5 and b.png at 10 to 15.
            const size_t B = I;
            while (I < Value.size() && !Space(Value[I])) ++I;
            size_t E = I;
            // A URL that ends in commas leaves them out.
            while (E > B && Value[E - 1] == ',') --E;
            if (E > B) Out.push_back({std::string(Value.substr(B, E - B)), B, E});
            while (I < Value.size() && Value[I] != ',') ++I;
        }
    } else if (Attribute.empty() || Attribute == "style") {
        for (size_t I = 0; I + 4 <= Value.size(); ++I) {
            if (!StartsWithNoCase(Value, I, "url(")) continue;
            // A letter, digit or hyphen in front makes this the tail of a longer name, as in
            // "my-url(".
            if (I > 0 && (std::isalnum(static_cast<unsigned char>(Value[I - 1])) || Value[I - 1] == '-')) continue;
            const size_t Close = Value.find(')', I + 4);
            if (Close == std::string_view::npos) break;
            size_t B = I + 4, E = Close;
            TrimSpan(Value, B, E);
            // The length test keeps a lone quote from being taken for both the opening and the
            // closing one.
            if (E - B >= 2 && (Value[B] == '"' || Value[B] == '\'') && Value[E - 1] == Value[B]) {
                ++B;
                --E;
            }
            if (E > B) Out.push_back({std::string(Value.substr(B, E - B)), I, Close + 1});
            I = Close;
        }
    } else {
        // Gives one entry even when the value is blank, so a caller has to be ready for an empty
        // Text.
        size_t B = 0, E = Value.size();
        TrimSpan(Value, B, E);
        Out.push_back({std::string(Value.substr(B, E - B)), B, E});
    }
    return Out;
}

// Looks only at the text within Reach of Position on either side, which bounds the work in a large
// style sheet. A url() that does not fit whole in that window is not found.
bool CssUrlAt(std::string_view Css, long Position, TLinkRef& Found, long Reach)
{
    if (Position < 0 || Position > long(Css.size())) return false;
    const size_t From = size_t(std::max(0L, Position - Reach));
    const size_t To = std::min(Css.size(), size_t(Position + Reach));
    for (const TReference& R : ReferencesIn({}, Css.substr(From, To - From))) {
        const long Start = long(From + R.At), End = long(From + R.End);
        // The end counts as inside, so a caret just behind the ')' still finds the link.
        if (Start <= Position && Position <= End) {
            Found = {R.Text, Start, End};
            return true;
        }
        // The references come in rising order, so none after this one can hold Position.
        if (Start > Position) break;
    }
    return false;
}

// Found may be filled in even when the result is false, as for an empty href, so it counts only
// after true.
bool LinkAt(TTagScanner& Scanner, std::string_view Text, long Position, TLinkRef& Found)
{
    TTag Tag;
    switch (Scanner.PlaceOf(Text, Position, &Tag)) {
    case TTagScanner::TPlace::RawText: {
        // A style element's text: the url() there. The element is the
        // innermost one open at the place.
        const std::vector<TOpenElement> Open = Scanner.OpenAt(Text, Position);
        if (Open.empty() || Open.back().Tag.Name != "style") return false;
        const long Content = Open.back().Tag.End;
        if (Content < 0 || Content > Position) return false;
        if (!CssUrlAt(Text.substr(size_t(Content)), Position - Content, Found)) return false;
        // CssUrlAt counted from the start of the element's content; these put the span back into
        // Text.
        Found.Start += Content;
        Found.End += Content;
        return true;
    }
    case TTagScanner::TPlace::Tag:
        break;
    default:
        return false;
    }
    if (Tag.Closing) return false;
    // The tag's attributes, each name, then '=' and a value, quoted or not.
    const long TagEnd = std::min(Tag.End, long(Text.size()));
    long P = Tag.NameEnd;
    while (P < TagEnd) {
        while (P < TagEnd && (Space(Text[size_t(P)]) || Text[size_t(P)] == '/')) ++P;
        const long NameStart = P;
        while (P < TagEnd && !Space(Text[size_t(P)]) && Text[size_t(P)] != '=' && Text[size_t(P)] != '>' &&
               (Text[size_t(P)] != '/' || P == NameStart))
            ++P;
        // A stray '=' or '>' gives no name. Stopping here also keeps the loop from standing still
        // on it.
        if (P == NameStart) break;
        std::string Name(Text.substr(size_t(NameStart), size_t(P - NameStart)));
        std::transform(Name.begin(), Name.end(), Name.begin(), LowerChar);
        long Q = P;
        while (Q < TagEnd && Space(Text[size_t(Q)])) ++Q;
        // An attribute without a value, such as "disabled"; P is still at the end of its name, and
        // the next round goes on from there.
        if (Q >= TagEnd || Text[size_t(Q)] != '=') continue;
        ++Q;
        while (Q < TagEnd && Space(Text[size_t(Q)])) ++Q;
        long ValueStart = Q, ValueEnd = Q;
        if (Q < TagEnd && (Text[size_t(Q)] == '"' || Text[size_t(Q)] == '\'')) {
            const size_t Close = Text.find(Text[size_t(Q)], size_t(Q + 1));
            ValueStart = Q + 1;
            // A closing quote that is missing or lies beyond the tag must not draw later text into
            // the value, so it ends with the tag.
            ValueEnd = Close == std::string_view::npos || long(Close) > TagEnd ? TagEnd : long(Close);
            P = std::min(ValueEnd + 1, TagEnd);
        } else {
            while (ValueEnd < TagEnd && !Space(Text[size_t(ValueEnd)]) && Text[size_t(ValueEnd)] != '>') ++ValueEnd;
            P = ValueEnd;
        }
        // Both ends count, as in CssUrlAt. A position on an attribute's name or its '=' matches no
        // value, and the walk ends in false.
        if (Position < ValueStart || Position > ValueEnd) continue;
        if (Name != "href" && Name != "src" && Name != "srcset" && Name != "style") return false;
        const std::string_view Value = Text.substr(size_t(ValueStart), size_t(ValueEnd - ValueStart));
        for (const TReference& R : ReferencesIn(Name, Value)) {
            const long Start = ValueStart + long(R.At), End = ValueStart + long(R.End);
            if (Start <= Position && Position <= End) {
                Found = {R.Text, Start, End};
                return !R.Text.empty();
            }
        }
        // Between two candidates of a srcset.
        return false;
    }
    return false;
}

// Empty means the reference leads to no local file. A relative path is put straight behind Folder,
// which must therefore end in its own slash; "." and ".." are left in for ResolveLink to take out.
std::string LocalTarget(const std::string& Reference, const std::string& Folder, bool HasBase)
{
    std::string R = Reference;
    if (R.empty() || R[0] == '#' || R[0] == '?') return {};
    if (R.compare(0, 2, "//") == 0) return {};
    const std::string Scheme = SchemeOf(R);
    if (!Scheme.empty()) {
        if (Scheme != "file") return {};
        R.erase(0, Scheme.size() + 1);
        if (R.compare(0, 2, "//") == 0) {
            const size_t Slash = R.find('/', 2);
            // file://host/... names another machine's file, file:///... ours.
            if (Slash != 2 && R.compare(2, Slash - 2, "localhost") != 0) return {};
            R.erase(0, Slash == std::string::npos ? R.size() : Slash);
        }
        if (R.empty() || R[0] != '/') return {};
    } else if (R[0] != '/' && HasBase) {
        // Against a base element's address, which may be anywhere.
        return {};
    }
    // The query and fragment go before the escapes are decoded, so an escaped '#' stays in the
    // name: "a%23b.html#top" gives "a#b.html".
    R = R.substr(0, R.find_first_of("?#"));
    if (R.empty()) return {};
    std::string Decoded;
    for (size_t I = 0; I < R.size(); ++I) {
        // A '%' without two hex digits after it is kept as an ordinary character.
        if (R[I] == '%' && I + 2 < R.size() && HexValue(R[I + 1]) >= 0 && HexValue(R[I + 2]) >= 0) {
            Decoded += char(HexValue(R[I + 1]) * 16 + HexValue(R[I + 2]));
            I += 2;
        } else if (R.compare(I, 5, "&amp;") == 0) {
            Decoded += '&';
            I += 4;
        } else {
            Decoded += R[I];
        }
    }
    if (Decoded[0] == '/') return Decoded;
    return Folder + Decoded;
}

// Character references are decoded first, so that the tests for '#', "//" and a scheme see the
// characters a browser would.
TLinkTarget ResolveLink(std::string_view Reference, const std::string& Folder)
{
    TLinkTarget T;
    size_t B = 0, E = Reference.size();
    TrimSpan(Reference, B, E);
    const std::string R = WithoutCharacterReferences(Reference.substr(B, E - B));
    if (R.empty() || R[0] == '#') return T;
    // A network path takes the scheme a web page would have.
    if (R.compare(0, 2, "//") == 0) {
        T.Kind = TLinkTarget::TKind::Web;
        T.Url = "https:" + R;
        T.Scheme = "https";
        return T;
    }
    // Set before the kind is known, so a result of kind Other still tells its scheme, "mailto" for
    // instance.
    T.Scheme = SchemeOf(R);
    if (T.Scheme == "http" || T.Scheme == "https") {
        T.Kind = TLinkTarget::TKind::Web;
        T.Url = R;
        return T;
    }
    const std::string Path = LocalTarget(R, Folder, false);
    // A Folder that is not absolute makes a relative path here, and that is not reported as a
    // file.
    if (Path.empty() || Path[0] != '/') {
        T.Kind = R[0] == '?' ? TLinkTarget::TKind::None : TLinkTarget::TKind::Other;
        return T;
    }
    T.Kind = TLinkTarget::TKind::File;
    // With Folder "/site/pages/", "../img/a.png" arrives as "/site/pages/../img/a.png" and leaves
    // as "/site/img/a.png".
    T.Path = Normalised(Path);
    return T;
}

} // namespace Orvane::Html
