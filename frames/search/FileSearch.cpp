#include "frames/search/FileSearch.h"

#include "files/Errors.h"
#include "frames/encoding/DocumentRead.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <set>
#include <string_view>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane {

namespace {

using TClock = std::chrono::steady_clock;

// How often matches go out while they are found.
constexpr auto BatchEvery = std::chrono::milliseconds(100);
// A search over one file is sliced so that "stop" is heard between slices.
constexpr size_t Slice = size_t(1) << 20;
// What of a long line is shown: a little before the match, and no more
// than this in all.
constexpr size_t ShownBefore = 60;
constexpr size_t ShownLength = 240;

bool Continuation(char C)
{
    return (static_cast<unsigned char>(C) & 0xC0) == 0x80;
}

// Characters as the editor counts them: a byte that is not UTF-8 is one.
size_t Characters(const char* From, const char* To)
{
    size_t N = 0;
    for (const char* P = From; P < To; ++P) N += !Continuation(*P);
    return N;
}

// Lines and columns of places in a text, found as the places come in
// order: the text between two places is looked at once. A line ends at
// LF, CR LF or a lone CR, as the searcher's lines do.
class TLinePlaces {
public:
    TLinePlaces(const char* Text, size_t Length) : FText(Text), FLength(Length) {}

    // The line and column of At, no earlier than the last place asked.
    void Place(size_t At, int& Line, int& Column)
    {
        if (At > FAt) {
            Advance(At);
            FAt = At;
        }
        if (FColumnAt < FLineStart || FColumnAt > At) {
            FColumnAt = FLineStart;
            FColumns = 0;
        }
        FColumns += Characters(FText + FColumnAt, FText + At);
        FColumnAt = At;
        Line = int(std::min<size_t>(FLine, size_t(INT32_MAX)));
        Column = int(std::min<size_t>(FColumns + 1, size_t(INT32_MAX)));
    }
    size_t LineStart() const { return FLineStart; }

private:
    void Advance(size_t To)
    {
        const char* Begin = FText + FAt;
        const char* End = FText + To;
        for (const char* P = Begin; (P = static_cast<const char*>(std::memchr(P, '\n', size_t(End - P))));) {
            ++FLine;
            FLineStart = std::max(FLineStart, size_t(++P - FText));
        }
        for (const char* P = Begin; (P = static_cast<const char*>(std::memchr(P, '\r', size_t(End - P))));) {
            const bool Lone = P + 1 == FText + FLength || P[1] != '\n';
            ++P;
            if (Lone) {
                ++FLine;
                FLineStart = std::max(FLineStart, size_t(P - FText));
            }
        }
    }

    const char* FText;
    size_t FLength;
    size_t FAt = 0;
    size_t FLine = 1;
    size_t FLineStart = 0;
    size_t FColumnAt = 0, FColumns = 0;
};

// The line a match starts on, as shown: from the line's start, or from a
// little before the match where that is far in, up to the line's end or
// the length shown.
std::string ShownLine(const char* Text, size_t Length, size_t LineStart, size_t At)
{
    size_t From = LineStart;
    bool CutBefore = false;
    if (At - LineStart > ShownBefore) {
        From = At - ShownBefore / 2;
        while (From > LineStart && Continuation(Text[From])) --From;
        CutBefore = true;
    } else {
        while (From < At && (Text[From] == ' ' || Text[From] == '\t')) ++From;
    }
    const size_t Most = std::min(Length, From + ShownLength);
    size_t To = From;
    while (To < Most && Text[To] != '\n' && Text[To] != '\r') ++To;
    const bool CutAfter = To == Most && To < Length && Text[To] != '\n' && Text[To] != '\r';
    if (CutAfter)
        while (To > From && Continuation(Text[To])) --To;
    std::string Shown;
    if (CutBefore) Shown = "\u2026";
    Shown.append(Text + From, To - From);
    std::replace(Shown.begin(), Shown.end(), '\t', ' ');
    if (CutAfter) Shown += "\u2026";
    return Shown;
}

std::vector<std::string> SplitPatterns(const std::string& Patterns)
{
    std::vector<std::string> List;
    size_t At = 0;
    while (At <= Patterns.size()) {
        size_t End = Patterns.find(';', At);
        if (End == std::string::npos) End = Patterns.size();
        std::string P = Patterns.substr(At, End - At);
        const size_t First = P.find_first_not_of(" \t");
        const size_t Last = P.find_last_not_of(" \t");
        if (First != std::string::npos) List.push_back(P.substr(First, Last - First + 1));
        At = End + 1;
    }
    return List;
}

bool Matches(const std::string& Name, const std::vector<std::string>& Patterns)
{
    if (Patterns.empty()) return true;
    return std::any_of(Patterns.begin(), Patterns.end(),
                       [&](const std::string& P) { return ::fnmatch(P.c_str(), Name.c_str(), 0) == 0; });
}

class TFileSearch {
public:
    TFileSearch(const TFileSearchQuery& Query, TSearcher& Searcher, const std::atomic<bool>& Stop,
                const std::function<void(TFileSearchBatch&&)>& Batch)
        : FQuery(Query), FSearcher(Searcher), FStop(Stop), FBatch(Batch), FPatterns(SplitPatterns(Query.Patterns))
    {
    }

