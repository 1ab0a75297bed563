#pragma once

#include <QRect>

class QPainter;

namespace draw {

// The sheet area of the window: column and row headers, the contact records in their
// cells, the scroll bars and the sheet tabs, all inside `area`.
void PaintWorkbookSheet(QPainter& painter, const QRect& area);

}  // namespace draw
