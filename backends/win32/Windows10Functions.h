#pragma once
// The functions of Windows 10 version 1607 (and GetDpiForMonitor of Windows
// 8.1) with which the toolkit follows each monitor's DPI, looked up when
// they are called. Imported directly they would keep the program from
// loading at all on an older Windows, with the loader's message about a
// missing entry point instead of the program's own.

#include <windows.h>
#include <shellscalingapi.h>

namespace varerazezidedev {

// True where the system has every one of the functions below: Windows 10
// from version 1607, and Windows 11.
bool hasWindows10Functions();

// GetDpiForWindow; 96 where the system lacks it.
UINT dpiForWindow(HWND window);

// SystemParametersInfoForDpi; FALSE where the system lacks it.
BOOL systemParametersInfoForDpi(UINT action, UINT parameter, PVOID value, UINT update, UINT dpi);

// GetSystemMetricsForDpi; GetSystemMetrics where the system lacks it.
int systemMetricsForDpi(int index, UINT dpi);

// AdjustWindowRectExForDpi; AdjustWindowRectEx where the system lacks it.
BOOL adjustWindowRectExForDpi(RECT* rect, DWORD style, BOOL menu, DWORD extendedStyle, UINT dpi);

// GetDpiForMonitor of shcore.dll; E_NOTIMPL where the system lacks it.
HRESULT dpiForMonitor(HMONITOR monitor, MONITOR_DPI_TYPE kind, UINT* dpiX, UINT* dpiY);

}  // namespace varerazezidedev
