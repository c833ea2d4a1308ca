// The Win32 toolkit on a real display (wine under Xvfb, or Windows): window
// sizes, the controls' rules, option groups, the Tab order, events, the
// message box, pictures and the keyboard check. Keys and clicks are posted
// as the system would post them; a posted WM_CLOSE after them lets
// waitEvent return once they have all been handled.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <utility>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "backends/win32/Win32Toolkit.h"
#include "form/MainForm.h"
#include "form/RunNotices.h"
#include "platform/Cp1252.h"
#include "platform/WideText.h"
#include "toolkit/ControlIds.h"

namespace varerazezidedev {
namespace {

// Polls `found` until it gives something or a minute has passed: long
// enough for a machine under full load, and a working toolkit answers at once.
template <typename Find>
auto waitFor(Find found) -> decltype(found()) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    auto result = found();
    while (!result && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        result = found();
    }
    return result;
}

// --- What the user sees: widths of drawn texts ---------------------------------

// The width of a control's text in the font the control draws it with.
int drawnTextWidth(HWND control) {
    wchar_t text[512] = {};
    int length = GetWindowTextW(control, text, 512);
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text, length, &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size.cx;
}

// Whether the control, drawn as it draws itself, puts ink into the last
// two columns of its client area: its text is cut there.
bool inkAtRightEdge(HWND control) {
    RECT client;
    GetClientRect(control, &client);
    HDC screen = GetDC(control);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(dc, bitmap);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    bool ink = false;
    for (int x = client.right - 2; x < client.right; ++x) {
        for (int y = 0; y < client.bottom; ++y) {
            const COLORREF pixel = GetPixel(dc, x, y);
            if (std::max({GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)}) < 128) ink = true;
        }
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(control, screen);
    return ink;
}

// The height of the font a control draws its text with, in pixels.
int fontHeight(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return std::abs(font.lfHeight);
}

int clientWidth(HWND window) {
    RECT rect;
    GetClientRect(window, &rect);
    return rect.right;
}

constexpr int testWindow = 7;

struct SeenEvent {
    EventKind kind;
    int window;
    int control;
};

class Win32ToolkitTest : public ::testing::Test {
protected:
    Win32Toolkit toolkit{GetModuleHandleA(nullptr)};

    // Every event up to the close request posted last.
    std::vector<SeenEvent> eventsUntilClose(int windowId) {
        PostMessageA(toolkit.windowHandle(windowId), WM_CLOSE, 0, 0);
        std::vector<SeenEvent> events;
        for (;;) {
            EventKind kind = toolkit.waitEvent();
            if (kind == EventKind::CloseRequest && toolkit.eventWindow() == windowId) return events;
            const bool windowEvent = kind == EventKind::CloseRequest || kind == EventKind::EscapeKey;
            events.push_back({kind, windowEvent ? toolkit.eventWindow() : -1,
                              kind == EventKind::ControlEvent ? toolkit.eventControl() : -1});
        }
    }

    // Characters as the keyboard gives them, whatever the ANSI code page.
    void typeInto(int fieldId, const std::wstring& text) {
        for (wchar_t c : text) PostMessageW(toolkit.controlHandle(fieldId), WM_CHAR, c, 1);
    }

