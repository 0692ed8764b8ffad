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
        for (std::string_view N :
             {"applet", "caption", "html", "table", "td", "th", "marquee", "object", "template", "button", "select"})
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

bool SameLetters(std::string_view A, std::string_view Lowered)
{
    if (A.size() != Lowered.size()) return false;
    for (size_t I = 0; I < A.size(); ++I)
        if (Lower(A[I]) != Lowered[I]) return false;
    return true;
}

// The start tags that end SVG or MathML around them: HTML's own elements,
// which a browser takes out of the foreign element they were written in.
bool LeavesForeignContent(std::string_view Name)
{
    return Heading(Name) ||
           In(Name, {"b",      "big",  "blockquote", "body",  "br",  "center", "code", "dd",    "div",     "dl",
                     "dt",     "em",   "embed",      "head",  "hr",  "i",      "img",  "li",    "listing", "menu",
                     "meta",   "nobr", "ol",         "p",     "pre", "ruby",   "s",    "small", "span",    "strong",
                     "strike", "sub",  "sup",        "table", "tt",  "u",      "ul",   "var"});
}

enum class TNamespace : unsigned char { Html, Svg, MathMl };

// Whether a <script> of this type attribute holds JavaScript, as a browser
// runs it: no type, a JavaScript MIME type, or a module.
bool IsScriptType(std::string_view Type)
{
    while (!Type.empty() && Space(Type.front())) Type.remove_prefix(1);
    while (!Type.empty() && Space(Type.back())) Type.remove_suffix(1);
    if (Type.empty()) return true;
    for (std::string_view Known :
         {"module", "text/javascript", "application/javascript", "application/ecmascript", "application/x-ecmascript",
          "application/x-javascript", "text/ecmascript", "text/javascript1.0", "text/javascript1.1",
          "text/javascript1.2", "text/javascript1.3", "text/javascript1.4", "text/javascript1.5", "text/jscript",
          "text/livescript", "text/x-ecmascript", "text/x-javascript"})
        if (SameLetters(Type, Known)) return true;
    return false;
}

} // namespace

// An open element, and the ones around it (shared by every place and walk
// that has them open).
struct TTagScanner::TOpenNode {
    TOpenElement Element;
    TOpenStack Parent;
    size_t Depth = 1; // this one and those around it
    TNamespace Namespace = TNamespace::Html;
    // Where HTML's rules hold again inside SVG or MathML.
    bool HtmlPoint = false, TextPoint = false;
    // The innermost open p at or around this one with no barrier between
    // (HTML's button scope), so that a block's start tag finds it at once.
    const TOpenNode* Paragraph = nullptr;
};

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
            Top = P->Open;
        }
        FLastPoint = FAt;
    }

    TOpenStack Top; // the innermost open element

    size_t Depth() const { return Top ? Top->Depth : 0; }
    // The open elements, the outermost first.
    std::vector<TOpenElement> Open() const
    {
        std::vector<TOpenElement> Result(Depth());
        size_t I = Result.size();
        for (const TOpenNode* N = Top.get(); N; N = N->Parent.get()) Result[--I] = N->Element;
        return Result;
    }

    // The next item after the walk's place, or false at the text's end.
    bool Next(TItem& Item)
    {
        const long N = long(T.size());
        if (!FRawName.empty()) {
            Item.Kind = TKind::RawText;
            Item.Start = FAt;
            Item.End = FindRawEnd();
            Item.Tag.Name.swap(FRawName);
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
            // Just before a '<' the walk is between items as well: a long
            // run of text, or of '<' that start no tag, gets its places.
            FAt = At;
            RememberHere();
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
            return true;
        }
        return false;
    }

    // What the tag does to the open elements (and whether raw text follows
    // it: only an HTML element's content is). Closed: the elements it
    // ends, innermost first, and for each whether the tag is its end tag.
    // Every tag the walk reads is applied before the next is read.
    struct TClosed {
        TTag Start;
        bool ByThis;
    };
    void Apply(const TTag& Tag, std::vector<TClosed>& Closed)
    {
        Closed.clear();
        if (Tag.Closing)
            EndTag(Tag, Closed);
        else
            StartTag(Tag, Closed);
    }

    long Position() const { return FAt; }

    // Of the last tag read: its first style="" value (Start -1: none), and
    // whether a <script> of that type holds JavaScript.
    long StyleStart = -1, StyleEnd = -1;
    bool ScriptCode = true;

