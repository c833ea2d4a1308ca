#pragma once
// The window toolkit on Linux: GTK 3, on X11 and on Wayland. Texts arrive
// as Windows-1252 and reach GTK as UTF-8; every control is a GTK widget at
// its place in a fixed layout of its window, and every control is named for
// screen readers (AT-SPI, through GTK's accessibility bridge).

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "backends/gtk/DisplayScale.h"
#include "toolkit/Toolkit.h"

typedef struct _GdkPixbuf GdkPixbuf;
typedef struct _GtkWidget GtkWidget;
typedef union _GdkEvent GdkEvent;

namespace varerazezidedev {

class GtkToolkit : public Toolkit {
public:
    // Nothing is opened yet: GTK connects to the display when the first
    // window opens. Every control draws in Liberation Sans 11 pixels, whose
    // widths are those of the Windows dialog font that the form's layout
    // was made for. Positions, sizes and fonts are those of the form at 96
    // DPI, scaled to the desktop's DPI (gtk-xft-dpi) when the first window
    // opens; textWidth answers in pixels of the 96-DPI layout again.
    GtkToolkit();
    ~GtkToolkit() override;
    GtkToolkit(const GtkToolkit&) = delete;
    GtkToolkit& operator=(const GtkToolkit&) = delete;

    bool openWindow(int id, int x, int y, int width, int height, const std::string& title,
                    WindowKind kind) override;
    void createLabel(int id, int x, int y, int width, int height, const std::string& text,
                     LabelAlignment alignment) override;
    void createEditField(int id, int x, int y, int width, int height, const std::string& text,
                         EditRule rule) override;
    void createCheckBox(int id, int x, int y, int width, int height,
                        const std::string& caption) override;
    void createFrame(int id, int x, int y, int width, int height,
                     const std::string& caption) override;
    void createOptionButton(int id, int x, int y, int width, int height,
                            const std::string& caption) override;
    void createButton(int id, int x, int y, int width, int height,
                      const std::string& caption) override;
    void createProgressBar(int id, int x, int y, int width, int height, int minimum,
                           int maximum) override;
    void createListView(int id, int x, int y, int width, int height) override;
    void createChoiceList(int id, int x, int y, int width, int height) override;
    void createChoiceTable(int id, int x, int y, int width, int height,
                           const std::vector<std::string>& headings) override;
    void createPictureView(int id, int x, int y, int width, int height) override;

    std::string getText(int id) override;
    void setText(int id, const std::string& text) override;
    int getState(int id) override;
    void setState(int id, int value) override;
    void addLine(int id, const std::string& text) override;
    void addRow(int id, const std::vector<std::string>& cells) override;
    int selectedLine(int id) override;
    void setAccessibleName(int id, const std::string& name) override;
    int textWidth(int id, const std::string& text) override;
    bool textFits(int id, const std::string& text) override;

    EventKind waitEvent() override;
    int eventControl() override { return lastEvent_.control; }
    int eventWindow() override { return lastEvent_.window; }

    void closeWindow(int id) override;
    void setInputEnabled(int id, bool enabled) override;
    void discardPendingInput() override;
    void messageBox(const std::string& title, const std::string& text) override;
    bool loadPicture(const std::string& file) override;
    bool initKeyboard() override;
    void releaseKeyboard() override;

