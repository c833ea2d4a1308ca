#include "backends/fltk/X11Session.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/XKBlib.h>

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
