// The one rule for how long a UTF-8 sequence is, as Scintilla reads the
// text in its UTF-8 mode: what it shows as one character, and what it
// shows as a byte of its own (drawn as a blob).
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

// The length of the well-formed sequence at P (Left bytes there), 0 if
// there is none: then the byte counts alone. Scintilla's character index
// counts the same.
inline int Utf8SequenceLength(const unsigned char* P, size_t Left)
{
    const unsigned char C = P[0];
    const int Length = Utf8LeadLength(C);
    if (Length <= 1) return Length;
    if (Left < size_t(Length)) return 0;
    for (int K = 1; K < Length; ++K)
        if (!Utf8Trail(P[K])) return 0;
    if (C == 0xE0 && P[1] < 0xA0) return 0;  // overlong
    if (C == 0xED && P[1] >= 0xA0) return 0; // surrogate
    if (C == 0xF0 && P[1] < 0x90) return 0;  // overlong
    if (C == 0xF4 && P[1] >= 0x90) return 0; // past U+10FFFF
    return Length;
}

} // namespace Orvane
