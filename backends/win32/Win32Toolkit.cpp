// The Win32 toolkit: its making and ending, and the windows: opening and
// closing them, their DPI, their place on the work area and their scrolling.

#include "backends/win32/Win32Toolkit.h"

#include <commctrl.h>
#include <ole2.h>
#include <olectl.h>
#include <shellscalingapi.h>

#include <algorithm>

#include "backends/win32/Win32Common.h"
#include "backends/win32/Resources.h"
#include "backends/win32/Windows10Functions.h"
#include "platform/WideText.h"

namespace varerazezidedev {

using namespace win32;

namespace {

// Kinds other than Resizable get neither a sizing border nor a maximize box, so the user cannot
// change their size.
DWORD windowStyleOf(WindowKind kind) {
    if (kind == WindowKind::Resizable) return WS_OVERLAPPEDWINDOW;
    return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
}

}  // namespace

Win32Toolkit::Win32Toolkit(HINSTANCE instance, int fixedDpi)
    : instance_(instance), fixedDpi_(fixedDpi) {
    INITCOMMONCONTROLSEX commonControls{sizeof(commonControls), ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&commonControls);
    // The picture decoder behind OleLoadPicture is a COM object.
    comInitialised_ = SUCCEEDED(OleInitialize(nullptr));

    // The program's own icon where the executable carries it (the tests'
    // executables do not).
    bigIcon_ = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(programIconId), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXICON),
                                             GetSystemMetrics(SM_CYICON), 0));
    smallIcon_ = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(programIconId),
                                               IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &Win32Toolkit::windowProcedure;
    windowClass.hInstance = instance_;
    windowClass.hIcon = bigIcon_ ? bigIcon_ : LoadIconW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.hIconSm = smallIcon_;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = windowClassName;
    windowClass_ = RegisterClassExW(&windowClass);
}

// The order matters: a class cannot be unregistered while a window of it exists, the class uses
// the icons, and the picture is a COM object that must be released before OLE is shut down.
Win32Toolkit::~Win32Toolkit() {
    while (!windows_.empty()) closeWindow(windows_.rbegin()->first);
    keyboard_.release();
    if (picture_) picture_->Release();
    if (windowClass_) UnregisterClassW(windowClassName, instance_);
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
    if (comInitialised_) OleUninitialize();
}

bool Win32Toolkit::initKeyboard() {
    // The keyboard is tied to the window opened last; with currentWindow_ at -1, or its window
    // closed, a null handle is passed on.
    auto current = windows_.find(currentWindow_);
    HWND window = current != windows_.end() ? current->second.handle : nullptr;
    return keyboard_.open(instance_, window);
}

void Win32Toolkit::releaseKeyboard() { keyboard_.release(); }

// --- Windows ---------------------------------------------------------------

int Win32Toolkit::dpiAt(HMONITOR monitor) const {
    // A fixed DPI governs the layout alone. The frame is drawn by the system, so frame sizes are
    // worked out with systemDpiAt instead.
    if (fixedDpi_) return fixedDpi_;
    return systemDpiAt(monitor);
}

// The DPI the system draws a window's frame with on the monitor, whatever the
// toolkit lays out at.
int Win32Toolkit::systemDpiAt(HMONITOR monitor) const {
    UINT dpiX = 0, dpiY = 0;
    if (monitor && SUCCEEDED(dpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) &&
        dpiX > 0) {
        return static_cast<int>(dpiX);
    }
    return layoutDpi;
}

// MulDiv rounds to the nearest pixel: 10 becomes 13 at 120 DPI (12.5 rounded up). For a window
// that is not open the value comes back unscaled.
int Win32Toolkit::scaled(int value, int windowId) const {
    auto window = windows_.find(windowId);
    int dpi = window == windows_.end() ? layoutDpi : window->second.dpi;
    return MulDiv(value, dpi, layoutDpi);
}

