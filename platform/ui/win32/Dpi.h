#pragma once

#include "platform/ui/Geometry.h"

#include "platform/ui/win32/WinApi.h"

// Logical pixels (96 to the inch) and the device pixels of a window's screen. The program
// declares itself aware of each monitor's DPI, so Windows scales nothing: every size the
// shared layer gives is scaled here, by the DPI of the window it belongs to.
namespace ui::win32 {

// Asks for per-monitor DPI awareness (version 2 where Windows has it, the system's DPI on
// older versions).
void MakeProcessDpiAware();

// The DPI of the window's screen (the system's on Windows without per-monitor DPI).
UINT DpiOf(HWND window);
UINT SystemDpi();

inline int ToDevice(int logical, UINT dpi) { return MulDiv(logical, int(dpi), 96); }
inline double ToLogical(int device, UINT dpi) { return device * 96.0 / dpi; }
// A rectangle of logical pixels on the device: each edge is scaled, so rectangles that
// meet in logical pixels meet on the device too.
RECT ToDevice(const PixelRect& rect, UINT dpi);

// System metrics and window frames for a DPI.
int SystemMetric(int index, UINT dpi);
RECT WindowRectForClient(int width, int height, DWORD style, DWORD exStyle, UINT dpi);
// The thickness of a scroll bar, in logical pixels.
int ScrollBarThickness(UINT dpi);

}  // namespace ui::win32
