// The system calls under the document file code, behind one hook so that
// tests can fail any of them by its index. In the program the hook is empty
// and each wrapper is the plain call.
//
// Four calls of that code do not come through here, none of them a read or
// a write of a document: getcwd (a relative name made absolute; where the
// folder is gone the name stays as given), realpath (the whole path a kept
// copy's name in the state folder is made from; where it fails, the path
// as given), getrlimit (the address-space limit of the memory check; one
// that cannot be read counts as none), and lseek back to the start of a
// regular file already open, which cannot fail (its errors are for pipes,
// bad descriptors and offsets out of range), so there is no fault to place.
#pragma once

#include <cstddef>
#include <functional>
#include <sys/stat.h>
#include <sys/types.h>
#include <string>
#include <vector>

namespace Orvane::Sys {

// Returned by a hook to make a write short instead of failing it.
constexpr int ShortWrite = -1;

// Called before every wrapped call with the call's name. Return 0 to let it
// run, an errno value to fail it with that error, or ShortWrite (for "write"
// only) to write at most half of what was asked.
using THook = std::function<int(const char* Call)>;
void SetHook(THook Hook);

int Open(const char* Path, int Flags, mode_t Mode = 0);
ssize_t Read(int Fd, void* Buf, size_t Count);
ssize_t Write(int Fd, const void* Buf, size_t Count);
ssize_t PWrite(int Fd, const void* Buf, size_t Count, off_t Offset);
int FStat(int Fd, struct stat* St);
int LStat(const char* Path, struct stat* St);
// stat(2), links followed (fstatat with no flags).
int Stat(const char* Path, struct stat* St);
// Whether this process, with its effective ids, may use Path as Mode asks.
int Access(const char* Path, int Mode);
ssize_t ReadLink(const char* Path, char* Buf, size_t Size);
int FSync(int Fd);
int FChmod(int Fd, mode_t Mode);
int FChown(int Fd, uid_t Uid, gid_t Gid);
int FTruncate(int Fd, off_t Length);
int Rename(const char* From, const char* To);
int Unlink(const char* Path);
int MkDir(const char* Path, mode_t Mode);
int Close(int Fd);
// flock(2): Operation is LOCK_EX, LOCK_NB, LOCK_UN as there.
int Flock(int Fd, int Operation);
// Extended attributes: listed and read by path (links followed), set on a
// descriptor. A Size of 0 asks for the size needed.
ssize_t ListXattr(const char* Path, char* List, size_t Size);
ssize_t GetXattr(const char* Path, const char* Name, void* Value, size_t Size);
int FSetXattr(int Fd, const char* Name, const void* Value, size_t Size);
// The names in the folder Path, without "." and "..".
int ReadFolder(const char* Path, std::vector<std::string>& Names);

} // namespace Orvane::Sys
