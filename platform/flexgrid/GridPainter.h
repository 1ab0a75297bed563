#pragma once

#include <QSize>
#include <vector>

class QPainter;
class QRect;
class QString;

namespace flexgrid {

class FlexGrid;
class GridAxis;

// Paints the cells of a grid that are in view, and only those: fixed cells with a raised
// look, the scrolling cells with their grid lines, the selection highlighted and the
// current cell marked with a focus rectangle.
class GridPainter {
public:
    GridPainter(const FlexGrid& grid, QPainter& painter, QSize area);

    void Paint();

private:
    // A row or column in view: its index, where it starts and how wide it is, in pixels.
    struct Span {
        int index;
        int start;
        int size;
    };
    std::vector<Span> InView(const GridAxis& axis, int first, int extent) const;
    void PaintCell(const Span& row, const Span& col);
    void PaintText(const QRect& cell, const QString& text, int alignment);
    bool IsSelected(int row, int col) const;

    const FlexGrid& grid_;
    QPainter& painter_;
    QSize area_;
};

}  // namespace flexgrid
