#pragma once

#include <QString>

class QFont;

namespace ui {

// A font as the program sets it on forms and controls.
struct Font {
    QString Name = QStringLiteral("MS Sans Serif");
    double Size = 8.25;  // points
    bool Bold = false;
    bool Italic = false;

    bool operator==(const Font&) const = default;
};

QFont ToQFont(const Font& font);

// Makes the Windows font look-alikes (Tahoma, MS Sans Serif) known to the application;
// they live in a folder that fontconfig does not scan by itself.
void RegisterPlatformFonts();

}  // namespace ui
