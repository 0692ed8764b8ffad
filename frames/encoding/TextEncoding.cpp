#include "frames/encoding/TextEncoding.h"

#include "files/Utf8.h"
#include "files/Utf8Check.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <uchardet/uchardet.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace Orvane {

namespace {

bool SameName(std::string_view A, std::string_view B)
{
    // The sizes are compared first, since std::equal is given no end for B and would read past a
    // shorter one.
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
               return std::tolower(static_cast<unsigned char>(X)) == std::tolower(static_cast<unsigned char>(Y));
           });
}

// One UTF-8 sequence at P (Count bytes left): its code point, or -1 where
// the bytes are no whole, well-formed sequence. Length gets its bytes; a
// byte that starts none is one on its own.
long NextCode(const unsigned char* P, size_t Count, size_t& Length)
{
    const int N = Utf8SequenceLength(P, Count);
    Length = N == 0 ? 1 : size_t(N);
    return N == 0 ? -1 : long(Utf8Code(P, N));
}

// Writes the shortest form for Code and checks nothing: surrogates must be kept out by the caller,
// as ByteTable does.
void AppendUtf8(std::string& Out, char32_t Code)
{
    if (Code < 0x80) {
        Out += char(Code);
    } else if (Code < 0x800) {
        Out += char(0xC0 | (Code >> 6));
        Out += char(0x80 | (Code & 0x3F));
    } else if (Code < 0x10000) {
        Out += char(0xE0 | (Code >> 12));
        Out += char(0x80 | ((Code >> 6) & 0x3F));
        Out += char(0x80 | (Code & 0x3F));
    } else {
        Out += char(0xF0 | (Code >> 18));
        Out += char(0x80 | ((Code >> 12) & 0x3F));
        Out += char(0x80 | ((Code >> 6) & 0x3F));
        Out += char(0x80 | (Code & 0x3F));
    }
}

// An encoding of one byte a character, as the converter maps it: each byte
// that comes back as itself, both ways, as a table.
struct TByteTable {
    std::array<std::string, 256> Forward; // empty: a byte that does not come back
    // The same, for the decoding loop: up to three bytes of UTF-8 in four,
    // and how many there are (0: the byte does not come back).
    std::array<uint32_t, 256> Packed{};
    std::array<uint8_t, 256> Length{};
    std::array<int16_t, 0x10000> Back; // -1: no byte
    bool AsciiSame = false;            // ASCII is itself, both ways
};

// The table of Encoding when it is an encoding of one byte a character;
// null otherwise. Made once for each.
const TByteTable* ByteTable(const std::string& Encoding)
{
    static std::map<std::string, std::unique_ptr<TByteTable>> Tables;
    auto Found = Tables.find(Encoding);
    if (Found != Tables.end()) return Found->second.get();
    std::unique_ptr<TByteTable> Table;
    QStringDecoder Whole(Encoding.c_str());
    QByteArray All(256, '\0');
    for (int B = 0; B < 256; ++B) All[B] = char(B);
    const QString Decoded = Whole.decode(All);
    if (Whole.isValid() && Decoded.size() == 256) {
        Table = std::make_unique<TByteTable>();
        Table->Back.fill(-1);
        for (int B = 0; B < 256; ++B) {
            const QChar C = Decoded.at(B);
            if (C.isSurrogate() || C == QChar::ReplacementCharacter) continue;
            QStringEncoder Encoder(Encoding.c_str());
            const QByteArray Again = Encoder.encode(QString(C));
            if (Encoder.hasError() || Again.size() != 1 || static_cast<unsigned char>(Again[0]) != B) continue;
            AppendUtf8(Table->Forward[size_t(B)], C.unicode());
            if (Table->Back[C.unicode()] < 0) Table->Back[C.unicode()] = int16_t(B);
        }
        for (size_t B = 0; B < 256; ++B) {
            std::memcpy(&Table->Packed[B], Table->Forward[B].data(), Table->Forward[B].size());
            Table->Length[B] = uint8_t(Table->Forward[B].size());
        }
        Table->AsciiSame = true;
        for (int B = 0; B < 0x80; ++B)
            if (Table->Back[size_t(B)] != B || Table->Forward[size_t(B)] != std::string(1, char(B)))
                Table->AsciiSame = false;
    }
    return (Tables[Encoding] = std::move(Table)).get();
}

