#pragma once
// What the parts of the Win32 toolkit share: the program's window class,
// the form's scale and font, and the measuring of a text. Only for the
// backend's own files.

#include <windows.h>

#include <algorithm>

#include <string>

namespace varerazezidedev::win32 {

constexpr const wchar_t* windowClassName = L"VarerazezidedevWindow";

// Child-window identifiers are the program's control identifiers moved out
// of the range of IDOK and IDCANCEL, which the dialog keys Enter and Escape
// send; events are found by the control's handle, never by this number.
constexpr int childIdOffset = 1000;

// The DPI at which the form's positions and sizes are given.
constexpr int layoutDpi = 96;

// The form's font: the dialog font of Windows (Tahoma, Microsoft Sans Serif
// on older systems) at 8 points.
constexpr const wchar_t* formFontFace = L"MS Shell Dlg 2";
constexpr int formFontPoints = 8;

// A text that does not fit its control is shown in a smaller font, down to
// this share of the form's font height (in percent); a text that does not
// fit even then keeps the form's font and is cut at the control's edge.
constexpr int smallestFontPercent = 75;

// At 96 DPI: the room a check box or option button takes before its text
// (the box and the gap after it), and the edges of a frame around its caption.
constexpr int checkBoxRoom = 18;
constexpr int frameCaptionEdges = 20;

// Pixels between an edit field's sunken border and its text, left and right.
constexpr int editMargin = 1;

// One step of the arrows and the mouse wheel in a scrolling window, at 96 DPI.
constexpr int scrollLine = 20;

// The form's font at the pixel height given.
inline int fontHeightAt(int dpi) { return MulDiv(formFontPoints, dpi, 72); }

inline HFONT makeFont(int pixelHeight) {
    return CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, formFontFace);
}

inline std::wstring windowText(HWND handle) {
    int length = GetWindowTextLengthW(handle);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    int copied = GetWindowTextW(handle, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

// How a control draws its text with DrawText: a static text by its style
// (left, centred or right; a left one without wrapping; "&" as it is), the
// caption of a check box, an option or a group box on one line.
inline UINT drawTextFormatOf(HWND control) {
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    wchar_t className[16] = {};
    GetClassNameW(control, className, 16);
    if (lstrcmpiW(className, L"STATIC") != 0) return DT_SINGLELINE | DT_LEFT;
    UINT format = DT_EXPANDTABS;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
    case SS_LEFT: format |= DT_LEFT | DT_WORDBREAK; break;
    default: format |= DT_LEFT; break;  // SS_LEFTNOWORDWRAP
    }
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    return format;
}

// The width of the text as the control draws it in `font` with its
// format: DrawText's own measure, or as far as the drawn letters reach
// where that is further (wine draws a line of small "W"s up to a tenth
// wider than every one of its measures says), on one line; a text that
// the control would wrap counts as wider than `room`.
inline int pixelWidth(HDC dc, HFONT font, const std::wstring& text, UINT format, int room) {
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    RECT rect{0, 0, room, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_CALCRECT);
    const bool oneLine = rect.bottom - rect.top <= metrics.tmHeight;
    int width = rect.right - rect.left;
    // The line drawn black on white into a picture of its own, twice as wide
    // as measured and a line high: its rightmost drawn column.
    const int pictureWidth = 2 * width + 4 * metrics.tmHeight;
    const int pictureHeight = metrics.tmHeight;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pictureWidth;
    info.bmiHeader.biHeight = -pictureHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC picture = CreateCompatibleDC(dc);
    HBITMAP bitmap = picture ? CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    if (oneLine && bitmap && bits) {
        HGDIOBJ oldBitmap = SelectObject(picture, bitmap);
        HGDIOBJ oldFont = SelectObject(picture, font);
        RECT all{0, 0, pictureWidth, pictureHeight};
        FillRect(picture, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetTextColor(picture, RGB(0, 0, 0));
        SetBkMode(picture, TRANSPARENT);
        DrawTextW(picture, text.c_str(), static_cast<int>(text.size()), &all,
                  (format & ~(DT_CENTER | DT_RIGHT | DT_WORDBREAK)) | DT_LEFT | DT_SINGLELINE);
        GdiFlush();
        const auto* pixels = static_cast<const DWORD*>(bits);
        for (int x = pictureWidth - 1; x >= width - 2; --x) {
            bool drawn = false;
            for (int y = 0; y < pictureHeight && !drawn; ++y) {
                drawn = (pixels[y * pictureWidth + x] & 0xFFFFFF) != 0xFFFFFF;
            }
            // Two blank columns after the last letter, as its advance
            // leaves them, so that a line that fits never touches the edge.
            if (drawn) {
                width = std::max(width, x + 3);
                break;
            }
        }
        SelectObject(picture, oldFont);
        SelectObject(picture, oldBitmap);
    }
    if (bitmap) DeleteObject(bitmap);
    if (picture) DeleteDC(picture);
    SelectObject(dc, old);
    return oneLine ? width : room + 1;
}

inline int pixelWidth(HDC dc, HFONT font, const std::wstring& text) {
    return pixelWidth(dc, font, text, DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS, 0);
}

// A copy of the bitmap at the given DPI: its own size at 96 DPI, larger in
// proportion above, smoothed (Win32Picture.cpp).
HBITMAP bitmapAtDpi(HBITMAP source, int dpi);

}  // namespace varerazezidedev::win32
