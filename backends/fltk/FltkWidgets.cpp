#include "backends/fltk/FltkWidgets.h"

#include <algorithm>
#include <cmath>

#include <FL/Fl.H>
#include <FL/Fl_Image.H>
#include <FL/fl_draw.H>

#include "backends/fltk/DisplayScale.h"
#include "backends/fltk/EditRules.h"

namespace varerazezidedev {

TextLabel::TextLabel(int x, int y, int width, int height, Fl_Align alignment, bool wrap)
    : Fl_Box(FL_FLAT_BOX, x, y, width, height, nullptr),
      textAlignment_(alignment | FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_CLIP |
                     (wrap ? FL_ALIGN_WRAP : 0)) {
    clear_visible_focus();
}

void TextLabel::setText(const std::string& utf8Text) {
    text_ = utf8Text;
    redraw();
}

void TextLabel::draw() {
    draw_box();
    fl_font(labelfont(), labelsize());
    // active_r() also looks at the parents, so a label in a deactivated group is greyed too.
    fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
    fl_push_clip(x(), y(), w(), h());
    fl_draw(text_.c_str(), x(), y(), w(), h(), textAlignment_, nullptr, 0);
    fl_pop_clip();
}

namespace {
// Where the caption of a group box begins, and the blank on either side of
// it that keeps the frame line off the letters, in pixels at 96 DPI.
constexpr int layoutCaptionIndent = 8;
constexpr int layoutCaptionMargin = 2;
}  // namespace

GroupFrame::GroupFrame(int x, int y, int width, int height, const std::string& utf8Caption,
                       int dpi)
    : Fl_Widget(x, y, width, height, nullptr), caption_(utf8Caption), dpi_(dpi) {
    box(FL_NO_BOX);
    clear_visible_focus();
}

int GroupFrame::captionIndent() const { return scaledLength(layoutCaptionIndent, dpi_); }

void GroupFrame::draw() {
    const int captionIndent = this->captionIndent();
    const int captionMargin = scaledLength(layoutCaptionMargin, dpi_);
    fl_font(labelfont(), labelsize());
    // The line runs through the middle of the caption's height. With a font height of 14 it lies 7
    // pixels down, and the frame is 7 shorter so that its bottom edge stays put.
    const int lineTop = y() + fl_height() / 2;
    fl_draw_box(FL_ENGRAVED_FRAME, x(), lineTop, w(), h() - (lineTop - y()), color());
    if (caption_.empty()) return;
    const int captionWidth = static_cast<int>(fl_width(caption_.c_str()));
    fl_color(color());
    // Paints over the frame line, so it must follow the frame and precede the text. At 96 DPI a
    // caption 40 wide clears 44 pixels from x() + 6.
    fl_rectf(x() + captionIndent - captionMargin, y(), captionWidth + 2 * captionMargin, fl_height());
    fl_color(labelcolor());
    fl_draw(caption_.c_str(), x() + captionIndent, y() + fl_height() - fl_descent());
}

PictureView::PictureView(int x, int y, int width, int height)
    : Fl_Box(FL_NO_BOX, x, y, width, height, nullptr) {
    clear_visible_focus();
}

void PictureView::showPicture(Fl_Image& picture, int dpi) {
    if (dpi == layoutDpi) {
        picture_.reset(picture.copy());
    } else {
        // A setting for the whole program, which must be made before the copy that uses it.
        Fl_Image::RGB_scaling(FL_RGB_SCALING_BILINEAR);
        picture_.reset(picture.copy(scaledLength(picture.w(), dpi), scaledLength(picture.h(), dpi)));
    }
    size(picture_->w(), picture_->h());
    // The box only borrows the pointer; picture_ keeps the copy alive. Until this call the box may
    // still point to the picture that reset() destroyed.
    image(picture_.get());
    redraw();
}

PushButton::PushButton(int x, int y, int width, int height)
    : Fl_Toggle_Button(x, y, width, height, nullptr) {}

int PushButton::handle(int event) {
    const bool enter = Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter;
    if (event == FL_KEYBOARD && Fl::focus() == this && enter &&
        !(Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META))) {
        value(!value());
        set_changed();
        do_callback();
        return 1;
    }
    return Fl_Toggle_Button::handle(event);
}

RuleInput::RuleInput(int x, int y, int width, int height, EditRule rule)
    : Fl_Input(x, y, width, height, nullptr), rule_(rule) {
    box(FL_DOWN_BOX);
}

