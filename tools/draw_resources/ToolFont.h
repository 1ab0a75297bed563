#pragma once

#include <QFont>

namespace draw {

// Makes Tahoma known to the application: the Wine look-alike lives in a folder that
// fontconfig does not scan, so it is registered by file. Returns false when it is missing,
// and the pictures then use the default sans font.
bool RegisterTahoma();

// The window font of the pictures: Tahoma 8 points at 96 dots per inch.
QFont WindowFont(bool bold = false);

}  // namespace draw
