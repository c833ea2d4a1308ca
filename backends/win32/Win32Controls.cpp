// The controls of the Win32 toolkit: making them at the window's scale in
// a font their text fits, and their texts and states.

#include "backends/win32/Win32Toolkit.h"

#include <commctrl.h>
#include <ole2.h>
#include <olectl.h>

#include <algorithm>
#include <vector>

#include "backends/win32/Win32Common.h"
#include "platform/WideText.h"

namespace varerazezidedev {

using namespace win32;

namespace {

DWORD labelStyleOf(LabelAlignment alignment) {
    switch (alignment) {
    case LabelAlignment::Centre: return SS_CENTER;
    case LabelAlignment::Right: return SS_RIGHT;
    case LabelAlignment::Left: break;
    }
    // A left-aligned text is cut at the label's right edge rather than
    // wrapped onto a second line that the label's height would hide.
    return SS_LEFTNOWORDWRAP;
}

}  // namespace

// --- Controls --------------------------------------------------------------

HWND Win32Toolkit::createControl(int id, ControlKind kind, const wchar_t* className, DWORD style,
                                 DWORD extendedStyle, int x, int y, int width, int height,
                                 const std::string& text) {
    auto window = windows_.find(currentWindow_);
    if (window == windows_.end()) return nullptr;

    // A run of option buttons is one group of the dialog manager: its first
    // option starts the group, and every other control starts a group of
    // its own, so the run ends at the next control whatever its kind.
    bool isOption = kind == ControlKind::OptionButton;
    bool startsRun = isOption && !lastCreatedWasOption_;
    if (!isOption || startsRun) style |= WS_GROUP;
    if (startsRun) ++optionGroups_;
    lastCreatedWasOption_ = isOption;

    const int windowId = currentWindow_;
    HWND handle = CreateWindowExW(
        extendedStyle, className, cp1252ToWide(text).c_str(), WS_CHILD | WS_VISIBLE | style,
        scaled(x, windowId) - window->second.scrollX, scaled(y, windowId) - window->second.scrollY,
        scaled(width, windowId), scaled(height, windowId), window->second.handle,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id + childIdOffset)), instance_, nullptr);
    if (!handle) return nullptr;

    Control& control = controls_[id];
    if (control.bitmap) DeleteObject(control.bitmap);
    if (control.ownFont) DeleteObject(control.ownFont);
    control = Control{handle, windowId, kind, isOption ? optionGroups_ : 0, nullptr,
                      RECT{x, y, width, height}, nullptr};
    fitFont(control);
    return handle;
}

int Win32Toolkit::textRoom(int id) const {
    auto control = controls_.find(id);
    if (control == controls_.end()) return 0;
    const Control& c = control->second;
    const int width = scaled(c.layout.right, c.window);
    switch (c.kind) {
    case ControlKind::Label: return width;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: return width - scaled(checkBoxRoom, c.window);
    case ControlKind::Frame: return width - scaled(frameCaptionEdges, c.window);
    default: return 0;
    }
}

// The font height at which `text` fits the control's room: the form's, or
// a smaller one down to smallestFontPercent; 0 where it fits not even then.
int Win32Toolkit::fittingFontHeight(const Control& control, const std::wstring& text) const {
    const Window& window = windows_.at(control.window);
    const int height = fontHeightAt(window.dpi);
    int id = -1;
    controlOf(control.handle, &id);
    const int room = textRoom(id);
    if (room <= 0 || text.empty()) return height;
    // Measured as the control draws it: DrawText with the control's format,
    // as far as the drawn letters reach.
    HDC dc = GetDC(control.handle);
    const UINT format = drawTextFormatOf(control.handle);
    int fitting = 0;
    if (pixelWidth(dc, window.font, text, format, room) <= room) {
        fitting = height;
    } else {
        const int smallest = height * smallestFontPercent / 100;
        for (int smaller = height - 1; smaller >= smallest; --smaller) {
            HFONT font = makeFont(smaller);
            const bool fits = pixelWidth(dc, font, text, format, room) <= room;
            DeleteObject(font);
            if (fits) {
                fitting = smaller;
                break;
            }
        }
    }
    ReleaseDC(control.handle, dc);
    return fitting;
}

// The height the control's own text is drawn at: the fitting one, or the
// form's where the text fits not even at the smallest.
int Win32Toolkit::fittingFontHeight(const Control& control) const {
    const int fitting = fittingFontHeight(control, windowText(control.handle));
    return fitting > 0 ? fitting : fontHeightAt(windows_.at(control.window).dpi);
}

