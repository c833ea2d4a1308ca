#pragma once
// The window toolkit on Linux: FLTK on X11. Texts arrive as Windows-1252
// and reach FLTK as UTF-8; every control is an FLTK widget of the window
// it was created in.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/fltk/DisplayScale.h"
#include "toolkit/Toolkit.h"

class Fl_Group;
class Fl_Image;
class Fl_Widget;
class Fl_Window;
struct _XkbDesc;

namespace varerazezidedev {

class FltkToolkit : public Toolkit {
public:
    // Sets the font and look of every control: Liberation Sans 11 pixels,
    // whose widths are those of the Windows dialog font that the form's
    // layout was made for. Positions, sizes and fonts are those of the
    // form at 96 DPI, scaled to the desktop's DPI when the first window
    // opens; textWidth answers in pixels of the 96-DPI layout again.
    FltkToolkit();
    ~FltkToolkit() override;
    FltkToolkit(const FltkToolkit&) = delete;
    FltkToolkit& operator=(const FltkToolkit&) = delete;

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
    void addRow(int id, const std::vector<std::string>& cells) override;
    void createPictureView(int id, int x, int y, int width, int height) override;

    std::string getText(int id) override;
    void setText(int id, const std::string& text) override;
    int getState(int id) override;
    void setState(int id, int value) override;
    void addLine(int id, const std::string& text) override;
    int selectedLine(int id) override;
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
    // frame, option button, button or edit field is drawn, and the room its control
    // leaves for it, both in pixels on the screen, and the font's size it is
    // drawn at. Zero for other controls.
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
        Fl_Window* widget = nullptr;
        FltkToolkit* toolkit = nullptr;
        // Where its controls go: the window itself, or for a window of
        // fixed size the area that scrolls when the screen is too small.
        Fl_Group* content = nullptr;
        int contentWidth = 0;  // the client area the controls need
        int contentHeight = 0;
        bool shown = false;
        bool framePlaced = false;  // the frame's corner goes to (x, y)
        int x = 0;
        int y = 0;
        bool inputEnabled = true;
        int dpi = 96;  // the DPI its controls are laid out at
        bool escapeCloses = false;  // a Dialog: Escape is a close request
        long opened = 0;            // when it was opened, counted in openWindow
        int over = -1;              // a Dialog: the window it is centred on
    };
    // The program's window in front: the one opened last that is still
    // open, other than `except`; null where there is none.
    Window* frontWindow(int except = -1);
    // The frame of a shown window on the screen.
    ScreenArea frameOf(Window& window);
    long openings_ = 0;
    struct Control {
        int id = 0;
        int window = 0;
        ControlKind kind = ControlKind::Label;
        Fl_Widget* widget = nullptr;
        FltkToolkit* toolkit = nullptr;
        int dpi = 96;  // its window's
    };
    struct Event {
        EventKind kind = EventKind::NoEvent;
        int control = -1;
        int window = -1;
    };

    static void onControl(Fl_Widget* widget, void* control);
    static void onWindow(Fl_Widget* widget, void* window);
    // Every event of the program passes here first: clicks, keys and close
    // requests for a window that takes no input go no further.
    static int dispatch(int event, Fl_Window* target);
    // After a click on a window that takes no input: the window that does
    // comes to the front, as a modal window would.
    void raiseWindowTakingInput();

    // Puts a new widget into the current window (or the open option group)
    // and gives it the common look; ends the option group unless the
    // widget is an option button.
    Control* add(int id, ControlKind kind, Fl_Widget* widget);
    Control* find(int id, ControlKind kind);
    // A length of the 96-DPI layout in the window controls go into.
    int scaled(int length) const;
    // The size of the form's font there, and in a control's window.
    int fontSize() const;
    int fontSizeOf(const Control& control) const;
    // The caption of a control that has one, UTF-8, and the room its
    // control leaves for it in pixels.
    std::string captionOf(const Control& control) const;
    // With the caption drawn at `fontSize`: a check box's box grows with it.
    int captionRoom(const Control& control, int fontSize) const;
    // The largest font size, from the form's down to three quarters of it,
    // at which the caption (UTF-8) fits its control; 0 when none does.
    int fittingFontSize(const Control& control, const std::string& caption) const;
    // Gives a control whose caption would be cut in the form's font a
    // smaller one, down to three quarters of it, as the Windows program does.
    void fitCaption(Control& control);
    // A window of fixed size, shown: centred on the work area with its
    // frame, or filling it and scrolling.
    void placeInWorkArea(Window& window);
    // Maps the windows opened since the last wait, now that their controls
    // are in place.
    void showNewWindows();

    std::map<int, Window> windows_;
    std::map<int, Control> controls_;
    std::deque<Event> events_;
    Event lastEvent_;
    int currentWindow_ = -1;
    int dpi_ = 96;
    bool dpiRead_ = false;
    int windowDpi_ = 96;          // the DPI of the window controls go into
    FrameExtents expectedFrame_;  // what the window manager puts around a window
    Fl_Group* optionGroup_ = nullptr;
    std::unique_ptr<Fl_Image> picture_;
    _XkbDesc* keyboardMap_ = nullptr;
    bool discardingInput_ = false;  // every window refuses input meanwhile
};

}  // namespace varerazezidedev
