#include "backends/gtk/GtkToolkit.h"

#include <gtk/gtk.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "backends/gtk/DisplayScale.h"
#include "backends/gtk/EditRules.h"
#include "backends/gtk/FixedLayout.h"
#include "backends/gtk/MessageBox.h"
#include "backends/gtk/WindowFrames.h"
#include "platform/Cp1252.h"
#include "platform/FileNames.h"
#include "ProgramIconPngs.h"  // made at build time from icons/hicolor

namespace varerazezidedev {
namespace {

// The form's font: Liberation Sans has the widths of Arial, the form's
// texts fill their boxes at 11 pixels as on Windows.
constexpr int controlFontSize = 11;
// How small the user may make a resizable window, in pixels at 96 DPI.
constexpr int smallestWidth = 100;
constexpr int smallestHeight = 40;
// How far the caption of a check box or option button may run past its
// box, in pixels at 96 DPI: the form leaves this much free to the right of
// each, so "im 60 er - System" and "Große Schrift.RTF" show whole in the
// form's font at 96 DPI, as they always have.
constexpr int captionOverhang = 5;
// The measures of the controls' look at 96 DPI: the box of a check box or
// option and the gap before its caption, the blank inside an edit field's
// border at either end of its text and inside a button's, and where a
// frame's caption begins.
constexpr int indicatorSize = 13;
constexpr int indicatorGap = 4;
constexpr int fieldPadding = 2;
constexpr int buttonPadding = 2;
constexpr int frameCaptionIndent = 8;
// The smallest font a caption may be given to fit its control, as a share
// of the form's font, in percent: the Windows program's.
constexpr int smallestFontPercent = 75;

// What the user does to a window with mouse and keyboard; drawing, focus
// and pointer motion are not input.
bool isInput(GdkEventType type) {
    switch (type) {
    case GDK_BUTTON_PRESS: case GDK_2BUTTON_PRESS: case GDK_3BUTTON_PRESS:
    case GDK_BUTTON_RELEASE: case GDK_KEY_PRESS: case GDK_KEY_RELEASE: case GDK_SCROLL:
    case GDK_TOUCH_BEGIN: case GDK_TOUCH_UPDATE: case GDK_TOUCH_END: case GDK_TOUCH_CANCEL:
    case GDK_DRAG_ENTER: case GDK_DRAG_MOTION: case GDK_DROP_START:
        return true;
    default:
        return false;
    }
}

// The look of the controls of a window laid out at `dpi`: the form's font
// and GTK's theme made as small as the form's boxes, every length scaled.
std::string styleFor(int dpi) {
    const auto px = [dpi](int length) { return std::to_string(scaledLength(length, dpi)) + "px"; };
    const std::string window = ".varerazezidedev-" + std::to_string(dpi);
    return window + ", " + window + " * { font-family: \"Liberation Sans\"; font-size: " +
           px(controlFontSize) + "; }\n" +
           window + " entry { min-height: 0; min-width: 0; padding: 0 " + px(fieldPadding) +
           "; border-radius: 0; }\n" +
           window + " button { min-height: 0; min-width: 0; padding: 0 " + px(buttonPadding) + "; }\n" +
           window + " checkbutton, " + window + " radiobutton { min-height: 0; padding: 0; }\n" +
           window + " check, " + window + " radio { min-width: " + px(indicatorSize) +
           "; min-height: " + px(indicatorSize) + "; margin: 0 " + px(indicatorGap) + " 0 0; padding: 0; }\n" +
           window + " progressbar trough, " + window + " progressbar progress { min-height: " + px(16) +
           "; border-radius: 0; }\n" +
           window + " frame > label { margin: 0 " + px(2) + "; }\n" +
           window + " treeview { -GtkTreeView-vertical-separator: 0; -GtkTreeView-horizontal-separator: 0; }\n";
}

// Adds the look for `dpi` to the screen once; returns the class a window
// laid out at it takes.
std::string styleClassFor(int dpi) {
    static std::set<int> added;
    if (added.insert(dpi).second) {
        GtkCssProvider* provider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(provider, styleFor(dpi).c_str(), -1, nullptr);
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        g_object_unref(provider);
    }
    return "varerazezidedev-" + std::to_string(dpi);
}

void setProgramIcon() {
    GList* icons = nullptr;
    for (const iconPngEntry& png : iconPngs) {
        GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
        if (loader == nullptr) continue;
        if (gdk_pixbuf_loader_write(loader, png.data, png.size, nullptr) &&
            gdk_pixbuf_loader_close(loader, nullptr)) {
            GdkPixbuf* icon = gdk_pixbuf_loader_get_pixbuf(loader);
            if (icon != nullptr) icons = g_list_append(icons, g_object_ref(icon));
        }
        g_object_unref(loader);
    }
    if (icons != nullptr) gtk_window_set_default_icon_list(icons);
    g_list_free_full(icons, g_object_unref);
}

ScreenArea workArea() {
    ScreenArea area{0, 0, 1024, 768};
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = display != nullptr ? gdk_display_get_primary_monitor(display) : nullptr;
    if (monitor == nullptr && display != nullptr) monitor = gdk_display_get_monitor(display, 0);
    if (monitor != nullptr) {
        GdkRectangle work;
        gdk_monitor_get_workarea(monitor, &work);
        area = ScreenArea{work.x, work.y, work.width, work.height};
    }
    return area;
}

// The width of a vertical scroll bar in GTK's theme.
int scrollBarWidth() {
    GtkWidget* bar = gtk_scrollbar_new(GTK_ORIENTATION_VERTICAL, nullptr);
    g_object_ref_sink(bar);
    int minimum = 0, natural = 0;
    gtk_widget_get_preferred_width(bar, &minimum, &natural);
    g_object_unref(bar);
    return natural;
}

std::string withoutEndBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Connects GTK to the display. What GTK sets up once for the whole process
// (its accessibility bridge's connection to the accessibility bus among it)
// it keeps until the process ends without freeing it: the checked build's
// leak check leaves that memory out, and only that.
bool initialiseGtk() {
    // The program's numbers, letters and texts stay in the C locale, as
    // without GTK: GTK would set the user's for everything (a German one
    // writes "0,5" for printf's 0.5). Only GTK's own texts (an edit field's
    // menu) follow the user's language.
    gtk_disable_setlocale();
    std::setlocale(LC_MESSAGES, "");
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
    const bool connected = gtk_init_check(nullptr, nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    return connected;
}

}  // namespace

GtkToolkit::GtkToolkit() = default;

GtkToolkit::~GtkToolkit() {
    while (!windows_.empty()) closeWindow(windows_.rbegin()->first);
    if (picture_ != nullptr) g_object_unref(picture_);
    if (display_) {
        gdk_event_handler_set([](GdkEvent* event, gpointer) { gtk_main_do_event(event); }, nullptr, nullptr);
    }
}

bool GtkToolkit::displayOpen() {
    if (!started_) {
        started_ = true;
        // The name by which screen readers know the program, and the class
        // by which window managers and task bars do: GDK makes it of the
        // name with a capital, "Varerazezidedev".
        if (g_get_prgname() == nullptr) g_set_prgname("varerazezidedev");
        display_ = initialiseGtk();
        if (display_) {
            gdk_event_handler_set(onEvent, this, nullptr);
            setProgramIcon();
            // The desktop's scale as it is when the form first opens: the
            // resolution GTK draws its own texts at, in its pixels (Xft.dpi,
            // through gtk-xft-dpi and GDK_DPI_SCALE; a desktop that scales
            // whole windows, such as GNOME or KDE at 200 %, gives 96 here
            // and doubles the pixels itself). And the frame the window
            // manager puts around the windows.
            gtk_settings_get_default();
            const double resolution = gdk_screen_get_resolution(gdk_screen_get_default());
            dpi_ = resolution > 0 ? dpiFromXftValue(std::to_string(std::lround(resolution)).c_str())
                                  : layoutDpi;
            expectedFrame_ = expectedFrameExtents();
        }
    }
    return display_;
}

bool GtkToolkit::openWindow(int id, int x, int y, int width, int height,
                            const std::string& title, WindowKind kind) {
    closeWindow(id);
    if (!displayOpen()) return false;
    const ScreenArea work = workArea();
    // A window placed at a point is laid out at the desktop's scale where it
    // fits the work area there, else at a smaller one; a window of fixed
    // size keeps the desktop's and scrolls.
    windowDpi_ = dpi_;
    int frameX = 0;
    int frameY = 0;
    if (kind == WindowKind::Resizable) {
        const ScaledWindow fitted = fitWindowToWorkArea(x, y, width, height, work, expectedFrame_, dpi_);
        windowDpi_ = fitted.dpi;
        frameX = fitted.frameX;
        frameY = fitted.frameY;
    }
    GtkWidget* widget = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(widget), cp1252ToUtf8(title).c_str());
    gtk_style_context_add_class(gtk_widget_get_style_context(widget),
                                styleClassFor(windowDpi_).c_str());
    Window& window = windows_[id];
    window = Window{};
    window.id = id;
    window.widget = widget;
    window.toolkit = this;
    window.kind = kind;
    window.contentWidth = scaled(width);
    window.contentHeight = scaled(height);
    window.dpi = windowDpi_;
    window.opened = ++openings_;
    if (kind == WindowKind::Dialog) {
        const Window* front = frontWindow(id);
        window.over = front != nullptr ? front->id : -1;
    }
    if (kind == WindowKind::Resizable) {
        // The window grows and shrinks, its controls stay where they are.
        window.layout = newFixedLayout(true);
        gtk_container_add(GTK_CONTAINER(widget), window.layout);
        gtk_window_set_default_size(GTK_WINDOW(widget), window.contentWidth, window.contentHeight);
        GdkGeometry smallest{};
        smallest.min_width = scaled(smallestWidth);
        smallest.min_height = scaled(smallestHeight);
        gtk_window_set_geometry_hints(GTK_WINDOW(widget), nullptr, &smallest, GDK_HINT_MIN_SIZE);
        gtk_window_set_gravity(GTK_WINDOW(widget), GDK_GRAVITY_NORTH_WEST);
        gtk_window_move(GTK_WINDOW(widget), frameX, frameY);
    } else {
        // Fixed in size; scroll bars appear where the controls reach past
        // the window on a small screen.
        window.layout = newFixedLayout(false);
        GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroll), GTK_POLICY_AUTOMATIC,
                                       GTK_POLICY_AUTOMATIC);
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(scroll), FALSE);
        GtkWidget* viewport = gtk_viewport_new(nullptr, nullptr);
        gtk_viewport_set_shadow_type(GTK_VIEWPORT(viewport), GTK_SHADOW_NONE);
        gtk_container_add(GTK_CONTAINER(viewport), window.layout);
        gtk_container_add(GTK_CONTAINER(scroll), viewport);
        gtk_container_add(GTK_CONTAINER(widget), scroll);
        gtk_window_set_resizable(GTK_WINDOW(widget), FALSE);
        gtk_window_set_gravity(GTK_WINDOW(widget), GDK_GRAVITY_NORTH_WEST);
        placeFixedWindow(window, expectedFrame_);
    }
    g_signal_connect(widget, "delete-event", G_CALLBACK(onDelete), &window);
    // After the controls: Escape that none of them took.
    g_signal_connect_after(widget, "key-press-event", G_CALLBACK(onKey), &window);
    currentWindow_ = id;
    lastCreated_ = -1;
    optionGroup_ = 0;
    return true;
}

