#include "files/DocFile.h"

#include "files/Errors.h"
#include "files/SysSeam.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <random>
#include <vector>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane {

// ---------------------------------------------------------------- line breaks

size_t TLineBreakNormaliser::Feed(const char* In, size_t Count, char* Out) noexcept
{
    char* O = Out;
    const char* End = In + Count;
    const char* P = In;
    const bool ToLF = FTo == TLineBreak::LF;
    if (FPendingCR && P < End) {
        // The CR that ended the last piece has been written; complete it.
        if (!ToLF) *O++ = '\n';
        if (*P == '\n') {
            ++P;
            ++FCount.CRLF;
        } else {
            ++FCount.CR;
        }
        FPendingCR = false;
    }
    // The next CR at or after P (End: none), looked for again only once
    // passed: most files have none, and then one vector scan of memchr's
    // covers the piece; the LFs are found the same way up to it.
    auto FindCR = [End](const char* From) {
        if (From == End) return End;
        const void* CR = std::memchr(From, '\r', size_t(End - From));
        return CR ? static_cast<const char*>(CR) : End;
    };
    const char* NextCR = FindCR(P);
    while (P < End) {
        if (NextCR < P) NextCR = FindCR(P);
        const void* LF = std::memchr(P, '\n', size_t(NextCR - P));
        const char* Q = LF ? static_cast<const char*>(LF) : NextCR;
        std::memcpy(O, P, size_t(Q - P));
        O += Q - P;
        if (Q == End) break;
        *O++ = ToLF ? '\n' : '\r';
        if (*Q == '\n') {
            if (!ToLF) *O++ = '\n';
            ++FCount.LF;
            P = Q + 1;
        } else if (Q + 1 == End) {
            FPendingCR = true;
            P = End;
        } else {
            if (!ToLF) *O++ = '\n';
            ++(Q[1] == '\n' ? FCount.CRLF : FCount.CR);
            P = Q[1] == '\n' ? Q + 2 : Q + 1;
        }
    }
    return size_t(O - Out);
}

size_t TLineBreakNormaliser::Finish(char* Out) noexcept
{
    if (!FPendingCR) return 0;
    FPendingCR = false;
    ++FCount.CR;
    if (FTo == TLineBreak::LF) return 0;
    *Out = '\n';
    return 1;
}

std::string NormaliseLineBreaks(std::string_view Text, TLineBreak To, TLineBreakCount* Count)
{
    std::string Out(Text.size() * 2 + 1, '\0');
    TLineBreakNormaliser N(To);
    size_t Len = N.Feed(Text.data(), Text.size(), Out.data());
    Len += N.Finish(Out.data() + Len);
    Out.resize(Len);
    if (Count) *Count = N.Count();
    return Out;
}

std::string AbsolutePath(const std::string& Name)
{
    if (Name.empty() || Name[0] == '/') return Name;
    char* Dir = ::getcwd(nullptr, 0);
    if (!Dir) return Name; // the folder is gone: the name is all there is
    std::string Path(Dir);
    std::free(Dir);
    if (Path.back() != '/') Path += '/';
    return Path + Name;
}

namespace {
TFileStamp StampOf(const struct stat& St)
{
    TFileStamp S;
    S.Present = true;
    S.Device = uint64_t(St.st_dev);
    S.Inode = uint64_t(St.st_ino);
    S.Size = int64_t(St.st_size);
    S.MTimeNs = int64_t(St.st_mtim.tv_sec) * 1000000000 + St.st_mtim.tv_nsec;
    return S;
}
} // namespace

bool LookAt(const std::string& Path, TFileStamp& Stamp)
{
    struct stat St;
    if (Sys::Stat(Path.c_str(), &St) == 0) {
        Stamp = StampOf(St);
        return true;
    }
    Stamp = TFileStamp();
    return errno == ENOENT || errno == ENOTDIR;
}

// ---------------------------------------------------------------- memory

