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

// How long the window manager may take to frame a new window: it answers
// within milliseconds, but on a machine busy on every core it can take
// seconds, and a frame placed before it is known ends up off the screen.
// Without a window manager nothing frames the window and nothing is waited for.
constexpr auto framingTime = std::chrono::seconds(15);
constexpr auto framingPoll = std::chrono::milliseconds(10);
// How long a placement may take before it is asked for again.
constexpr auto retryTime = std::chrono::milliseconds(100);

// Whether a window manager runs that frames windows and says how
// (_NET_SUPPORTING_WM_CHECK on the root window, as the EWMH asks of it).
bool windowManagerRuns() {
    const Atom property = XInternAtom(fl_display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const bool runs = XGetWindowProperty(fl_display, DefaultRootWindow(fl_display), property, 0, 1,
                                         False, XA_WINDOW, &type, &format, &count, &remaining,
                                         &data) == Success &&
                      type == XA_WINDOW && count == 1;
    if (data != nullptr) XFree(data);
    return runs;
}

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

// The window to (x, y): with NorthWestGravity the frame's corner goes
// there, with StaticGravity the client area's; with a size, the client area
// fixed at it.
void placeWindow(Fl_Window& window, int gravity, int x, int y, const int* width,
                 const int* height) {
    const Window xid = fl_xid(&window);
    if (xid == 0) return;
    XSizeHints* hints = XAllocSizeHints();
    long supplied = 0;
    XGetWMNormalHints(fl_display, xid, hints, &supplied);
    hints->flags |= PWinGravity | USPosition;
    hints->win_gravity = gravity;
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

void placeFrameAt(Fl_Window& window, int x, int y) {
    placeWindow(window, NorthWestGravity, x, y, nullptr, nullptr);
}

void placeFixedFrameAt(Fl_Window& window, int x, int y, int width, int height,
                       const FrameExtents& frame) {
    // Not through FLTK's resize, whose requests to the window manager would
    // go with FLTK's gravity, which places the client area; FLTK learns the
    // new size from the server as after a resize by the user.
    // The client area's corner is asked for, with the static gravity FLTK
    // maps its windows with: openbox at times takes the requests after
    // mapping a window with the gravity it was mapped with, whatever the
    // hints say since (on a busy machine it kept the client area at the
    // frame's corner for every request that asked for the frame's corner).
    const int clientX = x + frame.left;
    const int clientY = y + frame.top;
    placeWindow(window, StaticGravity, clientX, clientY, &width, &height);
    // Asked again until the client area is there.
    const Window xid = fl_xid(&window);
    if (!windowManagerRuns()) return;
    const auto deadline = std::chrono::steady_clock::now() + framingTime;
    auto askAgain = std::chrono::steady_clock::now() + retryTime;
    while (xid != 0 && std::chrono::steady_clock::now() < deadline) {
        XSync(fl_display, False);
        int seenX = 0, seenY = 0;
        Window child = 0;
        XWindowAttributes attributes;
        if (XTranslateCoordinates(fl_display, xid, DefaultRootWindow(fl_display), 0, 0, &seenX,
                                  &seenY, &child) &&
            XGetWindowAttributes(fl_display, xid, &attributes) != 0 && seenX == clientX &&
            seenY == clientY && attributes.width == width && attributes.height == height) {
            return;
        }
        if (std::chrono::steady_clock::now() >= askAgain) {
            placeWindow(window, StaticGravity, clientX, clientY, &width, &height);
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
    if (xid == 0 || !windowManagerRuns()) return extents;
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

FrameExtents expectedFrameExtents() {
    FrameExtents extents;
    if (!openX11Display() || !windowManagerRuns()) return extents;
    const Window root = DefaultRootWindow(fl_display);
    const Window probe = XCreateSimpleWindow(fl_display, root, 0, 0, 100, 100, 0, 0, 0);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(fl_display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(fl_display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    do {
        XSync(fl_display, False);
        if (readFrameExtents(probe, extents)) break;
        std::this_thread::sleep_for(framingPoll);
    } while (std::chrono::steady_clock::now() < deadline);
    XDestroyWindow(fl_display, probe);
    XFlush(fl_display);
    return extents;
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
