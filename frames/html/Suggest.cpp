/*
 * Works out what can be typed at a caret in HTML, and which stretch of the text around it is CSS.
 * SuggestAt tries the cases in a fixed order: a character reference, an element's name, an end
 * tag, then an attribute's value or name inside a start tag. The first case that fits fills the
 * result's kind, the offset where the typed part starts, that part, and the list to choose from; a
 * result returned early stays empty. ValueAt finds the attribute value at the caret for both
 * SuggestAt and CssAt. The scanner must be in step with Text, as it resumes from places it
 * remembers.
 */
#include "frames/html/Suggest.h"

#include "frames/html/HtmlNames.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace Orvane::Html {

namespace {

bool Space(char C)
{
    return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\f';
}

bool Alnum(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9');
}

// Colon, dot, hyphen and underscore count, so a name like xlink:href is one word when SuggestAt
// steps back from the caret.
bool NameChar(char C)
{
    return Alnum(C) || C == '-' || C == '_' || C == ':' || C == '.';
}

std::string Lower(std::string_view S)
{
    std::string R(S);
    for (char& C : R)
        if (C >= 'A' && C <= 'Z') C = char(C - 'A' + 'a');
    return R;
}

// A character that shows by itself: not a space, a control or a mark that
// would join the name before it.
bool Visible(std::string_view Utf8)
{
    const QString T = QString::fromUtf8(Utf8.data(), int(Utf8.size()));
    if (T.isEmpty() || T.at(0).category() == QChar::Mark_NonSpacing || T.at(0).category() == QChar::Mark_Enclosing)
        return false;
    // A character beyond the 16-bit range is two surrogates here, and neither is printable alone,
    // so they are let through.
    for (const QChar C : T)
        if (C.isSpace() || (!C.isPrint() && !C.isSurrogate()) || C.category() == QChar::Mark_NonSpacing) return false;
    return true;
}

// Attributes whose value names a file.
bool LinkAttribute(std::string_view Name)
{
    for (std::string_view A : {"href", "src", "srcset", "action", "poster", "data", "formaction", "cite"})
        if (Name == A) return true;
    return false;
}

// The files and folders that Typed's folder part names, relative to
// Folder, for the rest of Typed to pick from.
void AddPaths(const std::string& Folder, std::string_view Typed, TSuggestions& Out, long ValueStart)
{
    // Only a relative path is looked up: not a URL, an absolute path, a
    // fragment or a query.
    if (Folder.empty() || Typed.find(':') != std::string_view::npos || (!Typed.empty() && Typed[0] == '/') ||
        Typed.find_first_of("#?\\") != std::string_view::npos)
        return;
    const size_t Slash = Typed.rfind('/');
    // For "img/lo" with ValueStart 100, Slash is 3: Part is "img/", From becomes 104 and the typed
    // rest is "lo".
    const std::string_view Part = Slash == std::string_view::npos ? std::string_view() : Typed.substr(0, Slash + 1);
    const QString Decoded = QUrl::fromPercentEncoding(QByteArray(Part.data(), int(Part.size())));
    // Names on disk are not percent-escaped, so "my%20pics/" must be decoded before the folder is
    // looked up. An empty part lists Folder itself.
    const QDir Dir(QDir(QString::fromStdString(Folder)).filePath(Decoded.isEmpty() ? QStringLiteral(".") : Decoded));
    // Out has not been touched yet, so a folder that does not exist yields no suggestions.
    if (!Dir.exists()) return;
    Out.Kind = TSuggestions::TKind::Path;
    Out.From = ValueStart + long(Slash == std::string_view::npos ? 0 : Slash + 1);
    Out.Typed = std::string(Typed.substr(Slash == std::string_view::npos ? 0 : Slash + 1));
    auto All = std::make_shared<std::vector<TSuggestion>>();
    // The filter below leaves out the parent folder, so it is put in by hand, ahead of the
    // entries.
    All->push_back({"../", "../", 0});
    // Hidden files are listed once the typed name begins with a dot.
    const bool Hidden = !Out.Typed.empty() && Out.Typed[0] == '.';
    QDir::Filters Filters = QDir::AllEntries | QDir::NoDotAndDotDot;
    if (Hidden) Filters |= QDir::Hidden;
    const QFileInfoList Entries = Dir.entryInfoList(Filters, QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& E : Entries) {
        const QString Name = E.fileName() + (E.isDir() ? QStringLiteral("/") : QString());
        // What a URL may not hold as it is, a quote above all, is escaped.
        const QByteArray Encoded = QUrl::toPercentEncoding(Name, "/!$&'()*+,;=:@-._~");
        All->push_back({Name.toStdString(), Encoded.toStdString(), 0});
    }
    Out.All = std::move(All);
}

// The attribute of Tag whose value Caret is in: its name (lower case),
// where its value starts and the quote around it ('\0' for none). False
// when the caret is elsewhere in the tag.
struct TValueAt {
    std::string Attribute;
    long ValueStart = -1;
    char Quote = '\0';
};

// Reads the attributes in order from the tag's name and looks at nothing from Caret on, so the
// rest of the tag may be unfinished. The caller must have made sure that Caret is inside Tag and
// past its name.
bool ValueAt(std::string_view Text, const TTag& Tag, long Caret, TValueAt& At)
{
    long P = Tag.NameEnd;
    auto SkipSpace = [&] {
        while (P < Caret && (Space(Text[size_t(P)]) || Text[size_t(P)] == '/')) ++P;
    };
    while (P < Caret) {
        SkipSpace();
        if (P >= Caret) break;
        const long NameStart = P;
        while (P < Caret && !Space(Text[size_t(P)]) && Text[size_t(P)] != '=' && Text[size_t(P)] != '/') ++P;
        if (P == Caret) break; // the caret ends an attribute's name
        const std::string Attribute = Lower(Text.substr(size_t(NameStart), size_t(P - NameStart)));
        while (P < Caret && Space(Text[size_t(P)])) ++P;
        // An attribute without a value, such as disabled, ends here, and P already stands at the
        // next name.
        if (P == Caret || Text[size_t(P)] != '=') continue;
        ++P;
        while (P < Caret && Space(Text[size_t(P)])) ++P;
        long ValueStart = P;
        char Quote = '\0';
        // With the caret right after '=', or after spaces that follow it, the value is empty and
        // starts at the caret.
        bool InValue = P == Caret;
        if (!InValue && (Text[size_t(P)] == '"' || Text[size_t(P)] == '\'')) {
            Quote = Text[size_t(P)];
            // The search stops at the caret: a closing quote found before it means the value is
            // over, while one at the caret leaves the caret inside.
            const size_t Close = Text.substr(0, size_t(Caret)).find(Quote, size_t(P + 1));
            ValueStart = P + 1;
            if (Close == std::string_view::npos)
                InValue = true;
            else
                P = long(Close) + 1;
        } else if (!InValue) {
            while (P < Caret && !Space(Text[size_t(P)])) ++P;
            // Only a space ends an unquoted value here, so reaching the caret without one means
            // the caret is in the value or at its end.
            InValue = P == Caret;
        }
        if (!InValue) continue;
        At = {Attribute, ValueStart, Quote};
        return true;
    }
    return false;
}

} // namespace

