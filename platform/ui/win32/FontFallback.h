#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/win32/WinApi.h"

#include <string_view>
#include <vector>

// Glyphs for every character a text can hold. A bitmap face such as MS Sans Serif has
// glyphs for the characters of one code page only, and Windows links no other face to it,
// so what it lacks would show as bars or boxes. Text is drawn in the program's font where
// that has the glyphs, and each other character in a face of the system that has one:
// MS Sans Serif's scalable successor first, then the faces made for the character's
// script. Fonts are made once and kept for the life of the process.
namespace ui::win32 {

// A stretch of a line of text and the font that draws it.
struct TextRun {
    std::size_t Start = 0;
    std::size_t Length = 0;
    HFONT Font = nullptr;
};

// The line in runs: characters the font at that DPI has glyphs for, and is made for, in
// the font itself (one run for the whole of a line it has them all for), every other one
// in the first face that has its glyph, sized so that its line is no taller than the
// font's. A character no face has stays in the font.
std::vector<TextRun> TextRuns(const Font& font, UINT dpi, std::u16string_view text);

// One font for the whole text, for a control that draws its text in one font: the font
// itself when it has every glyph, else the first face that has them all, else the one
// that has the most.
HFONT FontCovering(const Font& font, UINT dpi, std::u16string_view text);

// The width in device pixels of the runs drawn one after the other on the device context;
// leaves the context's font as it was.
int RunsWidth(HDC dc, std::u16string_view text, const std::vector<TextRun>& runs);

}  // namespace ui::win32
