/*
 * Replays a queue of user actions against a form held in memory, so a program can be driven
 * without a display. The scripting calls append to script_; waitEvent takes the front action,
 * records the form as it stood, and lets deliver change the control and report the matching event.
 * The creation calls put controls into one flat list, tagged with the window opened last, so
 * openWindow has to come before them. closeWindow and discardPendingInput also edit the queue,
 * where actions flagged whileBusy count as pending as long as they stand at its front.
 */
#include "tests/support/ScriptedToolkit.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Cp1252.h"
#include "platform/FileNames.h"

namespace varerazezidedev::testing {

// The field is looked up and its edit rule applied at delivery, so a script can be written before
// the form exists.
void ScriptedToolkit::type(int fieldId, const std::string& text) {
    script_.push_back({Action::Type, fieldId, text});
}
void ScriptedToolkit::click(int controlId) { script_.push_back({Action::Click, controlId, {}}); }
void ScriptedToolkit::closeBox(int windowId) { script_.push_back({Action::Close, windowId, {}}); }
void ScriptedToolkit::selectRow(int listId, int row) {
    script_.push_back({Action::SelectRow, listId, {}, false, row});
}
void ScriptedToolkit::doubleClickRow(int listId, int row) {
    script_.push_back({Action::ChooseRow, listId, {}, false, row});
}
void ScriptedToolkit::pressReturn(int listId) { script_.push_back({Action::Return, listId, {}}); }
void ScriptedToolkit::pressEscape(int windowId) { script_.push_back({Action::Escape, windowId, {}}); }
// The flag works by position: such actions have to be queued directly behind the action that keeps
// the program busy, because the pending run ends at the first unflagged one.
void ScriptedToolkit::closeBoxWhileBusy(int windowId) {
    script_.push_back({Action::Close, windowId, {}, true});
}
void ScriptedToolkit::clickWhileBusy(int controlId) {
    script_.push_back({Action::Click, controlId, {}, true});
}
void ScriptedToolkit::typeWhileBusy(int fieldId, const std::string& text) {
    script_.push_back({Action::Type, fieldId, text, true});
}

bool ScriptedToolkit::hasControl(int id) const {
    return std::any_of(controls.begin(), controls.end(), [&](const auto& c) { return c.id == id; });
}

const ScriptedControl& ScriptedToolkit::control(int id) const {
    for (const auto& c : controls)
        if (c.id == id) return c;
    throw std::out_of_range("no control " + std::to_string(id));
}

// The reference points into the controls vector, so adding a control or closing a window can
// invalidate it.
ScriptedControl& ScriptedToolkit::control(int id) {
    for (auto& c : controls)
        if (c.id == id) return c;
    throw std::out_of_range("no control " + std::to_string(id));
}

std::vector<int> ScriptedToolkit::controlIdsOf(int windowId) const {
    std::vector<int> ids;
    for (const auto& c : controls)
        if (c.window == windowId) ids.push_back(c.id);
    return ids;
}

bool ScriptedToolkit::openWindow(int id, int x, int y, int width, int height,
                                 const std::string& title, WindowKind kind) {
    // Reopening an open window first drops its controls; otherwise creating them again would fail
    // on duplicate ids. This happens even when windowsOpen then makes the opening fail.
    if (windows.count(id) && windows[id].open) closeWindow(id);
    if (!windowsOpen) return false;
    ScriptedWindow& w = windows[id];
    // Read before the whole record is overwritten, so the count survives closing and reopening:
    // the second opening gives 2.
    const int openings = w.openings;
    w = {id, x, y, width, height, title, kind, true, openings + 1, true};
    currentWindow_ = id;
    // Restarts the grouping, so the first option button of the new window gets group 1.
    lastWasOptionInWindow_ = -1;
    groupCounter_ = 0;
    return true;
}

ScriptedControl& ScriptedToolkit::add(ControlKind kind, int id, int x, int y, int width,
                                      int height, const std::string& text) {
    // Ids are unique across all open windows, since lookups go by id alone. Closing a window frees
    // its ids.
    if (hasControl(id)) throw std::logic_error("control id used twice: " + std::to_string(id));
    ScriptedControl c;
    c.id = id;
    c.window = currentWindow_;
    c.kind = kind;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    c.text = text;
    if (kind == ControlKind::OptionButton) {
        // Option buttons created in a row share a group, and any other control between them ends
        // it. Option, option, label, option gives the groups 1, 1 and 2.
        if (lastWasOptionInWindow_ != currentWindow_) ++groupCounter_;
        c.group = groupCounter_;
        lastWasOptionInWindow_ = currentWindow_;
    } else {
        lastWasOptionInWindow_ = -1;
    }
    controls.push_back(c);
    return controls.back();
}

void ScriptedToolkit::createLabel(int id, int x, int y, int w, int h, const std::string& text,
                                  LabelAlignment alignment) {
    add(ControlKind::Label, id, x, y, w, h, text).alignment = alignment;
}
void ScriptedToolkit::createEditField(int id, int x, int y, int w, int h, const std::string& text,
                                      EditRule rule) {
    add(ControlKind::EditField, id, x, y, w, h, text).rule = rule;
}
void ScriptedToolkit::createCheckBox(int id, int x, int y, int w, int h, const std::string& caption) {
    add(ControlKind::CheckBox, id, x, y, w, h, caption);
}
void ScriptedToolkit::createFrame(int id, int x, int y, int w, int h, const std::string& caption) {
    add(ControlKind::Frame, id, x, y, w, h, caption);
}
void ScriptedToolkit::createOptionButton(int id, int x, int y, int w, int h,
                                         const std::string& caption) {
    add(ControlKind::OptionButton, id, x, y, w, h, caption);
}
void ScriptedToolkit::createButton(int id, int x, int y, int w, int h, const std::string& caption) {
    add(ControlKind::Button, id, x, y, w, h, caption);
}
void ScriptedToolkit::createProgressBar(int id, int x, int y, int w, int h, int minimum,
                                        int maximum) {
    ScriptedControl& c = add(ControlKind::ProgressBar, id, x, y, w, h, "");
    c.minimum = minimum;
    c.maximum = maximum;
    // Set directly rather than through setState, so the starting position does not appear in
    // progressHistory.
    c.state = minimum;
}
void ScriptedToolkit::createListView(int id, int x, int y, int w, int h) {
    add(ControlKind::ListView, id, x, y, w, h, "");
}
void ScriptedToolkit::createChoiceList(int id, int x, int y, int w, int h) {
    add(ControlKind::ChoiceList, id, x, y, w, h, "");
}
void ScriptedToolkit::createChoiceTable(int id, int x, int y, int w, int h,
                                        const std::vector<std::string>& headings) {
    ScriptedControl& c = add(ControlKind::ChoiceList, id, x, y, w, h, "");
    c.headings = headings;
    c.table = true;
}
void ScriptedToolkit::addRow(int id, const std::vector<std::string>& cells) {
    ScriptedControl& list = control(id);
    if (!list.table) throw std::logic_error("addRow to a list without columns: " + std::to_string(id));
    std::vector<std::string> row = cells;
    // Fits the row to the columns: missing cells become empty and surplus ones are dropped. With
    // three headings, the single cell "a" becomes the line "a", tab, tab.
    row.resize(list.headings.size());
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) line += (i ? "\t" : "") + row[i];
    list.rows.push_back(row);
    // Goes through addLine so that the first row also becomes the selected one; rows and lines
    // grow together and share their indexes.
    addLine(id, line);
}
void ScriptedToolkit::createPictureView(int id, int x, int y, int w, int h) {
    // The view keeps the file name loaded at this moment as its text, so loadPicture has to come
    // first; a later load does not change it.
    add(ControlKind::PictureView, id, x, y, w, h, loadedPicture);
}

