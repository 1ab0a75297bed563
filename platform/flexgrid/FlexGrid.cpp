/*
 * Implements the grid's properties over two GridAxis objects, a CellTexts store and one alignment
 * per column, and reaches the native peer through View(). Setters check indexes against the
 * current counts and raise the grid's run-time errors. They then change state, keep the current
 * cell and view inside the grid, and tell the peer what changed. Moves of the current cell go
 * through MoveTo, which raises the cell events in order and stops if a handler removes the grid.
 * Every scroll goes through ScrollTo, which clamps and raises Scroll.
 */
#include "platform/flexgrid/FlexGrid.h"

#include "platform/flexgrid/FlexGridErrors.h"
#include "platform/flexgrid/GridPainter.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace flexgrid {

namespace {

constexpr int DefaultColWidth = 960;
// The highest ColAlignment value, "general", which every column starts with and new columns take.
constexpr int GeneralAlignment = 9;
// Passed as the extent where CellLeft and CellTop need a position not bounded by the view's size.
constexpr int NoLimit = std::numeric_limits<int>::max() / 2;

double ToTwips(int pixels)
{
    // Returns a double, as the twip properties do.
    return pixels * ui::TwipsPerPixel;
}

// The first index a current cell may take when the structure changes: the first scrolling
// row (column), or the last fixed one when there is none.
int KeptIndex(int index, const GridAxis& axis)
{
    const int last = axis.Count() - 1;
    // With 5 rows and 1 fixed, index 0 becomes 1 and index 7 becomes 4. With 2 rows, both fixed,
    // the range collapses to min(2, 1) = 1, the last fixed row.
    return std::clamp(index, std::min(axis.Fixed(), last), last);
}

}  // namespace

FlexGrid::FlexGrid(ui::Form& form, ui::Container& container, std::u16string name, int index)
    : ui::Control(form, container, std::move(name), index),
      rows_(2, 1, DefaultRowHeight()), cols_(2, 1, DefaultColWidth), texts_(2, 2),
      alignments_(2, GeneralAlignment)
{
    // The peer must be attached before Relayout, which asks the view for its frame width and
    // scroll bar extent.
    AttachPeer(backend::MakeGridPeer(*this, PeerOf(container)));
    Relayout();
}

FlexGrid::~FlexGrid() = default;

int FlexGrid::DefaultRowHeight() const
{
    // The font's line and a little room, as the grid has always given its rows.
    return int((ui::backend::LineHeight(FontObject()) + 3) * ui::TwipsPerPixel);
}

void FlexGrid::FontChanged()
{
    // The axis takes the new font's default height, and Relayout re-clamps the view because row
    // heights may have changed.
    rows_.SetDefaultTwips(DefaultRowHeight());
    Relayout();
}

void FlexGrid::BoundsChanged()
{
    Relayout();
}

void FlexGrid::CheckRow(int row, int error) const
{
    // RaiseGridError never returns, so after this check the row is in 0 to Rows() - 1.
    if (row < 0 || row >= Rows())
        RaiseGridError(error);
}

void FlexGrid::CheckCol(int col, int error) const
{
    if (col < 0 || col >= Cols())
        RaiseGridError(error);
}

// --- structure -------------------------------------------------------------------------

void FlexGrid::setRows(int rows)
{
    if (rows < 1)
        RaiseGridError(InvalidRowValue);
    // Cols() still gives the old column count here, since only the row count changes.
    texts_.Resize(rows, Cols());
    rows_.SetCount(rows);
    // KeepCurrentCell reads the axis's new count, so it must come after SetCount.
    KeepCurrentCell();
    Relayout();
    View().CellsChanged();
}

void FlexGrid::setCols(int cols)
{
    if (cols < 1)
        RaiseGridError(InvalidColValue);
    texts_.Resize(Rows(), cols);
    cols_.SetCount(cols);
    // New columns take general alignment, keeping alignments_ at one entry per column.
    alignments_.resize(std::size_t(cols), GeneralAlignment);
    KeepCurrentCell();
    Relayout();
    View().CellsChanged();
}

void FlexGrid::setFixedRows(int fixedRows)
{
    // FixedRows may equal Rows, which leaves no scrolling row; KeepCurrentCell then puts the
    // current cell on the last fixed row.
    if (fixedRows < 0 || fixedRows > Rows())
        RaiseGridError(InvalidRowValue);
    rows_.SetFixed(fixedRows);
    KeepCurrentCell();
    Relayout();
    View().CellsChanged();
}

