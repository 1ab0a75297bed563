#pragma once

#include <string>

namespace ui {

// A font as the program sets it on forms and controls; the default is the classic
// runtime's, MS Sans Serif of 8.25 points.
struct Font {
    std::u16string Name = u"MS Sans Serif";
    double Size = 8.25;  // points
    bool Bold = false;
    bool Italic = false;

    bool operator==(const Font&) const = default;
};

}  // namespace ui