bool Win32Toolkit::textFits(int id, const std::string& text) {
    auto control = controls_.find(id);
    if (control == controls_.end() || control->second.kind != ControlKind::Label) return false;
    return fittingFontHeight(control->second, cp1252ToWide(text)) > 0;
}

// Draws the control's text at `height`: in the form's font, or in a
// smaller one of its own.
void Win32Toolkit::setFontHeight(Control& control, int height) {
    const Window& window = windows_.at(control.window);
    HFONT chosen = height == fontHeightAt(window.dpi) ? window.font : makeFont(height);
    SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(chosen), TRUE);
    if (control.ownFont && control.ownFont != chosen) DeleteObject(control.ownFont);
    control.ownFont = chosen == window.font ? nullptr : chosen;
}

// Gives the control the form's font, or a smaller one where its text would
// be cut otherwise. The options of one run ("nord" and "s\u00fcd", the two
// notations, the two documents) read as one choice: all of them take the
// smallest height that one of them needs.
void Win32Toolkit::fitFont(Control& control) {
    int height = fittingFontHeight(control);
    if (control.optionGroup == 0) {
        setFontHeight(control, height);
        return;
    }
    std::vector<Control*> run;
    for (auto& entry : controls_) {
        Control& other = entry.second;
        if (other.handle && other.window == control.window &&
            other.optionGroup == control.optionGroup) {
            if (&other != &control) height = std::min(height, fittingFontHeight(other));
            run.push_back(&other);
        }
    }
    if (std::find(run.begin(), run.end(), &control) == run.end()) run.push_back(&control);
    for (Control* member : run) setFontHeight(*member, height);
}

void Win32Toolkit::createLabel(int id, int x, int y, int width, int height,
                               const std::string& text, LabelAlignment alignment) {
    createControl(id, ControlKind::Label, L"STATIC", labelStyleOf(alignment) | SS_NOPREFIX, 0, x,
                  y, width, height, text);
}

void Win32Toolkit::createEditField(int id, int x, int y, int width, int height,
                                   const std::string& text, EditRule rule) {
    DWORD style = WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
    if (rule == EditRule::UpperCase) style |= ES_UPPERCASE;
    if (rule == EditRule::DigitsOnly) style |= ES_NUMBER;
    HWND handle = createControl(id, ControlKind::EditField, L"EDIT", style, WS_EX_CLIENTEDGE, x,
                                y, width, height, text);
    // Narrow margins, as the classic dialog font had them: the font's own
    // would scroll "2008" out of the 35-pixel year field.
    if (handle) {
        const int margin = scaled(editMargin, currentWindow_);
        SendMessageW(handle, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                     MAKELPARAM(margin, margin));
    }
}

void Win32Toolkit::createCheckBox(int id, int x, int y, int width, int height,
                                  const std::string& caption) {
    createControl(id, ControlKind::CheckBox, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0, x, y,
                  width, height, caption);
}

void Win32Toolkit::createFrame(int id, int x, int y, int width, int height,
                               const std::string& caption) {
    createControl(id, ControlKind::Frame, L"BUTTON", BS_GROUPBOX, 0, x, y, width, height,
                  caption);
}

void Win32Toolkit::createOptionButton(int id, int x, int y, int width, int height,
                                      const std::string& caption) {
    // Only the selected option of a group is a tab stop (see selectOption),
    // as in a dialog: an auto option button that gets the focus from the
    // keyboard selects itself, so a tab stop on every option would change
    // the choice while the user only moves through the form.
    bool startsRun = !lastCreatedWasOption_;
    createControl(id, ControlKind::OptionButton, L"BUTTON",
                  BS_AUTORADIOBUTTON | (startsRun ? WS_TABSTOP : 0), 0, x, y, width, height,
                  caption);
}

void Win32Toolkit::createButton(int id, int x, int y, int width, int height,
                                const std::string& caption) {
    createControl(id, ControlKind::Button, L"BUTTON",
                  WS_TABSTOP | BS_PUSHLIKE | BS_AUTOCHECKBOX | BS_MULTILINE, 0, x, y, width,
                  height, caption);
}