void GtkToolkit::placeFixedWindow(Window& window, const FrameExtents& frame) {
    const ScreenArea work = workArea();
    WindowPlacement placement = varerazezidedev::placeInWorkArea(
        window.contentWidth, window.contentHeight, work, frame, scrollBarWidth());
    // A Dialog over the window that was in front when it opened, within the
    // work area; on the screen's middle where none was, or where it scrolls.
    const auto over = windows_.find(window.over);
    if (over != windows_.end() && over->second.shown && !placement.scrolls) {
        GdkWindow* overWindow = gtk_widget_get_window(over->second.widget);
        if (overWindow != nullptr) {
            GdkRectangle overFrame{};
            gdk_window_get_frame_extents(overWindow, &overFrame);
            const ScreenPoint corner =
                centreOver({overFrame.x, overFrame.y, overFrame.width, overFrame.height},
                           placement.clientWidth + frame.left + frame.right,
                           placement.clientHeight + frame.top + frame.bottom, work);
            placement.frameX = corner.x;
            placement.frameY = corner.y;
        }
    }
    GtkWidget* scroll = gtk_bin_get_child(GTK_BIN(window.widget));
    gtk_widget_set_size_request(scroll, placement.clientWidth, placement.clientHeight);
    gtk_window_move(GTK_WINDOW(window.widget), placement.frameX, placement.frameY);
    window.placedWith = frame;
}