    bool checked(int id) {
        return SendMessageA(toolkit.controlHandle(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    // The main form's kinds of control, in a window of its own.
    void buildSmallForm() {
        ASSERT_TRUE(toolkit.openWindow(testWindow, 0, 0, 325, 200, " Probe", WindowKind::Resizable));
        toolkit.createLabel(1, 5, 15, 60, 20, "Ortsname", LabelAlignment::Right);
        toolkit.createEditField(2, 75, 10, 230, 20, "", EditRule::UpperCase);
        toolkit.createEditField(3, 75, 35, 35, 20, "2008", EditRule::DigitsOnly);
        toolkit.createCheckBox(4, 275, 30, 30, 30, "Ja");
        toolkit.createFrame(5, 5, 60, 315, 60, "geografische Koordinaten");
        toolkit.createOptionButton(6, 95, 80, 100, 15, "im 10 er - System");
        toolkit.createOptionButton(7, 215, 80, 100, 15, "im 60 er - System ");
        toolkit.setState(7, 1);
        toolkit.createEditField(8, 125, 100, 70, 20, "", EditRule::AnyText);
        toolkit.createOptionButton(9, 215, 100, 40, 20, "nord");
        toolkit.createOptionButton(10, 265, 100, 40, 20, "s\xfc" "d");
        toolkit.setState(9, 1);
        toolkit.createButton(11, 15, 130, 90, 25, "Berechnen");
        toolkit.createProgressBar(12, 5, 170, 315, 20, 1, 370);
        toolkit.createButton(13, 120, 130, 90, 25, "Ende");
    }
};

TEST_F(Win32ToolkitTest, WindowsGetTheirClientSizeAndPlace) {
    ASSERT_TRUE(toolkit.openWindow(0, 0, 0, 325, 420, " Varerazezidedev", WindowKind::Resizable));
    ASSERT_TRUE(toolkit.openWindow(4, 0, 0, 1020, 707, "Zeitzonenkarte", WindowKind::FixedCentred));

    HWND form = toolkit.windowHandle(0);
    RECT client, outer;
    GetClientRect(form, &client);
    GetWindowRect(form, &outer);
    EXPECT_EQ(client.right, 325);
    EXPECT_EQ(client.bottom, 420);
    EXPECT_EQ(outer.left, 0);
    EXPECT_EQ(outer.top, 0);
    EXPECT_TRUE(GetWindowLongA(form, GWL_STYLE) & WS_THICKFRAME);

    HWND map = toolkit.windowHandle(4);
    GetClientRect(map, &client);
    GetWindowRect(map, &outer);
    EXPECT_EQ(client.right, 1020);
    EXPECT_EQ(client.bottom, 707);
    int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    EXPECT_NEAR(outer.left, screenWidth - outer.right, 1);
    EXPECT_NEAR(outer.top, screenHeight - outer.bottom, 1);
    EXPECT_FALSE(GetWindowLongA(map, GWL_STYLE) & WS_THICKFRAME);

    char title[64];
    GetWindowTextA(form, title, sizeof title);
    EXPECT_STREQ(title, " Varerazezidedev");

    // Opening an open id replaces the window.
    ASSERT_TRUE(toolkit.openWindow(0, 0, 0, 325, 420, " Varerazezidedev", WindowKind::Resizable));
    EXPECT_FALSE(IsWindow(form));
    toolkit.closeWindow(4);
    EXPECT_FALSE(IsWindow(map));
}

// The program's texts are Windows-1252 bytes; they must reach the controls
// as the characters they stand for and come back unchanged, whatever the
// system's ANSI code page (the test runs under 1252 and 1251).
TEST_F(Win32ToolkitTest, TextsStayWindows1252BothWays) {
    std::printf("ANSI code page %u\n", GetACP());
    ASSERT_TRUE(toolkit.openWindow(testWindow, 0, 0, 300, 100, "L\xe4ngengrad", WindowKind::Resizable));
    std::string everyByte;
    for (int c = 0x20; c <= 0xff; ++c) {
        if (c != 0x81 && c != 0x8d && c != 0x8f && c != 0x90 && c != 0x9d) everyByte += static_cast<char>(c);
    }
    toolkit.createEditField(1, 5, 5, 290, 20, everyByte, EditRule::AnyText);
    toolkit.createLabel(2, 5, 30, 290, 20, "", LabelAlignment::Left);
    toolkit.setText(2, "letzte Programm\xe4nderung am: 06.01.08 \x80");
    EXPECT_EQ(toolkit.getText(1), everyByte);

    wchar_t wide[64];
    GetWindowTextW(toolkit.controlHandle(2), wide, 64);
    EXPECT_EQ(std::wstring(wide), L"letzte Programm\u00e4nderung am: 06.01.08 \u20ac");
    GetWindowTextW(toolkit.windowHandle(testWindow), wide, 64);
    EXPECT_EQ(std::wstring(wide), L"L\u00e4ngengrad");

    // A user name from the system with a letter Windows-1252 lacks.
    toolkit.setText(2, "Guten Tag " + systemTextToCp1252("\xC5\x81ukasz") + " !");
    GetWindowTextW(toolkit.controlHandle(2), wide, 64);
    EXPECT_EQ(std::wstring(wide), L"Guten Tag \u0141ukasz !");
}

TEST_F(Win32ToolkitTest, EditRulesShapeWhatIsTyped) {
    buildSmallForm();
    // "bad süßen ő": ß has no capital and stays; Ő has no Windows-1252 byte
    // and comes back as SUB, for the run to refuse, not as a look-alike.
    typeInto(2, L"bad s\u00fc\u00df" L"en \u0151");
    // As after Tab into the field: its text is selected and typing replaces it.
    SendMessageW(toolkit.controlHandle(3), EM_SETSEL, 0, -1);
    typeInto(3, L"x1y9");
    typeInto(8, L"9.1030");
    std::vector<SeenEvent> events = eventsUntilClose(testWindow);

    EXPECT_EQ(toolkit.getText(2), "BAD S\xdc\xdf" "EN \x1a");
    EXPECT_EQ(toolkit.getText(3), "19");
    EXPECT_EQ(toolkit.getText(8), "9.1030");
    // Every accepted key is a control event of its field.
    int placeEvents = 0;
    for (const SeenEvent& event : events) {
        EXPECT_EQ(event.kind, EventKind::ControlEvent);
        if (event.control == 2) ++placeEvents;
    }
    EXPECT_EQ(placeEvents, 11);
}

TEST_F(Win32ToolkitTest, OptionRunsAreExclusiveGroupsOfTheirOwn) {
    buildSmallForm();
    EXPECT_FALSE(checked(6));
    EXPECT_TRUE(checked(7));
    EXPECT_TRUE(checked(9));
    EXPECT_EQ(toolkit.getState(7), 1);

    PostMessageA(toolkit.controlHandle(6), BM_CLICK, 0, 0);
    PostMessageA(toolkit.controlHandle(10), BM_CLICK, 0, 0);
    std::vector<SeenEvent> events = eventsUntilClose(testWindow);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].control, 6);
    EXPECT_EQ(events[1].control, 10);
    EXPECT_EQ(toolkit.getState(6), 1);
    EXPECT_EQ(toolkit.getState(7), 0);
    EXPECT_EQ(toolkit.getState(9), 0);
    EXPECT_EQ(toolkit.getState(10), 1);

    toolkit.setState(9, 1);
    EXPECT_EQ(toolkit.getState(9), 1);
    EXPECT_EQ(toolkit.getState(10), 0);
    EXPECT_EQ(toolkit.getState(6), 1) << "the other group is left alone";
}

// Buttons look pressed and raised in turn; each click is an event.
TEST_F(Win32ToolkitTest, ButtonsToggleAndEveryClickIsAnEvent) {
    buildSmallForm();
    EXPECT_TRUE(GetWindowLongA(toolkit.controlHandle(11), GWL_STYLE) & BS_PUSHLIKE);
    for (int click = 0; click < 3; ++click) PostMessageA(toolkit.controlHandle(11), BM_CLICK, 0, 0);
    PostMessageA(toolkit.controlHandle(4), BM_CLICK, 0, 0);
    std::vector<SeenEvent> events = eventsUntilClose(testWindow);
    ASSERT_EQ(events.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(events[i].control, 11);
    EXPECT_EQ(events[3].control, 4);
    EXPECT_TRUE(checked(11)) << "pressed after an odd number of clicks";
    EXPECT_EQ(toolkit.getState(4), 1);
}

// Return presses the button that has the focus, as on a dialog's push
// button, and nothing in a field; Escape is reported for its window, which
// stays open.
TEST_F(Win32ToolkitTest, ReturnPressesTheFocusedButtonAndEscapeIsReported) {
    buildSmallForm();
    eventsUntilClose(testWindow);
    SetFocus(toolkit.controlHandle(13));
    PostMessageA(toolkit.controlHandle(13), WM_KEYDOWN, VK_RETURN, 1);
    std::vector<SeenEvent> events = eventsUntilClose(testWindow);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, EventKind::ControlEvent);
    EXPECT_EQ(events[0].control, 13);
    EXPECT_TRUE(checked(13)) << "pressed by Return, the button looks pressed";

    SetFocus(toolkit.controlHandle(8));
    PostMessageA(toolkit.controlHandle(8), WM_KEYDOWN, VK_RETURN, 1);
    PostMessageA(toolkit.controlHandle(8), WM_KEYDOWN, VK_ESCAPE, 1);
    events = eventsUntilClose(testWindow);
    ASSERT_EQ(events.size(), 1u) << "Return in a field presses nothing";
    EXPECT_EQ(events[0].kind, EventKind::EscapeKey);
    EXPECT_EQ(events[0].window, testWindow);
    EXPECT_TRUE(IsWindowVisible(toolkit.windowHandle(testWindow)));
}

// A close request made while the program was busy survives the dropping of
// the input made meanwhile.
TEST_F(Win32ToolkitTest, ACloseRequestWhileBusyIsKept) {
    buildSmallForm();
    eventsUntilClose(testWindow);
    toolkit.setInputEnabled(testWindow, false);
    SendMessageW(toolkit.windowHandle(testWindow), WM_CLOSE, 0, 0);
    PostMessageA(toolkit.controlHandle(11), BM_CLICK, 0, 0);
    toolkit.discardPendingInput();
    toolkit.setInputEnabled(testWindow, true);
    EXPECT_EQ(toolkit.waitEvent(), EventKind::CloseRequest);
    EXPECT_EQ(toolkit.eventWindow(), testWindow);
}

TEST_F(Win32ToolkitTest, CloseBoxOnlyAsksAndTheWindowStaysOpen) {
    buildSmallForm();
    eventsUntilClose(testWindow);
    EXPECT_EQ(toolkit.eventWindow(), testWindow);
    EXPECT_TRUE(IsWindow(toolkit.windowHandle(testWindow)));
    EXPECT_TRUE(IsWindowVisible(toolkit.windowHandle(testWindow)));
}

// Tab goes through fields, the check box, the selected option of each
// group and the buttons in creation order; labels, frames and the progress
// bar are passed over, and moving through an option group changes nothing.
TEST_F(Win32ToolkitTest, TabMovesThroughTheControlsInCreationOrder) {
    buildSmallForm();
    eventsUntilClose(testWindow);
    std::vector<int> order;
    for (int step = 0; step < 9; ++step) {
        HWND focus = GetFocus();
        int id = -1;
        for (int candidate = 1; candidate <= 13; ++candidate) {
            if (toolkit.controlHandle(candidate) == focus) id = candidate;
        }
        order.push_back(id);
        PostMessageA(focus, WM_KEYDOWN, VK_TAB, 1);
        eventsUntilClose(testWindow);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 7, 8, 9, 11, 13, 2}));
    EXPECT_TRUE(checked(7));
    EXPECT_TRUE(checked(9));
}