int Win32Toolkit::windowDpi(int id) const {
    auto window = windows_.find(id);
    return window == windows_.end() ? 0 : window->second.dpi;
}

// A window of fixed size is centred on the work area of its monitor (the
// screen less the task bar), a Dialog on the window `over` where there is
// one, moved back onto the work area as far as it would reach past it. One
// too large for the work area fills it from its top-left corner, and its
// client area scrolls.
void Win32Toolkit::placeInWorkArea(Window& window, HMONITOR monitor, DWORD style,
                                   DWORD extendedStyle, HWND over) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    const RECT& work = info.rcWork;
    RECT frame{0, 0, window.contentWidth, window.contentHeight};
    adjustWindowRectExForDpi(&frame, style, FALSE, extendedStyle, window.frameDpi);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const int workWidth = work.right - work.left, workHeight = work.bottom - work.top;
    if (width <= workWidth && height <= workHeight) {
        RECT centre = work;
        if (over) GetWindowRect(over, &centre);
        const int left = std::max(static_cast<int>(work.left),
                                  std::min<int>(centre.left + (centre.right - centre.left - width) / 2, work.right - width));
        const int top = std::max(static_cast<int>(work.top),
                                 std::min<int>(centre.top + (centre.bottom - centre.top - height) / 2, work.bottom - height));
        SetWindowPos(window.handle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        window.scrolls = false;
        return;
    }
    window.scrolls = true;
    const int withBars = width + systemMetricsForDpi(SM_CXVSCROLL, window.frameDpi);
    const int heightWithBars = height + systemMetricsForDpi(SM_CYHSCROLL, window.frameDpi);
    SetWindowPos(window.handle, nullptr, work.left, work.top, std::min(withBars, workWidth),
                 std::min(heightWithBars, workHeight), SWP_NOZORDER | SWP_NOACTIVATE);
    updateScrollBars(window);
}

void Win32Toolkit::updateScrollBars(Window& window) {
    // Showing or hiding one bar changes the room for the other: twice.
    for (int pass = 0; pass < 2; ++pass) {
        RECT client;
        GetClientRect(window.handle, &client);
        // The furthest position is the content less what is visible: 300 for a content of 1000 in
        // a client area of 700. When the client area is the larger one the difference is negative,
        // and the outer max brings it to 0.
        window.scrollX = std::max(0, std::min(window.scrollX, window.contentWidth - static_cast<int>(client.right)));
        window.scrollY =
            std::max(0, std::min(window.scrollY, window.contentHeight - static_cast<int>(client.bottom)));
        // The range counts pixels from 0 and the page is the visible part. The system hides a bar
        // whose page covers its whole range, so no other code needs to decide which bars show.
        SCROLLINFO horizontal{sizeof horizontal, SIF_RANGE | SIF_PAGE | SIF_POS, 0,
                              window.contentWidth - 1, static_cast<UINT>(client.right),
                              window.scrollX, 0};
        SetScrollInfo(window.handle, SB_HORZ, &horizontal, TRUE);
        SCROLLINFO vertical{sizeof vertical, SIF_RANGE | SIF_PAGE | SIF_POS, 0,
                            window.contentHeight - 1, static_cast<UINT>(client.bottom),
                            window.scrollY, 0};
        SetScrollInfo(window.handle, SB_VERT, &vertical, TRUE);
    }
}

