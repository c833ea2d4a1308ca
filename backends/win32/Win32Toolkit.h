#pragma once
// The toolkit interface on the plain Win32 API. Every text goes through the
// ...A functions, so the program's Windows-1252 bytes reach the controls as
// they are (the system's ANSI code page being Windows-1252).

#include <windows.h>

#include <deque>
#include <map>
#include <set>
#include <string>

#include "form/Toolkit.h"
#include "platform/DirectInputKeyboard.h"

struct IPicture;

namespace varerazezidedev {

class Win32Toolkit : public Toolkit {
public:
    explicit Win32Toolkit(HINSTANCE instance);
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
    void createPictureView(int id, int x, int y, int width, int height) override;

    std::string getText(int id) override;
    void setText(int id, const std::string& text) override;
    int getState(int id) override;
    void setState(int id, int value) override;
    void addLine(int id, const std::string& text) override;
    int textWidth(int id, const std::string& text) override;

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

private:
    enum class ControlKind { Label, EditField, CheckBox, Frame, OptionButton, Button,
                             ProgressBar, ListView, PictureView };

    struct Control {
        HWND handle = nullptr;
        int window = 0;
        ControlKind kind = ControlKind::Label;
        int optionGroup = 0;        // option buttons: the run they belong to, else 0
        HBITMAP bitmap = nullptr;   // picture views: the bitmap they show, owned here
    };

    struct Event {
        EventKind kind = EventKind::NoEvent;
        int window = 0;
        int control = 0;
    };

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND createControl(int id, ControlKind kind, const char* className, DWORD style,
                       DWORD extendedStyle, int x, int y, int width, int height,
                       const std::string& text);
    void selectOption(int id);
    int windowIdOf(HWND window) const;
    const Control* controlOf(HWND handle, int* id) const;
    HWND handleOf(int id) const;
    void focusFirstControlIfNone();
    void redrawFilledLists();

    HINSTANCE instance_;
    HFONT font_;
    ATOM windowClass_ = 0;
    std::map<int, HWND> windows_;
    std::map<int, Control> controls_;
    int currentWindow_ = -1;          // the window new controls go into
    bool lastCreatedWasOption_ = false;
    int optionGroups_ = 0;            // runs of option buttons made so far
    std::map<HWND, HWND> savedFocus_;  // the control that had the focus when a window was left
    std::set<HWND> listsBeingFilled_;  // lists whose drawing waits for the next waitEvent
    std::deque<Event> pending_;
    int eventControl_ = -1;
    int eventWindow_ = -1;
    IPicture* picture_ = nullptr;     // the last picture loaded
    DirectInputKeyboard keyboard_;
    bool comInitialised_ = false;
};

}  // namespace varerazezidedev