TEST_F(Win32ToolkitTest, ProgressBarAndListShowWhatTheyAreGiven) {
    buildSmallForm();
    HWND bar = toolkit.controlHandle(12);
    EXPECT_EQ(SendMessageA(bar, PBM_GETRANGE, TRUE, 0), 1);
    EXPECT_EQ(SendMessageA(bar, PBM_GETRANGE, FALSE, 0), 370);
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 1);
    toolkit.setState(12, 329);
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 329);

    ASSERT_TRUE(toolkit.openWindow(3, 129, 3, 542, 495, "Info", WindowKind::Resizable));
    toolkit.createListView(60, 20, 10, 500, 470);
    for (int row = 1; row <= 250; ++row) toolkit.addLine(60, row == 2 ? "Gr\xf6\xdf" "e" : row == 3 ? "" : "Zeile");
    eventsUntilClose(3);  // the rows are drawn once the program waits
    HWND list = toolkit.controlHandle(60);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 250);
    wchar_t row[32] = {};
    SendMessageW(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(row));
    EXPECT_STREQ(row, L"Gr\u00f6\u00df" L"e");
    EXPECT_TRUE(GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL);
    RECT listRect;
    GetWindowRect(list, &listRect);
    EXPECT_EQ(listRect.bottom - listRect.top, 470) << "no rounding to whole rows";
}

