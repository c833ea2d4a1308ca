#include "backends/gtk/MessageBox.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

#include "backends/gtk/DisplayScale.h"

namespace varerazezidedev {
namespace {

// The measures of a Windows message box, in pixels at 96 DPI.
constexpr int layoutWrapWidth = 400;
constexpr int layoutMargin = 16;
constexpr int layoutButtonWidth = 75;
constexpr int layoutButtonHeight = 23;
// The title as window managers draw it in the title bar: the desktop's
// sans serif in bold at 9 points. openbox draws it at 8 points, Windows at
// 9, most desktops at 9 to 11 in narrower faces; a box as wide as the title
// in this font shows the whole title, so the user can tell which check
// failed from the title alone.
constexpr const char* titleFont = "Sans Bold";
constexpr double titlePoints = 9.0;
constexpr double pointsPerInch = 72.0;
// Beside the title, the title bar holds the window's icon and up to three
// buttons, each about 24 pixels wide, and a margin at either end.
constexpr int titleBarRoom = 4 * 24 + 2 * 8;

// The size of a text in the widget's font, wrapped at `wrapWidth` pixels
// (none: -1).
void measureText(GtkWidget* widget, const std::string& utf8, int wrapWidth, int& width, int& height) {
    PangoLayout* layout = gtk_widget_create_pango_layout(widget, utf8.c_str());
    pango_layout_set_width(layout, wrapWidth < 0 ? -1 : wrapWidth * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_get_pixel_size(layout, &width, &height);
    g_object_unref(layout);
}

struct BoxState {
    bool done = false;
};

}  // namespace

int titleBarWidth(GtkWidget* widget, const std::string& utf8Title, int dpi) {
    PangoLayout* layout = gtk_widget_create_pango_layout(widget, utf8Title.c_str());
    PangoFontDescription* font = pango_font_description_from_string(titleFont);
    // Window managers draw their titles at the desktop's scale.
    pango_font_description_set_absolute_size(
        font, std::round(titlePoints * std::max(dpi, layoutDpi) / pointsPerInch) * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    g_object_unref(layout);
    return width + scaledLength(titleBarRoom, dpi);
}

void runMessageBox(GtkWidget* parent, const std::string& utf8Title, const std::string& utf8Text, int dpi,
                   const std::string& styleClass) {
    const int wrapWidth = scaledLength(layoutWrapWidth, dpi);
    const int margin = scaledLength(layoutMargin, dpi);
    const int buttonWidth = scaledLength(layoutButtonWidth, dpi);
    const int buttonHeight = scaledLength(layoutButtonHeight, dpi);

    GtkWidget* box = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_style_context_add_class(gtk_widget_get_style_context(box), styleClass.c_str());
    gtk_window_set_title(GTK_WINDOW(box), utf8Title.c_str());
    gtk_window_set_modal(GTK_WINDOW(box), TRUE);
    gtk_window_set_resizable(GTK_WINDOW(box), FALSE);
    gtk_window_set_type_hint(GTK_WINDOW(box), GDK_WINDOW_TYPE_HINT_DIALOG);
    if (parent != nullptr) gtk_window_set_transient_for(GTK_WINDOW(box), GTK_WINDOW(parent));
    gtk_window_set_position(GTK_WINDOW(box), parent != nullptr ? GTK_WIN_POS_CENTER_ON_PARENT
                                                               : GTK_WIN_POS_CENTER);

    GtkWidget* text = gtk_label_new(utf8Text.c_str());
    gtk_label_set_line_wrap(GTK_LABEL(text), TRUE);
    gtk_label_set_line_wrap_mode(GTK_LABEL(text), PANGO_WRAP_WORD_CHAR);
    gtk_label_set_xalign(GTK_LABEL(text), 0.0f);
    gtk_label_set_yalign(GTK_LABEL(text), 0.0f);
    gtk_label_set_selectable(GTK_LABEL(text), FALSE);
    // The text in one line up to the wrap width; a long title widens the
    // box, and the text wraps at the box's inner width.
    int textWidth = 0, textHeight = 0;
    gtk_container_add(GTK_CONTAINER(box), text);  // for its style while measuring
    measureText(text, utf8Text, -1, textWidth, textHeight);
    textWidth = std::min(textWidth, wrapWidth);
    GdkRectangle screen{0, 0, 1 << 15, 1 << 15};
    if (GdkMonitor* monitor = gdk_display_get_primary_monitor(gdk_display_get_default())) {
        gdk_monitor_get_workarea(monitor, &screen);
    }
    const int width = std::min(std::max({textWidth + 2 * margin, buttonWidth + 2 * margin,
                                         titleBarWidth(box, utf8Title, dpi)}),
                               screen.width);
    measureText(text, utf8Text, width - 2 * margin, textWidth, textHeight);
    g_object_ref(text);
    gtk_container_remove(GTK_CONTAINER(box), text);

    GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, margin);
    gtk_widget_set_margin_start(column, margin);
    gtk_widget_set_margin_end(column, margin);
    gtk_widget_set_margin_top(column, margin);
    gtk_widget_set_margin_bottom(column, margin * 3 / 4);
    gtk_widget_set_size_request(text, width - 2 * margin, textHeight);
    gtk_box_pack_start(GTK_BOX(column), text, TRUE, TRUE, 0);
    g_object_unref(text);
    GtkWidget* ok = gtk_button_new_with_label("OK");
    gtk_widget_set_size_request(ok, buttonWidth, buttonHeight);
    gtk_widget_set_halign(ok, GTK_ALIGN_CENTER);
    gtk_box_pack_start(GTK_BOX(column), ok, FALSE, FALSE, 0);
    gtk_container_add(GTK_CONTAINER(box), column);

    // Read by screen readers as an alert: its title, then its text.
    AtkObject* alert = gtk_widget_get_accessible(box);
    atk_object_set_role(alert, ATK_ROLE_ALERT);
    atk_object_set_description(alert, utf8Text.c_str());

    BoxState state;
    const auto close = +[](GtkWidget*, gpointer data) { static_cast<BoxState*>(data)->done = true; };
    g_signal_connect(ok, "clicked", G_CALLBACK(close), &state);
    g_signal_connect(box, "delete-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer data) -> gboolean {
                         static_cast<BoxState*>(data)->done = true;
                         return TRUE;
                     }),
                     &state);
    g_signal_connect(box, "key-press-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEventKey* key, gpointer data) -> gboolean {
                         if (key->keyval != GDK_KEY_Escape) return FALSE;
                         static_cast<BoxState*>(data)->done = true;
                         return TRUE;
                     }),
                     &state);
    gtk_widget_set_can_default(ok, TRUE);
    gtk_window_set_default(GTK_WINDOW(box), ok);
    gtk_widget_show_all(box);
    gtk_widget_grab_focus(ok);
    gtk_window_present(GTK_WINDOW(box));
    while (!state.done) gtk_main_iteration_do(TRUE);
    gtk_widget_destroy(box);
    gdk_display_flush(gdk_display_get_default());
}

}  // namespace varerazezidedev