// At least four hex digits. Callers that name a byte swap the first two characters, so 0x81 reads
// "0x0081"; the prefix has to stay two characters long.
std::string CodeName(char32_t Code)
{
    char Buf[16];
    std::snprintf(Buf, sizeof Buf, "U+%04X", unsigned(Code));
    return Buf;
}

// Counts from 1 and by LF only, so CR LF is one break and a lone CR is none. Offset must not be
// beyond the end of Text.
long LineAt(std::string_view Text, size_t Offset)
{
    return long(std::count(Text.begin(), Text.begin() + long(Offset), '\n')) + 1;
}

// Offset must lie inside Text, at the start of a character or at a bad byte. For a bad byte,
// Character is left empty and Code holds the byte's value, which is how Describe tells the two
// cases apart.
TEncodeLoss LossAt(std::string_view Text, size_t Offset)
{
    TEncodeLoss L;
    L.Line = LineAt(Text, Offset);
    size_t Length = 1;
    const long Code =
        NextCode(reinterpret_cast<const unsigned char*>(Text.data()) + Offset, Text.size() - Offset, Length);
    L.Character = std::string(Text.substr(Offset, Length));
    L.Code = Code < 0 ? char32_t(static_cast<unsigned char>(Text[Offset])) : char32_t(Code);
    if (Code < 0) L.Character.clear(); // a byte that is no character
    return L;
}

bool IsAsciiSpace(char C)
{
    return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\f';
}

char Lower(char C)
{
    // ASCII letters only and byte for byte, so a lowered copy keeps its length, and offsets found
    // in it also fit the original text.
    return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C;
}

// Where a Content-Type value names its charset: "text/html; charset=x";
// the label's offset in Content and its length, Length 0 for none.
size_t CharsetInContent(std::string_view Content, size_t& Length)
{
    Length = 0;
    std::string L(Content);
    std::transform(L.begin(), L.end(), L.begin(), Lower);
    size_t At = 0;
    while ((At = L.find("charset", At)) != std::string::npos) {
        size_t P = At + 7;
        while (P < L.size() && IsAsciiSpace(L[P])) ++P;
        if (P >= L.size() || L[P] != '=') {
            At = P;
            continue;
        }
        ++P;
        while (P < L.size() && IsAsciiSpace(L[P])) ++P;
        if (P >= L.size()) return 0;
        if (L[P] == '"' || L[P] == '\'') {
            const size_t End = L.find(L[P], P + 1);
            if (End == std::string::npos) return 0;
            Length = End - P - 1;
            return P + 1;
        }
        size_t End = P;
        while (End < L.size() && !IsAsciiSpace(L[End]) && L[End] != ';') ++End;
        Length = End - P;
        return P;
    }
    return 0;
}

} // namespace

std::vector<std::string> OfferedEncodings()
{
    // EncodingNamed answers with these spellings whenever a label matches one, so they are the
    // names the other functions compare against.
    return {Encodings::Utf8, Encodings::Windows1252, "ISO-8859-1",
            "ISO-8859-15",   Encodings::Utf16LE,     Encodings::Utf16BE};
}

std::string EncodingCaption(const std::string& Encoding)
{
    if (Encoding == Encodings::Utf16LE) return "UTF-16 LE";
    if (Encoding == Encodings::Utf16BE) return "UTF-16 BE";
    return Encoding;
}

std::string EncodingNamed(std::string_view Label)
{
    std::string L(Label);
    L.erase(0, L.find_first_not_of(" \t\r\n\f"));
    L.erase(L.find_last_not_of(" \t\r\n\f") + 1);
    if (L.empty()) return {};
    for (const std::string& Known : OfferedEncodings())
        if (SameName(L, Known) || SameName(L, EncodingCaption(Known))) return Known;
    if (SameName(L, "utf8")) return Encodings::Utf8;
    QStringDecoder Decoder(L.c_str());
    if (!Decoder.isValid()) return {};
    // Some of ICU's converters give no name ("windows-874", "TIS-620",
    // "EUC-TW"): the label they were made from is one that works.
    if (!Decoder.name() || !*Decoder.name()) return L;
    std::string Name = Decoder.name();
    // Qt's own converters answer with their names, ICU's with its own.
    for (const std::string& Known : OfferedEncodings())
        if (SameName(Name, Known)) return Known;
    return Name;
}