// A choice table: its headings and cells in columns as wide as their
// widest text, the first row selected; a double click or Return on a row
// chooses it, a control event of the table; a Dialog stands over the
// window in front.
TEST_F(Win32ToolkitTest, ChoiceTableShowsWholeColumnsAndChoosesARow) {
    buildSmallForm();
    eventsUntilClose(testWindow);  // the form is shown
    ASSERT_TRUE(toolkit.openWindow(5, 0, 0, 400, 200, "Ort w\xe4hlen", WindowKind::Dialog));
    toolkit.createChoiceTable(63, 10, 10, 380, 150, {"Ort", "Einwohner"});
    toolkit.addRow(63, {"Frankfurt am Main", "650.000"});
    toolkit.addRow(63, {"Frankfurt (Oder) an der Oder und weiter", "51.691"});
    toolkit.addRow(63, {"K\xf6ln"});  // a missing cell is empty
    toolkit.createButton(64, 10, 165, 100, 25, "\xdc" "bernehmen");
    EXPECT_EQ(toolkit.selectedLine(63), 0);
    HWND table = toolkit.controlHandle(63);
    eventsUntilClose(5);  // shown, the columns sized
    EXPECT_EQ(SendMessageW(table, LVM_GETITEMCOUNT, 0, 0), 3);
    wchar_t cell[64] = {};
    LVITEMW item{};
    item.iSubItem = 0;
    item.pszText = cell;
    item.cchTextMax = 64;
    SendMessageW(table, LVM_GETITEMTEXTW, 2, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(cell, L"K\u00f6ln");
    const LRESULT longest = SendMessageW(table, LVM_GETSTRINGWIDTHW, 0,
                                         reinterpret_cast<LPARAM>(L"Frankfurt (Oder) an der Oder und weiter"));
    EXPECT_GT(SendMessageW(table, LVM_GETCOLUMNWIDTH, 0, 0), longest) << "the widest cell is not cut";
    EXPECT_GT(SendMessageW(table, LVM_GETCOLUMNWIDTH, 1, 0),
              SendMessageW(table, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(L"Einwohner")));
    HWND header = reinterpret_cast<HWND>(SendMessageW(table, LVM_GETHEADER, 0, 0));
    EXPECT_EQ(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0), 2);

    // Over the form: the dialog's centre lies over the form's, or as near
    // as the screen lets it.
    RECT form, dialog;
    GetWindowRect(toolkit.windowHandle(testWindow), &form);
    GetWindowRect(toolkit.windowHandle(5), &dialog);
    EXPECT_LE(dialog.left, (form.left + form.right) / 2);
    EXPECT_GE(dialog.right, (form.left + form.right) / 2);
    EXPECT_LE(dialog.top, (form.top + form.bottom) / 2);

    LVITEMW selected{};
    selected.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    selected.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(table, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&selected));
    EXPECT_EQ(toolkit.selectedLine(63), 1);
    SetFocus(table);
    PostMessageW(table, WM_KEYDOWN, VK_RETURN, 1);
    const std::vector<SeenEvent> events = eventsUntilClose(5);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().kind, EventKind::ControlEvent);
    EXPECT_EQ(events.front().control, 63);
}

TEST_F(Win32ToolkitTest, PicturesAreShownAtTheirOwnSize) {
    EXPECT_FALSE(toolkit.loadPicture("data\\missing.jpg"));
    EXPECT_FALSE(toolkit.loadPicture("WindowsPlatformTest.cpp"));
    ASSERT_TRUE(toolkit.openWindow(4, 0, 0, 1020, 707, "Zeitzonenkarte", WindowKind::FixedCentred));

    struct Case { const char* file; int width, height; };
    for (Case c : {Case{"data\\picture-120x80.jpg", 120, 80}, Case{"data/picture-40x30.bmp", 40, 30}}) {
        ASSERT_TRUE(toolkit.loadPicture(c.file)) << c.file;
        toolkit.createPictureView(61, 10, 10, 100, 83);
        RECT rect;
        GetWindowRect(toolkit.controlHandle(61), &rect);
        EXPECT_EQ(rect.right - rect.left, c.width) << c.file;
        EXPECT_EQ(rect.bottom - rect.top, c.height) << c.file;
        EXPECT_NE(SendMessageA(toolkit.controlHandle(61), STM_GETIMAGE, IMAGE_BITMAP, 0), 0) << c.file;
        DestroyWindow(toolkit.controlHandle(61));
    }
}

