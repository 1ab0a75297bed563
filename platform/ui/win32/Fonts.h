#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/win32/WinApi.h"

#include <string_view>

namespace ui::win32 {

// The GDI font for a font of the program on a screen of that DPI: its point size in that
// screen's pixels, and a TrueType face wherever one exists, so that text stays crisp at
// every DPI. Fonts are made once and kept for the life of the process.
HFONT FontFor(const Font& font, UINT dpi);

// The height of a line of a font FontFor made, in the device pixels it was made for.
int FontHeight(HFONT font, HDC dc);

// The font in a scalable face at that DPI: at 96 dpi MS Sans Serif's successor, which has
// glyphs for more than one code page; elsewhere FontFor's own. Kept like FontFor's.
HFONT ScalableFontFor(const Font& font, UINT dpi);

// A new font of the font's size and style at that DPI in another face, its size times
// the scale. The caller owns it.
HFONT CreateFontInFace(const std::u16string& face, const Font& font, UINT dpi, double scale = 1.0);

// The width of a line of text in logical pixels (fractions kept), as it is painted on the
// system's screen: hinting makes letters wider or narrower at one DPI than at another,
// and a text must fit the room measured for it.
double MeasureWidth(const Font& font, std::u16string_view text);
// The height of a line in logical pixels, the same at every DPI, so that rows sized by
// it keep their layout; the letters drawn at any DPI fit them.
int MeasureLineHeight(const Font& font);

}  // namespace ui::win32
