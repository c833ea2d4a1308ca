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

namespace {

// How long the window manager may take to frame a new window.
constexpr auto framingTime = std::chrono::seconds(1);
constexpr auto framingPoll = std::chrono::milliseconds(10);
// How long a placement may take before it is asked for again.
constexpr auto retryTime = std::chrono::milliseconds(100);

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

// The frame's corner to (x, y); with a size, the client area fixed at it.
void placeFrame(Fl_Window& window, int x, int y, const int* width, const int* height) {
    const Window xid = fl_xid(&window);
    if (xid == 0) return;
    XSizeHints* hints = XAllocSizeHints();
    long supplied = 0;
    XGetWMNormalHints(fl_display, xid, hints, &supplied);
    hints->flags |= PWinGravity | USPosition;
    hints->win_gravity = NorthWestGravity;
    if (width != nullptr) {
        hints->flags |= PMinSize | PMaxSize;
        hints->min_width = hints->max_width = *width;
        hints->min_height = hints->max_height = *height;
    }
    XSetWMNormalHints(fl_display, xid, hints);
    XFree(hints);
    // One request for both, so that the window manager takes the size and
    // the place with the hints just set.
    if (width != nullptr) {
        XMoveResizeWindow(fl_display, xid, x, y, static_cast<unsigned>(*width),
                          static_cast<unsigned>(*height));
    } else {
        XMoveWindow(fl_display, xid, x, y);
    }
    XFlush(fl_display);
}

}  // namespace

void placeFrameAt(Fl_Window& window, int x, int y) { placeFrame(window, x, y, nullptr, nullptr); }

void placeFixedFrameAt(Fl_Window& window, int x, int y, int width, int height,
                       const FrameExtents& frame) {
    // Not through FLTK's resize, whose requests to the window manager would
    // go with FLTK's gravity, which places the client area; FLTK learns the
    // new size from the server as after a resize by the user.
    placeFrame(window, x, y, &width, &height);
    // openbox at times takes the first request after mapping a window with
    // the gravity it was mapped with: asked again until the client area is
    // where the frame's corner puts it.
    const Window xid = fl_xid(&window);
    const auto deadline = std::chrono::steady_clock::now() + framingTime;
    auto askAgain = std::chrono::steady_clock::now() + retryTime;
    while (xid != 0 && std::chrono::steady_clock::now() < deadline) {
        XSync(fl_display, False);
        int clientX = 0, clientY = 0;
        Window child = 0;
        XWindowAttributes attributes;
        if (XTranslateCoordinates(fl_display, xid, DefaultRootWindow(fl_display), 0, 0, &clientX,
                                  &clientY, &child) &&
            XGetWindowAttributes(fl_display, xid, &attributes) != 0 &&
            clientX == x + frame.left && clientY == y + frame.top && attributes.width == width &&
            attributes.height == height) {
            return;
        }
        if (std::chrono::steady_clock::now() >= askAgain) {
            placeFrame(window, x, y, &width, &height);
            askAgain = std::chrono::steady_clock::now() + retryTime;
        }
        std::this_thread::sleep_for(framingPoll);
    }
}

int desktopDpi() {
    if (!openX11Display()) return layoutDpi;
    // The resource database of the display as xrdb left it when the
    // program connected.
    return dpiFromXftValue(XGetDefault(fl_display, "Xft", "dpi"));
}

FrameExtents frameExtentsOf(Fl_Window& window) {
    FrameExtents extents;
    const Window xid = fl_xid(&window);
    if (xid == 0) return extents;
    const auto deadline = std::chrono::steady_clock::now() + framingTime;
    do {
        XSync(fl_display, False);
        // Mapped only once the window manager has framed and placed it: a
        // request before would be taken with the hints of the first map.
        XWindowAttributes attributes;
        if (XGetWindowAttributes(fl_display, xid, &attributes) != 0 &&
            attributes.map_state == IsViewable && readFrameExtents(xid, extents)) {
            return extents;
        }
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
