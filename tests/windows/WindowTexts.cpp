// window_texts TITLE [--where]: prints the texts of the controls of the
// window of that title (one of the program's, or a message box), one control
// a line, as UTF-8 - what a user reads on the screen, taken from the
// system's wide texts so that a wrong code page shows as wrong characters.
// With --where each line ends with a tab and the control's rectangle on the
// screen, "left,top,right,bottom". Exit status 1 when no such window is open.

#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

#include "platform/WideText.h"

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
    line += "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    return TRUE;
}

}  // namespace

int main() {
    _setmode(_fileno(stdout), _O_BINARY);  // lines end in LF, as the test scripts read them
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count < 2 || count > 3) return 2;
    const bool where = count == 3 && std::wstring(arguments[2]) == L"--where";
    if (count == 3 && !where) return 2;
    HWND window = FindWindowW(L"VarerazezidedevWindow", arguments[1]);
    if (!window) window = FindWindowW(L"#32770", arguments[1]);  // a message box
    LocalFree(arguments);
    if (!window) return 1;
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    const std::string line = "window\t" + varerazezidedev::wideToUtf8(title) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    EnumChildWindows(window, printControl, where ? 1 : 0);
    return 0;
}
