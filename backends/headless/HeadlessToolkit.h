#pragma once
// A toolkit without windows, for running the calculation from the command
// line: it keeps the texts and states the run gives its hint lines and
// progress bar, created or not, and the message boxes for the caller to
// print. Nothing waits for a user.

#include <map>
#include <string>
#include <vector>

#include "toolkit/Toolkit.h"

namespace varerazezidedev {

class HeadlessToolkit : public Toolkit {
public:
    struct Message {
        std::string title;
        std::string text;
    };

    const std::vector<Message>& messages() const { return messages_; }

    bool openWindow(int id, int x, int y, int width, int height, const std::string& title,
                    WindowKind kind) override;
    void createLabel(int id, int, int, int, int, const std::string& text, LabelAlignment) override;
    void createEditField(int id, int, int, int, int, const std::string& text, EditRule rule) override;
    void createCheckBox(int id, int, int, int, int, const std::string&) override;
    void createFrame(int, int, int, int, int, const std::string&) override;
    void createOptionButton(int id, int, int, int, int, const std::string&) override;
    void createButton(int, int, int, int, int, const std::string&) override;
    void createProgressBar(int id, int, int, int, int, int minimum, int) override;
    void createListView(int, int, int, int, int) override;
    void createPictureView(int, int, int, int, int) override;
    std::string getText(int id) override;
    void setText(int id, const std::string& text) override;
    int getState(int id) override;
    void setState(int id, int value) override;
    void addLine(int, const std::string&) override {}
    // The lines go to a console or a file, which have no width: no text is
    // ever shortened to fit.
    int textWidth(int, const std::string&) override { return 0; }
    bool textFits(int, const std::string&) override { return true; }
    EventKind waitEvent() override { return EventKind::CloseRequest; }
    int eventControl() override { return -1; }
    int eventWindow() override { return currentWindow_; }
    void closeWindow(int id) override;
    // Nobody types: there is no input to refuse or to drop.
    void setInputEnabled(int, bool) override {}
    void discardPendingInput() override {}
    void messageBox(const std::string& title, const std::string& text) override;
    bool loadPicture(const std::string&) override { return false; }
    bool initKeyboard() override { return true; }
    void releaseKeyboard() override {}

private:
    struct Control {
        int window = 0;
        std::string text;
        int state = 0;
        EditRule rule = EditRule::AnyText;
        int group = 0;  // option group, 0 for other controls
    };
    Control& add(int id);
    std::map<int, Control> controls_;
    std::vector<Message> messages_;
    int currentWindow_ = -1;
    int groups_ = 0;
    bool lastWasOption_ = false;
};

}  // namespace varerazezidedev
