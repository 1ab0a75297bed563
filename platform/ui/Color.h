#pragma once

#include <cstdint>

class QColor;

namespace ui {

// A colour as the program stores it: &H00BBGGRR, or with the high bit set the index of a
// system colour (&H80000005 window background, &H8000000F button face, ...).
using OleColor = std::uint32_t;

inline constexpr OleColor vbWindowBackground = 0x80000005u;
inline constexpr OleColor vbWindowText = 0x80000008u;
inline constexpr OleColor vbButtonFace = 0x8000000Fu;
inline constexpr OleColor vbButtonText = 0x80000012u;
inline constexpr OleColor vbHighlight = 0x8000000Du;
inline constexpr OleColor vbHighlightText = 0x8000000Eu;
inline constexpr OleColor vbApplicationWorkspace = 0x8000000Cu;
inline constexpr OleColor vbWindowFrame = 0x80000006u;
inline constexpr OleColor vbButtonShadow = 0x80000010u;

constexpr OleColor RGB(int red, int green, int blue)
{
    return OleColor(red & 0xFF) | OleColor(green & 0xFF) << 8 | OleColor(blue & 0xFF) << 16;
}

// The colour to paint with: system colours resolved from the application's palette.
QColor Resolve(OleColor color);

}  // namespace ui
