/*
 * Lays out and paints a drop-down menu from a list of entries. Bounds sizes the menu from the
 * widest entry text plus fixed room for the border, check mark and arrow, and sums the row
 * heights. EntryRect walks the rows above an index to place one row inside the border. Paint fills
 * and bevels the bounds, then paints each row through PaintEntry, highlighting the one whose index
 * equals highlighted_. EntryRect and Paint both recompute Bounds on every call, so the menu keeps
 * no cached geometry.
 */
#include "tools/draw_resources/PopupMenu.h"

#include "tools/draw_resources/Bevel.h"
#include "tools/draw_resources/ToolFont.h"
#include "tools/draw_resources/WindowColors.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <utility>

namespace draw {

namespace {

// Counted once on each side, so width and height both gain 2 * kBorder.
constexpr int kBorder = 3;           // the raised frame and one pixel of face inside it
constexpr int kCommandHeight = 17;
constexpr int kSeparatorHeight = 9;
constexpr int kTextLeft = 13;        // room for a check mark, as menus leave it
constexpr int kArrowRoom = 15;       // room for the submenu arrow, or blank space after text

void PaintSubmenuArrow(QPainter& painter, const QRect& row, const QColor& color)
{
    // A right-pointing triangle 7 pixels tall with its tip 6 pixels from the row's right edge, so
    // it falls inside the kArrowRoom left after the widest text.
    const int x = row.right() - 9;
    const int y = row.center().y();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygon({QPoint(x, y - 3), QPoint(x + 3, y), QPoint(x, y + 3)}));
    // Leaves the painter with no brush again for whatever draws next.
    painter.setBrush(Qt::NoBrush);
}

}  // namespace

PopupMenu::PopupMenu(MenuEntries entries, int highlighted)
    : entries_(std::move(entries)), highlighted_(highlighted)
{
}

int PopupMenu::EntryHeight(const MenuEntry& entry) const
{
    // Submenu entries share the command height.
    return entry.kind == MenuEntry::Kind::Separator ? kSeparatorHeight : kCommandHeight;
}

QRect PopupMenu::Bounds(QPoint topLeft) const
{
    // Example: three commands and one separator, widest text 80 pixels, give height 6 + 3 * 17 + 9
    // = 66 and width 6 + 13 + 80 + 15 = 114.
    const QFontMetrics metrics(WindowFont());
    int textWidth = 0;
    int height = 2 * kBorder;
    for (const MenuEntry& entry : entries_) {
        textWidth = std::max(textWidth, metrics.horizontalAdvance(entry.text));
        height += EntryHeight(entry);
    }
    return QRect(topLeft, QSize(2 * kBorder + kTextLeft + textWidth + kArrowRoom, height));
}

QRect PopupMenu::EntryRect(QPoint topLeft, int index) const
{
    const QRect bounds = Bounds(topLeft);
    int top = bounds.top() + kBorder;
    // index must name an existing entry; rows above it are summed one by one.
    for (int i = 0; i < index; ++i)
        top += EntryHeight(entries_[i]);
    return QRect(bounds.left() + kBorder, top, bounds.width() - 2 * kBorder, EntryHeight(entries_[index]));
}

QRect PopupMenu::Paint(QPainter& painter, QPoint topLeft) const
{
    const QRect bounds = Bounds(topLeft);
    painter.fillRect(bounds, colors::ButtonFace);
    PaintRaisedBevel(painter, bounds);
    painter.setFont(WindowFont());
    for (int i = 0; i < entries_.size(); ++i)
        PaintEntry(painter, EntryRect(topLeft, i), entries_[i], i == highlighted_);
    return bounds;
}

void PopupMenu::PaintEntry(QPainter& painter, const QRect& row, const MenuEntry& entry, bool highlighted) const
{
    if (entry.kind == MenuEntry::Kind::Separator) {
        // Two one-pixel lines, shadow above highlight, inset one pixel from each side: a 9-pixel
        // row at top t has its centre at t + 4, giving lines at t + 3 and t + 4.
        const int y = row.center().y();
        painter.setPen(colors::ButtonShadow);
        painter.drawLine(row.left() + 1, y - 1, row.right() - 1, y - 1);
        painter.setPen(colors::ButtonHighlight);
        painter.drawLine(row.left() + 1, y, row.right() - 1, y);
        return;
    }
    // The arrow takes the text colour, so it stays visible on the highlight fill.
    const QColor textColor = highlighted ? colors::HighlightText : colors::Text;
    if (highlighted)
        painter.fillRect(row, colors::Highlight);
    painter.setPen(textColor);
    painter.drawText(row.adjusted(kTextLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    if (entry.kind == MenuEntry::Kind::Submenu)
        PaintSubmenuArrow(painter, row, textColor);
}

}  // namespace draw
