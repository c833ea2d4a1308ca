#include "platform/FileNames.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
#endif

#include "platform/Cp1252.h"

namespace varerazezidedev {

#ifdef _WIN32

std::string nativeFileName(const std::string& cp1252Name) { return cp1252Name; }

std::string nativePathToUtf8(const std::string& nativePath) { return cp1252ToUtf8(nativePath); }
std::string utf8ToNativePath(const std::string& utf8Path) { return utf8ToCp1252(utf8Path); }

// rename() refuses an existing target on Windows.
bool replaceFile(const std::string& from, const std::string& to) {
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

#else

std::string nativeFileName(const std::string& cp1252Name) { return cp1252ToUtf8(cp1252Name); }

std::string nativePathToUtf8(const std::string& nativePath) { return nativePath; }
std::string utf8ToNativePath(const std::string& utf8Path) { return utf8Path; }

bool replaceFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

#endif

}  // namespace varerazezidedev
