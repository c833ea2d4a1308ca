// The desktop's scale as the Linux backend reads it, and where it puts a
// window of fixed size on the work area.

#include <gtest/gtest.h>

#include "backends/gtk/DisplayScale.h"

namespace varerazezidedev {
namespace {

// Runs tables of worked numbers through the scaling arithmetic: the desktop's DPI text becomes a
// usable DPI, layout lengths become pixels and back, and a framed window gets its place in the
// work area. 96 DPI is the scale of 1 throughout, so a length grows by dpi / 96. The last test
// leans on the second, since it uses scaledLength itself to judge the DPI it was given.
TEST(DesktopDpi, XftValuesAsDesktopsWriteThem) {
    // The result stays within 96 to 480: "72" is raised to 96 and "9600" cut to 480. "inf" gives
    // 96, not the upper limit, so it counts as unreadable rather than as very large.
    const struct {
        const char* value;
        int dpi;
        const char* what;
    } cases[] = {
        {nullptr, 96, "unset"},
        {"", 96, "empty"},
        {"abc", 96, "not a number"},
        {"96", 96, "100 %"},
        {"120", 120, "125 %"},
        {"144", 144, "150 %"},
        {"192", 192, "200 %"},
        {"144.0", 144, "written as a decimal"},
        {"  168.4", 168, "leading blanks, a fraction"},
        {"72", 96, "below the layout's DPI"},
        {"0", 96, "zero"},
        {"-192", 96, "negative"},
        {"9600", 480, "beyond 500 %"},
        {"inf", 96, "infinite"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dpiFromXftValue(c.value), c.dpi) << c.what;
    }
}

TEST(LayoutScale, LengthsRoundAsWindowsDoes) {
    // Halves round away from zero, on both sides: 325 at 144 DPI is 487.5 and gives 488, and -3 is
    // -4.5 and gives -5.
    const struct {
        int length;
        int dpi;
        int scaled;
    } cases[] = {
        {325, 96, 325}, {420, 96, 420}, {325, 144, 488}, {420, 144, 630},
        {325, 192, 650}, {420, 192, 840}, {5, 144, 8}, {11, 144, 17},
        {11, 120, 14}, {0, 192, 0}, {-3, 144, -5}, {1020, 144, 1530},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scaledLength(c.length, c.dpi), c.scaled)
            << c.length << " at " << c.dpi << " DPI";
    }
    // Back to the layout: rounded up, so a measured text is never narrower.
    EXPECT_EQ(layoutLength(488, 144), 326);
    // An exact quotient must not be rounded up further: 486 * 96 / 144 is 324.
    EXPECT_EQ(layoutLength(486, 144), 324);
    EXPECT_EQ(layoutLength(290, 96), 290);
    EXPECT_EQ(layoutLength(0, 192), 0);
    // Going to the layout and back may gain a pixel but never lose one: 1 pixel becomes length 1,
    // which scales to 2.
    for (int pixels = 1; pixels < 700; ++pixels) {
        ASSERT_GE(scaledLength(layoutLength(pixels, 144), 144), pixels) << pixels;
    }
}

TEST(WorkAreaPlacement, CentredWhereItFitsElseFillingTheWorkAreaAndScrolling) {
    const FrameExtents openbox{1, 1, 24, 1};  // a title bar of 23 pixels and its border
    // Sizes are client sizes; the frame adds 2 to the width and 25 to the height. On 1280x1024 the
    // map's frame is 1022x732, which leaves margins of 129 and 146; an odd remainder is halved
    // downwards.
    const struct {
        int width, height;
        ScreenArea work;
        WindowPlacement want;
        const char* what;
    } cases[] = {
        {1020, 707, {0, 0, 1280, 1024}, {129, 146, 1020, 707, false}, "the map on 1280x1024"},
        {1020, 707, {0, 30, 1280, 994}, {129, 161, 1020, 707, false}, "below a top panel of 30"},
        {1020, 707, {0, 0, 1024, 600}, {0, 0, 1022, 575, true}, "the map on 1024x600"},
        {1020, 707, {0, 0, 1280, 720}, {0, 0, 1036, 695, true}, "too high, wide enough"},
        {1530, 1061, {0, 0, 1920, 1200}, {194, 57, 1530, 1061, false}, "the map at 150 %"},
        {2040, 1414, {0, 0, 2560, 1600}, {259, 80, 2040, 1414, false}, "the map at 200 %"},
        {1022, 733, {100, 50, 1024, 733}, {100, 50, 1022, 708, true}, "frame one pixel too high"},
        {1022, 707, {100, 50, 1024, 733}, {100, 50, 1022, 707, false}, "exactly the work area"},
    };
    for (const auto& c : cases) {
        // The 16 is extra width for a window that scrolls, as far as the work area has room: on
        // 1280x720 the client grows from 1020 to 1036, on 1024x600 it stops at 1022.
        const WindowPlacement got = placeInWorkArea(c.width, c.height, c.work, openbox, 16);
        EXPECT_EQ(got.frameX, c.want.frameX) << c.what;
        EXPECT_EQ(got.frameY, c.want.frameY) << c.what;
        EXPECT_EQ(got.clientWidth, c.want.clientWidth) << c.what;
        EXPECT_EQ(got.clientHeight, c.want.clientHeight) << c.what;
        EXPECT_EQ(got.scrolls, c.want.scrolls) << c.what;
        // The frame with its close box lies wholly in the work area.
        EXPECT_GE(got.frameY, c.work.y) << c.what;
        EXPECT_LE(got.frameX + got.clientWidth + openbox.left + openbox.right,
                  c.work.x + c.work.width) << c.what;
        EXPECT_LE(got.frameY + got.clientHeight + openbox.top + openbox.bottom,
                  c.work.y + c.work.height) << c.what;
    }
}

// The main window (325x420 at (0, 0)) and the help window (542x495 at
// (129, 3)) at the largest DPI up to the desktop's at which they fit the
// work area with their frame, never below 96, and moved back onto it.
TEST(WorkAreaPlacement, APlacedWindowTooLargeForTheWorkAreaIsScaledLess) {
    const FrameExtents openbox{1, 1, 24, 1};
    // Positions scale with the chosen DPI before the window is moved back. The help at 192 DPI
    // would start at 258, but its frame is 1086 wide, so it goes to 1280 - 1086 = 194. At 640x480
    // its frame is 520 high even at 96 DPI; it then keeps its top edge at 0 and overhangs below.
    const struct {
        int x, y, width, height;
        ScreenArea work;
        int desktopDpi;
        ScaledWindow want;
        const char* what;
    } cases[] = {
        {0, 0, 325, 420, {0, 0, 1920, 1200}, 144, {144, 0, 0}, "the form at 150 % where it fits"},
        {0, 0, 325, 420, {0, 0, 1024, 600}, 144, {131, 0, 0}, "the form on 1024x600 at 150 %"},
        {129, 3, 542, 495, {0, 0, 1024, 600}, 144, {111, 149, 3}, "the help there"},
        {0, 0, 325, 420, {0, 0, 1366, 768}, 192, {169, 0, 0}, "the form on 1366x768 at 200 %"},
        {129, 3, 542, 495, {0, 0, 1280, 1024}, 192, {192, 194, 6},
         "fits, but moved back from the right edge"},
        {129, 3, 542, 495, {0, 0, 640, 480}, 96, {96, 96, 0}, "too large even at 96 DPI"},
        {0, 0, 325, 420, {0, 0, 1024, 600}, 96, {96, 0, 0}, "at 96 DPI nothing to lower"},
    };
    for (const auto& c : cases) {
        const ScaledWindow got =
            fitWindowToWorkArea(c.x, c.y, c.width, c.height, c.work, openbox, c.desktopDpi);
        EXPECT_EQ(got.dpi, c.want.dpi) << c.what;
        EXPECT_EQ(got.frameX, c.want.frameX) << c.what;
        EXPECT_EQ(got.frameY, c.want.frameY) << c.what;
        // Only a DPI strictly between the limits was picked for fitting: at 96 the window may
        // still be too large, and at the desktop's DPI no higher one is tried.
        if (got.dpi > 96 && got.dpi < c.desktopDpi) {
            EXPECT_LE(scaledLength(c.height, got.dpi) + openbox.top + openbox.bottom, c.work.height)
                << c.what;
            // Height is the tighter side in these cases. On 1024x600 the form is 573 + 25 = 598
            // high at 131 DPI, but 578 + 25 = 603 at 132.
            EXPECT_GT(scaledLength(c.height, got.dpi + 1) + openbox.top + openbox.bottom,
                      c.work.height) << c.what << ": not the largest DPI that fits";
        }
    }
}

}  // namespace
}  // namespace varerazezidedev
