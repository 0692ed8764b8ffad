#include "frames/encoding/DocumentRead.h"

#include "files/Utf8Check.h"
#include "frames/encoding/TextEncoding.h"

#include <algorithm>
#include <cstring>

namespace Orvane {

namespace {

// The editor's load, with what a text costs the editor: its bytes with a
// thirty-second more of room, its line index, and the layout of its longest
// line, which the editor makes whole whenever the line shows (about six
// bytes a character, measured on lines of 5 and 256 MB).
class TEditorLoad : public TTextSink {
public:
    explicit TEditorLoad(TTextSink& Loader) : FLoader(Loader) {}
    TTextCost Cost() const override { return {1.04, 16, 8}; }
    void Reserve(size_t Bytes) override { FLoader.Reserve(Bytes); }
    void Append(const char* Data, size_t Count) override { FLoader.Append(Data, Count); }

private:
    TTextSink& FLoader;
};

class TStringSink : public TTextSink {
public:
    explicit TStringSink(std::string& Text) : FText(Text) {}
    void Reserve(size_t Bytes) override { FText.reserve(Bytes); }
    void Append(const char* Data, size_t Count) override { FText.append(Data, Count); }

private:
    std::string& FText;
};

class TRawWatch : public TReadWatch {
public:
    bool Piece(const char*, size_t, bool) override { return true; }
    bool Raw() const override { return true; }
};

// The break the text's first line ends with.
TLineBreak FirstBreak(const char* Data, size_t Count)
{
    const void* Found = std::memchr(Data, '\n', Count);
    const size_t LF = Found ? size_t(static_cast<const char*>(Found) - Data) : Count;
    return LF < Count && (LF == 0 || Data[LF - 1] != '\r') && !std::memchr(Data, '\r', LF) ? TLineBreak::LF
                                                                                           : TLineBreak::CRLF;
}

TLineBreak MostCommon(const TLineBreakCount& C)
{
    return C.LF > C.CRLF && C.LF >= C.CR ? TLineBreak::LF : TLineBreak::CRLF;
}

bool Mixed(const TLineBreakCount& C)
{
    return (C.LF > 0) + (C.CRLF > 0) + (C.CR > 0) > 1;
}

// The file's bytes as they stream in: whether they stay UTF-8, and where
// they show they are something else, the read stops.
class TUtf8Watch : public TReadWatch {
public:
    TUtf8Watch(bool Find, bool KeepBreaks, const TLineBreak* Target)
        : FFind(Find), FKeepBreaks(KeepBreaks), FForced(Target != nullptr), FTarget(Target ? *Target : TLineBreak::CRLF)
    {
    }
    bool Piece(const char* Data, size_t Count, bool First) override
    {
        if (First) {
            const std::string_view Head(Data, Count);
            if (FFind) {
                const std::string Mark = ByteOrderMark(Head);
                FOther = IsUtf16(Mark) ? Mark : Utf16Pattern(Head);
                if (!FOther.empty()) return false;
                // A UTF-8 mark says what the file is, valid or not.
                if (Mark == Encodings::Utf8) FFind = false;
            }
            // No text, whatever it is read in: read whole, as it is.
            if (LooksBinary(Head)) {
                FBinary = true;
                return false;
            }
            if (FKeepBreaks && !FForced) FTarget = FirstBreak(Data, Count);
        }
        return FCheck.Feed(Data, Count) || !FFind;
    }
    TLineBreak Target() const override { return FTarget; }
    void Breaks(const TLineBreakCount& Count) override { FBreaks = Count; }

