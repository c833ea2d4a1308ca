#pragma once
// What the parts of the Win32 toolkit share: the program's window class,
// the form's scale and font, and the measuring of a text. Only for the
// backend's own files.

#include <windows.h>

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

inline int pixelWidth(HDC dc, HFONT font, const std::wstring& text) {
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    return size.cx;
}

// A copy of the bitmap at the given DPI: its own size at 96 DPI, larger in
// proportion above, smoothed (Win32Picture.cpp).
HBITMAP bitmapAtDpi(HBITMAP source, int dpi);

}  // namespace varerazezidedev::win32
