/*
 * Recognises a colour at the very start of a piece of CSS text and gives it as 0xRRGGBB with the
 * number of bytes it took. ColourAt looks at the first character or word and passes the text to
 * the hex reader, to the function reader or to a binary search in the table of names. For a
 * function, a small cursor-based parser collects the numbers with their units, which are then
 * checked and converted. Alpha is read so that the length is right, but it does not reach the
 * result. Length and Rgb are written only on success, and no state is kept between calls.
 */
#include "frames/css/CssColours.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Orvane::Css {

namespace {

bool WordChar(char C)
{
    // Bytes from 0x80 up, the parts of a multi-byte UTF-8 character, belong to a word. The cast is
    // needed because char may be signed.
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '-' || C == '_' ||
           static_cast<unsigned char>(C) >= 0x80;
}

int Hex(char C)
{
    if (C >= '0' && C <= '9') return C - '0';
    // Setting bit 0x20 turns 'A' to 'F' into 'a' to 'f', so one range test serves both cases.
    C = char(C | 0x20);
    return C >= 'a' && C <= 'f' ? C - 'a' + 10 : -1;
}

char Lower(char C)
{
    return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C;
}

bool HexColour(std::string_view T, size_t& Length, unsigned& Rgb)
{
    size_t N = 1;
    while (N < T.size() && Hex(T[N]) >= 0) ++N;
    const size_t Digits = N - 1;
    // The digits must be the whole word: "#12345" fails on its count, "#abcg" because a word
    // character follows its three digits.
    if ((Digits != 3 && Digits != 4 && Digits != 6 && Digits != 8) || (N < T.size() && WordChar(T[N]))) return false;
    auto Digit = [&](size_t I) { return unsigned(Hex(T[1 + I])); };
    // A short form doubles each digit, as 0xA * 0x11 is 0xAA: "#1af" gives 0x11AAFF. The alpha
    // digits of the four and eight digit forms count only towards Length.
    if (Digits <= 4)
        Rgb = (Digit(0) * 0x11) << 16 | (Digit(1) * 0x11) << 8 | Digit(2) * 0x11;
    else
        Rgb = (Digit(0) << 20) | (Digit(1) << 16) | (Digit(2) << 12) | (Digit(3) << 8) | (Digit(4) << 4) | Digit(5);
    Length = N;
    return true;
}

// A number of a colour function, with its unit: "%", an angle's, or none.
struct TNumber {
    double Value = 0;
    // In lower case; empty for a bare number.
    std::string Unit;
};

// A cursor, P, moves over T. Take and Number leave it where it was when they fail, so another
// reading can be tried from the same place.
class TArguments {
public:
    explicit TArguments(std::string_view Text) : T(Text) {}

