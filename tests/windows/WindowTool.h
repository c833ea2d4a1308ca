#pragma once
// The start that the tools reading the program's windows from outside
// share (window_texts, accessible_names): "TOOL TITLE [OPTION]", standard
// output in UTF-8 lines that end in LF as the test scripts read them, and
// the window of that title found among the program's (or a message box).

#include <windows.h>

#include <string>
#include <vector>

namespace varerazezidedev::testing {

// Exit status of a tool called wrongly, and of one whose window is not open.
constexpr int wrongCall = 2;
constexpr int noSuchWindow = 1;

struct WindowToolStart {
    HWND window = nullptr;  // the window; null when exitStatus says why not
    std::vector<std::wstring> options;  // the words after the title, each one of `accepted`
    int exitStatus = 0;
};

// Reads the command line: the title, then at most one word of `accepted`;
// finds the program's window of that title, or with `messageBoxes` also a
// message box of that title.
WindowToolStart startWindowTool(const std::vector<std::wstring>& accepted, bool messageBoxes);

// Writes one line to standard output, its end added.
void printLine(const std::string& utf8Line);

}  // namespace varerazezidedev::testing
