#include "backends/win32/Win32Toolkit.h"

#include <commctrl.h>
#include <ole2.h>
#include <olectl.h>

#include <vector>

namespace varerazezidedev {
namespace {

constexpr const char* windowClassName = "VarerazezidedevWindow";

// Child-window identifiers are the program's control identifiers moved out
// of the range of IDOK and IDCANCEL, which the dialog keys Enter and Escape
// send; events are found by the control's handle, never by this number.
constexpr int childIdOffset = 1000;

// Pixels between an edit field's sunken border and its text, left and right.
constexpr int editMargin = 1;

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

// The whole file as bytes; false when it cannot be opened or read.
bool readWholeFile(const std::string& file, std::vector<char>& bytes) {
    HANDLE handle = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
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

}  // namespace

Win32Toolkit::Win32Toolkit(HINSTANCE instance) : instance_(instance) {
    INITCOMMONCONTROLSEX commonControls{sizeof(commonControls), ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&commonControls);
    // The picture decoder behind OleLoadPicture is a COM object.
    comInitialised_ = SUCCEEDED(OleInitialize(nullptr));
    font_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));

    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &Win32Toolkit::windowProcedure;
    windowClass.hInstance = instance_;
    windowClass.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = windowClassName;
    windowClass_ = RegisterClassExA(&windowClass);
}

Win32Toolkit::~Win32Toolkit() {
    while (!windows_.empty()) closeWindow(windows_.rbegin()->first);
    keyboard_.release();
    if (picture_) picture_->Release();
    if (windowClass_) UnregisterClassA(windowClassName, instance_);
    if (comInitialised_) OleUninitialize();
}

// --- Windows ---------------------------------------------------------------

bool Win32Toolkit::openWindow(int id, int x, int y, int width, int height,
                              const std::string& title, WindowKind kind) {
    if (windows_.count(id)) closeWindow(id);
    if (!windowClass_) return false;

    DWORD style = windowStyleOf(kind);
    DWORD extendedStyle = WS_EX_CONTROLPARENT;
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    int outerWidth = frame.right - frame.left;
    int outerHeight = frame.bottom - frame.top;
    if (kind == WindowKind::FixedCentred) {
        x = (GetSystemMetrics(SM_CXSCREEN) - outerWidth) / 2;
        y = (GetSystemMetrics(SM_CYSCREEN) - outerHeight) / 2;
    }

    HWND window = CreateWindowExA(extendedStyle, windowClassName, title.c_str(), style, x, y,
                                  outerWidth, outerHeight, nullptr, nullptr, instance_, this);
    if (!window) return false;
    windows_[id] = window;
    currentWindow_ = id;
    lastCreatedWasOption_ = false;
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    return true;
}

void Win32Toolkit::closeWindow(int id) {
    auto window = windows_.find(id);
    if (window == windows_.end()) return;
    for (auto control = controls_.begin(); control != controls_.end();) {
        if (control->second.window == id) {
            if (control->second.bitmap) DeleteObject(control->second.bitmap);
            listsBeingFilled_.erase(control->second.handle);
            control = controls_.erase(control);
        } else {
            ++control;
        }
    }
    for (auto event = pending_.begin(); event != pending_.end();) {
        event = event->window == id ? pending_.erase(event) : event + 1;
    }
    savedFocus_.erase(window->second);
    HWND handle = window->second;
    windows_.erase(window);
    DestroyWindow(handle);
    if (currentWindow_ == id) currentWindow_ = -1;
}

// --- Controls --------------------------------------------------------------

HWND Win32Toolkit::createControl(int id, ControlKind kind, const char* className, DWORD style,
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

    HWND handle = CreateWindowExA(extendedStyle, className, text.c_str(),
                                  WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                                  window->second,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id + childIdOffset)),
                                  instance_, nullptr);
    if (!handle) return nullptr;
    SendMessageA(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);

    Control& control = controls_[id];
    if (control.bitmap) DeleteObject(control.bitmap);
    control = Control{handle, currentWindow_, kind, isOption ? optionGroups_ : 0, nullptr};
    return handle;
}

void Win32Toolkit::createLabel(int id, int x, int y, int width, int height,
                               const std::string& text, LabelAlignment alignment) {
    createControl(id, ControlKind::Label, "STATIC", labelStyleOf(alignment) | SS_NOPREFIX, 0, x,
                  y, width, height, text);
}

