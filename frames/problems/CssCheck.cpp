#include "frames/problems/CssCheck.h"

#include "files/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace Orvane {

namespace {

bool StartsWithNoCase(std::string_view T, size_t At, const char* What)
{
    const size_t N = std::strlen(What);
    if (At + N > T.size()) return false;
    for (size_t I = 0; I < N; ++I)
        if (std::tolower(static_cast<unsigned char>(T[At + I])) != What[I]) return false;
    return true;
}

bool NameEnds(std::string_view T, size_t At)
{
    return At >= T.size() || std::strchr(" \t\r\n\f/>", T[At]);
}

// The end of the start tag from At (just past the tag's name): the index
// of its '>', or T.size(). Each style attribute's value on the way is a
// piece.
size_t StartTagEnd(std::string_view T, size_t At, std::vector<TCssPiece>* Pieces)
{
    const auto Space = [](char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\f'; };
    size_t I = At;
    while (I < T.size()) {
        while (I < T.size() && (Space(T[I]) || T[I] == '/')) ++I;
        if (I >= T.size() || T[I] == '>') return I;
        const size_t Name = I;
        while (I < T.size() && !Space(T[I]) && T[I] != '/' && T[I] != '>' && T[I] != '=') ++I;
        const bool Style = I - Name == 5 && StartsWithNoCase(T, Name, "style");
        size_t J = I;
        while (J < T.size() && Space(T[J])) ++J;
        if (J >= T.size() || T[J] != '=') continue;
        I = J + 1;
        while (I < T.size() && Space(T[I])) ++I;
        size_t From = I, To = 0;
        if (I < T.size() && (T[I] == '"' || T[I] == '\'')) {
            const size_t Close = T.find(T[I], I + 1);
            From = I + 1;
            To = Close == std::string_view::npos ? T.size() : Close;
            I = Close == std::string_view::npos ? T.size() : Close + 1;
        } else {
            while (I < T.size() && !Space(T[I]) && T[I] != '>') ++I;
            To = I;
        }
        if (Style && Pieces && T.substr(From, To - From).find_first_not_of(" \t\r\n\f") != std::string_view::npos)
            Pieces->push_back({From, To - From, true});
    }
    return T.size();
}

// Lines and columns of the text's places, for places in increasing order:
// each is counted on from the one before. A line ends at LF, CR LF or CR;
// a column is a character, a tab one.
class TPlaces {
public:
    explicit TPlaces(std::string_view Text) : FText(Text) {}
    void At(size_t Offset, int& Line, int& Column)
    {
        Offset = std::min(Offset, FText.size());
        for (; FAt < Offset; ++FAt) {
            const auto C = static_cast<unsigned char>(FText[FAt]);
            if (C == '\n' && FAt > 0 && FText[FAt - 1] == '\r') continue;
            if (C == '\r' || C == '\n') {
                ++FLine;
                FColumn = 1;
            } else if (!Utf8Trail(C)) {
                ++FColumn;
            }
        }
        Line = FLine;
        Column = FColumn;
    }

private:
    std::string_view FText;
    size_t FAt = 0;
    int FLine = 1, FColumn = 1;
};

// The byte in Text that UTF-16 offset Units is at, counted from From (at
// UnitsThere units): the engine counts in UTF-16 code units, a character
// beyond the BMP (four bytes of UTF-8) as two.
size_t ByteOf(std::string_view Text, size_t From, int UnitsThere, int Units)
{
    size_t I = From;
    int U = UnitsThere;
    while (I < Text.size() && U < Units) {
        const auto C = static_cast<unsigned char>(Text[I]);
        U += C >= 0xF0 ? 2 : 1;
        ++I;
        while (I < Text.size() && Utf8Trail(static_cast<unsigned char>(Text[I]))) ++I;
    }
    return I;
}

bool EndsWith(const std::string& S, std::string_view End)
{
    return S.size() >= End.size() && std::string_view(S).substr(S.size() - End.size()) == End;
}

TProblemKind KindOf(TScriptRowKind K)
{
    return K == TScriptRowKind::Error ? TProblemKind::Error : TProblemKind::Warning;
}

void Add(std::vector<TProblem>& Found, TScriptCheckRoom* Room, TProblem P)
{
    if (Room) {
        if (Room->Room == 0) {
            ++Room->Beyond;
            return;
        }
        --Room->Room;
    }
    Found.push_back(std::move(P));
}

// One row that says the worker gave no answer, for a document of its own
// (Stopped) or a page's CSS.
TProblem NotChecked(TScriptEnd End, const std::string& Why, bool OfPage, const char* What)
{
    if (End == TScriptEnd::Stopped)
        return {TProblemKind::Error,
                0,
                0,
                std::string(OfPage ? "The CSS check stopped: " : "The check stopped: ") + Why,
                {}};
    return {TProblemKind::Error, 0, 0, std::string("The ") + What + " could not be checked: " + Why, {}};
}

// Checks the piece of Text (the document) at Piece, its rows at Text's
// places; false when cancelled, End the job's end otherwise.
bool CheckPiece(std::string_view Text, const TCssPiece& Piece, TPlaces& Places, std::vector<TProblem>& Found,
                const std::atomic<bool>* Cancel, const TScriptLimits& Limits, TScriptCheckRoom* Room, TScriptEnd& End,
                std::string& Why)
{
    TScriptAnswer Answer;
    End = RunScriptJob(JobCheckCss, Piece.Declarations ? "declarations" : "stylesheet",
                       Text.substr(Piece.Offset, Piece.Size), Limits, Cancel, Answer, Why);
    if (End == TScriptEnd::Cancelled) return false;
    if (End != TScriptEnd::Done) return true;
    const std::string_view In = Text.substr(Piece.Offset, Piece.Size);
    size_t Byte = 0;
    int Units = 0;
    for (const TScriptRow& R : Answer.Rows) {
        TProblem P;
        P.Kind = KindOf(R.Kind);
        P.Message = R.Message;
        if (R.Offset >= Units) {
            Byte = ByteOf(In, Byte, Units, R.Offset);
            Units = R.Offset;
        }
        Places.At(Piece.Offset + (R.Offset >= 0 ? Byte : 0), P.Line, P.Column);
        Add(Found, Room, std::move(P));
    }
    return true;
}

} // namespace

std::vector<TCssPiece> CssInPage(std::string_view T)
{
    std::vector<TCssPiece> Pieces;
    auto Closing = [&](size_t From, const char* Name) {
        for (size_t I = T.find('<', From); I != std::string_view::npos; I = T.find('<', I + 1))
            if (I + 1 < T.size() && T[I + 1] == '/' && StartsWithNoCase(T, I + 2, Name) &&
                NameEnds(T, I + 2 + std::strlen(Name)))
                return I;
        return T.size();
    };
    size_t I = T.find('<');
    while (I != std::string_view::npos && I < T.size()) {
        size_t Next = I + 1;
        if (T.compare(I, 4, "<!--") == 0) {
            const size_t End = T.find("-->", I + 4);
            Next = End == std::string_view::npos ? T.size() : End + 3;
        } else if (I + 1 < T.size() && std::isalpha(static_cast<unsigned char>(T[I + 1]))) {
            size_t NameEnd = I + 1;
            while (!NameEnds(T, NameEnd)) ++NameEnd;
            const std::string_view Name = T.substr(I + 1, NameEnd - I - 1);
            const size_t Gt = StartTagEnd(T, NameEnd, &Pieces);
            Next = Gt + 1;
            auto Is = [&](const char* N) { return Name.size() == std::strlen(N) && StartsWithNoCase(T, I + 1, N); };
            if (Gt < T.size() && (Is("style") || Is("script") || Is("textarea") || Is("title"))) {
                const char* Raw = Is("style")      ? "style"
                                  : Is("script")   ? "script"
                                  : Is("textarea") ? "textarea"
                                                   : "title";
                const size_t End = Closing(Gt + 1, Raw);
                if (Is("style") &&
                    T.substr(Gt + 1, End - Gt - 1).find_first_not_of(" \t\r\n\f") != std::string_view::npos)
                    Pieces.push_back({Gt + 1, End - Gt - 1, false});
                Next = End;
            }
        }
        if (Next >= T.size()) break;
        I = T.find('<', Next);
    }
    return Pieces;
}

bool CheckStylesheet(std::string_view Text, std::vector<TProblem>& Found, const std::atomic<bool>* Cancel,
                     const TScriptLimits& Limits, TScriptCheckRoom* Room)
{
    TPlaces Places(Text);
    TScriptEnd End = TScriptEnd::Done;
    std::string Why;
    if (!CheckPiece(Text, {0, Text.size(), false}, Places, Found, Cancel, Limits, Room, End, Why)) return false;
    if (End != TScriptEnd::Done) Found.assign(1, NotChecked(End, Why, false, "stylesheet"));
    return true;
}

bool CheckPageCss(std::string_view Page, std::vector<TProblem>& Found, const std::atomic<bool>* Cancel,
                  const TScriptLimits& Limits, TScriptCheckRoom* Room)
{
    TPlaces Places(Page);
    for (const TCssPiece& Piece : CssInPage(Page)) {
        TScriptEnd End = TScriptEnd::Done;
        std::string Why;
        if (!CheckPiece(Page, Piece, Places, Found, Cancel, Limits, Room, End, Why)) return false;
        if (End != TScriptEnd::Done) {
            // The rest of the page's CSS would fare no better.
            Found.push_back(NotChecked(End, Why, true, "CSS"));
            break;
        }
    }
    return true;
}

bool CheckScript(std::string_view Text, bool Module, std::vector<TProblem>& Found, const std::atomic<bool>* Cancel,
                 const TScriptLimits& Limits)
{
    // Qt 6.4's engine compiles a module only by loading it from a file and
    // running it, its imports first: that would run the document's code,
    // and read the files it names. A module's syntax is left unchecked.
    if (Module) return true;
    TScriptAnswer Answer;
    std::string Why;
    const TScriptEnd End = RunScriptJob(JobCheckJs, "script", Text, Limits, Cancel, Answer, Why);
    if (End == TScriptEnd::Cancelled) return false;
    if (End != TScriptEnd::Done) {
        Found.assign(1, NotChecked(End, Why, false, "script"));
        return true;
    }
    for (const TScriptRow& R : Answer.Rows) {
        // A script that declares imports or exports is a module, whatever
        // its name (a page loads it as one): the classic compile's word on
        // the first of them is no fault of it, and a module is not checked.
        if (EndsWith(R.Message, "Unexpected token `import'") || EndsWith(R.Message, "Unexpected token `export'"))
            continue;
        Found.push_back({KindOf(R.Kind), R.Line, 0, R.Message, {}});
    }
    return true;
}

} // namespace Orvane
