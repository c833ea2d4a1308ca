// The events of the Win32 toolkit: the message loop, what the windows
// report, a window that takes no input while the run works, and the width
// of a text as the run measures it.

#include "backends/win32/Win32Toolkit.h"

#include <commctrl.h>

#include <algorithm>

#include "backends/win32/Win32Common.h"
#include "platform/WideText.h"

namespace varerazezidedev {

using namespace win32;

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
        if (!takesInput(root) && dropsInput(root, message)) continue;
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
    case WM_MOUSEACTIVATE:
        // A window that takes no input is not made active by a click: its
        // controls would take the focus from the window that does. A click
        // on its frame (the close box, the caption) still acts.
        if (!takesInput(window)) return LOWORD(lParam) == HTCLIENT ? MA_NOACTIVATEANDEAT : MA_NOACTIVATE;
        break;
    case WM_CLOSE: {
        // The close box only asks; the program decides and closes itself.
        int id = windowIdOf(window);
        if (id >= 0) pending_.push_back({EventKind::CloseRequest, id, -1});
        return 0;
    }
    case WM_NOTIFY: {
        // A choice table's row is chosen by a double click on it (Return:
        // below, as in a choice list).
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        int id = -1;
        const Control* control = controlOf(header->hwndFrom, &id);
        if (control && control->kind == ControlKind::ChoiceTable && header->code == NM_DBLCLK &&
            reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem >= 0) {
            pending_.push_back({EventKind::ControlEvent, control->window, id});
        }
        break;
    }
    case WM_COMMAND: {
        if (lParam == 0) {
            // IsDialogMessage's Escape (IDCANCEL) and Return (IDOK): Escape
            // asks a Dialog to close and is reported for other windows;
            // Return chooses the selected row of a choice list and presses
            // a button that has the focus, as on a dialog's push button.
            const int windowId = windowIdOf(window);
            const auto found = windows_.find(windowId);
            if (found == windows_.end()) return 0;
            if (LOWORD(wParam) == IDCANCEL) {
                pending_.push_back({found->second.kind == WindowKind::Dialog ? EventKind::CloseRequest
                                                                             : EventKind::EscapeKey,
                                    windowId, -1});
            } else if (LOWORD(wParam) == IDOK) {
                int focusedId = -1;
                const Control* focused = controlOf(GetFocus(), &focusedId);
                if (focused && ((focused->kind == ControlKind::ChoiceList &&
                                 SendMessageW(focused->handle, LB_GETCURSEL, 0, 0) != LB_ERR) ||
                                (focused->kind == ControlKind::ChoiceTable && selectedLine(focusedId) >= 0))) {
                    pending_.push_back({EventKind::ControlEvent, focused->window, focusedId});
                } else if (focused && focused->kind == ControlKind::Button &&
                           focused->window == windowId) {
                    SendMessageW(focused->handle, BM_CLICK, 0, 0);
                }
            }
            return 0;
        }
        int id = -1;
        const Control* control = controlOf(reinterpret_cast<HWND>(lParam), &id);
        if (!control) return 0;
        WORD notification = HIWORD(wParam);
        bool clicked = notification == BN_CLICKED &&
                       (control->kind == ControlKind::Button ||
                        control->kind == ControlKind::CheckBox ||
                        control->kind == ControlKind::OptionButton);
        bool typed = notification == EN_CHANGE && control->kind == ControlKind::EditField;
        // A choice list's row is chosen by a double click (Return: above).
        typed = typed || (notification == LBN_DBLCLK && control->kind == ControlKind::ChoiceList &&
                          SendMessageW(control->handle, LB_GETCURSEL, 0, 0) != LB_ERR);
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

// The window stays enabled, unlike a window under a dialog box: a disabled
// window's close box does nothing, and a person who closes a busy program
// wants it to end. Its controls' clicks and keys are dropped in the message
// loop instead (dropsInput); while the run works, no message is fetched and
// discardPendingInput drops what queued up.
void Win32Toolkit::setInputEnabled(int id, bool enabled) {
    auto window = windows_.find(id);
    if (window != windows_.end()) window->second.takesInput = enabled;
}

bool Win32Toolkit::takesInput(HWND root) const {
    auto window = windows_.find(windowIdOf(root));
    return window == windows_.end() || window->second.takesInput;
}

// Whether a message is a close request made with the mouse or the keyboard:
// a press on the close box drawn by the system, or Alt+F4.
static bool asksToClose(const MSG& message) {
    if (message.message == WM_NCLBUTTONDOWN) return message.wParam == HTCLOSE;
    return message.message == WM_SYSKEYDOWN && message.wParam == VK_F4;
}

// For a message to a window that takes no input: true when it is dropped,
// a close request with the mouse or the keyboard being reported instead.
// The frame's other clicks (moving the window, its system menu) pass; the
// system menu's "Schließen" arrives as WM_CLOSE.
bool Win32Toolkit::dropsInput(HWND root, const MSG& message) {
    const UINT kind = message.message;
    const bool key = kind >= WM_KEYFIRST && kind <= WM_KEYLAST;
    const bool click = kind >= WM_MOUSEFIRST && kind <= WM_MOUSELAST;
    if (asksToClose(message)) {
        pending_.push_back({EventKind::CloseRequest, windowIdOf(root), -1});
        return true;
    }
    return key || click;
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
            // A close request made meanwhile is kept: the program ends once it is done.
            HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
            if (asksToClose(message) && windowIdOf(root) >= 0) {
                pending_.push_back({EventKind::CloseRequest, windowIdOf(root), -1});
            }
        }
    }
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [](const Event& event) { return event.kind != EventKind::CloseRequest; }),
                   pending_.end());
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

}  // namespace varerazezidedev