GtkToolkit::Window* GtkToolkit::frontWindow(int except) {
    Window* front = nullptr;
    for (auto& [id, window] : windows_) {
        if (id != except && window.shown && (front == nullptr || window.opened > front->opened)) front = &window;
    }
    return front;
}

void GtkToolkit::closeWindow(int id) {
    const auto window = windows_.find(id);
    if (window == windows_.end()) return;
    for (auto control = controls_.begin(); control != controls_.end();) {
        control = control->second.window == id ? controls_.erase(control) : std::next(control);
    }
    // Events of a window that is gone are not delivered.
    events_.erase(std::remove_if(events_.begin(), events_.end(),
                                 [&](const Event& event) { return event.window == id; }),
                  events_.end());
    gtk_widget_destroy(window->second.widget);
    windows_.erase(window);
    if (currentWindow_ == id) currentWindow_ = -1;
    if (display_) {
        // The window is gone from the screen before the program goes on.
        gdk_display_flush(gdk_display_get_default());
    }
}

GtkToolkit::Control* GtkToolkit::add(int id, ControlKind kind, GtkWidget* widget, int x, int y,
                                     int width, int height) {
    const auto window = windows_.find(currentWindow_);
    if (window == windows_.end()) {
        g_object_ref_sink(widget);
        g_object_unref(widget);
        return nullptr;
    }
    if (kind != ControlKind::OptionButton) optionGroup_ = 0;
    // A control created again under the same identifier replaces the old one.
    const auto previous = controls_.find(id);
    if (previous != controls_.end()) {
        gtk_widget_destroy(previous->second.widget);
        controls_.erase(previous);
    }
    const bool overhangs = kind == ControlKind::CheckBox || kind == ControlKind::OptionButton;
    putInFixedLayout(window->second.layout, widget, scaled(x), scaled(y), scaled(width), scaled(height),
                     overhangs ? scaled(captionOverhang) : 0);
    Control& control = controls_[id];
    control = Control{};
    control.id = id;
    control.window = currentWindow_;
    control.kind = kind;
    control.widget = widget;
    control.inner = widget;
    control.toolkit = this;
    control.dpi = windowDpi_;
    control.width = scaled(width);
    control.height = scaled(height);
    control.fontSize = fontSizeOf(control);
    control.order = ++created_;
    lastCreated_ = id;
    return &control;
}

GtkToolkit::Control* GtkToolkit::find(int id, ControlKind kind) {
    const auto control = controls_.find(id);
    if (control == controls_.end() || control->second.kind != kind) return nullptr;
    return &control->second;
}

int GtkToolkit::scaled(int length) const { return scaledLength(length, windowDpi_); }

int GtkToolkit::fontSizeOf(const Control& control) const {
    return scaledLength(controlFontSize, control.dpi);
}

int GtkToolkit::windowDpi(int id) const {
    const auto window = windows_.find(id);
    return window == windows_.end() ? 0 : window->second.dpi;
}

int GtkToolkit::captionRoom(const Control& control) const {
    const auto length = [&](int layoutLength) { return scaledLength(layoutLength, control.dpi); };
    switch (control.kind) {
    case ControlKind::Label:
        return control.width;
    case ControlKind::Frame:
        return control.width - 2 * length(frameCaptionIndent);
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        return control.width + length(captionOverhang) - length(indicatorSize) - length(indicatorGap);
    case ControlKind::Button:
        return control.width - 2 * length(buttonPadding) - 2;
    default:
        return 0;
    }
}

int GtkToolkit::measure(const Control& control, const std::string& utf8, int size) const {
    GtkWidget* widget = control.caption != nullptr ? control.caption : control.inner;
    // In the font of the widget's style as it is now (a widget keeps the
    // context it made first until it is next drawn).
    PangoContext* context = gtk_widget_create_pango_context(widget);
    PangoLayout* layout = pango_layout_new(context);
    g_object_unref(context);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_size_new_absolute(size * PANGO_SCALE));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    g_object_unref(layout);
    // Whatever ink a letter puts past its advance counts too.
    return std::max(logical.x + logical.width, ink.x + ink.width);
}

