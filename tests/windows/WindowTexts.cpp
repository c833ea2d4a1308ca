// window_texts TITLE [--where]: prints the texts of the controls of the
// window of that title (one of the program's, or a message box), one control
// a line, as UTF-8 - what a user reads on the screen, taken from the
// system's wide texts so that a wrong code page shows as wrong characters.
// With --where each line ends with a tab and the control's rectangle on the
// screen, "left,top,right,bottom". Exit status 1 when no such window is open.

#include <windows.h>

#include <string>

#include "platform/WideText.h"
#include "tests/windows/WindowTool.h"

namespace {

BOOL CALLBACK printControl(HWND control, LPARAM where) {
    wchar_t text[1024] = {};
    GetWindowTextW(control, text, 1024);
    wchar_t className[64] = {};
    GetClassNameW(control, className, 64);
    std::string line = varerazezidedev::wideToUtf8(className) + "\t" + varerazezidedev::wideToUtf8(text);
    if (where) {
        RECT rect{};
        GetWindowRect(control, &rect);
        line += "\t" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
                std::to_string(rect.right) + "," + std::to_string(rect.bottom);
    }
    varerazezidedev::testing::printLine(line);
    return TRUE;
}

}  // namespace

int main() {
    const auto start = varerazezidedev::testing::startWindowTool({L"--where"}, true);
    if (!start.window) return start.exitStatus;
    const bool where = !start.options.empty();
    wchar_t title[256] = {};
    GetWindowTextW(start.window, title, 256);
    varerazezidedev::testing::printLine("window\t" + varerazezidedev::wideToUtf8(title));
    EnumChildWindows(start.window, printControl, where ? 1 : 0);
    return 0;
}
