#include "platform/FileNames.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/WideText.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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

// std::filesystem::u8path gives the wide path on Windows and the bytes on
// Linux, so one reader serves both.
bool readWholeFile(const std::string& utf8Path, std::string& bytes) {
    std::ifstream in(std::filesystem::u8path(utf8Path), std::ios::binary);
    if (!in) return false;
    // In one piece where the size is known (a file of megabytes in a few
    // milliseconds), else character by character.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || !in) {
        in.clear();
        in.seekg(0, std::ios::beg);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return !in.bad();
    }
    bytes.resize(static_cast<std::size_t>(size));
    in.read(&bytes[0], size);
    return in.gcount() == size;
}

}  // namespace varerazezidedev
