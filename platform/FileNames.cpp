#include "platform/FileNames.h"

#include <cerrno>
#include <cstdint>
#include <new>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/WideText.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#endif

#include "platform/Cp1252.h"
#include "platform/OpenedFile.h"

namespace varerazezidedev {

std::string nativeFileName(const std::string& cp1252Name) { return cp1252ToUtf8(cp1252Name); }

std::string extendedLengthPath(const std::string& utf8Path) {
    const std::string longForm = "\\\\?\\";
    if (utf8Path.rfind(longForm, 0) == 0 || utf8Path.rfind("\\\\.\\", 0) == 0) return utf8Path;
    std::string path = utf8Path;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    // The root, which ".." does not climb above, and where the steps begin.
    std::string root;
    std::size_t steps = 0;
    const bool driveLetter = path.size() >= 3 && ((path[0] >= 'A' && path[0] <= 'Z') ||
                                                  (path[0] >= 'a' && path[0] <= 'z'));
    if (driveLetter && path[1] == ':' && path[2] == '\\') {
        root = longForm + path.substr(0, 2);
        steps = 2;
    } else if (path.size() > 2 && path[0] == '\\' && path[1] == '\\') {
        const std::size_t serverEnd = path.find('\\', 2);
        if (serverEnd == std::string::npos || serverEnd == 2) return utf8Path;
        std::size_t shareEnd = path.find('\\', serverEnd + 1);
        if (shareEnd == std::string::npos) shareEnd = path.size();
        if (shareEnd == serverEnd + 1) return utf8Path;
        root = longForm + "UNC" + path.substr(1, shareEnd - 1);
        steps = shareEnd;
    } else {
        return utf8Path;
    }
    std::vector<std::string> names;
    std::size_t start = steps;
    while (start < path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        const std::string name = path.substr(start, end - start);
        if (name == "..") {
            if (!names.empty()) names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
        start = end + 1;
    }
    std::string result = root;
    for (const std::string& name : names) result += "\\" + name;
    if (names.empty() || path.back() == '\\') result += "\\";
    return result;
}

#ifdef _WIN32

namespace {

std::wstring wide(const std::string& utf8) { return utf8ToWide(extendedLengthPath(utf8)); }

// The errno of a Windows error code, for the messages that name the reason.
int errnoOf(DWORD error) {
    switch (error) {
        case ERROR_ACCESS_DENIED: return EACCES;
        // Another program holds the file open without letting others
        // replace it, as a word processor does with the document it shows.
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return EBUSY;
        case ERROR_WRITE_PROTECT: return EROFS;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return ENOENT;
        case ERROR_INVALID_NAME:
        case ERROR_FILENAME_EXCED_RANGE: return EINVAL;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return EEXIST;
        default: return EIO;
    }
}

// Windows also reports a file that another program holds open as a denied
// access when it is to be replaced: asking for the right to delete it, which
// a replacement needs, tells the two apart.
bool heldOpenByAnotherProgram(const std::string& utf8Path) {
    HANDLE file = CreateFileW(wide(utf8Path).c_str(), DELETE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    const DWORD error = GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

}  // namespace

OpenedFile openRegularFile(const std::string& utf8Path, std::size_t limit) {
    OpenedFile file;
    const std::wstring path = wide(utf8Path);
    // A folder is refused by its attributes: CreateFileW opens none without
    // FILE_FLAG_BACKUP_SEMANTICS, and would report it as a denied access. A
    // device has none to give (\\.\NUL); its handle tells it below.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            file.status = FileRead::Missing;
            return file;
        }
    } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        file.status = FileRead::NotAFile;
        return file;
    }
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        file.status = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileRead::Missing
                                                                                   : FileRead::Failed;
        return file;
    }
    // A pipe or a device (CON, a serial line) is no file on a disk.
    LARGE_INTEGER size;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        file.status = FileRead::NotAFile;
    } else if (!GetFileSizeEx(handle, &size) || size.QuadPart < 0) {
        file.status = FileRead::Failed;
    } else if (static_cast<unsigned long long>(size.QuadPart) > limit) {
        file.status = FileRead::TooLarge;
    } else {
        file.status = FileRead::Read;
        file.handle = handle;
        file.size = static_cast<std::size_t>(size.QuadPart);
        return file;
    }
    CloseHandle(handle);
    return file;
}

