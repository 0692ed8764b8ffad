/*
 * Turns a page's markup into a flat list of outline items, where nesting is carried by a depth
 * number. The scanner returns the elements that Wanted accepts, and HtmlOutline walks them in
 * order of their start with a stack of open containers and headings; the stack's size at an
 * element is its depth. A heading's label is its readable text, another element's its tag name and
 * id, and both are cut to a byte limit. Positions are byte offsets of start tags in the text.
 */
#include "frames/html/HtmlNames.h"
#include "frames/html/TagScanner.h"
#include "frames/outline/Outline.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace Orvane {

namespace {

using Html::TTag;
using Html::TTagScanner;

// Counted in bytes, not characters; the ellipsis of a cut label comes on top.
constexpr size_t LabelLimit = 80;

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

bool Landmark(std::string_view Name)
{
    for (std::string_view L : {"header", "nav", "main", "aside", "footer"})
        if (Name == L) return true;
    return false;
}

bool Sectioning(std::string_view Name)
{
    return Name == "section" || Name == "article";
}

// The value of the tag's attribute Name (lower case), as written, if the
// tag has it; the first of its name counts, as in a browser.
std::optional<std::string_view> AttributeOf(std::string_view Text, const TTag& Tag, std::string_view Name)
{
    const std::string_view T = Text.substr(size_t(Tag.NameEnd), size_t(Tag.End - Tag.NameEnd));
    size_t P = 0;
    const size_t N = T.size();
    while (P < N) {
        const char C = T[P];
        if (Space(C) || C == '/') {
            ++P;
            continue;
        }
        if (C == '>') break;
        // The first character is taken whatever it is, so a stray '=' starts a name and the loop
        // moves on at each turn.
        const size_t NameStart = P++;
        while (P < N && !Space(T[P]) && T[P] != '/' && T[P] != '>' && T[P] != '=') ++P;
        const std::string_view Attribute = T.substr(NameStart, P - NameStart);
        while (P < N && Space(T[P])) ++P;
        // Stays empty for an attribute without '=', so a bare id is found but empty; callers test
        // for both.
        std::string_view Value;
        if (P < N && T[P] == '=') {
            ++P;
            while (P < N && Space(T[P])) ++P;
            if (P < N && (T[P] == '"' || T[P] == '\'')) {
                const size_t Close = T.find(T[P], P + 1);
                // A quote that is never closed gives all the rest of the tag as the value.
                const size_t End = Close == std::string_view::npos ? N : Close;
                Value = T.substr(P + 1, End - P - 1);
                P = Close == std::string_view::npos ? N : End + 1;
            } else {
                // An unquoted value may hold a slash: id=a/b gives a/b.
                const size_t Start = P;
                while (P < N && !Space(T[P]) && T[P] != '>') ++P;
                Value = T.substr(Start, P - Start);
            }
        }
        bool Same = Attribute.size() == Name.size();
        for (size_t I = 0; Same && I < Name.size(); ++I) Same = Lower(Attribute[I]) == Name[I];
        if (Same) return Value;
    }
    return std::nullopt;
}

bool HasId(std::string_view Text, const TTag& Tag)
{
    const auto Id = AttributeOf(Text, Tag, "id");
    return Id && !Id->empty();
}

bool Wanted(std::string_view Text, const TTag& Tag)
{
    return Heading(Tag.Name) || Landmark(Tag.Name) || Sectioning(Tag.Name) || HasId(Text, Tag);
}

// What a reader reads of the markup From..To: its text without the tags,
// the references as their characters, white space as one space.
std::string ReadText(std::string_view Text, long From, long To)
{
    std::string Out;
    bool Gap = false;
    // Stopping at twice the limit spares reading a huge element, and still leaves a label long
    // enough for Shortened to mark as cut.
    for (size_t P = size_t(From); P < size_t(To) && Out.size() < LabelLimit * 2;) {
        const char C = Text[P];
        if (C == '<') {
            const size_t Close = Text.find('>', P);
            P = Close == std::string_view::npos || Close >= size_t(To) ? size_t(To) : Close + 1;
            continue;
        }
        if (Space(C)) {
            // A space is written only before a later character, so none leads or trails: " a \n b
            // " gives "a b". Tags leave no gap.
            Gap = !Out.empty();
            ++P;
            continue;
        }
        if (Gap) Out += ' ';
        Gap = false;
        if (C == '&') {
            size_t Length = 0;
            std::string Character;
            // The text is cut at To so that no reference is read past the element, while P stays
            // an index into the whole text. An '&' that starts no reference is copied as it is.
            if (Html::ReadReference(Text.substr(0, size_t(To)), P, Length, Character)) {
                Out += Character;
                P += Length;
                continue;
            }
        }
        Out += C;
        ++P;
    }
    return Out;
}

// Label cut at a character's start, with an ellipsis.
std::string Shortened(std::string Label)
{
    if (Label.size() <= LabelLimit) return Label;
    // Bytes of the form 10xxxxxx continue a character: if byte 80 is the second of one starting at
    // 79, the cut moves back to 79.
    size_t Cut = LabelLimit;
    while (Cut > 0 && (static_cast<unsigned char>(Label[Cut]) & 0xC0) == 0x80) --Cut;
    Label.resize(Cut);
    return Label + "\xE2\x80\xA6";
}

} // namespace