// A positive delta moves the view right or down. The move is cut at both ends: from position 280
// with the last at 300, a delta of 50 scrolls by 20.
void Win32Toolkit::scrollWindowBy(Window& window, int bar, int delta) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window.handle, bar, &info);
    // The same limit as in updateScrollBars, read back from the bar: a range up to 999 with a page
    // of 700 ends at 300.
    const int last = std::max(0, info.nMax - static_cast<int>(info.nPage) + 1);
    // A reference, so that the window's own scroll position changes below; rescaleWindow subtracts
    // it when it places the controls.
    int& position = bar == SB_HORZ ? window.scrollX : window.scrollY;
    const int target = std::max(0, std::min(position + delta, last));
    const int moved = target - position;
    if (moved == 0) return;
    position = target;
    SetScrollPos(window.handle, bar, target, TRUE);
    // The content moves against the view, hence the minus signs. SW_SCROLLCHILDREN takes the
    // controls along; without it only the background would move.
    ScrollWindowEx(window.handle, bar == SB_HORZ ? -moved : 0, bar == SB_VERT ? -moved : 0,
                   nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

bool Win32Toolkit::openWindow(int id, int x, int y, int width, int height,
                              const std::string& title, WindowKind kind) {
    if (windows_.count(id)) closeWindow(id);
    if (!windowClass_) return false;

    DWORD style = windowStyleOf(kind);
    DWORD extendedStyle = WS_EX_CONTROLPARENT;
    // A centred window goes on the monitor of the program's window in front;
    // one at a place goes where that place lies.
    HMONITOR monitor = nullptr;
    HWND front = nullptr;
    if (kind != WindowKind::Resizable) {
        front = GetActiveWindow();
        if (windowIdOf(front) < 0) front = windows_.empty() ? nullptr : windows_.begin()->second.handle;
        monitor = front ? MonitorFromWindow(front, MONITOR_DEFAULTTOPRIMARY)
                        : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    } else {
        monitor = MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTOPRIMARY);
    }

    Window window;
    window.kind = kind;
    window.dpi = dpiAt(monitor);
    window.frameDpi = systemDpiAt(monitor);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    const RECT& work = info.rcWork;
    // The frame around a client area of the layout's size at a DPI.
    const auto frameAt = [&](int dpi) {
        RECT frame{0, 0, MulDiv(width, dpi, layoutDpi), MulDiv(height, dpi, layoutDpi)};
        adjustWindowRectExForDpi(&frame, style, FALSE, extendedStyle, window.frameDpi);
        return frame;
    };
    // A window placed at a point is laid out at a smaller scale where it
    // would not fit the work area at the monitor's, never below 96 DPI; a
    // window of fixed size keeps the monitor's and scrolls.
    RECT frame = frameAt(window.dpi);
    while (kind == WindowKind::Resizable && window.dpi > layoutDpi &&
           (frame.right - frame.left > work.right - work.left ||
            frame.bottom - frame.top > work.bottom - work.top)) {
        frame = frameAt(--window.dpi);
    }
    window.contentWidth = MulDiv(width, window.dpi, layoutDpi);
    window.contentHeight = MulDiv(height, window.dpi, layoutDpi);
    // Its place, moved back onto the work area as far as the window would
    // reach past its right or bottom edge.
    const int frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
    const int left = std::max(static_cast<int>(work.left),
                              std::min(MulDiv(x, window.dpi, layoutDpi), static_cast<int>(work.right) - frameWidth));
    const int top = std::max(static_cast<int>(work.top),
                             std::min(MulDiv(y, window.dpi, layoutDpi), static_cast<int>(work.bottom) - frameHeight));
    if (kind != WindowKind::Resizable) style |= WS_HSCROLL | WS_VSCROLL;

    HWND handle = CreateWindowExW(extendedStyle, windowClassName, cp1252ToWide(title).c_str(),
                                  style, kind == WindowKind::Resizable ? left : MulDiv(x, window.dpi, layoutDpi),
                                  kind == WindowKind::Resizable ? top : MulDiv(y, window.dpi, layoutDpi),
                                  frameWidth, frameHeight, nullptr, nullptr, instance_, this);
    if (!handle) return false;
    window.handle = handle;
    window.font = makeFont(fontHeightAt(window.dpi));
    Window& stored = windows_[id] = window;
    if (kind != WindowKind::Resizable) {
        // Scroll bars only where the window is too large for the work area.
        ShowScrollBar(handle, SB_BOTH, FALSE);
        placeInWorkArea(stored, monitor, style & ~(WS_HSCROLL | WS_VSCROLL), extendedStyle,
                        kind == WindowKind::Dialog ? front : nullptr);
    }
    currentWindow_ = id;
    lastCreatedWasOption_ = false;
    // Shown once its controls are there, at the next wait or message box:
    // a window shown empty would take keys before its fields exist.
    return true;
}

