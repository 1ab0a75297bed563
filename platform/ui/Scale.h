#pragma once

namespace ui {

// Scale modes of forms and picture boxes, as the program's code names them by number.
enum ScaleModeCode : short {
    vbUser = 0,
    vbTwips = 1,
    vbPoints = 2,
    vbPixels = 3,
    vbCharacters = 4,
    vbInches = 5,
    vbMillimeters = 6,
    vbCentimeters = 7,
};

// One logical pixel is 15 twips (1/1440 inch at 96 dpi).
inline constexpr double TwipsPerPixel = 15.0;

enum class Axis { X, Y };

// Twips in one unit of a fixed scale mode along an axis (characters are 120 twips wide
// and 240 twips high). Not defined for vbUser, whose size belongs to its container.
double TwipsPerUnit(short scaleMode, Axis axis);

}  // namespace ui
