#pragma once

#include <QRect>

class QPainter;

namespace draw {

// The small pictures on the window's buttons, drawn from lines and boxes.
enum class ToolbarGlyph {
    SheetIcon, Minimize, Restore, Close,
    NewSheet, Open, Save, Print, Cut, Copy, Paste, Sum, SortUp, Chart,
    Bold, Italic, Underline, AlignLeft, AlignCenter, AlignRight,
    Separator,
};

// Paints `glyph` centred in `rect` (16 by 16 for toolbar buttons).
void PaintToolbarGlyph(QPainter& painter, const QRect& rect, ToolbarGlyph glyph);

}  // namespace draw
