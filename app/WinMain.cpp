// The Windows program: the main form on the Win32 toolkit and the Windows
// platform layer.

#include <windows.h>

#include <memory>

#include "backends/win32/Win32Toolkit.h"
#include "form/MainForm.h"
#include "form/ProgramState.h"
#include "platform/WindowsPlatform.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    using namespace varerazezidedev;
    WindowsPlatform platform;
    Win32Toolkit toolkit(instance);
    auto state = std::make_unique<ProgramState>();
    return runProgram(*state, toolkit, platform);
}
