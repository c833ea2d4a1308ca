#include "backends/fltk/FltkMessageBox.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "backends/fltk/FltkWidgets.h"

namespace varerazezidedev {
namespace {

// The measures of a Windows message box, in pixels.
constexpr int wrapWidth = 400;
constexpr int margin = 16;
constexpr int buttonWidth = 75;
constexpr int buttonHeight = 23;
// Room the title bar needs beside the title for its buttons.
constexpr int titleBarButtons = 90;

void closeBox(Fl_Widget* widget, void*) {
    Fl_Window* window = widget->as_window() != nullptr ? widget->as_window() : widget->window();
    window->hide();
}

}  // namespace

void runMessageBox(const std::string& utf8Title, const std::string& utf8Text) {
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    int textWidth = 0;
    int textHeight = 0;
    fl_measure(utf8Text.c_str(), textWidth, textHeight, 0);
    if (textWidth > wrapWidth) {
        textWidth = wrapWidth;
        fl_measure(utf8Text.c_str(), textWidth, textHeight, 0);
    }
    const int titleWidth = static_cast<int>(fl_width(utf8Title.c_str())) + titleBarButtons;
    const int width = std::min(std::max({textWidth + 2 * margin, buttonWidth + 2 * margin, titleWidth}),
                               Fl::w());
    const int height = margin + textHeight + margin + buttonHeight + margin * 3 / 4;

    Fl_Double_Window box((Fl::w() - width) / 2, (Fl::h() - height) / 2, width, height);
    box.copy_label(utf8Title.c_str());
    auto* text = new TextLabel(margin, margin, width - 2 * margin, textHeight, FL_ALIGN_LEFT, true);
    text->setText(utf8Text);
    auto* ok = new Fl_Button((width - buttonWidth) / 2, margin + textHeight + margin, buttonWidth,
                             buttonHeight, "OK");
    ok->shortcut(FL_Enter);
    ok->callback(closeBox);
    box.end();
    box.callback(closeBox);  // the close box and Escape
    box.size_range(width, height, width, height);
    box.set_modal();
    box.show();
    ok->take_focus();
    while (box.shown()) Fl::wait();
}

}  // namespace varerazezidedev
