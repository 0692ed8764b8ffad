/*
 * Picks out of HTML source the words to spell-check in a byte range, each with its place, its
 * decoded text and its language. ReadPageWords sets up a TReader, which finds a start at or before
 * the range and rebuilds the stack of elements open there, from a kept point or from the scanner.
 * From there, runs of text and items of markup are taken in turn: tags push and pop frames, and
 * the top frame says whether a run is read and in which language. Frames name a language by its
 * index in the result's own list, so a kept point stores the name and looks up the index again for
 * each reading.
 */
#include "frames/spell/PageWords.h"

#include "files/Utf8.h"
#include "frames/html/HtmlNames.h"
#include "frames/html/TagScanner.h"

#include <QChar>

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace Orvane::Spell {

namespace {

constexpr size_t None = std::string_view::npos;
// Counted in UTF-8 bytes of the decoded word, not in characters: 60 letters of two bytes each are
// already over it.
constexpr size_t MaxWordBytes = 100;

// A no-break space is not among these, so it does not part tokens; ReadToken still ends a word at
// it, as it is neither letter nor number.
bool Space(char C)
{
    return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\f';
}

bool AsciiLetter(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

bool AsciiDigit(char C)
{
    return C >= '0' && C <= '9';
}

// Changes ASCII letters alone, so the bytes of longer UTF-8 characters pass through as they are
// and a name can be lowered byte by byte.
char Lower(char C)
{
    return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C;
}

std::string LowerCase(std::string_view S)
{
    std::string R(S);
    for (char& C : R) C = Lower(C);
    return R;
}

// Compares exactly: the caller lowers the case of Name first.
bool In(std::string_view Name, std::initializer_list<std::string_view> Names)
{
    return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

// Elements whose content is no prose: code and its kin, and what is not
// shown as text at all.
bool NotProse(std::string_view Name)
{
    return In(Name,
              {"script", "style", "code", "pre", "kbd", "samp", "var", "iframe", "noembed", "noframes", "plaintext"});
}

// The attributes a reader reads (a description's content apart).
bool ForPeople(std::string_view Attribute)
{
    return In(Attribute, {"alt", "title", "placeholder", "aria-label"});
}

// The character at At: its code point, the bytes it takes, and for a
// reference (References on) its text in Decoded (else Decoded is empty).
char32_t CharAt(std::string_view T, size_t At, size_t End, bool References, size_t& Length, std::string& Decoded)
{
    Decoded.clear();
    const auto* P = reinterpret_cast<const unsigned char*>(T.data() + At);
    // The view is cut at End so that a reference cannot take in bytes past it, while At stays an
    // index into T. An '&' that starts no reference falls through and is read as a plain
    // character.
    if (References && *P == '&' && Html::ReadReference(T.substr(0, End), At, Length, Decoded)) {
        const auto* D = reinterpret_cast<const unsigned char*>(Decoded.data());
        // If the decoded text holds several characters, the first decides its kind; ReadToken
        // still appends the whole of Decoded.
        const int L = Utf8SequenceLength(D, Decoded.size());
        return L > 0 ? Utf8Code(D, L) : 0xFFFD;
    }
    const int L = Utf8SequenceLength(P, End - At);
    // A byte that starts no valid sequence counts as one character of its own, so the caller moves
    // on by one; 0xFFFD is no letter and ends a word.
    Length = L > 0 ? size_t(L) : 1;
    return L > 0 ? Utf8Code(P, L) : 0xFFFD;
}

bool Letter(char32_t C)
{
    if (C < 0x80) return AsciiLetter(char(C));
    // Combining marks count as letters, so that an "e" followed by a separate accent does not
    // split its word.
    return QChar::isLetter(C) || QChar::isMark(C);
}

bool Number(char32_t C)
{
    return C < 0x80 ? AsciiDigit(char(C)) : QChar::isNumber(C);
}

bool Apostrophe(char32_t C)
{
    return C == '\'' || C == 0x2019;
}

// A token that is an address, a path, a mail address or a name in code
// rather than words.
bool NotWords(std::string_view Token)
{
    if (Token.find("://") != None || Token.rfind("www.", 0) == 0) return true;
    for (size_t I = 0; I < Token.size(); ++I) {
        const char C = Token[I];
        if (C == '@' || C == '/' || C == '\\' || C == '_' || C == '{' || C == '}') return true;
        // A dot counts only between ASCII letters: "index.html" is dropped whole, while "end."
        // goes on to ReadToken and gives "end".
        if (C == '.' && I > 0 && I + 1 < Token.size() && AsciiLetter(Token[I - 1]) && AsciiLetter(Token[I + 1]))
            return true;
    }
    return false;
}

// The value's bytes in the page, without quotes. Both ends stay None where no '=' follows the
// name; for alt="" they are equal.
struct TAttribute {
    std::string Name; // lower case
    size_t ValueStart = None, ValueEnd = None;
};

// End is the position after the '>', or the text's length for a tag that is not closed. Names are
// in lower case, as In and the frame stack compare them.
struct TStartTag {
    std::string Name;
    size_t End = 0;
    bool SelfClosing = false;
    std::vector<TAttribute> Attributes;
};

// A start tag at Lt as HTML's tokenizer reads it: its name, attributes
// (quoted values may hold '>') and end.
TStartTag ParseStartTag(std::string_view T, size_t Lt)
{
    const size_t N = T.size();
    TStartTag Tag;
    size_t I = Lt + 1;
    while (I < N && !Space(T[I]) && T[I] != '/' && T[I] != '>') Tag.Name += Lower(T[I++]);
    while (I < N) {
        while (I < N && (Space(T[I]) || T[I] == '/')) {
            // A slash counts only directly before the '>'; elsewhere between attributes it is
            // skipped like a blank.
            if (T[I] == '/' && I + 1 < N && T[I + 1] == '>') Tag.SelfClosing = true;
            ++I;
        }
        if (I >= N) break;
        if (T[I] == '>') {
            Tag.End = I + 1;
            return Tag;
        }
        TAttribute A;
        // The first character is taken whatever it is, even '='. Otherwise a stray '=' would stop
        // the loop below at once and the tag's loop would not move on.
        A.Name += Lower(T[I++]);
        while (I < N && !Space(T[I]) && T[I] != '/' && T[I] != '>' && T[I] != '=') A.Name += Lower(T[I++]);
        while (I < N && Space(T[I])) ++I;
        if (I < N && T[I] == '=') {
            ++I;
            while (I < N && Space(T[I])) ++I;
            if (I < N && (T[I] == '"' || T[I] == '\'')) {
                // Without a closing quote the value, and the tag with it, runs to the end of the
                // text.
                const size_t Close = T.find(T[I], I + 1);
                A.ValueStart = I + 1;
                A.ValueEnd = Close == None ? N : Close;
                I = Close == None ? N : Close + 1;
            } else {
                // An unquoted value ends at a blank or '>' but not at '/': in <a href=x/> the
                // value is "x/" and the tag is not self-closing.
                A.ValueStart = I;
                while (I < N && !Space(T[I]) && T[I] != '>') ++I;
                A.ValueEnd = I;
            }
        }
        Tag.Attributes.push_back(std::move(A));
    }
    Tag.End = N;
    return Tag;
}

} // namespace

// One reading of one range. It keeps a view of the page, so the text must outlive it, and it
// writes straight into the TPageWords it was given.
class TReader {
public:
    TReader(std::string_view Text, TPageWords& Out) : T(Text), FOut(Out) {}

    void Read(long From, long To)
    {
        const size_t N = T.size();
        // Both ends are clamped to the text, so a range that reaches outside it reads what there
        // is.
        FTo = size_t(std::clamp(To, 0L, long(N)));
        size_t At = Begin(size_t(std::clamp(From, 0L, long(N))));
        FOut.Start = long(At);
        while (At < N) {
            const size_t Item = NextItem(At);
            if (Item > At) {
                // For "one two three" with To at 5, "two" starts at 4 and is read whole, then the
                // run stops at 8, before "three". Text that is not to be checked is skipped in one
                // step, even past To.
                At = Prose() ? ReadRun(At, Item, Top().Language, true, true) : Item;
                if (At < Item) break; // stopped at the range's end
            }
            // The range's end is tested between items, so a tag that begins before it is read to
            // its end.
            if (At >= N || At >= FTo) break;
            At = ReadItem(At);
        }
        FOut.End = long(std::min(At, N));
    }

    // Scanner has to be set before Read, which uses it without a test. Points may stay null: then
    // each reading asks the scanner and nothing is kept.
    Html::TTagScanner* Scanner = nullptr;
    TReadPoints* Points = nullptr;

private:
    // What an open element means for the text in it. StartElement copies the parent's frame first,
    // so the top frame alone answers for the whole stack.
    struct TFrame {
        std::string Name;
        int Language = 0;
        bool NotProse = false, NoCheck = false, Foreign = false;
    };

    std::string_view T;
    TPageWords& FOut;
    size_t FTo = 0;
    std::vector<TFrame> FStack;
    std::string FDecoded;

    const TFrame& Top() const
    {
        // Stands in when no element is open: prose to be checked, in language 0, the entry "" that
        // each result starts with.
        static const TFrame Page;
        return FStack.empty() ? Page : FStack.back();
    }
    bool Prose() const { return !Top().NotProse && !Top().NoCheck; }

    // Where the reading of a range from From begins, and the elements open
    // there.
    size_t Begin(size_t From)
    {
        // Only a point with exactly this From will do. It gives back both the place and the open
        // elements, so the scanner is not asked at all.
        if (Points)
            for (auto P = Points->FPoints.rbegin(); P != Points->FPoints.rend(); ++P)
                if (P->From == long(From)) {
                    for (const TReadPoints::TFrame& F : P->Open)
                        FStack.push_back({F.Name, LanguageIndex(F.Language), F.NotProse, F.NoCheck, F.Foreign});
                    return size_t(P->At);
                }
        const size_t At = Find(From);
        if (Points) {
            auto& Ps = Points->FPoints;
            // The oldest point makes room, which keeps the list at MaxPoints.
            if (Ps.size() >= TReadPoints::MaxPoints) Ps.erase(Ps.begin());
            TReadPoints::TPoint P{long(From), long(At), {}};
            for (const TFrame& F : FStack)
                P.Open.push_back({F.Name, FOut.Languages[size_t(F.Language)], F.NotProse, F.NoCheck, F.Foreign});
            Ps.push_back(std::move(P));
        }
        return At;
    }

    // Moves From back to where reading can begin without cutting an item or a word, then opens the
    // elements around that place.
    size_t Find(size_t From)
    {
        size_t At = From;
        Html::TTag Tag;
        switch (Scanner->PlaceOf(T, long(From), &Tag)) {
        case Html::TTagScanner::TPlace::Tag:
            At = size_t(Tag.Start);
            break;
        case Html::TTagScanner::TPlace::Comment: {
            // The nearest opening at or before From is taken, whichever of the two kinds comes
            // later.
            const size_t Bang = T.rfind("<!", From), Query = T.rfind("<?", From);
            At = std::max(Bang == None ? 0 : Bang, Query == None ? 0 : Query);
            break;
        }
        case Html::TTagScanner::TPlace::RawText: {
            // Raw text is read only as part of its element, so reading goes back to the start tag
            // and ReadItem takes it from there.
            const auto Open = Scanner->OpenAt(T, long(From));
            if (!Open.empty()) At = size_t(Open.back().Tag.Start);
            break;
        }
        // The walk back ends after 256 bytes, which bounds its cost in a long run without blanks.
        // It also ends at a '>', as a tag may stand right before the word.
        case Html::TTagScanner::TPlace::Text:
            // To the start of the token a word of which may be cut.
            while (At > 0 && From - At < 256 && !Space(T[At - 1]) && T[At - 1] != '>') --At;
            break;
        }
        // Asked for At, not From, as reading begins there. The attributes of these tags lie before
        // the range and are not read for words; their lang and spellcheck still count.
        for (const Html::TOpenElement& E : Scanner->OpenAt(T, long(At)))
            StartElement(ParseStartTag(T, size_t(E.Tag.Start)), false);
        return At;
    }

    // The start of the next tag, comment or declaration from At on; the
    // text's end if none.
    size_t NextItem(size_t At) const
    {
        const size_t N = T.size();
        while (At < N) {
            const void* Lt = std::memchr(T.data() + At, '<', N - At);
            if (!Lt) return N;
            const size_t I = size_t(static_cast<const char*>(Lt) - T.data());
            const char C1 = I + 1 < N ? T[I + 1] : '\0';
            const char C2 = I + 2 < N ? T[I + 2] : '\0';
            // A '<' followed by anything else is text: in "a < b" and "<3" the search goes on
            // behind it.
            if (AsciiLetter(C1) || C1 == '!' || C1 == '?' || (C1 == '/' && AsciiLetter(C2))) return I;
            At = I + 1;
        }
        return N;
    }

    // At must come from NextItem, so that a byte is known to follow the '<'. Returns the position
    // after the item, but for raw text the start of its end tag, which the next round reads to
    // close the frame.
    size_t ReadItem(size_t At)
    {
        const size_t N = T.size();
        const char C1 = T[At + 1];
        if (C1 == '!' || C1 == '?') {
            if (T.compare(At, 4, "<!--") == 0) {
                // The search begins at the opening's own dashes, so "<!-->" is a whole comment of
                // five bytes.
                const size_t Close = T.find("-->", At + 2);
                return Close == None ? N : Close + 3;
            }
            const size_t Close = T.find('>', At + 2);
            return Close == None ? N : Close + 1;
        }
        if (C1 == '/') {
            size_t I = At + 2;
            std::string Name;
            while (I < N && !Space(T[I]) && T[I] != '/' && T[I] != '>') Name += Lower(T[I++]);
            EndElement(Name);
            const size_t Close = T.find('>', I);
            return Close == None ? N : Close + 1;
        }
        const TStartTag Tag = ParseStartTag(T, At);
        // Taken before StartElement changes the top frame. In svg or math a title is an ordinary
        // element, and its content is read as such.
        const bool Foreign = Top().Foreign;
        StartElement(Tag, true);
        if (Foreign || !Html::TTagScanner::IsRawText(Tag.Name)) return Tag.End;
        // Raw text: to its end tag alone.
        const size_t End = RawTextEnd(Tag.End, Tag.Name);
        // Title and textarea decode references, xmp does not. They are read whole even past the
        // range's end, since a later reading could begin only at the start tag again.
        if (Prose() && (Tag.Name == "title" || Tag.Name == "textarea" || Tag.Name == "xmp"))
            ReadRun(Tag.End, End, Top().Language, Tag.Name != "xmp", false);
        return End;
    }

    // The name must end where the tag's name would: for "script", "</SCRIPT >" matches and
    // "</scripts>" does not.
    size_t RawTextEnd(size_t From, const std::string& Name) const
    {
        const size_t N = T.size();
        for (size_t I = T.find("</", From); I != None; I = T.find("</", I + 2)) {
            size_t K = 0;
            while (K < Name.size() && I + 2 + K < N && Lower(T[I + 2 + K]) == Name[K]) ++K;
            const size_t After = I + 2 + K;
            if (K == Name.size() && (After >= N || Space(T[After]) || T[After] == '/' || T[After] == '>')) return I;
        }
        return N;
    }

    // "en_US" and " en-us " both become "en-us" and share an entry. The list only grows, so an
    // index stays valid for the whole reading; an empty value gives 0, no language named.
    int LanguageIndex(std::string_view Value)
    {
        std::string L;
        for (char C : Value) {
            if (Space(C)) continue;
            L += C == '_' ? '-' : Lower(C);
        }
        auto& Ls = FOut.Languages;
        const auto Found = std::find(Ls.begin(), Ls.end(), L);
        if (Found != Ls.end()) return int(Found - Ls.begin());
        Ls.push_back(L);
        return int(Ls.size() - 1);
    }

    std::string_view Value(const TAttribute& A) const
    {
        return A.ValueStart == None ? std::string_view() : T.substr(A.ValueStart, A.ValueEnd - A.ValueStart);
    }

    void StartElement(const TStartTag& Tag, bool ReadAttributes)
    {
        const std::string& Name = Tag.Name;
        if (!Top().Foreign && !FStack.empty()) {
            // The end tags HTML lets a writer leave out, where they matter
            // to the language and the code around the text.
            const std::string& Open = FStack.back().Name;
            // In <p lang="fr">Un<p>One the second p ends the first, so "One" does not inherit
            // French.
            const bool EndsOpen =
                (Name == Open && In(Name, {"p", "li", "option", "tr"})) ||
                (In(Name, {"td", "th", "tr"}) && In(Open, {"td", "th"})) ||
                (In(Name, {"dt", "dd"}) && In(Open, {"dt", "dd"})) ||
                (Open == "p" && In(Name, {"address", "article", "aside",  "blockquote", "div",  "dl",  "fieldset",
                                          "figure",  "footer",  "form",   "h1",         "h2",   "h3",  "h4",
                                          "h5",      "h6",      "header", "hr",         "main", "nav", "ol",
                                          "pre",     "section", "table",  "ul"}));
            if (EndsOpen) FStack.pop_back();
        }
        // NotProse and Foreign, once set, hold for all that is inside, whereas a nearer lang or
        // spellcheck replaces the inherited one.
        TFrame F = Top();
        F.Name = Name;
        F.NotProse = F.NotProse || NotProse(Name);
        F.Foreign = F.Foreign || Name == "svg" || Name == "math";
        bool Description = false;
        for (const TAttribute& A : Tag.Attributes) {
            if (A.Name == "lang" || A.Name == "xml:lang") F.Language = LanguageIndex(DecodeWord(Value(A)));
            // Any value but "false" turns checking on again, so a part of an unchecked element can
            // be checked.
            if (A.Name == "spellcheck") F.NoCheck = LowerCase(Value(A)) == "false";
            if (A.Name == "name" && LowerCase(Value(A)) == "description") Description = true;
        }
        // A second pass, because lang may stand after title, and name after content. Attributes
        // are read even where the element's content is no prose.
        if (ReadAttributes && !F.NoCheck)
            for (const TAttribute& A : Tag.Attributes)
                if (A.ValueStart != None &&
                    (ForPeople(A.Name) || (Name == "meta" && Description && A.Name == "content")))
                    ReadRun(A.ValueStart, A.ValueEnd, F.Language, true, false);
        // These have no end tag to pop a frame. Outside svg and math the slash in <div/> means
        // nothing, and the div stays open.
        if (F.Foreign ? Tag.SelfClosing : Html::TTagScanner::IsVoid(Name)) return;
        if (FStack.size() < Html::TTagScanner::MaxDepth) FStack.push_back(std::move(F));
    }

    // Closes the nearest element of that name with all that is open inside it; an end tag that
    // matches nothing is ignored.
    void EndElement(const std::string& Name)
    {
        for (size_t I = FStack.size(); I-- > 0;)
            if (FStack[I].Name == Name) {
                FStack.resize(I);
                return;
            }
    }

    // The words of the text from At to End, in Language; Stoppable: it may
    // end at a token's end at the range's end. Returns where it ended.
    size_t ReadRun(size_t At, size_t End, int Language, bool References, bool Stoppable)
    {
        while (At < End) {
            if (Space(T[At])) {
                ++At;
                continue;
            }
            if (Stoppable && At >= FTo) return At;
            size_t TokenEnd = At;
            while (TokenEnd < End && !Space(T[TokenEnd])) ++TokenEnd;
            // The token is judged whole, before it is split into words: "me@here" gives nothing,
            // rather than "me" and "here".
            if (!NotWords(T.substr(At, TokenEnd - At))) ReadToken(At, TokenEnd, Language, References);
            At = TokenEnd;
        }
        return End;
    }

    // Splits a token into words at what is neither letter, number nor an apostrophe within a word:
    // "(well-known)" gives "well" and "known".
    void ReadToken(size_t At, size_t End, int Language, bool References)
    {
        TPageWord W;
        bool Digits = false, HasLower = false;
        int Letters = 0;
        // Hands on the word gathered so far, if it qualifies, and starts afresh. "HTML" is dropped
        // for having no lower-case letter, "I" passes as a single letter, and "mp3" is dropped for
        // its digit.
        auto Finish = [&] {
            // No word of a language runs past Hunspell's limit (100 bytes):
            // a longer run of letters is not prose, and is not handed on.
            if (!W.Word.empty() && W.Word.size() <= MaxWordBytes && !Digits && (HasLower || Letters < 2)) {
                W.Language = Language;
                FOut.Words.push_back(std::move(W));
            }
            W = TPageWord();
            Digits = HasLower = false;
            Letters = 0;
        };
        while (At < End) {
            size_t Length = 1;
            const char32_t C = CharAt(T, At, End, References, Length, FDecoded);
            const bool InWord = !W.Word.empty();
            if (Letter(C) || Number(C)) {
                if (!InWord) W.Start = long(At);
                if (Number(C)) Digits = true;
                if (Letter(C)) ++Letters;
                if (QChar::isLower(C)) HasLower = true;
                // For "caf&eacute;" Word grows to the five bytes of "café", while Start and End
                // span the eleven bytes in the page.
                if (FDecoded.empty())
                    W.Word.append(T.data() + At, Length);
                else
                    W.Word += FDecoded;
                W.End = long(At + Length);
            } else if (InWord && Apostrophe(C)) {
                // Inside a word ("don't"), in the form dictionaries spell it.
                size_t Next = 0;
                std::string After;
                // A look ahead by one character, with 0 at the token's end. In "don't" a letter
                // follows and the word goes on; in "dogs'" none does, and End stays before the
                // apostrophe.
                const char32_t D = At + Length < End ? CharAt(T, At + Length, End, References, Next, After) : 0;
                if (!Letter(D)) {
                    Finish();
                } else {
                    W.Word += '\'';
                }
            } else {
                Finish();
            }
            At += Length;
        }
        Finish();
    }
};

// A point whose From equals Position stays. Typing at 120 in a line that starts at 100 keeps the
// line's point, and this is what saves the scanner's walk.
void TReadPoints::Changed(long Position)
{
    // A place's reading depends on the text before it alone.
    FPoints.erase(std::remove_if(FPoints.begin(), FPoints.end(), [&](const TPoint& P) { return P.From > Position; }),
                  FPoints.end());
}

TPageWords ReadPageWords(std::string_view Text, long From, long To, Html::TTagScanner& Scanner, TReadPoints* Points)
{
    TPageWords Out;
    TReader Reader(Text, Out);
    Reader.Scanner = &Scanner;
    Reader.Points = Points;
    Reader.Read(From, To);
    return Out;
}

// Gives the same form as TPageWord::Word, with the curly apostrophe made straight, so that bytes
// taken from the page can be compared with a word read here.
std::string DecodeWord(std::string_view Bytes)
{
    std::string Out, Decoded;
    for (size_t At = 0; At < Bytes.size();) {
        size_t Length = 1;
        const char32_t C = CharAt(Bytes, At, Bytes.size(), true, Length, Decoded);
        if (C == 0x2019)
            Out += '\'';
        else if (!Decoded.empty())
            Out += Decoded;
        else
            Out.append(Bytes.data() + At, Length);
        At += Length;
    }
    return Out;
}

} // namespace Orvane::Spell
