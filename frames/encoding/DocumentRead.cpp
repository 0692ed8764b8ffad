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
// The editor's buffer is made (and cleared, by Scintilla) only once the
// first piece is taken: a read that its watch stops there, as that of a
// file in another encoding than UTF-8 is, makes none.
class TEditorLoad : public TTextSink {
public:
    explicit TEditorLoad(TTextSink& Loader) : FLoader(Loader) {}
    TTextCost Cost() const override { return {1.04, 16, 8}; }
    void Reserve(size_t Bytes) override { FSize = Bytes; }
    void Append(const char* Data, size_t Count) override
    {
        if (!FReserved) FLoader.Reserve(FSize);
        FReserved = true;
        FLoader.Append(Data, Count);
    }

private:
    TTextSink& FLoader;
    size_t FSize = 0;
    bool FReserved = false;
};

// What a read that goes through Piece alone gives the sink: nothing, the
// size it reports aside; what the text costs is the editor's.
class TNoSink : public TTextSink {
public:
    TTextCost Cost() const override { return {1.04, 16, 8}; }
    void Reserve(size_t Bytes) override { FSize = Bytes; }
    void Append(const char*, size_t) override {}
    size_t FSize = 0;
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

// FirstBreak of a text that comes in pieces: the first CR or LF tells.
class TFirstBreak {
public:
    void Feed(const char* Data, size_t Count)
    {
        if (FKnown) return;
        for (size_t I = 0; I < Count; ++I)
            if (Data[I] == '\n' || Data[I] == '\r') {
                FKnown = true;
                FBreak = Data[I] == '\n' ? TLineBreak::LF : TLineBreak::CRLF;
                return;
            }
    }
    TLineBreak Break() const { return FBreak; }

private:
    bool FKnown = false;
    TLineBreak FBreak = TLineBreak::CRLF;
};

// The file's bytes as they are, into the editor.
class TRawWatch : public TReadWatch {
public:
    bool Piece(const char* Data, size_t Count, bool) override
    {
        FFirst.Feed(Data, Count);
        return true;
    }
    bool Raw() const override { return true; }
    TFirstBreak FFirst;
};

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
    size_t HeadBytes() const override { return BinaryHeadBytes; }

    bool FFind;
    const bool FKeepBreaks, FForced;
    TLineBreak FTarget;
    TUtf8Check FCheck;
    TLineBreakCount FBreaks;
    std::string FOther; // what the first bytes showed the file to be
    bool FBinary = false;
};

const char* const NotUtf8Hint = "Some bytes are not UTF-8: they are shown as they are and saved unchanged";
const char* const BinaryHint = "The file does not look like text: it is shown as bytes and saved byte for byte";
const char* const BinaryTextHint =
    "The file does not look like text: its line breaks are not changed, so that it is saved byte for byte";

// The bytes of a file in an encoding other than UTF-8, into the editor as
// they are read: the first of them held until they are enough to find the
// encoding by (the detector's sample), then converted a slice at a time,
// their line breaks normalised, and given to the editor's loader. No copy
// of the whole file is made, nor of its whole text but the editor's.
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

class TDecodeRead : public TReadWatch {
public:
    // What the read found: a text, the file to be shown as bytes (Why says
    // why), or a text to be read once more with the breaks most of its
    // lines have.
    enum class TOutcome { Text, Bytes, Again };

    TDecodeRead(TMemo& Memo, const TNoSink& Sink, const std::string& Asked, const std::string& Other, bool Binary,
                bool KeepBreaks, const TLineBreak* Forced, size_t Slice)
        : FUse(Asked.empty() ? Other : Asked), FBinary(Binary), FMemo(Memo), FSink(Sink), FAsked(Asked),
          FKeepBreaks(KeepBreaks), FForced(Forced), FSlice(Slice ? Slice : DefaultSlice)
    {
    }
    bool Raw() const override { return true; }
    size_t HeadBytes() const override { return BinaryHeadBytes; }
    bool Piece(const char* Data, size_t Count, bool) override
    {
        try {
            if (FDecided) return Convert(std::string_view(Data, Count), nullptr);
            FSample.append(Data, Count);
            return FSample.size() < SampleBytes || Begin();
        } catch (const std::bad_alloc&) {
            throw EOutOfMemory("Out of memory");
        }
    }
    // The read is over; Ended: it went to the end of the file.
    TOutcome End(bool Ended)
    {
        if (Ended && !FDecided) Begin(); // the whole file was the sample
        if (!FWhy.empty()) return TOutcome::Bytes;
        if (!FDecoder->Finish() || FLost) {
            FWhy = "Shown as bytes: " + FDecoder->Why();
            FLoader.reset();
            return TOutcome::Bytes;
        }
        if (!FBinary) {
            if (size_t Len = FNormaliser.Finish(FOut.data())) FLoader->Append(FOut.data(), Len);
            FBreaks = FNormaliser.Count();
            if (FKeepBreaks && !FForced && MostCommon(FBreaks) != FTarget) return TOutcome::Again;
        }
        return TOutcome::Text;
    }
    // The format of the text read.
    TDocFormat Format() const
    {
        TDocFormat F;
        F.Encoding = FUse;
        F.Bom = FDecoder->Bom();
        if (FBinary) {
            F.LF = FFirst.Break() == TLineBreak::LF;
            F.Raw = true;
            F.Hint = BinaryTextHint;
        } else {
            F.LF = FTarget == TLineBreak::LF;
            if (FKeepBreaks && Mixed(FBreaks))
                F.Hint = std::string("The file's line breaks were mixed: they are saved as ") + (F.LF ? "LF" : "CR LF");
        }
        return F;
    }

