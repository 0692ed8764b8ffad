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

// What a byte from 0x80 on asks of the bytes after it, if it leads a
// sequence: how many follow (Need) and the range of the first of them; every
// later one is a plain trail byte (0x80 to 0xBF). False for a byte that
// starts none (a trail byte, C0, C1, F5 to FF).
inline bool Utf8LeadRule(unsigned char Lead, unsigned& Need, unsigned char& Low, unsigned char& High)
{
    Low = 0x80;
    High = 0xBF;
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Need = 1;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Need = 2;
        if (Lead == 0xE0) Low = 0xA0;  // overlong below
        if (Lead == 0xED) High = 0x9F; // surrogates above
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Need = 3;
        if (Lead == 0xF0) Low = 0x90;  // overlong below
        if (Lead == 0xF4) High = 0x8F; // past U+10FFFF above
    } else {
        return false;
    }
    return true;
}

// The bytes a well-formed sequence that starts with Lead takes: 1 for
// ASCII, 2 to 4 for a lead byte, 0 for a byte that starts none.
inline int Utf8LeadLength(unsigned char Lead)
{
    if (Lead < 0x80) return 1;
    unsigned Need = 0;
    unsigned char Low, High;
    return Utf8LeadRule(Lead, Need, Low, High) ? int(Need) + 1 : 0;
}

// The length of the well-formed sequence at P (Left bytes there), 0 if
// there is none: then the byte counts alone. Scintilla's character index
// counts the same.
inline int Utf8SequenceLength(const unsigned char* P, size_t Left)
{
    const unsigned char C = P[0];
    if (C < 0x80) return 1;
    unsigned Need = 0;
    unsigned char Low, High;
    if (!Utf8LeadRule(C, Need, Low, High) || Left <= Need) return 0;
    if (P[1] < Low || P[1] > High) return 0;
    for (unsigned K = 2; K <= Need; ++K)
        if (!Utf8Trail(P[K])) return 0;
    return int(Need) + 1;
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
