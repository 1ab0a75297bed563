#include "platform/flexgrid/GridPainter.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Color.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>

namespace flexgrid {

namespace {

constexpr int TextMargin = 3;  // pixels between a cell's edge and its text, clear of the focus rectangle
constexpr int GeneralAlignment = 9;
const QColor CellGridLine(192, 192, 192);

Qt::Alignment AlignmentOf(int code, const QString& text)
{
    if (code == GeneralAlignment) {
        bool number = false;
        text.trimmed().toDouble(&number);
        return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    static constexpr Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[code / 3] | vertical[code % 3];
}

}  // namespace

GridPainter::GridPainter(const FlexGrid& grid, QPainter& painter, QSize area)
    : grid_(grid), painter_(painter), area_(area)
{
}

std::vector<GridPainter::Span> GridPainter::InView(const GridAxis& axis, int first, int extent) const
{
    std::vector<Span> spans;
    int pos = 0;
    for (int i = 0; i < axis.Fixed() && pos < extent; ++i) {
        spans.push_back({i, pos, axis.Pixels(i)});
        pos += axis.Pixels(i);
    }
    for (int i = first; i < axis.Count() && pos < extent; ++i) {
        spans.push_back({i, pos, axis.Pixels(i)});
        pos += axis.Pixels(i);
    }
    return spans;
}

void GridPainter::Paint()
{
    // What lies beyond the last row and column shows the workspace colour.
    painter_.fillRect(QRect(QPoint(0, 0), area_), ui::Resolve(ui::vbApplicationWorkspace));
    const auto rows = InView(grid_.rows_, grid_.topRow_, area_.height());
    const auto cols = InView(grid_.cols_, grid_.leftCol_, area_.width());
    for (const Span& row : rows)
        for (const Span& col : cols)
            PaintCell(row, col);
}

bool GridPainter::IsSelected(int row, int col) const
{
    const auto [top, bottom] = std::minmax(grid_.row_, grid_.rowSel_);
    const auto [left, right] = std::minmax(grid_.col_, grid_.colSel_);
    return row >= top && row <= bottom && col >= left && col <= right;
}

void GridPainter::PaintCell(const Span& row, const Span& col)
{
    if (row.size <= 0 || col.size <= 0)
        return;
    const QRect cell(col.start, row.start, col.size, row.size);
    const bool fixed = row.index < grid_.FixedRows() || col.index < grid_.FixedCols();
    const bool current = row.index == grid_.row_ && col.index == grid_.col_;
    const bool highlighted = !fixed && !current && IsSelected(row.index, col.index);

    QColor background = ui::Resolve(ui::vbWindowBackground);
    QColor foreground = ui::Resolve(ui::vbWindowText);
    if (fixed) {
        background = ui::Resolve(ui::vbButtonFace);
        foreground = ui::Resolve(ui::vbButtonText);
    } else if (highlighted) {
        background = ui::Resolve(ui::vbHighlight);
        foreground = ui::Resolve(ui::vbHighlightText);
    }
    painter_.fillRect(cell, background);

    // The grid line runs along the right and bottom edge of each cell. Fixed cells look
    // raised: a light edge at the top and left, a shadow at the right and bottom.
    const QColor line = fixed ? ui::Resolve(ui::vbButtonShadow) : CellGridLine;
    painter_.fillRect(cell.right(), cell.top(), 1, cell.height(), line);
    painter_.fillRect(cell.left(), cell.bottom(), cell.width(), 1, line);
    if (fixed) {
        const QColor light = QApplication::palette().color(QPalette::Light);
        painter_.fillRect(cell.left(), cell.top(), cell.width() - 1, 1, light);
        painter_.fillRect(cell.left(), cell.top(), 1, cell.height() - 1, light);
    }

    const QRect inside = cell.adjusted(0, 0, -1, -1);
    painter_.setPen(foreground);
    PaintText(inside, grid_.texts_.At(row.index, col.index), grid_.alignments_[std::size_t(col.index)]);

    if (current) {
        painter_.setPen(QPen(foreground, 1, Qt::DotLine));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(inside.adjusted(1, 1, -2, -2));
    }
}

void GridPainter::PaintText(const QRect& cell, const QString& text, int alignment)
{
    if (text.isEmpty())
        return;
    const QRect room = cell.adjusted(TextMargin, 0, -TextMargin, 0);
    painter_.save();
    painter_.setClipRect(cell);
    painter_.drawText(room, int(AlignmentOf(alignment, text)) | Qt::TextSingleLine, text);
    painter_.restore();
}

}  // namespace flexgrid
