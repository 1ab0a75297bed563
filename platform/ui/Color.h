#pragma once

#include <cstdint>

namespace ui {

// A colour as the program stores it: &H00BBGGRR, or with the high bit set the index of a
// system colour (&H80000005 window background, &H8000000F button face, ...).
using OleColor = std::uint32_t;

inline constexpr OleColor vbWindowBackground = 0x80000005u;
inline constexpr OleColor vbWindowFrame = 0x80000006u;
inline constexpr OleColor vbWindowText = 0x80000008u;
inline constexpr OleColor vbApplicationWorkspace = 0x8000000Cu;
inline constexpr OleColor vbHighlight = 0x8000000Du;
inline constexpr OleColor vbHighlightText = 0x8000000Eu;
inline constexpr OleColor vbButtonFace = 0x8000000Fu;
inline constexpr OleColor vbButtonShadow = 0x80000010u;
inline constexpr OleColor vb3DHighlight = 0x80000014u;
inline constexpr OleColor vbButtonText = 0x80000012u;

// The name in parentheses: the Windows headers define RGB as a macro, which must not
// rewrite this declaration in a file that sees both.
constexpr OleColor(RGB)(int red, int green, int blue)
{
    return OleColor(red & 0xFF) | OleColor(green & 0xFF) << 8 | OleColor(blue & 0xFF) << 16;
}

// A colour to paint with.
struct Rgb {
    std::uint8_t Red = 0, Green = 0, Blue = 0;
    bool operator==(const Rgb&) const = default;
};

// The colour to paint with: a system colour is taken from the platform's palette
// (a system colour index the platform does not know gives the button face).
Rgb Resolve(OleColor color);

}  // namespace ui