void Win32Toolkit::createEditField(int id, int x, int y, int width, int height,
                                   const std::string& text, EditRule rule) {
    DWORD style = WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
    if (rule == EditRule::UpperCase) style |= ES_UPPERCASE;
    if (rule == EditRule::DigitsOnly) style |= ES_NUMBER;
    HWND handle = createControl(id, ControlKind::EditField, "EDIT", style, WS_EX_CLIENTEDGE, x,
                                y, width, height, text);
    // Narrow margins, as the classic dialog font had them: the font's own
    // would scroll "2008" out of the 35-pixel year field.
    if (handle) {
        SendMessageA(handle, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                     MAKELPARAM(editMargin, editMargin));
    }
}

void Win32Toolkit::createCheckBox(int id, int x, int y, int width, int height,
                                  const std::string& caption) {
    createControl(id, ControlKind::CheckBox, "BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0, x, y,
                  width, height, caption);
}

void Win32Toolkit::createFrame(int id, int x, int y, int width, int height,
                               const std::string& caption) {
    createControl(id, ControlKind::Frame, "BUTTON", BS_GROUPBOX, 0, x, y, width, height,
                  caption);
}

void Win32Toolkit::createOptionButton(int id, int x, int y, int width, int height,
                                      const std::string& caption) {
    // Only the selected option of a group is a tab stop (see selectOption),
    // as in a dialog: an auto option button that gets the focus from the
    // keyboard selects itself, so a tab stop on every option would change
    // the choice while the user only moves through the form.
    bool startsRun = !lastCreatedWasOption_;
    createControl(id, ControlKind::OptionButton, "BUTTON",
                  BS_AUTORADIOBUTTON | (startsRun ? WS_TABSTOP : 0), 0, x, y, width, height,
                  caption);
}

void Win32Toolkit::createButton(int id, int x, int y, int width, int height,
                                const std::string& caption) {
    createControl(id, ControlKind::Button, "BUTTON",
                  WS_TABSTOP | BS_PUSHLIKE | BS_AUTOCHECKBOX | BS_MULTILINE, 0, x, y, width,
                  height, caption);
}

void Win32Toolkit::createProgressBar(int id, int x, int y, int width, int height, int minimum,
                                     int maximum) {
    HWND handle = createControl(id, ControlKind::ProgressBar, PROGRESS_CLASSA, 0, 0, x, y,
                                width, height, "");
    if (!handle) return;
    SendMessageA(handle, PBM_SETRANGE32, static_cast<WPARAM>(minimum),
                 static_cast<LPARAM>(maximum));
    SendMessageA(handle, PBM_SETPOS, static_cast<WPARAM>(minimum), 0);
}

void Win32Toolkit::createListView(int id, int x, int y, int width, int height) {
    createControl(id, ControlKind::ListView, "LISTBOX",
                  WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS,
                  WS_EX_CLIENTEDGE, x, y, width, height, "");
}

void Win32Toolkit::createPictureView(int id, int x, int y, int width, int height) {
    // The static control takes the size of the bitmap it is given.
    HWND handle = createControl(id, ControlKind::PictureView, "STATIC", SS_BITMAP, 0, x, y,
                                width, height, "");
    if (!handle || !picture_) return;
    OLE_HANDLE pictureHandle = 0;
    if (FAILED(picture_->get_Handle(&pictureHandle)) || pictureHandle == 0) return;
    // The picture object keeps its own bitmap; the control gets a copy that
    // lives as long as the control.
    HBITMAP bitmap = static_cast<HBITMAP>(
        CopyImage(reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(pictureHandle)), IMAGE_BITMAP,
                  0, 0, LR_CREATEDIBSECTION));
    if (!bitmap) return;
    controls_[id].bitmap = bitmap;
    SendMessageA(handle, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
}

// --- Texts and states ------------------------------------------------------

HWND Win32Toolkit::handleOf(int id) const {
    auto control = controls_.find(id);
    return control == controls_.end() ? nullptr : control->second.handle;
}