TSuggestions SuggestAt(TTagScanner& Scanner, std::string_view Text, long Caret, const std::string& Folder)
{
    TSuggestions Out;
    const long N = long(Text.size());
    if (Caret < 0 || Caret > N) return Out;
    // Not in the middle of a word.
    if (Caret < N && NameChar(Text[size_t(Caret)])) return Out;
    // Start of the word before the caret, at most 64 bytes back, which bounds the work in a long
    // run of name characters.
    long A = Caret;
    while (A > 0 && Caret - A < 64 && NameChar(Text[size_t(A - 1)])) --A;
    const std::string_view Word = Text.substr(size_t(A), size_t(Caret - A));

    // A character reference.
    long R = Caret;
    while (R > 0 && Caret - R < 40 && Alnum(Text[size_t(R - 1)])) --R;
    // A numeric reference does not get in here: in "&#38" the step back stops at '#', which is not
    // '&'.
    if (R > 0 && Text[size_t(R - 1)] == '&') {
        // In a comment or raw text an '&' is left alone, and the cases below are tried.
        const TTagScanner::TPlace P = Scanner.PlaceOf(Text, R - 1);
        if (P == TTagScanner::TPlace::Text || P == TTagScanner::TPlace::Tag) {
            Out.Kind = TSuggestions::TKind::Reference;
            Out.From = R;
            Out.Typed = std::string(Text.substr(size_t(R), size_t(Caret - R)));
            // Built at the first use, then shared by every later result through the pointer to
            // const, so no list is copied for each key typed.
            static const auto References = [] {
                auto All = std::make_shared<std::vector<TSuggestion>>();
                for (const TCharacterReference& Ref : CharacterReferences()) {
                    std::string Label(Ref.Name);
                    // The character itself beside its name, when it shows as one.
                    if (Visible(Ref.Text)) Label += "  " + std::string(Ref.Text);
                    All->push_back({Label, std::string(Ref.Name) + ';', 0});
                }
                return std::shared_ptr<const std::vector<TSuggestion>>(std::move(All));
            }();
            Out.All = References;
            return Out;
        }
    }

    // An element's name, or an end tag's.
    if (A > 0 && Text[size_t(A - 1)] == '<' && (Word.empty() || Alnum(Word[0]))) {
        // The scanner counts the position of a tag's own '<' as outside that tag. Anything but
        // Text here therefore means that the '<' lies in a comment, raw text or another tag's
        // value.
        if (Scanner.PlaceOf(Text, A - 1) != TTagScanner::TPlace::Text) return Out;
        Out.Kind = TSuggestions::TKind::Element;
        Out.From = A;
        Out.Typed = std::string(Word);
        static const auto Elements = [] {
            auto All = std::make_shared<std::vector<TSuggestion>>();
            for (std::string_view E : ElementNames()) All->push_back({std::string(E), std::string(E), 0});
            return std::shared_ptr<const std::vector<TSuggestion>>(std::move(All));
        }();
        Out.All = Elements;
        return Out;
    }
    if (A > 1 && Text[size_t(A - 1)] == '/' && Text[size_t(A - 2)] == '<') {
        const TTagScanner::TPlace P = Scanner.PlaceOf(Text, A - 2);
        // Raw text is allowed because "</scr" does not yet end a script, so the scanner still
        // counts it as the script's content.
        if (P != TTagScanner::TPlace::Text && P != TTagScanner::TPlace::RawText) return Out;
        const std::vector<TOpenElement> Open = Scanner.OpenAt(Text, A - 2);
        if (Open.empty()) return Out;
        const TTag& T = Open.back().Tag;
        // Taken from the text, as the scanner's Name is in lower case: "<DIV>" is offered "DIV>".
        const std::string Name(Text.substr(size_t(T.NameStart), size_t(T.NameEnd - T.NameStart)));
        Out.Kind = TSuggestions::TKind::EndTag;
        Out.From = A;
        Out.Typed = std::string(Word);
        Out.All = std::make_shared<std::vector<TSuggestion>>(std::vector<TSuggestion>{{Name, Name + '>', 0}});
        return Out;
    }

    // Inside a start tag: an attribute's name, or its value.
    TTag Tag;
    // A caret still in the tag's name was dealt with above, and an end tag is offered no
    // attributes.
    if (Scanner.PlaceOf(Text, Caret, &Tag) != TTagScanner::TPlace::Tag || Tag.Closing || Caret <= Tag.NameEnd)
        return Out;
    if (TValueAt V; ValueAt(Text, Tag, Caret, V)) {
        const std::string& Attribute = V.Attribute;
        long ValueStart = V.ValueStart;
        std::string_view Value = Text.substr(size_t(ValueStart), size_t(Caret - ValueStart));
        if (LinkAttribute(Attribute)) {
            // In srcset, the URL after the last comma.
            if (Attribute == "srcset") {
                const size_t Comma = Value.rfind(',');
                if (Comma != std::string_view::npos) {
                    // For "a.png 1x, b" with ValueStart 50, the comma is at 8: ValueStart becomes
                    // 59, then 60 past the space, and Value is "b". Both must move together, since
                    // AddPaths adds its slash offset to ValueStart.
                    ValueStart += long(Comma) + 1;
                    Value.remove_prefix(Comma + 1);
                }
                while (!Value.empty() && Space(Value[0])) {
                    Value.remove_prefix(1);
                    ++ValueStart;
                }
                if (Value.find(' ') != std::string_view::npos) return Out; // at its width
            }
            AddPaths(Folder, Value, Out, ValueStart);
            return Out;
        }
        const auto& Keywords = KeywordsOf(Tag.Name, Attribute);
        if (Keywords.empty()) return Out;
        // A list of keywords: the one after the last space.
        const size_t Last = Value.find_last_of(" \t\n");
        if (Last != std::string_view::npos) {
            // With "noopener nore" only "nore" is matched and replaced; the keywords before it
            // stay.
            ValueStart += long(Last) + 1;
            Value.remove_prefix(Last + 1);
        }
        Out.Kind = TSuggestions::TKind::Keyword;
        Out.From = ValueStart;
        Out.Typed = std::string(Value);
        auto All = std::make_shared<std::vector<TSuggestion>>();
        for (std::string_view K : Keywords) All->push_back({std::string(K), std::string(K), 0});
        Out.All = std::move(All);
        return Out;
    }
    // An attribute's name: after a space, and what is typed of it.
    if (A == 0 || !Space(Text[size_t(A - 1)])) return Out;
    Out.Kind = TSuggestions::TKind::Attribute;
    Out.From = A;
    Out.Typed = std::string(Word);
    // A vector of this call's own, so adding the global names does not alter the element's list.
    std::vector<std::string_view> Names = AttributesOf(Tag.Name);
    const auto& Global = GlobalAttributes();
    Names.insert(Names.end(), Global.begin(), Global.end());
    // unique drops equal neighbours only, so the sort has to come first for a name in both lists
    // to appear once.
    std::sort(Names.begin(), Names.end());
    Names.erase(std::unique(Names.begin(), Names.end()), Names.end());
    auto All = std::make_shared<std::vector<TSuggestion>>();
    for (std::string_view Name : Names) All->push_back({std::string(Name), std::string(Name) + "=\"\"", 1});
    Out.All = std::move(All);
    return Out;
}