    std::unique_ptr<TMemo::TLoader> FLoader;
    std::string FUse; // the encoding, once decided
    bool FBinary;     // no text, whatever it is read in
    std::string FWhy; // why the file is shown as bytes
    TLineBreakCount FBreaks;

private:
    // The bytes held before the encoding is found: what the detector reads.
    static constexpr size_t SampleBytes = size_t(256) * 1024;
    // The bytes converted at a time: their text stays in the caches.
    static constexpr size_t DefaultSlice = size_t(64) * 1024;

    // The sample is in: the encoding found from it, its text converted.
    bool Begin()
    {
        const std::string Sample = std::move(FSample);
        FSample = std::string();
        if (!Decide(Sample)) return false;
        std::string Text;
        if (!Convert(Sample, &Text)) return false;
        if (FLost) return true;
        // The loader sized for the text the file will make: its size as
        // the sample's text is to its bytes.
        const double Grows = Sample.empty() ? 1.0 : double(Text.size()) / double(Sample.size());
        FLoader = FMemo.BeginLoad();
        FLoader->Reserve(size_t(double(std::max(FSink.FSize, Sample.size())) * Grows));
        FTarget = FForced ? *FForced : FKeepBreaks ? FirstBreak(Text.data(), Text.size()) : TLineBreak::CRLF;
        FNormaliser = TLineBreakNormaliser(FTarget);
        Put(Text);
        return true;
    }

    // Finds the encoding from the first bytes, as a whole file was looked
    // at: false where the file is to be shown as bytes.
    bool Decide(std::string_view Sample)
    {
        FDecided = true;
        // Data that is no text is not looked for an encoding in: whatever it
        // is read in, it keeps its bytes, line breaks and all, for the load
        // and the save to give it back as it was.
        FBinary = FBinary || (!IsUtf16(FUse) && LooksBinary(Sample));
        if (FUse.empty() && FBinary) FUse = Encodings::Utf8;
        if (FUse.empty()) FUse = FoundEncoding(Sample);
        if (FUse == Encodings::Utf8) {
            FWhy = NotUtf8Hint;
            return false;
        }
        FCheckControls = FAsked.empty() && !IsUtf16(FUse);
        FDecoder = std::make_unique<TTextDecoder>(FUse);
        return true;
    }

    // Bytes converted a slice at a time, their text held (into Held) or put
    // in. False where the read can stop: the file is to be shown as bytes
    // and nothing after can change why.
    bool Convert(std::string_view Bytes, std::string* Held)
    {
        for (size_t At = 0; At < Bytes.size(); At += FSlice) {
            const std::string_view Slice = Bytes.substr(At, FSlice);
            // A control character anywhere makes the file bytes, whatever
            // the converter says of the rest.
            if (FCheckControls && HoldsControls(Slice)) {
                FWhy = "Shown as bytes: the file holds control characters, which no text in " + EncodingCaption(FUse) +
                       " has";
                FLoader.reset();
                return false;
            }
            std::string_view Text;
            if (!FDecoder->Feed(Slice, Text) || FLost) {
                // Not the file's text: the rest is still looked at for the
                // controls, and by a UTF-16 decoder for why.
                FLost = true;
                FLoader.reset();
                if (!FCheckControls && !IsUtf16(FUse)) return false;
                continue;
            }
            if (Held)
                Held->append(Text);
            else
                Put(Text);
        }
        return true;
    }

    void Put(std::string_view Text)
    {
        if (FBinary) {
            FFirst.Feed(Text.data(), Text.size());
            FLoader->Append(Text.data(), Text.size());
            return;
        }
        for (size_t At = 0; At < Text.size(); At += FSlice) {
            const std::string_view Part = Text.substr(At, FSlice);
            if (FOut.size() < Part.size() * 2 + 1) FOut.resize(Part.size() * 2 + 1);
            FLoader->Append(FOut.data(), FNormaliser.Feed(Part.data(), Part.size(), FOut.data()));
        }
    }

    TMemo& FMemo;
    const TNoSink& FSink;
    const std::string FAsked;
    const bool FKeepBreaks;
    const TLineBreak* FForced;
    const size_t FSlice;
    std::string FSample;
    bool FDecided = false, FCheckControls = false, FLost = false;
    std::unique_ptr<TTextDecoder> FDecoder;
    TLineBreak FTarget = TLineBreak::CRLF;
    TLineBreakNormaliser FNormaliser;
    std::string FOut = std::string(1, '\0');
    TFirstBreak FFirst;
};

