#include "platform/ui/Color.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace ui {

QColor Resolve(OleColor color)
{
    if (!(color & 0x80000000u))
        return QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
    const QPalette palette = QApplication::palette();
    switch (color & 0xFF) {
    case 0x05: return palette.color(QPalette::Base);
    case 0x06: return palette.color(QPalette::Shadow);
    case 0x08: return palette.color(QPalette::Text);
    case 0x0C: return palette.color(QPalette::Dark);
    case 0x0D: return palette.color(QPalette::Highlight);
    case 0x0E: return palette.color(QPalette::HighlightedText);
    case 0x10: return palette.color(QPalette::Mid);
    case 0x12: return palette.color(QPalette::ButtonText);
    default: return palette.color(QPalette::Button);  // 0x0F button face and the rest
    }
}

}  // namespace ui
