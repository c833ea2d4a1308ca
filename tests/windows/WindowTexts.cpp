// window_texts TITLE: prints the texts of the controls of the window of that
// title (one of the program's, or a message box), one control a line, as
// UTF-8 - what a user reads on the screen, taken from the system's wide
// texts so that a wrong code page shows as wrong characters. Exit status 1
// when no such window is open.

#include <windows.h>

#include <string>

#include "platform/WideText.h"
#include "tests/windows/WindowOfTitle.h"

namespace {

using varerazezidedev::wideToUtf8;
using varerazezidedev::testing::printLine;

BOOL CALLBACK printControl(HWND control, LPARAM) {
    wchar_t text[1024] = {};
    GetWindowTextW(control, text, 1024);
    wchar_t className[64] = {};
    GetClassNameW(control, className, 64);
    printLine(wideToUtf8(className) + "\t" + wideToUtf8(text));
    return TRUE;
}

}  // namespace

int main() {
    bool oneArgument = false;
    HWND window = varerazezidedev::testing::windowOfTitleOnCommandLine(true, oneArgument);
    if (!oneArgument) return 2;
    if (!window) return 1;
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    printLine("window\t" + wideToUtf8(title));
    EnumChildWindows(window, printControl, 0);
    return 0;
}
