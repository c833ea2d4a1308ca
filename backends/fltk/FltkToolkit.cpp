#include "backends/fltk/FltkToolkit.h"

#include <FL/Fl.H>
#include <FL/Fl_BMP_Image.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_JPEG_Image.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Scroll.H>
#include <FL/Fl_Toggle_Button.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backends/fltk/DisplayScale.h"
#include "backends/fltk/FltkMessageBox.h"
#include "backends/fltk/FltkOptions.h"
#include "backends/fltk/FltkWidgets.h"
#include "backends/fltk/ProgramIcon.h"
#include "backends/fltk/X11Session.h"
#include "platform/Cp1252.h"

namespace varerazezidedev {
namespace {

// The font of every control: Liberation Sans has the widths of Arial, the
// form's texts fill their boxes at 11 pixels as on Windows.
constexpr const char* controlFont = " Liberation Sans";
constexpr const char* controlFontBold = "BLiberation Sans";
constexpr int controlFontSize = 11;
// How small the user may make a resizable window, in pixels at 96 DPI.
constexpr int smallestWidth = 100;
constexpr int smallestHeight = 40;
// How far the caption of a check box or option button may run past its
// box, in pixels at 96 DPI: FLTK does not clip it, and the form leaves this
// much free to the right of each, so "im 60 er - System" and "Große
// Schrift.RTF" show whole in the form's font at 96 DPI, as they always have.
constexpr int captionOverhang = 5;
// The pixels at 96 DPI that an edit field keeps free at either end of its
// text inside its border.
constexpr int editFieldMargin = 3;
// The smallest font a caption may be given to fit its control, as a share
// of the form's font, in percent: the Windows program's.
constexpr int smallestFontPercent = 75;
// The progress bar's fill: the blue of a Windows selection.
constexpr Fl_Color progressColour = 0x0050C800;

// What the user does to a window with mouse and keyboard, its close box
// included; drawing, focus and pointer motion are not input.
bool isInput(int event) {
    switch (event) {
    case FL_PUSH: case FL_RELEASE: case FL_DRAG: case FL_MOUSEWHEEL:
    case FL_KEYDOWN: case FL_KEYUP: case FL_SHORTCUT: case FL_PASTE:
    case FL_DND_ENTER: case FL_DND_DRAG: case FL_DND_LEAVE: case FL_DND_RELEASE:
    case FL_CLOSE:
        return true;
    default:
        return false;
    }
}

Fl_Align alignmentOf(LabelAlignment alignment) {
    switch (alignment) {
    case LabelAlignment::Centre: return FL_ALIGN_CENTER;
    case LabelAlignment::Right: return FL_ALIGN_RIGHT;
    case LabelAlignment::Left: break;
    }
    return FL_ALIGN_LEFT;
}

}  // namespace

FltkToolkit::FltkToolkit() {
    readFltkOptionsLeavingNoFile();
    Fl::set_font(FL_HELVETICA, controlFont);
    Fl::set_font(FL_HELVETICA_BOLD, controlFontBold);
    FL_NORMAL_SIZE = controlFontSize;
    Fl::scheme("gtk+");
    // The class by which window managers and task bars know the program.
    Fl_Window::default_xclass("Varerazezidedev");
    setProgramIcon();
    Fl_Group::current(nullptr);
    Fl::event_dispatch(dispatch);
}

FltkToolkit::~FltkToolkit() {
    while (!windows_.empty()) closeWindow(windows_.rbegin()->first);
    releaseKeyboard();
    Fl::event_dispatch(nullptr);
}

bool FltkToolkit::openWindow(int id, int x, int y, int width, int height,
                             const std::string& title, WindowKind kind) {
    closeWindow(id);
    if (!openX11Display()) return false;
    if (!dpiRead_) {
        // The desktop's scale as it is when the form first opens, and the
        // frame the window manager puts around the windows.
        dpi_ = desktopDpi();
        dpiRead_ = true;
        FL_NORMAL_SIZE = scaledLength(controlFontSize, dpi_);
        Fl::scrollbar_size(scaledLength(Fl::scrollbar_size(), dpi_));
        expectedFrame_ = expectedFrameExtents();
    }
    Fl_Group::current(nullptr);
    ScreenArea work;
    Fl::screen_work_area(work.x, work.y, work.width, work.height);
    // A window placed at a point is laid out at the desktop's scale where it
    // fits the work area there, else at a smaller one; a window of fixed
    // size keeps the desktop's and scrolls.
    windowDpi_ = dpi_;
    if (kind == WindowKind::Resizable) {
        const ScaledWindow fitted =
            fitWindowToWorkArea(x, y, width, height, work, expectedFrame_, dpi_);
        windowDpi_ = fitted.dpi;
        x = fitted.frameX;
        y = fitted.frameY;
    } else {
        x = scaled(x);
        y = scaled(y);
    }
    const int contentWidth = scaled(width);
    const int contentHeight = scaled(height);
    width = contentWidth;
    height = contentHeight;
    if (kind != WindowKind::Resizable) {
        // Until the window manager has framed the window, as if it had no
        // frame; placeInWorkArea puts it right once it is shown.
        const WindowPlacement placement = varerazezidedev::placeInWorkArea(
            contentWidth, contentHeight, work, FrameExtents{}, Fl::scrollbar_size());
        x = placement.frameX;
        y = placement.frameY;
        width = placement.clientWidth;
        height = placement.clientHeight;
    }
    // Given a position, FLTK asks the window manager to keep it.
    auto* widget = new Fl_Double_Window(x, y, width, height);
    Fl_Group* content = widget;
    if (kind != WindowKind::Resizable) {
        // Scroll bars appear only where the controls reach past the window.
        auto* scroll = new Fl_Scroll(0, 0, width, height);
        scroll->box(FL_FLAT_BOX);
        scroll->end();
        content = scroll;
    }
    widget->end();
    Fl_Group::current(nullptr);
    widget->copy_label(cp1252ToUtf8(title).c_str());
    if (kind == WindowKind::Resizable) {
        // No resizable widget: the window grows and shrinks, its controls
        // stay where they are.
        widget->size_range(scaled(smallestWidth), scaled(smallestHeight));
    } else {
        widget->size_range(width, height, width, height);
    }
    Window& window = windows_[id];
    window = Window{id, widget, this, content, contentWidth, contentHeight, false,
                    kind == WindowKind::Resizable, x, y};
    window.dpi = windowDpi_;
    window.escapeCloses = kind == WindowKind::Dialog;
    window.opened = ++openings_;
    if (kind == WindowKind::Dialog) {
        const Window* front = frontWindow(id);
        window.over = front != nullptr ? front->id : -1;
    }
    widget->callback(onWindow, &window);
    currentWindow_ = id;
    optionGroup_ = nullptr;
    return true;
}

void FltkToolkit::closeWindow(int id) {
    const auto window = windows_.find(id);
    if (window == windows_.end()) return;
    for (auto control = controls_.begin(); control != controls_.end();) {
        control = control->second.window == id ? controls_.erase(control) : std::next(control);
    }
    // Events of a window that is gone are not delivered.
    events_.erase(std::remove_if(events_.begin(), events_.end(),
                                 [&](const Event& event) { return event.window == id; }),
                  events_.end());
    if (optionGroup_ != nullptr && optionGroup_->window() == window->second.widget) {
        optionGroup_ = nullptr;
    }
    window->second.widget->hide();
    delete window->second.widget;
    windows_.erase(window);
    if (currentWindow_ == id) currentWindow_ = -1;
}

FltkToolkit::Control* FltkToolkit::add(int id, ControlKind kind, Fl_Widget* widget) {
    const auto window = windows_.find(currentWindow_);
    if (window == windows_.end()) {
        delete widget;
        return nullptr;
    }
    if (kind != ControlKind::OptionButton) optionGroup_ = nullptr;
    widget->labelfont(FL_HELVETICA);
    widget->labelsize(fontSize());
    if (kind == ControlKind::OptionButton) {
        // Radio buttons exclude each other within their parent, so each run
        // of option buttons gets a group of its own that spans them.
        if (optionGroup_ == nullptr) {
            optionGroup_ = new Fl_Group(widget->x(), widget->y(), widget->w(), widget->h());
            optionGroup_->end();
            Fl_Group::current(nullptr);
            window->second.content->add(optionGroup_);
        }
        const int left = std::min(optionGroup_->x(), widget->x());
        const int top = std::min(optionGroup_->y(), widget->y());
        const int right = std::max(optionGroup_->x() + optionGroup_->w(), widget->x() + widget->w());
        const int bottom = std::max(optionGroup_->y() + optionGroup_->h(), widget->y() + widget->h());
        optionGroup_->Fl_Widget::resize(left, top, right - left, bottom - top);
        optionGroup_->add(widget);
    } else {
        window->second.content->add(widget);
    }
    // A control created again under the same identifier replaces the old one.
    const auto previous = controls_.find(id);
    if (previous != controls_.end()) {
        delete previous->second.widget;
        controls_.erase(previous);
    }
    Control& control = controls_[id];
    control = Control{id, currentWindow_, kind, widget, this, windowDpi_};
    widget->callback(onControl, &control);
    fitCaption(control);
    if (kind == ControlKind::OptionButton) {
        // The options of a group share one font: the smallest any of them
        // needs, so that none reads as more important than the others.
        int shared = widget->labelsize();
        for (int i = 0; i < optionGroup_->children(); ++i) {
            shared = std::min(shared, static_cast<int>(optionGroup_->child(i)->labelsize()));
        }
        for (int i = 0; i < optionGroup_->children(); ++i) optionGroup_->child(i)->labelsize(shared);
    }
    return &control;
}

int FltkToolkit::scaled(int length) const { return scaledLength(length, windowDpi_); }

int FltkToolkit::fontSize() const { return scaled(controlFontSize); }

int FltkToolkit::fontSizeOf(const Control& control) const {
    return scaledLength(controlFontSize, control.dpi);
}

int FltkToolkit::windowDpi(int id) const {
    const auto window = windows_.find(id);
    return window == windows_.end() ? 0 : window->second.dpi;
}

std::string FltkToolkit::captionOf(const Control& control) const {
    switch (control.kind) {
    case ControlKind::Label:
        return static_cast<const TextLabel*>(control.widget)->text();
    case ControlKind::Frame:
        return static_cast<const GroupFrame*>(control.widget)->caption();
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::Button:
        return control.widget->label() != nullptr ? control.widget->label() : "";
    default:
        return "";
    }
}

int FltkToolkit::captionRoom(const Control& control, int fontSize) const {
    const Fl_Widget& widget = *control.widget;
    switch (control.kind) {
    case ControlKind::Label:
        return widget.w();
    case ControlKind::Frame:
        return widget.w() - 2 * static_cast<const GroupFrame&>(widget).captionIndent();
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        // FLTK draws the box as high as the caption's font, 2 pixels in
        // from the frame and 2 before the caption.
        return widget.w() - 2 * Fl::box_dx(widget.box()) - fontSize - 4 +
               scaledLength(captionOverhang, control.dpi);
    case ControlKind::Button:
        return widget.w() - Fl::box_dw(widget.box());
    default:
        return 0;
    }
}

int FltkToolkit::fittingFontSize(const Control& control, const std::string& caption) const {
    const int formSize = fontSizeOf(control);
    if (caption.empty() || captionRoom(control, formSize) <= 0) return formSize;
    const int smallest = formSize * smallestFontPercent / 100;
    for (int size = formSize; size >= smallest; --size) {
        fl_font(control.widget->labelfont(), size);
        if (std::ceil(fl_width(caption.c_str())) <= captionRoom(control, size)) return size;
    }
    return 0;
}

void FltkToolkit::fitCaption(Control& control) {
    const int size = fittingFontSize(control, captionOf(control));
    // Too long even at the smallest size: the form's font, cut at the
    // control's edge.
    control.widget->labelsize(size > 0 ? size : fontSizeOf(control));
}

FltkToolkit::TextFit FltkToolkit::textFitOf(int id) {
    const auto control = controls_.find(id);
    if (control == controls_.end() || !openX11Display()) return {};
    const Control& c = control->second;
    const Fl_Widget& widget = *c.widget;
    if (c.kind == ControlKind::EditField) {
        // The field's text in its font, and the room inside its border less
        // the few pixels Fl_Input keeps free at either end.
        const auto& field = static_cast<const Fl_Input&>(widget);
        fl_font(field.textfont(), field.textsize());
        return {static_cast<int>(std::ceil(fl_width(field.value()))),
                widget.w() - Fl::box_dw(widget.box()) - 2 * scaled(editFieldMargin), field.textsize()};
    }
    fl_font(widget.labelfont(), widget.labelsize());
    return {static_cast<int>(std::ceil(fl_width(captionOf(c).c_str()))),
            captionRoom(c, widget.labelsize()), widget.labelsize()};
}

FltkToolkit::Control* FltkToolkit::find(int id, ControlKind kind) {
    const auto control = controls_.find(id);
    if (control == controls_.end() || control->second.kind != kind) return nullptr;
    return &control->second;
}

void FltkToolkit::createLabel(int id, int x, int y, int width, int height,
                              const std::string& text, LabelAlignment alignment) {
    auto* label = new TextLabel(scaled(x), scaled(y), scaled(width), scaled(height),
                                alignmentOf(alignment));
    label->labelsize(fontSize());
    label->setText(cp1252ToUtf8(text));
    add(id, ControlKind::Label, label);
}

void FltkToolkit::createEditField(int id, int x, int y, int width, int height,
                                  const std::string& text, EditRule rule) {
    auto* field = new RuleInput(scaled(x), scaled(y), scaled(width), scaled(height), rule);
    field->textfont(FL_HELVETICA);
    field->textsize(fontSize());
    field->value(cp1252ToUtf8(text).c_str());
    field->when(FL_WHEN_CHANGED);
    add(id, ControlKind::EditField, field);
}

void FltkToolkit::createCheckBox(int id, int x, int y, int width, int height,
                                 const std::string& caption) {
    auto* box = new Fl_Check_Button(scaled(x), scaled(y), scaled(width), scaled(height));
    box->copy_label(cp1252ToUtf8(caption).c_str());
    box->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    add(id, ControlKind::CheckBox, box);
}

void FltkToolkit::createFrame(int id, int x, int y, int width, int height,
                              const std::string& caption) {
    add(id, ControlKind::Frame, new GroupFrame(scaled(x), scaled(y), scaled(width), scaled(height),
                                               cp1252ToUtf8(caption), windowDpi_));
}

void FltkToolkit::createOptionButton(int id, int x, int y, int width, int height,
                                     const std::string& caption) {
    // Captions of options and check boxes are not clipped: the widest ones
    // run a few pixels past their box (captionOverhang) and stay inside the
    // window.
    auto* option = new Fl_Round_Button(scaled(x), scaled(y), scaled(width), scaled(height));
    option->type(FL_RADIO_BUTTON);
    option->copy_label(cp1252ToUtf8(caption).c_str());
    option->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    add(id, ControlKind::OptionButton, option);
}

void FltkToolkit::createButton(int id, int x, int y, int width, int height,
                               const std::string& caption) {
    auto* button = new PushButton(scaled(x), scaled(y), scaled(width), scaled(height));
    button->copy_label(cp1252ToUtf8(caption).c_str());
    button->align(FL_ALIGN_CENTER | FL_ALIGN_INSIDE | FL_ALIGN_WRAP | FL_ALIGN_CLIP);
    // Pressed, the button is filled lighter, as Windows shows a push-like
    // button that is checked.
    button->selection_color(fl_color_average(FL_BACKGROUND_COLOR, FL_WHITE, 0.5f));
    add(id, ControlKind::Button, button);
}

void FltkToolkit::createProgressBar(int id, int x, int y, int width, int height, int minimum,
                                    int maximum) {
    auto* bar = new Fl_Progress(scaled(x), scaled(y), scaled(width), scaled(height));
    bar->minimum(static_cast<float>(minimum));
    bar->maximum(static_cast<float>(maximum));
    bar->value(static_cast<float>(minimum));
    bar->box(FL_DOWN_BOX);
    bar->color(FL_BACKGROUND_COLOR);
    bar->selection_color(progressColour);
    bar->clear_visible_focus();
    add(id, ControlKind::ProgressBar, bar);
}

void FltkToolkit::createListView(int id, int x, int y, int width, int height) {
    auto* list = new Fl_Hold_Browser(scaled(x), scaled(y), scaled(width), scaled(height));
    // Rows are plain text: each is added behind "@.", which ends the
    // browser's '@' formatting before the text begins (a format character of
    // 0 would make FLTK read past the end of an empty row), and an empty row
    // as a blank, so that it keeps the height of a line. Without column
    // widths a tab splits nothing.
    list->textfont(FL_HELVETICA);
    list->textsize(fontSize());
    list->has_scrollbar(Fl_Browser_::VERTICAL_ALWAYS);
    add(id, ControlKind::ListView, list);
}

void FltkToolkit::createChoiceList(int id, int x, int y, int width, int height) {
    auto* list = new ChoiceBrowser(scaled(x), scaled(y), scaled(width), scaled(height));
    list->textfont(FL_HELVETICA);
    list->textsize(fontSize());
    list->has_scrollbar(Fl_Browser_::VERTICAL);
    add(id, ControlKind::ChoiceList, list);
}

void FltkToolkit::createChoiceTable(int id, int x, int y, int width, int height,
                                    const std::vector<std::string>& headings) {
    const auto window = windows_.find(currentWindow_);
    if (window == windows_.end()) return;
    // The headings' strip takes a row's height and more at the top of the
    // area, the rows the rest.
    const int stripHeight = fontSize() + scaled(8);
    auto* strip = new ColumnHeadings(scaled(x), scaled(y), scaled(width), stripHeight);
    strip->labelfont(FL_HELVETICA);
    strip->labelsize(fontSize());
    window->second.content->add(strip);
    std::vector<std::string> utf8Headings;
    for (const std::string& heading : headings) utf8Headings.push_back(cp1252ToUtf8(heading));
    auto* list = new TableBrowser(scaled(x), scaled(y) + stripHeight, scaled(width),
                                  scaled(height) - stripHeight, strip, std::move(utf8Headings), scaled(8));
    list->textfont(FL_HELVETICA);
    list->textsize(fontSize());
    list->has_scrollbar(Fl_Browser_::BOTH);
    add(id, ControlKind::ChoiceList, list);
}

void FltkToolkit::addRow(int id, const std::vector<std::string>& cells) {
    Control* control = find(id, ControlKind::ChoiceList);
    if (control == nullptr) return;
    auto* table = dynamic_cast<TableBrowser*>(control->widget);
    if (table == nullptr) return;
    std::vector<std::string> utf8Cells;
    for (const std::string& cell : cells) utf8Cells.push_back(cp1252ToUtf8(cell));
    table->addRow(utf8Cells);
    if (table->value() == 0) table->value(1);
}

void FltkToolkit::createPictureView(int id, int x, int y, int width, int height) {
    auto* view = new PictureView(scaled(x), scaled(y), scaled(width), scaled(height));
    if (picture_ != nullptr) view->showPicture(*picture_, windowDpi_);
    add(id, ControlKind::PictureView, view);
}

std::string FltkToolkit::getText(int id) {
    const Control* control = find(id, ControlKind::EditField);
    if (control == nullptr) return "";
    return utf8ToCp1252(static_cast<Fl_Input*>(control->widget)->value());
}

void FltkToolkit::setText(int id, const std::string& text) {
    if (Control* field = find(id, ControlKind::EditField)) {
        static_cast<Fl_Input*>(field->widget)->value(cp1252ToUtf8(text).c_str());
        Fl::flush();
        return;
    }
    if (Control* control = find(id, ControlKind::Label)) {
        static_cast<TextLabel*>(control->widget)->setText(cp1252ToUtf8(text));
        fitCaption(*control);
        // The run does not return to the event loop until it has finished;
        // what it shows on the way (today's line before the document is
        // written) is drawn now. Drawing only: no event is taken here.
        Fl::flush();
    }
}

int FltkToolkit::getState(int id) {
    const auto control = controls_.find(id);
    if (control == controls_.end()) return 0;
    switch (control->second.kind) {
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        return static_cast<Fl_Button*>(control->second.widget)->value() != 0 ? 1 : 0;
    case ControlKind::ProgressBar:
        return static_cast<int>(static_cast<Fl_Progress*>(control->second.widget)->value());
    default:
        return 0;
    }
}

void FltkToolkit::setState(int id, int value) {
    const auto control = controls_.find(id);
    if (control == controls_.end()) return;
    switch (control->second.kind) {
    case ControlKind::CheckBox:
        static_cast<Fl_Button*>(control->second.widget)->value(value != 0);
        break;
    case ControlKind::OptionButton: {
        auto* option = static_cast<Fl_Button*>(control->second.widget);
        if (value != 0) {
            option->setonly();
        } else {
            option->value(0);
        }
        break;
    }
    case ControlKind::ProgressBar:
        static_cast<Fl_Progress*>(control->second.widget)->value(static_cast<float>(value));
        // The bar moves while the program computes: show it now.
        showNewWindows();
        Fl::check();
        break;
    default:
        break;
    }
}

void FltkToolkit::addLine(int id, const std::string& text) {
    Control* control = find(id, ControlKind::ListView);
    if (control == nullptr) control = find(id, ControlKind::ChoiceList);
    if (control == nullptr) return;
    auto* list = static_cast<Fl_Hold_Browser*>(control->widget);
    const std::string plainRow = "@." + (text.empty() ? std::string(" ") : cp1252ToUtf8(text));
    list->add(plainRow.c_str());
    if (control->kind == ControlKind::ChoiceList && list->value() == 0) list->value(1);
}

int FltkToolkit::selectedLine(int id) {
    Control* control = find(id, ControlKind::ChoiceList);
    if (control == nullptr) return -1;
    return static_cast<Fl_Hold_Browser*>(control->widget)->value() - 1;
}

int FltkToolkit::textWidth(int id, const std::string& text) {
    const auto control = controls_.find(id);
    if (control == controls_.end() || !openX11Display()) return 0;
    // In the form's font, whatever font fitCaption gave the control.
    fl_font(control->second.widget->labelfont(), fontSizeOf(control->second));
    return layoutLength(static_cast<int>(std::ceil(fl_width(cp1252ToUtf8(text).c_str()))),
                        control->second.dpi);
}

bool FltkToolkit::textFits(int id, const std::string& text) {
    const Control* control = find(id, ControlKind::Label);
    if (control == nullptr || !openX11Display()) return false;
    return fittingFontSize(*control, cp1252ToUtf8(text)) > 0;
}

void FltkToolkit::onControl(Fl_Widget*, void* data) {
    const auto* control = static_cast<Control*>(data);
    control->toolkit->events_.push_back({EventKind::ControlEvent, control->id, control->window});
}

void FltkToolkit::onWindow(Fl_Widget*, void* data) {
    // FLTK calls a window's callback for its close box and for an Escape
    // that no control took; the window stays open either way. Escape in a
    // Dialog asks to close it, as its close box does.
    const auto* window = static_cast<Window*>(data);
    if (Fl::event() == FL_CLOSE) {
        window->toolkit->events_.push_back({EventKind::CloseRequest, -1, window->id});
    } else if (Fl::event_key() == FL_Escape) {
        window->toolkit->events_.push_back(
            {window->escapeCloses ? EventKind::CloseRequest : EventKind::EscapeKey, -1, window->id});
    }
}

int FltkToolkit::dispatch(int event, Fl_Window* target) {
    if (target != nullptr && isInput(event)) {
        Fl_Window* top = target->top_window();
        if (top != nullptr && top->callback() == onWindow) {
            auto* window = static_cast<Window*>(top->user_data());
            FltkToolkit& toolkit = *window->toolkit;
            if (toolkit.discardingInput_ || !window->inputEnabled) {
                // The close box still asks, to be answered once the program
                // waits again.
                if (event == FL_CLOSE) {
                    toolkit.events_.push_back({EventKind::CloseRequest, -1, window->id});
                }
                if (event == FL_PUSH && !toolkit.discardingInput_) toolkit.raiseWindowTakingInput();
                return 1;
            }
        }
    }
    return Fl::handle_(event, target);
}

void FltkToolkit::raiseWindowTakingInput() {
    for (auto window = windows_.rbegin(); window != windows_.rend(); ++window) {
        if (window->second.inputEnabled && window->second.shown) {
            window->second.widget->show();  // a window that is shown comes to the front
            return;
        }
    }
}

void FltkToolkit::setInputEnabled(int id, bool enabled) {
    const auto window = windows_.find(id);
    if (window != windows_.end()) window->second.inputEnabled = enabled;
}

void FltkToolkit::discardPendingInput() {
    // Everything the X server holds for the program arrives now and is
    // refused; drawing goes on as usual.
    discardingInput_ = true;
    if (openX11Display()) {
        syncX11Display();
        Fl::check();
    }
    discardingInput_ = false;
    events_.erase(std::remove_if(events_.begin(), events_.end(),
                                 [](const Event& event) { return event.kind != EventKind::CloseRequest; }),
                  events_.end());
}

void FltkToolkit::showNewWindows() {
    for (auto& [id, window] : windows_) {
        if (!window.shown) {
            window.widget->show();
            if (window.framePlaced) placeFrameAt(*window.widget, window.x, window.y);
            if (window.content != window.widget) placeInWorkArea(window);
            window.shown = true;
        }
    }
}

EventKind FltkToolkit::waitEvent() {
    showNewWindows();
    while (events_.empty()) {
        if (Fl::first_window() == nullptr) {
            lastEvent_ = Event{};
            return EventKind::NoEvent;
        }
        Fl::wait();
    }
    lastEvent_ = events_.front();
    events_.pop_front();
    return lastEvent_.kind;
}

void FltkToolkit::messageBox(const std::string& title, const std::string& text) {
    if (!openX11Display()) {
        // Without a display the message can only go to the terminal.
        std::fprintf(stderr, "%s: %s\n", cp1252ToUtf8(title).c_str(), cp1252ToUtf8(text).c_str());
        return;
    }
    showNewWindows();
    Window* front = frontWindow();
    const ScreenArea over = front != nullptr ? frameOf(*front) : ScreenArea{};
    runMessageBox(cp1252ToUtf8(title), cp1252ToUtf8(text), dpi_, front != nullptr ? &over : nullptr);
}

FltkToolkit::Window* FltkToolkit::frontWindow(int except) {
    Window* front = nullptr;
    for (auto& [id, window] : windows_) {
        if (id != except && window.shown && (front == nullptr || window.opened > front->opened)) front = &window;
    }
    return front;
}

ScreenArea FltkToolkit::frameOf(Window& window) {
    const FrameExtents frame = frameExtentsOf(*window.widget);
    const Fl_Window& widget = *window.widget;
    return {widget.x() - frame.left, widget.y() - frame.top, widget.w() + frame.left + frame.right,
            widget.h() + frame.top + frame.bottom};
}

void FltkToolkit::placeInWorkArea(Window& window) {
    const FrameExtents frame = frameExtentsOf(*window.widget);
    ScreenArea work;
    Fl::screen_work_area(work.x, work.y, work.width, work.height);
    WindowPlacement placement = varerazezidedev::placeInWorkArea(
        window.contentWidth, window.contentHeight, work, frame, Fl::scrollbar_size());
    const auto over = windows_.find(window.over);
    if (over != windows_.end() && over->second.shown && !placement.scrolls) {
        const ScreenPoint corner =
            centreOver(frameOf(over->second), placement.clientWidth + frame.left + frame.right,
                       placement.clientHeight + frame.top + frame.bottom, work);
        placement.frameX = corner.x;
        placement.frameY = corner.y;
    }
    Fl_Window& widget = *window.widget;
    widget.size_range(placement.clientWidth, placement.clientHeight, placement.clientWidth,
                      placement.clientHeight);
    placeFixedFrameAt(widget, placement.frameX, placement.frameY, placement.clientWidth,
                      placement.clientHeight, frame);
    window.content->resize(0, 0, placement.clientWidth, placement.clientHeight);
}

bool FltkToolkit::loadPicture(const std::string& file) {
    std::unique_ptr<Fl_Image> picture = std::make_unique<Fl_JPEG_Image>(file.c_str());
    if (picture->fail() != 0) picture = std::make_unique<Fl_BMP_Image>(file.c_str());
    if (picture->fail() != 0) return false;
    picture_ = std::move(picture);
    return true;
}

bool FltkToolkit::initKeyboard() {
    freeXkbKeyboardMap(keyboardMap_);
    keyboardMap_ = readXkbKeyboardMap();
    return keyboardMap_ != nullptr;
}

void FltkToolkit::releaseKeyboard() {
    freeXkbKeyboardMap(keyboardMap_);
    keyboardMap_ = nullptr;
}

}  // namespace varerazezidedev
