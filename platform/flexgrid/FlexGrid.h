#pragma once

#include "platform/flexgrid/CellTexts.h"
#include "platform/flexgrid/GridAxis.h"
#include "platform/flexgrid/GridPeer.h"
#include "platform/ui/Control.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace flexgrid {

// The read-only grid control: a table of texts with fixed (header) rows and columns, a
// current cell, a selection, and a view that scrolls by whole rows and columns. Geometry
// is in twips, indexes count from 0 and include the fixed rows and columns.
//
// Events are raised in the order programs built on the grid rely on: a change of the
// current cell raises LeaveCell while Row and Col still name the old cell, then
// EnterCell, RowColChange and SelChange; Scroll follows every change of TopRow or LeftCol,
// whatever caused it, and inside the call that caused it.
//
// The grid always has at least one row and one column. When it has only fixed rows (or
// columns), Row (Col), TopRow (LeftCol), RowSel (ColSel) name the last fixed one: there
// is no other cell to name, and every member keeps working on it.
class FlexGrid : public ui::Control {
public:
    FlexGrid(ui::Form& form, ui::Container& container, std::u16string name, int index);
    ~FlexGrid() override;

    std::u16string TypeName() const override { return u"MSFlexGrid"; }
    ui::AccessibleRole Role() const override { return ui::AccessibleRole::Table; }

    int Rows() const { return rows_.Count(); }
    void setRows(int rows);
    int Cols() const { return cols_.Count(); }
    void setCols(int cols);
    int FixedRows() const { return rows_.Fixed(); }
    void setFixedRows(int fixedRows);
    int FixedCols() const { return cols_.Fixed(); }
    void setFixedCols(int fixedCols);

    const std::u16string& TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const std::u16string& text);
    // The current cell's text.
    const std::u16string& Text() const;
    void setText(const std::u16string& text);
    // Empties every cell; sizes, current cell and selection stay.
    void Clear();

    bool Redraw() const { return redraw_; }
    void setRedraw(bool redraw);

    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    int RowSel() const { return rowSel_; }
    void setRowSel(int row);
    int ColSel() const { return colSel_; }
    void setColSel(int col);

    double ColWidth(int col) const;
    // A negative width gives the column the default width (960 twips) again.
    void setColWidth(int col, double twips);
    double RowHeight(int row) const;
    // A negative height gives the row the default height, the one that fits the font.
    void setRowHeight(int row, double twips);
    // 0-8: horizontal (left, centre, right) times 3 plus vertical (top, centre, bottom);
    // 9 general: numbers to the right, other text to the left, centred vertically.
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);

    // The current cell in twips from the grid's top-left corner. Reading CellLeft or
    // CellTop first brings the cell into view (raising Scroll, inside the read, when that
    // scrolls); CellWidth and CellHeight never scroll.
    double CellLeft();
    double CellTop();
    double CellWidth() const;
    double CellHeight() const;

    // The cell under the pointer at the last mouse event, clamped to the existing cells.
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

    int TopRow() const;
    void setTopRow(int row);
    int LeftCol() const;
    void setLeftCol(int col);
    // Whether the row (column) is in view: wholly, or as much of it as the view can show.
    // These are exactly the ones a read of CellTop (CellLeft) leaves where they are; a row
    // shown only in part is brought wholly into view by that read, so it is not in view.
    bool RowIsVisible(int row) const;
    bool ColIsVisible(int col) const;

    ui::Event<> LeaveCell;
    ui::Event<> EnterCell;
    ui::Event<> RowColChange;
    ui::Event<> SelChange;
    ui::Event<> Scroll;

    // --- For the backend ------------------------------------------------------------------
    // Points are logical pixels from the cell area's top-left corner. The grid may be gone
    // when one of these returns (a handler removed it).

    // A mouse button went down on the cell area (the second press of a left-button double
    // click: CellAreaDoubleClicked, which raises DblClick in place of MouseDown), moved
    // (with the left button held or not), or went up.
    void CellAreaPressed(int x, int y, std::int16_t button, std::int16_t shift);
    void CellAreaDoubleClicked(int x, int y);
    void CellAreaMoved(int x, int y, bool leftButtonHeld);
    void CellAreaReleased(int x, int y, std::int16_t button, std::int16_t shift);
    // The wheel turned by `delta` (120 a notch, positive away from the user).
    void WheelTurned(int delta);
    // The user moved a scroll bar to that value.
    void ScrollBarMoved(bool vertical, int value);
    // The native control's own handling of a key that KeyDown left alone: the arrows, Page
    // Up and Down, Home and End move the current cell. Returns whether the key was used.
    bool NavigationKey(std::int16_t keyCode, std::int16_t shift);
    // Paints the cells in view on a cell area of that size.
    void Paint(Canvas& canvas, ui::PixelSize area) const;
    // Where a cell shows, for assistive technology: its rectangle in logical pixels from
    // the grid's top-left corner, cut to the part in view; none when it is out of view.
    // And the cell at such a point, if one shows there. Neither scrolls.
    std::optional<ui::PixelRect> CellBoundsInView(int row, int col) const;
    std::optional<std::pair<int, int>> CellAtPoint(int x, int y) const;

protected:
    void FontChanged() override;
    void BoundsChanged() override;

private:
    friend class GridPainter;

    // Makes (row, col) the current cell, collapsing the selection onto it, with the cell
    // events when the cell changes.
    void MoveTo(int row, int col);
    // Moves the far corner of the selection.
    void SelectTo(int rowSel, int colSel);
    // Scrolls so that the scrolling part starts at (top, left), clamped to what can be
    // shown; raises Scroll when the view changed.
    void ScrollTo(int top, int left);
    void ShowCell(int row, int col);
    // The TopRow (LeftCol) that shows the row (column) as fully as the view can, scrolling
    // as little as possible.
    int TopRowToShow(int row) const;
    int LeftColToShow(int col) const;
    // After a change of sizes, counts or the view's size: keeps the view and the current
    // cell inside the grid, then repaints.
    void Relayout();
    void Repaint();
    // The native window's scroll bars, as the view now stands.
    void SyncScrollBars();
    struct Needs {
        bool vertical;
        bool horizontal;
    };
    Needs ScrollBarsNeeded() const;
    // The cell area in pixels, once the scroll bars the grid needs have taken their room.
    ui::PixelSize ViewSize() const;
    // The grid's size in pixels, as it stands on the screen.
    ui::PixelSize ControlSize() const;
    // The cell under a point of the cell area, remembered as MouseRow and MouseCol.
    void TrackMouse(int x, int y);
    // After Rows, Cols, FixedRows or FixedCols changed.
    void KeepCurrentCell();

    void CheckRow(int row, int error) const;
    void CheckCol(int col, int error) const;
    int DefaultRowHeight() const;
    GridPeer& View() const { return PeerAs<GridPeer>(); }

    GridAxis rows_;
    GridAxis cols_;
    CellTexts texts_;
    std::vector<int> alignments_;
    int row_ = 1, col_ = 1;
    int rowSel_ = 1, colSel_ = 1;
    int topRow_ = 1, leftCol_ = 1;
    int mouseRow_ = 0, mouseCol_ = 0;
    bool redraw_ = true;
    bool dragging_ = false;
    bool clickTakenByDoubleClick_ = false;
    int wheelRemainder_ = 0;
};

}  // namespace flexgrid
