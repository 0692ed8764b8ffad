/*
 * Passes file system calls through to the kernel, but first asks one process-wide hook, by the
 * call's name, whether the call should fail. A zero answer lets the real call run; another is set
 * as errno and returned as -1 without touching the file, so callers handle it like a real failure.
 * Writes can also be cut short, and a close still releases its descriptor.
 */
#include "files/SysSeam.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace Orvane::Sys {

namespace {
THook& Hook()
{
    // Built on first use, so a call made while other globals are still being constructed finds a
    // valid, empty hook.
    static THook H;
    return H;
}

// 0: go on; otherwise the value the hook asked for.
int Ask(const char* Call)
{
    THook& H = Hook();
    // With no hook set the answer is 0, so the real call runs.
    return H ? H(Call) : 0;
}

// R appears only in the return type, so each caller must name it: int or ssize_t.
template <typename R>
R Fail(int Err)
{
    errno = Err;
    return R(-1);
}
} // namespace

// Replaces the hook for every later call; an empty one turns the asking off. Nothing locks it, so
// set it while no other thread makes calls here.
void SetHook(THook H)
{
    Hook() = std::move(H);
}

int Open(const char* Path, int Flags, mode_t Mode)
{
    if (int E = Ask("open")) return Fail<int>(E);
    return ::open(Path, Flags, Mode);
}

ssize_t Read(int Fd, void* Buf, size_t Count)
{
    if (int E = Ask("read")) return Fail<ssize_t>(E);
    return ::read(Fd, Buf, Count);
}

ssize_t Write(int Fd, const void* Buf, size_t Count)
{
    int E = Ask("write");
    // Really writes the first half, so 7 bytes become 3 and the caller must carry on from there. A
    // single byte is written whole, since half of it would be 0 and a retry loop would never
    // advance.
    if (E == ShortWrite) return ::write(Fd, Buf, Count > 1 ? Count / 2 : Count);
    if (E) return Fail<ssize_t>(E);
    return ::write(Fd, Buf, Count);
}

ssize_t PWrite(int Fd, const void* Buf, size_t Count, off_t Offset)
{
    // Asks under the same name as Write, so a hook cannot tell the two apart.
    int E = Ask("write");
    if (E == ShortWrite) return ::pwrite(Fd, Buf, Count > 1 ? Count / 2 : Count, Offset);
    if (E) return Fail<ssize_t>(E);
    return ::pwrite(Fd, Buf, Count, Offset);
}

int FStat(int Fd, struct stat* St)
{
    if (int E = Ask("fstat")) return Fail<int>(E);
    return ::fstat(Fd, St);
}

int LStat(const char* Path, struct stat* St)
{
    if (int E = Ask("lstat")) return Fail<int>(E);
    return ::lstat(Path, St);
}

int Stat(const char* Path, struct stat* St)
{
    if (int E = Ask("stat")) return Fail<int>(E);
    // Flags of 0 follow links, unlike LStat.
    return ::fstatat(AT_FDCWD, Path, St, 0);
}

int Access(const char* Path, int Mode)
{
    if (int E = Ask("access")) return Fail<int>(E);
    // AT_EACCESS checks against the effective user and group, the ones opening a file uses; plain
    // access() takes the real ones.
    return ::faccessat(AT_FDCWD, Path, Mode, AT_EACCESS);
}

ssize_t ReadLink(const char* Path, char* Buf, size_t Size)
{
    if (int E = Ask("readlink")) return Fail<ssize_t>(E);
    return ::readlink(Path, Buf, Size);
}

int FSync(int Fd)
{
    if (int E = Ask("fsync")) return Fail<int>(E);
    return ::fsync(Fd);
}

int FChmod(int Fd, mode_t Mode)
{
    if (int E = Ask("fchmod")) return Fail<int>(E);
    return ::fchmod(Fd, Mode);
}

int FChown(int Fd, uid_t Uid, gid_t Gid)
{
    if (int E = Ask("fchown")) return Fail<int>(E);
    return ::fchown(Fd, Uid, Gid);
}

int FTruncate(int Fd, off_t Length)
{
    if (int E = Ask("ftruncate")) return Fail<int>(E);
    return ::ftruncate(Fd, Length);
}

int Rename(const char* From, const char* To)
{
    if (int E = Ask("rename")) return Fail<int>(E);
    return ::rename(From, To);
}

int Unlink(const char* Path)
{
    if (int E = Ask("unlink")) return Fail<int>(E);
    return ::unlink(Path);
}

int MkDir(const char* Path, mode_t Mode)
{
    if (int E = Ask("mkdir")) return Fail<int>(E);
    return ::mkdir(Path, Mode);
}

int Close(int Fd)
{
    if (int E = Ask("close")) {
        ::close(Fd); // the descriptor is gone either way, as after a real EIO
        // Sets errno after the real close, which could otherwise overwrite it.
        return Fail<int>(E);
    }
    return ::close(Fd);
}

int Flock(int Fd, int Operation)
{
    if (int E = Ask("flock")) return Fail<int>(E);
    return ::flock(Fd, Operation);
}

ssize_t ListXattr(const char* Path, char* List, size_t Size)
{
    if (int E = Ask("listxattr")) return Fail<ssize_t>(E);
    return ::listxattr(Path, List, Size);
}

ssize_t GetXattr(const char* Path, const char* Name, void* Value, size_t Size)
{
    if (int E = Ask("getxattr")) return Fail<ssize_t>(E);
    return ::getxattr(Path, Name, Value, Size);
}

int FSetXattr(int Fd, const char* Name, const void* Value, size_t Size)
{
    if (int E = Ask("fsetxattr")) return Fail<int>(E);
    // Flags of 0 create the attribute or replace its value.
    return ::fsetxattr(Fd, Name, Value, Size, 0);
}

// Adds to Names without clearing it; after a read error the entries found so far stay there. The
// hook is asked once for the whole listing.
int ReadFolder(const char* Path, std::vector<std::string>& Names)
{
    if (int E = Ask("readfolder")) return Fail<int>(E);
    DIR* D = ::opendir(Path);
    if (!D) return -1;
    errno = 0;
    while (const dirent* Entry = ::readdir(D)) {
        if (std::strcmp(Entry->d_name, ".") != 0 && std::strcmp(Entry->d_name, "..") != 0)
            Names.emplace_back(Entry->d_name);
        // readdir returns null both at the end and on error, and only errno tells them apart, so
        // it must be 0 before each call.
        errno = 0;
    }
    // Saved before closedir, which may change errno.
    const int Err = errno;
    ::closedir(D);
    if (Err) return Fail<int>(Err);
    return 0;
}

} // namespace Orvane::Sys
