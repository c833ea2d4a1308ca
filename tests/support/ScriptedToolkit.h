#pragma once
// A toolkit without a display: it records windows, controls, texts and
// states, and replays a script of user actions as events.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "toolkit/Toolkit.h"

namespace varerazezidedev::testing {

enum class ControlKind { Label, EditField, CheckBox, Frame, OptionButton, Button, ProgressBar, ListView, ChoiceList, PictureView };

struct ScriptedControl {
    int id = 0;
    int window = 0;
    ControlKind kind = ControlKind::Label;
    int x = 0, y = 0, width = 0, height = 0;
    std::string text;  // label text, field text or caption
    LabelAlignment alignment = LabelAlignment::Left;
    EditRule rule = EditRule::AnyText;
    int state = 0;     // option/check box selection, progress position
    int minimum = 0, maximum = 0;
    int group = 0;     // option group number, counted from 1 in each window
    std::vector<std::string> lines;  // list view rows (a choice table's: its cells joined by tabs)
    int selected = -1;               // the selected row of a choice list
    std::vector<std::string> headings;            // a choice table's columns
    std::vector<std::vector<std::string>> rows;   // and its rows' cells
    bool table = false;                           // a choice list made by createChoiceTable
};

struct ScriptedWindow {
    int id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    std::string title;
    WindowKind kind = WindowKind::Resizable;
    bool open = false;
    int openings = 0;
    bool inputEnabled = true;
};

struct ShownMessage {
    std::string title;
    std::string text;
};

class ScriptedToolkit : public Toolkit {
public:
    // The script: what the user does next, in order.
    void type(int fieldId, const std::string& cp1252Text);  // replaces the field's text
    void click(int controlId);                               // button, option or check box
    void closeBox(int windowId);
    // A choice list: a click on a row (selects it, no event), a double
    // click on a row (selects and chooses it).
    void selectRow(int listId, int row);
    void doubleClickRow(int listId, int row);
    // Return in a choice list chooses its selected row.
    void pressReturn(int listId);
    // Escape in a window: a close request of a Dialog, an EscapeKey event
    // of others.
    void pressEscape(int windowId);
    // What the user does while the program is busy with the previous action
    // (a calculation run): it queues up as in a real window and arrives at
    // the next wait, unless the program discards pending input first.
    void clickWhileBusy(int controlId);
    void typeWhileBusy(int fieldId, const std::string& cp1252Text);
    // The close box used meanwhile: a close request that is kept, unless
    // its window is closed before the next wait.
    void closeBoxWhileBusy(int windowId);
    // Called for each action as it is delivered (before waitEvent returns)
    // or lost, so a test can look at the form between actions.
    void onEvent(std::function<void()> hook) { hook_ = std::move(hook); }

    // Failure injection.
    bool windowsOpen = true;
    bool keyboardWorks = true;

    // What happened.
    std::map<int, ScriptedWindow> windows;
    std::vector<ScriptedControl> controls;             // current controls, in creation order
    std::vector<ShownMessage> messages;
    std::vector<int> progressHistory;                  // every position given to a progress bar
    int keyboardInits = 0;
    bool keyboardReleased = false;
    bool scriptRanDry = false;                         // waitEvent was called with no action left
    int ignoredActions = 0;    // aimed at a window that took no input: lost
    int discardedActions = 0;  // made while busy and dropped by discardPendingInput
    // The width of every character in textWidth, in pixels; a label draws
    // a text too wide for it with characters of three quarters of that
    // width (textFits).
    int characterWidth = 6;
    // The controls as they stood each time an action reached a wait:
    // formAtWait[k] is what the user saw before the k-th such action (from 0).
    std::vector<std::vector<ScriptedControl>> formAtWait;
    // The control of formAtWait[k] with the given id.
    const ScriptedControl& controlAtWait(std::size_t k, int id) const;

    const ScriptedControl& control(int id) const;
    ScriptedControl& control(int id);
    bool hasControl(int id) const;
    std::vector<int> controlIdsOf(int windowId) const;

    // Toolkit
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
    int selectedLine(int id) override { return control(id).selected; }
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
    void releaseKeyboard() override { keyboardReleased = true; }

    std::string loadedPicture;  // file of the last successful loadPicture

private:
    struct Action {
        enum Kind { Type, Click, Close, SelectRow, ChooseRow, Return, Escape } kind;
        int id;
        std::string text;
        bool whileBusy = false;
        int row = -1;
    };
    // The window an action is aimed at.
    int targetWindow(const Action& action) const;
    // Carries the action out on the form and reports it as an event.
    EventKind deliver(const Action& action);
    ScriptedControl& add(ControlKind kind, int id, int x, int y, int width, int height,
                         const std::string& text);
    std::deque<Action> script_;
    std::function<void()> hook_;
    int currentWindow_ = -1;
    int lastWasOptionInWindow_ = -1;
    int groupCounter_ = 0;
    int eventControl_ = -1;
    int eventWindow_ = -1;
};

}  // namespace varerazezidedev::testing