void Win32Toolkit::showNewWindows() {
    for (auto& [id, window] : windows_) {
        if (window.shown) continue;
        // Set before the call, since ShowWindow runs the window procedure before it returns.
        window.shown = true;
        ShowWindow(window.handle, SW_SHOWNORMAL);
        // Paints at once, without waiting for the message loop, which may not run for a while.
        UpdateWindow(window.handle);
    }
}

// The window moved to a monitor of another DPI (or the DPI changed): the
// system suggests the new outer rectangle; every control is placed and its
// font made again at the new scale.
void Win32Toolkit::rescaleWindow(int id, int dpi, const RECT& suggested) {
    auto found = windows_.find(id);
    // WM_DPICHANGED passes on what windowIdOf found, so an id of -1 ends here too.
    if (found == windows_.end() || found->second.dpi == dpi) return;
    Window& window = found->second;
    const int oldDpi = window.dpi;
    // The new DPI is stored before the loop over the controls, because scaled reads it from the
    // window.
    window.dpi = dpi;
    window.frameDpi = dpi;
    // Scaled from the present size, not from the one at 96 DPI: 625 at 120 DPI becomes 750 at 144.
    window.contentWidth = MulDiv(window.contentWidth, dpi, oldDpi);
    window.contentHeight = MulDiv(window.contentHeight, dpi, oldDpi);
    HFONT oldFont = window.font;
    window.font = makeFont(fontHeightAt(dpi));
    SetWindowPos(window.handle, nullptr, suggested.left, suggested.top,
                 suggested.right - suggested.left, suggested.bottom - suggested.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    for (auto& [controlId, control] : controls_) {
        if (control.window != id) continue;
        const RECT& at = control.layout;
        // In layout, right and bottom hold the width and height. A control at 100 goes to 95 at
        // 120 DPI in a window scrolled by 30: 125 less 30. A picture view is moved but keeps its
        // size.
        SetWindowPos(control.handle, nullptr, scaled(at.left, id) - window.scrollX,
                     scaled(at.top, id) - window.scrollY, scaled(at.right, id),
                     scaled(at.bottom, id),
                     SWP_NOZORDER | SWP_NOACTIVATE |
                         (control.kind == ControlKind::PictureView ? SWP_NOSIZE : 0));
        fitFont(control);
    }
    // Only now, after the controls have been through fitFont, may the old font go; they were still
    // drawing with it until then.
    DeleteObject(oldFont);
    if (window.scrolls) updateScrollBars(window);
    InvalidateRect(window.handle, nullptr, TRUE);
}

void Win32Toolkit::closeWindow(int id) {
    auto window = windows_.find(id);
    if (window == windows_.end()) return;
    for (auto control = controls_.begin(); control != controls_.end();) {
        if (control->second.window == id) {
            if (control->second.bitmap) DeleteObject(control->second.bitmap);
            if (control->second.ownFont) DeleteObject(control->second.ownFont);
            listsBeingFilled_.erase(control->second.handle);
            tableHeadings_.erase(control->second.handle);
            control = controls_.erase(control);
        } else {
            ++control;
        }
    }
    for (auto event = pending_.begin(); event != pending_.end();) {
        event = event->window == id ? pending_.erase(event) : event + 1;
    }
    HWND handle = window->second.handle;
    HFONT font = window->second.font;
    savedFocus_.erase(handle);
    windows_.erase(window);
    DestroyWindow(handle);
    DeleteObject(font);
    if (currentWindow_ == id) currentWindow_ = -1;
}

}  // namespace varerazezidedev