namespace {

constexpr size_t Unknown = SIZE_MAX;

// The number after Key in a "Key: value kB" file such as /proc/meminfo.
size_t KiloBytesIn(const char* File, const char* Key)
{
    std::FILE* F = std::fopen(File, "re");
    if (!F) return Unknown;
    char Line[256];
    size_t Result = Unknown;
    const size_t KeyLength = std::strlen(Key);
    while (std::fgets(Line, sizeof Line, F)) {
        if (std::strncmp(Line, Key, KeyLength) == 0 && Line[KeyLength] == ':') {
            Result = size_t(std::strtoull(Line + KeyLength + 1, nullptr, 10)) * 1024;
            break;
        }
    }
    std::fclose(F);
    return Result;
}

// A file holding one number, or "max".
size_t NumberIn(const std::string& File)
{
    std::FILE* F = std::fopen(File.c_str(), "re");
    if (!F) return Unknown;
    char Text[64] = {};
    const bool Read = std::fgets(Text, sizeof Text, F) != nullptr;
    std::fclose(F);
    if (!Read || !(Text[0] >= '0' && Text[0] <= '9')) return Unknown;
    const unsigned long long N = std::strtoull(Text, nullptr, 10);
    return N >= SIZE_MAX ? Unknown : size_t(N);
}

// What the memory controller leaves below the group at Folder and every
// group above it up to Root.
size_t GroupRoom(const std::string& Root, std::string Group, const char* Limit, const char* Usage)
{
    size_t Room = Unknown;
    for (;;) {
        const std::string Folder = Root + Group;
        const size_t Max = NumberIn(Folder + "/" + Limit);
        if (Max != Unknown) {
            const size_t Used = NumberIn(Folder + "/" + Usage);
            const size_t Left = Used == Unknown ? Max : Max > Used ? Max - Used : 0;
            Room = std::min(Room, Left);
        }
        if (Group.empty() || Group == "/") break;
        const size_t Slash = Group.find_last_of('/');
        Group = Slash == 0 || Slash == std::string::npos ? "" : Group.substr(0, Slash);
    }
    return Room;
}

size_t ControlGroupRoom()
{
    std::FILE* F = std::fopen("/proc/self/cgroup", "re");
    if (!F) return Unknown;
    size_t Room = Unknown;
    char Line[4096];
    while (std::fgets(Line, sizeof Line, F)) {
        std::string L(Line);
        if (!L.empty() && L.back() == '\n') L.pop_back();
        const size_t A = L.find(':'), B = A == std::string::npos ? A : L.find(':', A + 1);
        if (B == std::string::npos) continue;
        const std::string Controllers = L.substr(A + 1, B - A - 1), Group = L.substr(B + 1);
        if (L.compare(0, A, "0") == 0 && Controllers.empty()) // the unified hierarchy
            Room = std::min(Room, GroupRoom("/sys/fs/cgroup", Group, "memory.max", "memory.current"));
        else if (("," + Controllers + ",").find(",memory,") != std::string::npos)
            Room = std::min(
                Room, GroupRoom("/sys/fs/cgroup/memory", Group, "memory.limit_in_bytes", "memory.usage_in_bytes"));
    }
    std::fclose(F);
    return Room;
}

size_t AddressSpaceRoom()
{
    struct rlimit Limit;
    if (::getrlimit(RLIMIT_AS, &Limit) != 0 || Limit.rlim_cur == RLIM_INFINITY) return Unknown;
    const size_t Used = KiloBytesIn("/proc/self/status", "VmSize");
    if (Used == Unknown) return Unknown;
    return Limit.rlim_cur > Used ? size_t(Limit.rlim_cur - Used) : 0;
}

} // namespace

size_t AvailableMemory()
{
    return std::min({KiloBytesIn("/proc/meminfo", "MemAvailable"), AddressSpaceRoom(), ControlGroupRoom()});
}

// ---------------------------------------------------------------- reading

namespace {

constexpr size_t ReadChunk = size_t(1) << 20;

class TFd {
public:
    explicit TFd(int Fd = -1) : FFd(Fd) {}
    ~TFd() { Reset(); }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    TFd& operator=(TFd&& Other) noexcept
    {
        Reset();
        FFd = Other.FFd;
        Other.FFd = -1;
        return *this;
    }
    int Get() const { return FFd; }
    void Reset()
    {
        if (FFd >= 0) Sys::Close(FFd);
        FFd = -1;
    }
    // Closes and tells whether the close reported an error. EINTR is not
    // one: the descriptor is released all the same (trying again could close
    // one that another thread has just opened), and the data was synced first.
    bool CloseChecked()
    {
        int Fd = FFd;
        FFd = -1;
        return Sys::Close(Fd) == 0 || errno == EINTR;
    }

private:
    int FFd;
};

std::unique_ptr<char[]> Allocate(size_t Bytes)
{
    std::unique_ptr<char[]> P(new (std::nothrow) char[Bytes]);
    if (!P) throw EOutOfMemory("Out of memory");
    return P;
}

// An open that a signal interrupts (on a slow device or file system) is
// tried again rather than taken for a refusal.
int OpenFile(const char* Path, int Flags, mode_t Mode = 0)
{
    for (;;) {
        int Fd = Sys::Open(Path, Flags, Mode);
        if (Fd >= 0 || errno != EINTR) return Fd;
    }
}

ssize_t ReadSome(int Fd, char* Buf, size_t Count)
{
    for (;;) {
        ssize_t N = Sys::Read(Fd, Buf, Count);
        if (N >= 0 || errno != EINTR) return N;
    }
}

// A text that the process cannot hold would have it killed (by the kernel,
// out of memory) before a window shows or in the middle of an edit: what
// the text will cost is compared with what the process can get, before
// anything is read into memory. The cost depends on the lines, which only
// the file can tell: it is read once to count them, unless even the most
// the text could cost fits (the usual case, which costs nothing).
void CheckMemory(int Fd, size_t Size, const TTextCost& Cost)
{
    if (Size == 0) return;
    const size_t Room = AvailableMemory();
    if (Room == Unknown) return;
    const double Buffers = 3.0 * double(std::min(ReadChunk, Size + 1));
    const double Text = double(Size) * Cost.PerByte + Buffers;
    const double Most = 2 * Text + double(Size + 1) * Cost.PerLine + 2 * double(Size) * Cost.PerLongestLineByte;
    if (Most <= double(Room)) return;
    if (Text > double(Room)) throw EOutOfMemory("Out of memory");

    // Line breaks (each may gain a byte), and the longest line.
    std::unique_ptr<char[]> Buf = Allocate(ReadChunk);
    size_t Breaks = 0, Longest = 0, Run = 0;
    for (;;) {
        const ssize_t N = ReadSome(Fd, Buf.get(), ReadChunk);
        if (N < 0) throw EReadError("Stream read error", errno);
        if (N == 0) break;
        for (const char *P = Buf.get(), *End = P + N; P < End;) {
            const char* Q = P;
            while (Q < End && *Q != '\n' && *Q != '\r') ++Q;
            Run += size_t(Q - P);
            if (Q == End) break;
            ++Breaks;
            Longest = std::max(Longest, Run);
            Run = 0;
            P = Q + 1;
        }
    }
    Longest = std::max(Longest, Run);
    if (::lseek(Fd, 0, SEEK_SET) != 0) throw EReadError("Stream read error", errno);
    const double Need = double(Size + Breaks) * Cost.PerByte + Buffers + double(Breaks + 1) * Cost.PerLine +
                        double(Longest) * Cost.PerLongestLineByte;
    if (Need > double(Room)) throw EOutOfMemory("Out of memory");
}

} // namespace

