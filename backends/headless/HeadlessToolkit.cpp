/*
 * Stands in for a form by keeping one map of records keyed by control id. Creating a control
 * resets its record and ties it to the window opened last; setters and getters then work on that
 * record, and closing a window erases the records tied to it. A run of option buttons shares a
 * group number, which makes them exclude each other.
 */
#include "backends/headless/HeadlessToolkit.h"

namespace varerazezidedev {

HeadlessToolkit::Control& HeadlessToolkit::add(int id) {
    Control& control = controls_[id];
    control = Control{};
    control.window = currentWindow_;
    lastWasOption_ = false;
    return control;
}

bool HeadlessToolkit::openWindow(int id, int, int, int, int, const std::string&, WindowKind) {
    // Reopening an id starts without the controls of its earlier use.
    closeWindow(id);
    currentWindow_ = id;
    lastWasOption_ = false;
    return true;
}

void HeadlessToolkit::createLabel(int id, int, int, int, int, const std::string& text, LabelAlignment) {
    add(id).text = text;
}

void HeadlessToolkit::createEditField(int id, int, int, int, int, const std::string& text, EditRule rule) {
    Control& field = add(id);
    field.text = text;
    field.rule = rule;
}

void HeadlessToolkit::createCheckBox(int id, int, int, int, int, const std::string&) { add(id); }
// Frames get no record, but still end a run of option buttons.
void HeadlessToolkit::createFrame(int, int, int, int, int, const std::string&) { lastWasOption_ = false; }

void HeadlessToolkit::createOptionButton(int id, int, int, int, int, const std::string&) {
    // Read before add(), which clears the flag. Option, option, label, option gives groups 1, 1,
    // 2.
    const bool continuesGroup = lastWasOption_;
    Control& option = add(id);
    if (!continuesGroup) ++groups_;
    option.group = groups_;
    lastWasOption_ = true;
}

void HeadlessToolkit::createButton(int, int, int, int, int, const std::string&) { lastWasOption_ = false; }
void HeadlessToolkit::createProgressBar(int id, int, int, int, int, int minimum, int) { add(id).state = minimum; }
void HeadlessToolkit::createListView(int, int, int, int, int) { lastWasOption_ = false; }
void HeadlessToolkit::createPictureView(int, int, int, int, int) { lastWasOption_ = false; }

// A control the run writes to need not have been created: the command
// line builds no form.
std::string HeadlessToolkit::getText(int id) {
    // Looked up with find, so that reading an unknown id adds no record.
    const auto control = controls_.find(id);
    return control == controls_.end() ? std::string() : control->second.text;
}
void HeadlessToolkit::setText(int id, const std::string& text) { controls_[id].text = text; }
int HeadlessToolkit::getState(int id) {
    const auto control = controls_.find(id);
    return control == controls_.end() ? 0 : control->second.state;
}

void HeadlessToolkit::setState(int id, int value) {
    Control& control = controls_[id];
    if (control.group != 0 && value == 1) {
        // This clears the chosen option too, so its own state has to be set after the loop.
        for (auto& [otherId, other] : controls_)
            if (other.group == control.group) other.state = 0;
    }
    control.state = control.group != 0 ? (value ? 1 : 0) : value;
}

void HeadlessToolkit::closeWindow(int id) {
    for (auto it = controls_.begin(); it != controls_.end();) {
        // erase returns the following element, which keeps the iterator valid.
        it = it->second.window == id ? controls_.erase(it) : std::next(it);
    }
}

void HeadlessToolkit::messageBox(const std::string& title, const std::string& text) {
    messages_.push_back({title, text});
}

}  // namespace varerazezidedev