void closeOpenedFile(const OpenedFile& file) {
    if (file.status == FileRead::Read) CloseHandle(file.handle);
}

FileRead readWholeFile(const std::string& utf8Path, std::size_t limit, std::string& bytes) {
    bytes.clear();
    const OpenedFile file = openRegularFile(utf8Path, limit);
    if (file.status != FileRead::Read) return file.status;
    const HANDLE handle = file.handle;
    FileRead result = FileRead::Read;
    static constexpr DWORD chunk = 1 << 16;
    try {
        bytes.reserve(file.size + chunk);
        while (result == FileRead::Read) {
            const std::size_t filled = bytes.size();
            bytes.resize(filled + chunk);
            DWORD read = 0;
            if (!ReadFile(handle, &bytes[filled], chunk, &read, nullptr)) result = FileRead::Failed;
            bytes.resize(filled + read);
            if (bytes.size() > limit) result = FileRead::TooLarge;
            if (read == 0) break;
        }
    } catch (const std::bad_alloc&) {
        result = FileRead::Failed;
    }
    closeOpenedFile(file);
    if (result != FileRead::Read) std::string().swap(bytes);
    return result;
}

bool isFolder(const std::string& utf8Path) {
    const DWORD attributes = GetFileAttributesW(wide(utf8Path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Each missing folder from the top down; one that is there already (made
// by another program meanwhile too) is fine.
bool createFolders(const std::string& utf8Path) {
    if (isFolder(utf8Path)) return true;
    const std::string path = extendedLengthPath(utf8Path);
    for (std::size_t end = path.find_first_of("\\/", 1); end != std::string::npos;
         end = path.find_first_of("\\/", end + 1)) {
        CreateDirectoryW(utf8ToWide(path.substr(0, end)).c_str(), nullptr);
    }
    CreateDirectoryW(utf8ToWide(path).c_str(), nullptr);
    return isFolder(utf8Path);
}

std::FILE* createNewFile(const std::string& utf8Path) {
    const std::wstring path = wide(utf8Path);
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = errnoOf(GetLastError());
        // Windows reports a folder of that name as a denied access.
        if (errno == EACCES && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) errno = EEXIST;
        return nullptr;
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (descriptor == -1) {
        CloseHandle(handle);
        DeleteFileW(path.c_str());
        errno = EIO;
        return nullptr;
    }
    std::FILE* stream = _fdopen(descriptor, "wb");
    if (!stream) {
        _close(descriptor);
        DeleteFileW(path.c_str());
    }
    return stream;
}

void copyPermissions(const std::string&, std::FILE*) {}

void removeFile(const std::string& utf8Path) { DeleteFileW(wide(utf8Path).c_str()); }

// _wrename refuses an existing target on Windows.
bool replaceFile(const std::string& from, const std::string& to) {
    if (MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    const DWORD error = GetLastError();
    errno = errnoOf(error);
    // Windows reports a folder in the place of the file as a denied access.
    const DWORD attributes = GetFileAttributesW(wide(to).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        errno = EISDIR;
    } else if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
               heldOpenByAnotherProgram(to)) {
        errno = EBUSY;
    }
    return false;
}

#else

namespace {

FileRead openFailure(int error) {
    if (error == ENOENT || error == ENOTDIR) return FileRead::Missing;
    // A socket, or a device without its driver.
    if (error == ENXIO || error == ENODEV || error == EISDIR) return FileRead::NotAFile;
    return FileRead::Failed;
}

// Reads an open regular file to its end, at most `limit` bytes; `size` is
// what the file held when it was opened.
FileRead readOpenFile(int descriptor, std::size_t size, std::size_t limit, std::string& bytes) {
    static constexpr std::size_t chunk = 1 << 16;
    try {
        // Room for the whole file and the read that finds its end.
        bytes.reserve(size + chunk);
        for (;;) {
            const std::size_t filled = bytes.size();
            bytes.resize(filled + chunk);
            const ssize_t got = read(descriptor, &bytes[filled], chunk);
            if (got < 0 && errno == EINTR) {
                bytes.resize(filled);
                continue;
            }
            bytes.resize(filled + (got > 0 ? static_cast<std::size_t>(got) : 0));
            if (got < 0) return FileRead::Failed;
            if (bytes.size() > limit) return FileRead::TooLarge;
            if (got == 0) return FileRead::Read;
        }
    } catch (const std::bad_alloc&) {
        return FileRead::Failed;
    }
}

}  // namespace

// Refused before it is opened where the name says so already: opening
// some devices acts on them (a tape rewinds). O_NONBLOCK: a pipe put in the
// file's place meanwhile opens at once, and its descriptor then tells it.
OpenedFile openRegularFile(const std::string& utf8Path, std::size_t limit) {
    OpenedFile file;
    struct stat named {};
    if (stat(utf8Path.c_str(), &named) != 0) {
        file.status = openFailure(errno);
        return file;
    }
    if (!S_ISREG(named.st_mode)) {
        file.status = FileRead::NotAFile;
        return file;
    }
    const int descriptor = open(utf8Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor == -1) {
        file.status = openFailure(errno);
        return file;
    }
    struct stat opened {};
    if (fstat(descriptor, &opened) != 0) {
        file.status = FileRead::Failed;
    } else if (!S_ISREG(opened.st_mode)) {
        file.status = FileRead::NotAFile;
    } else if (static_cast<std::uintmax_t>(opened.st_size) > limit) {
        file.status = FileRead::TooLarge;
    } else {
        file.status = FileRead::Read;
        file.handle = descriptor;
        file.size = static_cast<std::size_t>(opened.st_size);
        return file;
    }
    close(descriptor);
    return file;
}

void closeOpenedFile(const OpenedFile& file) {
    if (file.status == FileRead::Read) close(file.handle);
}

// Through the file's descriptor: its kind and size are known before a byte
// of it is read, and a failed read (a disk error, EIO) is reported as such.
FileRead readWholeFile(const std::string& utf8Path, std::size_t limit, std::string& bytes) {
    bytes.clear();
    const OpenedFile file = openRegularFile(utf8Path, limit);
    if (file.status != FileRead::Read) return file.status;
    const FileRead result = readOpenFile(file.handle, file.size, limit, bytes);
    closeOpenedFile(file);
    if (result != FileRead::Read) std::string().swap(bytes);
    return result;
}

bool isFolder(const std::string& utf8Path) {
    std::error_code error;
    return std::filesystem::is_directory(utf8Path, error);
}

bool createFolders(const std::string& utf8Path) {
    std::error_code error;
    std::filesystem::create_directories(utf8Path, error);
    return std::filesystem::is_directory(utf8Path, error);
}

std::FILE* createNewFile(const std::string& utf8Path) {
    // Read and write for all, less the umask, as a file made by fopen.
    const int descriptor = open(utf8Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor == -1) return nullptr;
    std::FILE* stream = fdopen(descriptor, "wb");
    if (!stream) {
        const int error = errno;
        close(descriptor);
        unlink(utf8Path.c_str());
        errno = error;
    }
    return stream;
}

void copyPermissions(const std::string& original, std::FILE* stream) {
    struct stat status {};
    if (stat(original.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    fchmod(fileno(stream), status.st_mode & 0777);
}

void removeFile(const std::string& utf8Path) { std::remove(utf8Path.c_str()); }

bool replaceFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

#endif

}  // namespace varerazezidedev
