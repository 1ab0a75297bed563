// Where the cells show, for assistive technology: read off the view as it stands, never
// scrolling it.
#include "platform/flexgrid/FlexGrid.h"

#include <algorithm>

namespace flexgrid {

namespace {

// The span of an entry along one direction of the view: its start and length in pixels,
// cut to the view; none when no part of it shows.
std::optional<std::pair<int, int>> SpanInView(const GridAxis& axis, int index, int first, int extent)
{
    if (index >= axis.Fixed() && index < first)
        return std::nullopt;
    const int start = axis.Position(index, first, extent);
    if (start >= extent)
        return std::nullopt;
    return std::pair{start, std::min(axis.Pixels(index), extent - start)};
}

}  // namespace

std::optional<ui::PixelRect> FlexGrid::CellBoundsInView(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        return std::nullopt;
    const ui::PixelSize view = ViewSize();
    const auto across = SpanInView(cols_, col, leftCol_, view.Width);
    const auto down = SpanInView(rows_, row, topRow_, view.Height);
    if (!across || !down)
        return std::nullopt;
    const int frame = View().FrameWidth();
    return ui::PixelRect{frame + across->first, frame + down->first, across->second, down->second};
}

std::optional<std::pair<int, int>> FlexGrid::CellAtPoint(int x, int y) const
{
    const int frame = View().FrameWidth();
    const ui::PixelSize view = ViewSize();
    x -= frame;
    y -= frame;
    if (x < 0 || y < 0 || x >= view.Width || y >= view.Height)
        return std::nullopt;
    const int row = rows_.IndexAt(y, topRow_);
    const int col = cols_.IndexAt(x, leftCol_);
    // Past the last row or column the view shows the grid's background, no cell.
    const auto bounds = CellBoundsInView(row, col);
    if (!bounds || !bounds->Contains(x + frame, y + frame))
        return std::nullopt;
    return std::pair{row, col};
}

}  // namespace flexgrid