    // The DPI the desktop asks for (96 until a window has opened).
    int dpi() const { return dpi_; }
    // The DPI window `id` is laid out at: the desktop's, or a smaller one
    // at which it fits the work area; 0 when it is not open.
    int windowDpi(int id) const;
    // For the tests: how wide the caption or text of a label, check box,
    // frame, option button, button or edit field is drawn (measured by
    // Pango in the font GTK draws it in), the room its control leaves for
    // it, both in pixels on the screen, and the font's size in pixels.
    // Zero for other controls.
    struct TextFit {
        int textPixels = 0;
        int roomPixels = 0;
        int fontSize = 0;
    };
    TextFit textFitOf(int id);

private:
    enum class ControlKind { Label, EditField, CheckBox, Frame, OptionButton, Button,
                             ProgressBar, ListView, ChoiceList, PictureView };
    struct Window {
        int id = 0;
        GtkWidget* widget = nullptr;
        GtkWidget* layout = nullptr;  // where its controls go
        GtkToolkit* toolkit = nullptr;
        WindowKind kind = WindowKind::Resizable;
        int contentWidth = 0;  // the client area the controls need, pixels
        int contentHeight = 0;
        bool shown = false;
        bool inputEnabled = true;
        int dpi = layoutDpi;  // the DPI its controls are laid out at
        FrameExtents placedWith;  // the frame a fixed window was placed for
        int opened = 0;           // when it was opened, counted
        int over = -1;            // a Dialog's: the window in front when it opened
    };
    int openings_ = 0;
    struct Control {
        int id = 0;
        int window = 0;
        ControlKind kind = ControlKind::Label;
        GtkWidget* widget = nullptr;  // the control as placed in the layout
        GtkWidget* inner = nullptr;   // a list's tree view, else the widget
        GtkWidget* caption = nullptr; // the label that shows its caption, if any
        GtkToolkit* toolkit = nullptr;
        int dpi = layoutDpi;  // its window's
        int width = 0;        // its box on the screen, pixels
        int height = 0;
        EditRule rule = EditRule::AnyText;
        int fontSize = 0;     // the size its caption is drawn at, pixels
        std::string text;     // a label's or caption's text, UTF-8
        int optionGroup = 0;  // the group of an option button, from 1
        int rows = 0;         // rows of a list
        int minimum = 0;      // a progress bar's range and position
        int maximum = 0;
        int value = 0;
        int order = 0;        // when it was made, counted over all controls
    };
    struct Event {
        EventKind kind = EventKind::NoEvent;
        int control = -1;
        int window = -1;
    };

    // GTK's signals and every event of the display.
    static void onEvent(GdkEvent* event, void* toolkit);
    static int onDelete(GtkWidget* widget, GdkEvent* event, void* window);
    static int onKey(GtkWidget* widget, GdkEvent* event, void* window);
    static void onClicked(GtkWidget* widget, void* control);
    static void onChanged(GtkWidget* widget, void* control);
    static void onInsertText(GtkWidget* widget, const char* text, int length, int* position,
                             void* control);
    static void onRowActivated(GtkWidget* widget, void* path, void* column, void* control);
    // Whether GTK is running on a display; connects on the first call.
    bool displayOpen();
    // The window of the program that a GDK event belongs to, or null.
    Window* windowOfEvent(GdkEvent* event);
    // After a click on a window that takes no input: the window that does
    // comes to the front, as a modal window would.
    void raiseWindowTakingInput();
    // Runs GTK's pending work (drawing, and events that are not input to a
    // busy window) without waiting.
    void drawNow();

    // Places a new widget in the window controls go into and remembers it;
    // ends the option group unless it is an option button.
    Control* add(int id, ControlKind kind, GtkWidget* widget, int x, int y, int width,
                 int height);
    Control* find(int id, ControlKind kind);
    int scaled(int length) const;
    int fontSizeOf(const Control& control) const;
    // The room a control leaves for its caption at a font size, pixels.
    int captionRoom(const Control& control) const;
    // The width of a text in pixels in the control's font at `size`.
    int measure(const Control& control, const std::string& utf8, int size) const;
    // The largest font size, from the form's down to three quarters of it,
    // at which the caption (UTF-8) fits its control; 0 when none does.
    int fittingFontSize(const Control& control, const std::string& utf8) const;
    // Gives a caption that would be cut in the form's font a smaller one,
    // down to three quarters of it, as the Windows program does; the
    // options of a group share the smallest any of them needs.
    void fitCaption(Control& control);
    void applyFontSize(Control& control, int size);
    // Maps the windows opened since the last wait, now that their controls
    // are in place, and puts the fixed ones right once framed.
    void showNewWindows();
    void placeFixedWindow(Window& window, const FrameExtents& frame);
    // The shown window opened last, other than `except`; null where none is.
    Window* frontWindow(int except = -1);

    std::map<int, Window> windows_;
    std::map<int, Control> controls_;
    std::deque<Event> events_;
    Event lastEvent_;
    int currentWindow_ = -1;
    int lastCreated_ = -1;  // the control created last in the current window
    int optionGroup_ = 0;   // the open option group, 0 when none is
    int optionGroups_ = 0;
    int created_ = 0;
    int dpi_ = layoutDpi;
    int windowDpi_ = layoutDpi;  // the DPI of the window controls go into
    bool started_ = false;       // GTK initialised (or tried)
    bool display_ = false;       // and connected
    FrameExtents expectedFrame_;
    GdkPixbuf* picture_ = nullptr;
    bool discardingInput_ = false;
    bool programChange_ = false;  // a change the program makes, not the user
};

}  // namespace varerazezidedev
