#pragma once
// The system keyboard opened through DirectInput 7, as the form's check
// that direct keyboard input is available. The device is never read.

#include <windows.h>

struct IDirectInputA;
struct IDirectInputDeviceA;

namespace varerazezidedev {

class DirectInputKeyboard {
public:
    DirectInputKeyboard() = default;
    ~DirectInputKeyboard() { release(); }
    DirectInputKeyboard(const DirectInputKeyboard&) = delete;
    DirectInputKeyboard& operator=(const DirectInputKeyboard&) = delete;

    // Opens the system keyboard with the standard keyboard data format,
    // shared with other programs, for `window`. A keyboard opened before is
    // released first. False when DirectInput or the device cannot be opened.
    bool open(HINSTANCE instance, HWND window);
    // Releases the device and DirectInput; nothing happens when nothing is
    // open.
    void release();

private:
    IDirectInputA* directInput_ = nullptr;
    IDirectInputDeviceA* keyboard_ = nullptr;
};

}  // namespace varerazezidedev
