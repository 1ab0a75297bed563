#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Peers.h"

#include <memory>
#include <string_view>

namespace flexgrid {

class FlexGrid;

// One scroll bar of the grid. It counts whole rows (columns): its value is the grid's
// TopRow (LeftCol), from Minimum to Maximum, and Page is how many fit into the view.
struct ScrollBarState {
    bool Shown = false;
    int Minimum = 0;
    int Maximum = 0;
    int Page = 1;
    int Value = 0;
    bool operator==(const ScrollBarState&) const = default;
};

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

// What the grid paints with; the backend draws on its native surface. Coordinates are
// logical pixels of the cell area.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void FillRect(const ui::PixelRect& rect, ui::Rgb color) = 0;
    // One line of text placed in `box` by the alignments, and cut at the edges of `clip`.
    virtual void DrawText(const ui::PixelRect& box, const ui::PixelRect& clip, std::u16string_view text,
                          HorizontalAlignment horizontal, VerticalAlignment vertical, const ui::Font& font,
                          ui::Rgb color) = 0;
    // A dotted rectangle just inside `rect`, its outline one pixel wide.
    virtual void DrawFocusRect(const ui::PixelRect& rect, ui::Rgb color) = 0;
};

// The grid's native window: a sunken frame, two scroll bars and the cell area inside.
// It paints the cell area by FlexGrid::Paint and reports what the user does to the cell
// area, the scroll bars and the wheel through the grid's "for the backend" members.
class GridPeer : public ui::ControlPeer {
public:
    // The width of the frame around the cell area and scroll bars, in logical pixels.
    virtual int FrameWidth() const = 0;
    // The thickness of a scroll bar, in logical pixels.
    virtual int ScrollBarExtent() const = 0;
    virtual void SetScrollBars(const ScrollBarState& vertical, const ScrollBarState& horizontal) = 0;
    // Paints the cell area again, soon (while painting is on).
    virtual void RepaintCells() = 0;
    virtual void SetPainting(bool on) = 0;
    // For assistive technology: the current cell moved; a cell's text changed; the cells
    // changed as a whole (their number, or all their texts).
    virtual void CurrentCellChanged() = 0;
    virtual void CellTextChanged(int row, int col) = 0;
    virtual void CellsChanged() = 0;
};

namespace backend {
std::unique_ptr<GridPeer> MakeGridPeer(FlexGrid& owner, ui::ContainerPeer& container);
}

}  // namespace flexgrid
