// The Windows program: the main form on the Win32 toolkit and the Windows
// platform layer.

#include <windows.h>

#include <memory>

#include "backends/win32/Win32Toolkit.h"
#include "backends/win32/Windows10Functions.h"
#include "form/MainForm.h"
#include "form/ProgramState.h"
#include "platform/WindowsPlatform.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    using namespace varerazezidedev;
    // The form follows each monitor's DPI with functions of Windows 10
    // version 1607: an older Windows hears why the program does not start.
    if (!hasWindows10Functions()) {
        MessageBoxW(nullptr,
                    L"Varerazezidedev braucht Windows 10 (ab Version 1607) oder Windows 11.",
                    L"Varerazezidedev", MB_OK | MB_ICONERROR);
        return 1;
    }
    // Held while the program runs, by name, so that the setup and the
    // uninstaller find a running program and ask to end it before they
    // replace or remove its files (packaging/windows/Setup.nsi names it too).
    // Windows closes the handle when the process ends; a second program
    // opens the same mutex and runs as before.
    [[maybe_unused]] const HANDLE running = CreateMutexW(nullptr, FALSE, L"Local\\Varerazezidedev");
    WindowsPlatform platform;
    Win32Toolkit toolkit(instance);
    auto state = std::make_unique<ProgramState>();
    return runProgram(*state, toolkit, platform);
}
