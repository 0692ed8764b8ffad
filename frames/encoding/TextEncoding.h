// The encodings a page comes in: found from its bytes, converted to the
// editor's UTF-8 and back, so that a file saved unchanged keeps its bytes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// The names are the converters' own ("windows-1252", "UTF-16LE", ...).
namespace Encodings {
inline const std::string Utf8 = "UTF-8";
inline const std::string Utf16LE = "UTF-16LE";
inline const std::string Utf16BE = "UTF-16BE";
inline const std::string Windows1252 = "windows-1252";
} // namespace Encodings

// The encodings offered for reopening and saving, in the menus' order.
std::vector<std::string> OfferedEncodings();
// As the status bar shows it: "UTF-16 LE" for UTF-16LE, else the name.
std::string EncodingCaption(const std::string& Encoding);
// The converters' name for Label ("latin1" gives "ISO-8859-1"), or Label
// itself where its converter has no name to give; empty when no converter
// knows it.
std::string EncodingNamed(std::string_view Label);
bool IsUtf16(const std::string& Encoding);
// Label names an encoding of two or four bytes a character (UTF-16 or
// UTF-32, by any of their labels: "utf-16", "ucs-2", "unicode", ...). A page
// whose declaration says so was read in ASCII bytes, so it is not in one:
// as a browser takes it, the declaration means UTF-8.
bool NamesWideUnicode(std::string_view Label);

// The byte-order mark at the start of Bytes: UTF-8, UTF-16LE, UTF-16BE or
// empty; Length gets its size.
std::string ByteOrderMark(std::string_view Bytes, size_t* Length = nullptr);
// UTF-16 without a mark, as an HTML page in it starts: a NUL beside each of
// the first ASCII characters.
std::string Utf16Pattern(std::string_view Head);
// The charset a page declares in its first 1024 bytes, by <meta charset>
// or <meta http-equiv="Content-Type" content="...; charset=...">, as
// written; empty when it declares none.
std::string DeclaredCharset(std::string_view Bytes);
// The same, with the place of the label in Bytes.
struct TDeclaredCharset {
    std::string Label; // empty: none declared
    size_t Offset = 0, Length = 0;
};
TDeclaredCharset FindDeclaredCharset(std::string_view Bytes);
// A page that declares Label is read in Encoding, as a browser reads it.
bool DeclarationNames(std::string_view Label, const std::string& Encoding);
// The detector's guess, among the converters' names; empty when it has none.
std::string DetectedEncoding(std::string_view Bytes);
// Control characters that no text in a legacy encoding holds (NUL and the
// like): such a file is shown as bytes.
bool HoldsControls(std::string_view Bytes);

// Bytes that are no text in any encoding of one byte a character or UTF-8
// (compressed data, an image, UTF-32), as git and file(1) tell: a NUL in
// the first block, or more than one byte in twenty of it a control
// character that text does not use. Such a file is loaded and saved byte
// for byte, its line breaks as they are.
bool LooksBinary(std::string_view Bytes);
// The first bytes LooksBinary reads, which also hold any byte-order mark
// and the pattern of UTF-16 without one.
constexpr size_t BinaryHeadBytes = 8000;

// Bytes in Encoding as UTF-8, with their line breaks as they were. False,
// with Why, where encoding the text again would not give Bytes back. A
// UTF-16 mark is taken off (Bom says it was there).
bool DecodeText(std::string_view Bytes, const std::string& Encoding, std::string& Text, bool& Bom, std::string& Why);

// The same as the bytes stream in, a piece at a time, with the same check
// that encoding the text again gives the bytes back: DecodeText reads a
// whole text through it. A piece may end inside a character (a sequence of
// Shift_JIS or GB18030, a UTF-16 unit or surrogate pair): its bytes wait
// for the next piece.
class TTextDecoder {
public:
    explicit TTextDecoder(const std::string& Encoding);
    ~TTextDecoder();
    TTextDecoder(const TTextDecoder&) = delete;
    TTextDecoder& operator=(const TTextDecoder&) = delete;
    // The next bytes: Text gets their UTF-8, valid until the next call.
    // False once the bytes met so far cannot be a text that gives them
    // back; the bytes after are still taken, for Finish to say why.
    bool Feed(std::string_view Bytes, std::string_view& Text);
    // The bytes are all in: false, with Why, where the text would not give
    // them back (a sequence left unfinished among them).
    bool Finish();
    // A UTF-16 mark was taken off the start.
    bool Bom() const;
    const std::string& Why() const;

private:
    struct TState;
    std::unique_ptr<TState> F;
};

// What keeps a text from being saved in an encoding: its first character
// that the encoding does not hold.
struct TEncodeLoss {
    long Line = 0;         // 1-based
    std::string Character; // as UTF-8
    char32_t Code = 0;
    // As the question puts it: line 3 holds "€" (U+20AC).
    std::string Describe() const;
};
// Text (UTF-8) in Encoding, a UTF-16 mark first when Bom. False, with Loss,
// where a character cannot be held.
bool EncodeText(std::string_view Text, const std::string& Encoding, bool Bom, std::string& Out, TEncodeLoss& Loss);

} // namespace Orvane
