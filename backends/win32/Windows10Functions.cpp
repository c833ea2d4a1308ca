/*
 * Each wrapper looks up its system function by name at every call, then forwards its arguments to
 * it or, where the lookup gives null, takes a fallback. The lookups all run through one template,
 * which finds or loads the library and casts the address to the requested signature. No result is
 * cached, so the functions share no state and need no order of calls.
 */
#include "backends/win32/Windows10Functions.h"

namespace varerazezidedev {
namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using SystemParametersInfoForDpiFunction = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, MONITOR_DPI_TYPE, UINT*, UINT*);

// The function `name` of the system library `library`, or null. The
// library stays loaded once loaded: user32 always is, shcore is loaded
// once and then found loaded.
template <typename Function>
Function systemFunction(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    // The flag limits the search to the system directory, so a library of the same name beside the
    // program is not picked up.
    if (module == nullptr) module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr) return nullptr;
    // Through void*: a FARPROC is a function of no arguments.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The cast checks nothing: Function must match the real signature and calling convention of
// `name`.
template <typename Function>
Function user32(const char* name) {
    return systemFunction<Function>(L"user32.dll", name);
}

GetDpiForMonitorFunction getDpiForMonitor() {
    return systemFunction<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor");
}

}  // namespace

bool hasWindows10Functions() {
    return user32<GetDpiForWindowFunction>("GetDpiForWindow") != nullptr &&
           user32<SystemParametersInfoForDpiFunction>("SystemParametersInfoForDpi") != nullptr &&
           user32<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi") != nullptr &&
           user32<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi") != nullptr &&
           getDpiForMonitor() != nullptr;
}

UINT dpiForWindow(HWND window) {
    const auto function = user32<GetDpiForWindowFunction>("GetDpiForWindow");
    return function ? function(window) : USER_DEFAULT_SCREEN_DPI;
}

BOOL systemParametersInfoForDpi(UINT action, UINT parameter, PVOID value, UINT update, UINT dpi) {
    const auto function = user32<SystemParametersInfoForDpiFunction>("SystemParametersInfoForDpi");
    // The fallback leaves `value` unwritten, so a caller must test the result before reading it.
    return function ? function(action, parameter, value, update, dpi) : FALSE;
}

int systemMetricsForDpi(int index, UINT dpi) {
    const auto function = user32<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
    // The fallback drops `dpi`, so its result is not scaled to the DPI asked for.
    return function ? function(index, dpi) : GetSystemMetrics(index);
}

BOOL adjustWindowRectExForDpi(RECT* rect, DWORD style, BOOL menu, DWORD extendedStyle, UINT dpi) {
    const auto function = user32<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    return function ? function(rect, style, menu, extendedStyle, dpi)
                    : AdjustWindowRectEx(rect, style, menu, extendedStyle);
}

HRESULT dpiForMonitor(HMONITOR monitor, MONITOR_DPI_TYPE kind, UINT* dpiX, UINT* dpiY) {
    const auto function = getDpiForMonitor();
    // With E_NOTIMPL neither dpiX nor dpiY is written.
    return function ? function(monitor, kind, dpiX, dpiY) : E_NOTIMPL;
}

}  // namespace varerazezidedev
