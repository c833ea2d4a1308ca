#include "backends/gtk/WindowFrames.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace varerazezidedev {
namespace {

// How long the window manager may take to frame a new window: it answers
// within milliseconds, but on a machine busy on every core it can take
// seconds.
constexpr auto framingTime = std::chrono::seconds(15);
constexpr auto framingPoll = std::chrono::milliseconds(10);

Display* x11Display() {
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr || !GDK_IS_X11_DISPLAY(display)) return nullptr;
    return gdk_x11_display_get_xdisplay(display);
}

// Whether a window manager runs that frames windows and says how
// (_NET_SUPPORTING_WM_CHECK on the root window, as the EWMH asks of it).
bool windowManagerRuns(Display* display) {
    const Atom property = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const bool runs = XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1, False,
                                         XA_WINDOW, &type, &format, &count, &remaining,
                                         &data) == Success &&
                      type == XA_WINDOW && count == 1;
    if (data != nullptr) XFree(data);
    return runs;
}

bool readFrameExtents(Display* display, ::Window xid, FrameExtents& extents) {
    const Atom property = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, xid, property, 0, 4, False, XA_CARDINAL, &type,
                                         &format, &count, &remaining, &data) == Success &&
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

// The borders in GTK's pixels: the window manager counts the screen's, of
// which a desktop that scales whole windows (GDK_SCALE) gives GTK's several.
FrameExtents inGtkPixels(const FrameExtents& extents) {
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = display != nullptr ? gdk_display_get_primary_monitor(display) : nullptr;
    if (monitor == nullptr && display != nullptr) monitor = gdk_display_get_monitor(display, 0);
    const int scale = monitor != nullptr ? std::max(1, gdk_monitor_get_scale_factor(monitor)) : 1;
    const auto up = [scale](int length) { return (length + scale - 1) / scale; };
    return FrameExtents{up(extents.left), up(extents.right), up(extents.top), up(extents.bottom)};
}

}  // namespace

FrameExtents expectedFrameExtents() {
    FrameExtents extents;
    Display* display = x11Display();
    if (display == nullptr || !windowManagerRuns(display)) return extents;
    const ::Window root = DefaultRootWindow(display);
    const ::Window probe = XCreateSimpleWindow(display, root, 0, 0, 100, 100, 0, 0, 0);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    do {
        XSync(display, False);
        if (readFrameExtents(display, probe, extents)) break;
        std::this_thread::sleep_for(framingPoll);
    } while (std::chrono::steady_clock::now() < deadline);
    XDestroyWindow(display, probe);
    XFlush(display);
    return inGtkPixels(extents);
}

FrameExtents frameExtentsOf(GtkWidget* window) {
    FrameExtents extents;
    Display* display = x11Display();
    GdkWindow* gdkWindow = gtk_widget_get_window(window);
    if (display == nullptr || gdkWindow == nullptr || !windowManagerRuns(display)) return extents;
    const ::Window xid = gdk_x11_window_get_xid(gdkWindow);
    const auto deadline = std::chrono::steady_clock::now() + framingTime;
    do {
        XSync(display, False);
        // Mapped only once the window manager has framed and placed it.
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, xid, &attributes) != 0 &&
            attributes.map_state == IsViewable && readFrameExtents(display, xid, extents)) {
            return inGtkPixels(extents);
        }
        std::this_thread::sleep_for(framingPoll);
    } while (std::chrono::steady_clock::now() < deadline);
    return FrameExtents{};
}

}  // namespace varerazezidedev