std::vector<TOutlineItem> HtmlOutline(std::string_view Text)
{
    TTagScanner Scanner;
    const std::vector<TTagScanner::TElement> Found = Scanner.Elements(Text, Wanted);
    // The headings' places, for a section or an article to know whether
    // it has one.
    std::vector<long> Headings;
    for (const auto& E : Found)
        if (Heading(E.Tag.Name)) Headings.push_back(E.Tag.Start);
    struct TOpen {
        bool IsHeading;
        int Level;
        long End; // a container's; a heading's, of the container around it
    };
    std::vector<TOpen> Stack;
    std::vector<TOutlineItem> Items;
    for (const auto& E : Found) {
        const std::string& Name = E.Tag.Name;
        const bool IsHeading = Heading(Name);
        const std::optional<std::string_view> Id = AttributeOf(Text, E.Tag, "id");
        if (Sectioning(Name) && !(Id && !Id->empty())) {
            // Finds the first heading after the start tag; Headings must be sorted for this. A
            // section from 100 to 300 with headings at 50 and 120 finds 120 and stays; with 50 and
            // 320 it is left out, and what it holds takes the depth around it.
            const auto It = std::upper_bound(Headings.begin(), Headings.end(), E.Tag.Start);
            if (It == Headings.end() || *It >= E.End) continue;
        }
        const int Level = IsHeading ? Name[1] - '0' : 0;
        while (!Stack.empty()) {
            const TOpen& Top = Stack.back();
            // Containers close where they end, headings also at a heading of the same or a higher
            // rank: after h1, h2, h3 a new h2 closes two and gets depth 1. An open container stops
            // the closing, so a heading inside it leaves those outside open.
            if (Top.End <= E.Tag.Start || (IsHeading && Top.IsHeading && Top.Level >= Level))
                Stack.pop_back();
            else
                break;
        }
        TOutlineItem Item;
        Item.Depth = int(Stack.size());
        Item.Position = E.Tag.Start;
        if (IsHeading) {
            Item.Text = ReadText(Text, E.Tag.End, E.End);
            if (Item.Text.empty()) Item.Text = Name;
        } else {
            Item.Text = Name;
            if (Id && !Id->empty()) Item.Text += " #" + ReadText(*Id, 0, long(Id->size()));
        }
        Item.Text = Shortened(std::move(Item.Text));
        Items.push_back(std::move(Item));
        if (IsHeading) {
            // What follows a heading lies outside its element, so it stays open to the end of the
            // nearest container, or of the text if there is none.
            long Around = LONG_MAX;
            for (auto It = Stack.rbegin(); It != Stack.rend(); ++It)
                if (!It->IsHeading) {
                    Around = It->End;
                    break;
                }
            Stack.push_back({true, Level, Around});
        } else {
            Stack.push_back({false, 0, E.End});
        }
    }
    return Items;
}

} // namespace Orvane