    bool FFind;
    const bool FKeepBreaks, FForced;
    TLineBreak FTarget;
    TUtf8Check FCheck;
    TLineBreakCount FBreaks;
    std::string FOther; // what the first bytes showed the file to be
    bool FBinary = false;
};

// Text into a loader of Memo's with its breaks normalised to Target.
std::unique_ptr<TMemo::TLoader> LoadText(TMemo& Memo, std::string_view Text, TLineBreak Target, TLineBreakCount& Breaks)
{
    auto Loader = Memo.BeginLoad();
    Loader->Reserve(Text.size());
    TLineBreakNormaliser N(Target);
    constexpr size_t Piece = size_t(1) << 20;
    std::string Out(std::min(Text.size(), Piece) * 2 + 1, '\0');
    for (size_t At = 0; At < Text.size(); At += Piece) {
        const size_t Len = std::min(Piece, Text.size() - At);
        Loader->Append(Out.data(), N.Feed(Text.data() + At, Len, Out.data()));
    }
    if (size_t Len = N.Finish(Out.data())) Loader->Append(Out.data(), Len);
    Breaks = N.Count();
    return Loader;
}

// Text with the breaks of the file kept where asked, or with Forced.
std::unique_ptr<TMemo::TLoader> LoadText(TMemo& Memo, std::string_view Text, bool KeepBreaks, TDocFormat& Format,
                                         const TLineBreak* Forced)
{
    TLineBreakCount Breaks;
    TLineBreak Target = Forced ? *Forced : KeepBreaks ? FirstBreak(Text.data(), Text.size()) : TLineBreak::CRLF;
    auto Loader = LoadText(Memo, Text, Target, Breaks);
    if (KeepBreaks && !Forced && MostCommon(Breaks) != Target)
        Loader = LoadText(Memo, Text, Target = MostCommon(Breaks), Breaks);
    Format.LF = Target == TLineBreak::LF;
    if (KeepBreaks && !Forced && Mixed(Breaks))
        Format.Hint =
            std::string("The file's line breaks were mixed: they are saved as ") + (Format.LF ? "LF" : "CR LF");
    return Loader;
}

// Text into a loader of Memo's as it is, breaks and all.
std::unique_ptr<TMemo::TLoader> LoadRaw(TMemo& Memo, std::string_view Text, TDocFormat& Format)
{
    auto Loader = Memo.BeginLoad();
    Loader->Reserve(Text.size());
    Loader->Append(Text.data(), Text.size());
    Format.LF = FirstBreak(Text.data(), Text.size()) == TLineBreak::LF;
    Format.Raw = true;
    return Loader;
}

// The encoding of a file that is neither UTF-8 nor UTF-16 by its marks,
// as a browser reads it: its declaration, else the detector's guess, else
// windows-1252. A page that names UTF-16 or UTF-32 in ASCII bytes is not
// in it, as a browser would take it: the declaration means UTF-8, which
// these bytes are not, so it tells nothing. Nor is the page in it when the
// detector says so.
std::string FoundEncoding(std::string_view Bytes)
{
    std::string Use;
    const std::string Declared = DeclaredCharset(Bytes);
    if (!NamesWideUnicode(Declared)) Use = EncodingNamed(Declared);
    if (Use.empty()) Use = DetectedEncoding(Bytes);
    if (Use.empty() || NamesWideUnicode(Use)) Use = Encodings::Windows1252;
    return Use;
}

const char* const NotUtf8Hint = "Some bytes are not UTF-8: they are shown as they are and saved unchanged";
const char* const BinaryHint = "The file does not look like text: it is shown as bytes and saved byte for byte";
const char* const BinaryTextHint =
    "The file does not look like text: its line breaks are not changed, so that it is saved byte for byte";

} // namespace

TDocumentRead ReadDocument(TMemo& Memo, const std::string& Path, const std::string& Shown, TFileStamp& Seen,
                           const std::string& Encoding, bool KeepBreaks, const TLineBreak* Breaks)
{
    TDocumentRead Result;
    TDocFormat& Format = Result.Format;
    std::string Other;
    bool Binary = false;
    if (Encoding.empty() || Encoding == Encodings::Utf8) {
        // UTF-8, as every file was read before: streamed into the editor,
        // its bytes looked at once on their way.
        const TLineBreak* Forced = Breaks;
        TLineBreak Again = TLineBreak::CRLF;
        for (int Attempt = 0; Attempt < 2; ++Attempt) {
            auto Loader = Memo.BeginLoad();
            TEditorLoad Load(*Loader);
            TUtf8Watch Watch(Encoding.empty(), KeepBreaks, Forced);
            if (!ReadDocumentFile(Path, MemoCapacity, Load, Shown, &Seen, &Watch)) {
                Other = Watch.FOther;
                Binary = Watch.FBinary;
                break;
            }
            // A sequence left unfinished at the end: no UTF-8 after all.
            if (!Watch.FCheck.Finish() && Watch.FFind) break;
            const TLineBreak Most = MostCommon(Watch.FBreaks);
            if (KeepBreaks && !Forced && Most != Watch.FTarget) {
                // The first line's break was not the file's usual one.
                Again = Most;
                Forced = &Again;
                continue;
            }
            Format.LF = Watch.FTarget == TLineBreak::LF;
            if (!Watch.FCheck.Finish()) {
                Format.Bytes = true;
                Format.Hint = NotUtf8Hint;
            } else if (KeepBreaks && !Breaks && Mixed(Watch.FBreaks)) {
                Format.Hint =
                    std::string("The file's line breaks were mixed: they are saved as ") + (Format.LF ? "LF" : "CR LF");
            }
            Result.Loader = std::move(Loader);
            return Result;
        }
    }

    // Another encoding: the file whole, its encoding found, then converted.
    std::string Bytes;
    TStringSink Sink(Bytes);
    TRawWatch Raw;
    ReadDocumentFile(Path, MemoCapacity, Sink, Shown, &Seen, &Raw);
    std::string Use = Encoding.empty() ? Other : Encoding;
    // Data that is no text is not looked for an encoding in: whatever it is
    // read in, it keeps its bytes, line breaks and all, for the load and
    // the save to give it back as it was.
    Binary = Binary || (!IsUtf16(Use) && LooksBinary(Bytes));
    if (Use.empty() && Binary) Use = Encodings::Utf8;
    if (Use.empty()) Use = FoundEncoding(Bytes);

    std::string Text, Why;
    bool Bom = false;
    if (Use == Encodings::Utf8) {
        Why = NotUtf8Hint;
    } else if (Encoding.empty() && !IsUtf16(Use) && HoldsControls(Bytes)) {
        Why = "Shown as bytes: the file holds control characters, which no text in " + EncodingCaption(Use) + " has";
    } else if (DecodeText(Bytes, Use, Text, Bom, Why)) {
        Format.Encoding = Use;
        Format.Bom = Bom;
        if (Binary) {
            Result.Loader = LoadRaw(Memo, Text, Format);
            Format.Hint = BinaryTextHint;
        } else {
            Result.Loader = LoadText(Memo, Text, KeepBreaks, Format, Breaks);
        }
        return Result;
    } else {
        Why = "Shown as bytes: " + Why;
    }
    // As bytes, as UTF-8 shows them. The line breaks of an encoding of two
    // bytes a character are no bytes of their own: they stay as they are.
    Format = TDocFormat();
    Format.Bytes = true;
    Format.Hint = Binary ? BinaryHint : Why;
    if (Binary) {
        Result.Loader = LoadRaw(Memo, Bytes, Format);
    } else if (IsUtf16(Use)) {
        auto Loader = Memo.BeginLoad();
        Loader->Reserve(Bytes.size());
        Loader->Append(Bytes.data(), Bytes.size());
        Result.Loader = std::move(Loader);
        Format.Raw = true;
    } else {
        const std::string Hint = Format.Hint;
        Result.Loader = LoadText(Memo, Bytes, KeepBreaks, Format, Breaks);
        Format.Hint = Hint;
    }
    return Result;
}

TReadText ReadAsText(std::string_view Bytes)
{
    // As ReadDocument decides, in its order: the marks of UTF-16 and the
    // look of its ASCII first, then data that is no text, then UTF-8.
    TReadText Read;
    const std::string Mark = ByteOrderMark(Bytes);
    std::string Use = IsUtf16(Mark) ? Mark : Utf16Pattern(Bytes);
    if (Use.empty()) {
        if (LooksBinary(Bytes)) {
            Read.Binary = true;
            return Read;
        }
        // A UTF-8 mark says what the file is, valid or not.
        if (Mark == Encodings::Utf8) return Read;
        TUtf8Check Check;
        if (Check.Feed(Bytes.data(), Bytes.size()) && Check.Finish()) return Read;
        Use = FoundEncoding(Bytes);
        if (Use == Encodings::Utf8 || HoldsControls(Bytes)) return Read;
    }
    std::string Why;
    bool Bom = false;
    Read.Decoded = DecodeText(Bytes, Use, Read.Text, Bom, Why);
    // UTF-16 that does not decode is shown as its bytes: no text of UTF-8
    // to look for in it, but what it holds as bytes.
    if (!Read.Decoded) Read.Text.clear();
    return Read;
}

} // namespace Orvane
