// Document files: the editor's text, byte for byte, with CR LF line breaks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// The line breaks a text is given, and those a text had.
enum class TLineBreak { CRLF, LF };
struct TLineBreakCount {
    size_t CRLF = 0, LF = 0, CR = 0;
};

// Turns every lone LF and every lone CR into CR LF and keeps CR LF, in one
// pass over text that may arrive in pieces (a CR LF may be split between
// two of them). LF CR is two line breaks. To LF: every break becomes LF.
class TLineBreakNormaliser {
public:
    explicit TLineBreakNormaliser(TLineBreak To = TLineBreak::CRLF) : FTo(To) {}
    // Out must have room for 2 * Count bytes; returns the bytes written.
    size_t Feed(const char* In, size_t Count, char* Out) noexcept;
    // Ends the text; Out must have room for 1 byte. Returns the bytes written.
    size_t Finish(char* Out) noexcept;
    // The breaks met so far, as they were in the text.
    const TLineBreakCount& Count() const { return FCount; }

private:
    bool FPendingCR = false;
    TLineBreak FTo;
    TLineBreakCount FCount;
};

std::string NormaliseLineBreaks(std::string_view Text, TLineBreak To = TLineBreak::CRLF,
                                TLineBreakCount* Count = nullptr);

// Name against the current folder, joined as it is (no link resolved, no
// ".." taken away, which a link in the path could make mean another
// folder); an absolute name unchanged.
std::string AbsolutePath(const std::string& Name);

// What a document last saw of its file, enough to tell that another
// program changed or replaced it: the file's device and inode, its size and
// its modification time in nanoseconds.
struct TFileStamp {
    bool Present = false; // false: no file was there
    uint64_t Device = 0, Inode = 0;
    int64_t Size = 0, MTimeNs = 0;
    bool operator==(const TFileStamp& O) const
    {
        return Present == O.Present && Device == O.Device && Inode == O.Inode && Size == O.Size && MTimeNs == O.MTimeNs;
    }
    bool operator!=(const TFileStamp& O) const { return !(*this == O); }
};

// One look at Path, links followed (one fstatat). False where the look
// itself failed (a folder on the way that cannot be searched, an I/O
// error), so that nothing can be told; a missing file is a look that
// worked and found nothing.
bool LookAt(const std::string& Path, TFileStamp& Stamp);

// What holding a text costs, in bytes: for each byte of it, each line, and
// each byte of its longest line (the layout of a line on the screen).
struct TTextCost {
    double PerByte = 1.0;
    double PerLine = 0;
    double PerLongestLineByte = 0;
};

// What this process can still get: the least of the memory the system has
// available, what its address-space limit leaves, and what its control
// groups' memory limits leave. SIZE_MAX where nothing tells.
size_t AvailableMemory();

// Where a read puts the document's text, piece by piece.
class TTextSink {
public:
    virtual ~TTextSink() = default;
    virtual TTextCost Cost() const { return {}; }
    // Called once, before the first piece, with the size the file reports.
    virtual void Reserve(size_t Bytes) = 0;
    virtual void Append(const char* Data, size_t Count) = 0;
};

// What a read shows of the file's bytes on their way, before their line
// breaks are found: it may stop the read, take the bytes as they are, or
// choose the breaks the text gets.
class TReadWatch {
public:
    virtual ~TReadWatch() = default;
    // Each piece as read; false stops the read there.
    virtual bool Piece(const char* Data, size_t Count, bool First) = 0;
    // The pieces go to the sink as they are, breaks and all.
    virtual bool Raw() const { return false; }
    // The breaks the text gets; asked after the first piece.
    virtual TLineBreak Target() const { return TLineBreak::CRLF; }
    // The breaks the text had, at the end of a read that was not stopped.
    virtual void Breaks(const TLineBreakCount&) {}
    // The bytes the first piece holds at least (unless the file is
    // shorter), whatever the size of the reads: what it decides on.
    virtual size_t HeadBytes() const { return 0; }
};

// Reads the regular file Path whole, normalising its line breaks, into Sink.
// Raises EFOpenError for anything that cannot be opened or is not a regular
// file, EOutOfResources when the text would pass Capacity (checked before
// reading when the size is known), EOutOfMemory (also before reading, when
// what the text will cost the sink is more than the process can get),
// EReadError. Messages name
// the file as Shown, when given, else as Path. Seen, when given, gets the
// stamp of the file read. Watch, when given, sees the bytes; returns false
// where it stopped the read. Piece: the size of each read (0: the reader's
// own, up to a megabyte), which tests make small so that pieces end
// anywhere.
bool ReadDocumentFile(const std::string& Path, size_t Capacity, TTextSink& Sink, const std::string& Shown = {},
                      TFileStamp* Seen = nullptr, TReadWatch* Watch = nullptr, size_t Piece = 0);

// Writes Data to Path so that a failure never destroys the file that was
// there: a temporary file in the same folder renamed over it, or, where a
// rename would change what the user sees, a rewrite in place that is undone
// on failure. A symbolic link stays a link and its target gets the text.
// Raises EFCreateError when the file cannot be created, EWriteError when the
// text cannot be written whole. Messages name the file as Shown, when given.
// Written, when given, gets the stamp of the file as written (not Present
// where it could not be taken).
void WriteDocumentFile(const std::string& Path, const char* Data, size_t Count, const std::string& Shown = {},
                       TFileStamp* Written = nullptr);

// Before a file is rewritten in place, a synced copy of its old text is
// kept on disk: beside it as ".<name>.orvane-backup" where the folder takes
// a new file, else in $XDG_STATE_HOME/orvane/backup; it goes once the new
// text is synced. A copy that is still there after a save was interrupted,
// and differs from the file, is kept for the user: these are their paths.
std::vector<std::string> KeptCopiesOf(const std::string& Path);

} // namespace Orvane
