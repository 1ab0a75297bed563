#pragma once

#include "platform/ui/Font.h"

#include <QFont>

namespace ui::qt {

QFont ToQFont(const Font& font);

// Makes the Windows font look-alikes (Tahoma, MS Sans Serif) known to the application;
// they live in a folder that fontconfig does not scan by itself.
void RegisterPlatformFonts();

}  // namespace ui::qt