bool IsUtf16(const std::string& Encoding)
{
    return Encoding == Encodings::Utf16LE || Encoding == Encodings::Utf16BE;
}

bool NamesWideUnicode(std::string_view Label)
{
    std::string L(Label);
    L.erase(0, L.find_first_not_of(" \t\r\n\f"));
    L.erase(L.find_last_not_of(" \t\r\n\f") + 1);
    // The encoding standard's labels of UTF-16 (two of which no converter
    // here knows), then whatever the converters take for UTF-16 or UTF-32.
    for (const char* Known : {"utf-16", "utf-16le", "utf-16be", "unicode", "unicodefeff", "unicodefffe", "ucs-2",
                              "csunicode", "iso-10646-ucs-2"})
        if (SameName(L, Known)) return true;
    if (L.empty()) return false;
    QStringDecoder Decoder(L.c_str());
    if (!Decoder.isValid() || !Decoder.name()) return false;
    const std::string_view Name = Decoder.name();
    return SameName(Name.substr(0, 6), "UTF-16") || SameName(Name.substr(0, 6), "UTF-32");
}

std::string ByteOrderMark(std::string_view Bytes, size_t* Length)
{
    // substr stops at the end of Bytes, so a file shorter than the mark simply does not match.
    auto Starts = [&](std::string_view Mark) { return Bytes.substr(0, Mark.size()) == Mark; };
    std::string Found;
    size_t N = 0;
    if (Starts("\xEF\xBB\xBF")) {
        Found = Encodings::Utf8;
        N = 3;
    } else if (Starts("\xFF\xFE")) {
        Found = Encodings::Utf16LE;
        N = 2;
    } else if (Starts("\xFE\xFF")) {
        Found = Encodings::Utf16BE;
        N = 2;
    }
    // Set to 0 when there is no mark, so a caller may remove that many bytes either way.
    if (Length) *Length = N;
    return Found;
}

std::string Utf16Pattern(std::string_view Head)
{
    // The first characters in pairs: a NUL and a printable ASCII byte, the
    // NUL first (BE) or second (LE): the first two, and half of them at least.
    const size_t Pairs = std::min<size_t>(Head.size() / 2, 16);
    // Fewer than four bytes cannot show the two leading pairs asked for below.
    if (Pairs < 2) return {};
    size_t LE = 0, BE = 0, FirstLE = 0, FirstBE = 0;
    for (size_t I = 0; I < Pairs; ++I) {
        const char A = Head[2 * I], B = Head[2 * I + 1];
        auto Ascii = [](char C) { return (C >= 0x20 && C < 0x7F) || IsAsciiSpace(C); };
        // Ascii turns down NUL, so a pair counts for one byte order at most and the two tests
        // below cannot both hold.
        if (B == '\0' && Ascii(A)) LE += 1, FirstLE += I < 2;
        if (A == '\0' && Ascii(B)) BE += 1, FirstBE += I < 2;
    }
    // With 32 bytes or more there are 16 pairs, so 8 must fit; "h", NUL, "i", NUL is 2 pairs of 2
    // and passes. Characters beyond ASCII may fill the other half.
    if (FirstLE == 2 && 2 * LE >= Pairs) return Encodings::Utf16LE;
    if (FirstBE == 2 && 2 * BE >= Pairs) return Encodings::Utf16BE;
    return {};
}

