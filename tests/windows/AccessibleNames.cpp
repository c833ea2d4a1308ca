// accessible_names TITLE: prints what a screen reader is told of each
// control of the program's window of that title, one control a line as
// UTF-8: the window class, the role and the name, taken through the
// system's accessibility interface (oleacc: AccessibleObjectFromWindow,
// get_accRole, get_accName) from outside the program as a screen reader
// takes them. A control without a name prints an empty name; one that the
// interface gives no object for prints the role "-" and the error code as
// its name. Exit status 1 when no such window is open.

#include <windows.h>
#include <oleacc.h>

#include <cwchar>
#include <string>

#include "platform/WideText.h"
#include "tests/windows/WindowTool.h"

namespace {

using varerazezidedev::wideToUtf8;

void print(const std::wstring& className, const std::wstring& role, const std::wstring& name) {
    varerazezidedev::testing::printLine(wideToUtf8(className) + "\t" + wideToUtf8(role) + "\t" +
                                        wideToUtf8(name));
}

// The role as the system words it in English ("editable text", "push
// button"), so that the lines read the same on every system language; the
// number where it has no word for it.
std::wstring roleText(IAccessible* object) {
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    VariantInit(&role);
    if (FAILED(object->get_accRole(self, &role)) || role.vt != VT_I4) return L"?";
    wchar_t text[128] = {};
    if (GetRoleTextW(static_cast<DWORD>(role.lVal), text, 128) == 0) {
        return std::to_wstring(role.lVal);
    }
    return text;
}

BOOL CALLBACK printControl(HWND control, LPARAM) {
    wchar_t className[64] = {};
    GetClassNameW(control, className, 64);
    // The interface's own identifier: the import library's IID_IAccessible
    // is not the interface's under mingw-w64.
    IAccessible* object = nullptr;
    const HRESULT found = AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                                     __uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&object));
    if (FAILED(found) || !object) {
        wchar_t code[16];
        swprintf(code, 16, L"%08lx", static_cast<unsigned long>(found));
        print(className, L"-", code);
        return TRUE;
    }
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring nameText;
    if (object->get_accName(self, &name) == S_OK && name) nameText.assign(name, SysStringLen(name));
    SysFreeString(name);
    print(className, roleText(object), nameText);
    object->Release();
    return TRUE;
}

}  // namespace

int main() {
    const auto start = varerazezidedev::testing::startWindowTool({}, false);
    if (!start.window) return start.exitStatus;
    CoInitialize(nullptr);
    EnumChildWindows(start.window, printControl, 0);
    CoUninitialize();
    return 0;
}
