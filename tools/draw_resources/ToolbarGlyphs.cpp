/*
 * Draws the small pictures on toolbar and caption buttons at fixed offsets from the top-left of a
 * rectangle sized for 16 by 16. PaintToolbarGlyph switches on the glyph and draws it directly or
 * through helpers. PaintPage draws page shapes, PaintTextGlyph draws letters, PaintTextLines draws
 * the alignment marks, and PaintWindowGlyph draws the three caption marks, which centre on the
 * rectangle. Helpers that set a brush reset it to none, so later glyph strokes stay unfilled.
 */
#include "tools/draw_resources/ToolbarGlyphs.h"

#include "tools/draw_resources/ToolFont.h"
#include "tools/draw_resources/WindowColors.h"

#include <QPainter>

namespace draw {

namespace {

const QColor kInk{0x00, 0x00, 0x00};
const QColor kFolder{0xE8, 0xC8, 0x40};
const QColor kDisk{0x20, 0x40, 0xA0};
const QColor kGreen{0x10, 0x80, 0x30};
const QColor kRed{0xC0, 0x20, 0x20};

// A sheet of paper with a folded corner, the common base of several glyphs.
void PaintPage(QPainter& painter, const QRect& page)
{
    painter.setPen(kInk);
    painter.setBrush(colors::Window);
    painter.drawRect(page);
    painter.setBrush(Qt::NoBrush);
}

void PaintTextGlyph(QPainter& painter, const QRect& rect, const QString& text, bool bold, bool italic, bool underline)
{
    QFont font = WindowFont(bold);
    // One pixel larger than the window font, keeping its typeface and non-anti-aliased strategy.
    font.setPixelSize(12);
    font.setItalic(italic);
    font.setUnderline(underline);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(rect, Qt::AlignCenter, text);
}

void PaintTextLines(QPainter& painter, const QRect& rect, Qt::Alignment alignment)
{
    painter.setPen(kInk);
    // Long and short lines alternate on every second row, at 4, 6, 8 and 10 pixels below the top.
    const int widths[] = {10, 6, 10, 6};
    for (int i = 0; i < 4; ++i) {
        const int width = widths[i];
        // Any alignment other than AlignHCenter or AlignRight falls back to left. In a rect
        // spanning x 0 to 15, left lines start at 3 and right lines end at 12. The centre is x 7,
        // so centred lines span 2 to 11 or 4 to 9.
        int left = rect.left() + 3;
        if (alignment == Qt::AlignHCenter)
            left = rect.center().x() - width / 2;
        else if (alignment == Qt::AlignRight)
            left = rect.right() - 2 - width;
        const int y = rect.top() + 4 + 2 * i;
        painter.drawLine(left, y, left + width - 1, y);
    }
}

void PaintWindowGlyph(QPainter& painter, const QRect& r, ToolbarGlyph glyph)
{
    painter.setPen(kInk);
    const QPoint c = r.center();
    switch (glyph) {
    case ToolbarGlyph::Minimize:
        // A 6 by 2 bar on the rows 3 and 2 above the bottom edge.
        painter.fillRect(c.x() - 3, r.bottom() - 3, 6, 2, kInk);
        break;
    case ToolbarGlyph::Restore:
        painter.drawRect(c.x() - 2, r.top() + 2, 6, 5);
        // The fill erases the back window's lower-left part, so the front window drawn next
        // overlaps it. The extra line thickens the front window's top edge.
        painter.fillRect(c.x() - 4, r.top() + 5, 7, 6, colors::ButtonFace);
        painter.drawRect(c.x() - 4, r.top() + 5, 6, 5);
        painter.drawLine(c.x() - 4, r.top() + 6, c.x() + 2, r.top() + 6);
        break;
    // Reached only for Close here: each diagonal is drawn twice, one pixel apart, for a
    // two-pixel-wide cross.
    default:
        painter.drawLine(c.x() - 3, c.y() - 3, c.x() + 3, c.y() + 3);
        painter.drawLine(c.x() - 2, c.y() - 3, c.x() + 4, c.y() + 3);
        painter.drawLine(c.x() + 3, c.y() - 3, c.x() - 3, c.y() + 3);
        painter.drawLine(c.x() + 4, c.y() - 3, c.x() - 2, c.y() + 3);
        break;
    }
}

}  // namespace

void PaintToolbarGlyph(QPainter& painter, const QRect& r, ToolbarGlyph glyph)
{
    const int x = r.left();
    const int y = r.top();
    switch (glyph) {
    case ToolbarGlyph::SheetIcon:
        // A white box with a green outline and green lines at x + 6, x + 11, y + 6 and y + 10,
        // dividing it into three by three cells.
        painter.fillRect(x + 1, y + 2, 14, 12, colors::Window);
        painter.setPen(kGreen);
        painter.drawRect(x + 1, y + 2, 13, 11);
        for (int i = 1; i < 3; ++i) {
            painter.drawLine(x + 1 + 5 * i, y + 2, x + 1 + 5 * i, y + 13);
            painter.drawLine(x + 1, y + 2 + 4 * i, x + 14, y + 2 + 4 * i);
        }
        break;
    case ToolbarGlyph::Minimize:
    case ToolbarGlyph::Restore:
    case ToolbarGlyph::Close:
        PaintWindowGlyph(painter, r, glyph);
        break;
    case ToolbarGlyph::NewSheet:
        PaintPage(painter, QRect(x + 3, y + 1, 10, 13));
        break;
    case ToolbarGlyph::Open:
        painter.setPen(kInk);
        painter.setBrush(kFolder);
        // The top edge steps down one pixel after the tab at x + 5.
        painter.drawPolygon(QPolygon({QPoint(x + 1, y + 4), QPoint(x + 5, y + 4), QPoint(x + 6, y + 5),
                                      QPoint(x + 12, y + 5), QPoint(x + 12, y + 13), QPoint(x + 1, y + 13)}));
        painter.setBrush(Qt::NoBrush);
        break;
    case ToolbarGlyph::Save:
        // The label and shutter are painted over the blue square, so the blue shows only around
        // them.
        painter.fillRect(x + 2, y + 2, 12, 12, kDisk);
        painter.fillRect(x + 4, y + 2, 8, 5, colors::Window);
        painter.fillRect(x + 5, y + 9, 6, 5, colors::GridLine);
        break;
    case ToolbarGlyph::Print:
        PaintPage(painter, QRect(x + 4, y + 1, 8, 6));
        // The printer body's outline uses the ink pen that PaintPage left set.
        painter.setBrush(colors::GridLine);
        painter.drawRect(x + 1, y + 7, 14, 6);
        painter.setBrush(Qt::NoBrush);
        break;
    case ToolbarGlyph::Cut:
        painter.setPen(kInk);
        painter.drawLine(x + 5, y + 2, x + 10, y + 9);
        painter.drawLine(x + 10, y + 2, x + 5, y + 9);
        painter.drawEllipse(x + 2, y + 9, 4, 4);
        painter.drawEllipse(x + 9, y + 9, 4, 4);
        break;
    case ToolbarGlyph::Copy:
        PaintPage(painter, QRect(x + 1, y + 1, 8, 10));
        PaintPage(painter, QRect(x + 6, y + 4, 8, 10));
        break;
    case ToolbarGlyph::Paste:
        // darker(150) divides the folder colour's brightness by 1.5.
        painter.fillRect(x + 2, y + 2, 10, 12, kFolder.darker(150));
        PaintPage(painter, QRect(x + 7, y + 6, 7, 8));
        break;
    case ToolbarGlyph::Sum:
        PaintTextGlyph(painter, r, QString(QChar(0x03A3)), true, false, false);
        break;
    case ToolbarGlyph::SortUp:
        // The letter's rect is raised 4 pixels and narrowed by 6, leaving the right side for an
        // upward arrow at x + 12.
        PaintTextGlyph(painter, r.adjusted(0, -4, -6, 0), QStringLiteral("A"), false, false, false);
        painter.setPen(kDisk);
        painter.drawLine(x + 12, y + 2, x + 12, y + 13);
        painter.drawLine(x + 10, y + 4, x + 12, y + 2);
        painter.drawLine(x + 14, y + 4, x + 12, y + 2);
        break;
    case ToolbarGlyph::Chart:
        // Three bars on a common base at y + 13, 6, 11 and 8 pixels tall.
        painter.fillRect(x + 2, y + 8, 3, 6, kDisk);
        painter.fillRect(x + 6, y + 3, 3, 11, kRed);
        painter.fillRect(x + 10, y + 6, 3, 8, kGreen);
        break;
    case ToolbarGlyph::Bold:
        PaintTextGlyph(painter, r, QStringLiteral("B"), true, false, false);
        break;
    case ToolbarGlyph::Italic:
        // The italic letter is bold as well.
        PaintTextGlyph(painter, r, QStringLiteral("I"), true, true, false);
        break;
    case ToolbarGlyph::Underline:
        PaintTextGlyph(painter, r, QStringLiteral("U"), true, false, true);
        break;
    case ToolbarGlyph::AlignLeft:
        PaintTextLines(painter, r, Qt::AlignLeft);
        break;
    case ToolbarGlyph::AlignCenter:
        PaintTextLines(painter, r, Qt::AlignHCenter);
        break;
    case ToolbarGlyph::AlignRight:
        PaintTextLines(painter, r, Qt::AlignRight);
        break;
    // Draws nothing; the toolbar spaces separators and draws them itself.
    case ToolbarGlyph::Separator:
        break;
    }
}

}  // namespace draw
