#include "platform/DirectInputKeyboard.h"

// The interfaces as DirectX 7 knew them: DirectInputCreateA hands out
// IDirectInputA only up to this version.
#define DIRECTINPUT_VERSION 0x0700
#include <dinput.h>

namespace varerazezidedev {

bool DirectInputKeyboard::open(HINSTANCE instance, HWND window) {
    release();
    if (FAILED(DirectInputCreateA(instance, DIRECTINPUT_VERSION, &directInput_, nullptr))) {
        directInput_ = nullptr;
        return false;
    }
    if (FAILED(directInput_->CreateDevice(GUID_SysKeyboard, &keyboard_, nullptr))) {
        keyboard_ = nullptr;
        release();
        return false;
    }
    // Non-exclusive and in the background: the check must not take the
    // keys away from the form's fields.
    if (FAILED(keyboard_->SetDataFormat(&c_dfDIKeyboard)) ||
        FAILED(keyboard_->SetCooperativeLevel(window, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND))) {
        release();
        return false;
    }
    keyboard_->Acquire();  // a device that is open but not yet acquired still passes the check
    return true;
}

void DirectInputKeyboard::release() {
    if (keyboard_) {
        keyboard_->Unacquire();
        keyboard_->Release();
        keyboard_ = nullptr;
    }
    if (directInput_) {
        directInput_->Release();
        directInput_ = nullptr;
    }
}

}  // namespace varerazezidedev
