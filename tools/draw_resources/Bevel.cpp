/*
 * Draws classic 3D borders by stroking a rectangle's top and left edges in one colour and its
 * bottom and right edges in another. A sunken look swaps the light and dark colours. The two-pixel
 * bevels stroke the rectangle, then the rectangle inset by one pixel, each with its own colour
 * pair.
 */
#include "tools/draw_resources/Bevel.h"

#include "tools/draw_resources/WindowColors.h"

#include <QPainter>

namespace draw {

namespace {

// Top and left edges in one colour, bottom and right in another.
void PaintEdges(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    // These lines are drawn second, so the top-right and bottom-left corner pixels end in this
    // colour. The pen stays set on the painter after return.
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

}  // namespace

void PaintRaisedBevel(QPainter& painter, const QRect& rect)
{
    PaintEdges(painter, rect, colors::ButtonFace, colors::ButtonDarkShadow);
    PaintEdges(painter, rect.adjusted(1, 1, -1, -1), colors::ButtonHighlight, colors::ButtonShadow);
}

void PaintSunkenBevel(QPainter& painter, const QRect& rect)
{
    PaintEdges(painter, rect, colors::ButtonShadow, colors::ButtonHighlight);
    PaintEdges(painter, rect.adjusted(1, 1, -1, -1), colors::ButtonDarkShadow, colors::ButtonFace);
}

void PaintThinRaised(QPainter& painter, const QRect& rect)
{
    PaintEdges(painter, rect, colors::ButtonHighlight, colors::ButtonShadow);
}

void PaintThinSunken(QPainter& painter, const QRect& rect)
{
    PaintEdges(painter, rect, colors::ButtonShadow, colors::ButtonHighlight);
}

}  // namespace draw