private:
    TTagScanner& FScanner;
    std::string_view T;
    long FAt = 0;
    long FLastPoint = 0;
    std::string FRawName;
    // Of the last tag read: a "/>" at its end, and what its attributes make
    // of it in SVG and MathML.
    bool FSelfClosed = false;
    bool FHtmlEncoding = false; // annotation-xml holding HTML
    bool FFontLeaves = false;   // a font with a colour, a face or a size

    void RememberHere()
    {
        if (FAt - FLastPoint < PointSpacing) return;
        FScanner.Remember(FAt, Top);
        FLastPoint = FAt;
    }

    void Pop(std::vector<TClosed>& Closed, bool ByThis)
    {
        Closed.push_back({Top->Element.Tag, ByThis});
        Top = Top->Parent;
    }
    // Ends the open elements down to Node, and Node.
    void PopThrough(const TOpenNode* Node, std::vector<TClosed>& Closed, bool ByThis)
    {
        while (Top.get() != Node) Pop(Closed, false);
        Pop(Closed, ByThis);
    }
    // Ends the SVG and MathML elements down to where HTML's rules hold.
    void LeaveForeign(std::vector<TClosed>& Closed)
    {
        while (Top && Top->Namespace != TNamespace::Html && !Top->HtmlPoint && !Top->TextPoint) Pop(Closed, false);
    }

    void Push(const TTag& Tag, TNamespace Namespace, unsigned Flags)
    {
        // An element of raw text holds no other: it may go one past the
        // deepest level, so that its text is known to be its own.
        if (Depth() >= MaxDepth + ((Flags & FRawText) ? 1 : 0)) return;
        auto Node = std::make_shared<TOpenNode>();
        Node->Element.Tag = Tag;
        Node->Namespace = Namespace;
        const std::string& Name = Tag.Name;
        if (Namespace == TNamespace::Svg)
            Node->HtmlPoint = Name == "foreignobject" || Name == "desc" || Name == "title";
        else if (Namespace == TNamespace::MathMl) {
            Node->TextPoint = In(Name, {"mi", "mo", "mn", "ms", "mtext"});
            Node->HtmlPoint = Name == "annotation-xml" && FHtmlEncoding;
        }
        Node->Element.Barrier = Namespace == TNamespace::Html
                                    ? bool(Flags & FBarrier)
                                    : Node->HtmlPoint || Node->TextPoint || Name == "annotation-xml";
        if (Namespace == TNamespace::Html && Name == "p")
            Node->Paragraph = Node.get();
        else if (!Node->Element.Barrier && Top)
            Node->Paragraph = Top->Paragraph;
        Node->Depth = Depth() + 1;
        Node->Parent = std::move(Top);
        Top = std::move(Node);
    }

    // Whether a start tag of Name is read by the rules of SVG and MathML
    // (as a browser's tree builder decides it, from the innermost element).
    bool InForeign(const std::string& Name) const
    {
        if (!Top || Top->Namespace == TNamespace::Html || Top->HtmlPoint) return false;
        if (Top->TextPoint && Name != "mglyph" && Name != "malignmark") return false;
        return !(Top->Namespace == TNamespace::MathMl && Top->Element.Tag.Name == "annotation-xml" && Name == "svg");
    }

    void StartTag(const TTag& Tag, std::vector<TClosed>& Closed)
    {
        const std::string& Name = Tag.Name;
        if (InForeign(Name)) {
            if (!LeavesForeignContent(Name) && !(Name == "font" && FFontLeaves)) {
                // An element of the same namespace as the one around it;
                // "/>" closes it at once.
                if (!FSelfClosed) Push(Tag, Top->Namespace, 0);
                return;
            }
            LeaveForeign(Closed);
        }
        const unsigned Flags = FlagsOf(Name);
        ImplyEnds(Name, Flags, Closed);
        if (Name == "svg" || Name == "math") {
            if (!FSelfClosed) Push(Tag, Name == "svg" ? TNamespace::Svg : TNamespace::MathMl, 0);
            return;
        }
        // HTML takes no "/>": a void element has no content, another has.
        if (Flags & FRawText) FRawName = Name;
        if (!(Flags & FVoid)) Push(Tag, TNamespace::Html, Flags);
    }

    void EndTag(const TTag& Tag, std::vector<TClosed>& Closed)
    {
        const std::string& Name = Tag.Name;
        if (Top && Top->Namespace != TNamespace::Html) {
            if (Name == "p" || Name == "br") {
                LeaveForeign(Closed);
            } else {
                // The innermost foreign element of its name, if no HTML
                // element lies between; else as in HTML.
                for (const TOpenNode* N = Top.get(); N && N->Namespace != TNamespace::Html; N = N->Parent.get())
                    if (N->Element.Tag.Name == Name) return PopThrough(N, Closed, true);
            }
        }
        // An end tag ends the innermost open element of its name, and the
        // ones inside it, unless a barrier of scope lies between.
        for (const TOpenNode* N = Top.get(); N; N = N->Parent.get()) {
            if (N->Namespace == TNamespace::Html && N->Element.Tag.Name == Name) return PopThrough(N, Closed, true);
            if (N->Element.Barrier) return;
        }
    }

    // Ends the elements that HTML ends before a start tag of Name.
    void ImplyEnds(const std::string& Name, unsigned Flags, std::vector<TClosed>& Closed)
    {
        auto Html = [](const TOpenNode* N) { return N && N->Namespace == TNamespace::Html; };
        auto PopTo = [&](const TOpenNode* N) {
            if (N) PopThrough(N, Closed, false);
        };
        // The innermost open element among Names, above any barrier.
        auto FindOpen = [&](std::initializer_list<std::string_view> Names,
                            std::initializer_list<std::string_view> Barriers) -> const TOpenNode* {
            for (const TOpenNode* N = Top.get(); N; N = N->Parent.get()) {
                const std::string& OpenName = N->Element.Tag.Name;
                if (Html(N) && In(OpenName, Names)) return N;
                if (N->Element.Barrier || (Html(N) && In(OpenName, Barriers))) return nullptr;
            }
            return nullptr;
        };
        if ((Flags & FClosesParagraph) && Top) PopTo(Top->Paragraph);
        // Of the elements without flags, only these end more than a paragraph.
        if (Flags == 0) {
            if (Name != "optgroup" && Name != "option" && Name != "tbody" && Name != "thead" && Name != "tfoot" &&
                Name != "rb" && Name != "rtc" && Name != "rt" && Name != "rp" && Name != "body" && Name != "tr")
                return;
        }
        const TOpenNode* Found = nullptr;
        if (Name == "li")
            Found = FindOpen({"li"}, {"ul", "ol", "menu"});
        else if (Name == "dd" || Name == "dt")
            Found = FindOpen({"dd", "dt"}, {"dl"});
        else if (Name == "option" || Name == "optgroup")
            Found = Html(Top.get()) && Top->Element.Tag.Name == "option" ? Top.get() : nullptr;
        else if (Name == "tr")
            Found = FindOpen({"tr"}, {"tbody", "thead", "tfoot"});
        else if (Name == "td" || Name == "th")
            Found = FindOpen({"td", "th"}, {"tr"});
        else if (Name == "tbody" || Name == "thead" || Name == "tfoot")
            Found = FindOpen({"tbody", "thead", "tfoot"}, {});
        else if (Name == "rb" || Name == "rtc")
            Found = FindOpen({"rb", "rt", "rtc", "rp"}, {"ruby"});
        else if (Name == "rt" || Name == "rp")
            Found = FindOpen({"rb", "rt", "rp"}, {"ruby", "rtc"});
        else if (Name == "body")
            Found = FindOpen({"head"}, {});
        PopTo(Found);
        if (Name == "optgroup" && Html(Top.get()) && Top->Element.Tag.Name == "optgroup") PopTo(Top.get());
        if (Heading(Name) && Html(Top.get()) && Heading(Top->Element.Tag.Name)) PopTo(Top.get());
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
        FSelfClosed = FHtmlEncoding = FFontLeaves = false;
        StyleStart = StyleEnd = -1;
        ScriptCode = true;
        const bool Annotation = Tag.Name == "annotation-xml", Font = Tag.Name == "font";
        const bool Script = Tag.Name == "script";
        // A '/' just before the '>' closes the tag itself; one that ends an
        // unquoted value is the value's.
        bool Slash = false;
        while (P < N) {
            const char C = T[size_t(P)];
            if (C == '>') {
                FSelfClosed = Slash;
                Tag.End = P + 1;
                return;
            }
            Slash = C == '/';
            if (Space(C) || C == '/') {
                ++P;
                continue;
            }
            // An attribute's name, then perhaps its value.
            const long AttributeStart = P;
            ++P; // a name may start with '=' or a quote
            while (P < N && !Space(T[size_t(P)]) && T[size_t(P)] != '/' && T[size_t(P)] != '>' && T[size_t(P)] != '=')
                ++P;
            const std::string_view Attribute = T.substr(size_t(AttributeStart), size_t(P - AttributeStart));
            while (P < N && Space(T[size_t(P)])) ++P;
            std::string_view Value;
            long ValueAt = -1;
            if (P < N && T[size_t(P)] == '=') {
                ++P;
                while (P < N && Space(T[size_t(P)])) ++P;
                const long ValueStart = P;
                if (P < N && (T[size_t(P)] == '"' || T[size_t(P)] == '\'')) {
                    const size_t Close = T.find(T[size_t(P)], size_t(P + 1));
                    const long ValueEnd = Close == std::string_view::npos ? N : long(Close);
                    Value = T.substr(size_t(ValueStart + 1), size_t(ValueEnd - ValueStart - 1));
                    ValueAt = ValueStart + 1;
                    P = Close == std::string_view::npos ? N : ValueEnd + 1;
                } else {
                    while (P < N && !Space(T[size_t(P)]) && T[size_t(P)] != '>') ++P;
                    Value = T.substr(size_t(ValueStart), size_t(P - ValueStart));
                    ValueAt = ValueStart;
                }
            }
            if (StyleStart < 0 && ValueAt >= 0 && !Closing && SameLetters(Attribute, "style")) {
                StyleStart = ValueAt;
                StyleEnd = ValueAt + long(Value.size());
            }
            if (Script && SameLetters(Attribute, "type")) ScriptCode = IsScriptType(Value);
            if (Annotation && SameLetters(Attribute, "encoding"))
                FHtmlEncoding = SameLetters(Value, "text/html") || SameLetters(Value, "application/xhtml+xml");
            if (Font &&
                (SameLetters(Attribute, "color") || SameLetters(Attribute, "face") || SameLetters(Attribute, "size")))
                FFontLeaves = true;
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

void TTagScanner::Remember(long Position, const TOpenStack& Open)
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
        // Void, closed by its "/>", or past the deepest nesting: alone.
        if (!Walk.Top || !(Walk.Top->Element.Tag == Item.Tag)) return true;
        // The element ends where a tag ends it.
        while (Walk.Next(Item)) {
            if (Reach >= 0 && Item.Start - Match.Tag.End > Reach) {
                Match.Known = false;
                return true;
            }
            if (Item.Kind != TWalk::TKind::StartTag && Item.Kind != TWalk::TKind::EndTag) continue;
            Walk.Apply(Item.Tag, Closed);
            for (const auto& C : Closed)
                if (C.Start == Match.Tag) {
                    Match.HasPartner = C.ByThis;
                    if (C.ByThis) Match.Partner = Item.Tag;
                    return true;
                }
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
    return Walk.Open();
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

std::vector<TTagScanner::TElement> TTagScanner::Elements(std::string_view Text,
                                                         bool (*Wanted)(std::string_view Text, const TTag& Tag))
{
    std::vector<TElement> Found;
    // The wanted elements not ended yet, by their start tag's place.
    std::unordered_map<long, size_t> Open;
    TWalk Walk(*this, Text, 0);
    TWalk::TItem Item;
    std::vector<TWalk::TClosed> Closed;
    while (Walk.Next(Item)) {
        if (Item.Kind != TWalk::TKind::StartTag && Item.Kind != TWalk::TKind::EndTag) continue;
        Walk.Apply(Item.Tag, Closed);
        for (const auto& C : Closed) {
            const auto It = Open.find(C.Start.Start);
            if (It == Open.end()) continue;
            Found[It->second].End = C.ByThis ? Item.End : Item.Start;
            Open.erase(It);
        }
        if (Item.Tag.Closing || !Wanted(Text, Item.Tag)) continue;
        // Void, closed by its "/>" or past the deepest nesting: it ends
        // with its tag.
        const bool Pushed = Walk.Top && Walk.Top->Element.Tag == Item.Tag;
        Found.push_back({Item.Tag, Pushed ? -1 : Item.End, Pushed ? Walk.Depth() - 1 : Walk.Depth()});
        if (Pushed) Open.emplace(Item.Tag.Start, Found.size() - 1);
    }
    for (const auto& [Start, Index] : Open) Found[Index].End = long(Text.size());
    return Found;
}

std::vector<TTagScanner::TCode> TTagScanner::CodeIn(std::string_view Text, long From, long To)
{
    std::vector<TCode> Found;
    TWalk Walk(*this, Text, From);
    TWalk::TItem Item;
    std::vector<TWalk::TClosed> Closed;
    while (Walk.Next(Item) && Item.Start < To) {
        switch (Item.Kind) {
        case TWalk::TKind::StartTag:
            if (Walk.StyleStart >= 0 && Walk.StyleEnd > From && Walk.StyleStart < To && Walk.StyleEnd > Walk.StyleStart)
                Found.push_back({TCodeKind::StyleAttribute, Walk.StyleStart, Walk.StyleEnd});
            Walk.Apply(Item.Tag, Closed);
            break;
        case TWalk::TKind::EndTag:
            Walk.Apply(Item.Tag, Closed);
            break;
        case TWalk::TKind::RawText:
            if (Item.End > From && (Item.Tag.Name == "style" || (Item.Tag.Name == "script" && Walk.ScriptCode)))
                Found.push_back(
                    {Item.Tag.Name == "style" ? TCodeKind::Style : TCodeKind::Script, Item.Start, Item.End});
            break;
        case TWalk::TKind::Comment:
            break;
        }
    }
    return Found;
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
    const std::vector<TOpenElement> Candidates = Walk.Open(); // innermost last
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
        const size_t Before = Walk.Depth();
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
