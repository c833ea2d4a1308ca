/*
 * Returns the program's arguments without its name, by one of two versions chosen at compile time.
 */
#include "platform/CommandLine.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include "platform/WideText.h"
#endif

namespace varerazezidedev {

#ifdef _WIN32

std::vector<std::string> utf8Arguments(int, char**) {
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(wideToUtf8(wide[i]));
    // The system allocates the list and its strings as one block, so one call frees them.
    LocalFree(wide);
    return arguments;
}

#else

std::vector<std::string> utf8Arguments(int argc, char** argv) {
    // Needs argc of at least 1.
    return std::vector<std::string>(argv + 1, argv + argc);
}

#endif

}  // namespace varerazezidedev