std::string Win32Toolkit::getText(int id) {
    HWND handle = handleOf(id);
    if (!handle) return {};
    int length = GetWindowTextLengthA(handle);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int copied = GetWindowTextA(handle, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

void Win32Toolkit::setText(int id, const std::string& text) {
    HWND handle = handleOf(id);
    if (!handle) return;
    SetWindowTextA(handle, text.c_str());
    // The run does not return to the message loop until it has finished;
    // what it shows on the way is painted now.
    UpdateWindow(handle);
}

int Win32Toolkit::getState(int id) {
    HWND handle = handleOf(id);
    if (!handle) return 0;
    return SendMessageA(handle, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void Win32Toolkit::setState(int id, int value) {
    auto control = controls_.find(id);
    if (control == controls_.end()) return;
    HWND handle = control->second.handle;
    switch (control->second.kind) {
    case ControlKind::ProgressBar:
        SendMessageA(handle, PBM_SETPOS, static_cast<WPARAM>(value), 0);
        UpdateWindow(handle);
        break;
    case ControlKind::OptionButton:
        if (value) {
            selectOption(id);
        } else {
            SendMessageA(handle, BM_SETCHECK, BST_UNCHECKED, 0);
        }
        break;
    default:
        SendMessageA(handle, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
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
        SendMessageA(other.handle, BM_SETCHECK, selected ? BST_CHECKED : BST_UNCHECKED, 0);
        LONG_PTR style = GetWindowLongPtrA(other.handle, GWL_STYLE);
        style = selected ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        SetWindowLongPtrA(other.handle, GWL_STYLE, style);
    }
}

void Win32Toolkit::addLine(int id, const std::string& text) {
    HWND handle = handleOf(id);
    if (!handle) return;
    // A list redraws itself at every row it gets, which takes wine about
    // 4 ms a row; the rows added before the next wait are drawn together.
    if (listsBeingFilled_.insert(handle).second) SendMessageA(handle, WM_SETREDRAW, FALSE, 0);
    SendMessageA(handle, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Win32Toolkit::redrawFilledLists() {
    for (HWND list : listsBeingFilled_) {
        SendMessageA(list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list, nullptr, TRUE);
    }
    listsBeingFilled_.clear();
}

// --- Events ----------------------------------------------------------------

HWND Win32Toolkit::windowHandle(int id) const {
    auto window = windows_.find(id);
    return window == windows_.end() ? nullptr : window->second;
}

int Win32Toolkit::windowIdOf(HWND window) const {
    for (const auto& [id, handle] : windows_) {
        if (handle == window) return id;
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
    redrawFilledLists();
    while (pending_.empty()) {
        focusFirstControlIfNone();
        MSG message;
        BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            // WM_QUIT is never posted by the program; should the system end
            // the message loop, the main window is asked to close.
            pending_.push_back({EventKind::CloseRequest, 0, -1});
            break;
        }
        HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        if (root && windowIdOf(root) >= 0 && IsDialogMessageA(root, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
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
        auto* creation = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* toolkit = reinterpret_cast<Win32Toolkit*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!toolkit) return DefWindowProcA(window, message, wParam, lParam);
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
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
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

// The text's width as the control draws it, in the control's font, in the
// pixels of the form's layout (96 to the inch), whatever the screen's.
int Win32Toolkit::textWidth(int id, const std::string& text) {
    HWND handle = handleOf(id);
    if (!handle || text.empty()) return 0;
    std::wstring wide(text.size(), L'\0');
    const int length = MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()),
                                           wide.data(), static_cast<int>(wide.size()));
    HDC dc = GetDC(handle);
    if (!dc) return 0;
    auto font = reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0));
    HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), length, &size);
    // The screen resolution that the form's pixel layout is made for.
    constexpr int layoutDpi = 96;
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    if (previous) SelectObject(dc, previous);
    ReleaseDC(handle, dc);
    // Rounded up, so that a text said to fit is never a pixel too wide.
    return dpi > 0 ? (size.cx * layoutDpi + dpi - 1) / dpi : size.cx;
}

// --- Message box, picture, keyboard ----------------------------------------

void Win32Toolkit::messageBox(const std::string& title, const std::string& text) {
    HWND owner = GetActiveWindow();
    if (windowIdOf(owner) < 0) {
        auto current = windows_.find(currentWindow_);
        owner = current != windows_.end() ? current->second : nullptr;
    }
    MessageBoxA(owner, text.c_str(), title.c_str(), MB_OK | MB_APPLMODAL | MB_SETFOREGROUND);
}

bool Win32Toolkit::loadPicture(const std::string& file) {
    std::vector<char> bytes;
    if (!readWholeFile(file, bytes)) return false;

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
    HWND window = current != windows_.end() ? current->second : nullptr;
    return keyboard_.open(instance_, window);
}

void Win32Toolkit::releaseKeyboard() { keyboard_.release(); }

}  // namespace varerazezidedev