    void Run()
    {
        std::string Root = FQuery.Folder.empty() ? std::string(".") : FQuery.Folder;
        while (Root.size() > 1 && Root.back() == '/') Root.pop_back();
        FRootLength = Root == "/" ? 1 : Root.size() + 1;
        try {
            // The folder asked for may be a link; none below it is followed.
            const int Fd = ::open(Root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (Fd < 0)
                ++FOut.Count.Folders;
            else
                Walk(Fd, Root);
        } catch (const ESearchError& E) {
            FOut.Problem = E.what();
        } catch (const std::bad_alloc&) {
            FOut.Problem = "Out of memory";
        }
        FOut.Done = true;
        FBatch(std::move(FOut));
    }

private:
    bool Over() const { return FStop.load(std::memory_order_relaxed) || FOut.Capped; }

    // The folders from Root down, each one's files in the order of their
    // names before its folders. A folder is read whole and closed before
    // any below it is opened, so that no depth of folders runs out of
    // descriptors (or of stack: the folders still to walk are a list).
    void Walk(int Fd, const std::string& Root)
    {
        std::vector<std::string> Due;
        for (bool First = true; !Over(); First = false) {
            std::string Path;
            if (!First) {
                if (Due.empty()) break;
                Path = std::move(Due.back());
                Due.pop_back();
                Fd = ::open(Path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (Fd < 0) {
                    // Replaced by a link or a file since it was listed.
                    if (errno != ELOOP && errno != ENOTDIR && errno != ENOENT) ++FOut.Count.Folders;
                    continue;
                }
            } else {
                Path = Root;
            }
            std::vector<std::string> Files, Folders;
            if (!List(Fd, Files, Folders)) continue;
            const std::string Prefix = Path == "/" ? Path : Path + '/';
            for (const std::string& Name : Files) {
                if (Over()) break;
                File(Prefix + Name);
            }
            for (auto F = Folders.rbegin(); F != Folders.rend(); ++F) Due.push_back(Prefix + *F);
            SendSoon();
        }
    }

    // The names in the folder open as Fd, which this closes; false where it
    // was walked before (a bind mount of a folder above it) or cannot be read.
    bool List(int Fd, std::vector<std::string>& Files, std::vector<std::string>& Folders)
    {
        struct stat St {};
        if (::fstat(Fd, &St) != 0 || !FSeen.insert({St.st_dev, St.st_ino}).second) {
            ::close(Fd);
            return false;
        }
        DIR* Dir = ::fdopendir(Fd);
        if (!Dir) {
            ::close(Fd);
            ++FOut.Count.Folders;
            return false;
        }
        errno = 0;
        while (const dirent* E = ::readdir(Dir)) {
            const char* Name = E->d_name;
            if (Name[0] == '.' && (Name[1] == '\0' || (Name[1] == '.' && Name[2] == '\0'))) continue;
            unsigned char Type = E->d_type;
            if (Type == DT_UNKNOWN) {
                struct stat S {};
                if (::fstatat(::dirfd(Dir), Name, &S, AT_SYMLINK_NOFOLLOW) != 0) continue;
                Type = S_ISDIR(S.st_mode) ? DT_DIR : S_ISLNK(S.st_mode) ? DT_LNK : S_ISREG(S.st_mode) ? DT_REG : 0;
            }
            if (Type == DT_DIR) {
                if (FQuery.Subfolders) Folders.emplace_back(Name);
            } else if ((Type == DT_REG || Type == DT_LNK) && Matches(Name, FPatterns)) {
                // A link is searched where it names a file; a link to a
                // folder is not followed, so no folder is walked twice.
                Files.emplace_back(Name);
            }
            errno = 0;
        }
        const bool Incomplete = errno != 0;
        ::closedir(Dir);
        if (Incomplete) ++FOut.Count.Folders;
        std::sort(Files.begin(), Files.end());
        std::sort(Folders.begin(), Folders.end());
        return true;
    }

    // Reads the file whole; false (and counted) where it is not searched.
    bool Read(const std::string& Path, size_t& Size)
    {
        const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (Fd < 0) {
            // A link that names nothing is no file to read.
            if (errno != ENOENT) ++FOut.Count.Unreadable;
            return false;
        }
        struct TClose {
            int Fd;
            ~TClose() { ::close(Fd); }
        } Close{Fd};
        struct stat St {};
        if (::fstat(Fd, &St) != 0) {
            ++FOut.Count.Unreadable;
            return false;
        }
        // A link to a folder, a pipe, a device: no file.
        if (!S_ISREG(St.st_mode)) return false;
        if (uint64_t(St.st_size) > FQuery.SizeLimit) {
            ++FOut.Count.TooLarge;
            return false;
        }
        const size_t Want = size_t(St.st_size);
        if (FCapacity < Want + 1) {
            FBuffer.reset();
            FCapacity = std::max(Want + 1, FCapacity * 2);
            FBuffer = std::make_unique<char[]>(FCapacity);
        }
        // A file that grows while it is read is read as far as its size was.
        Size = 0;
        while (Size < Want) {
            if (FStop.load(std::memory_order_relaxed)) return false;
            const ssize_t Got = ::read(Fd, FBuffer.get() + Size, std::min(Want - Size, Slice));
            if (Got < 0 && errno == EINTR) continue;
            if (Got < 0) {
                ++FOut.Count.Unreadable;
                return false;
            }
            if (Got == 0) break;
            Size += size_t(Got);
        }
        return true;
    }

    void File(const std::string& Path)
    {
        size_t Size = 0;
        if (!Read(Path, Size)) return;
        const std::string_view Bytes(FBuffer.get(), Size);
        TReadText Read = ReadAsText(Bytes);
        if (Read.Binary) {
            ++FOut.Count.Binary;
            return;
        }
        ++FOut.Count.Files;
        if (Read.Decoded)
            Search(Read.Text.data(), Read.Text.size(), Path);
        else
            Search(Bytes.data(), Bytes.size(), Path);
        SendSoon();
    }

    // Every match in Text, as one follows another from the start, as the
    // editor's Replace all finds them.
    void Search(const char* Text, size_t Length, const std::string& Path)
    {
        TLinePlaces Places(Text, Length);
        bool NotEmpty = false, Any = false;
        for (size_t At = 0; At <= Length && !Over();) {
            const size_t To = std::min(Length, At + Slice - 1);
            TSearchMatch M;
            if (FSearcher.Find(Text, Length, At, To, NotEmpty, M)) {
                TFileMatch Found;
                Found.Path = Path;
                Found.Relative = std::min(FRootLength, Path.size());
                Places.Place(M.Start, Found.Line, Found.Column);
                Found.Text = ShownLine(Text, Length, Places.LineStart(), M.Start);
                Places.Place(M.End, Found.EndLine, Found.EndColumn);
                FOut.Matches.push_back(std::move(Found));
                Any = true;
                if (++FFound >= FQuery.MatchLimit) FOut.Capped = true;
                NotEmpty = M.Start == M.End;
                At = M.End;
                if (FOut.Matches.size() >= 256) SendSoon();
            } else {
                if (To == Length) break;
                NotEmpty = false;
                // Moving on from a CR steps over its LF, as the searcher
                // does, so that no match starts inside a line break.
                const size_t Next = To + 1;
                At = Next < Length && Text[To] == '\r' && Text[Next] == '\n' && FSearcher.StepsOverLineBreaks()
                         ? Next + 1
                         : Next;
            }
        }
        FOut.Count.Matched += Any;
    }

    // Hands on what was found, if it has waited long enough.
    void SendSoon()
    {
        const auto Now = TClock::now();
        if (Now - FSent < BatchEvery) return;
        FSent = Now;
        TFileSearchBatch Out;
        Out.Count = FOut.Count;
        Out.Capped = FOut.Capped;
        std::swap(Out.Matches, FOut.Matches);
        FBatch(std::move(Out));
    }

    const TFileSearchQuery& FQuery;
    TSearcher& FSearcher;
    const std::atomic<bool>& FStop;
    const std::function<void(TFileSearchBatch&&)>& FBatch;
    const std::vector<std::string> FPatterns;
    size_t FRootLength = 0;
    std::set<std::pair<dev_t, ino_t>> FSeen;
    std::unique_ptr<char[]> FBuffer;
    size_t FCapacity = 0;
    size_t FFound = 0;
    TFileSearchBatch FOut;
    TClock::time_point FSent = TClock::now();
};

} // namespace

bool NameMatches(const std::string& Name, const std::string& Patterns)
{
    return Matches(Name, SplitPatterns(Patterns));
}

void SearchFiles(const TFileSearchQuery& Query, TSearcher& Searcher, const std::atomic<bool>& Stop,
                 const std::function<void(TFileSearchBatch&&)>& Batch)
{
    Searcher.SetStop(&Stop);
    TFileSearch(Query, Searcher, Stop, Batch).Run();
    Searcher.SetStop(nullptr);
}

} // namespace Orvane