std::string ScriptedToolkit::getText(int id) { return control(id).text; }
void ScriptedToolkit::setText(int id, const std::string& text) { control(id).text = text; }
int ScriptedToolkit::getState(int id) { return control(id).state; }

void ScriptedToolkit::setState(int id, int value) {
    ScriptedControl& c = control(id);
    if (c.kind == ControlKind::ProgressBar) {
        // Positions are recorded as given, without clamping to minimum and maximum.
        c.state = value;
        progressHistory.push_back(value);
        return;
    }
    // Clears the whole group, this button included, before the last line sets it. The window is
    // compared too because group numbers start again in each window. Setting an option to 0 leaves
    // the others as they are.
    if (c.kind == ControlKind::OptionButton && value == 1) {
        for (auto& other : controls)
            if (other.kind == ControlKind::OptionButton && other.window == c.window &&
                other.group == c.group)
                other.state = 0;
    }
    c.state = value ? 1 : 0;
}

void ScriptedToolkit::addLine(int id, const std::string& text) {
    ScriptedControl& list = control(id);
    list.lines.push_back(text);
    // A choice list selects its first row as soon as it has one; a list view stays at -1.
    if (list.kind == ControlKind::ChoiceList && list.selected < 0) list.selected = 0;
}

int ScriptedToolkit::textWidth(int id, const std::string& text) {
    control(id);  // a control that does not exist has no font
    return characterWidth * static_cast<int>(text.size());
}

