/*
 * Scales between logical and device pixels and answers DPI questions, using the per-monitor
 * functions of user32 when they are there and the system-wide calls when not. Each lookup happens
 * once, kept in a function-local static, and a missing function falls through to the older call.
 */
#include "platform/ui/win32/Dpi.h"

#include <cmath>

namespace ui::win32 {

namespace {
// The per-monitor functions came with Windows 10; on older versions the program falls
// back to the system's DPI, so they are looked up rather than linked.
template <class Function>
Function User32(const char* name)
{
    const FARPROC proc = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    // The result is nullptr when user32 has no function of that name, which every caller tests
    // before calling.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(proc));
}

using SetAwarenessContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
using GetWindowDpi = UINT(WINAPI*)(HWND);
using GetSystemDpi = UINT(WINAPI*)();
using MetricForDpi = int(WINAPI*)(int, UINT);
using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

UINT ScreenDpi()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    // A screen context that reports no DPI counts as the standard 96.
    return dpi > 0 ? UINT(dpi) : 96;
}
}  // namespace

void MakeProcessDpiAware()
{
    // A manifest that declared the awareness already makes this call fail harmlessly.
    if (const auto set = User32<SetAwarenessContext>("SetProcessDpiAwarenessContext")) {
        // Version 2 first; if it is refused, the first per-monitor version; only then the
        // system-wide awareness.
        if (set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) || set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE))
            return;
    }
    SetProcessDPIAware();
}

UINT DpiOf(HWND window)
{
    static const auto get = User32<GetWindowDpi>("GetDpiForWindow");
    if (get && window) {
        // A zero answer, as for a window handle that is not valid, falls back to the system's DPI.
        if (const UINT dpi = get(window))
            return dpi;
    }
    return SystemDpi();
}

UINT SystemDpi()
{
    static const auto get = User32<GetSystemDpi>("GetDpiForSystem");
    return get ? get() : ScreenDpi();
}

RECT ToDevice(const PixelRect& rect, UINT dpi)
{
    return {ToDevice(rect.Left, dpi), ToDevice(rect.Top, dpi), ToDevice(rect.Right(), dpi),
            ToDevice(rect.Bottom(), dpi)};
}

int SystemMetric(int index, UINT dpi)
{
    static const auto get = User32<MetricForDpi>("GetSystemMetricsForDpi");
    return get ? get(index, dpi) : GetSystemMetrics(index);
}

RECT WindowRectForClient(int width, int height, DWORD style, DWORD exStyle, UINT dpi)
{
    static const auto adjust = User32<AdjustForDpi>("AdjustWindowRectExForDpi");
    RECT rect{0, 0, width, height};
    // The older call measures the frame at the system's DPI, not the one asked for.
    if (!adjust || !adjust(&rect, style, FALSE, exStyle, dpi))
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    return rect;
}

// Rounded to whole logical pixels: a 26-pixel bar at 144 DPI gives 17.33, so 17.
int ScrollBarThickness(UINT dpi) { return int(std::lround(ToLogical(SystemMetric(SM_CXVSCROLL, dpi), dpi))); }

}  // namespace ui::win32
