#pragma once
// The tools that read the program's windows from outside (window_texts,
// accessible_names): the window the command line names by its title, and
// their lines on standard output.

#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

namespace varerazezidedev::testing {

// The program's window (or, with `messageBoxesToo`, a message box) whose
// title is the one argument of the command line; null when there is no such
// window or not one argument. Lines end in LF from here on, as the test
// scripts read them.
inline HWND windowOfTitleOnCommandLine(bool messageBoxesToo, bool& oneArgument) {
    _setmode(_fileno(stdout), _O_BINARY);
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    oneArgument = arguments && count == 2;
    HWND window = nullptr;
    if (oneArgument) {
        window = FindWindowW(L"VarerazezidedevWindow", arguments[1]);
        if (!window && messageBoxesToo) window = FindWindowW(L"#32770", arguments[1]);
    }
    LocalFree(arguments);
    return window;
}

// Writes one line of UTF-8.
inline void printLine(const std::string& utf8) {
    const std::string line = utf8 + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
}

}  // namespace varerazezidedev::testing