TDeclaredCharset FindDeclaredCharset(std::string_view Bytes)
{
    const std::string_view Head = Bytes.substr(0, 1024);
    std::string L(Head);
    std::transform(L.begin(), L.end(), L.begin(), Lower);
    // An attribute's value: where it starts in Head, and its length.
    struct TValue {
        size_t At = 0, Length = 0;
    };
    auto Declared = [&](size_t At, size_t Length) {
        TDeclaredCharset D;
        D.Label = std::string(Head.substr(At, Length));
        D.Offset = At;
        D.Length = Length;
        return D;
    };
    size_t P = 0;
    while (P < L.size()) {
        const size_t Open = L.find('<', P);
        if (Open == std::string::npos) break;
        if (L.compare(Open, 4, "<!--") == 0) {
            const size_t End = L.find("-->", Open + 4);
            if (End == std::string::npos) break;
            P = End + 3;
            continue;
        }
        P = Open + 1;
        if (L.compare(Open, 5, "<meta") != 0 || Open + 5 >= L.size() ||
            !(IsAsciiSpace(L[Open + 5]) || L[Open + 5] == '/'))
            continue;
        // The tag's attributes, names in lower case, values as written.
        std::map<std::string, TValue> Attributes;
        size_t Q = Open + 5;
        for (;;) {
            while (Q < L.size() && (IsAsciiSpace(L[Q]) || L[Q] == '/')) ++Q;
            if (Q >= L.size() || L[Q] == '>') break;
            size_t NameEnd = Q;
            while (NameEnd < L.size() && !IsAsciiSpace(L[NameEnd]) && L[NameEnd] != '=' && L[NameEnd] != '>' &&
                   L[NameEnd] != '/')
                ++NameEnd;
            const std::string Name = L.substr(Q, NameEnd - Q);
            Q = NameEnd;
            while (Q < L.size() && IsAsciiSpace(L[Q])) ++Q;
            TValue Value{Q, 0};
            if (Q < L.size() && L[Q] == '=') {
                ++Q;
                while (Q < L.size() && IsAsciiSpace(L[Q])) ++Q;
                if (Q < L.size() && (L[Q] == '"' || L[Q] == '\'')) {
                    const size_t End = L.find(L[Q], Q + 1);
                    if (End == std::string::npos) return {};
                    Value = {Q + 1, End - Q - 1};
                    Q = End + 1;
                } else {
                    size_t End = Q;
                    while (End < L.size() && !IsAsciiSpace(L[End]) && L[End] != '>') ++End;
                    Value = {Q, End - Q};
                    Q = End;
                }
            }
            if (!Name.empty()) Attributes.emplace(Name, Value);
            if (Name.empty()) ++Q;
        }
        P = Q;
        auto Charset = Attributes.find("charset");
        if (Charset != Attributes.end() && Charset->second.Length > 0)
            return Declared(Charset->second.At, Charset->second.Length);
        auto Equiv = Attributes.find("http-equiv"), Content = Attributes.find("content");
        if (Equiv != Attributes.end() &&
            SameName(Head.substr(Equiv->second.At, Equiv->second.Length), "content-type") &&
            Content != Attributes.end()) {
            size_t Length = 0;
            const size_t At = CharsetInContent(Head.substr(Content->second.At, Content->second.Length), Length);
            if (Length > 0) return Declared(Content->second.At + At, Length);
        }
    }
    return {};
}

std::string DeclaredCharset(std::string_view Bytes)
{
    return FindDeclaredCharset(Bytes).Label;
}

bool DeclarationNames(std::string_view Label, const std::string& Encoding)
{
    const std::string Named = EncodingNamed(Label);
    if (!Named.empty() && SameName(Named, Encoding)) return true;
    // A UTF-16 page is read by its mark, whatever it declares: one that
    // declares UTF-8 or UTF-16 says what a browser reads it as.
    return IsUtf16(Encoding) && (Named == Encodings::Utf8 || NamesWideUnicode(Label));
}

std::string DetectedEncoding(std::string_view Bytes)
{
    // A quarter of a megabyte tells as much as the whole file would.
    const std::string_view Sample = Bytes.substr(0, size_t(256) * 1024);
    uchardet_t Detector = uchardet_new();
    if (!Detector) return {};
    std::string Found;
    if (uchardet_handle_data(Detector, Sample.data(), Sample.size()) == 0) {
        uchardet_data_end(Detector);
        const char* Name = uchardet_get_charset(Detector);
        // Plain ASCII counts as no answer, leaving the choice to the caller. Name is turned into a
        // string of our own here, before the detector that holds it is deleted.
        if (Name && *Name && !SameName(Name, "ASCII")) Found = EncodingNamed(Name);
    }
    uchardet_delete(Detector);
    return Found;
}

bool HoldsControls(std::string_view Bytes)
{
    auto Control = [](unsigned char C) {
        return C < 0x20 && C != '\t' && C != '\n' && C != '\v' && C != '\f' && C != '\r' && C != 0x1B;
    };
    const auto* P = reinterpret_cast<const unsigned char*>(Bytes.data());
    const size_t N = Bytes.size();
    size_t I = 0;
    // Eight bytes at a look: none below 0x20 in most words of a text.
    for (; I + 8 <= N; I += 8) {
        uint64_t W;
        std::memcpy(&W, P + I, 8);
        if (((W - 0x2020202020202020u) & ~W & 0x8080808080808080u) == 0) continue;
        for (size_t K = I; K < I + 8; ++K)
            if (Control(P[K])) return true;
    }
    for (; I < N; ++I)
        if (Control(P[I])) return true;
    return false;
}