int GtkToolkit::fittingFontSize(const Control& control, const std::string& utf8) const {
    const int formSize = fontSizeOf(control);
    if (utf8.empty() || captionRoom(control) <= 0) return formSize;
    const int smallest = formSize * smallestFontPercent / 100;
    for (int size = formSize; size >= smallest; --size) {
        if (measure(control, utf8, size) <= captionRoom(control)) return size;
    }
    return 0;
}

void GtkToolkit::applyFontSize(Control& control, int size) {
    control.fontSize = size;
    if (control.caption == nullptr) return;
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_size_new_absolute(size * PANGO_SCALE));
    gtk_label_set_attributes(GTK_LABEL(control.caption), attributes);
    pango_attr_list_unref(attributes);
}

void GtkToolkit::fitCaption(Control& control) {
    const int size = fittingFontSize(control, control.text);
    // Too long even at the smallest size: the form's font, cut at the
    // control's edge.
    applyFontSize(control, size > 0 ? size : fontSizeOf(control));
    if (control.kind != ControlKind::OptionButton) return;
    // The options of a group share one font: the smallest any of them
    // needs, so that none reads as more important than the others.
    int shared = control.fontSize;
    for (auto& [id, other] : controls_) {
        if (other.optionGroup == control.optionGroup) shared = std::min(shared, other.fontSize);
    }
    for (auto& [id, other] : controls_) {
        if (other.optionGroup == control.optionGroup && other.fontSize != shared) {
            applyFontSize(other, shared);
        }
    }
}

GtkToolkit::TextFit GtkToolkit::textFitOf(int id) {
    const auto found = controls_.find(id);
    if (found == controls_.end() || !display_) return {};
    Control& control = found->second;
    if (control.kind == ControlKind::EditField) {
        // The field's text in its font, and the room inside its border less
        // the blank it keeps at either end.
        const std::string text = gtk_entry_get_text(GTK_ENTRY(control.widget));
        GtkBorder padding{};
        GtkBorder border{};
        GtkStyleContext* style = gtk_widget_get_style_context(control.widget);
        gtk_style_context_get_padding(style, gtk_style_context_get_state(style), &padding);
        gtk_style_context_get_border(style, gtk_style_context_get_state(style), &border);
        return {measure(control, text, fontSizeOf(control)),
                control.width - padding.left - padding.right - border.left - border.right,
                fontSizeOf(control)};
    }
    if (control.caption == nullptr) return {};
    return {measure(control, control.text, control.fontSize), captionRoom(control), control.fontSize};
}

void GtkToolkit::createLabel(int id, int x, int y, int width, int height, const std::string& text,
                             LabelAlignment alignment) {
    // A label that names the edit field made right after it.
    GtkWidget* label = gtk_label_new(nullptr);
    const float xAlign = alignment == LabelAlignment::Left ? 0.0f
                         : alignment == LabelAlignment::Centre ? 0.5f : 1.0f;
    gtk_label_set_xalign(GTK_LABEL(label), xAlign);
    gtk_label_set_yalign(GTK_LABEL(label), 0.0f);
    gtk_label_set_single_line_mode(GTK_LABEL(label), TRUE);
    Control* control = add(id, ControlKind::Label, label, x, y, width, height);
    if (control == nullptr) return;
    control->caption = label;
    control->text = cp1252ToUtf8(text);
    gtk_label_set_text(GTK_LABEL(label), control->text.c_str());
    fitCaption(*control);
}

void GtkToolkit::createEditField(int id, int x, int y, int width, int height, const std::string& text,
                                 EditRule rule) {
    const int labelId = lastCreated_;
    GtkWidget* field = gtk_entry_new();
    gtk_entry_set_width_chars(GTK_ENTRY(field), 0);
    gtk_entry_set_has_frame(GTK_ENTRY(field), TRUE);
    Control* control = add(id, ControlKind::EditField, field, x, y, width, height);
    if (control == nullptr) return;
    control->rule = rule;
    programChange_ = true;
    gtk_entry_set_text(GTK_ENTRY(field), cp1252ToUtf8(text).c_str());
    programChange_ = false;
    g_signal_connect(field, "insert-text", G_CALLBACK(onInsertText), control);
    g_signal_connect(field, "changed", G_CALLBACK(onChanged), control);
    // Named for screen readers by the label made just before it.
    const auto label = controls_.find(labelId);
    if (label != controls_.end() && label->second.kind == ControlKind::Label &&
        label->second.window == control->window) {
        AtkObject* fieldObject = gtk_widget_get_accessible(field);
        AtkObject* labelObject = gtk_widget_get_accessible(label->second.widget);
        atk_object_set_name(fieldObject, withoutEndBlanks(label->second.text).c_str());
        atk_object_add_relationship(labelObject, ATK_RELATION_LABEL_FOR, fieldObject);
        atk_object_add_relationship(fieldObject, ATK_RELATION_LABELLED_BY, labelObject);
    }
}

void GtkToolkit::createCheckBox(int id, int x, int y, int width, int height, const std::string& caption) {
    const int labelId = lastCreated_;
    GtkWidget* box = gtk_check_button_new_with_label(cp1252ToUtf8(caption).c_str());
    Control* control = add(id, ControlKind::CheckBox, box, x, y, width, height);
    if (control == nullptr) return;
    // Named by its caption ("Ja"); a label made just before it says what
    // it answers, and screen readers read that label with it.
    const auto label = controls_.find(labelId);
    if (label != controls_.end() && label->second.kind == ControlKind::Label &&
        label->second.window == control->window) {
        AtkObject* boxObject = gtk_widget_get_accessible(box);
        AtkObject* labelObject = gtk_widget_get_accessible(label->second.widget);
        atk_object_add_relationship(labelObject, ATK_RELATION_LABEL_FOR, boxObject);
        atk_object_add_relationship(boxObject, ATK_RELATION_LABELLED_BY, labelObject);
        atk_object_set_description(boxObject, withoutEndBlanks(label->second.text).c_str());
    }
    control->caption = gtk_bin_get_child(GTK_BIN(box));
    control->text = cp1252ToUtf8(caption);
    g_signal_connect(box, "clicked", G_CALLBACK(onClicked), control);
    fitCaption(*control);
}

