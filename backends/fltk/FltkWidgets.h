#pragma once
// The FLTK widgets that give the program's controls their Windows-like
// look and input rules. Texts are UTF-8 here.

#include <FL/Fl_Box.H>
#include <FL/Fl_Hold_Browser.H>

#include <string>
#include <vector>
#include <FL/Fl_Input.H>
#include <FL/Fl_Toggle_Button.H>
#include <FL/Fl_Widget.H>
#include <FL/Enumerations.H>

#include <memory>
#include <string>

#include "toolkit/Toolkit.h"

namespace varerazezidedev {

// A line of text on the window's colour, at the top of its box like a
// Windows static text, left, centred or right, clipped, never wrapped
// unless asked. The whole box is painted, so a shorter new text leaves no
// remains, and '@' is an ordinary character.
class TextLabel : public Fl_Box {
public:
    TextLabel(int x, int y, int width, int height, Fl_Align alignment, bool wrap = false);
    void setText(const std::string& utf8Text);
    const std::string& text() const { return text_; }

protected:
    void draw() override;

private:
    std::string text_;
    Fl_Align textAlignment_;
};

// A group box: an engraved rectangle whose caption interrupts its top edge
// at the left, as Windows draws it, its spacing scaled to `dpi`. Takes no
// events and no focus.
class GroupFrame : public Fl_Widget {
public:
    GroupFrame(int x, int y, int width, int height, const std::string& utf8Caption, int dpi);
    // Where the caption begins, from the frame's left edge, in pixels.
    int captionIndent() const;
    const std::string& caption() const { return caption_; }

protected:
    void draw() override;

private:
    std::string caption_;
    int dpi_;
};

// A picture at its own size at 96 DPI, owned by the view.
class PictureView : public Fl_Box {
public:
    PictureView(int x, int y, int width, int height);
    // Shows a copy of the picture and takes its size: the picture's own,
    // pixel for pixel, at 96 DPI; above, larger in proportion and smoothed.
    void showPicture(Fl_Image& picture, int dpi);

private:
    std::unique_ptr<Fl_Image> picture_;
};

// A button whose look toggles at each click, pressed by the mouse, by the
// space bar and, as on Windows, by Return while it has the focus.
class PushButton : public Fl_Toggle_Button {
public:
    PushButton(int x, int y, int width, int height);
    int handle(int event) override;
};

// A one-line field with a sunken border that applies its rule to every key
// press and paste: capitals in place of small letters, or nothing at all
// unless the text is digits only. Navigation and editing keys pass as they
// are.
class RuleInput : public Fl_Input {
public:
    RuleInput(int x, int y, int width, int height, EditRule rule);
    int handle(int event) override;

private:
    EditRule rule_;
};

// A list from which one row is chosen: a click or the arrow keys select a
// row, a double click on a row or Return chooses the selected one, which
// alone calls the callback.
class ChoiceBrowser : public Fl_Hold_Browser {
public:
    ChoiceBrowser(int x, int y, int width, int height);
    int handle(int event) override;
};

class TableBrowser;

// The headings of a choice table, a strip above its rows: each heading
// over its column, moved sideways as the rows scroll.
class ColumnHeadings : public Fl_Widget {
public:
    ColumnHeadings(int x, int y, int width, int height);
    void draw() override;
    void table(const TableBrowser* rows) { rows_ = rows; }

private:
    const TableBrowser* rows_ = nullptr;
};

// A choice list in columns (a choice table): rows of cells separated by
// tabs, each column as wide as its widest text, the headings included, so
// that no cell is cut; wider than the list, it scrolls sideways.
class TableBrowser : public ChoiceBrowser {
public:
    TableBrowser(int x, int y, int width, int height, ColumnHeadings* headings,
                 std::vector<std::string> utf8Headings, int cellMargin);
    // Appends a row of UTF-8 cells, widening the columns they need.
    void addRow(const std::vector<std::string>& utf8Cells);
    void draw() override;

    // For the headings: their texts, the columns' widths, and where the
    // first column's text begins on the screen now.
    const std::vector<std::string>& headings() const { return headings_; }
    const std::vector<int>& columnWidths() const { return widths_; }
    int firstColumnX() const;
    int textLeft() const { return textLeft_; }

private:
    void widen(std::size_t column, const std::string& utf8Text, Fl_Font font);
    ColumnHeadings* headingStrip_;
    std::vector<std::string> headings_;
    std::vector<int> widths_;  // ends with 0, as column_widths wants it
    int cellMargin_;
    int drawnOffset_ = -1;
    int textLeft_ = 3;  // the browser draws a cell's text this far into its column
};

}  // namespace varerazezidedev
