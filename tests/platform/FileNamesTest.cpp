// Paths at the file system's boundary: the extended-length form of Windows
// paths, files and folders beyond 260 characters made, read, replaced and
// found through the functions every file of the program goes through, and
// the reader that reads only a regular file within its limit.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include "platform/WideText.h"
#else
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#endif

#include "platform/FileNames.h"
#include "platform/MappedFile.h"
#include "platform/Platform.h"
#include "tests/support/TemporaryFolder.h"

namespace varerazezidedev {
namespace {

TEST(ExtendedLengthPath, AbsolutePathsTakeTheLongFormInTheShapeWindowsGivesThem) {
    struct Case {
        const char* path;
        const char* expected;
        const char* what;
    };
    const Case cases[] = {
        {R"(C:\Users\Anna\Documents\K)" "\xC3\x96" "LN.RTF",
         R"(\\?\C:\Users\Anna\Documents\K)" "\xC3\x96" "LN.RTF", "a drive path, UTF-8 kept"},
        {R"(c:\)", R"(\\?\c:\)", "the root of a drive, with its separator"},
        {R"(C:\Programs\Varerazezidedev\)", R"(\\?\C:\Programs\Varerazezidedev\)",
         "a folder keeps its trailing separator"},
        {"C:/Users/Anna/x.pdf", R"(\\?\C:\Users\Anna\x.pdf)", "forward slashes"},
        {R"(C:\a\\b\.\c)", R"(\\?\C:\a\b\c)", "a doubled separator and a ."},
        {R"(C:\bin\..\share\varerazezidedev\DatenA\)", R"(\\?\C:\share\varerazezidedev\DatenA\)",
         "a .. climbs one folder"},
        {R"(C:\..\..\a)", R"(\\?\C:\a)", "a .. at the root stays there"},
        {R"(C:\a\b\..)", R"(\\?\C:\a)", "a .. at the end"},
        {R"(\\server\share\Tabellen\BERLIN.RTF)", R"(\\?\UNC\server\share\Tabellen\BERLIN.RTF)",
         "a network path"},
        {R"(\\server\share\..\x)", R"(\\?\UNC\server\share\x)", "a .. does not climb above the share"},
        {R"(\\?\C:\a\..\b)", R"(\\?\C:\a\..\b)", "the long form already: as it is"},
        {R"(\\.\COM1)", R"(\\.\COM1)", "a device"},
        {R"(DatenA\Info.txt)", R"(DatenA\Info.txt)", "relative"},
        {R"(C:a.txt)", R"(C:a.txt)", "a drive without a root: relative to that drive's folder"},
        {R"(\Users\Anna)", R"(\Users\Anna)", "a root without a drive"},
        {R"(\\server)", R"(\\server)", "a server without a share"},
        {"", "", "empty"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(extendedLengthPath(c.path), c.expected) << c.what << ": " << c.path;
    }
}

// A program folder of 300 characters: every step that a document, the help
// text and the zone files take works there.
TEST(FileNames, FilesBeyondTwoHundredSixtyCharacters) {
    const testing::TemporaryFolder root("long-paths-");
    const std::string sep(1, pathSeparator);
    std::string folder = root.text() + sep;
    while (folder.size() < 300) folder += std::string(60, 'a') + "\xC3\xA4" + sep;
    ASSERT_GT(folder.size(), 300u);

    ASSERT_TRUE(createFolders(folder)) << folder;
    EXPECT_TRUE(isFolder(folder));
    EXPECT_TRUE(createFolders(folder)) << "a folder that is there already";

    const std::string temporary = folder + "K\xC3\x96LN.RTF.1.tmp";
    const std::string document = folder + "K\xC3\x96LN.RTF";
    std::FILE* stream = createNewFile(temporary);
    ASSERT_NE(stream, nullptr) << temporary;
    std::fputs("{\\rtf1}", stream);
    std::fclose(stream);
    EXPECT_EQ(createNewFile(temporary), nullptr) << "the name is taken";
    EXPECT_EQ(errno, EEXIST);
    ASSERT_TRUE(replaceFile(temporary, document));

    std::string bytes;
    ASSERT_EQ(readWholeFile(document, 100, bytes), FileRead::Read);
    EXPECT_EQ(bytes, "{\\rtf1}");
    EXPECT_FALSE(isFolder(document)) << "a file is no folder";
    removeFile(document);
    EXPECT_EQ(readWholeFile(document, 100, bytes), FileRead::Missing) << "removed";
    EXPECT_FALSE(isFolder(folder + "nicht-da" + sep));
}

// Every kind of thing a file name can stand for, read with a small limit:
// only a regular file within it is read; nothing waits, nothing aborts.
TEST(ReadWholeFile, ReadsOnlyARegularFileWithinItsLimit) {
    const testing::TemporaryFolder root("read-whole-file-");
    const std::string folder = root.text() + std::string(1, pathSeparator);
    const std::size_t limit = 1000;
    auto make = [&](const std::string& name, std::size_t size) {
        std::FILE* stream = createNewFile(folder + name);
        std::fputs(std::string(size, 'x').c_str(), stream);
        std::fclose(stream);
        return folder + name;
    };
#ifdef _WIN32
    // A sparse file of 3 GB: its size is known without reading it.
    const std::string sparse = folder + "sparse";
    const HANDLE handle = CreateFileW(utf8ToWide(sparse).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    LARGE_INTEGER end;
    end.QuadPart = 3ll << 30;
    SetFilePointerEx(handle, end, nullptr, FILE_BEGIN);
    SetEndOfFile(handle);
    CloseHandle(handle);
    const std::string device = "\\\\.\\NUL";
    // A named pipe that waits for a client, which a read would wait on.
    const std::string pipeName = "\\\\.\\pipe\\varerazezidedev-read-whole-file";
    const HANDLE pipe = CreateNamedPipeW(utf8ToWide(pipeName).c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 0, 0,
                                         0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
#else
    const std::string sparse = folder + "sparse";
    std::FILE* stream = createNewFile(sparse);
    ASSERT_EQ(ftruncate(fileno(stream), 3ll << 30), 0);
    std::fclose(stream);
    const std::string device = "/dev/zero";
#endif
    struct Case {
        std::string path;
        FileRead result;
        std::size_t size;
        const char* what;
        bool grows = false;  // holds more than its size says: mapped as the size says
    };
    std::vector<Case> cases = {
        {make("empty", 0), FileRead::Read, 0, "an empty file"},
        {make("full", limit), FileRead::Read, limit, "a file of the limit"},
        {make("over", limit + 1), FileRead::TooLarge, 0, "a byte beyond it"},
        {sparse, FileRead::TooLarge, 0, "a sparse file of 3 GB, refused unread"},
        {device, FileRead::NotAFile, 0, "a device"},
        {folder, FileRead::NotAFile, 0, "a folder"},
        {folder + "none", FileRead::Missing, 0, "no file"},
        {folder + "none" + std::string(1, pathSeparator) + "x", FileRead::Missing, 0, "no folder"},
    };
#ifdef _WIN32
    cases.push_back({pipeName, FileRead::NotAFile, 0, "a named pipe"});
#else
    // A pipe without a writer, which a plain open would wait on forever,
    // and a socket, which cannot be opened at all.
    ASSERT_EQ(mkfifo((folder + "pipe").c_str(), 0600), 0);
    const int socketDescriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = folder + "socket";
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    const bool bound = socketPath.size() < sizeof address.sun_path &&
                       bind(socketDescriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ASSERT_EQ(symlink((folder + "pipe").c_str(), (folder + "link-to-pipe").c_str()), 0);
    ASSERT_EQ(symlink((folder + "none").c_str(), (folder + "dangling").c_str()), 0);
    cases.push_back({folder + "pipe", FileRead::NotAFile, 0, "a named pipe"});
    cases.push_back({folder + "link-to-pipe", FileRead::NotAFile, 0, "a link to a pipe"});
    if (bound) cases.push_back({socketPath, FileRead::NotAFile, 0, "a socket"});
    cases.push_back({folder + "dangling", FileRead::Missing, 0, "a dangling link"});
    // The system's own files whose size says 0 and which hold more: read
    // to their end, and refused beyond the limit as they grow past it.
    cases.push_back({"/proc/self/maps", FileRead::TooLarge, 0, "a file growing beyond the limit", true});
#endif
    for (const Case& c : cases) {
        std::string bytes = "left over";
        EXPECT_EQ(readWholeFile(c.path, limit, bytes), c.result) << c.what << ": " << c.path;
        EXPECT_EQ(bytes.size(), c.size) << c.what;
        // Mapped in place, the same file is refused the same way: opening
        // it never waits either.
        if (c.grows) continue;
        const std::shared_ptr<const std::string_view> mapped = mapWholeFile(c.path, limit);
        EXPECT_EQ(mapped != nullptr, c.result == FileRead::Read) << "mapped: " << c.what;
        if (mapped) {
            EXPECT_EQ(mapped->size(), c.size) << "mapped: " << c.what;
        }
    }
#ifdef _WIN32
    CloseHandle(pipe);
#else
    close(socketDescriptor);
    std::string maps;
    ASSERT_EQ(readWholeFile("/proc/self/maps", std::size_t{1} << 24, maps), FileRead::Read);
    EXPECT_GT(maps.size(), 100u) << "read to its end, though its size says 0";
#endif
}

#ifndef _WIN32
// A file that another program keeps writing to while it is read: it is read
// as far as it is when its end is reached, or refused once it has grown past
// the limit; either way the read ends and takes no more than the limit.
TEST(ReadWholeFile, AFileGrowingWhileItIsRead) {
    const testing::TemporaryFolder root("growing-file-");
    const std::string file = root.text() + "/growing";
    std::FILE* stream = createNewFile(file);
    ASSERT_NE(stream, nullptr);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        const std::string block(4096, 'x');
        while (!done) {
            std::fwrite(block.data(), 1, block.size(), stream);
            std::fflush(stream);
        }
    });
    const std::size_t limit = 1 << 20;
    // Read again and again until the file has grown past the limit.
    int reads = 0;
    for (FileRead result = FileRead::Read; result != FileRead::TooLarge; ++reads) {
        std::string bytes;
        result = readWholeFile(file, limit, bytes);
        ASSERT_TRUE(result == FileRead::Read || result == FileRead::TooLarge) << static_cast<int>(result);
        EXPECT_LE(bytes.size(), limit);
    }
    EXPECT_GT(reads, 0);
    done = true;
    writer.join();
    std::fclose(stream);
    std::string bytes;
    EXPECT_EQ(readWholeFile(file, limit, bytes), FileRead::TooLarge) << "it grew past the limit";
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__has_feature)
#define VARERAZEZIDEDEV_LIMITS_MEMORY 1
#elif defined(__has_feature)
#if !__has_feature(address_sanitizer) && !__has_feature(memory_sanitizer)
#define VARERAZEZIDEDEV_LIMITS_MEMORY 1
#endif
#endif

#ifdef VARERAZEZIDEDEV_LIMITS_MEMORY
// Memory that runs out: a read that its limit allows but the memory does
// not is Failed, not an abort (the address space of a child process held at
// 256 MB, the file a sparse one of 512 MB).
TEST(ReadWholeFileDeathTest, MemoryThatRunsOutIsAFailedRead) {
    const testing::TemporaryFolder root("memory-");
    const std::string file = root.text() + "/large";
    std::FILE* stream = createNewFile(file);
    ASSERT_EQ(ftruncate(fileno(stream), 512ll << 20), 0);
    std::fclose(stream);
    const auto readWithLittleMemory = [&file] {
        rlimit memory{};
        memory.rlim_cur = memory.rlim_max = 256ul << 20;
        setrlimit(RLIMIT_AS, &memory);
        std::string bytes;
        return readWholeFile(file, std::size_t{1} << 30, bytes) == FileRead::Failed ? 0 : 1;
    };
    EXPECT_EXIT(std::_Exit(readWithLittleMemory()), ::testing::ExitedWithCode(0), "");
}
#endif
#endif

}  // namespace
}  // namespace varerazezidedev