// The message box as the user meets it: over the window, which it locks,
// with one OK button, no icon, the program's title and text.
TEST_F(Win32ToolkitTest, MessageBoxHasOneOkButtonAndLocksTheWindow) {
    buildSmallForm();
    HWND form = toolkit.windowHandle(testWindow);
    std::atomic<int> buttons{-1}, icons{-1};
    std::atomic<bool> formLocked{false};
    std::string text;
    std::thread user([&] {
        HWND box = waitFor([] { return FindWindowA("#32770", "Achtung!"); });
        if (!box) return;
        formLocked = !IsWindowEnabled(form);
        int buttonCount = 0, iconCount = 0;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char className[32] = {};
            GetClassNameA(child, className, sizeof className);
            LONG style = GetWindowLongA(child, GWL_STYLE);
            if (!(style & WS_VISIBLE)) continue;
            if (lstrcmpiA(className, "Button") == 0) ++buttonCount;
            if (lstrcmpiA(className, "Static") == 0 && (style & SS_TYPEMASK) == SS_ICON &&
                SendMessageA(child, STM_GETICON, 0, 0) != 0) {
                ++iconCount;
            }
            if (lstrcmpiA(className, "Static") == 0 && (style & SS_TYPEMASK) != SS_ICON) {
                char line[128] = {};
                GetWindowTextA(child, line, sizeof line);
                text += line;
            }
        }
        buttons = buttonCount;
        icons = iconCount;
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
    toolkit.messageBox("Achtung!", "Keine Antwort von Tastatur");
    user.join();
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(icons, 0);
    EXPECT_TRUE(formLocked);
    EXPECT_EQ(text, "Keine Antwort von Tastatur");
    EXPECT_TRUE(IsWindowEnabled(form)) << "unlocked again";
}

// What the user does while the program computes queues up as messages;
// dropped, none of it acts: no click on a button, no key in a field.
TEST_F(Win32ToolkitTest, InputQueuedWhileBusyIsDroppedWhole) {
    buildSmallForm();
    auto queueUserInput = [&] {
        HWND button = toolkit.controlHandle(11);
        PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        PostMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        typeInto(8, L"48.5");
    };
    queueUserInput();
    std::vector<SeenEvent> events = eventsUntilClose(testWindow);
    ASSERT_FALSE(events.empty()) << "the posted input acts when it is not dropped";
    EXPECT_EQ(events[0].control, 11);
    EXPECT_EQ(toolkit.getText(8), "48.5");

    SetWindowTextW(toolkit.controlHandle(8), L"");
    eventsUntilClose(testWindow);  // the field's change notice
    queueUserInput();
    toolkit.discardPendingInput();
    events = eventsUntilClose(testWindow);
    EXPECT_TRUE(events.empty()) << events.size() << " events after the input was dropped";
    EXPECT_EQ(toolkit.getText(8), "");
}

// A window without input stays enabled, so that its close box still asks,
// and keeps its focus. Its controls' clicks and keys are dropped, whether
// they reach waitEvent (another window open meanwhile) or queue up while the
// program is busy; the close box and Alt+F4 pressed meanwhile ask to close.
TEST_F(Win32ToolkitTest, WindowWithoutInputDropsItsControlsInputButNotCloseRequests) {
    buildSmallForm();
    HWND form = toolkit.windowHandle(testWindow);
    eventsUntilClose(testWindow);
    SetFocus(toolkit.controlHandle(8));
    toolkit.setInputEnabled(testWindow, false);
    EXPECT_TRUE(IsWindowEnabled(form)) << "a disabled window's close box does nothing";
    auto queueUserInput = [&](UINT closeMessage, WPARAM closeCode) {
        HWND button = toolkit.controlHandle(11);
        PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        PostMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        typeInto(8, L"48.5");
        PostMessageA(closeMessage == WM_NCLBUTTONDOWN ? form : toolkit.controlHandle(8), closeMessage,
                     closeCode, closeMessage == WM_SYSKEYDOWN ? 1 << 29 : 0);  // bit 29: Alt held
    };
    const struct {
        const char* how;
        UINT message;
        WPARAM code;
        bool busy;  // queued while the program does not wait, dropped by discardPendingInput
    } closes[] = {{"close box, while waiting", WM_NCLBUTTONDOWN, HTCLOSE, false},
                  {"Alt+F4, while waiting", WM_SYSKEYDOWN, VK_F4, false},
                  {"close box, while busy", WM_NCLBUTTONDOWN, HTCLOSE, true},
                  {"Alt+F4, while busy", WM_SYSKEYDOWN, VK_F4, true}};
    for (const auto& close : closes) {
        queueUserInput(close.message, close.code);
        if (close.busy) toolkit.discardPendingInput();
        EXPECT_EQ(toolkit.waitEvent(), EventKind::CloseRequest) << close.how;
        EXPECT_EQ(toolkit.eventWindow(), testWindow) << close.how;
        std::vector<SeenEvent> events = eventsUntilClose(testWindow);
        EXPECT_TRUE(events.empty()) << close.how << ": " << events.size() << " events of the input";
        EXPECT_EQ(toolkit.getText(8), "") << close.how;
    }
    toolkit.setInputEnabled(testWindow, true);
    EXPECT_EQ(GetFocus(), toolkit.controlHandle(8));
}

TEST_F(Win32ToolkitTest, TextWidthIsMeasuredInTheControlsFont) {
    buildSmallForm();
    const int narrow = toolkit.textWidth(1, "iiiiiiiiii");
    const int wide = toolkit.textWidth(1, "WWWWWWWWWW");
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, 2 * narrow) << "a proportional font";
    EXPECT_EQ(toolkit.textWidth(1, ""), 0);
    EXPECT_GT(toolkit.textWidth(1, "L\xE4nge"), toolkit.textWidth(1, "Lnge")) << "umlauts count";
}

TEST_F(Win32ToolkitTest, KeyboardOpensAgainAtEveryBuildAndIsReleased) {
    buildSmallForm();
    EXPECT_TRUE(toolkit.initKeyboard());
    buildSmallForm();
    EXPECT_TRUE(toolkit.initKeyboard());
    toolkit.releaseKeyboard();
    toolkit.releaseKeyboard();
}


