#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace draw {

// The sixteen colours of the standard VGA palette, in the order 4-bit bitmaps use.
QList<QRgb> VgaPalette();

// Palette entry that marks a pixel outside the icon's shape; it follows the sixteen colours.
constexpr int kTransparentIndex = 16;

// The program's icon, 32 or 16 pixels square: a grey window whose dark-blue title strip
// covers the left part of its top, a body of white cells on grey, and one cell right of
// centre in the second row ringed in dark red. An 8-bit indexed image over VgaPalette()
// plus the transparent entry.
QImage DrawProgramIcon(int size);

}  // namespace draw
