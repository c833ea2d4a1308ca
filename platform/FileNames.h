#pragma once
// Paths and files at the boundary to the file system.
//
// The program holds every path as UTF-8, on Linux as on Windows, so that any
// path the system allows can be held; the functions here turn it into the
// system's own form only when a file is opened, moved or removed (UTF-16 for
// the wide Windows functions). Names typed in the form are Windows-1252 and
// become UTF-8 through `nativeFileName`.

#include <cstddef>
#include <cstdio>
#include <string>

namespace varerazezidedev {

// A file name held in Windows-1252 as a path piece in UTF-8.
std::string nativeFileName(const std::string& cp1252Name);

// An absolute Windows path in the extended-length form, which the wide
// functions take beyond 260 characters whatever the system's long-path
// setting: C:\a\b becomes \\?\C:\a\b, and \\server\share\a becomes
// \\?\UNC\server\share\a. Windows hands a path of that form to the file
// system as it is, so its separators and steps are put here as Windows
// would have put them: "/" becomes "\", a doubled separator one, and "."
// and ".." are resolved (".." at the root stays at the root); a trailing
// separator stays. A relative path, one with a drive but no root (C:a), a device
// path (\\.\) and one in the long form already come back as they were.
// UTF-8 in and out; it reads nothing of the disk, and it is the same on
// every system (for Windows paths only).
std::string extendedLengthPath(const std::string& utf8Path);

// Whether a folder of that name exists.
bool isFolder(const std::string& utf8Path);

// Creates a new file for writing in binary mode, only where no file or
// folder of that name exists yet (made in one step, so two programs never
// get the same file). Null when it cannot be created; errno then says why,
// EEXIST where the name is taken.
std::FILE* createNewFile(const std::string& utf8Path);

// Gives the open file `stream` the permission bits of the file `original`
// where there is one (POSIX; Windows keeps no such bits). Nothing happens
// where `original` does not exist or the bits cannot be set.
void copyPermissions(const std::string& original, std::FILE* stream);

// What came of reading a whole file.
enum class FileRead {
    Read,
    Missing,   // no file of that name, or a folder on its path missing
    NotAFile,  // a folder, a pipe, a device or a socket: refused unread
    TooLarge,  // more than the limit of its kind, or grown beyond it while read
    Failed,    // refused by the system (permissions), a read error, or no memory for it
};

// Reads a whole file of at most `limit` bytes into `bytes`.
//
// Notes:    only a regular file is read: a pipe, a device (/dev/zero), a
//           socket or a folder is refused before a byte of it is read, and
//           opening one never waits (a pipe without a writer). A file larger
//           than `limit` is refused before its bytes are taken into memory;
//           one that grows while it is read is read up to `limit` bytes and
//           then refused, one that shrinks is read as far as it goes. A
//           failed allocation is Failed, never an exception. Except after
//           Read, `bytes` is empty.
FileRead readWholeFile(const std::string& utf8Path, std::size_t limit, std::string& bytes);

// Removes a file; nothing happens when there is none.
void removeFile(const std::string& utf8Path);

// Moves the file `from` to the name `to`, replacing a file of that name in
// one step; both in the same folder. False when it could not be done: `to`
// is then as it was, and errno says why.
bool replaceFile(const std::string& from, const std::string& to);

// Creates a folder and the folders above it that are missing. False when it
// does not exist afterwards.
bool createFolders(const std::string& utf8Path);

}  // namespace varerazezidedev