bool ScriptedToolkit::textFits(int id, const std::string& text) {
    // Compares three quarters of the text width with the control's width in whole numbers,
    // avoiding rounding. At 6 pixels a character and a width of 60, 13 characters fit (234 <= 240)
    // and 14 do not (252).
    return 3 * textWidth(id, text) <= 4 * control(id).width;
}

const ScriptedControl& ScriptedToolkit::controlAtWait(std::size_t k, int id) const {
    for (const auto& c : formAtWait.at(k))
        if (c.id == id) return c;
    throw std::out_of_range("no control " + std::to_string(id) + " at wait " + std::to_string(k));
}

// Close and Escape carry a window id, the other actions a control id. A control that is gone by
// then throws, so a script out of step with the form fails loudly.
int ScriptedToolkit::targetWindow(const Action& action) const {
    return action.kind == Action::Close || action.kind == Action::Escape ? action.id
                                                                       : control(action.id).window;
}

EventKind ScriptedToolkit::waitEvent() {
    for (;;) {
        // Taken on every pass, so lost actions and the final wait on an empty script add an entry
        // too.
        formAtWait.push_back(controls);
        if (script_.empty()) {
            // A test that forgets to end the program must not hang: the
            // script ending closes the main window.
            scriptRanDry = true;
            eventWindow_ = 0;
            return EventKind::CloseRequest;
        }
        const Action action = script_.front();
        script_.pop_front();
        const auto window = windows.find(targetWindow(action));
        if (window != windows.end() && !window->second.inputEnabled &&
            action.kind != Action::Close) {
            // A window that takes no input: the action is lost and the
            // program goes on waiting. Its close box still asks.
            ++ignoredActions;
            if (hook_) hook_();
            // Tries the next action within the same call, so the program never sees an event for
            // the lost one.
            continue;
        }
        return deliver(action);
    }
}

