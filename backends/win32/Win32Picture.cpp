// The picture of the Win32 toolkit: a JPEG or bitmap file read through
// OLE, and its copy at a window's DPI.

#include "backends/win32/Win32Toolkit.h"

#include <ole2.h>
#include <olectl.h>

#include <string>

#include "backends/win32/Win32Common.h"
#include "platform/FileNames.h"

namespace varerazezidedev {

namespace win32 {

// Scales by dpi over layoutDpi: at 144 against 96, a 200 by 100 bitmap becomes 300 by 150. The
// source is left as it is; the caller owns the result and must delete it, and gets null on
// failure.
HBITMAP bitmapAtDpi(HBITMAP source, int dpi) {
    if (dpi == layoutDpi) {
        // A copy even at the same size, so that the caller can delete the result without touching
        // the source.
        return static_cast<HBITMAP>(CopyImage(source, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    }
    BITMAP original{};
    if (!GetObjectW(source, sizeof original, &original)) return nullptr;
    const int width = MulDiv(original.bmWidth, dpi, layoutDpi);
    const int height = MulDiv(original.bmHeight, dpi, layoutDpi);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height stores the rows from the top down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP target = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!target) return nullptr;
    HDC from = CreateCompatibleDC(nullptr);
    HDC to = CreateCompatibleDC(nullptr);
    HGDIOBJ oldFrom = SelectObject(from, source);
    HGDIOBJ oldTo = SelectObject(to, target);
    SetStretchBltMode(to, HALFTONE);
    // HALFTONE stretching needs the brush origin set again after the mode, or the brush can be
    // misaligned.
    SetBrushOrgEx(to, 0, 0, nullptr);
    StretchBlt(to, 0, 0, width, height, from, 0, 0, original.bmWidth, original.bmHeight, SRCCOPY);
    // A bitmap still selected into a device context cannot be deleted, so both are taken out
    // before the result is handed over.
    SelectObject(from, oldFrom);
    SelectObject(to, oldTo);
    DeleteDC(from);
    DeleteDC(to);
    return target;
}

}  // namespace win32

bool Win32Toolkit::loadPicture(const std::string& file) {
    std::string bytes;
    if (readWholeFile(file, longestPictureFile, bytes) != FileRead::Read || bytes.empty()) return false;

    // CreateStreamOnHGlobal needs a movable block.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!memory) return false;
    void* target = GlobalLock(memory);
    if (!target) {
        GlobalFree(memory);
        return false;
    }
    CopyMemory(target, bytes.data(), bytes.size());
    GlobalUnlock(memory);

    IStream* stream = nullptr;
    // TRUE makes the stream the owner of the block, freed with its last release; only where no
    // stream was made is it freed here.
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        GlobalFree(memory);
        return false;
    }
    IPicture* picture = nullptr;
    HRESULT result = OleLoadPicture(stream, static_cast<LONG>(bytes.size()), FALSE, IID_IPicture,
                                    reinterpret_cast<void**>(&picture));
    stream->Release();
    if (FAILED(result) || !picture) return false;
    short type = PICTYPE_UNINITIALIZED;
    if (FAILED(picture->get_Type(&type)) || type != PICTYPE_BITMAP) {
        picture->Release();
        return false;
    }
    // The old picture goes only once the new one has passed every check, so a failed load keeps
    // it.
    if (picture_) picture_->Release();
    picture_ = picture;
    return true;
}

}  // namespace varerazezidedev
