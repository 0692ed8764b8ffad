#include "frames/html/TagScanner.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <unordered_map>

namespace Orvane::Html {

namespace {

// A question reads at most this much before its place.
constexpr long PointSpacing = 8L * 1024;
// Past the '<' of "</plaintext>", the longest raw text element's end tag.
constexpr long RawEndLookahead = 16;

bool In(std::string_view Name, std::initializer_list<std::string_view> Names)
{
    return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

// What HTML's parsing rules make of an element, looked up once a tag.
enum : unsigned { FVoid = 1, FRawText = 2, FBarrier = 4, FClosesParagraph = 8 };

unsigned FlagsOf(std::string_view Name)
{
    static const std::unordered_map<std::string_view, unsigned> Flags = [] {
        std::unordered_map<std::string_view, unsigned> F;
        for (std::string_view N : {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source",
                                   "track", "wbr", "basefont", "bgsound", "frame", "keygen", "param"})
            F[N] |= FVoid;
        for (std::string_view N :
             {"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes", "plaintext"})
            F[N] |= FRawText;
        // Past these no end tag reaches, and no list item or paragraph
        // inside them is ended from outside (HTML's scope).
        for (std::string_view N : {"applet", "caption", "html", "table", "td", "th", "marquee", "object", "template",
                                   "button", "select", "svg", "math"})
            F[N] |= FBarrier;
        // The start tags before which an open paragraph ends.
        for (std::string_view N :
             {"address", "article",  "aside",      "blockquote", "center",  "details", "dialog", "dir",  "div",
              "dl",      "fieldset", "figcaption", "figure",     "footer",  "form",    "h1",     "h2",   "h3",
              "h4",      "h5",       "h6",         "header",     "hgroup",  "hr",      "main",   "menu", "nav",
              "ol",      "p",        "pre",        "search",     "section", "summary", "table",  "ul",   "li",
              "dd",      "dt",       "plaintext",  "xmp",        "listing"})
            F[N] |= FClosesParagraph;
        return F;
    }();
    const auto It = Flags.find(Name);
    return It == Flags.end() ? 0 : It->second;
}

bool Letter(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

bool Space(char C)
{
    return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\f';
}

char Lower(char C)
{
    return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C;
}

bool Heading(std::string_view Name)
{
    return Name.size() == 2 && Name[0] == 'h' && Name[1] >= '1' && Name[1] <= '6';
}

} // namespace

bool TTagScanner::IsVoid(std::string_view Name)
{
    return FlagsOf(Name) & FVoid;
}

bool TTagScanner::IsRawText(std::string_view Name)
{
    return FlagsOf(Name) & FRawText;
}

// One pass forward over the text from a place where the open elements are
// known, building them up as a browser would.
class TTagScanner::TWalk {
public:
    enum class TKind { StartTag, EndTag, Comment, RawText };
    struct TItem {
        TKind Kind;
        long Start, End;
        TTag Tag; // for the tags
    };

    TWalk(TTagScanner& Scanner, std::string_view Text, long Position) : FScanner(Scanner), T(Text)
    {
        if (const TPoint* P = Scanner.PointBefore(Position)) {
            FAt = P->Position;
            Open = P->Open;
        }
        FLastPoint = FAt;
    }

    std::vector<TOpenElement> Open;

    // The next item after the walk's place, or false at the text's end.
    bool Next(TItem& Item)
    {
        const long N = long(T.size());
        if (!FRawName.empty()) {
            Item.Kind = TKind::RawText;
            Item.Start = FAt;
            Item.End = FindRawEnd();
            FRawName.clear();
            FAt = Item.End;
            if (Item.End > Item.Start) return true;
        }
        RememberHere();
        while (FAt < N) {
            const void* Lt = std::memchr(T.data() + FAt, '<', size_t(N - FAt));
            if (!Lt) {
                FAt = N;
                return false;
            }
            const long At = long(static_cast<const char*>(Lt) - T.data());
            const char C1 = At + 1 < N ? T[size_t(At + 1)] : '\0';
            if (C1 == '!' || C1 == '?') {
                Item.Kind = TKind::Comment;
                Item.Start = At;
                if (C1 == '!' && At + 3 < N && T[size_t(At + 2)] == '-' && T[size_t(At + 3)] == '-') {
                    // "<!-->" and "<!--->" end at once, as in a browser.
                    const size_t Close = T.find("-->", size_t(At + 2));
                    Item.End = Close == std::string_view::npos ? N : long(Close) + 3;
                } else {
                    const size_t Close = T.find('>', size_t(At + 2));
                    Item.End = Close == std::string_view::npos ? N : long(Close) + 1;
                }
                FAt = Item.End;
                return true;
            }
            const bool Closing = C1 == '/';
            const long NameStart = At + (Closing ? 2 : 1);
            if (NameStart >= N || !Letter(T[size_t(NameStart)])) {
                FAt = At + 1; // a '<' of the text
                continue;
            }
            Item.Kind = Closing ? TKind::EndTag : TKind::StartTag;
            Item.Start = At;
            ReadTag(At, NameStart, Closing, Item.Tag);
            Item.End = Item.Tag.End;
            FAt = Item.End;
            if (!Closing && IsRawText(Item.Tag.Name)) FRawName = Item.Tag.Name;
            return true;
        }
        return false;
    }

    // What the tag does to the open elements. Closed: the elements it
    // ends, innermost first, and for each whether the tag is its end tag.
    struct TClosed {
        TTag Start;
        bool ByThis;
    };
    void Apply(const TTag& Tag, std::vector<TClosed>& Closed)
    {
        Closed.clear();
        const std::string& Name = Tag.Name;
        if (!Tag.Closing) {
            const unsigned Flags = FlagsOf(Name);
            ImplyEnds(Name, Flags, Closed);
            if (!(Flags & FVoid) && !FSelfClosed) Open.push_back({Tag, bool(Flags & FBarrier)});
            return;
        }
        // An end tag ends the innermost open element of its name, and the
        // ones inside it, unless a barrier of scope lies between.
        for (size_t I = Open.size(); I-- > 0;) {
            const std::string& OpenName = Open[I].Tag.Name;
            if (OpenName == Name) {
                while (Open.size() > I) {
                    const bool Own = Open.size() == I + 1;
                    Closed.push_back({Open.back().Tag, Own});
                    Open.pop_back();
                }
                return;
            }
            if (Open[I].Barrier) return;
        }
    }

    long Position() const { return FAt; }

private:
    TTagScanner& FScanner;
    std::string_view T;
    long FAt = 0;
    long FLastPoint = 0;
    std::string FRawName;
    bool FSelfClosed = false;
    bool FForeign = false;

    void RememberHere()
    {
        if (FAt - FLastPoint < PointSpacing) return;
        FScanner.Remember(FAt, Open);
        FLastPoint = FAt;
    }

    // Ends the elements that HTML ends before a start tag of Name.
    void ImplyEnds(const std::string& Name, unsigned Flags, std::vector<TClosed>& Closed)
    {
        auto PopTo = [&](size_t I) {
            while (Open.size() > I) {
                Closed.push_back({Open.back().Tag, false});
                Open.pop_back();
            }
        };
        // The innermost open element among Names, above any barrier.
        auto FindOpen = [&](std::initializer_list<std::string_view> Names,
                            std::initializer_list<std::string_view> Barriers) -> long {
            for (size_t I = Open.size(); I-- > 0;) {
                const std::string& OpenName = Open[I].Tag.Name;
                if (In(OpenName, Names)) return long(I);
                if (Open[I].Barrier || In(OpenName, Barriers)) return -1;
            }
            return -1;
        };
        if (Flags & FClosesParagraph) {
            const long P = FindOpen({"p"}, {});
            if (P >= 0) PopTo(size_t(P));
        }
        long I = -1;
        // Of the elements without flags, only these end more than a paragraph.
        if (Flags == 0) {
            if (Name != "optgroup" && Name != "option" && Name != "tbody" && Name != "thead" && Name != "tfoot" &&
                Name != "rb" && Name != "rtc" && Name != "rt" && Name != "rp" && Name != "body" && Name != "tr")
                return;
        }
        if (Name == "li")
            I = FindOpen({"li"}, {"ul", "ol", "menu"});
        else if (Name == "dd" || Name == "dt")
            I = FindOpen({"dd", "dt"}, {"dl"});
        else if (Name == "option" || Name == "optgroup")
            I = !Open.empty() && Open.back().Tag.Name == "option" ? long(Open.size() - 1) : -1;
        else if (Name == "tr")
            I = FindOpen({"tr"}, {"tbody", "thead", "tfoot"});
        else if (Name == "td" || Name == "th")
            I = FindOpen({"td", "th"}, {"tr"});
        else if (Name == "tbody" || Name == "thead" || Name == "tfoot")
            I = FindOpen({"tbody", "thead", "tfoot"}, {});
        else if (Name == "rb" || Name == "rtc")
            I = FindOpen({"rb", "rt", "rtc", "rp"}, {"ruby"});
        else if (Name == "rt" || Name == "rp")
            I = FindOpen({"rb", "rt", "rp"}, {"ruby", "rtc"});
        else if (Name == "body")
            I = FindOpen({"head"}, {});
        if (I >= 0) PopTo(size_t(I));
        if (Name == "optgroup" && !Open.empty() && Open.back().Tag.Name == "optgroup") PopTo(Open.size() - 1);
        if (Heading(Name) && !Open.empty() && Heading(Open.back().Tag.Name)) PopTo(Open.size() - 1);
    }

    // Reads a tag from '<' at At to its '>' (quoted values may hold one).
    void ReadTag(long At, long NameStart, bool Closing, TTag& Tag)
    {
        const long N = long(T.size());
        long P = NameStart;
        while (P < N && !Space(T[size_t(P)]) && T[size_t(P)] != '/' && T[size_t(P)] != '>') ++P;
        Tag.Start = At;
        Tag.NameStart = NameStart;
        Tag.NameEnd = P;
        Tag.Closing = Closing;
        Tag.Name.resize(size_t(P - NameStart));
        for (long I = NameStart; I < P; ++I) Tag.Name[size_t(I - NameStart)] = Lower(T[size_t(I)]);
        FSelfClosed = false;
        FForeign = Tag.Name == "svg" || Tag.Name == "math";
        while (P < N) {
            const char C = T[size_t(P)];
            if (C == '>') {
                FSelfClosed = FForeign && P > NameStart && T[size_t(P - 1)] == '/';
                Tag.End = P + 1;
                return;
            }
            if (Space(C) || C == '/') {
                ++P;
                continue;
            }
            // An attribute's name, then perhaps its value.
            ++P; // a name may start with '=' or a quote
            while (P < N && !Space(T[size_t(P)]) && T[size_t(P)] != '/' && T[size_t(P)] != '>' && T[size_t(P)] != '=')
                ++P;
            while (P < N && Space(T[size_t(P)])) ++P;
            if (P < N && T[size_t(P)] == '=') {
                ++P;
                while (P < N && Space(T[size_t(P)])) ++P;
                if (P < N && (T[size_t(P)] == '"' || T[size_t(P)] == '\'')) {
                    const size_t Close = T.find(T[size_t(P)], size_t(P + 1));
                    P = Close == std::string_view::npos ? N : long(Close) + 1;
                } else {
                    while (P < N && !Space(T[size_t(P)]) && T[size_t(P)] != '>') ++P;
                }
            }
        }
        Tag.End = N;
    }

    // Where the raw text after the walk's place ends: at the '<' of its
    // element's own end tag.
    long FindRawEnd() const
    {
        const long N = long(T.size());
        if (FRawName == "plaintext") return N;
        long P = FAt;
        while (P < N) {
            const size_t Lt = T.find("</", size_t(P));
            if (Lt == std::string_view::npos) return N;
            const size_t NameAt = Lt + 2;
            bool Same = NameAt + FRawName.size() <= T.size();
            for (size_t I = 0; Same && I < FRawName.size(); ++I) Same = Lower(T[NameAt + I]) == FRawName[I];
            if (Same) {
                const size_t After = NameAt + FRawName.size();
                if (After == T.size() || Space(T[After]) || T[After] == '/' || T[After] == '>') return long(Lt);
            }
            P = long(Lt) + 2;
        }
        return N;
    }
};

const TTagScanner::TPoint* TTagScanner::PointBefore(long Position) const
{
    auto It = std::upper_bound(FPoints.begin(), FPoints.end(), Position,
                               [](long P, const TPoint& Point) { return P < Point.Position; });
    return It == FPoints.begin() ? nullptr : &*std::prev(It);
}

void TTagScanner::Remember(long Position, const std::vector<TOpenElement>& Open)
{
    if (!FPoints.empty() && FPoints.back().Position >= Position) return;
    FPoints.push_back({Position, Open});
}

void TTagScanner::Changed(long Position)
{
    // Where a raw text ends was read from the few bytes after it (its end
    // tag's name): a place that close before the change may not hold.
    while (!FPoints.empty() && FPoints.back().Position + RawEndLookahead > Position) FPoints.pop_back();
}

bool TTagScanner::MatchAt(std::string_view Text, long Caret, TMatch& Match, long Reach)
{
    const long N = long(Text.size());
    if (Caret < 0 || Caret > N) return false;
    // The start of the name the caret touches, if a '<' or '</' comes before it.
    long S = Caret;
    auto NameChar = [](char C) {
        return !Space(C) && C != '<' && C != '>' && C != '/' && C != '"' && C != '\'' && C != '=';
    };
    while (S > 0 && Caret - S < 256 && NameChar(Text[size_t(S - 1)])) --S;
    long Lt = S - 1;
    if (Lt >= 0 && Text[size_t(Lt)] == '/') --Lt;
    if (Lt < 0 || Text[size_t(Lt)] != '<' || S >= N || !Letter(Text[size_t(S)])) return false;
    TWalk Walk(*this, Text, Lt);
    TWalk::TItem Item;
    std::vector<TWalk::TClosed> Closed;
    while (Walk.Next(Item)) {
        if (Item.Start > Lt) return false; // that '<' was in a comment, a value or raw text
        if (Item.Kind != TWalk::TKind::StartTag && Item.Kind != TWalk::TKind::EndTag) continue;
        if (Item.Start < Lt) {
            Walk.Apply(Item.Tag, Closed);
            continue;
        }
        if (Caret > Item.Tag.NameEnd) return false;
        Match = TMatch();
        Match.Tag = Item.Tag;
        Walk.Apply(Item.Tag, Closed);
        if (Item.Tag.Closing) {
            for (const auto& C : Closed)
                if (C.ByThis) {
                    Match.HasPartner = true;
                    Match.Partner = C.Start;
                }
            return true;
        }
        if (Walk.Open.empty() || !(Walk.Open.back().Tag == Item.Tag)) return true; // void
        // The element ends where its entry leaves the open elements.
        const size_t Index = Walk.Open.size() - 1;
        while (Walk.Next(Item)) {
            if (Reach >= 0 && Item.Start - Match.Tag.End > Reach) {
                Match.Known = false;
                return true;
            }
            if (Item.Kind != TWalk::TKind::StartTag && Item.Kind != TWalk::TKind::EndTag) continue;
            Walk.Apply(Item.Tag, Closed);
            if (Walk.Open.size() > Index && Walk.Open[Index].Tag == Match.Tag) continue;
            for (const auto& C : Closed)
                if (C.Start == Match.Tag && C.ByThis) {
                    Match.HasPartner = true;
                    Match.Partner = Item.Tag;
                }
            return true;
        }
        return true;
    }
    return false;
}

std::vector<TOpenElement> TTagScanner::OpenAt(std::string_view Text, long Position)
{
    TWalk Walk(*this, Text, Position);
    TWalk::TItem Item;
    std::vector<TWalk::TClosed> Closed;
    while (Walk.Next(Item) && Item.End <= Position)
        if (Item.Kind == TWalk::TKind::StartTag || Item.Kind == TWalk::TKind::EndTag) Walk.Apply(Item.Tag, Closed);
    return Walk.Open;
}

TTagScanner::TPlace TTagScanner::PlaceOf(std::string_view Text, long Position, TTag* Tag)
{
    TWalk Walk(*this, Text, Position);
    TWalk::TItem Item;
    std::vector<TWalk::TClosed> Closed;
    while (Walk.Next(Item) && Item.Start < Position) {
        if (Position < Item.End || (Item.End == long(Text.size()) && Position == Item.End)) {
            switch (Item.Kind) {
            case TWalk::TKind::Comment:
                return TPlace::Comment;
            case TWalk::TKind::RawText:
                return TPlace::RawText;
            default:
                if (Tag) *Tag = Item.Tag;
                return TPlace::Tag;
            }
        }
        if (Item.Kind == TWalk::TKind::StartTag || Item.Kind == TWalk::TKind::EndTag) Walk.Apply(Item.Tag, Closed);
    }
    return TPlace::Text;
}

bool TTagScanner::ElementAround(std::string_view Text, long From, long To, long& Start, long& End)
{
    TWalk Walk(*this, Text, From);
    TWalk::TItem Item;
    std::vector<TWalk::TClosed> Closed;
    bool Pending = false;
    // The open elements just after From: a start tag that holds From
    // belongs to them; an end tag that holds it ends one of them later.
    while (Walk.Next(Item)) {
        const bool Tag = Item.Kind == TWalk::TKind::StartTag || Item.Kind == TWalk::TKind::EndTag;
        if (Item.End <= From || (Item.Start < From && Item.Kind == TWalk::TKind::StartTag)) {
            if (Tag) Walk.Apply(Item.Tag, Closed);
            continue;
        }
        Pending = true;
        break;
    }
    const std::vector<TOpenElement> Candidates = Walk.Open; // innermost last
    // Each candidate ends where it leaves the open elements; the walk goes
    // on from where it stopped, so the text is read once. Entries below
    // Depth are the candidates not yet ended.
    size_t Depth = Candidates.size();
    auto Consider = [&](const TTag& StartTag, long EndAt) {
        if (StartTag.Start <= From && EndAt >= To && (StartTag.Start < From || EndAt > To)) {
            Start = StartTag.Start;
            End = EndAt;
            return true;
        }
        return false;
    };
    while (Depth > 0) {
        if (!Pending && !Walk.Next(Item)) break;
        Pending = false;
        if (Item.Kind != TWalk::TKind::StartTag && Item.Kind != TWalk::TKind::EndTag) continue;
        const size_t Before = Walk.Open.size();
        Walk.Apply(Item.Tag, Closed);
        // Closed lists the ended entries innermost first: indices Before-1 down.
        for (size_t J = 0; J < Closed.size(); ++J) {
            const size_t Index = Before - 1 - J;
            if (Index >= Depth) continue;
            Depth = Index;
            if (Consider(Closed[J].Start, Closed[J].ByThis ? Item.End : Item.Start)) return true;
        }
    }
    // What is still open runs to the text's end.
    while (Depth > 0) {
        --Depth;
        if (Consider(Candidates[Depth].Tag, long(Text.size()))) return true;
    }
    return false;
}

} // namespace Orvane::Html