// Sets either eventControl_ or eventWindow_, depending on the action; the other keeps its value
// from an earlier event.
EventKind ScriptedToolkit::deliver(const Action& action) {
    EventKind kind = EventKind::ControlEvent;
    switch (action.kind) {
        case Action::Type: {
            ScriptedControl& field = control(action.id);
            std::string text = action.text;
            if (field.rule == EditRule::UpperCase) text = upperCaseCp1252(text);
            // Drops everything but 0 to 9, signs and decimal points included: "-12.5" becomes
            // "125".
            if (field.rule == EditRule::DigitsOnly) {
                text.erase(std::remove_if(text.begin(), text.end(),
                                          [](char c) { return c < '0' || c > '9'; }),
                           text.end());
            }
            field.text = text;
            eventControl_ = action.id;
            break;
        }
        case Action::Click: {
            ScriptedControl& c = control(action.id);
            // An option goes through setState to clear its group, and clicking it again leaves it
            // on; a check box toggles.
            if (c.kind == ControlKind::OptionButton) setState(c.id, 1);
            if (c.kind == ControlKind::CheckBox) c.state = c.state ? 0 : 1;
            eventControl_ = action.id;
            break;
        }
        case Action::Close:
            kind = EventKind::CloseRequest;
            eventWindow_ = action.id;
            break;
        case Action::SelectRow:
        case Action::ChooseRow: {
            ScriptedControl& list = control(action.id);
            if (list.kind != ControlKind::ChoiceList || action.row < 0 ||
                action.row >= static_cast<int>(list.lines.size())) {
                throw std::logic_error("no row " + std::to_string(action.row) + " to click in " +
                                       std::to_string(action.id));
            }
            list.selected = action.row;
            // A plain selection still ends the wait, but with NoEvent.
            kind = action.kind == Action::ChooseRow ? EventKind::ControlEvent : EventKind::NoEvent;
            eventControl_ = action.id;
            break;
        }
        case Action::Return:
            kind = control(action.id).kind == ControlKind::ChoiceList ? EventKind::ControlEvent
                                                                       : EventKind::NoEvent;
            eventControl_ = action.id;
            break;
        case Action::Escape:
            kind = windows.at(action.id).kind == WindowKind::Dialog ? EventKind::CloseRequest
                                                                   : EventKind::EscapeKey;
            eventWindow_ = action.id;
            break;
    }
    // The hook runs after the form has changed and before the program can react to the event.
    if (hook_) hook_();
    return kind;
}

void ScriptedToolkit::closeWindow(int id) {
    auto it = windows.find(id);
    if (it == windows.end() || !it->second.open) return;
    // The record stays in the map, so title and opening count can still be read, and a second
    // close does nothing.
    it->second.open = false;
    // A close request kept for a window that is gone goes with it, as in
    // the real toolkits.
    for (auto action = script_.begin(); action != script_.end() && action->whileBusy;) {
        // Stops at the first action not made while busy, so a close scripted for a later opening
        // of the same window is kept.
        action = action->kind == Action::Close && action->id == id ? script_.erase(action)
                                                                   : std::next(action);
    }
    controls.erase(std::remove_if(controls.begin(), controls.end(),
                                  [&](const ScriptedControl& c) { return c.window == id; }),
                   controls.end());
}

void ScriptedToolkit::setInputEnabled(int id, bool enabled) {
    const auto window = windows.find(id);
    if (window != windows.end() && window->second.open) window->second.inputEnabled = enabled;
}

void ScriptedToolkit::discardPendingInput() {
    // The close requests made meanwhile are kept, in their order.
    std::deque<Action> kept;
    // With a busy close, a busy click and a normal click queued, the busy click is counted as
    // discarded, and the close returns to the front ahead of the normal click.
    while (!script_.empty() && script_.front().whileBusy) {
        if (script_.front().kind == Action::Close) {
            kept.push_back(script_.front());
        } else {
            ++discardedActions;
        }
        script_.pop_front();
    }
    script_.insert(script_.begin(), kept.begin(), kept.end());
}

void ScriptedToolkit::messageBox(const std::string& title, const std::string& text) {
    // Returns at once and uses up no scripted action, so a script needs no step to dismiss the
    // message.
    messages.push_back({title, text});
}

bool ScriptedToolkit::loadPicture(const std::string& file) {
    std::string bytes;
    // The content is read just to learn whether that succeeds within the size limit. On failure
    // loadedPicture keeps the previous name.
    if (readWholeFile(file, longestPictureFile, bytes) != FileRead::Read) return false;
    loadedPicture = file;
    return true;
}

bool ScriptedToolkit::initKeyboard() {
    // Counts attempts, including those that keyboardWorks makes fail.
    ++keyboardInits;
    return keyboardWorks;
}

}  // namespace varerazezidedev::testing