void GtkToolkit::createFrame(int id, int x, int y, int width, int height, const std::string& caption) {
    GtkWidget* frame = gtk_frame_new(cp1252ToUtf8(caption).c_str());
    gtk_frame_set_label_align(GTK_FRAME(frame), 0.0f, 0.5f);
    Control* control = add(id, ControlKind::Frame, frame, x, y, width, height);
    if (control == nullptr) return;
    control->caption = gtk_frame_get_label_widget(GTK_FRAME(frame));
    control->text = cp1252ToUtf8(caption);
    if (control->caption != nullptr) {
        gtk_widget_set_margin_start(control->caption, scaled(frameCaptionIndent) - scaled(2));
    }
    fitCaption(*control);
}

void GtkToolkit::createOptionButton(int id, int x, int y, int width, int height,
                                    const std::string& caption) {
    // Option buttons one right after another form one group.
    GtkWidget* previous = nullptr;
    if (optionGroup_ != 0) {
        const auto last = controls_.find(lastCreated_);
        if (last != controls_.end() && last->second.kind == ControlKind::OptionButton) {
            previous = last->second.widget;
        }
    }
    GtkWidget* option = gtk_radio_button_new_with_label_from_widget(
        previous != nullptr ? GTK_RADIO_BUTTON(previous) : nullptr, cp1252ToUtf8(caption).c_str());
    const int group = previous != nullptr ? optionGroup_ : ++optionGroups_;
    Control* control = add(id, ControlKind::OptionButton, option, x, y, width, height);
    if (control == nullptr) return;
    optionGroup_ = group;
    control->optionGroup = group;
    control->caption = gtk_bin_get_child(GTK_BIN(option));
    control->text = cp1252ToUtf8(caption);
    g_signal_connect(option, "clicked", G_CALLBACK(onClicked), control);
    fitCaption(*control);
}

void GtkToolkit::createButton(int id, int x, int y, int width, int height, const std::string& caption) {
    // Pressed and raised in turn at each click, by the mouse, the space bar
    // and Return while it has the focus.
    GtkWidget* button = gtk_toggle_button_new_with_label(cp1252ToUtf8(caption).c_str());
    Control* control = add(id, ControlKind::Button, button, x, y, width, height);
    if (control == nullptr) return;
    // What it is to the user: a button that does something when pressed.
    atk_object_set_role(gtk_widget_get_accessible(button), ATK_ROLE_PUSH_BUTTON);
    control->caption = gtk_bin_get_child(GTK_BIN(button));
    control->text = cp1252ToUtf8(caption);
    g_signal_connect(button, "clicked", G_CALLBACK(onClicked), control);
    fitCaption(*control);
}

void GtkToolkit::createProgressBar(int id, int x, int y, int width, int height, int minimum,
                                   int maximum) {
    GtkWidget* bar = gtk_progress_bar_new();
    Control* control = add(id, ControlKind::ProgressBar, bar, x, y, width, height);
    if (control == nullptr) return;
    control->minimum = minimum;
    control->maximum = maximum;
    control->value = minimum;
}

namespace {

// A list of text rows in a scrolled window: a tree view over a list store
// of text columns, without the search that typing would start. Without
// headings it has one column and shows no heading; with them, a column
// each, as wide as its widest text (heading included), the headings staying
// in view as the rows scroll and moving sideways with the columns.
GtkWidget* newTextList(GtkWidget** treeView, int dpi, bool alwaysScrolls,
                       const std::vector<std::string>& headings = {}) {
    const int columns = headings.empty() ? 1 : static_cast<int>(headings.size());
    std::vector<GType> types(static_cast<std::size_t>(columns), G_TYPE_STRING);
    GtkListStore* store = gtk_list_store_newv(columns, types.data());
    GtkWidget* view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
    g_object_unref(store);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), headings.empty() ? FALSE : TRUE);
    gtk_tree_view_set_enable_search(GTK_TREE_VIEW(view), FALSE);
    for (int column = 0; column < columns; ++column) {
        GtkCellRenderer* text = gtk_cell_renderer_text_new();
        gtk_cell_renderer_set_padding(text, scaledLength(headings.empty() ? 2 : 4, dpi), 0);
        const std::string heading =
            headings.empty() ? std::string() : cp1252ToUtf8(headings[static_cast<std::size_t>(column)]);
        GtkTreeViewColumn* viewColumn =
            gtk_tree_view_column_new_with_attributes(heading.c_str(), text, "text", column, nullptr);
        if (!headings.empty()) gtk_tree_view_column_set_sizing(viewColumn, GTK_TREE_VIEW_COLUMN_AUTOSIZE);
        gtk_tree_view_append_column(GTK_TREE_VIEW(view), viewColumn);
    }
    gtk_tree_selection_set_mode(gtk_tree_view_get_selection(GTK_TREE_VIEW(view)), GTK_SELECTION_SINGLE);
    GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroll), GTK_SHADOW_IN);
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(scroll), FALSE);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroll), GTK_POLICY_AUTOMATIC,
                                   alwaysScrolls ? GTK_POLICY_ALWAYS : GTK_POLICY_AUTOMATIC);
    gtk_container_add(GTK_CONTAINER(scroll), view);
    *treeView = view;
    return scroll;
}

}  // namespace