bool LooksBinary(std::string_view Bytes)
{
    // git's first block; file(1)'s bytes that are not text: the C0
    // controls but BEL, BS, HT, LF, VT, FF, CR and ESC, and DEL.
    const std::string_view Head = Bytes.substr(0, BinaryHeadBytes);
    size_t Controls = 0;
    for (const char Ch : Head) {
        const auto C = static_cast<unsigned char>(Ch);
        if (C == 0) return true;
        Controls += (C < 0x07 || (C > 0x0D && C < 0x20 && C != 0x1B) || C == 0x7F);
    }
    return Controls * 20 > Head.size();
}

struct TTextDecoder::TState {
    enum class TKind { Table, Utf16, Converter, None } Kind = TKind::None;
    std::string Encoding, Caption;
    const TByteTable* Table = nullptr;
    QStringDecoder Decoder;
    QStringEncoder Encoder;
    // The bytes taken whose text has not yet been encoded again and
    // compared with them; for UTF-16, until its mark is looked for, the
    // first bytes.
    std::string Pending;
    // A high surrogate that ended the last piece, waiting for its partner.
    QString Carry;
    bool Started = false; // UTF-16: the mark looked for
    bool Bom = false;
    bool Lost = false;  // the text would not give the bytes back
    uint64_t Units = 0; // UTF-16: the bytes after the mark
    std::string Out;    // the text of the last piece, OutLength bytes of it
    size_t OutLength = 0;
    QByteArray Utf8;
    std::string Why;

    bool FeedTable(std::string_view In);
    bool FeedQt(std::string_view In);
    std::string Unchanged() const
    {
        return "read as " + Caption + " and written back, the file would not keep its bytes";
    }
};

TTextDecoder::TTextDecoder(const std::string& Encoding) : F(std::make_unique<TState>())
{
    F->Encoding = Encoding;
    F->Caption = EncodingCaption(Encoding);
    if (IsUtf16(Encoding)) {
        const auto Kind = Encoding == Encodings::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
        F->Kind = TState::TKind::Utf16;
        F->Decoder = QStringDecoder(Kind, QStringConverter::Flag::ConvertInitialBom);
        F->Encoder = QStringEncoder(Kind);
    } else if ((F->Table = ByteTable(Encoding))) {
        F->Kind = TState::TKind::Table;
    } else {
        F->Decoder = QStringDecoder(Encoding.c_str(), QStringConverter::Flag::ConvertInitialBom);
        F->Encoder = QStringEncoder(Encoding.c_str());
        if (F->Decoder.isValid() && F->Encoder.isValid())
            F->Kind = TState::TKind::Converter;
        else
            F->Why = "no converter reads " + F->Caption;
    }
}

TTextDecoder::~TTextDecoder() = default;

bool TTextDecoder::TState::FeedTable(std::string_view In)
{
    if (Out.size() < In.size() * 3 + 4) Out.resize(In.size() * 3 + 4);
    char* O = Out.data();
    const auto* P = reinterpret_cast<const unsigned char*>(In.data());
    const size_t N = In.size();
    for (size_t I = 0; I < N; ++I) {
        // A run of ASCII, which these encodings mostly hold as it is,
        // copied eight bytes at a time.
        if (Table->AsciiSame) {
            for (; I + 8 <= N; I += 8, O += 8) {
                uint64_t W;
                std::memcpy(&W, P + I, 8);
                if (W & 0x8080808080808080u) break;
                std::memcpy(O, &W, 8);
            }
            if (I == N) break;
        }
        const unsigned char B = P[I];
        if (Table->Length[B] == 0) {
            Why = "the byte " + CodeName(B).replace(0, 2, "0x") + " would not come back as itself from " + Caption;
            return false;
        }
        std::memcpy(O, &Table->Packed[B], 4);
        O += Table->Length[B];
    }
    OutLength = size_t(O - Out.data());
    return true;
}