// Range is written only when the result is true. It covers the whole value or style content around
// Caret, not just the part before it.
bool CssAt(TTagScanner& Scanner, std::string_view Text, long Caret, Css::TCssRange& Range)
{
    const long N = long(Text.size());
    if (Caret < 0 || Caret > N) return false;
    TTag Tag;
    const TTagScanner::TPlace Place = Scanner.PlaceOf(Text, Caret, &Tag);
    if (Place == TTagScanner::TPlace::Comment) return false;
    if (Place == TTagScanner::TPlace::Tag) {
        TValueAt V;
        if (Tag.Closing || Caret <= Tag.NameEnd || !ValueAt(Text, Tag, Caret, V) || V.Attribute != "style")
            return false;
        long End = Caret;
        if (V.Quote != '\0') {
            // ValueAt found no such quote before the caret, so the first one from the caret on
            // closes the value. An unclosed value runs to the text's end.
            const size_t Close = Text.find(V.Quote, size_t(Caret));
            End = Close == std::string_view::npos ? N : long(Close);
        } else {
            while (End < N && !Space(Text[size_t(End)]) && Text[size_t(End)] != '>') ++End;
        }
        Range = {V.ValueStart, End, Css::TCssRange::TMode::Declarations, V.Quote};
        return true;
    }
    // A style's content, or the caret at its end, just before its end tag
    // (which the scanner counts as text).
    auto EndTagAt = [&](long P) { return P + 7 <= N && Lower(Text.substr(size_t(P), 7)) == "</style"; };
    if (Place == TTagScanner::TPlace::Text && !EndTagAt(Caret)) return false;
    const std::vector<TOpenElement> Open = Scanner.OpenAt(Text, Caret);
    // Other raw text, such as a script or a textarea, gets this far too and is turned away by its
    // element's name.
    if (Open.empty() || Open.back().Tag.Name != "style") return false;
    long End = Caret;
    while (End < N && !EndTagAt(End)) {
        // Starting one past End steps over a '<' that begins something else; otherwise the loop
        // would find the same one again.
        const size_t Lt = Text.find('<', size_t(End) + 1);
        End = Lt == std::string_view::npos ? N : long(Lt);
    }
    // The range starts just past the '>' of the style's start tag and stops before its end tag, or
    // at the text's end when there is none.
    Range = {Open.back().Tag.End, End, Css::TCssRange::TMode::Stylesheet, '\0'};
    return true;
}

} // namespace Orvane::Html