void GtkToolkit::createListView(int id, int x, int y, int width, int height) {
    GtkWidget* view = nullptr;
    GtkWidget* list = newTextList(&view, windowDpi_, true);
    Control* control = add(id, ControlKind::ListView, list, x, y, width, height);
    if (control != nullptr) control->inner = view;
}

void GtkToolkit::createChoiceList(int id, int x, int y, int width, int height) {
    GtkWidget* view = nullptr;
    GtkWidget* list = newTextList(&view, windowDpi_, false);
    Control* control = add(id, ControlKind::ChoiceList, list, x, y, width, height);
    if (control == nullptr) return;
    control->inner = view;
    // A double click on a row and Return choose it.
    g_signal_connect(view, "row-activated", G_CALLBACK(onRowActivated), control);
}

void GtkToolkit::createChoiceTable(int id, int x, int y, int width, int height,
                                   const std::vector<std::string>& headings) {
    GtkWidget* view = nullptr;
    GtkWidget* list = newTextList(&view, windowDpi_, false, headings.empty() ? std::vector<std::string>{""} : headings);
    Control* control = add(id, ControlKind::ChoiceList, list, x, y, width, height);
    if (control == nullptr) return;
    control->inner = view;
    g_signal_connect(view, "row-activated", G_CALLBACK(onRowActivated), control);
}

void GtkToolkit::createPictureView(int id, int x, int y, int width, int height) {
    GtkWidget* image = gtk_image_new();
    if (picture_ != nullptr) {
        // The picture's own size at 96 DPI, pixel for pixel; above, larger in
        // proportion and smoothed.
        width = gdk_pixbuf_get_width(picture_);
        height = gdk_pixbuf_get_height(picture_);
        if (windowDpi_ == layoutDpi) {
            gtk_image_set_from_pixbuf(GTK_IMAGE(image), picture_);
        } else {
            GdkPixbuf* larger = gdk_pixbuf_scale_simple(picture_, scaled(width), scaled(height),
                                                        GDK_INTERP_BILINEAR);
            gtk_image_set_from_pixbuf(GTK_IMAGE(image), larger);
            g_object_unref(larger);
        }
    }
    // A picture to screen readers, not an icon.
    atk_object_set_role(gtk_widget_get_accessible(image), ATK_ROLE_IMAGE);
    add(id, ControlKind::PictureView, image, x, y, width, height);
}

std::string GtkToolkit::getText(int id) {
    const Control* control = find(id, ControlKind::EditField);
    if (control == nullptr) return "";
    return utf8ToCp1252(gtk_entry_get_text(GTK_ENTRY(control->widget)));
}

void GtkToolkit::setText(int id, const std::string& text) {
    if (Control* field = find(id, ControlKind::EditField)) {
        programChange_ = true;
        gtk_entry_set_text(GTK_ENTRY(field->widget), cp1252ToUtf8(text).c_str());
        programChange_ = false;
        return;
    }
    if (Control* control = find(id, ControlKind::Label)) {
        control->text = cp1252ToUtf8(text);
        gtk_label_set_text(GTK_LABEL(control->widget), control->text.c_str());
        fitCaption(*control);
        // The run does not return to the event loop until it has finished;
        // what it shows on the way (today's line before the document is
        // written) is drawn now.
        drawNow();
    }
}

int GtkToolkit::getState(int id) {
    const auto control = controls_.find(id);
    if (control == controls_.end()) return 0;
    switch (control->second.kind) {
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(control->second.widget)) ? 1 : 0;
    case ControlKind::ProgressBar:
        return control->second.value;
    default:
        return 0;
    }
}

void GtkToolkit::setState(int id, int value) {
    const auto found = controls_.find(id);
    if (found == controls_.end()) return;
    Control& control = found->second;
    switch (control.kind) {
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        // Selecting an option deselects the others of its group. GTK keeps
        // one option of a group selected: a 0 for the selected one leaves it.
        programChange_ = true;
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(control.widget), value != 0);
        programChange_ = false;
        break;
    case ControlKind::ProgressBar: {
        control.value = std::clamp(value, control.minimum, control.maximum);
        const int range = control.maximum - control.minimum;
        gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(control.widget),
                                      range > 0 ? double(control.value - control.minimum) / range : 0.0);
        // The bar moves while the program computes: show it now.
        showNewWindows();
        drawNow();
        break;
    }
    default:
        break;
    }
}

void GtkToolkit::addLine(int id, const std::string& text) {
    Control* control = find(id, ControlKind::ListView);
    if (control == nullptr) control = find(id, ControlKind::ChoiceList);
    if (control == nullptr) return;
    GtkTreeView* view = GTK_TREE_VIEW(control->inner);
    GtkListStore* store = GTK_LIST_STORE(gtk_tree_view_get_model(view));
    GtkTreeIter row;
    gtk_list_store_append(store, &row);
    gtk_list_store_set(store, &row, 0, cp1252ToUtf8(text).c_str(), -1);
    if (control->kind == ControlKind::ChoiceList && control->rows == 0) {
        GtkTreePath* first = gtk_tree_path_new_first();
        gtk_tree_view_set_cursor(view, first, nullptr, FALSE);
        gtk_tree_path_free(first);
    }
    ++control->rows;
}

