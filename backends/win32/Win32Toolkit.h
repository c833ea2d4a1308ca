#pragma once
// The toolkit interface on the plain Win32 API. The program's texts are
// Windows-1252; they reach the system through its wide (...W) functions,
// converted with the Windows-1252 table at this boundary, so the form reads
// the same on every Windows whatever its ANSI code page.
//
// Positions and sizes come from the form in pixels at 96 dots per inch; the
// toolkit scales them, and the font, to the DPI of the monitor a window is
// on, and again when the window moves to a monitor of another DPI.
//
// Its parts: Win32Toolkit.cpp (windows), Win32Controls.cpp (controls, texts
// and states), Win32Events.cpp (the message loop and input),
// Win32MessageBox.cpp, Win32Picture.cpp; Win32Common.h what they share.

#include <windows.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/DirectInputKeyboard.h"
#include "toolkit/Toolkit.h"

struct IPicture;

namespace varerazezidedev {

class Win32Toolkit : public Toolkit {
public:
    // fixedDpi 0: every window follows the DPI of its monitor. Another value
    // lays out every window at that DPI wherever it is (the backend's tests
    // measure the form at 96, 120 and 144 DPI on any display).
    explicit Win32Toolkit(HINSTANCE instance, int fixedDpi = 0);
    ~Win32Toolkit() override;
    Win32Toolkit(const Win32Toolkit&) = delete;
    Win32Toolkit& operator=(const Win32Toolkit&) = delete;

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
    // The control's window text, which the accessibility interface gives
    // as its name and which neither control shows.
    void setAccessibleName(int id, const std::string& name) override;
    int textWidth(int id, const std::string& text) override;
    bool textFits(int id, const std::string& text) override;

    EventKind waitEvent() override;
    int eventControl() override { return eventControl_; }
    int eventWindow() override { return eventWindow_; }

    void closeWindow(int id) override;
    void setInputEnabled(int id, bool enabled) override;
    void discardPendingInput() override;
    void messageBox(const std::string& title, const std::string& text) override;
    bool loadPicture(const std::string& file) override;
    bool initKeyboard() override;
    void releaseKeyboard() override;

    // The system's handles, for the backend's own tests; null when unknown.
    HWND windowHandle(int id) const;
    HWND controlHandle(int id) const { return handleOf(id); }
    // The DPI a window is laid out at; 0 when it is not open.
    int windowDpi(int id) const;
    // The width a control's text may take without being cut: the control's
    // width less its check box or frame edges; 0 for controls whose text
    // scrolls or wraps (edit fields, buttons, lists).
    int textRoom(int id) const;

private:
    enum class ControlKind { Label, EditField, CheckBox, Frame, OptionButton, Button,
                             ProgressBar, ListView, ChoiceList, ChoiceTable, PictureView };

    struct Window {
        HWND handle = nullptr;
        WindowKind kind = WindowKind::Resizable;
        int dpi = 96;               // the DPI the window's content is laid out at
        int frameDpi = 96;          // the DPI the system draws its frame at
        HFONT font = nullptr;       // the form's font at the window's DPI, owned here
        bool shown = false;         // shown once its controls have been made
        bool scrolls = false;       // larger than the work area: the client area scrolls
        bool takesInput = true;     // false: clicks and keys on its controls are dropped
        int scrollX = 0, scrollY = 0;
        int contentWidth = 0, contentHeight = 0;  // the client area asked for, scaled
    };

    struct Control {
        HWND handle = nullptr;
        int window = 0;
        ControlKind kind = ControlKind::Label;
        int optionGroup = 0;        // option buttons: the run they belong to, else 0
        HBITMAP bitmap = nullptr;   // picture views: the bitmap they show, owned here
        RECT layout{};              // position and size at 96 DPI (left, top, width, height)
        HFONT ownFont = nullptr;    // a smaller font for a text that does not fit, owned here
    };

    struct Event {
        EventKind kind = EventKind::NoEvent;
        int window = 0;
        int control = 0;
    };

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND createControl(int id, ControlKind kind, const wchar_t* className, DWORD style,
                       DWORD extendedStyle, int x, int y, int width, int height,
                       const std::string& text);
    void selectOption(int id);
    int windowIdOf(HWND window) const;
    const Control* controlOf(HWND handle, int* id) const;
    HWND handleOf(int id) const;
    void focusFirstControlIfNone();
    bool takesInput(HWND root) const;
    bool dropsInput(HWND root, const MSG& message);
    void redrawFilledLists();
    void showNewWindows();

    int dpiAt(HMONITOR monitor) const;
    int systemDpiAt(HMONITOR monitor) const;
    int scaled(int value, int windowId) const;
    int fittingFontHeight(const Control& control, const std::wstring& text) const;
    int fittingFontHeight(const Control& control) const;
    void setFontHeight(Control& control, int height);
    void fitFont(Control& control);
    void rescaleWindow(int id, int dpi, const RECT& suggested);
    void placeInWorkArea(Window& window, HMONITOR monitor, DWORD style, DWORD extendedStyle,
                         HWND over);
    void scrollWindowBy(Window& window, int bar, int delta);
    void updateScrollBars(Window& window);

    HINSTANCE instance_;
    int fixedDpi_;
    ATOM windowClass_ = 0;
    HICON bigIcon_ = nullptr, smallIcon_ = nullptr;
    std::map<int, Window> windows_;
    std::map<int, Control> controls_;
    int currentWindow_ = -1;          // the window new controls go into
    bool lastCreatedWasOption_ = false;
    int optionGroups_ = 0;            // runs of option buttons made so far
    std::map<HWND, HWND> savedFocus_;  // the control that had the focus when a window was left
    std::set<HWND> listsBeingFilled_;  // lists whose drawing waits for the next waitEvent
    std::map<HWND, std::vector<std::wstring>> tableHeadings_;  // each choice table's headings
    std::deque<Event> pending_;
    int eventControl_ = -1;
    int eventWindow_ = -1;
    IPicture* picture_ = nullptr;     // the last picture loaded
    DirectInputKeyboard keyboard_;
    bool comInitialised_ = false;
};

}  // namespace varerazezidedev
