#include "backends/fltk/X11Session.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/XKBlib.h>
#include <X11/Xresource.h>

#include <chrono>
#include <thread>

namespace varerazezidedev {

bool openX11Display() {
    if (fl_display != nullptr) return true;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    fl_open_display(display);
    return true;
}

void syncX11Display() {
    if (fl_display != nullptr) XSync(fl_display, False);
}

void placeFrameAt(Fl_Window& window, int x, int y) {
    const Window xid = fl_xid(&window);
    if (xid == 0) return;
    XSizeHints* hints = XAllocSizeHints();
    long supplied = 0;
    XGetWMNormalHints(fl_display, xid, hints, &supplied);
    hints->flags |= PWinGravity | USPosition;
    hints->win_gravity = NorthWestGravity;
    XSetWMNormalHints(fl_display, xid, hints);
    XFree(hints);
    XMoveWindow(fl_display, xid, x, y);
    XFlush(fl_display);
}

int desktopDpi() {
    if (!openX11Display()) return layoutDpi;
    // The resource database of the display as xrdb left it when the
    // program connected.
    return dpiFromXftValue(XGetDefault(fl_display, "Xft", "dpi"));
}

namespace {

bool readFrameExtents(Window xid, FrameExtents& extents) {
    const Atom property = XInternAtom(fl_display, "_NET_FRAME_EXTENTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(fl_display, xid, property, 0, 4, False, XA_CARDINAL,
                                         &type, &format, &count, &remaining, &data) == Success &&
                      type == XA_CARDINAL && format == 32 && count == 4;
    if (read) {
        // Format 32 arrives as longs, whatever their size.
        const auto* values = reinterpret_cast<const long*>(data);
        extents = FrameExtents{static_cast<int>(values[0]), static_cast<int>(values[1]),
                               static_cast<int>(values[2]), static_cast<int>(values[3])};
    }
    if (data != nullptr) XFree(data);
    return read;
}

// How long the window manager may take to frame a new window.
constexpr auto framingTime = std::chrono::seconds(1);
constexpr auto framingPoll = std::chrono::milliseconds(10);

}  // namespace

FrameExtents frameExtentsOf(Fl_Window& window) {
    FrameExtents extents;
    const Window xid = fl_xid(&window);
    if (xid == 0) return extents;
    const auto deadline = std::chrono::steady_clock::now() + framingTime;
    do {
        XSync(fl_display, False);
        if (readFrameExtents(xid, extents)) return extents;
        std::this_thread::sleep_for(framingPoll);
    } while (std::chrono::steady_clock::now() < deadline);
    return FrameExtents{};
}

_XkbDesc* readXkbKeyboardMap() {
    if (!openX11Display()) return nullptr;
    int opcode = 0, firstEvent = 0, firstError = 0;
    int major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(fl_display, &opcode, &firstEvent, &firstError, &major, &minor)) {
        return nullptr;
    }
    return XkbGetMap(fl_display, XkbAllClientInfoMask, XkbUseCoreKbd);
}

void freeXkbKeyboardMap(_XkbDesc* map) {
    if (map != nullptr) XkbFreeKeyboard(map, XkbAllComponentsMask, True);
}

}  // namespace varerazezidedev
