#pragma once

#include "platform/flexgrid/GridPeer.h"

#include <string_view>
#include <vector>

namespace flexgrid {

class FlexGrid;
class GridAxis;

// Paints the cells of a grid that are in view, and only those: fixed cells with a raised
// look, the scrolling cells with their grid lines, the selection highlighted and the
// current cell marked with a focus rectangle. Each cell shows one line of its text, cut
// at the cell's edges.
class GridPainter {
public:
    GridPainter(const FlexGrid& grid, Canvas& canvas, ui::PixelSize area);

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
    void PaintText(const ui::PixelRect& cell, std::u16string_view text, int alignment, ui::Rgb color);
    bool IsSelected(int row, int col) const;

    const FlexGrid& grid_;
    Canvas& canvas_;
    ui::PixelSize area_;
};

}  // namespace flexgrid
