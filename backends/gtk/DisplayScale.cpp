/*
 * Stateless arithmetic that turns the desktop's DPI text into a scale, converts lengths with it
 * and places windows on a work area. A window that is too large is treated in two ways:
 * placeInWorkArea keeps its size in pixels and cuts the client area down to scroll, while
 * fitWindowToWorkArea lowers the DPI. In both, the frame's borders are screen pixels and are not
 * scaled.
 */
#include "backends/gtk/DisplayScale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace varerazezidedev {
namespace {

// Windows' largest scale, 500 %.
constexpr int largestDpi = 480;

}  // namespace

int dpiFromXftValue(const char* value) {
    if (value == nullptr) return layoutDpi;
    char* end = nullptr;
    const double dpi = std::strtod(value, &end);
    // strtod also accepts "inf" and "nan", hence the finite check; text after a leading number is
    // ignored.
    if (end == value || !std::isfinite(dpi)) return layoutDpi;
    // Clamped before rounding, so that a huge value still fits an int.
    return static_cast<int>(std::lround(std::clamp(dpi, double{layoutDpi}, double{largestDpi})));
}

int scaledLength(int length, int dpi) {
    const long long product = static_cast<long long>(length) * dpi;
    const long long half = layoutDpi / 2;
    // Division truncates towards zero, so a negative product is rounded by its magnitude: -325 at
    // 144 gives -((46800 + 48) / 96) = -488.
    return static_cast<int>(product >= 0 ? (product + half) / layoutDpi
                                         : -((-product + half) / layoutDpi));
}

int layoutLength(int pixels, int dpi) {
    if (pixels <= 0) return 0;
    // Adding dpi - 1 rounds up and needs a dpi above 0: 488 at 144 gives 46991 / 144 = 326.
    return static_cast<int>((static_cast<long long>(pixels) * layoutDpi + dpi - 1) / dpi);
}

WindowPlacement placeInWorkArea(int contentWidth, int contentHeight, const ScreenArea& workArea,
                                const FrameExtents& frame, int scrollBarSize) {
    const int frameWidth = contentWidth + frame.left + frame.right;
    const int frameHeight = contentHeight + frame.top + frame.bottom;
    WindowPlacement placement;
    if (frameWidth <= workArea.width && frameHeight <= workArea.height) {
        placement.frameX = workArea.x + (workArea.width - frameWidth) / 2;
        placement.frameY = workArea.y + (workArea.height - frameHeight) / 2;
        placement.clientWidth = contentWidth;
        placement.clientHeight = contentHeight;
        return placement;
    }
    placement.scrolls = true;
    placement.frameX = workArea.x;
    placement.frameY = workArea.y;
    const int roomWidth = workArea.width - frame.left - frame.right;
    const int roomHeight = workArea.height - frame.top - frame.bottom;
    // The bar's width is added so that a bar needed in one direction covers no content in the
    // other. The outer max keeps the size positive when the borders alone fill the work area.
    placement.clientWidth = std::max(1, std::min(contentWidth + scrollBarSize, roomWidth));
    placement.clientHeight = std::max(1, std::min(contentHeight + scrollBarSize, roomHeight));
    return placement;
}

ScaledWindow fitWindowToWorkArea(int x, int y, int width, int height, const ScreenArea& workArea,
                                 const FrameExtents& frame, int desktopDpi) {
    const auto frameWidth = [&](int dpi) { return scaledLength(width, dpi) + frame.left + frame.right; };
    const auto frameHeight = [&](int dpi) { return scaledLength(height, dpi) + frame.top + frame.bottom; };
    ScaledWindow window;
    window.dpi = std::max(desktopDpi, layoutDpi);
    // Width 1000 on a work area 1366 wide, without borders, goes from 144 down to 131, where it
    // takes 1365.
    while (window.dpi > layoutDpi &&
           (frameWidth(window.dpi) > workArea.width || frameHeight(window.dpi) > workArea.height)) {
        --window.dpi;
    }
    const int right = workArea.x + workArea.width - frameWidth(window.dpi);
    const int bottom = workArea.y + workArea.height - frameHeight(window.dpi);
    // The max comes last: for a window too large, `right` lies before the work area's start, and
    // the start must win.
    window.frameX = std::max(workArea.x, std::min(scaledLength(x, window.dpi), right));
    window.frameY = std::max(workArea.y, std::min(scaledLength(y, window.dpi), bottom));
    return window;
}

ScreenPoint centreOver(const ScreenArea& over, int frameWidth, int frameHeight, const ScreenArea& workArea) {
    const auto within = [](int wanted, int size, int start, int room) {
        return std::max(start, std::min(wanted, start + room - size));
    };
    return {within(over.x + (over.width - frameWidth) / 2, frameWidth, workArea.x, workArea.width),
            within(over.y + (over.height - frameHeight) / 2, frameHeight, workArea.y, workArea.height)};
}

}  // namespace varerazezidedev