void GtkToolkit::addRow(int id, const std::vector<std::string>& cells) {
    Control* control = find(id, ControlKind::ChoiceList);
    if (control == nullptr) return;
    GtkTreeView* view = GTK_TREE_VIEW(control->inner);
    GtkListStore* store = GTK_LIST_STORE(gtk_tree_view_get_model(view));
    const int columns = gtk_tree_model_get_n_columns(GTK_TREE_MODEL(store));
    GtkTreeIter row;
    gtk_list_store_append(store, &row);
    for (int column = 0; column < columns; ++column) {
        const std::size_t at = static_cast<std::size_t>(column);
        const std::string cell = at < cells.size() ? cp1252ToUtf8(cells[at]) : std::string();
        gtk_list_store_set(store, &row, column, cell.c_str(), -1);
    }
    if (control->rows == 0) {
        GtkTreePath* first = gtk_tree_path_new_first();
        gtk_tree_view_set_cursor(view, first, nullptr, FALSE);
        gtk_tree_path_free(first);
    }
    ++control->rows;
}

int GtkToolkit::selectedLine(int id) {
    Control* control = find(id, ControlKind::ChoiceList);
    if (control == nullptr) return -1;
    GtkTreeModel* model = nullptr;
    GtkTreeIter row;
    if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(GTK_TREE_VIEW(control->inner)),
                                         &model, &row)) {
        return -1;
    }
    GtkTreePath* path = gtk_tree_model_get_path(model, &row);
    const int line = gtk_tree_path_get_indices(path)[0];
    gtk_tree_path_free(path);
    return line;
}

void GtkToolkit::setAccessibleName(int id, const std::string& name) {
    const auto control = controls_.find(id);
    if (control == controls_.end()) return;
    const std::string utf8 = cp1252ToUtf8(name);
    // A list's name goes to its rows' table, not to the pane that scrolls it.
    atk_object_set_name(gtk_widget_get_accessible(control->second.inner), utf8.c_str());
}

int GtkToolkit::textWidth(int id, const std::string& text) {
    const auto control = controls_.find(id);
    if (control == controls_.end() || !display_) return 0;
    // In the form's font, whatever font fitCaption gave the control.
    return layoutLength(measure(control->second, cp1252ToUtf8(text), fontSizeOf(control->second)),
                        control->second.dpi);
}

bool GtkToolkit::textFits(int id, const std::string& text) {
    const Control* control = find(id, ControlKind::Label);
    if (control == nullptr || !display_) return false;
    return fittingFontSize(*control, cp1252ToUtf8(text)) > 0;
}

GtkToolkit::Window* GtkToolkit::windowOfEvent(GdkEvent* event) {
    GdkWindow* target = event->any.window;
    if (target == nullptr) return nullptr;
    GdkWindow* top = gdk_window_get_toplevel(target);
    for (auto& [id, window] : windows_) {
        if (gtk_widget_get_window(window.widget) == top) return &window;
    }
    return nullptr;
}

void GtkToolkit::onEvent(GdkEvent* event, void* data) {
    // Every event of the display passes here first: clicks, keys and close
    // requests for a window that takes no input go no further.
    auto* toolkit = static_cast<GtkToolkit*>(data);
    const GdkEventType type = event->type;
    if (isInput(type) || type == GDK_DELETE) {
        Window* window = toolkit->windowOfEvent(event);
        if (window != nullptr && (toolkit->discardingInput_ || !window->inputEnabled)) {
            // The close box still asks, to be answered once the program
            // waits again.
            if (type == GDK_DELETE) {
                toolkit->events_.push_back({EventKind::CloseRequest, -1, window->id});
            }
            if (type == GDK_BUTTON_PRESS && !toolkit->discardingInput_) toolkit->raiseWindowTakingInput();
            return;
        }
    }
    gtk_main_do_event(event);
}

int GtkToolkit::onDelete(GtkWidget*, GdkEvent*, void* data) {
    // The close box asks; the window stays open.
    const auto* window = static_cast<Window*>(data);
    window->toolkit->events_.push_back({EventKind::CloseRequest, -1, window->id});
    return TRUE;
}

int GtkToolkit::onKey(GtkWidget*, GdkEvent* event, void* data) {
    // An Escape that no control took; in a Dialog it asks to close it, as
    // its close box does.
    const auto* window = static_cast<Window*>(data);
    const GdkEventKey& key = event->key;
    const unsigned modifiers = GDK_SHIFT_MASK | GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK;
    if (key.keyval != GDK_KEY_Escape || (key.state & modifiers) != 0) return FALSE;
    window->toolkit->events_.push_back(
        {window->kind == WindowKind::Dialog ? EventKind::CloseRequest : EventKind::EscapeKey, -1,
         window->id});
    return TRUE;
}

void GtkToolkit::onClicked(GtkWidget* widget, void* data) {
    const auto* control = static_cast<Control*>(data);
    GtkToolkit& toolkit = *control->toolkit;
    if (toolkit.programChange_) return;
    // An option that the click deselected says nothing: the one selected does.
    if (control->kind == ControlKind::OptionButton &&
        !gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget))) {
        return;
    }
    toolkit.events_.push_back({EventKind::ControlEvent, control->id, control->window});
}

void GtkToolkit::onChanged(GtkWidget*, void* data) {
    const auto* control = static_cast<Control*>(data);
    if (control->toolkit->programChange_) return;
    control->toolkit->events_.push_back({EventKind::ControlEvent, control->id, control->window});
}

