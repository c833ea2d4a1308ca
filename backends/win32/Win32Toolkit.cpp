#include "backends/win32/Win32Toolkit.h"

#include <commctrl.h>
#include <ole2.h>
#include <olectl.h>
#include <shellscalingapi.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "backends/win32/Resources.h"
#include "backends/win32/Windows10Functions.h"
#include "platform/WideText.h"

namespace varerazezidedev {
namespace {

constexpr const wchar_t* windowClassName = L"VarerazezidedevWindow";

// Child-window identifiers are the program's control identifiers moved out
// of the range of IDOK and IDCANCEL, which the dialog keys Enter and Escape
// send; events are found by the control's handle, never by this number.
constexpr int childIdOffset = 1000;

// The DPI at which the form's positions and sizes are given.
constexpr int layoutDpi = 96;

// The form's font: the dialog font of Windows (Tahoma, Microsoft Sans Serif
// on older systems) at 8 points.
constexpr const wchar_t* formFontFace = L"MS Shell Dlg 2";
constexpr int formFontPoints = 8;

// A text that does not fit its control is shown in a smaller font, down to
// this share of the form's font height (in percent); a text that does not
// fit even then keeps the form's font and is cut at the control's edge.
constexpr int smallestFontPercent = 75;

// At 96 DPI: the room a check box or option button takes before its text
// (the box and the gap after it), and the edges of a frame around its caption.
constexpr int checkBoxRoom = 18;
constexpr int frameCaptionEdges = 20;

// Pixels between an edit field's sunken border and its text, left and right.
constexpr int editMargin = 1;

// One step of the arrows and the mouse wheel in a scrolling window, at 96 DPI.
constexpr int scrollLine = 20;

DWORD windowStyleOf(WindowKind kind) {
    if (kind == WindowKind::Resizable) return WS_OVERLAPPEDWINDOW;
    return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
}

DWORD labelStyleOf(LabelAlignment alignment) {
    switch (alignment) {
    case LabelAlignment::Centre: return SS_CENTER;
    case LabelAlignment::Right: return SS_RIGHT;
    case LabelAlignment::Left: break;
    }
    // A left-aligned text is cut at the label's right edge rather than
    // wrapped onto a second line that the label's height would hide.
    return SS_LEFTNOWORDWRAP;
}

int fontHeightAt(int dpi) { return MulDiv(formFontPoints, dpi, 72); }

HFONT makeFont(int pixelHeight) {
    return CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, formFontFace);
}

std::wstring windowText(HWND handle) {
    int length = GetWindowTextLengthW(handle);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    int copied = GetWindowTextW(handle, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

int pixelWidth(HDC dc, HFONT font, const std::wstring& text) {
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    return size.cx;
}

// The whole file as bytes; false when it cannot be opened or read.
bool readWholeFile(const std::wstring& file, std::vector<char>& bytes) {
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size;
    bool ok = GetFileSizeEx(handle, &size) && size.QuadPart > 0 && size.QuadPart < 0x40000000;
    if (ok) {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD read = 0;
        ok = ReadFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) &&
             read == bytes.size();
    }
    CloseHandle(handle);
    return ok;
}

// A copy of the bitmap at the given DPI: its own size at 96 DPI, larger in
// proportion above, smoothed.
HBITMAP bitmapAtDpi(HBITMAP source, int dpi) {
    if (dpi == layoutDpi) {
        return static_cast<HBITMAP>(CopyImage(source, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    }
    BITMAP original{};
    if (!GetObjectW(source, sizeof original, &original)) return nullptr;
    const int width = MulDiv(original.bmWidth, dpi, layoutDpi);
    const int height = MulDiv(original.bmHeight, dpi, layoutDpi);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP target = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!target) return nullptr;
    HDC from = CreateCompatibleDC(nullptr);
    HDC to = CreateCompatibleDC(nullptr);
    HGDIOBJ oldFrom = SelectObject(from, source);
    HGDIOBJ oldTo = SelectObject(to, target);
    SetStretchBltMode(to, HALFTONE);
    SetBrushOrgEx(to, 0, 0, nullptr);
    StretchBlt(to, 0, 0, width, height, from, 0, 0, original.bmWidth, original.bmHeight, SRCCOPY);
    SelectObject(from, oldFrom);
    SelectObject(to, oldTo);
    DeleteDC(from);
    DeleteDC(to);
    return target;
}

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

LRESULT CALLBACK messageBoxHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) widenMessageBoxToItsTitle(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

Win32Toolkit::Win32Toolkit(HINSTANCE instance, int fixedDpi)
    : instance_(instance), fixedDpi_(fixedDpi) {
    INITCOMMONCONTROLSEX commonControls{sizeof(commonControls), ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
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

Win32Toolkit::~Win32Toolkit() {
    while (!windows_.empty()) closeWindow(windows_.rbegin()->first);
    keyboard_.release();
    if (picture_) picture_->Release();
    if (windowClass_) UnregisterClassW(windowClassName, instance_);
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
    if (comInitialised_) OleUninitialize();
}

// --- Windows ---------------------------------------------------------------

int Win32Toolkit::dpiAt(HMONITOR monitor) const {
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
// screen less the task bar). One too large for it fills the work area from
// its top-left corner, and its client area scrolls.
void Win32Toolkit::placeInWorkArea(Window& window, HMONITOR monitor, DWORD style,
                                   DWORD extendedStyle) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    const RECT& work = info.rcWork;
    RECT frame{0, 0, window.contentWidth, window.contentHeight};
    adjustWindowRectExForDpi(&frame, style, FALSE, extendedStyle, window.frameDpi);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const int workWidth = work.right - work.left, workHeight = work.bottom - work.top;
    if (width <= workWidth && height <= workHeight) {
        SetWindowPos(window.handle, nullptr, work.left + (workWidth - width) / 2,
                     work.top + (workHeight - height) / 2, width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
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
        window.scrollX = std::max(0, std::min(window.scrollX, window.contentWidth - static_cast<int>(client.right)));
        window.scrollY =
            std::max(0, std::min(window.scrollY, window.contentHeight - static_cast<int>(client.bottom)));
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

void Win32Toolkit::scrollWindowBy(Window& window, int bar, int delta) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window.handle, bar, &info);
    const int last = std::max(0, info.nMax - static_cast<int>(info.nPage) + 1);
    int& position = bar == SB_HORZ ? window.scrollX : window.scrollY;
    const int target = std::max(0, std::min(position + delta, last));
    const int moved = target - position;
    if (moved == 0) return;
    position = target;
    SetScrollPos(window.handle, bar, target, TRUE);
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
    if (kind == WindowKind::FixedCentred) {
        HWND front = GetActiveWindow();
        if (windowIdOf(front) < 0) front = windows_.empty() ? nullptr : windows_.begin()->second.handle;
        monitor = front ? MonitorFromWindow(front, MONITOR_DEFAULTTOPRIMARY)
                        : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    } else {
        monitor = MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTOPRIMARY);
    }

    Window window;
    window.kind = kind;
    window.dpi = dpiAt(monitor);
    window.contentWidth = MulDiv(width, window.dpi, layoutDpi);
    window.contentHeight = MulDiv(height, window.dpi, layoutDpi);
    window.frameDpi = systemDpiAt(monitor);
    RECT frame{0, 0, window.contentWidth, window.contentHeight};
    adjustWindowRectExForDpi(&frame, style, FALSE, extendedStyle, window.frameDpi);
    if (kind == WindowKind::FixedCentred) style |= WS_HSCROLL | WS_VSCROLL;

    HWND handle = CreateWindowExW(extendedStyle, windowClassName, cp1252ToWide(title).c_str(),
                                  style, MulDiv(x, window.dpi, layoutDpi),
                                  MulDiv(y, window.dpi, layoutDpi), frame.right - frame.left,
                                  frame.bottom - frame.top, nullptr, nullptr, instance_, this);
    if (!handle) return false;
    window.handle = handle;
    window.font = makeFont(fontHeightAt(window.dpi));
    Window& stored = windows_[id] = window;
    if (kind == WindowKind::FixedCentred) {
        // Scroll bars only where the window is too large for the work area.
        ShowScrollBar(handle, SB_BOTH, FALSE);
        placeInWorkArea(stored, monitor, style & ~(WS_HSCROLL | WS_VSCROLL), extendedStyle);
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
        window.shown = true;
        ShowWindow(window.handle, SW_SHOWNORMAL);
        UpdateWindow(window.handle);
    }
}

// The window moved to a monitor of another DPI (or the DPI changed): the
// system suggests the new outer rectangle; every control is placed and its
// font made again at the new scale.
void Win32Toolkit::rescaleWindow(int id, int dpi, const RECT& suggested) {
    auto found = windows_.find(id);
    if (found == windows_.end() || found->second.dpi == dpi) return;
    Window& window = found->second;
    const int oldDpi = window.dpi;
    window.dpi = dpi;
    window.frameDpi = dpi;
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
        SetWindowPos(control.handle, nullptr, scaled(at.left, id) - window.scrollX,
                     scaled(at.top, id) - window.scrollY, scaled(at.right, id),
                     scaled(at.bottom, id),
                     SWP_NOZORDER | SWP_NOACTIVATE |
                         (control.kind == ControlKind::PictureView ? SWP_NOSIZE : 0));
        fitFont(control);
    }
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

// --- Controls --------------------------------------------------------------

HWND Win32Toolkit::createControl(int id, ControlKind kind, const wchar_t* className, DWORD style,
                                 DWORD extendedStyle, int x, int y, int width, int height,
                                 const std::string& text) {
    auto window = windows_.find(currentWindow_);
    if (window == windows_.end()) return nullptr;

    // A run of option buttons is one group of the dialog manager: its first
    // option starts the group, and every other control starts a group of
    // its own, so the run ends at the next control whatever its kind.
    bool isOption = kind == ControlKind::OptionButton;
    bool startsRun = isOption && !lastCreatedWasOption_;
    if (!isOption || startsRun) style |= WS_GROUP;
    if (startsRun) ++optionGroups_;
    lastCreatedWasOption_ = isOption;

    const int windowId = currentWindow_;
    HWND handle = CreateWindowExW(
        extendedStyle, className, cp1252ToWide(text).c_str(), WS_CHILD | WS_VISIBLE | style,
        scaled(x, windowId) - window->second.scrollX, scaled(y, windowId) - window->second.scrollY,
        scaled(width, windowId), scaled(height, windowId), window->second.handle,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id + childIdOffset)), instance_, nullptr);
    if (!handle) return nullptr;

    Control& control = controls_[id];
    if (control.bitmap) DeleteObject(control.bitmap);
    if (control.ownFont) DeleteObject(control.ownFont);
    control = Control{handle, windowId, kind, isOption ? optionGroups_ : 0, nullptr,
                      RECT{x, y, width, height}, nullptr};
    fitFont(control);
    return handle;
}

int Win32Toolkit::textRoom(int id) const {
    auto control = controls_.find(id);
    if (control == controls_.end()) return 0;
    const Control& c = control->second;
    const int width = scaled(c.layout.right, c.window);
    switch (c.kind) {
    case ControlKind::Label: return width;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: return width - scaled(checkBoxRoom, c.window);
    case ControlKind::Frame: return width - scaled(frameCaptionEdges, c.window);
    default: return 0;
    }
}

// The font height at which the control's text fits its room: the form's,
// or a smaller one down to smallestFontPercent; the form's where the text
// fits not even then.
int Win32Toolkit::fittingFontHeight(const Control& control) const {
    const Window& window = windows_.at(control.window);
    const int height = fontHeightAt(window.dpi);
    int id = -1;
    controlOf(control.handle, &id);
    const int room = textRoom(id);
    const std::wstring text = room > 0 ? windowText(control.handle) : std::wstring();
    if (text.empty()) return height;
    HDC dc = GetDC(control.handle);
    int fitting = height;
    if (pixelWidth(dc, window.font, text) > room) {
        const int smallest = height * smallestFontPercent / 100;
        for (int smaller = height - 1; smaller >= smallest; --smaller) {
            HFONT font = makeFont(smaller);
            const bool fits = pixelWidth(dc, font, text) <= room;
            DeleteObject(font);
            if (fits) {
                fitting = smaller;
                break;
            }
        }
    }
    ReleaseDC(control.handle, dc);
    return fitting;
}

// Draws the control's text at `height`: in the form's font, or in a
// smaller one of its own.
void Win32Toolkit::setFontHeight(Control& control, int height) {
    const Window& window = windows_.at(control.window);
    HFONT chosen = height == fontHeightAt(window.dpi) ? window.font : makeFont(height);
    SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(chosen), TRUE);
    if (control.ownFont && control.ownFont != chosen) DeleteObject(control.ownFont);
    control.ownFont = chosen == window.font ? nullptr : chosen;
}

// Gives the control the form's font, or a smaller one where its text would
// be cut otherwise. The options of one run ("nord" and "s\u00fcd", the two
// notations, the two documents) read as one choice: all of them take the
// smallest height that one of them needs.
void Win32Toolkit::fitFont(Control& control) {
    int height = fittingFontHeight(control);
    if (control.optionGroup == 0) {
        setFontHeight(control, height);
        return;
    }
    std::vector<Control*> run;
    for (auto& entry : controls_) {
        Control& other = entry.second;
        if (other.handle && other.window == control.window &&
            other.optionGroup == control.optionGroup) {
            if (&other != &control) height = std::min(height, fittingFontHeight(other));
            run.push_back(&other);
        }
    }
    if (std::find(run.begin(), run.end(), &control) == run.end()) run.push_back(&control);
    for (Control* member : run) setFontHeight(*member, height);
}

void Win32Toolkit::createLabel(int id, int x, int y, int width, int height,
                               const std::string& text, LabelAlignment alignment) {
    createControl(id, ControlKind::Label, L"STATIC", labelStyleOf(alignment) | SS_NOPREFIX, 0, x,
                  y, width, height, text);
}

void Win32Toolkit::createEditField(int id, int x, int y, int width, int height,
                                   const std::string& text, EditRule rule) {
    DWORD style = WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
    if (rule == EditRule::UpperCase) style |= ES_UPPERCASE;
    if (rule == EditRule::DigitsOnly) style |= ES_NUMBER;
    HWND handle = createControl(id, ControlKind::EditField, L"EDIT", style, WS_EX_CLIENTEDGE, x,
                                y, width, height, text);
    // Narrow margins, as the classic dialog font had them: the font's own
    // would scroll "2008" out of the 35-pixel year field.
    if (handle) {
        const int margin = scaled(editMargin, currentWindow_);
        SendMessageW(handle, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                     MAKELPARAM(margin, margin));
    }
}

void Win32Toolkit::createCheckBox(int id, int x, int y, int width, int height,
                                  const std::string& caption) {
    createControl(id, ControlKind::CheckBox, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0, x, y,
                  width, height, caption);
}

void Win32Toolkit::createFrame(int id, int x, int y, int width, int height,
                               const std::string& caption) {
    createControl(id, ControlKind::Frame, L"BUTTON", BS_GROUPBOX, 0, x, y, width, height,
                  caption);
}

void Win32Toolkit::createOptionButton(int id, int x, int y, int width, int height,
                                      const std::string& caption) {
    // Only the selected option of a group is a tab stop (see selectOption),
    // as in a dialog: an auto option button that gets the focus from the
    // keyboard selects itself, so a tab stop on every option would change
    // the choice while the user only moves through the form.
    bool startsRun = !lastCreatedWasOption_;
    createControl(id, ControlKind::OptionButton, L"BUTTON",
                  BS_AUTORADIOBUTTON | (startsRun ? WS_TABSTOP : 0), 0, x, y, width, height,
                  caption);
}

void Win32Toolkit::createButton(int id, int x, int y, int width, int height,
                                const std::string& caption) {
    createControl(id, ControlKind::Button, L"BUTTON",
                  WS_TABSTOP | BS_PUSHLIKE | BS_AUTOCHECKBOX | BS_MULTILINE, 0, x, y, width,
                  height, caption);
}

void Win32Toolkit::createProgressBar(int id, int x, int y, int width, int height, int minimum,
                                     int maximum) {
    HWND handle = createControl(id, ControlKind::ProgressBar, PROGRESS_CLASSW, 0, 0, x, y,
                                width, height, "");
    if (!handle) return;
    SendMessageW(handle, PBM_SETRANGE32, static_cast<WPARAM>(minimum),
                 static_cast<LPARAM>(maximum));
    SendMessageW(handle, PBM_SETPOS, static_cast<WPARAM>(minimum), 0);
}

void Win32Toolkit::createListView(int id, int x, int y, int width, int height) {
    createControl(id, ControlKind::ListView, L"LISTBOX",
                  WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS,
                  WS_EX_CLIENTEDGE, x, y, width, height, "");
}

void Win32Toolkit::createPictureView(int id, int x, int y, int width, int height) {
    // The static control takes the size of the bitmap it is given.
    HWND handle = createControl(id, ControlKind::PictureView, L"STATIC", SS_BITMAP, 0, x, y,
                                width, height, "");
    if (!handle || !picture_) return;
    OLE_HANDLE pictureHandle = 0;
    if (FAILED(picture_->get_Handle(&pictureHandle)) || pictureHandle == 0) return;
    // The picture object keeps its own bitmap; the control gets a copy at
    // its window's DPI that lives as long as the control.
    HBITMAP bitmap =
        bitmapAtDpi(reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(pictureHandle)),
                    windowDpi(currentWindow_));
    if (!bitmap) return;
    controls_[id].bitmap = bitmap;
    SendMessageW(handle, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
}

// --- Texts and states ------------------------------------------------------

HWND Win32Toolkit::handleOf(int id) const {
    auto control = controls_.find(id);
    return control == controls_.end() ? nullptr : control->second.handle;
}

std::string Win32Toolkit::getText(int id) {
    HWND handle = handleOf(id);
    if (!handle) return {};
    return wideToCp1252(windowText(handle));
}

void Win32Toolkit::setText(int id, const std::string& text) {
    auto control = controls_.find(id);
    if (control == controls_.end()) return;
    HWND handle = control->second.handle;
    SetWindowTextW(handle, cp1252ToWide(text).c_str());
    fitFont(control->second);
    // The run does not return to the message loop until it has finished;
    // what it shows on the way is painted now.
    UpdateWindow(handle);
}

int Win32Toolkit::getState(int id) {
    HWND handle = handleOf(id);
    if (!handle) return 0;
    return SendMessageW(handle, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void Win32Toolkit::setState(int id, int value) {
    auto control = controls_.find(id);
    if (control == controls_.end()) return;
    HWND handle = control->second.handle;
    switch (control->second.kind) {
    case ControlKind::ProgressBar:
        SendMessageW(handle, PBM_SETPOS, static_cast<WPARAM>(value), 0);
        UpdateWindow(handle);
        break;
    case ControlKind::OptionButton:
        if (value) {
            selectOption(id);
        } else {
            SendMessageW(handle, BM_SETCHECK, BST_UNCHECKED, 0);
        }
        break;
    default:
        SendMessageW(handle, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    }
}

// Selects one option of its group, clears the others and makes it the
// group's one tab stop.
void Win32Toolkit::selectOption(int id) {
    const Control& chosen = controls_.at(id);
    for (auto& [otherId, other] : controls_) {
        if (other.kind != ControlKind::OptionButton || other.window != chosen.window ||
            other.optionGroup != chosen.optionGroup) {
            continue;
        }
        bool selected = otherId == id;
        SendMessageW(other.handle, BM_SETCHECK, selected ? BST_CHECKED : BST_UNCHECKED, 0);
        LONG_PTR style = GetWindowLongPtrW(other.handle, GWL_STYLE);
        style = selected ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        SetWindowLongPtrW(other.handle, GWL_STYLE, style);
    }
}

void Win32Toolkit::addLine(int id, const std::string& text) {
    HWND handle = handleOf(id);
    if (!handle) return;
    // A list redraws itself at every row it gets, which takes wine about
    // 4 ms a row; the rows added before the next wait are drawn together.
    if (listsBeingFilled_.insert(handle).second) SendMessageW(handle, WM_SETREDRAW, FALSE, 0);
    SendMessageW(handle, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(cp1252ToWide(text).c_str()));
}

void Win32Toolkit::redrawFilledLists() {
    for (HWND list : listsBeingFilled_) {
        SendMessageW(list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list, nullptr, TRUE);
    }
    listsBeingFilled_.clear();
}

// --- Events ----------------------------------------------------------------

HWND Win32Toolkit::windowHandle(int id) const {
    auto window = windows_.find(id);
    return window == windows_.end() ? nullptr : window->second.handle;
}

int Win32Toolkit::windowIdOf(HWND window) const {
    if (!window) return -1;
    for (const auto& [id, entry] : windows_) {
        if (entry.handle == window) return id;
    }
    return -1;
}

const Win32Toolkit::Control* Win32Toolkit::controlOf(HWND handle, int* id) const {
    if (!handle) return nullptr;
    for (const auto& [controlId, control] : controls_) {
        if (control.handle == handle) {
            *id = controlId;
            return &control;
        }
    }
    return nullptr;
}

// A window that was just built has the focus itself, not one of its
// controls; the keyboard then starts at the first control of the Tab order.
void Win32Toolkit::focusFirstControlIfNone() {
    HWND focus = GetFocus();
    if (!focus || windowIdOf(focus) < 0) return;
    HWND first = GetNextDlgTabItem(focus, nullptr, FALSE);
    if (first) SetFocus(first);
}

EventKind Win32Toolkit::waitEvent() {
    showNewWindows();
    redrawFilledLists();
    while (pending_.empty()) {
        focusFirstControlIfNone();
        MSG message;
        BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            // WM_QUIT is never posted by the program; should the system end
            // the message loop, the main window is asked to close.
            pending_.push_back({EventKind::CloseRequest, 0, -1});
            break;
        }
        HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        if (root && windowIdOf(root) >= 0 && IsDialogMessageW(root, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    Event event = pending_.front();
    pending_.pop_front();
    eventWindow_ = event.window;
    eventControl_ = event.control;
    return event.kind;
}

LRESULT CALLBACK Win32Toolkit::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* creation = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* toolkit = reinterpret_cast<Win32Toolkit*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!toolkit) return DefWindowProcW(window, message, wParam, lParam);
    return toolkit->handleMessage(window, message, wParam, lParam);
}

LRESULT Win32Toolkit::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE: {
        // The close box only asks; the program decides and closes itself.
        int id = windowIdOf(window);
        if (id >= 0) pending_.push_back({EventKind::CloseRequest, id, -1});
        return 0;
    }
    case WM_COMMAND: {
        int id = -1;
        const Control* control = controlOf(reinterpret_cast<HWND>(lParam), &id);
        if (!control) return 0;
        WORD notification = HIWORD(wParam);
        bool clicked = notification == BN_CLICKED &&
                       (control->kind == ControlKind::Button ||
                        control->kind == ControlKind::CheckBox ||
                        control->kind == ControlKind::OptionButton);
        bool typed = notification == EN_CHANGE && control->kind == ControlKind::EditField;
        if (clicked && control->kind == ControlKind::OptionButton) selectOption(id);
        if (clicked || typed) pending_.push_back({EventKind::ControlEvent, control->window, id});
        return 0;
    }
    case WM_NEXTDLGCTL: {
        // Sent by IsDialogMessage for the arrow keys inside an option group
        // of a window that is not a dialog box.
        HWND next = lParam ? reinterpret_cast<HWND>(wParam)
                           : GetNextDlgTabItem(window, GetFocus(), wParam != 0);
        if (next) SetFocus(next);
        return 0;
    }
    case WM_ACTIVATE:
        // Like a dialog box, a window given back the activation gives the
        // focus back to the control that had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(window, focus)) savedFocus_[window] = focus;
        } else {
            auto saved = savedFocus_.find(window);
            if (saved != savedFocus_.end() && IsWindow(saved->second)) {
                SetFocus(saved->second);
                return 0;
            }
        }
        break;
    case WM_DPICHANGED:
        if (!fixedDpi_) {
            rescaleWindow(windowIdOf(window), HIWORD(wParam),
                          *reinterpret_cast<const RECT*>(lParam));
        }
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_MOUSEWHEEL: {
        auto found = windows_.find(windowIdOf(window));
        if (found == windows_.end() || !found->second.scrolls) break;
        Window& scrolling = found->second;
        const int line = scaled(scrollLine, found->first);
        if (message == WM_MOUSEWHEEL) {
            scrollWindowBy(scrolling, SB_VERT,
                           -GET_WHEEL_DELTA_WPARAM(wParam) * 3 * line / WHEEL_DELTA);
            return 0;
        }
        const int bar = message == WM_HSCROLL ? SB_HORZ : SB_VERT;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        GetScrollInfo(window, bar, &info);
        const int position = bar == SB_HORZ ? scrolling.scrollX : scrolling.scrollY;
        int delta = 0;
        switch (LOWORD(wParam)) {
        case SB_LINEUP: delta = -line; break;
        case SB_LINEDOWN: delta = line; break;
        case SB_PAGEUP: delta = -static_cast<int>(info.nPage); break;
        case SB_PAGEDOWN: delta = static_cast<int>(info.nPage); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: delta = info.nTrackPos - position; break;
        case SB_TOP: delta = -position; break;
        case SB_BOTTOM: delta = info.nMax - position; break;
        default: break;
        }
        scrollWindowBy(scrolling, bar, delta);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// --- Busy and covered ------------------------------------------------------

// A disabled window takes no clicks or keys and its close box does nothing;
// the system loses its focus, which comes back to the same control.
void Win32Toolkit::setInputEnabled(int id, bool enabled) {
    HWND window = windowHandle(id);
    if (!window) return;
    if (!enabled) {
        HWND focus = GetFocus();
        if (focus && IsChild(window, focus)) savedFocus_[window] = focus;
    }
    EnableWindow(window, enabled ? TRUE : FALSE);
    if (enabled && GetActiveWindow() == window) {
        auto saved = savedFocus_.find(window);
        if (saved != savedFocus_.end() && IsWindow(saved->second)) SetFocus(saved->second);
    }
}

// The keys and clicks that queued up while the program did not wait for
// events, the non-client ones of the caption's buttons included, and the
// events handled but not yet fetched.
void Win32Toolkit::discardPendingInput() {
    const UINT inputRanges[][2] = {{WM_KEYFIRST, WM_KEYLAST},
                                   {WM_MOUSEFIRST, WM_MOUSELAST},
                                   {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK}};
    MSG message;
    for (const auto& range : inputRanges) {
        while (PeekMessageW(&message, nullptr, range[0], range[1], PM_REMOVE)) {
        }
    }
    pending_.clear();
}

// The text's width in the form's font, in which the control shows it when
// it fits (see fitFont), in the pixels of the layout, whatever the window's
// DPI: rounded up, so that a text said to fit is never a pixel too wide.
int Win32Toolkit::textWidth(int id, const std::string& text) {
    auto control = controls_.find(id);
    if (control == controls_.end() || text.empty()) return 0;
    const Window& window = windows_.at(control->second.window);
    HDC dc = GetDC(control->second.handle);
    if (!dc) return 0;
    const int width = pixelWidth(dc, window.font, cp1252ToWide(text));
    ReleaseDC(control->second.handle, dc);
    return (width * layoutDpi + window.dpi - 1) / window.dpi;
}

// --- Message box, picture, keyboard ----------------------------------------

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

bool Win32Toolkit::loadPicture(const std::string& file) {
    std::vector<char> bytes;
    if (!readWholeFile(utf8ToWide(file), bytes)) return false;

    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!memory) return false;
    void* target = GlobalLock(memory);
    if (!target) {
        GlobalFree(memory);
        return false;
    }
    CopyMemory(target, bytes.data(), bytes.size());
    GlobalUnlock(memory);

    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        GlobalFree(memory);
        return false;
    }
    IPicture* picture = nullptr;
    HRESULT result = OleLoadPicture(stream, static_cast<LONG>(bytes.size()), FALSE, IID_IPicture,
                                    reinterpret_cast<void**>(&picture));
    stream->Release();
    if (FAILED(result) || !picture) return false;
    short type = PICTYPE_UNINITIALIZED;
    if (FAILED(picture->get_Type(&type)) || type != PICTYPE_BITMAP) {
        picture->Release();
        return false;
    }
    if (picture_) picture_->Release();
    picture_ = picture;
    return true;
}

bool Win32Toolkit::initKeyboard() {
    auto current = windows_.find(currentWindow_);
    HWND window = current != windows_.end() ? current->second.handle : nullptr;
    return keyboard_.open(instance_, window);
}

void Win32Toolkit::releaseKeyboard() { keyboard_.release(); }

}  // namespace varerazezidedev
