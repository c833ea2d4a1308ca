#include "backends/fltk/FltkMessageBox.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>

#include "backends/fltk/DisplayScale.h"
#include "backends/fltk/FltkWidgets.h"

namespace varerazezidedev {
namespace {

// The measures of a Windows message box, in pixels at 96 DPI.
constexpr int layoutWrapWidth = 400;
constexpr int layoutMargin = 16;
constexpr int layoutButtonWidth = 75;
constexpr int layoutButtonHeight = 23;
// The title as window managers draw it in the title bar: the desktop's
// sans serif in bold at 9 points. openbox draws it at 8 points, Windows at
// 9, most desktops at 9 to 11 in narrower faces; a box as wide as the title
// in this font shows the whole title, so the user can tell which check
// failed from the title alone.
constexpr Fl_Font titleFont = FL_FREE_FONT;
constexpr const char* titleFontName = "BSans";
constexpr float titlePoints = 9.0f;
constexpr float pointsPerInch = 72.0f;
// Beside the title, the title bar holds the window's icon and up to three
// buttons, each about 24 pixels wide, and a margin at either end.
constexpr int titleBarRoom = 4 * 24 + 2 * 8;

void closeBox(Fl_Widget* widget, void*) {
    Fl_Window* window = widget->as_window() != nullptr ? widget->as_window() : widget->window();
    window->hide();
}

}  // namespace

int titleBarWidth(const std::string& utf8Title, int desktopDpi) {
    Fl::set_font(titleFont, titleFontName);
    float horizontalDpi = 0.0f;
    float verticalDpi = 0.0f;
    Fl::screen_dpi(horizontalDpi, verticalDpi);
    // Window managers draw their titles at the desktop's scale where it
    // sets one.
    float dpi = verticalDpi > 0.0f ? verticalDpi : 96.0f;
    if (desktopDpi > layoutDpi) dpi = static_cast<float>(desktopDpi);
    fl_font(titleFont, static_cast<Fl_Fontsize>(std::lround(titlePoints * dpi / pointsPerInch)));
    return static_cast<int>(std::ceil(fl_width(utf8Title.c_str()))) +
           scaledLength(titleBarRoom, desktopDpi);
}

void runMessageBox(const std::string& utf8Title, const std::string& utf8Text, int dpi,
                   const ScreenArea* over) {
    const int wrapWidth = scaledLength(layoutWrapWidth, dpi);
    const int margin = scaledLength(layoutMargin, dpi);
    const int buttonWidth = scaledLength(layoutButtonWidth, dpi);
    const int buttonHeight = scaledLength(layoutButtonHeight, dpi);
    const int titleWidth = titleBarWidth(utf8Title, dpi);
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    int textWidth = 0;
    int textHeight = 0;
    fl_measure(utf8Text.c_str(), textWidth, textHeight, 0);
    if (textWidth > wrapWidth) {
        textWidth = wrapWidth;
        fl_measure(utf8Text.c_str(), textWidth, textHeight, 0);
    }
    const int width = std::min(std::max({textWidth + 2 * margin, buttonWidth + 2 * margin, titleWidth}),
                               Fl::w());
    // The text wraps at the box's inner width, which a long title widens.
    textWidth = width - 2 * margin;
    fl_measure(utf8Text.c_str(), textWidth, textHeight, 0);
    const int height = margin + textHeight + margin + buttonHeight + margin * 3 / 4;

    ScreenPoint corner{(Fl::w() - width) / 2, (Fl::h() - height) / 2};
    if (over != nullptr) {
        ScreenArea work;
        Fl::screen_work_area(work.x, work.y, work.width, work.height);
        corner = centreOver(*over, width, height, work);
    }
    Fl_Double_Window box(corner.x, corner.y, width, height);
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
