#pragma once

#include <QRect>

class QPainter;

namespace draw {

// Two-pixel 3D borders of classic controls and windows.
void PaintRaisedBevel(QPainter& painter, const QRect& rect);
void PaintSunkenBevel(QPainter& painter, const QRect& rect);

// One-pixel borders, as around a pressed menu-bar title or a flat toolbar button.
void PaintThinRaised(QPainter& painter, const QRect& rect);
void PaintThinSunken(QPainter& painter, const QRect& rect);

}  // namespace draw
