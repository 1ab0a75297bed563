#pragma once

#include <QImage>

namespace draw {

// The start window's two pictures, 396 by 258 pixels: how to reach the add-in's commands
// through its own menu on the main menu bar, and through the Tools menu.
QImage DrawMainMenuPicture();
QImage DrawToolsMenuPicture();

}  // namespace draw