void FlexGrid::setFixedCols(int fixedCols)
{
    if (fixedCols < 0 || fixedCols > Cols())
        RaiseGridError(InvalidColValue);
    cols_.SetFixed(fixedCols);
    KeepCurrentCell();
    Relayout();
    View().CellsChanged();
}

void FlexGrid::KeepCurrentCell()
{
    // The cell that was current may be gone or fixed now; the nearest scrolling cell takes
    // its place without cell events, as the cell left may no longer exist.
    row_ = KeptIndex(row_, rows_);
    col_ = KeptIndex(col_, cols_);
    rowSel_ = KeptIndex(rowSel_, rows_);
    colSel_ = KeptIndex(colSel_, cols_);
}

// --- texts -----------------------------------------------------------------------------

const std::u16string& FlexGrid::TextMatrix(int row, int col) const
{
    // The indexes are checked with error 381, not the Row or Col errors, before the unchecked
    // CellTexts lookup.
    CheckRow(row, SubscriptOutOfRange);
    CheckCol(col, SubscriptOutOfRange);
    return texts_.At(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, const std::u16string& text)
{
    CheckRow(row, SubscriptOutOfRange);
    CheckCol(col, SubscriptOutOfRange);
    texts_.Set(row, col, text);
    Repaint();
    View().CellTextChanged(row, col);
}

const std::u16string& FlexGrid::Text() const
{
    // No check is needed: KeepCurrentCell and MoveTo keep row_ and col_ inside the grid.
    return texts_.At(row_, col_);
}

void FlexGrid::setText(const std::u16string& text)
{
    texts_.Set(row_, col_, text);
    Repaint();
    View().CellTextChanged(row_, col_);
}

void FlexGrid::Clear()
{
    texts_.Clear();
    Repaint();
    View().CellsChanged();
}

void FlexGrid::setRedraw(bool redraw)
{
    redraw_ = redraw;
    // The flag is stored for Redraw to read back and is handed to the peer's SetPainting.
    View().SetPainting(redraw);
}

// --- current cell and selection ----------------------------------------------------------

void FlexGrid::setRow(int row)
{
    CheckRow(row, InvalidRowValue);
    // Only the row changes. Setting Row to the current row raises no cell events but collapses the
    // selection through MoveTo.
    MoveTo(row, col_);
}

void FlexGrid::setCol(int col)
{
    CheckCol(col, InvalidColValue);
    MoveTo(row_, col);
}

void FlexGrid::setRowSel(int row)
{
    CheckRow(row, InvalidRowValue);
    SelectTo(row, colSel_);
}

void FlexGrid::setColSel(int col)
{
    CheckCol(col, InvalidColValue);
    SelectTo(rowSel_, col);
}

void FlexGrid::MoveTo(int row, int col)
{
    // Moving to the current cell itself raises no cell events, though SelectTo still collapses the
    // selection, raising SelChange only if the selection was wider.
    if (row == row_ && col == col_) {
        SelectTo(row, col);
        return;
    }
    // A handler may remove the grid; the move ends with it.
    const ui::WeakRef<Control> self(this);
    // Raised before row_ and col_ change, so handlers still read the old cell.
    Raise(LeaveCell);
    if (!self)
        return;
    // A LeaveCell handler may have changed the grid's size under the move.
    row_ = std::min(row, Rows() - 1);
    // For example, if a handler cuts 10 rows to 4, a move to row 7 lands on row 3.
    col_ = std::min(col, Cols() - 1);
    // This is computed before the selection collapses, so SelChange fires only when the selection
    // actually moved.
    const bool selectionMoved = rowSel_ != row_ || colSel_ != col_;
    rowSel_ = row_;
    colSel_ = col_;
    Repaint();
    View().CurrentCellChanged();
    // The events fire as EnterCell, RowColChange, then SelChange if the selection moved. After
    // each one, a removed grid ends the loop; a null entry only runs the check.
    for (ui::Event<>* event : {&EnterCell, &RowColChange, selectionMoved ? &SelChange : nullptr}) {
        if (event)
            Raise(*event);
        if (!self)
            return;
    }
}

void FlexGrid::SelectTo(int rowSel, int colSel)
{
    // No SelChange when the corner stays where it is.
    if (rowSel == rowSel_ && colSel == colSel_)
        return;
    rowSel_ = rowSel;
    colSel_ = colSel;
    Repaint();
    Raise(SelChange);
}

// --- sizes and alignment -----------------------------------------------------------------

double FlexGrid::ColWidth(int col) const
{
    CheckCol(col, SubscriptOutOfRange);
    return cols_.SizeTwips(col);
}

void FlexGrid::setColWidth(int col, double twips)
{
    CheckCol(col, SubscriptOutOfRange);
    // Rounded to the nearest whole twip (100.6 becomes 101), then Relayout, since widths change
    // what fits in the view.
    cols_.SetSizeTwips(col, int(std::lround(twips)));
    Relayout();
}

double FlexGrid::RowHeight(int row) const
{
    CheckRow(row, SubscriptOutOfRange);
    return rows_.SizeTwips(row);
}

void FlexGrid::setRowHeight(int row, double twips)
{
    CheckRow(row, SubscriptOutOfRange);
    rows_.SetSizeTwips(row, int(std::lround(twips)));
    Relayout();
}

int FlexGrid::ColAlignment(int col) const
{
    CheckCol(col, SubscriptOutOfRange);
    return alignments_[std::size_t(col)];
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    CheckCol(col, SubscriptOutOfRange);
    // Only 0 through 9 are accepted; any other value raises 380.
    if (alignment < 0 || alignment > GeneralAlignment)
        RaiseGridError(InvalidPropertyValue);
    alignments_[std::size_t(col)] = alignment;
    // Alignment changes no sizes, so a repaint is enough, with no Relayout.
    Repaint();
}

// --- cell geometry -------------------------------------------------------------------------

double FlexGrid::CellLeft()
{
    // The cell is brought into view first, which may raise Scroll, so its position is measured
    // against the final LeftCol. The frame width turns the cell-area offset into one from the
    // grid's corner.
    ShowCell(row_, col_);
    return ToTwips(View().FrameWidth() + cols_.Position(col_, leftCol_, NoLimit));
}

double FlexGrid::CellTop()
{
    ShowCell(row_, col_);
    return ToTwips(View().FrameWidth() + rows_.Position(row_, topRow_, NoLimit));
}

// The cell without the grid line on its right (bottom) edge, which belongs to the cell.
double FlexGrid::CellWidth() const
{
    // A 20-pixel column gives 19 pixels' worth of twips; a zero-width column gives 0, not a
    // negative width.
    return ToTwips(std::max(cols_.Pixels(col_) - 1, 0));
}

double FlexGrid::CellHeight() const
{
    return ToTwips(std::max(rows_.Pixels(row_) - 1, 0));
}

// --- view ------------------------------------------------------------------------------------

int FlexGrid::TopRow() const
{
    // The stored first row is clamped on read, so the result never names a row past the last one.
    return std::min(topRow_, Rows() - 1);
}

void FlexGrid::setTopRow(int row)
{
    CheckRow(row, InvalidRowValue);
    // ScrollTo clamps, so a row past the last one that can start the view lands on that last
    // possible first row.
    ScrollTo(row, leftCol_);
}

int FlexGrid::LeftCol() const
{
    return std::min(leftCol_, Cols() - 1);
}

void FlexGrid::setLeftCol(int col)
{
    CheckCol(col, InvalidColValue);
    ScrollTo(topRow_, col);
}

bool FlexGrid::RowIsVisible(int row) const
{
    CheckRow(row, SubscriptOutOfRange);
    const int extent = ViewSize().Height;
    // A fixed row never scrolls: it is visible when it starts within the view's height. A
    // scrolling row is visible exactly when showing it would leave TopRow where it is.
    if (row < FixedRows())
        return rows_.Position(row, topRow_, extent) < extent;
    return TopRowToShow(row) == topRow_;
}

bool FlexGrid::ColIsVisible(int col) const
{
    CheckCol(col, SubscriptOutOfRange);
    const int extent = ViewSize().Width;
    if (col < FixedCols())
        return cols_.Position(col, leftCol_, extent) < extent;
    return LeftColToShow(col) == leftCol_;
}

int FlexGrid::TopRowToShow(int row) const
{
    const int extent = ViewSize().Height;
    // Kept from the first scrolling row up to MaxFirst, the highest first row the view's height
    // allows.
    return std::clamp(rows_.FirstToShow(row, topRow_, extent), FixedRows(), rows_.MaxFirst(extent));
}

int FlexGrid::LeftColToShow(int col) const
{
    const int extent = ViewSize().Width;
    return std::clamp(cols_.FirstToShow(col, leftCol_, extent), FixedCols(), cols_.MaxFirst(extent));
}

ui::PixelSize FlexGrid::ControlSize() const
{
    const ui::PixelRect bounds = Bounds();
    return {bounds.Width, bounds.Height};
}

FlexGrid::Needs FlexGrid::ScrollBarsNeeded() const
{
    const int frame = View().FrameWidth();
    const ui::PixelSize size = ControlSize();
    const int width = size.Width - 2 * frame;
    const int height = size.Height - 2 * frame;
    const int bar = View().ScrollBarExtent();
    // A bar is needed when the scrolling rows (columns) do not all fit from the first on.
    Needs needs{rows_.MaxFirst(height) > rows_.Fixed(), false};
    needs.horizontal = cols_.MaxFirst(width - (needs.vertical ? bar : 0)) > cols_.Fixed();
    // A horizontal bar takes height, so rows are checked again without it. A vertical bar added
    // here needs no new horizontal check, since the horizontal bar is already needed.
    if (needs.horizontal && !needs.vertical)
        needs.vertical = rows_.MaxFirst(height - bar) > rows_.Fixed();
    return needs;
}

ui::PixelSize FlexGrid::ViewSize() const
{
    const int frame = View().FrameWidth();
    const int bar = View().ScrollBarExtent();
    const ui::PixelSize size = ControlSize();
    const Needs needs = ScrollBarsNeeded();
    // Each needed bar takes ScrollBarExtent pixels; max with 0 keeps a very small grid from
    // reporting a negative area.
    return {std::max(0, size.Width - 2 * frame - (needs.vertical ? bar : 0)),
            std::max(0, size.Height - 2 * frame - (needs.horizontal ? bar : 0))};
}

void FlexGrid::SyncScrollBars()
{
    const Needs needs = ScrollBarsNeeded();
    const ui::PixelSize area = ViewSize();
    // Each bar spans from the axis's first scrolling index to MaxFirst for the area's extent, with
    // WholeInView and the current first index for that extent.
    const auto state = [](bool shown, const GridAxis& axis, int first, int extent) {
        return ScrollBarState{shown, axis.Fixed(), axis.MaxFirst(extent), axis.WholeInView(first, extent), first};
    };
    View().SetScrollBars(state(needs.vertical, rows_, topRow_, area.Height),
                         state(needs.horizontal, cols_, leftCol_, area.Width));
}

void FlexGrid::ScrollTo(int top, int left)
{
    const ui::PixelSize view = ViewSize();
    // For example, with 1 fixed row and a MaxFirst of 6, a request for row 0 becomes 1 and one for
    // row 9 becomes 6.
    top = std::clamp(top, FixedRows(), rows_.MaxFirst(view.Height));
    left = std::clamp(left, FixedCols(), cols_.MaxFirst(view.Width));
    // An unchanged view raises no Scroll and leaves the scroll bars alone.
    if (top == topRow_ && left == leftCol_)
        return;
    topRow_ = top;
    leftCol_ = left;
    SyncScrollBars();
    Repaint();
    // Raised last, after state, scroll bars and repaint, so handlers read the new TopRow and
    // LeftCol.
    Raise(Scroll);
}

void FlexGrid::ShowCell(int row, int col)
{
    // Both axes go to one ScrollTo call, so showing a cell raises Scroll at most once.
    ScrollTo(TopRowToShow(row), LeftColToShow(col));
}

void FlexGrid::Relayout()
{
    // This re-clamps the current first row and column to the new sizes and may raise Scroll. The
    // scroll bars and the repaint are then redone anyway, since ScrollTo skips them when nothing
    // scrolled.
    ScrollTo(topRow_, leftCol_);
    SyncScrollBars();
    Repaint();
}

void FlexGrid::Repaint()
{
    View().RepaintCells();
}

void FlexGrid::Paint(Canvas& canvas, ui::PixelSize area) const
{
    // A new GridPainter is made for each paint; as a friend, it reads the grid's private state
    // directly.
    GridPainter(*this, canvas, area).Paint();
}

}  // namespace flexgrid
