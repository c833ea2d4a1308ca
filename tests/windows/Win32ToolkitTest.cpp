// The Win32 toolkit on a real display (wine under Xvfb, or Windows): window
// sizes, the controls' rules, option groups, the Tab order, events, the
// message box, pictures and the keyboard check. Keys and clicks are posted
// as the system would post them; a posted WM_CLOSE after them lets
// waitEvent return once they have all been handled.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "backends/win32/Win32Toolkit.h"

namespace varerazezidedev {
namespace {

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
            events.push_back({kind, kind == EventKind::CloseRequest ? toolkit.eventWindow() : -1,
                              kind == EventKind::ControlEvent ? toolkit.eventControl() : -1});
        }
    }

    void typeInto(int fieldId, const std::string& cp1252Text) {
        for (unsigned char c : cp1252Text) {
            PostMessageA(toolkit.controlHandle(fieldId), WM_CHAR, c, 1);
        }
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
// as the characters they stand for and come back unchanged.
TEST_F(Win32ToolkitTest, TextsStayWindows1252BothWays) {
    ASSERT_EQ(GetACP(), 1252u) << "the system's ANSI code page must be Windows-1252";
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
}

TEST_F(Win32ToolkitTest, EditRulesShapeWhatIsTyped) {
    buildSmallForm();
    typeInto(2, "bad s\xfc\xdf" "en");  // "bad süßen": ß has no capital and stays
    // As after Tab into the field: its text is selected and typing replaces it.
    SendMessageA(toolkit.controlHandle(3), EM_SETSEL, 0, -1);
    typeInto(3, "x1y9");
    typeInto(8, "9.1030");
    std::vector<SeenEvent> events = eventsUntilClose(testWindow);

    EXPECT_EQ(toolkit.getText(2), "BAD S\xdc\xdf" "EN");
    EXPECT_EQ(toolkit.getText(3), "19");
    EXPECT_EQ(toolkit.getText(8), "9.1030");
    // Every accepted key is a control event of its field.
    int placeEvents = 0;
    for (const SeenEvent& event : events) {
        EXPECT_EQ(event.kind, EventKind::ControlEvent);
        if (event.control == 2) ++placeEvents;
    }
    EXPECT_EQ(placeEvents, 9);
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
    char row[32] = {};
    SendMessageA(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(row));
    EXPECT_STREQ(row, "Gr\xf6\xdf" "e");
    EXPECT_TRUE(GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL);
    RECT listRect;
    GetWindowRect(list, &listRect);
    EXPECT_EQ(listRect.bottom - listRect.top, 470) << "no rounding to whole rows";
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
        HWND box = nullptr;
        for (int tries = 0; tries < 500 && !box; ++tries) {
            box = FindWindowA("#32770", "Achtung!");
            if (!box) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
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
        typeInto(8, "48.5");
    };
    queueUserInput();
    std::vector<SeenEvent> events = eventsUntilClose(testWindow);
    ASSERT_FALSE(events.empty()) << "the posted input acts when it is not dropped";
    EXPECT_EQ(events[0].control, 11);
    EXPECT_EQ(toolkit.getText(8), "48.5");

    SetWindowTextA(toolkit.controlHandle(8), "");
    eventsUntilClose(testWindow);  // the field's change notice
    queueUserInput();
    toolkit.discardPendingInput();
    events = eventsUntilClose(testWindow);
    EXPECT_TRUE(events.empty()) << events.size() << " events after the input was dropped";
    EXPECT_EQ(toolkit.getText(8), "");
}

// A window without input is disabled like the owner of a modal dialog and
// gets its focus back afterwards.
TEST_F(Win32ToolkitTest, WindowWithoutInputIsDisabledAndKeepsItsFocus) {
    buildSmallForm();
    HWND form = toolkit.windowHandle(testWindow);
    eventsUntilClose(testWindow);
    SetFocus(toolkit.controlHandle(8));
    toolkit.setInputEnabled(testWindow, false);
    EXPECT_FALSE(IsWindowEnabled(form));
    toolkit.setInputEnabled(testWindow, true);
    EXPECT_TRUE(IsWindowEnabled(form));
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

}  // namespace
}  // namespace varerazezidedev
