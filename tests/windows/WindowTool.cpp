/*
 * Turns a tool's command line into a window handle or an exit status, and writes the tool's lines;
 * startWindowTool must run first, since its binary mode keeps printLine's "\n" a single byte.
 */
#include "tests/windows/WindowTool.h"

#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>

namespace varerazezidedev::testing {

WindowToolStart startWindowTool(const std::vector<std::wstring>& accepted, bool messageBoxes) {
    _setmode(_fileno(stdout), _O_BINARY);  // lines end in LF, as the test scripts read them
    WindowToolStart start;
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    // The count includes the program's own name: TOOL TITLE gives 2, TOOL TITLE --where gives 3.
    if (!arguments || count < 2 || count > 3) {
        if (arguments) LocalFree(arguments);
        start.exitStatus = wrongCall;
        return start;
    }
    // Copies the words, so the options outlive the LocalFree of the argument block.
    for (int i = 2; i < count; ++i) start.options.emplace_back(arguments[i]);
    for (const std::wstring& option : start.options) {
        if (std::find(accepted.begin(), accepted.end(), option) == accepted.end()) {
            LocalFree(arguments);
            start.exitStatus = wrongCall;
            return start;
        }
    }
    start.window = FindWindowW(L"VarerazezidedevWindow", arguments[1]);
    // #32770 is the system's dialog class; it is searched second, so a program window of the same
    // title wins.
    if (!start.window && messageBoxes) start.window = FindWindowW(L"#32770", arguments[1]);
    // Freed only now, because both searches read the title from this block.
    LocalFree(arguments);
    if (!start.window) start.exitStatus = noSuchWindow;
    return start;
}

void printLine(const std::string& utf8Line) {
    const std::string line = utf8Line + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
}

}  // namespace varerazezidedev::testing
