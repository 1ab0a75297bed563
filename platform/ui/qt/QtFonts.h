#pragma once

#include "platform/ui/Font.h"

#include <QFont>

namespace ui::qt {

// The font the program's layout is measured in: text widths and line heights, the same
// on every screen.
QFont MeasuringQFont(const Font& font);

// The font text is drawn in. On a screen of one device pixel to the logical pixel it is
// the measuring font. Elsewhere MS Sans Serif, whose look-alike holds bitmaps of a few
// pixel sizes only and spreads out letter by letter once Qt scales it, is drawn in the
// scalable Tahoma, as Windows draws it in a scalable successor, sized so its lines are no
// wider than MS Sans Serif's: lines of text break and fit where they do at 96 dpi.
QFont ToQFont(const Font& font);

// Makes the Windows font look-alikes (Tahoma, MS Sans Serif) known to the application;
// they live in a folder that fontconfig does not scan by itself.
void RegisterPlatformFonts();

}  // namespace ui::qt
