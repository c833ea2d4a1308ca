// The message box of the Win32 toolkit, widened to show its whole title.

#include "backends/win32/Win32Toolkit.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>

#include "backends/win32/Win32Common.h"
#include "backends/win32/Windows10Functions.h"
#include "platform/WideText.h"

namespace varerazezidedev {

using namespace win32;

namespace {

// A message box is as wide as its text needs, however long its title: the
// title would be cut. On its first activation it is widened to show the
// whole title, centred where it was, its buttons moved along.
void widenMessageBoxToItsTitle(HWND box) {
    wchar_t className[16] = {};
    GetClassNameW(box, className, 16);
    if (std::wcscmp(className, L"#32770") != 0) return;
    const int dpi = static_cast<int>(dpiForWindow(box));
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!systemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
        return;
    }
    HFONT captionFont = CreateFontIndirectW(&metrics.lfCaptionFont);
    HDC dc = GetDC(box);
    const int titleWidth = pixelWidth(dc, captionFont, windowText(box));
    ReleaseDC(box, dc);
    DeleteObject(captionFont);

    // The caption: the frame, a margin, the title, a gap, the close box
    // (46 pixels wide at 96 DPI on Windows 10 and 11), the frame.
    const int frame = systemMetricsForDpi(SM_CXFIXEDFRAME, dpi) +
                      systemMetricsForDpi(SM_CXPADDEDBORDER, dpi);
    const int closeBox = std::max(metrics.iCaptionWidth, MulDiv(46, dpi, layoutDpi));
    const int needed = titleWidth + closeBox + 2 * frame + MulDiv(28, dpi, layoutDpi);

    RECT outer, client;
    GetWindowRect(box, &outer);
    GetClientRect(box, &client);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
    const int widest = monitor.rcWork.right - monitor.rcWork.left;
    const int width = outer.right - outer.left;
    const int wider = std::min(needed, widest) - width;
    if (wider <= 0) return;

    int left = std::max(static_cast<int>(monitor.rcWork.left),
                        static_cast<int>(outer.left) - wider / 2);
    left = std::min(left, static_cast<int>(monitor.rcWork.right) - (width + wider));
    SetWindowPos(box, nullptr, left, outer.top, width + wider, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Buttons keep their place: a centred one stays centred, one at the
    // right stays at the right.
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        GetClassNameW(child, className, 16);
        if (lstrcmpiW(className, L"Button") != 0) continue;
        RECT rect;
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&rect), 2);
        const int centre = (rect.left + rect.right) / 2;
        const int shift = std::abs(centre - client.right / 2) <= 2 ? wider / 2 : wider;
        SetWindowPos(child, nullptr, rect.left + shift, rect.top, 0, 0,
                     SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// The message box over the middle of the program's window it belongs to,
// kept on the work area.
void centreMessageBoxOverItsOwner(HWND box) {
    wchar_t className[16] = {};
    GetClassNameW(box, className, 16);
    HWND owner = GetWindow(box, GW_OWNER);
    if (std::wcscmp(className, L"#32770") != 0 || !owner) return;
    RECT outer, over;
    GetWindowRect(box, &outer);
    GetWindowRect(owner, &over);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    const int left = std::max<int>(work.left, std::min<int>(over.left + (over.right - over.left - width) / 2,
                                                            work.right - width));
    const int top = std::max<int>(work.top, std::min<int>(over.top + (over.bottom - over.top - height) / 2,
                                                          work.bottom - height));
    SetWindowPos(box, nullptr, left, top, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT CALLBACK messageBoxHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        widenMessageBoxToItsTitle(reinterpret_cast<HWND>(wParam));
        centreMessageBoxOverItsOwner(reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void Win32Toolkit::messageBox(const std::string& title, const std::string& text) {
    showNewWindows();
    HWND owner = GetActiveWindow();
    if (windowIdOf(owner) < 0) {
        auto current = windows_.find(currentWindow_);
        owner = current != windows_.end() ? current->second.handle : nullptr;
    }
    HHOOK hook = SetWindowsHookExW(WH_CBT, messageBoxHook, nullptr, GetCurrentThreadId());
    MessageBoxW(owner, cp1252ToWide(text).c_str(), cp1252ToWide(title).c_str(),
                MB_OK | MB_APPLMODAL | MB_SETFOREGROUND);
    if (hook) UnhookWindowsHookEx(hook);
}

}  // namespace varerazezidedev