// The real main form at 96, 120 and 144 DPI, with the longest texts a run
// puts into the hint lines: every label, caption and option text is whole,
// and every control has its place and size scaled from the 96-DPI layout.
TEST(Win32ToolkitScaling, EveryTextOfTheFormFitsAtEveryScaling) {
    const int labelled[] = {ids::PlaceNameLabel, ids::YearLabel, ids::SummerTimeLabel,
                            ids::SummerTimeBox, ids::CoordinatesFrame, ids::ExampleLabel,
                            ids::DecimalOption, ids::SexagesimalOption, ids::LatitudeLabel,
                            ids::NorthOption, ids::SouthOption, ids::LongitudeLabel,
                            ids::EastOption, ids::WestOption, ids::TimeZoneLabel,
                            ids::SmallPrintOption, ids::LargePrintOption, ids::HintsFrame,
                            ids::TodayLine, ids::CalendarStatusLine, ids::SaveNoticeLine};
    const int buttons[] = {ids::RestartButton, ids::CalculateButton, ids::EndButton,
                           ids::HelpButton, ids::MapButton};
    for (int dpi : {96, 120, 144}) {
        Win32Toolkit toolkit(GetModuleHandleW(nullptr), dpi);
        ProgramState state;
        state.startup.greetingText = "Guten Morgen Administrator !";
        state.startup.startTimeText = "23 Uhr, 59 Min, 59 Sek.";
        state.startup.buildDateText = "06.01.08";
        state.formValues.yearText = "2008";
        state.formValues.timeZoneText = "1";
        ASSERT_TRUE(buildMainForm(state, toolkit));
        EXPECT_EQ(toolkit.windowDpi(ids::MainWindow), dpi);
        EXPECT_EQ(clientWidth(toolkit.windowHandle(ids::MainWindow)), MulDiv(325, dpi, 96));

        for (const char* line : {"heute, 22.12.  SA SU = 12:16'08 23:28'07",
                                 "ist kein Schaltjahr! mit SZ-Umschaltung:30.3.- 26.10.",
                                 "speichere: BAD M\xdcNSTEREIFEL-ARLOFF-KIRSPENICH.RTF"}) {
            toolkit.setText(ids::SaveNoticeLine, line);
            for (int id : labelled) {
                HWND control = toolkit.controlHandle(id);
                ASSERT_NE(control, nullptr) << id;
                EXPECT_LE(drawnTextWidth(control), toolkit.textRoom(id))
                    << "control " << id << " at " << dpi << " DPI";
                EXPECT_GT(toolkit.textRoom(id), 0) << id;
            }
        }
        for (int id : buttons) {
            HWND button = toolkit.controlHandle(id);
            EXPECT_LE(drawnTextWidth(button), clientWidth(button) - MulDiv(8, dpi, 96)) << id;
        }
        // The two options of a choice in one size, even where only one of
        // them needs a smaller font to fit.
        for (const auto& [first, second] : {std::pair{ids::DecimalOption, ids::SexagesimalOption},
                                            {ids::NorthOption, ids::SouthOption},
                                            {ids::EastOption, ids::WestOption},
                                            {ids::SmallPrintOption, ids::LargePrintOption}}) {
            EXPECT_EQ(fontHeight(toolkit.controlHandle(first)),
                      fontHeight(toolkit.controlHandle(second)))
                << "options " << first << " and " << second << " at " << dpi << " DPI";
        }
        // The example label at its place: (15, 80), 301 pixels wide at 96 DPI.
        RECT example;
        GetWindowRect(toolkit.controlHandle(ids::ExampleLabel), &example);
        MapWindowPoints(nullptr, toolkit.windowHandle(ids::MainWindow),
                        reinterpret_cast<POINT*>(&example), 2);
        EXPECT_EQ(example.left, MulDiv(15, dpi, 96));
        EXPECT_EQ(example.top, MulDiv(80, dpi, 96));
        EXPECT_EQ(example.right - example.left, MulDiv(301, dpi, 96));
        toolkit.releaseKeyboard();
    }
}

// The save notice of 25-character file names in Documents and in the
// program folder at 96, 120, 144 and 192 DPI: both names stand whole in the
// line, drawn no wider than its room, in a font of at least three quarters
// of the form's; the widest letters ("@", "W") test the last steps.
TEST(Win32ToolkitScaling, TheSaveNoticeNamesBothFilesWholeAtEveryScaling) {
    SaveFolder documents("C:\\Users\\anna\\Documents\\");
    documents.shownAs = "Dokumente\\";
    const SaveFolder program("C:\\Varerazezidedev\\");
    const std::vector<std::string> places = {"K\xD6LN", "FRANKFURT AM MAIN HAUPTBA",
                                             "W\xD6RTH AM MAIN WANNENM\xDCHLE", std::string(25, 'W'),
                                             std::string(25, '@')};
    for (int dpi : {96, 120, 144, 192}) {
        Win32Toolkit toolkit(GetModuleHandleW(nullptr), dpi);
        ProgramState state;
        ASSERT_TRUE(buildMainForm(state, toolkit));
        HWND line = toolkit.controlHandle(ids::SaveNoticeLine);
        for (const SaveFolder* folder : {static_cast<const SaveFolder*>(&documents), &program}) {
            for (const std::string& place : places) {
                const std::string rtf = place + ".RTF";
                const std::string notice =
                    fittedSaveNotice(toolkit, ids::SaveNoticeLine, hintLineWidth, *folder,
                                     savedFileNames(*folder, rtf, *folder, place + ".pdf"));
                toolkit.setText(ids::SaveNoticeLine, notice);
                std::printf("%3d DPI: %4d of %4d pixels at %2d: %s\n", dpi, drawnTextWidth(line),
                            toolkit.textRoom(ids::SaveNoticeLine), fontHeight(line), notice.c_str());
                EXPECT_NE(notice.find(rtf + " und "), std::string::npos) << notice;
                EXPECT_EQ(notice.substr(notice.size() - 4), ".pdf") << notice;
                EXPECT_LE(drawnTextWidth(line), toolkit.textRoom(ids::SaveNoticeLine)) << notice << " at " << dpi;
                // As drawn, the line's last pixels hold no ink: nothing is cut.
                EXPECT_FALSE(inkAtRightEdge(line)) << notice << " at " << dpi;
                EXPECT_GE(fontHeight(line), MulDiv(8, dpi, 72) * 3 / 4) << notice << " at " << dpi;
            }
        }
        toolkit.releaseKeyboard();
    }
}