    // The numbers between the parentheses starting at At ('('): three,
    // then perhaps an alpha, all separated by commas or all by spaces
    // (the alpha then after a '/'). False for anything else.
    bool Read(size_t At, TNumber (&Out)[4], int& Count, size_t& End)
    {
        P = At + 1;
        Blank();
        if (!Number(Out[0])) return false;
        Count = 1;
        Blank();
        // What follows the first number settles the style for the whole list, so "rgb(1, 2 3)" and
        // "rgb(1 2, 3)" are both refused.
        const bool Commas = Take(',');
        for (int I = 1; I < 3; ++I) {
            Blank();
            if (!Number(Out[I])) return false;
            ++Count;
            Blank();
            // The comma after the third number is left alone here, since it announces an alpha.
            if (Commas && I < 2 && !Take(',')) return false;
        }
        // Once the separator is taken an alpha must follow: "rgb(1,2,3,)" fails.
        if (Commas ? Take(',') : Take('/')) {
            Blank();
            if (!Number(Out[3])) return false;
            Count = 4;
            Blank();
        }
        if (!Take(')')) return false;
        End = P;
        return true;
    }

private:
    std::string_view T;
    size_t P = 0;
    void Blank()
    {
        while (P < T.size() && (T[P] == ' ' || T[P] == '\t' || T[P] == '\r' || T[P] == '\n')) ++P;
    }
    bool Take(char C)
    {
        if (P < T.size() && T[P] == C) {
            ++P;
            return true;
        }
        return false;
    }
    bool Number(TNumber& N)
    {
        const size_t From = P;
        if (P < T.size() && (T[P] == '+' || T[P] == '-')) ++P;
        bool Digits = false;
        while (P < T.size() && T[P] >= '0' && T[P] <= '9') ++P, Digits = true;
        if (P < T.size() && T[P] == '.') {
            ++P;
            while (P < T.size() && T[P] >= '0' && T[P] <= '9') ++P, Digits = true;
        }
        if (!Digits) {
            P = From;
            return false;
        }
        // An 'e' is an exponent only before a digit or a sign; otherwise it begins the unit, as in
        // "1em".
        if (P + 1 < T.size() && (T[P] | 0x20) == 'e' &&
            ((T[P + 1] >= '0' && T[P + 1] <= '9') || T[P + 1] == '-' || T[P + 1] == '+')) {
            ++P;
            if (T[P] == '-' || T[P] == '+') ++P;
            while (P < T.size() && T[P] >= '0' && T[P] <= '9') ++P;
        }
        // strtod needs a terminated string, which a view does not promise, hence the copy.
        N.Value = std::strtod(std::string(T.substr(From, P - From)).c_str(), nullptr);
        const size_t UnitAt = P;
        if (P < T.size() && T[P] == '%')
            ++P;
        else
            while (P < T.size() && ((T[P] | 0x20) >= 'a' && (T[P] | 0x20) <= 'z')) ++P;
        N.Unit.assign(T.substr(UnitAt, P - UnitAt));
        for (char& C : N.Unit) C = Lower(C);
        return true;
    }
};

unsigned Channel(double V)
{
    // Clamped before rounding, so 300 gives 255 and each channel fits its eight bits.
    return unsigned(std::lround(std::clamp(V, 0.0, 255.0)));
}

// NameEnd is the index of the '(' in T. T has to start at the function's name, because the
// parser's end position is handed back as Length.
bool FunctionColour(std::string_view T, size_t NameEnd, bool Hsl, size_t& Length, unsigned& Rgb)
{
    TNumber N[4];
    int Count = 0;
    size_t End = 0;
    if (!TArguments(T).Read(NameEnd, N, Count, End)) return false;
    if (Count == 4 && !(N[3].Unit.empty() || N[3].Unit == "%")) return false;
    if (!Hsl) {
        // All numbers or all percentages.
        const bool Percent = N[0].Unit == "%";
        double C[3];
        for (int I = 0; I < 3; ++I) {
            // The first number decides for all three: "rgb(10% 20 30)" is refused. As percentages,
            // 20% becomes 20 * 2.55 = 51.
            if (N[I].Unit != (Percent ? "%" : "")) return false;
            C[I] = Percent ? N[I].Value * 2.55 : N[I].Value;
        }
        Rgb = Channel(C[0]) << 16 | Channel(C[1]) << 8 | Channel(C[2]);
    } else {
        double H = N[0].Value;
        const std::string& U = N[0].Unit;
        if (U == "rad")
            H = H * 180.0 / M_PI;
        else if (U == "grad")
            H = H * 0.9;
        else if (U == "turn")
            H = H * 360.0;
        else if (!U.empty() && U != "deg")
            return false;
        // Saturation and lightness are percentages (bare numbers too, as
        // the newer syntax lets them be).
        for (int I = 1; I < 3; ++I)
            if (!N[I].Unit.empty() && N[I].Unit != "%") return false;
        // fmod keeps the sign, so a turn is added and the remainder taken again: -30 becomes 330,
        // and 360 becomes 0.
        H = std::fmod(std::fmod(H, 360.0) + 360.0, 360.0);
        const double S = std::clamp(N[1].Value / 100.0, 0.0, 1.0), L = std::clamp(N[2].Value / 100.0, 0.0, 1.0);
        // CSS Color 4's conversion.
        auto F = [&](double K0) {
            // For hsl(120 100% 50%), H / 30 is 4 and A is 0.5. F(0) has K = 4 and gives 0, F(8)
            // has K = 0 and gives 1, F(4) has K = 8 and gives 0: pure green.
            const double K = std::fmod(K0 + H / 30.0, 12.0);
            const double A = S * std::min(L, 1.0 - L);
            return L - A * std::max(-1.0, std::min({K - 3.0, 9.0 - K, 1.0}));
        };
        Rgb = Channel(F(0) * 255.0) << 16 | Channel(F(8) * 255.0) << 8 | Channel(F(4) * 255.0);
    }
    Length = End;
    return true;
}

} // namespace

bool ColourAt(std::string_view T, size_t& Length, unsigned& Rgb)
{
    if (T.empty()) return false;
    if (T[0] == '#') return HexColour(T, Length, Rgb);
    size_t N = 0;
    while (N < T.size() && WordChar(T[N])) ++N;
    // No word at all, or one too long to be worth copying and looking up.
    if (N == 0 || N > 32) return false;
    std::string Word(T.substr(0, N));
    for (char& C : Word) C = Lower(C);
    if (N < T.size() && T[N] == '(') {
        if (Word == "rgb" || Word == "rgba") return FunctionColour(T, N, false, Length, Rgb);
        if (Word == "hsl" || Word == "hsla") return FunctionColour(T, N, true, Length, Rgb);
        return false;
    }
    const TNamedColour* End = NamedColours + NamedColourCount;
    // The search relies on the table being in strcmp order with lower-case names; an entry out of
    // order could be missed.
    const TNamedColour* It = std::lower_bound(NamedColours, End, Word, [](const TNamedColour& C, const std::string& W) {
        return std::strcmp(C.Name, W.c_str()) < 0;
    });
    if (It == End || Word != It->Name) return false;
    Rgb = It->Rgb;
    Length = N;
    return true;
}

} // namespace Orvane::Css
