// The one rule for a UTF-8 sequence: which bytes start one, how long it is,
// which bytes may follow its lead (no overlong forms, no surrogates,
// nothing past U+10FFFF), and the code point it stands for. Scintilla reads
// the text by the same rule in its UTF-8 mode: what it shows as one
// character, and what it shows as a byte of its own (drawn as a blob).
// Whatever checks, counts or decodes UTF-8 in the program reads it here.
#pragma once

#include <cstddef>

namespace Orvane {

inline bool Utf8Trail(unsigned char C)
{
    return (C & 0xC0) == 0x80;
}

// The bytes a well-formed sequence that starts with Lead takes: 1 for
// ASCII, 2 to 4 for a lead byte, 0 for a byte that starts none (a trail
// byte, C0, C1, F5 to FF).
inline int Utf8LeadLength(unsigned char Lead)
{
    if (Lead < 0x80) return 1;
    if (Lead >= 0xC2 && Lead <= 0xDF) return 2;
    if (Lead >= 0xE0 && Lead <= 0xEF) return 3;
    if (Lead >= 0xF0 && Lead <= 0xF4) return 4;
    return 0;
}

// The range the byte after a lead byte must be in; every later one is a
// plain trail byte (0x80 to 0xBF).
inline void Utf8SecondRange(unsigned char Lead, unsigned char& Low, unsigned char& High)
{
    Low = Lead == 0xE0 ? 0xA0 : Lead == 0xF0 ? 0x90 : 0x80;  // overlong below
    High = Lead == 0xED ? 0x9F : Lead == 0xF4 ? 0x8F : 0xBF; // surrogates, past U+10FFFF above
}

// The length of the well-formed sequence at P (Left bytes there), 0 if
// there is none: then the byte counts alone. Scintilla's character index
// counts the same.
inline int Utf8SequenceLength(const unsigned char* P, size_t Left)
{
    const unsigned char C = P[0];
    const int Length = Utf8LeadLength(C);
    if (Length <= 1) return Length;
    if (Left < size_t(Length)) return 0;
    unsigned char Low, High;
    Utf8SecondRange(C, Low, High);
    if (P[1] < Low || P[1] > High) return 0;
    for (int K = 2; K < Length; ++K)
        if (!Utf8Trail(P[K])) return 0;
    return Length;
}

// The code point of the well-formed sequence of Length bytes at P (as
// Utf8SequenceLength gives it, 1 to 4).
inline char32_t Utf8Code(const unsigned char* P, int Length)
{
    if (Length == 1) return P[0];
    char32_t Code = P[0] & (0x3F >> (Length - 1));
    for (int K = 1; K < Length; ++K) Code = (Code << 6) | (P[K] & 0x3F);
    return Code;
}

} // namespace Orvane
