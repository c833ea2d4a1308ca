#include "platform/MappedFile.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/FileNames.h"
#include "platform/WideText.h"
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace varerazezidedev {

#ifdef _WIN32

std::shared_ptr<const std::string_view> mapWholeFile(const std::string& utf8Path,
                                                     std::size_t largestSize) {
    const HANDLE file =
        CreateFileW(utf8ToWide(extendedLengthPath(utf8Path)).c_str(), GENERIC_READ,
                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    BY_HANDLE_FILE_INFORMATION information;
    LARGE_INTEGER size;
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !GetFileSizeEx(file, &size) ||
        size.QuadPart < 0 || static_cast<unsigned long long>(size.QuadPart) > largestSize) {
        CloseHandle(file);
        return nullptr;
    }
    if (size.QuadPart == 0) {
        CloseHandle(file);
        return std::make_shared<const std::string_view>();
    }
    // The view keeps the mapping, and the mapping the file, open.
    const HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    CloseHandle(file);
    if (mapping == nullptr) return nullptr;
    const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    CloseHandle(mapping);
    if (view == nullptr) return nullptr;
    const std::size_t length = static_cast<std::size_t>(size.QuadPart);
    return std::shared_ptr<const std::string_view>(
        new std::string_view(static_cast<const char*>(view), length),
        [view](const std::string_view* bytes) {
            UnmapViewOfFile(view);
            delete bytes;
        });
}

#else

std::shared_ptr<const std::string_view> mapWholeFile(const std::string& utf8Path,
                                                     std::size_t largestSize) {
    const int descriptor = ::open(utf8Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0 ||
        static_cast<unsigned long long>(status.st_size) > largestSize) {
        ::close(descriptor);
        return nullptr;
    }
    const std::size_t length = static_cast<std::size_t>(status.st_size);
    if (length == 0) {
        ::close(descriptor);
        return std::make_shared<const std::string_view>();
    }
    void* mapped = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, descriptor, 0);
    ::close(descriptor);
    if (mapped == MAP_FAILED) return nullptr;
    return std::shared_ptr<const std::string_view>(
        new std::string_view(static_cast<const char*>(mapped), length),
        [mapped, length](const std::string_view* bytes) {
            ::munmap(mapped, length);
            delete bytes;
        });
}

#endif

}  // namespace varerazezidedev