// A read as UTF-8: the loader, or null where the file is no UTF-8 (Find)
// or no text; Watch tells what it saw. With KeepBreaks the text is read
// once more when its first break was not the one most of its lines have.
std::unique_ptr<TMemo::TLoader> ReadUtf8(TMemo& Memo, const std::string& Path, const std::string& Shown,
                                         TFileStamp& Seen, bool Find, bool KeepBreaks, const TLineBreak* Breaks,
                                         size_t Piece, std::unique_ptr<TUtf8Watch>& Watch)
{
    const TLineBreak* Forced = Breaks;
    TLineBreak Again = TLineBreak::CRLF;
    for (;;) {
        auto Loader = Memo.BeginLoad();
        TEditorLoad Load(*Loader);
        Watch = std::make_unique<TUtf8Watch>(Find, KeepBreaks, Forced);
        if (!ReadDocumentFile(Path, MemoCapacity, Load, Shown, &Seen, Watch.get(), Piece)) return nullptr;
        // A sequence left unfinished at the end: no UTF-8 after all.
        if (!Watch->FCheck.Finish() && Watch->FFind) return nullptr;
        const TLineBreak Most = MostCommon(Watch->FBreaks);
        if (KeepBreaks && !Forced && Most != Watch->FTarget) {
            // The first line's break was not the file's usual one.
            Again = Most;
            Forced = &Again;
            continue;
        }
        return Loader;
    }
}

std::string MixedHint(const TDocFormat& Format)
{
    return std::string("The file's line breaks were mixed: they are saved as ") + (Format.LF ? "LF" : "CR LF");
}

} // namespace

TDocumentRead ReadDocument(TMemo& Memo, const std::string& Path, const std::string& Shown, TFileStamp& Seen,
                           const std::string& Encoding, bool KeepBreaks, const TLineBreak* Breaks, size_t Piece)
{
    TDocumentRead Result;
    TDocFormat& Format = Result.Format;
    std::string Other;
    bool Binary = false;
    std::unique_ptr<TUtf8Watch> Watch;
    if (Encoding.empty() || Encoding == Encodings::Utf8) {
        // UTF-8, as every file was read before: streamed into the editor,
        // its bytes looked at once on their way.
        Result.Loader = ReadUtf8(Memo, Path, Shown, Seen, Encoding.empty(), KeepBreaks, Breaks, Piece, Watch);
        if (Result.Loader) {
            Format.LF = Watch->FTarget == TLineBreak::LF;
            if (!Watch->FCheck.Finish()) {
                Format.Bytes = true;
                Format.Hint = NotUtf8Hint;
            } else if (KeepBreaks && !Breaks && Mixed(Watch->FBreaks)) {
                Format.Hint = MixedHint(Format);
            }
            return Result;
        }
        Other = Watch->FOther;
        Binary = Watch->FBinary;
    }

    // Another encoding: found from the first bytes, converted as the rest
    // streams in.
    const TLineBreak* Forced = Breaks;
    TLineBreak Again = TLineBreak::CRLF;
    std::string Use, Why;
    for (;;) {
        TNoSink Sink;
        TDecodeRead Read(Memo, Sink, Encoding, Other, Binary, KeepBreaks, Forced, Piece);
        const bool Ended = ReadDocumentFile(Path, MemoCapacity, Sink, Shown, &Seen, &Read, Piece);
        const TDecodeRead::TOutcome Outcome = Read.End(Ended);
        if (Outcome == TDecodeRead::TOutcome::Again) {
            Again = MostCommon(Read.FBreaks);
            Forced = &Again;
            continue;
        }
        if (Outcome == TDecodeRead::TOutcome::Text) {
            Result.Loader = std::move(Read.FLoader);
            Format = Read.Format();
            // Breaks the user chose were not the file's to be told of.
            if (Breaks && !Format.Raw) Format.Hint.clear();
            return Result;
        }
        Use = Read.FUse;
        Why = Read.FWhy;
        Binary = Read.FBinary;
        break;
    }

    // As bytes, as UTF-8 shows them, read again. The line breaks of an
    // encoding of two bytes a character are no bytes of their own: they
    // stay as they are; nor are those of data that is no text changed.
    Format = TDocFormat();
    Format.Bytes = true;
    Format.Hint = Binary ? BinaryHint : Why;
    if (Binary || IsUtf16(Use)) {
        auto Loader = Memo.BeginLoad();
        TEditorLoad Load(*Loader);
        TRawWatch Raw;
        ReadDocumentFile(Path, MemoCapacity, Load, Shown, &Seen, &Raw, Piece);
        if (Binary) Format.LF = Raw.FFirst.Break() == TLineBreak::LF;
        Format.Raw = true;
        Result.Loader = std::move(Loader);
        return Result;
    }
    Result.Loader = ReadUtf8(Memo, Path, Shown, Seen, false, KeepBreaks, Breaks, Piece, Watch);
    if (!Result.Loader) {
        // The file changed between the reads into no text: its bytes as they are.
        return ReadDocument(Memo, Path, Shown, Seen, Encodings::Utf8, false, nullptr, Piece);
    }
    Format.LF = Watch->FTarget == TLineBreak::LF;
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
