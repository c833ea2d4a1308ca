#pragma once
// File names and file replacement at the boundary to the file system.

#include <string>

namespace varerazezidedev {

// A file name held in Windows-1252 as the file system spells it: UTF-8 on
// Linux, the bytes unchanged on Windows (whose narrow file functions read
// them in the system's code page).
std::string nativeFileName(const std::string& cp1252Name);

// A path in the file system's encoding as UTF-8, and back: unchanged on
// Linux; from and to Windows-1252 on Windows.
std::string nativePathToUtf8(const std::string& nativePath);
std::string utf8ToNativePath(const std::string& utf8Path);

// Moves the file `from` to the name `to`, replacing a file of that name in
// one step; both names in the file system's encoding and in the same folder.
// False when it could not be done: `to` is then as it was.
bool replaceFile(const std::string& from, const std::string& to);

}  // namespace varerazezidedev
