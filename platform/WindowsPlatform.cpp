/*
 * Answers questions about folders, user and clock through Win32 calls, and carries out waits and
 * tones. Text arrives as UTF-16; folder names leave as UTF-8 ending in a separator, while the user
 * name goes on through systemTextToCp1252. A failed query yields an empty string, not an error.
 * The object's lifetime brackets the timer resolution requested for the sleeps in pause and
 * playTones.
 */
#include "platform/WindowsPlatform.h"

#include <windows.h>
#include <mmsystem.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <string>

#include "platform/Cp1252.h"
#include "platform/WideText.h"

namespace varerazezidedev {
namespace {

// The resolution asked of the system timer for Sleep, in milliseconds.
constexpr UINT timerResolutionMs = 1;

// The longest program path the program reads, terminating zero included
// (the longest path the wide functions allow).
constexpr DWORD programPathBufferSize = 32768;

// The buffer the user name is read into.
constexpr DWORD userNameBufferSize = 1024;

std::string utf8(const wchar_t* text, std::size_t length) {
    return wideToUtf8(std::wstring(text, length));
}

}  // namespace

WindowsPlatform::WindowsPlatform() { timeBeginPeriod(timerResolutionMs); }

// Windows wants each timeBeginPeriod matched by a timeEndPeriod with the same value.
WindowsPlatform::~WindowsPlatform() { timeEndPeriod(timerResolutionMs); }

std::string WindowsPlatform::programFolder() {
    std::wstring path(programPathBufferSize, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), programPathBufferSize);
    // A path that does not fit is cut off and reported with the full buffer size, so that length
    // counts as failure just like 0.
    if (length == 0 || length >= programPathBufferSize) return {};
    path.resize(length);
    const std::wstring::size_type lastSeparator = path.find_last_of(L"\\/");
    if (lastSeparator == std::wstring::npos) return {};
    return utf8(path.data(), lastSeparator + 1);
}

std::string WindowsPlatform::documentsFolder() {
    PWSTR path = nullptr;
    std::string folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &path))) {
        folder = utf8(path, wcslen(path));
        // A drive root such as "D:\" already ends in a backslash and must not get a second.
        if (!folder.empty() && folder.back() != '\\') folder += '\\';
    }
    CoTaskMemFree(path);
    return folder;
}

std::string WindowsPlatform::documentsFolderShownAs() {
    // Shell items need COM on the calling thread; the window program has it
    // already, the companion not.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::string shown;
    IShellItem* item = nullptr;
    if (SUCCEEDED(SHGetKnownFolderItem(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr,
                                       IID_PPV_ARGS(&item)))) {
        PWSTR name = nullptr;
        if (SUCCEEDED(item->GetDisplayName(SIGDN_NORMALDISPLAY, &name)) && name[0] != L'\0') {
            shown = utf8(name, wcslen(name)) + "\\";
        }
        CoTaskMemFree(name);
        item->Release();
    }
    // S_FALSE, for COM already initialised on this thread, is a success too and needs its own
    // CoUninitialize; a failed call must not be balanced.
    if (SUCCEEDED(com)) CoUninitialize();
    return shown.empty() ? documentsFolder() : shown;
}

std::string WindowsPlatform::userName() {
    wchar_t name[userNameBufferSize] = {};
    DWORD size = userNameBufferSize;
    if (!GetUserNameW(name, &size)) return {};
    return systemTextToCp1252(wideToUtf8(name));
}

LocalDateTime WindowsPlatform::localNow() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

void WindowsPlatform::pause(int milliseconds) {
    // A negative value cast to DWORD would turn into an enormous wait.
    if (milliseconds > 0) Sleep(static_cast<DWORD>(milliseconds));
}

void WindowsPlatform::playTones(const std::vector<Tone>& tones) {
    for (const Tone& tone : tones) {
        if (tone.durationMs <= 0) continue;
        DWORD start = timeGetTime();
        Beep(static_cast<DWORD>(tone.frequencyHz), static_cast<DWORD>(tone.durationMs));
        // Unsigned subtraction stays right when the millisecond counter wraps during the tone. If
        // Beep returns after 5 ms of a 200 ms tone, 195 ms are slept.
        DWORD elapsed = timeGetTime() - start;
        if (elapsed < static_cast<DWORD>(tone.durationMs)) {
            Sleep(static_cast<DWORD>(tone.durationMs) - elapsed);
        }
    }
}

}  // namespace varerazezidedev
