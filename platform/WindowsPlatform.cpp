#include "platform/WindowsPlatform.h"

#include <windows.h>
#include <mmsystem.h>

#include "platform/WideText.h"

namespace varerazezidedev {
namespace {

// The resolution asked of the system timer for Sleep, in milliseconds.
constexpr UINT timerResolutionMs = 1;

// The longest program path the program keeps, terminating zero included.
constexpr DWORD programPathBufferSize = 500;

// The buffer the user name is read into.
constexpr DWORD userNameBufferSize = 1024;

}  // namespace

WindowsPlatform::WindowsPlatform() { timeBeginPeriod(timerResolutionMs); }

WindowsPlatform::~WindowsPlatform() { timeEndPeriod(timerResolutionMs); }

std::string WindowsPlatform::programFolder() {
    char path[programPathBufferSize] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, programPathBufferSize);
    if (length == 0 || length >= programPathBufferSize) return {};
    std::string folder(path, length);
    std::string::size_type lastSeparator = folder.find_last_of("\\/");
    if (lastSeparator == std::string::npos) return {};
    folder.resize(lastSeparator + 1);
    return folder;
}

std::string WindowsPlatform::userName() {
    wchar_t name[userNameBufferSize] = {};
    DWORD size = userNameBufferSize;
    if (!GetUserNameW(name, &size)) return {};
    return wideToCp1252(name);
}

LocalDateTime WindowsPlatform::localNow() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

void WindowsPlatform::pause(int milliseconds) {
    if (milliseconds > 0) Sleep(static_cast<DWORD>(milliseconds));
}

void WindowsPlatform::playTones(const std::vector<Tone>& tones) {
    for (const Tone& tone : tones) {
        if (tone.durationMs <= 0) continue;
        DWORD start = timeGetTime();
        Beep(static_cast<DWORD>(tone.frequencyHz), static_cast<DWORD>(tone.durationMs));
        DWORD elapsed = timeGetTime() - start;
        if (elapsed < static_cast<DWORD>(tone.durationMs)) {
            Sleep(static_cast<DWORD>(tone.durationMs) - elapsed);
        }
    }
}

}  // namespace varerazezidedev