// Moved to a monitor of 144 DPI, the system sends WM_DPICHANGED with the
// window's new outer rectangle: every control takes its place, size and font
// at the new scale, and its text still fits.
TEST_F(Win32ToolkitTest, AWindowMovedToAnotherDpiIsLaidOutAgain) {
    buildSmallForm();
    HWND window = toolkit.windowHandle(testWindow);
    RECT suggested{0, 0, MulDiv(325, 144, 96), MulDiv(200, 144, 96)};
    AdjustWindowRectEx(&suggested, GetWindowLongW(window, GWL_STYLE), FALSE,
                       GetWindowLongW(window, GWL_EXSTYLE));
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(toolkit.windowDpi(testWindow), 144);
    EXPECT_EQ(clientWidth(window), MulDiv(325, 144, 96));
    for (int id : {1, 2, 4, 7, 10, 11}) {
        RECT rect;
        GetWindowRect(toolkit.controlHandle(id), &rect);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
        if (id == 7) {
            EXPECT_EQ(rect.left, MulDiv(215, 144, 96));
            EXPECT_EQ(rect.top, MulDiv(80, 144, 96));
            EXPECT_EQ(rect.right - rect.left, MulDiv(100, 144, 96));
        }
        if (toolkit.textRoom(id) > 0) {
            EXPECT_LE(drawnTextWidth(toolkit.controlHandle(id)), toolkit.textRoom(id)) << id;
        }
    }
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(toolkit.controlHandle(2), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -MulDiv(8, 144, 72)) << "the form's font at 8 points";
}