void GtkToolkit::onInsertText(GtkWidget* widget, const char* text, int length, int* position,
                              void* data) {
    // Every key press and paste under the field's rule: capitals in place
    // of small letters, or nothing at all unless the text is digits only.
    const auto* control = static_cast<Control*>(data);
    if (control->toolkit->programChange_ || control->rule == EditRule::AnyText) return;
    const std::string typed = length < 0 ? std::string(text) : std::string(text, length);
    if (control->rule == EditRule::DigitsOnly) {
        if (!isDigitsOnly(typed)) g_signal_stop_emission_by_name(widget, "insert-text");
        return;
    }
    const std::string capitals = upperCaseUtf8(typed);
    if (capitals == typed) return;
    g_signal_handlers_block_by_func(widget, reinterpret_cast<gpointer>(onInsertText), data);
    gtk_editable_insert_text(GTK_EDITABLE(widget), capitals.c_str(), static_cast<int>(capitals.size()),
                             position);
    g_signal_handlers_unblock_by_func(widget, reinterpret_cast<gpointer>(onInsertText), data);
    g_signal_stop_emission_by_name(widget, "insert-text");
}

void GtkToolkit::onRowActivated(GtkWidget*, void*, void*, void* data) {
    const auto* control = static_cast<Control*>(data);
    control->toolkit->events_.push_back({EventKind::ControlEvent, control->id, control->window});
}

void GtkToolkit::raiseWindowTakingInput() {
    for (auto window = windows_.rbegin(); window != windows_.rend(); ++window) {
        if (window->second.inputEnabled && window->second.shown) {
            gtk_window_present(GTK_WINDOW(window->second.widget));
            return;
        }
    }
}

void GtkToolkit::setInputEnabled(int id, bool enabled) {
    const auto window = windows_.find(id);
    if (window != windows_.end()) window->second.inputEnabled = enabled;
}

void GtkToolkit::drawNow() {
    if (!display_) return;
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    for (auto& [id, window] : windows_) {
        GdkWindow* gdkWindow = gtk_widget_get_window(window.widget);
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        if (window.shown && gdkWindow != nullptr) gdk_window_process_updates(gdkWindow, TRUE);
        G_GNUC_END_IGNORE_DEPRECATIONS
    }
    gdk_display_flush(gdk_display_get_default());
}

void GtkToolkit::discardPendingInput() {
    // Everything the display holds for the program arrives now and is
    // refused; drawing goes on as usual.
    if (display_) {
        discardingInput_ = true;
        gdk_display_sync(gdk_display_get_default());
        while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
        discardingInput_ = false;
    }
    events_.erase(std::remove_if(events_.begin(), events_.end(),
                                 [](const Event& event) { return event.kind != EventKind::CloseRequest; }),
                  events_.end());
}

void GtkToolkit::showNewWindows() {
    for (auto& [id, window] : windows_) {
        if (window.shown) continue;
        // Tab goes from control to control in the order they were made.
        std::vector<const Control*> made;
        for (const auto& [controlId, control] : controls_) {
            if (control.window == id) made.push_back(&control);
        }
        std::sort(made.begin(), made.end(),
                  [](const Control* a, const Control* b) { return a->order < b->order; });
        GList* chain = nullptr;
        for (const Control* control : made) chain = g_list_append(chain, control->widget);
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gtk_container_set_focus_chain(GTK_CONTAINER(window.layout), chain);
        G_GNUC_END_IGNORE_DEPRECATIONS
        g_list_free(chain);
        gtk_widget_show_all(window.widget);
        window.shown = true;
        if (window.kind != WindowKind::Resizable) {
            // Placed for the frame the window manager said it would put
            // around it; once framed, put right for the one it did.
            const FrameExtents frame = frameExtentsOf(window.widget);
            const FrameExtents& placed = window.placedWith;
            if (frame.left != placed.left || frame.right != placed.right || frame.top != placed.top ||
                frame.bottom != placed.bottom) {
                placeFixedWindow(window, frame);
            }
        }
    }
}

EventKind GtkToolkit::waitEvent() {
    showNewWindows();
    while (events_.empty()) {
        if (windows_.empty()) {
            lastEvent_ = Event{};
            return EventKind::NoEvent;
        }
        gtk_main_iteration_do(TRUE);
    }
    lastEvent_ = events_.front();
    events_.pop_front();
    return lastEvent_.kind;
}

void GtkToolkit::messageBox(const std::string& title, const std::string& text) {
    if (!displayOpen()) {
        // Without a display the message can only go to the terminal.
        std::fprintf(stderr, "%s: %s\n", cp1252ToUtf8(title).c_str(), cp1252ToUtf8(text).c_str());
        return;
    }
    showNewWindows();
    // Over the window that takes input, the one the user works in.
    GtkWidget* parent = nullptr;
    for (auto window = windows_.rbegin(); window != windows_.rend(); ++window) {
        if (window->second.shown && window->second.inputEnabled) {
            parent = window->second.widget;
            break;
        }
    }
    runMessageBox(parent, cp1252ToUtf8(title), cp1252ToUtf8(text), dpi_, styleClassFor(dpi_));
}

bool GtkToolkit::loadPicture(const std::string& file) {
    // The bytes read once, bounded and from a regular file only, and decoded
    // from memory: what is decoded is what was checked.
    std::string bytes;
    if (readWholeFile(file, longestPictureFile, bytes) != FileRead::Read || bytes.empty()) return false;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    GdkPixbuf* picture = nullptr;
    if (gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(),
                                nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
        picture = gdk_pixbuf_loader_get_pixbuf(loader);
        if (picture != nullptr) g_object_ref(picture);
    } else {
        gdk_pixbuf_loader_close(loader, nullptr);
    }
    g_object_unref(loader);
    if (picture == nullptr) return false;
    if (picture_ != nullptr) g_object_unref(picture_);
    picture_ = picture;
    return true;
}

bool GtkToolkit::initKeyboard() {
    return displayOpen() && gdk_keymap_get_for_display(gdk_display_get_default()) != nullptr;
}

void GtkToolkit::releaseKeyboard() {}

}  // namespace varerazezidedev
