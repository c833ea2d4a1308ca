/*
 * Hands out a file's bytes as a shared view whose deleter unmaps them, so the last copy of the
 * pointer ends the mapping. Opening, the regular-file check and the size limit are left to
 * openRegularFile.
 */
#include "platform/MappedFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

#include "platform/OpenedFile.h"

namespace varerazezidedev {

std::shared_ptr<const std::string_view> mapWholeFile(const std::string& utf8Path,
                                                     std::size_t largestSize) {
    const OpenedFile file = openRegularFile(utf8Path, largestSize);
    if (file.status != FileRead::Read) return nullptr;
    const std::size_t length = file.size;
    // Neither system maps zero bytes: mmap refuses a length of 0 and CreateFileMappingW an empty
    // file, so without this branch an empty file would come back as null.
    if (length == 0) {
        closeOpenedFile(file);
        return std::make_shared<const std::string_view>();
    }
#ifdef _WIN32
    // The view keeps the mapping, and the mapping the file, open.
    const HANDLE mapping = CreateFileMappingW(file.handle, nullptr, PAGE_READONLY, 0, 0, nullptr);
    closeOpenedFile(file);
    if (mapping == nullptr) return nullptr;
    const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    CloseHandle(mapping);
    if (view == nullptr) return nullptr;
    return std::shared_ptr<const std::string_view>(
        new std::string_view(static_cast<const char*>(view), length),
        [view](const std::string_view* bytes) {
            UnmapViewOfFile(view);
            delete bytes;
        });
#else
    void* mapped = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, file.handle, 0);
    // A POSIX mapping outlives its descriptor, so the file is closed here once, whether mmap
    // succeeded or not.
    closeOpenedFile(file);
    if (mapped == MAP_FAILED) return nullptr;
    return std::shared_ptr<const std::string_view>(
        new std::string_view(static_cast<const char*>(mapped), length),
        [mapped, length](const std::string_view* bytes) {
            ::munmap(mapped, length);
            delete bytes;
        });
#endif
}

}  // namespace varerazezidedev
