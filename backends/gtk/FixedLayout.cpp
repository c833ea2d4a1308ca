/*
 * A GtkFixed subclass that sizes, places and clips its children by boxes the program gives, in
 * place of GTK's own negotiation. putInFixedLayout attaches a box to each control, and the
 * overridden size request, allocation and drawing methods read it back from there. Boxes are
 * relative to the layout's corner, so allocation adds the layout's own origin while drawing uses
 * them as they are. The positions GtkFixed keeps are not used here, so moving a control means
 * changing its box.
 */
#include "backends/gtk/FixedLayout.h"

#include <gtk/gtk.h>

#include <algorithm>

namespace varerazezidedev {
namespace {

// The box of a control, kept on the control itself.
struct ControlBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Extra pixels drawn to the right of the box; they count neither in the layout's extent nor in
    // the control's allocation.
    int overhang = 0;
};
constexpr const char* boxKey = "varerazezidedev-box";

// Null for a control that was not added through putInFixedLayout; callers skip such a child.
const ControlBox* boxOf(GtkWidget* control) {
    return static_cast<const ControlBox*>(g_object_get_data(G_OBJECT(control), boxKey));
}

}  // namespace
}  // namespace varerazezidedev

extern "C" {

typedef struct {
    // GObject casts between parent and derived pointers, so the parent must be the first member.
    GtkFixed parent;
    gboolean mayShrink;
} VarerazezidedevLayout;

typedef struct {
    GtkFixedClass parentClass;
} VarerazezidedevLayoutClass;

// Defines varerazezidedev_layout_get_type and expects the _init and _class_init functions under
// exactly this prefix.
G_DEFINE_TYPE(VarerazezidedevLayout, varerazezidedev_layout, GTK_TYPE_FIXED)

static void varerazezidedev_layout_init(VarerazezidedevLayout*) {}

// The room the controls take, from the layout's corner.
static void layoutExtent(GtkWidget* widget, int* width, int* height) {
    *width = 0;
    *height = 0;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* child = children; child != nullptr; child = child->next) {
        const auto* box = varerazezidedev::boxOf(GTK_WIDGET(child->data));
        if (box == nullptr) continue;
        *width = std::max(*width, box->x + box->width);
        *height = std::max(*height, box->y + box->height);
    }
    // The list belongs to the caller, the widgets in it to the container, so only the list is
    // freed.
    g_list_free(children);
}

static void layoutPreferredWidth(GtkWidget* widget, int* minimum, int* natural) {
    int width = 0, height = 0;
    layoutExtent(widget, &width, &height);
    // A minimum of 0 lets the window become smaller than its controls; the natural width still
    // reports their full room.
    const auto* layout = reinterpret_cast<VarerazezidedevLayout*>(widget);
    *minimum = layout->mayShrink ? 0 : width;
    *natural = width;
}

static void layoutPreferredHeight(GtkWidget* widget, int* minimum, int* natural) {
    int width = 0, height = 0;
    layoutExtent(widget, &width, &height);
    const auto* layout = reinterpret_cast<VarerazezidedevLayout*>(widget);
    *minimum = layout->mayShrink ? 0 : height;
    *natural = height;
}

// Gives each visible control its box whatever size the layout itself received, so controls neither
// move nor stretch when the window is resized.
static void layoutAllocate(GtkWidget* widget, GtkAllocation* allocation) {
    gtk_widget_set_allocation(widget, allocation);
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* child = children; child != nullptr; child = child->next) {
        GtkWidget* control = GTK_WIDGET(child->data);
        const auto* box = varerazezidedev::boxOf(control);
        if (box == nullptr || !gtk_widget_get_visible(control)) continue;
        // GTK wants every widget asked for its size before it gets one.
        GtkRequisition minimum;
        gtk_widget_get_preferred_size(control, &minimum, nullptr);
        GtkAllocation place{allocation->x + box->x, allocation->y + box->y, box->width, box->height};
        // Labels keep their exact box even when their text needs more, which is what cuts a long
        // caption.
        if (!GTK_IS_LABEL(control)) {
            // A check box or option smaller than its theme's least size
            // gets that size, growing to the right and evenly up and down
            // (its caption shows no further than its box lets it).
            place.width = std::max(place.width, minimum.width);
            // A box 13 high with a minimum of 16 grows by 3: it starts 1 pixel higher and ends 2
            // lower.
            const int taller = std::max(0, minimum.height - place.height);
            place.y -= taller / 2;
            place.height += taller;
        }
        gtk_widget_size_allocate(control, &place);
    }
    g_list_free(children);
    gtk_widget_set_clip(widget, allocation);
}

static gboolean layoutDraw(GtkWidget* widget, cairo_t* cr) {
    GtkAllocation own;
    gtk_widget_get_allocation(widget, &own);
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* child = children; child != nullptr; child = child->next) {
        GtkWidget* control = GTK_WIDGET(child->data);
        const auto* box = varerazezidedev::boxOf(control);
        if (box == nullptr) continue;
        // Save and restore undo the clip after each control; without them the clips would
        // intersect and later controls would vanish.
        cairo_save(cr);
        cairo_rectangle(cr, box->x, box->y, box->width + box->overhang, box->height);
        cairo_clip(cr);
        gtk_container_propagate_draw(GTK_CONTAINER(widget), control, cr);
        cairo_restore(cr);
    }
    g_list_free(children);
    return FALSE;
}

// Replaces the parent's methods for this class; layoutDraw does not call the parent's, so each
// child is drawn once, under its clip.
static void varerazezidedev_layout_class_init(VarerazezidedevLayoutClass* layoutClass) {
    GtkWidgetClass* widgetClass = GTK_WIDGET_CLASS(layoutClass);
    widgetClass->get_preferred_width = layoutPreferredWidth;
    widgetClass->get_preferred_height = layoutPreferredHeight;
    widgetClass->size_allocate = layoutAllocate;
    widgetClass->draw = layoutDraw;
}

}  // extern "C"

namespace varerazezidedev {

GtkWidget* newFixedLayout(bool mayShrink) {
    auto* layout = static_cast<VarerazezidedevLayout*>(
        g_object_new(varerazezidedev_layout_get_type(), nullptr));
    // GObject zero-fills new instances, so mayShrink is FALSE until it is set here.
    layout->mayShrink = mayShrink ? TRUE : FALSE;
    return GTK_WIDGET(layout);
}

void putInFixedLayout(GtkWidget* layout, GtkWidget* control, int x, int y, int width, int height,
                      int overhang) {
    auto* box = new ControlBox{x, y, width, height, overhang};
    // The control owns its box: GLib runs this deleter when the control is finalised or another
    // box is stored under the same key.
    g_object_set_data_full(G_OBJECT(control), boxKey, box,
                           [](gpointer data) { delete static_cast<ControlBox*>(data); });
    gtk_fixed_put(GTK_FIXED(layout), control, x, y);
}

}  // namespace varerazezidedev
