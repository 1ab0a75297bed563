// What the user does to the grid: the mouse on the cell area, the wheel, the scroll bars
// and the keys that move the current cell. The backend reports each; the rules are here.
#include "platform/flexgrid/FlexGrid.h"

#include <algorithm>

namespace flexgrid {

namespace {

constexpr int WheelStep = 120;  // one notch of a mouse wheel
constexpr int RowsPerNotch = 3;

// The first index a user can move to: the first scrolling one, or the last fixed one.
int FirstMovable(const GridAxis& axis)
{
    return std::min(axis.Fixed(), axis.Count() - 1);
}

}  // namespace

void FlexGrid::TrackMouse(int x, int y)
{
    mouseCol_ = cols_.IndexAt(x, leftCol_);
    mouseRow_ = rows_.IndexAt(y, topRow_);
}

void FlexGrid::CellAreaPressed(int x, int y, std::int16_t button, std::int16_t shift)
{
    const ui::WeakRef<Control> self(this);
    TrackMouse(x, y);
    const bool fixed = mouseRow_ < FixedRows() || mouseCol_ < FixedCols();
    // The cell changes before MouseDown, so a handler of MouseDown sees the cell pressed.
    if (button == ui::vbLeftButton && !fixed) {
        dragging_ = true;
        if (shift & ui::vbShiftMask)
            SelectTo(mouseRow_, mouseCol_);
        else
            MoveTo(mouseRow_, mouseCol_);
    }
    if (!self)
        return;
    // X and Y are taken from the control's corner, not the cell area's.
    const int frame = View().FrameWidth();
    MouseWentDown(button, shift, x + frame, y + frame);
}

void FlexGrid::CellAreaDoubleClicked(int x, int y)
{
    TrackMouse(x, y);
    // The second press of a double click raises DblClick in place of MouseDown, and its
    // release no Click.
    clickTakenByDoubleClick_ = true;
    DoubleClicked();
}

void FlexGrid::CellAreaMoved(int x, int y, bool leftButtonHeld)
{
    TrackMouse(x, y);
    if (!dragging_ || !leftButtonHeld)
        return;
    const ui::WeakRef<Control> self(this);
    const int row = std::max(mouseRow_, FirstMovable(rows_));
    const int col = std::max(mouseCol_, FirstMovable(cols_));
    SelectTo(row, col);
    // Dragging past the edge of the view brings the cells there into it.
    if (self)
        ShowCell(row, col);
}

void FlexGrid::CellAreaReleased(int x, int y, std::int16_t button, std::int16_t shift)
{
    const ui::WeakRef<Control> self(this);
    TrackMouse(x, y);
    dragging_ = false;
    const int frame = View().FrameWidth();
    MouseWentUp(button, shift, x + frame, y + frame);
    if (!self)
        return;
    const bool click = button == ui::vbLeftButton && !clickTakenByDoubleClick_;
    clickTakenByDoubleClick_ = false;
    if (click)
        Clicked();
}

void FlexGrid::WheelTurned(int delta)
{
    wheelRemainder_ += delta;
    const int notches = wheelRemainder_ / WheelStep;
    wheelRemainder_ -= notches * WheelStep;
    if (notches != 0)
        ScrollTo(topRow_ - notches * RowsPerNotch, leftCol_);
}

void FlexGrid::ScrollBarMoved(bool vertical, int value)
{
    if (vertical)
        ScrollTo(value, leftCol_);
    else
        ScrollTo(topRow_, value);
}

bool FlexGrid::NavigationKey(std::int16_t keyCode, std::int16_t shift)
{
    const bool extend = shift & ui::vbShiftMask;
    const bool toCorner = shift & ui::vbCtrlMask;
    int row = extend ? rowSel_ : row_;
    int col = extend ? colSel_ : col_;
    const int firstRow = FirstMovable(rows_), lastRow = rows_.Count() - 1;
    const int firstCol = FirstMovable(cols_), lastCol = cols_.Count() - 1;
    const int page = rows_.WholeInView(topRow_, ViewSize().Height);
    // A step never leaves the cell where it is for a fixed one: a current cell the
    // program put on a fixed row stays there until a step can take it further.
    const auto step = [](int from, int by, int first, int last) {
        const int to = std::clamp(from + by, first, last);
        return (by < 0 ? to < from : to > from) ? to : from;
    };
    switch (keyCode) {
    case ui::vbKeyUp: row = step(row, -1, firstRow, lastRow); break;
    case ui::vbKeyDown: row = step(row, 1, firstRow, lastRow); break;
    case ui::vbKeyLeft: col = step(col, -1, firstCol, lastCol); break;
    case ui::vbKeyRight: col = step(col, 1, firstCol, lastCol); break;
    case ui::vbKeyPageUp: row = step(row, -page, firstRow, lastRow); break;
    case ui::vbKeyPageDown: row = step(row, page, firstRow, lastRow); break;
    case ui::vbKeyHome:
        col = firstCol;
        if (toCorner)
            row = firstRow;
        break;
    case ui::vbKeyEnd:
        col = lastCol;
        if (toCorner)
            row = lastRow;
        break;
    default: return false;
    }
    const ui::WeakRef<Control> self(this);
    if (extend)
        SelectTo(row, col);
    else
        MoveTo(row, col);
    if (self)
        ShowCell(row, col);
    return true;
}

}  // namespace flexgrid
