#include "platform/FileNames.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include "platform/WideText.h"
#endif

#include "platform/Cp1252.h"

namespace varerazezidedev {

std::string nativeFileName(const std::string& cp1252Name) { return cp1252ToUtf8(cp1252Name); }

bool createFolders(const std::string& utf8Path) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::u8path(utf8Path);
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}

#ifdef _WIN32

namespace {

std::wstring wide(const std::string& utf8) { return utf8ToWide(utf8); }

// The errno of a Windows error code, for the messages that name the reason.
int errnoOf(DWORD error) {
    switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return EACCES;
        case ERROR_WRITE_PROTECT: return EROFS;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return ENOENT;
        case ERROR_INVALID_NAME:
        case ERROR_FILENAME_EXCED_RANGE: return EINVAL;
        default: return EIO;
    }
}

}  // namespace

std::FILE* openFileForWriting(const std::string& utf8Path) {
    return _wfopen(wide(utf8Path).c_str(), L"wb");
}

void removeFile(const std::string& utf8Path) { DeleteFileW(wide(utf8Path).c_str()); }

// _wrename refuses an existing target on Windows.
bool replaceFile(const std::string& from, const std::string& to) {
    if (MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    errno = errnoOf(GetLastError());
    // Windows reports a folder in the place of the file as a denied access.
    const DWORD attributes = GetFileAttributesW(wide(to).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) errno = EISDIR;
    return false;
}

#else

std::FILE* openFileForWriting(const std::string& utf8Path) { return std::fopen(utf8Path.c_str(), "wb"); }

void removeFile(const std::string& utf8Path) { std::remove(utf8Path.c_str()); }

bool replaceFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

#endif

}  // namespace varerazezidedev
