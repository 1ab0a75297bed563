#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace draw {

// The sixteen colours of the standard VGA palette, in the order 4-bit bitmaps use.
QList<QRgb> VgaPalette();

// Palette entry that marks a pixel outside the icon's shape; it follows the sixteen colours.
constexpr int kTransparentIndex = 16;

// The program's icon: a grey window whose dark-blue title strip covers the left part of
// its top, a body of white cells on grey, and one cell right of centre in the second row
// ringed in dark red.

// The classic 16-colour icon, 16 or 32 pixels square: an 8-bit indexed image over
// VgaPalette() plus the transparent entry.
QImage DrawProgramIcon(int size);

// The same picture in true colour at any other size Windows shows (20, 24, 40, 48, 64,
// 256...), with a shaded title strip: a 32-bit image whose alpha is 0 outside the shape.
QImage DrawTrueColourProgramIcon(int size);

}  // namespace draw