bool TTextDecoder::TState::FeedQt(std::string_view In)
{
    if (Kind == TKind::Utf16) Units += In.size();
    QString S = Carry + Decoder.decode(QByteArrayView(In.data(), qsizetype(In.size())));
    Carry.clear();
    // A pair is encoded whole, so a high surrogate at the end waits.
    if (!S.isEmpty() && S.back().isHighSurrogate()) {
        Carry = S.back();
        S.chop(1);
    }
    if (Lost) return false;
    if (Decoder.hasError() && Kind == TKind::Converter) {
        Lost = true;
        return false;
    }
    // UTF-16's decoder lets a surrogate without its partner through, which
    // UTF-8 cannot hold: for it, the text as the editor gets it is what is
    // encoded again, as every other converter's is.
    Utf8 = S.toUtf8();
    const QByteArray Again = Kind == TKind::Utf16 ? Encoder.encode(QString::fromUtf8(Utf8)) : Encoder.encode(S);
    if (Encoder.hasError() || Pending.compare(0, size_t(Again.size()), Again.constData(), size_t(Again.size())) != 0) {
        Lost = true;
        Pending.clear();
        return false;
    }
    Pending.erase(0, size_t(Again.size()));
    return true;
}

bool TTextDecoder::Feed(std::string_view Bytes, std::string_view& Text)
{
    Text = {};
    TState& S = *F;
    switch (S.Kind) {
    case TState::TKind::None:
        return false;
    case TState::TKind::Table:
        if (S.Lost) return false;
        S.Lost = !S.FeedTable(Bytes);
        if (S.Lost) return false;
        Text = std::string_view(S.Out.data(), S.OutLength);
        return true;
    case TState::TKind::Utf16:
        if (!S.Started) {
            S.Pending.append(Bytes);
            if (S.Pending.size() < 2) return true;
            S.Started = true;
            size_t Mark = 0;
            if (ByteOrderMark(S.Pending, &Mark) == S.Encoding) {
                S.Bom = true;
                S.Pending.erase(0, Mark);
            }
            const std::string Head = S.Pending;
            if (!S.FeedQt(Head)) return false;
        } else {
            if (!S.Lost) S.Pending.append(Bytes);
            if (!S.FeedQt(Bytes)) return false;
        }
        Text = std::string_view(S.Utf8.constData(), size_t(S.Utf8.size()));
        return true;
    case TState::TKind::Converter:
        if (S.Lost) return false;
        S.Pending.append(Bytes);
        if (!S.FeedQt(Bytes)) return false;
        Text = std::string_view(S.Utf8.constData(), size_t(S.Utf8.size()));
        return true;
    }
    return false;
}

bool TTextDecoder::Finish()
{
    TState& S = *F;
    switch (S.Kind) {
    case TState::TKind::None:
        return false;
    case TState::TKind::Table:
        return !S.Lost;
    case TState::TKind::Utf16:
        if (!S.Started) {
            // Fewer than two bytes: no mark, and no whole unit.
            S.Started = true;
            const std::string Head = S.Pending;
            S.FeedQt(Head);
        }
        if (S.Decoder.hasError() || S.Units % 2 != 0) {
            S.Why = "the file is not well-formed " + S.Caption;
            return false;
        }
        break;
    case TState::TKind::Converter:
        break;
    }
    if (S.Lost || !S.Carry.isEmpty() || !S.Pending.empty() || S.Decoder.hasError() || S.Encoder.hasError()) {
        S.Lost = true;
        S.Why = S.Unchanged();
        return false;
    }
    return true;
}

bool TTextDecoder::Bom() const
{
    return F->Bom;
}

const std::string& TTextDecoder::Why() const
{
    return F->Why;
}

bool DecodeText(std::string_view Bytes, const std::string& Encoding, std::string& Text, bool& Bom, std::string& Why)
{
    Text.clear();
    TTextDecoder Decoder(Encoding);
    std::string_view Piece;
    const bool Fed = Decoder.Feed(Bytes, Piece);
    if (Fed) Text.assign(Piece);
    const bool Done = Decoder.Finish() && Fed;
    Bom = Decoder.Bom();
    if (!Done) {
        Text.clear();
        Why = Decoder.Why();
    }
    return Done;
}

