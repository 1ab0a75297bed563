#pragma once

// The Windows headers, for every file of the Win32 backend. Two of their macros would
// rewrite names of the program's own wherever its headers come later: RGB (ui::RGB, a
// colour of the program) and DrawText (the grid's Canvas::DrawText). Both macros go;
// ColorRef makes a COLORREF in RGB's place, and DrawTextW is called by its own name.
#include <windows.h>

#undef RGB
#undef DrawText

namespace ui::win32 {

constexpr COLORREF ColorRef(BYTE red, BYTE green, BYTE blue)
{
    return COLORREF(red) | COLORREF(green) << 8 | COLORREF(blue) << 16;
}

}  // namespace ui::win32