// A message box sizes itself to its text; a title longer than that would be
// cut. The toolkit widens the box until the whole title shows.
TEST_F(Win32ToolkitTest, MessageBoxIsAsWideAsItsTitle) {
    buildSmallForm();
    const std::string title = "Darstellung Stellen nach dem Punkt bei Koordinate L\xe4nge falsch !";
    const std::wstring wideTitle = cp1252ToWide(title);
    std::atomic<int> boxWidth{0}, needed{0};
    std::atomic<bool> okInside{false};
    std::thread user([&] {
        HWND box = waitFor([&] { return FindWindowW(L"#32770", wideTitle.c_str()); });
        if (!box) return;
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
        HDC dc = GetDC(box);
        HGDIOBJ old = SelectObject(dc, font);
        SIZE size{};
        GetTextExtentPoint32W(dc, wideTitle.c_str(), static_cast<int>(wideTitle.size()), &size);
        SelectObject(dc, old);
        ReleaseDC(box, dc);
        DeleteObject(font);
        // The title, the close box and the frame at both ends.
        needed = size.cx + GetSystemMetrics(SM_CXSIZE) + 2 * GetSystemMetrics(SM_CXFIXEDFRAME);
        // The box is widened when it is first activated, which may come
        // after it can be found, and its button moved along after that:
        // both read together until the box is wide enough with the OK
        // button inside it.
        HWND ok = GetDlgItem(box, IDOK);
        RECT rect{}, button{};
        const auto read = [&] { return GetWindowRect(box, &rect) && GetWindowRect(ok, &button); };
        const auto buttonInside = [&] { return button.left >= rect.left && button.right <= rect.right; };
        waitFor([&] { return read() && rect.right - rect.left >= needed && buttonInside(); });
        boxWidth = rect.right - rect.left;
        okInside = buttonInside();
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    toolkit.messageBox(title, "Nur 2 Stellen nach dem Punkt.");
    user.join();
    ASSERT_GT(needed, 0) << "no message box";
    EXPECT_GE(boxWidth, needed);
    EXPECT_TRUE(okInside) << "the OK button lies outside the widened box";
}

// The map window's client area (1020 x 707 at 96 DPI) fits a 1280 x 1024
// screen less a task bar of 40 pixels: it is centred on that work area (on
// Windows; wine keeps the whole screen as its work area). At 144 DPI it does
// not fit: it fills the work area from its top-left corner and its client
// area scrolls to the far corner of its content.
TEST(Win32ToolkitWorkArea, FixedWindowsStayInTheWorkArea) {
    RECT screenWork, taskBarWork;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &screenWork, 0);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    taskBarWork = RECT{0, 0, screenWidth, screenHeight - 40};
    SystemParametersInfoW(SPI_SETWORKAREA, 0, &taskBarWork, 0);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT work = monitor.rcWork;
    std::printf("screen %d x %d, work area %ld,%ld - %ld,%ld\n", screenWidth, screenHeight,
                work.left, work.top, work.right, work.bottom);

    for (int dpi : {96, 144}) {
        Win32Toolkit toolkit(GetModuleHandleW(nullptr), dpi);
        ASSERT_TRUE(toolkit.openWindow(4, 0, 0, 1020, 707, "Zeitzonenkarte", WindowKind::FixedCentred));
        toolkit.createLabel(61, 10, 680, 100, 20, "unten", LabelAlignment::Left);
        HWND map = toolkit.windowHandle(4);
        // Shown at the program's next wait.
        PostMessageW(map, WM_CLOSE, 0, 0);
        while (toolkit.waitEvent() != EventKind::CloseRequest) {
        }
        ASSERT_TRUE(IsWindowVisible(map));
        RECT outer, client;
        GetWindowRect(map, &outer);
        GetClientRect(map, &client);
        EXPECT_GE(outer.left, work.left) << dpi;
        EXPECT_GE(outer.top, work.top) << dpi;
        EXPECT_LE(outer.right, work.right) << dpi;
        EXPECT_LE(outer.bottom, work.bottom) << dpi;
        const bool fits = MulDiv(707, dpi, 96) < work.bottom - work.top - 30 &&
                          MulDiv(1020, dpi, 96) < work.right - work.left - 10;
        SCROLLBARINFO bar{};
        bar.cbSize = sizeof bar;
        GetScrollBarInfo(map, OBJID_VSCROLL, &bar);
        const bool verticalBar = !(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
        if (fits) {
            EXPECT_EQ(client.right, 1020);
            EXPECT_EQ(client.bottom, 707);
            EXPECT_NEAR(outer.left - work.left, work.right - outer.right, 1);
            EXPECT_NEAR(outer.top - work.top, work.bottom - outer.bottom, 1);
            EXPECT_FALSE(verticalBar);
        } else {
            EXPECT_EQ(outer.left, work.left);
            EXPECT_EQ(outer.top, work.top);
            EXPECT_TRUE(verticalBar);
            SendMessageW(map, WM_VSCROLL, SB_BOTTOM, 0);
            SendMessageW(map, WM_HSCROLL, SB_BOTTOM, 0);
            RECT label;
            GetWindowRect(toolkit.controlHandle(61), &label);
            MapWindowPoints(nullptr, map, reinterpret_cast<POINT*>(&label), 2);
            GetClientRect(map, &client);
            // The label at the bottom of the content is at the bottom of the view.
            EXPECT_EQ(label.top, MulDiv(680, dpi, 96) - (MulDiv(707, dpi, 96) - client.bottom));
            EXPECT_LE(label.bottom, client.bottom);
        }
        toolkit.closeWindow(4);
    }
    SystemParametersInfoW(SPI_SETWORKAREA, 0, &screenWork, 0);
}

// A window placed at a point (the form, the help) that would not fit the
// work area at the monitor's DPI is laid out at the largest DPI below at
// which it does, never below 96, and moved back onto the work area; at 96
// DPI nothing changes.
TEST(Win32ToolkitWorkArea, PlacedWindowsTooLargeAreScaledLessNeverBelow96) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT work = monitor.rcWork;
    const int workHeight = work.bottom - work.top;
    for (int dpi : {96, 144, 192, 288}) {
        Win32Toolkit toolkit(GetModuleHandleW(nullptr), dpi);
        ASSERT_TRUE(toolkit.openWindow(3, 129, 3, 542, 495, "Info", WindowKind::Resizable));
        HWND help = toolkit.windowHandle(3);
        RECT outer, client;
        GetWindowRect(help, &outer);
        GetClientRect(help, &client);
        const int laidOut = toolkit.windowDpi(3);
        std::printf("at %d DPI the help window at %d DPI: %ld x %ld at %ld,%ld on a work area %d high\n",
                    dpi, laidOut, client.right, client.bottom, outer.left, outer.top, workHeight);
        EXPECT_LE(laidOut, dpi);
        EXPECT_GE(laidOut, 96);
        EXPECT_EQ(client.right, MulDiv(542, laidOut, 96)) << dpi;
        EXPECT_EQ(client.bottom, MulDiv(495, laidOut, 96)) << dpi;
        const int frameWidth = outer.right - outer.left - client.right;
        const int frameHeight = outer.bottom - outer.top - client.bottom;
        const auto fitsAt = [&](int d) {
            return MulDiv(542, d, 96) + frameWidth <= work.right - work.left &&
                   MulDiv(495, d, 96) + frameHeight <= workHeight;
        };
        if (fitsAt(dpi)) {
            EXPECT_EQ(laidOut, dpi) << "a window that fits keeps the monitor's DPI";
        } else if (laidOut > 96) {
            EXPECT_TRUE(fitsAt(laidOut)) << dpi;
            EXPECT_FALSE(fitsAt(laidOut + 1)) << dpi << ": not the largest DPI that fits";
        }
        if (fitsAt(laidOut)) {
            EXPECT_GE(outer.left, work.left) << dpi;
            EXPECT_GE(outer.top, work.top) << dpi;
            EXPECT_LE(outer.right, work.right) << dpi;
            EXPECT_LE(outer.bottom, work.bottom) << dpi;
        }
        toolkit.closeWindow(3);
    }
}

}  // namespace
}  // namespace varerazezidedev