std::string TEncodeLoss::Describe() const
{
    if (Character.empty())
        return "line " + std::to_string(Line) + " holds the byte " + CodeName(Code).replace(0, 2, "0x");
    return "line " + std::to_string(Line) + " holds \"" + Character + "\" (" + CodeName(Code) + ")";
}

bool EncodeText(std::string_view Text, const std::string& Encoding, bool Bom, std::string& Out, TEncodeLoss& Loss)
{
    Out.clear();
    const auto* P = reinterpret_cast<const unsigned char*>(Text.data());
    if (const TByteTable* Table = IsUtf16(Encoding) ? nullptr : ByteTable(Encoding)) {
        Out.resize(Text.size());
        char* O = Out.data();
        const size_t N = Text.size();
        for (size_t I = 0; I < N;) {
            // A run of ASCII, which these encodings hold as it is, copied
            // whole; found eight bytes at a look.
            if (Table->AsciiSame) {
                size_t J = I;
                while (J + 8 <= N) {
                    uint64_t W;
                    std::memcpy(&W, P + J, 8);
                    if (W & 0x8080808080808080u) break;
                    J += 8;
                }
                while (J < N && P[J] < 0x80) ++J;
                std::memcpy(O, P + I, J - I);
                O += J - I;
                I = J;
                if (I == N) break;
            }
            const unsigned char C = P[I];
            long Code = -1;
            size_t Length = 1;
            if (C < 0x80) {
                Code = C;
            } else if (Utf8LeadLength(C) == 2 && I + 1 < N && Utf8Trail(P[I + 1])) {
                Code = long(Utf8Code(P + I, 2));
                Length = 2;
            } else {
                Code = NextCode(P + I, N - I, Length);
            }
            if (Code < 0 || Code > 0xFFFF || Table->Back[size_t(Code)] < 0) {
                Loss = LossAt(Text, I);
                Out.clear();
                return false;
            }
            *O++ = char(Table->Back[size_t(Code)]);
            I += Length;
        }
        Out.resize(size_t(O - Out.data()));
        return true;
    }
    // A converter of its own: the text must be whole UTF-8 to begin with.
    TUtf8Check Check;
    if (!Check.Feed(Text.data(), Text.size()) || !Check.Finish()) {
        for (size_t I = 0, Length = 1; I < Text.size(); I += Length)
            if (NextCode(P + I, Text.size() - I, Length) < 0) {
                Loss = LossAt(Text, I);
                return false;
            }
    }
    const QString S = QString::fromUtf8(Text.data(), qsizetype(Text.size()));
    QStringEncoder Encoder =
        IsUtf16(Encoding)
            ? QStringEncoder(Encoding == Encodings::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE)
            : QStringEncoder(Encoding.c_str());
    if (!Encoder.isValid()) {
        Loss = TEncodeLoss();
        Loss.Line = 1;
        return false;
    }
    const QByteArray Bytes = Encoder.encode(S);
    // A character the converter writes as another one (a fallback) does not
    // come back as itself: read back and compared, character by character
    // where they part.
    QStringDecoder Decoder =
        IsUtf16(Encoding)
            ? QStringDecoder(Encoding == Encodings::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                             QStringConverter::Flag::ConvertInitialBom)
            : QStringDecoder(Encoding.c_str(), QStringConverter::Flag::ConvertInitialBom);
    const QString Back = Decoder.decode(Bytes);
    if (Encoder.hasError() || Back != S) {
        // The first character that does not come back through the converter
        // by itself.
        for (size_t I = 0, Length = 1; I < Text.size(); I += Length) {
            const long Code = NextCode(P + I, Text.size() - I, Length);
            if (Code < 0x80) continue;
            const QString One = QString::fromUtf8(Text.data() + I, qsizetype(Length));
            QStringEncoder E1(Encoding.c_str());
            QStringDecoder D1(Encoding.c_str(), QStringConverter::Flag::ConvertInitialBom);
            const QByteArray B1 = E1.encode(One);
            if (E1.hasError() || D1.decode(B1) != One) {
                Loss = LossAt(Text, I);
                return false;
            }
        }
        Loss = LossAt(Text, 0);
        return false;
    }
    if (Bom) Out = Encoding == Encodings::Utf16LE ? "\xFF\xFE" : "\xFE\xFF";
    Out.append(Bytes.constData(), size_t(Bytes.size()));
    return true;
}

} // namespace Orvane