int RuleInput::handle(int event) {
    // The unsigned cast lets UTF-8 lead bytes such as 0xC3 count as typed; Backspace (0x08) and
    // Delete (0x7F) do not.
    const bool typed = event == FL_KEYBOARD && Fl::event_length() > 0 &&
                       static_cast<unsigned char>(Fl::event_text()[0]) >= 0x20 &&
                       Fl::event_text()[0] != 0x7F;
    if (rule_ == EditRule::AnyText || !(typed || event == FL_PASTE)) {
        return Fl_Input::handle(event);
    }
    const std::string text(Fl::event_text(), static_cast<std::size_t>(Fl::event_length()));
    if (rule_ == EditRule::DigitsOnly) {
        // Pasting "12a" inserts nothing, not even the 12; returning 1 tells FLTK the event was
        // used.
        if (!isDigitsOnly(text)) return 1;  // refused whole, the field stays as it was
        return Fl_Input::handle(event);
    }
    // Upper case: the field inserts the capitals in place of the event's
    // text, with all its own handling of selection, undo and callbacks.
    std::string capitals = upperCaseUtf8(text);
    char* const eventText = Fl::e_text;
    const int eventLength = Fl::e_length;
    Fl::e_text = capitals.data();
    Fl::e_length = static_cast<int>(capitals.size());
    const int handled = Fl_Input::handle(event);
    // Must be restored before returning, since capitals and its buffer end with this function.
    Fl::e_text = eventText;
    Fl::e_length = eventLength;
    return handled;
}

ChoiceBrowser::ChoiceBrowser(int x, int y, int width, int height)
    : Fl_Hold_Browser(x, y, width, height) {
    when(FL_WHEN_NEVER);
}

ColumnHeadings::ColumnHeadings(int x, int y, int width, int height) : Fl_Widget(x, y, width, height) {
    box(FL_THIN_UP_BOX);
    clear_visible_focus();
}

void ColumnHeadings::draw() {
    draw_box();
    if (rows_ == nullptr) return;
    fl_push_clip(x() + Fl::box_dx(box()), y(), w() - Fl::box_dw(box()), h());
    fl_font(labelfont() | FL_BOLD, labelsize());
    fl_color(labelcolor());
    int left = rows_->firstColumnX();
    const std::vector<int>& widths = rows_->columnWidths();
    for (std::size_t i = 0; i < rows_->headings().size() && i < widths.size(); ++i) {
        fl_draw(rows_->headings()[i].c_str(), left + rows_->textLeft(), y(), widths[i], h(),
                FL_ALIGN_LEFT | FL_ALIGN_INSIDE, nullptr, 0);
        left += widths[i];
    }
    fl_pop_clip();
}

TableBrowser::TableBrowser(int x, int y, int width, int height, ColumnHeadings* headings,
                           std::vector<std::string> utf8Headings, int cellMargin)
    : ChoiceBrowser(x, y, width, height),
      headingStrip_(headings),
      headings_(std::move(utf8Headings)),
      widths_(headings_.size() + 1, 0),
      cellMargin_(cellMargin) {
    column_char('\t');
    headingStrip_->table(this);
}

void TableBrowser::widen(std::size_t column, const std::string& utf8Text, Fl_Font font) {
    fl_font(font, textsize());
    const int needed = static_cast<int>(std::ceil(fl_width(utf8Text.c_str()))) + 2 * textLeft_ + cellMargin_;
    widths_[column] = std::max(widths_[column], needed);
}

void TableBrowser::addRow(const std::vector<std::string>& utf8Cells) {
    if (widths_.size() > 1 && widths_[0] == 0) {
        for (std::size_t i = 0; i < headings_.size(); ++i) widen(i, headings_[i], textfont() | FL_BOLD);
    }
    std::string row;
    for (std::size_t i = 0; i < headings_.size(); ++i) {
        const std::string cell = i < utf8Cells.size() && !utf8Cells[i].empty() ? utf8Cells[i] : " ";
        widen(i, cell, textfont());
        // "@." ends the browser's formatting before each cell's text.
        row += (i == 0 ? "@." : "\t@.") + cell;
    }
    // The widths are the vector's, which column_widths keeps a pointer to.
    column_widths(widths_.data());
    add(row.c_str());
    headingStrip_->redraw();
}

int TableBrowser::firstColumnX() const {
    int bx = 0, by = 0, bw = 0, bh = 0;
    bbox(bx, by, bw, bh);
    return bx - hposition();
}

void TableBrowser::draw() {
    ChoiceBrowser::draw();
    if (drawnOffset_ != hposition()) {
        drawnOffset_ = hposition();
        headingStrip_->redraw();
    }
}

int ChoiceBrowser::handle(int event) {
    if (event == FL_KEYBOARD && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
        if (value() > 0) do_callback();
        return 1;
    }
    const int used = Fl_Hold_Browser::handle(event);
    if (event == FL_PUSH && Fl::event_clicks() > 0 && value() > 0) do_callback();
    return used;
}

}  // namespace varerazezidedev