bool ReadDocumentFile(const std::string& Path, size_t Capacity, TTextSink& Sink, const std::string& Shown,
                      TFileStamp* Seen, TReadWatch* Watch, size_t Piece)
{
    const std::string& Name = Shown.empty() ? Path : Shown;
    // Non-blocking, so that a FIFO or a device cannot hang the open.
    TFd Fd(OpenFile(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (Fd.Get() < 0) throw EFOpenError("Cannot open file " + Name, errno);
    struct stat St;
    if (Sys::FStat(Fd.Get(), &St) != 0) throw EFOpenError("Cannot open file " + Name, errno);
    if (!S_ISREG(St.st_mode)) throw EFOpenError("Cannot open file " + Name);
    // Taken before the text is read: a change made while it is read shows
    // as a change.
    if (Seen) *Seen = StampOf(St);
    if (uint64_t(St.st_size) > Capacity) throw EOutOfResources("Text exceeds memo capacity");

    CheckMemory(Fd.Get(), size_t(St.st_size), Sink.Cost());

    // Buffers sized to the file: a small document does not cost megabytes.
    // One byte more than the size reported, so that the end of a file that
    // has not grown shows in the first read; a size of 0 (files in /proc)
    // still gets room to read what the file holds.
    const size_t Chunk = Piece ? Piece : std::min(ReadChunk, std::max(size_t(St.st_size) + 1, size_t(65536)));
    // The first piece holds what the watch decides on, read in as many
    // reads as it takes.
    const size_t Head = std::max(Chunk, Watch ? Watch->HeadBytes() : 0);
    std::unique_ptr<char[]> In = Allocate(Head);
    std::unique_ptr<char[]> Out = Allocate(Head * 2 + 1);
    try {
        Sink.Reserve(size_t(St.st_size));
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory("Out of memory");
    }

    TLineBreakNormaliser Normaliser;
    size_t Total = 0;
    const char* From = Out.get();
    bool Watched = false; // a piece went to the watch
    auto Put = [&](size_t Len) {
        // Checked as the text arrives: the size reported may be 0 (files in
        // /proc) or grow while the file is read.
        if (Len > Capacity - Total) throw EOutOfResources("Text exceeds memo capacity");
        Total += Len;
        try {
            Sink.Append(From, Len);
        } catch (const std::bad_alloc&) {
            throw EOutOfMemory("Out of memory");
        }
    };
    for (bool FirstRead = true;; FirstRead = false) {
        ssize_t N = ReadSome(Fd.Get(), In.get(), FirstRead ? Head : Chunk);
        if (N < 0) throw EReadError("Stream read error", errno);
        if (N == 0) break;
        while (FirstRead && Head > Chunk && size_t(N) < Head) {
            const ssize_t More = ReadSome(Fd.Get(), In.get() + N, Head - size_t(N));
            if (More < 0) throw EReadError("Stream read error", errno);
            if (More == 0) break;
            N += More;
        }
        if (Watch) {
            const bool First = !Watched;
            Watched = true;
            if (!Watch->Piece(In.get(), size_t(N), First)) return false;
            if (Watch->Raw()) {
                From = In.get();
                Put(size_t(N));
                continue;
            }
            if (First) Normaliser = TLineBreakNormaliser(Watch->Target());
        }
        Put(Normaliser.Feed(In.get(), size_t(N), Out.get()));
    }
    if (size_t Len = Normaliser.Finish(Out.get())) Put(Len);
    if (Watch) Watch->Breaks(Normaliser.Count());
    return true;
}

// ---------------------------------------------------------------- writing

namespace {

// Err: the errno of the call that failed, 0 where no call did.
[[noreturn]] void CannotCreate(const std::string& Name, int Err)
{
    throw EFCreateError("Cannot create file " + Name, Err);
}

[[noreturn]] void WriteFailed(int Err)
{
    throw EWriteError("Stream write error", Err);
}

std::string DirName(const std::string& Path)
{
    size_t Slash = Path.find_last_of('/');
    if (Slash == std::string::npos) return ".";
    if (Slash == 0) return "/";
    return Path.substr(0, Slash);
}

std::string BaseName(const std::string& Path)
{
    size_t Slash = Path.find_last_of('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

// In a folder that everyone may write to and only owners may remove from
// (sticky, like /tmp), a link made by another user would let that user
// choose which file a save writes. The kernel's protected_symlinks rule
// follows such a link only when it belongs to the one who follows it or to
// the folder's owner; links are read here and not by the kernel's open, so
// the rule is kept here, on every machine, whatever its own setting.
bool MayFollow(const std::string& Link, const struct stat& LinkSt)
{
    if (LinkSt.st_uid == ::geteuid()) return true;
    struct stat Folder;
    if (Sys::Stat(DirName(Link).c_str(), &Folder) != 0) return false;
    const bool Shared = (Folder.st_mode & S_ISVTX) && (Folder.st_mode & S_IWOTH);
    return !Shared || LinkSt.st_uid == Folder.st_uid;
}

// The file that a save must change: the end of any chain of symbolic links,
// so that the link itself stays a link. A name that does not exist (also at
// the end of a dangling link) is returned as it is: the save creates it.
// Exists and St tell what is at the end, as its last look found it.
// The path is walked one name at a time, each link read here, so that the
// link rule holds for a folder on the way as much as for the file's own
// name; what comes back holds no link the kernel would still follow.
std::string ResolveLinks(const std::string& Start, const std::string& Name, bool& Exists, struct stat& St)
{
    // Done: the part walked, with no link in it; Rest: what is left of it.
    std::string Done = Start[0] == '/' ? "/" : ".";
    std::string Rest = Start;
    const bool FolderMeant = Start.back() == '/';
    auto Join = [](const std::string& Folder, const std::string& Part) {
        return Folder.back() == '/' ? Folder + Part : Folder + "/" + Part;
    };
    int Hops = 0;
    Exists = true;
    if (Sys::LStat(Done.c_str(), &St) != 0) CannotCreate(Name, errno);
    while (!Rest.empty()) {
        const size_t Begin = Rest.find_first_not_of('/');
        if (Begin == std::string::npos) break;
        const size_t End = Rest.find('/', Begin);
        const std::string Part = Rest.substr(Begin, End == std::string::npos ? std::string::npos : End - Begin);
        Rest = End == std::string::npos ? std::string() : Rest.substr(End);
        if (Part == ".") continue;
        if (Part == "..") {
            // Done has no link in it: its parent is the one the kernel takes.
            const size_t Slash = Done.find_last_of('/');
            const std::string Last = Slash == std::string::npos ? Done : Done.substr(Slash + 1);
            if (Done == "/") continue;
            Done = Last == "." || Last == ".." ? Join(Done, "..") : DirName(Done);
            if (Sys::LStat(Done.c_str(), &St) != 0) CannotCreate(Name, errno);
            continue;
        }
        const std::string Path = Join(Done, Part);
        if (Sys::LStat(Path.c_str(), &St) != 0) {
            if (errno != ENOENT) CannotCreate(Name, errno);
            // Not there: made by the save when it is the last name; a missing
            // folder on the way makes the save fail where it creates.
            Exists = false;
            if (FolderMeant && Rest.find_first_not_of('/') == std::string::npos) CannotCreate(Name, EISDIR);
            return Path + Rest;
        }
        if (!S_ISLNK(St.st_mode)) {
            if (!S_ISDIR(St.st_mode) && Rest.find_first_not_of('/') != std::string::npos) CannotCreate(Name, ENOTDIR);
            Done = Path;
            continue;
        }
        if (++Hops > 40) CannotCreate(Name, ELOOP); // a cycle, or a chain too long to be meant
        if (!MayFollow(Path, St)) CannotCreate(Name, EACCES);
        std::string Target(size_t(St.st_size > 0 ? St.st_size : 255) + 1, '\0');
        ssize_t Len = Sys::ReadLink(Path.c_str(), Target.data(), Target.size());
        if (Len <= 0 || size_t(Len) >= Target.size()) CannotCreate(Name, Len < 0 ? errno : 0);
        Target.resize(size_t(Len));
        if (Target[0] == '/') Done = "/";
        Rest = Target + (Rest.empty() ? "" : "/" + Rest);
    }
    if (FolderMeant && !S_ISDIR(St.st_mode)) CannotCreate(Name, ENOTDIR);
    return Done;
}

// Written in pieces of a megabyte, as the text is read: a write of a whole
// big document in one call may come back short anyway (the kernel writes at
// most 2 GB at a time), and each piece's failure is seen where it happened.
constexpr size_t WriteChunk = size_t(1) << 20;

bool WriteAll(int Fd, const char* Data, size_t Count, off_t Offset, bool Positioned)
{
    while (Count > 0) {
        const size_t Piece = std::min(Count, WriteChunk);
        ssize_t N = Positioned ? Sys::PWrite(Fd, Data, Piece, Offset) : Sys::Write(Fd, Data, Piece);
        if (N < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (N == 0) {
            errno = 0; // no call failed: nothing for the system to explain
            return false;
        }
        Data += N;
        Count -= size_t(N);
        Offset += N;
    }
    return true;
}

bool TruncateFd(int Fd, off_t Length)
{
    for (;;) {
        if (Sys::FTruncate(Fd, Length) == 0) return true;
        if (errno != EINTR) return false;
    }
}

bool SyncFd(int Fd)
{
    for (;;) {
        if (Sys::FSync(Fd) == 0) return true;
        if (errno != EINTR) return false;
    }
}

void SyncFolder(const std::string& Dir)
{
    // The new name is in place already; a folder that cannot be synced (some
    // file systems refuse) does not make the save fail.
    TFd D(OpenFile(Dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (D.Get() >= 0) SyncFd(D.Get());
}

// Temporary files are ".<name>.orvane-" and six of these.
constexpr char TempDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t TempDigitCount = 6;

// A name's 64-bit FNV-1a hash in 16 hex digits: what tells apart side
// files whose names were cut to fit.
std::string HashHex(const std::string& Name)
{
    uint64_t Hash = 14695981039346656037ull;
    for (unsigned char C : Name) Hash = (Hash ^ C) * 1099511628211ull;
    char Hex[17];
    std::snprintf(Hex, sizeof Hex, "%016llx", static_cast<unsigned long long>(Hash));
    return Hex;
}

// ".<name><Suffix>", cut to fit in a folder entry: a name near the
// longest allowed keeps as much of itself as fits and a hash of the whole,
// so that two long names that begin alike get names of their own.
std::string SideName(const std::string& Base, const std::string& Suffix, size_t Room = 0)
{
    constexpr size_t NameMax = NAME_MAX;
    if (1 + Base.size() + Suffix.size() + Room <= NameMax) return "." + Base + Suffix;
    const size_t Keep = NameMax - 1 - 1 - 16 - Suffix.size() - Room;
    return "." + Base.substr(0, Keep) + "~" + HashHex(Base) + Suffix;
}

// The name of the copy kept beside a file while it is rewritten in place.
std::string KeptCopyName(const std::string& Base)
{
    return SideName(Base, ".orvane-backup");
}

std::string TempPrefix(const std::string& Base)
{
    return SideName(Base, ".orvane-", TempDigitCount);
}

std::string TempName(const std::string& Dir, const std::string& Base)
{
    static std::mt19937 Rng{std::random_device{}()};
    std::string Name;
    do {
        Name = TempPrefix(Base);
        for (size_t I = 0; I < TempDigitCount; ++I) Name += TempDigits[Rng() % (sizeof TempDigits - 1)];
    } while (Name == KeptCopyName(Base)); // "backup" is six of the digits too
    return Dir + "/" + Name;
}

bool SameFile(const struct stat& A, const struct stat& B)
{
    return A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

// A save holds a lock on its temporary file for as long as it writes it,
// so that another save of the same document (another window, another
// program of ours) can tell it from one that a killed save left.
void LockTemp(int Fd)
{
    // A file system without locks still saves; what is lost is only that
    // another save could take this file for a stale one.
    while (Sys::Flock(Fd, LOCK_EX) != 0)
        if (errno != EINTR) return;
}

// A save that was killed, or whose clean-up failed, leaves its temporary
// file beside the document; the next save of the same document takes it
// away. Only names of our exact form that are plain files with no other
// link, and that no save holds locked, are touched. Failures here do not
// stop the save.
void RemoveStaleTemps(const std::string& Dir, const std::string& Base)
{
    std::vector<std::string> Names;
    if (Sys::ReadFolder(Dir.c_str(), Names) != 0) return;
    const std::string Prefix = TempPrefix(Base);
    for (const std::string& N : Names) {
        if (N.size() != Prefix.size() + TempDigitCount || N.compare(0, Prefix.size(), Prefix) != 0) continue;
        if (N.find_first_not_of(TempDigits, Prefix.size()) != std::string::npos) continue;
        if (N == KeptCopyName(Base)) continue; // the old text of an interrupted rewrite
        const std::string Path = Dir + "/" + N;
        TFd Fd(OpenFile(Path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat Held, Named;
        if (Fd.Get() < 0 || Sys::FStat(Fd.Get(), &Held) != 0 || !S_ISREG(Held.st_mode) || Held.st_nlink != 1) continue;
        if (Sys::Flock(Fd.Get(), LOCK_EX | LOCK_NB) != 0) continue; // a save is writing it
        // Still the file that was locked, not one made since under its name.
        if (Sys::LStat(Path.c_str(), &Named) == 0 && SameFile(Held, Named)) Sys::Unlink(Path.c_str());
    }
}

// A folder that refuses a new file for want of rights, or a name too long
// for the temporary one, may still hold a file that can be rewritten. Any
// other failure (a full disk, no descriptors left, a failing device) is
// reported instead: the rewrite in place is the less safe way.
bool TempRefusedForRights(int Err)
{
    return Err == EACCES || Err == EPERM || Err == ENAMETOOLONG;
}

// Renames that a file system or a folder refuses by its nature, not by
// failing: another file system under the name (a bind mount), a sticky
// folder, rights, a name in use as a mount point.
bool RenameRefused(int Err)
{
    return Err == EXDEV || Err == EPERM || Err == EACCES || Err == EBUSY;
}

// Extended attributes (an access control list, a security label, a user's
// tags) belong to the file as much as its mode does. Gives them all to the
// new file; false where one cannot be read or set, and then the old file is
// rewritten in place instead, keeping them.
bool CopyAttributes(const std::string& From, int ToFd)
{
    std::string Names;
    bool Listed = false;
    for (int Try = 0; Try < 8 && !Listed; ++Try) {
        ssize_t Size = Sys::ListXattr(From.c_str(), nullptr, 0);
        if (Size < 0) return errno == ENOTSUP; // a file system without them
        if (Size == 0) return true;
        Names.assign(size_t(Size), '\0');
        ssize_t Len = Sys::ListXattr(From.c_str(), Names.data(), Names.size());
        if (Len < 0 && errno != ERANGE) return false; // ERANGE: one was added meanwhile
        if (Len >= 0) {
            Names.resize(size_t(Len));
            Listed = true;
        }
    }
    if (!Listed) return false;
    for (size_t At = 0; At < Names.size();) {
        const char* Name = Names.c_str() + At;
        At += std::strlen(Name) + 1;
        std::string Value;
        ssize_t Len = -1;
        for (int Try = 0; Try < 8 && Len < 0; ++Try) {
            ssize_t Size = Sys::GetXattr(From.c_str(), Name, nullptr, 0);
            if (Size < 0) return false;
            Value.assign(size_t(Size), '\0');
            Len = Size == 0 ? 0 : Sys::GetXattr(From.c_str(), Name, Value.data(), Value.size());
            if (Len < 0 && errno != ERANGE) return false;
        }
        if (Len < 0) return false;
        if (Sys::FSetXattr(ToFd, Name, Value.data(), size_t(Len)) != 0) return false;
    }
    return true;
}

// The stamp of the file as written, once nothing more is written to it.
void TakeStamp(int Fd, TFileStamp* Written)
{
    struct stat St;
    if (Written) *Written = Sys::FStat(Fd, &St) == 0 ? StampOf(St) : TFileStamp();
}

enum class TOutcome { Done, RewriteInPlace };

// The normal case: a temporary file beside the target, renamed over it.
TOutcome WriteByRename(const std::string& Name, const std::string& Target, const struct stat* Old, const char* Data,
                       size_t Count, TFileStamp* Written)
{
    const std::string Dir = DirName(Target);
    std::string Temp;
    TFd Fd;
    // A new document is made as any program makes a file, and the kernel
    // applies the user's umask or the folder's default access list. A file
    // that is there already has its mode copied below; until then its new
    // text is for the owner alone.
    const mode_t CreateMode = Old ? 0600 : 0666;
    for (int Try = 0; Try < 16 && Fd.Get() < 0; ++Try) {
        Temp = TempName(Dir, BaseName(Target));
        Fd = TFd(OpenFile(Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, CreateMode));
        if (Fd.Get() < 0) {
            if (errno != EEXIST) break;
            continue;
        }
        LockTemp(Fd.Get());
        // Another save's clean-up may have taken the file away between its
        // making and its lock; then the name is no longer ours to use.
        struct stat Held, Named;
        bool Lost = false;
        if (Sys::FStat(Fd.Get(), &Held) == 0) {
            if (Sys::LStat(Temp.c_str(), &Named) != 0)
                Lost = errno == ENOENT;
            else
                Lost = !SameFile(Held, Named);
        }
        if (Lost) {
            Fd.Reset();
            errno = EEXIST;
        }
    }
    if (Fd.Get() < 0) {
        if (Old && TempRefusedForRights(errno)) return TOutcome::RewriteInPlace;
        CannotCreate(Name, errno);
    }
    auto Discard = [&] {
        Fd.Reset();
        Sys::Unlink(Temp.c_str());
    };

    if (Old) {
        if ((Old->st_uid != ::geteuid() || Old->st_gid != ::getegid()) &&
            Sys::FChown(Fd.Get(), Old->st_uid, Old->st_gid) != 0) {
            // A new file would change hands: keep the old one and rewrite it.
            Discard();
            return TOutcome::RewriteInPlace;
        }
        if (Sys::FChmod(Fd.Get(), Old->st_mode & 07777) != 0 || !CopyAttributes(Target, Fd.Get())) {
            Discard();
            return TOutcome::RewriteInPlace;
        }
    }

    if (!WriteAll(Fd.Get(), Data, Count, 0, false) || !SyncFd(Fd.Get())) {
        const int Err = errno;
        Discard();
        WriteFailed(Err);
    }
    TakeStamp(Fd.Get(), Written);
    if (!Fd.CloseChecked()) {
        const int Err = errno;
        Sys::Unlink(Temp.c_str());
        WriteFailed(Err);
    }
    if (Sys::Rename(Temp.c_str(), Target.c_str()) != 0) {
        const int Err = errno;
        Sys::Unlink(Temp.c_str());
        if (Old && RenameRefused(Err)) return TOutcome::RewriteInPlace;
        CannotCreate(Name, Err);
    }
    SyncFolder(Dir);
    return TOutcome::Done;
}

// ---------------------------------------------------------------- the copy kept while a file is rewritten

// Where the copies of files being rewritten go when their own folder takes
// no new file: $XDG_STATE_HOME/orvane/backup, ~/.local/state by default.
std::string StateBackupFolder()
{
    std::string State;
    if (const char* X = std::getenv("XDG_STATE_HOME"); X && X[0] == '/') {
        State = X;
    } else {
        const char* Home = std::getenv("HOME");
        if (!Home || Home[0] != '/') return {};
        State = std::string(Home) + "/.local/state";
    }
    return State + "/orvane/backup";
}

bool MakeFolders(const std::string& Path)
{
    for (size_t At = 1; At <= Path.size(); ++At) {
        if (At != Path.size() && Path[At] != '/') continue;
        const std::string Part = Path.substr(0, At);
        if (Sys::MkDir(Part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// The places a copy of the file at Target is kept while it is rewritten,
// in the order they are tried: beside it, then in the state folder under a
// name made from the file's whole path.
std::vector<std::string> CopyPlaces(const std::string& Target)
{
    std::vector<std::string> Places{DirName(Target) + "/" + KeptCopyName(BaseName(Target))};
    const std::string Folder = StateBackupFolder();
    if (Folder.empty()) return Places;
    std::string Whole = Target;
    if (char* Real = ::realpath(Target.c_str(), nullptr)) {
        Whole = Real;
        std::free(Real);
    }
    const std::string Base = BaseName(Whole);
    const std::string Suffix = "~" + HashHex(Whole) + ".orvane-backup";
    Places.push_back(Folder + "/" + Base.substr(0, NAME_MAX - Suffix.size()) + Suffix);
    return Places;
}

// Reads until Count bytes are in or the file ends; -1 on an error.
ssize_t ReadFull(int Fd, char* Buf, size_t Count)
{
    size_t Got = 0;
    while (Got < Count) {
        const ssize_t N = ReadSome(Fd, Buf + Got, Count - Got);
        if (N < 0) return -1;
        if (N == 0) break;
        Got += size_t(N);
    }
    return ssize_t(Got);
}

// Whether the file at Path holds exactly Size bytes of Text or, with Other
// (a descriptor at its start), exactly what Other holds.
bool SameContent(const std::string& Path, const char* Text, size_t Size, int Other = -1)
{
    TFd Fd(OpenFile(Path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat St;
    if (Fd.Get() < 0 || Sys::FStat(Fd.Get(), &St) != 0 || !S_ISREG(St.st_mode)) return false;
    if (Other < 0 && uint64_t(St.st_size) != Size) return false;
    constexpr size_t Block = 65536;
    std::unique_ptr<char[]> Buf(new (std::nothrow) char[2 * Block]);
    if (!Buf) return false;
    char* A = Buf.get();
    char* B = A + Block;
    size_t At = 0;
    for (;;) {
        const ssize_t N = ReadFull(Fd.Get(), A, Block);
        if (N < 0) return false;
        if (Other >= 0) {
            if (ReadFull(Other, B, Block) != N || std::memcmp(A, B, size_t(N)) != 0) return false;
        } else if (At + size_t(N) > Size || std::memcmp(A, Text + At, size_t(N)) != 0) {
            return false;
        }
        At += size_t(N);
        if (size_t(N) < Block) return Other >= 0 || At == Size;
    }
}

// Who owns the copies of the file Of that this user's saves keep: the user,
// or, where root saves another user's file, that user.
uid_t CopyOwner(const struct stat& Of)
{
    return ::geteuid() == 0 ? Of.st_uid : ::geteuid();
}

// Whether the file at Place (not followed) can be the user's copy of the
// file Of: a plain file of its own, owned as the user's copies are.
bool IsUsersCopy(const std::string& Place, const struct stat& Of)
{
    struct stat St;
    return Sys::LStat(Place.c_str(), &St) == 0 && S_ISREG(St.st_mode) && !SameFile(St, Of) &&
           St.st_uid == CopyOwner(Of);
}

// The copy's name taken by the document itself (a hard link of it): that
// is no copy of its old text, and the name is freed for one. Removing the
// name loses nothing, the document being there under its own.
bool TakeBackName(const std::string& Place, const struct stat& Of)
{
    struct stat St;
    if (Sys::LStat(Place.c_str(), &St) != 0 || !SameFile(St, Of)) return false;
    return Sys::Unlink(Place.c_str()) == 0;
}

// A copy of the old text on disk, synced, for as long as the file is being
// rewritten: were the program killed or the power lost in the middle, the
// old text would still be whole somewhere.
class TKeptCopy {
public:
    // Raises EFCreateError (no place takes a copy) or EWriteError; the
    // file has not been touched then.
    TKeptCopy(const std::string& Name, const std::string& Target, const std::string& Text, const struct stat& Of)
    {
        int Err = 0;
        const std::vector<std::string> Places = CopyPlaces(Target);
        for (size_t I = 0; I < Places.size(); ++I) {
            const std::string& Place = Places[I];
            if (I > 0 && !MakeFolders(DirName(Place))) { // the state folder may not be there yet
                Err = errno;
                continue;
            }
            TFd Fd(OpenFile(Place.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600));
            if (Fd.Get() < 0 && errno == EEXIST && TakeBackName(Place, Of))
                Fd =
                    TFd(OpenFile(Place.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600));
            if (Fd.Get() < 0) {
                Err = errno;
                // A copy that an interrupted save left holds text that may
                // be nowhere else: it is kept, unless it is this very text.
                // Only one of the user's own is a copy: a file of another
                // user's may change under the same name at any time.
                if (errno == EEXIST && IsUsersCopy(Place, Of) && SameContent(Place, Text.data(), Text.size())) {
                    FPath = Place;
                    TFd Old(OpenFile(Place.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
                    if (Old.Get() >= 0 && SyncFd(Old.Get())) return;
                    FPath.clear();
                }
                continue;
            }
            // Root rewriting a user's file leaves the copy to that user.
            if (Of.st_uid != ::geteuid()) Sys::FChown(Fd.Get(), Of.st_uid, Of.st_gid);
            if (!WriteAll(Fd.Get(), Text.data(), Text.size(), 0, false) || !SyncFd(Fd.Get()) || !Fd.CloseChecked()) {
                Err = errno;
                Fd.Reset();
                Sys::Unlink(Place.c_str());
                if (Err == ENOSPC || Err == EDQUOT || Err == EIO) WriteFailed(Err);
                continue;
            }
            SyncFolder(DirName(Place));
            FPath = Place;
            return;
        }
        CannotCreate(Name, Err);
    }
    TKeptCopy(const TKeptCopy&) = delete;
    TKeptCopy& operator=(const TKeptCopy&) = delete;
    // The file holds a whole text again, synced: the copy goes.
    void Drop()
    {
        if (FPath.empty()) return;
        Sys::Unlink(FPath.c_str());
        FPath.clear();
    }

private:
    std::string FPath;
};

// The file keeps its inode, links, owner and mode; its old content is held
// (read back whole first, and kept on disk meanwhile) and written back if
// the new one cannot be.
// Checked: the file as the checks before found it; the name may have been
// made to mean another file since (a link, a file renamed over it), and
// that one is not written.
void RewriteInPlace(const std::string& Name, const std::string& Target, const struct stat& Checked, const char* Data,
                    size_t Count, TFileStamp* Written)
{
    TFd Fd(OpenFile(Target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
    if (Fd.Get() < 0) CannotCreate(Name, errno);
    struct stat St;
    if (Sys::FStat(Fd.Get(), &St) != 0) CannotCreate(Name, errno);
    if (!S_ISREG(St.st_mode) || !SameFile(St, Checked)) CannotCreate(Name, 0);

    std::string OldText;
    try {
        OldText.reserve(size_t(St.st_size));
        char Buf[65536];
        for (;;) {
            ssize_t N = ReadSome(Fd.Get(), Buf, sizeof Buf);
            if (N < 0) CannotCreate(Name, errno); // no verified copy, so no rewrite
            if (N == 0) break;
            OldText.append(Buf, size_t(N));
        }
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory("Out of memory");
    }

    TKeptCopy Copy(Name, Target, OldText, St);
    if (WriteAll(Fd.Get(), Data, Count, 0, true) && TruncateFd(Fd.Get(), off_t(Count)) && SyncFd(Fd.Get()) &&
        (TakeStamp(Fd.Get(), Written), Fd.CloseChecked())) {
        Copy.Drop();
        return;
    }
    const int Err = errno; // the cause, before putting the old text back sets errno anew

    if (Fd.Get() < 0) {
        // The close failed: the data may not have reached the disk. Put the
        // old text back through a fresh descriptor.
        Fd = TFd(OpenFile(Target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
        struct stat Again;
        if (Fd.Get() >= 0 && (Sys::FStat(Fd.Get(), &Again) != 0 || !SameFile(Again, St))) Fd.Reset();
    }
    if (Fd.Get() >= 0 && WriteAll(Fd.Get(), OldText.data(), OldText.size(), 0, true) &&
        TruncateFd(Fd.Get(), off_t(OldText.size())) && SyncFd(Fd.Get()))
        Copy.Drop(); // the old text is back
    WriteFailed(Err);
}

} // namespace

std::vector<std::string> KeptCopiesOf(const std::string& Path)
{
    std::vector<std::string> Found;
    std::string Target = Path;
    if (char* Real = ::realpath(Path.c_str(), nullptr)) {
        Target = Real;
        std::free(Real);
    }
    // Every load asks, and there is almost never a copy: the file is opened
    // again only to compare it with one.
    TFd Fd;
    struct stat Of;
    for (const std::string& Place : CopyPlaces(Target)) {
        struct stat St;
        if (Sys::LStat(Place.c_str(), &St) != 0 || !S_ISREG(St.st_mode)) continue;
        if (Fd.Get() < 0) {
            Fd = TFd(OpenFile(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
            if (Fd.Get() < 0 || Sys::FStat(Fd.Get(), &Of) != 0) return {};
        }
        // Another user's file under the name is not the user's copy.
        if (!IsUsersCopy(Place, Of)) continue;
        if (::lseek(Fd.Get(), 0, SEEK_SET) != 0 || !SameContent(Place, nullptr, 0, Fd.Get())) Found.push_back(Place);
    }
    return Found;
}

void WriteDocumentFile(const std::string& Path, const char* Data, size_t Count, const std::string& Shown,
                       TFileStamp* Written)
{
    const std::string& Name = Shown.empty() ? Path : Shown;
    if (Path.empty()) CannotCreate(Name, ENOENT);
    bool Exists;
    struct stat St;
    const std::string Target = ResolveLinks(Path, Name, Exists, St);
    if (Exists && !S_ISREG(St.st_mode)) CannotCreate(Name, 0); // a folder, a FIFO, a device
    // A file that its owner made read-only is not replaced behind that, even
    // where the folder would take a new file (root may write it anyway).
    if (Exists && Sys::Access(Target.c_str(), W_OK) != 0) CannotCreate(Name, errno);
    RemoveStaleTemps(DirName(Target), BaseName(Target));

    // A rename would cut the other names of a hard-linked file loose.
    const bool HardLinked = Exists && St.st_nlink > 1;
    if (HardLinked ||
        WriteByRename(Name, Target, Exists ? &St : nullptr, Data, Count, Written) == TOutcome::RewriteInPlace)
        RewriteInPlace(Name, Target, St, Data, Count, Written);
    // Where the written file could not be looked at through its descriptor,
    // its name is looked at instead.
    if (Written && !Written->Present) LookAt(Target, *Written);
}

} // namespace Orvane
