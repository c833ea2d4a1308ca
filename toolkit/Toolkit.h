#pragma once
// The window toolkit as the program uses it: numbered windows and controls,
// texts and states, modal message boxes and one event at a time.
//
// Every text that crosses this interface is Windows-1252, one byte per
// character; a backend converts to its own encoding at its boundary.
// A character that the user typed or pasted and that Windows-1252 cannot
// hold ("Ł", "ź", "−", an emoji) reaches the program as the substitute
// byte SUB (1A), one for each such character, never as a look-alike
// ("L", "z") or "?": every backend converts through codePointToCp1252 or
// utf8ToCp1252 (platform/Cp1252.h), and the run refuses such an entry and
// names the place of the character.
// Positions and sizes are pixels: of the window's client area for controls,
// of the screen for windows. A control identifier is unique across all
// windows. Controls created after `openWindow` go into that window.
//
// Backends: GTK (Linux), Win32 (Windows), and a scripted one for the
// tests. The command line needs none: the run shows nothing itself.

#include <cstddef>
#include <string>
#include <vector>

namespace varerazezidedev {

// The largest picture file `loadPicture` reads: the time-zone map of some
// 220 KB, and room for a far finer one.
constexpr std::size_t longestPictureFile = 16 * 1024 * 1024;

enum class WindowKind {
    Resizable,     // resizable, close box, placed at (x, y)
    FixedCentred,  // fixed size, close box, centred on the screen (x, y unused)
    Dialog,        // fixed size, close box, centred on the program's window in front
                   // (within the screen's work area; on the screen where none is
                   // open), and Escape asks to close it as the close box does
};

enum class LabelAlignment { Left, Centre, Right };

enum class EditRule {
    AnyText,
    UpperCase,   // typed letters become capitals (umlauts included)
    DigitsOnly,  // only the digits 0 to 9 are accepted
};

enum class EventKind {
    NoEvent,       // nothing the program acts on
    CloseRequest,  // a window's close box was used; the window stays open
    ControlEvent,  // a control was clicked or typed into: see eventControl()
    EscapeKey,     // Escape was pressed in a window other than a Dialog (see
                   // eventWindow()) and no control took it; the window stays open
};

class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Opens window `id` with a client area of width x height; a window of
    // the same id that is open is closed first. False when it cannot be
    // opened.
    virtual bool openWindow(int id, int x, int y, int width, int height,
                            const std::string& title, WindowKind kind) = 0;

    virtual void createLabel(int id, int x, int y, int width, int height,
                             const std::string& text, LabelAlignment alignment) = 0;
    // One line, scrolling sideways, sunken border.
    virtual void createEditField(int id, int x, int y, int width, int height,
                                 const std::string& text, EditRule rule) = 0;
    virtual void createCheckBox(int id, int x, int y, int width, int height,
                                const std::string& caption) = 0;
    virtual void createFrame(int id, int x, int y, int width, int height,
                             const std::string& caption) = 0;
    // Option buttons created one right after another form one exclusive
    // group; any other control created in between ends the group.
    virtual void createOptionButton(int id, int x, int y, int width, int height,
                                    const std::string& caption) = 0;
    // A push button whose look toggles between raised and pressed at each
    // click; every click is a control event.
    virtual void createButton(int id, int x, int y, int width, int height,
                              const std::string& caption) = 0;
    virtual void createProgressBar(int id, int x, int y, int width, int height,
                                   int minimum, int maximum) = 0;
    // A list of text rows with a vertical scroll bar.
    virtual void createListView(int id, int x, int y, int width, int height) = 0;
    // A list of text rows from which the user chooses one: a click or the
    // arrow keys select a row, a double click on a row or Return chooses the
    // selected one, a control event of the list. The first row added is
    // selected.
    virtual void createChoiceList(int id, int x, int y, int width, int height) = 0;
    // A choice list in columns, a heading above each: its rows are added
    // with addRow, one cell a column, and chosen as in a choice list
    // (selectedLine, the same events). Each column is as wide as its widest
    // text, heading included, so that no cell is cut; where the columns
    // are wider than the list, it scrolls sideways with a scroll bar, the
    // headings with it. The headings stay in view as the rows scroll.
    virtual void createChoiceTable(int id, int x, int y, int width, int height,
                                   const std::vector<std::string>& headings) = 0;
    // Shows the picture of the last successful `loadPicture`, unscaled at its
    // own size; width and height are only a request.
    virtual void createPictureView(int id, int x, int y, int width, int height) = 0;

