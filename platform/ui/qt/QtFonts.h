#pragma once

#include "platform/ui/Font.h"

#include <QFont>

namespace ui::qt {

// Faces are found through the system's font service (fontconfig feeds Qt's font
// database), wherever the packages that provide them put them. The windows were laid out
// in two Windows faces, MS Sans Serif and Tahoma (on Linux, the look-alikes Wine ships);
// where one of them is missing, a similar face stands in, sized so that a line of it is
// no wider and no taller than the same line in the missing face: lines of text break and
// fit where the layout has room for them, and no text is cut off.

// The font the program's layout is measured in: text widths and line heights, the same
// on every screen.
QFont MeasuringQFont(const Font& font);

// The font text is drawn in. On a screen of one device pixel to the logical pixel it is
// the measuring font. Elsewhere a face of bitmaps alone (the MS Sans Serif look-alike
// holds bitmaps of a few pixel sizes, which spread out letter by letter once Qt scales
// them) is drawn in a scalable face standing in for it, Tahoma where it is there, as
// Windows draws MS Sans Serif in a scalable successor.
QFont ToQFont(const Font& font);

}  // namespace ui::qt
