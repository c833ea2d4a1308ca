/*
 * Writes UTF-8 text to standard output or standard error. On Windows a console receives UTF-16,
 * while a file or pipe receives the bytes unchanged; elsewhere the bytes go through the C stream.
 * Write errors end the output silently.
 */
#include "platform/ConsoleOutput.h"

#ifdef _WIN32
#include <windows.h>

#include <algorithm>

#include "platform/WideText.h"
#else
#include <cstdio>
#endif

namespace varerazezidedev {

#ifdef _WIN32

namespace {

// WriteConsoleW takes at most this many characters at a time on older
// consoles.
constexpr DWORD consoleChunk = 8192;

}  // namespace

void writeStandardStream(StandardStream stream, const std::string& utf8) {
    if (utf8.empty()) return;
    HANDLE handle =
        GetStdHandle(stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
    DWORD mode = 0;
    // Succeeds only for a real console, so it tells a console from redirected output.
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = utf8ToWide(utf8);
        for (std::size_t at = 0; at < wide.size();) {
            DWORD count = static_cast<DWORD>(std::min<std::size_t>(wide.size() - at, consoleChunk));
            // A surrogate pair stays whole.
            if (at + count < wide.size() && wide[at + count - 1] >= 0xD800 &&
                wide[at + count - 1] <= 0xDBFF) {
                // If unit 8192 of a chunk is the first half of a pair, 8191 units are sent and the
                // pair opens the next chunk.
                --count;
            }
            DWORD written = 0;
            if (!WriteConsoleW(handle, wide.data() + at, count, &written, nullptr) || written == 0) {
                return;
            }
            // A call may take less than it was offered, so the position advances by what was
            // written.
            at += written;
        }
        return;
    }
    for (std::size_t at = 0; at < utf8.size();) {
        DWORD written = 0;
        if (!WriteFile(handle, utf8.data() + at, static_cast<DWORD>(utf8.size() - at), &written,
                       nullptr) ||
            written == 0) {
            return;
        }
        at += written;
    }
}

#else

void writeStandardStream(StandardStream stream, const std::string& utf8) {
    std::FILE* file = stream == StandardStream::Output ? stdout : stderr;
    std::fwrite(utf8.data(), 1, utf8.size(), file);
    // Makes the text appear at once, even where stdout is buffered.
    std::fflush(file);
}

#endif

}  // namespace varerazezidedev
