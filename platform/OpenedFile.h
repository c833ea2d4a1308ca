#pragma once
// A regular file opened for reading and checked before a byte of it is
// read: the one step that both whole-file readers take (readWholeFile in
// platform/FileNames.h, mapWholeFile in platform/MappedFile.h).

#include <cstddef>
#include <string>

#include "platform/FileNames.h"

namespace varerazezidedev {

struct OpenedFile {
    FileRead status = FileRead::Failed;  // Read: `handle` is open and must be closed
#ifdef _WIN32
    void* handle = nullptr;  // the file's HANDLE
#else
    int handle = -1;  // the file's descriptor
#endif
    std::size_t size = 0;  // what the file held when it was opened, bytes
};

// Opens the file `utf8Path` for reading where it is a regular file of at
// most `limit` bytes; otherwise says why not (FileRead) and leaves nothing
// open.
//
// Notes:    a folder, a pipe, a device or a socket is refused, where the
//           system allows before it is opened (opening some devices acts on
//           them), and opening one never waits (a pipe without a writer).
OpenedFile openRegularFile(const std::string& utf8Path, std::size_t limit);

// Closes what openRegularFile opened; nothing where it opened nothing.
void closeOpenedFile(const OpenedFile& file);

}  // namespace varerazezidedev