void Win32Toolkit::createProgressBar(int id, int x, int y, int width, int height, int minimum,
                                     int maximum) {
    HWND handle = createControl(id, ControlKind::ProgressBar, PROGRESS_CLASSW, 0, 0, x, y,
                                width, height, "");
    if (!handle) return;
    SendMessageW(handle, PBM_SETRANGE32, static_cast<WPARAM>(minimum),
                 static_cast<LPARAM>(maximum));
    SendMessageW(handle, PBM_SETPOS, static_cast<WPARAM>(minimum), 0);
}

void Win32Toolkit::createListView(int id, int x, int y, int width, int height) {
    createControl(id, ControlKind::ListView, L"LISTBOX",
                  WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS,
                  WS_EX_CLIENTEDGE, x, y, width, height, "");
}

void Win32Toolkit::createChoiceList(int id, int x, int y, int width, int height) {
    // LBS_NOTIFY: a double click is reported (LBN_DBLCLK).
    createControl(id, ControlKind::ChoiceList, L"LISTBOX",
                  WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY,
                  WS_EX_CLIENTEDGE, x, y, width, height, "");
}

void Win32Toolkit::createChoiceTable(int id, int x, int y, int width, int height,
                                     const std::vector<std::string>& headings) {
    // A list view in report view: a header with a heading a column, whole
    // rows selected, one at a time; it scrolls sideways where its columns
    // are wider than it.
    HWND handle = createControl(id, ControlKind::ChoiceTable, WC_LISTVIEWW,
                                WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                                WS_EX_CLIENTEDGE, x, y, width, height, "");
    if (!handle) return;
    SendMessageW(handle, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER,
                 LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    for (std::size_t i = 0; i < headings.size(); ++i) {
        std::wstring text = cp1252ToWide(headings[i]);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.cx = 50;
        column.pszText = text.data();
        column.iSubItem = static_cast<int>(i);
        SendMessageW(handle, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
    // The header is read to a screen reader by its headings; its own name
    // says what they are.
    HWND header = reinterpret_cast<HWND>(SendMessageW(handle, LVM_GETHEADER, 0, 0));
    if (header) SetWindowTextW(header, L"Spalten");
    std::vector<std::wstring>& kept = tableHeadings_[handle];
    kept.clear();
    for (const std::string& heading : headings) kept.push_back(cp1252ToWide(heading));
}

void Win32Toolkit::addRow(int id, const std::vector<std::string>& cells) {
    const auto control = controls_.find(id);
    if (control == controls_.end() || control->second.kind != ControlKind::ChoiceTable) return;
    HWND handle = control->second.handle;
    if (listsBeingFilled_.insert(handle).second) SendMessageW(handle, WM_SETREDRAW, FALSE, 0);
    const int columns = static_cast<int>(tableHeadings_[handle].size());
    const int row = static_cast<int>(SendMessageW(handle, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < columns; ++i) {
        std::wstring text = i < static_cast<int>(cells.size()) ? cp1252ToWide(cells[i]) : std::wstring();
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.iSubItem = i;
        item.pszText = text.data();
        SendMessageW(handle, i == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, i == 0 ? 0 : row,
                     reinterpret_cast<LPARAM>(&item));
    }
    if (row == 0) {
        LVITEMW state{};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(handle, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
    }
}

void Win32Toolkit::createPictureView(int id, int x, int y, int width, int height) {
    // The static control takes the size of the bitmap it is given.
    HWND handle = createControl(id, ControlKind::PictureView, L"STATIC", SS_BITMAP, 0, x, y,
                                width, height, "");
    if (!handle || !picture_) return;
    OLE_HANDLE pictureHandle = 0;
    if (FAILED(picture_->get_Handle(&pictureHandle)) || pictureHandle == 0) return;
    // The picture object keeps its own bitmap; the control gets a copy at
    // its window's DPI that lives as long as the control.
    HBITMAP bitmap =
        bitmapAtDpi(reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(pictureHandle)),
                    windowDpi(currentWindow_));
    if (!bitmap) return;
    controls_[id].bitmap = bitmap;
    SendMessageW(handle, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
}

// --- Texts and states ------------------------------------------------------

HWND Win32Toolkit::handleOf(int id) const {
    auto control = controls_.find(id);
    return control == controls_.end() ? nullptr : control->second.handle;
}

std::string Win32Toolkit::getText(int id) {
    HWND handle = handleOf(id);
    if (!handle) return {};
    return wideToCp1252(windowText(handle));
}

void Win32Toolkit::setText(int id, const std::string& text) {
    auto control = controls_.find(id);
    if (control == controls_.end()) return;
    HWND handle = control->second.handle;
    SetWindowTextW(handle, cp1252ToWide(text).c_str());
    fitFont(control->second);
    // The run does not return to the message loop until it has finished;
    // what it shows on the way is painted now.
    UpdateWindow(handle);
}

int Win32Toolkit::getState(int id) {
    HWND handle = handleOf(id);
    if (!handle) return 0;
    return SendMessageW(handle, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void Win32Toolkit::setState(int id, int value) {
    auto control = controls_.find(id);
    if (control == controls_.end()) return;
    HWND handle = control->second.handle;
    switch (control->second.kind) {
    case ControlKind::ProgressBar:
        SendMessageW(handle, PBM_SETPOS, static_cast<WPARAM>(value), 0);
        UpdateWindow(handle);
        break;
    case ControlKind::OptionButton:
        if (value) {
            selectOption(id);
        } else {
            SendMessageW(handle, BM_SETCHECK, BST_UNCHECKED, 0);
        }
        break;
    default:
        SendMessageW(handle, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    }
}

// Selects one option of its group, clears the others and makes it the
// group's one tab stop.
void Win32Toolkit::selectOption(int id) {
    const Control& chosen = controls_.at(id);
    for (auto& [otherId, other] : controls_) {
        if (other.kind != ControlKind::OptionButton || other.window != chosen.window ||
            other.optionGroup != chosen.optionGroup) {
            continue;
        }
        bool selected = otherId == id;
        SendMessageW(other.handle, BM_SETCHECK, selected ? BST_CHECKED : BST_UNCHECKED, 0);
        LONG_PTR style = GetWindowLongPtrW(other.handle, GWL_STYLE);
        style = selected ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        SetWindowLongPtrW(other.handle, GWL_STYLE, style);
    }
}

void Win32Toolkit::addLine(int id, const std::string& text) {
    HWND handle = handleOf(id);
    if (!handle) return;
    // A list redraws itself at every row it gets, which takes wine about
    // 4 ms a row; the rows added before the next wait are drawn together.
    if (listsBeingFilled_.insert(handle).second) SendMessageW(handle, WM_SETREDRAW, FALSE, 0);
    SendMessageW(handle, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(cp1252ToWide(text).c_str()));
    const auto control = controls_.find(id);
    if (control->second.kind == ControlKind::ChoiceList && SendMessageW(handle, LB_GETCURSEL, 0, 0) == LB_ERR) {
        SendMessageW(handle, LB_SETCURSEL, 0, 0);
    }
}

int Win32Toolkit::selectedLine(int id) {
    const auto control = controls_.find(id);
    if (control != controls_.end() && control->second.kind == ControlKind::ChoiceTable) {
        return static_cast<int>(SendMessageW(control->second.handle, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                             LVNI_SELECTED));
    }
    if (control == controls_.end() || control->second.kind != ControlKind::ChoiceList) return -1;
    const LRESULT selected = SendMessageW(control->second.handle, LB_GETCURSEL, 0, 0);
    return selected == LB_ERR ? -1 : static_cast<int>(selected);
}

void Win32Toolkit::setAccessibleName(int id, const std::string& name) {
    HWND handle = handleOf(id);
    if (handle) SetWindowTextW(handle, cp1252ToWide(name).c_str());
}

void Win32Toolkit::redrawFilledLists() {
    for (HWND list : listsBeingFilled_) {
        // A table's columns as wide as their widest text, heading or cell.
        const auto table = tableHeadings_.find(list);
        const int columns = table == tableHeadings_.end() ? 0 : static_cast<int>(table->second.size());
        for (int i = 0; i < columns; ++i) {
            SendMessageW(list, LVM_SETCOLUMNWIDTH, i, LVSCW_AUTOSIZE);
            const LRESULT cells = SendMessageW(list, LVM_GETCOLUMNWIDTH, i, 0);
            // The header draws its text with a margin of about a character
            // on either side.
            const LRESULT heading =
                SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(table->second[i].c_str())) +
                2 * SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(L"M"));
            SendMessageW(list, LVM_SETCOLUMNWIDTH, i, std::max(cells, heading));
        }
        SendMessageW(list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list, nullptr, TRUE);
    }
    listsBeingFilled_.clear();
}

}  // namespace varerazezidedev