    // The whole text of an edit field.
    virtual std::string getText(int id) = 0;
    // Replaces the text of a label or an edit field (under no edit rule:
    // the program's own text).
    virtual void setText(int id, const std::string& text) = 0;
    // 1 when a check box or option button is selected, else 0.
    virtual int getState(int id) = 0;
    // Check box or option button: 1 selects it (and deselects the other
    // options of its group), 0 clears it. Progress bar: the position, shown
    // at once.
    virtual void setState(int id, int value) = 0;
    // Appends a row to a list view or a choice list.
    virtual void addLine(int id, const std::string& text) = 0;
    // Appends a row to a choice table: its cells, one a column; missing
    // cells are empty, extra ones are dropped.
    virtual void addRow(int id, const std::vector<std::string>& cells) = 0;
    // The selected row of a choice list, counted from 0; -1 when none is.
    virtual int selectedLine(int id) = 0;
    // The name a screen reader says for a control that shows no text of its
    // own (a progress bar, a list view, a choice list), Windows-1252. The others are named
    // by their text, an edit field by the label created just before it. A
    // toolkit without a screen reader's interface has nothing to do.
    virtual void setAccessibleName(int /*id*/, const std::string& /*name*/) {}
    // The width in pixels that the text takes in the font of control `id`.
    virtual int textWidth(int id, const std::string& text) = 0;
    // Whether label `id` would show the text whole: in its font, or in the
    // smaller one that a label takes for a text too wide for it, down to
    // the smallest font the toolkit draws a text in (three quarters of the
    // form's). A text that fits not even then is drawn in the form's font
    // and cut at the label's edge.
    virtual bool textFits(int id, const std::string& text) = 0;

    // Blocks until the next event of any of the program's windows.
    virtual EventKind waitEvent() = 0;
    // The control of the last ControlEvent.
    virtual int eventControl() = 0;
    // The window of the last CloseRequest or EscapeKey.
    virtual int eventWindow() = 0;

    virtual void closeWindow(int id) = 0;

    // Whether window `id` takes the user's clicks and keys. A window that
    // takes none still shows and repaints as before, but its controls do
    // nothing and nothing done to them is kept for later. Its close box
    // still asks: a person who closes a busy program wants it to end, once
    // it is done, so the close request is kept for the next waitEvent.
    // Every window takes input when it is opened.
    virtual void setInputEnabled(int id, bool enabled) = 0;
    // Drops the clicks and keys that reached the program's windows while
    // it was not waiting for events, and every event not yet fetched by
    // waitEvent but close requests: none of them acts, now or later.
    virtual void discardPendingInput() = 0;

    // Modal over the program's windows, one OK button, no icon, centred on
    // the program's window in front (the one opened last that is still
    // open); returns when the user has confirmed it.
    virtual void messageBox(const std::string& title, const std::string& text) = 0;

    // Reads a JPEG (or Windows bitmap) picture from a file given as a UTF-8
    // path, only a regular file of at most `longestPictureFile` bytes (read
    // through readWholeFile, platform/FileNames.h). False when it cannot be
    // read or is no such picture.
    virtual bool loadPicture(const std::string& file) = 0;

    // Opens the system keyboard for direct reading, as a check only: the
    // keyboard is never read. False when it cannot be opened.
    virtual bool initKeyboard() = 0;
    // Releases what initKeyboard opened; called once at the end.
    virtual void releaseKeyboard() = 0;
};

}  // namespace varerazezidedev
