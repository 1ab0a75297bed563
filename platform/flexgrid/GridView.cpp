/*
 * Implements the grid's Qt widget. It turns mouse, wheel and key events into FlexGrid calls
 * (MoveTo, SelectTo, ShowCell, ScrollTo, Raise) and paints the viewport through GridPainter. The
 * scroll bars hold row and column indices: their range is Fixed() to MaxFirst() and their value is
 * topRow_ or leftCol_. Refresh writes them, and user moves come back through scrollContentsBy.
 * grid_ is a QPointer that is tested again after calls that can run the program's handlers, since
 * a handler may remove the control.
 */
#include "platform/flexgrid/GridView.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/GridPainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

namespace flexgrid {

namespace {

// A notch is 120 units of angleDelta, as Qt reports it.
constexpr int WheelStep = 120;     // one notch of a mouse wheel
constexpr int RowsPerNotch = 3;

std::int16_t ButtonOf(const QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::LeftButton: return ui::vbLeftButton;
    case Qt::RightButton: return ui::vbRightButton;
    case Qt::MiddleButton: return ui::vbMiddleButton;
    // Any other button is reported as 0.
    default: return 0;
    }
}

std::int16_t ShiftOf(Qt::KeyboardModifiers modifiers)
{
    std::int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ui::vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= ui::vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= ui::vbAltMask;
    return shift;
}

// The first index a user can move to: the first scrolling one, or the last fixed one.
int FirstMovable(const GridAxis& axis)
{
    // The min keeps the index valid when every entry is fixed: with 2 rows, both fixed, it gives
    // 1.
    return std::min(axis.Fixed(), axis.Count() - 1);
}

}  // namespace

GridView::GridView()
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Move events then arrive with no button held too, so MouseRow and MouseCol stay current.
    viewport()->setMouseTracking(true);
    // GridPainter fills the whole area itself, starting with the workspace colour.
    viewport()->setAutoFillBackground(false);
}

GridView::Needs GridView::ScrollBarsNeeded() const
{
    // Uses the widget's own size rather than the viewport's, so the result holds before any layout
    // and while hidden.
    const int frame = frameWidth();
    const int width = this->width() - 2 * frame;
    const int height = this->height() - 2 * frame;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const GridAxis& rows = grid_->rows_;
    const GridAxis& cols = grid_->cols_;
    // A bar is needed when the scrolling rows (columns) do not all fit from the first on.
    Needs needs{rows.MaxFirst(height) > rows.Fixed(), false};
    // The horizontal bar is judged on the width the vertical bar leaves.
    needs.horizontal = cols.MaxFirst(width - (needs.vertical ? bar : 0)) > cols.Fixed();
    if (needs.horizontal && !needs.vertical)
        needs.vertical = rows.MaxFirst(height - bar) > rows.Fixed();
    return needs;
}

QSize GridView::CellAreaSize() const
{
    const int frame = frameWidth();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const Needs needs = ScrollBarsNeeded();
    // Clamped to 0 so a widget smaller than its frame and bars gives no negative size.
    return QSize(std::max(0, width() - 2 * frame - (needs.vertical ? bar : 0)),
                 std::max(0, height() - 2 * frame - (needs.horizontal ? bar : 0)));
}

void GridView::Refresh()
{
    if (!grid_)
        return;
    const Needs needs = ScrollBarsNeeded();
    // The policies are set before CellAreaSize so the bars' room is settled.
    setVerticalScrollBarPolicy(needs.vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(needs.horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const QSize area = CellAreaSize();
    const auto sync = [](QScrollBar* bar, const GridAxis& axis, int first, int extent) {
        // Blocking the bar's signals keeps setValue from scrolling the grid back through
        // scrollContentsBy.
        const QSignalBlocker blocker(bar);
        bar->setRange(axis.Fixed(), axis.MaxFirst(extent));
        // One page is the number of whole rows or columns in view.
        bar->setPageStep(axis.WholeInView(first, extent));
        bar->setValue(first);
    };
    sync(verticalScrollBar(), grid_->rows_, grid_->topRow_, area.height());
    sync(horizontalScrollBar(), grid_->cols_, grid_->leftCol_, area.width());
    RepaintCells();
}

void GridView::RepaintCells()
{
    viewport()->update();
}

void GridView::SetPainting(bool on)
{
    viewport()->setUpdatesEnabled(on);
}

void GridView::paintEvent(QPaintEvent*)
{
    if (!grid_)
        return;
    QPainter painter(viewport());
    GridPainter(*grid_, painter, viewport()->size()).Paint();
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The needed bars and the cell area depend on the size, so the grid lays itself out again.
    if (grid_)
        grid_->Relayout();
}

void GridView::scrollContentsBy(int, int)
{
    // dx and dy are ignored because the bar values are indices, not pixels.
    if (grid_)
        grid_->ScrollTo(verticalScrollBar()->value(), horizontalScrollBar()->value());
}

QPoint GridView::TrackMouse(const QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const QPoint cell(grid_->cols_.IndexAt(point.x(), grid_->leftCol_),
                      grid_->rows_.IndexAt(point.y(), grid_->topRow_));
    grid_->SetMouseCell(cell.y(), cell.x());
    return cell;
}

void GridView::RaiseMouse(const QMouseEvent* event, bool press)
{
    if (!grid_)
        return;
    // X and Y are taken from the control's corner, not the cell area's.
    const QPointF point = event->position() + QPointF(CellAreaOffset(), CellAreaOffset());
    grid_->RaiseMouse(press ? &ui::Control::MouseDown : &ui::Control::MouseUp, ButtonOf(event),
                      ShiftOf(event->modifiers()), point.x(), point.y());
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!grid_)
        return;
    const QPoint cell = TrackMouse(event);
    // A press on a fixed row or column neither moves the current cell nor starts a drag.
    const bool fixed = cell.y() < grid_->FixedRows() || cell.x() < grid_->FixedCols();
    // The cell changes before MouseDown, so a handler of MouseDown sees the cell pressed.
    if (event->button() == Qt::LeftButton && !fixed) {
        dragging_ = true;
        if (event->modifiers() & Qt::ShiftModifier)
            grid_->SelectTo(cell.y(), cell.x());
        else
            grid_->MoveTo(cell.y(), cell.x());
    }
    // RaiseMouse checks grid_ again, because MoveTo or SelectTo may have run a handler that
    // removed the control.
    RaiseMouse(event, true);
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!grid_)
        return;
    const QPoint cell = TrackMouse(event);
    // buttons() gives the buttons held during the move, whereas button() names only the one that
    // changed.
    if (!dragging_ || !(event->buttons() & Qt::LeftButton))
        return;
    // The drag is held off the fixed part, so the selection never reaches into it.
    const int row = std::max(cell.y(), FirstMovable(grid_->rows_));
    const int col = std::max(cell.x(), FirstMovable(grid_->cols_));
    grid_->SelectTo(row, col);
    // Dragging past the edge of the view brings the cells there into it.
    if (grid_)
        grid_->ShowCell(row, col);
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!grid_)
        return;
    TrackMouse(event);
    // The drag ends before MouseUp, so a MouseUp handler sees it finished.
    dragging_ = false;
    RaiseMouse(event, false);
    const bool click = event->button() == Qt::LeftButton && !clickTakenByDoubleClick_;
    // The flag is cleared on every release, so it covers only the release right after a double
    // click.
    clickTakenByDoubleClick_ = false;
    // grid_ is tested again because a MouseUp handler may have removed the control.
    if (click && grid_)
        grid_->Raise(&ui::Control::Click);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click with another button acts as an ordinary press.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    event->accept();
    if (!grid_)
        return;
    TrackMouse(event);
    // The second press of a double click raises DblClick in place of MouseDown, and its
    // release no Click.
    clickTakenByDoubleClick_ = true;
    grid_->Raise(&ui::Control::DblClick);
}

void GridView::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (!grid_)
        return;
    // The remainder gathers partial deltas from fine-grained wheels. Deltas of 40, 40 and 40 give
    // one notch on the third. A delta of -130 gives -1 notch and keeps -10, since integer division
    // truncates toward zero.
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / WheelStep;
    wheelRemainder_ -= notches * WheelStep;
    if (notches != 0)
        grid_->ScrollTo(grid_->topRow_ - notches * RowsPerNotch, grid_->leftCol_);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (grid_ && Navigate(event))
        event->accept();
    else
        event->ignore();
}

bool GridView::Navigate(const QKeyEvent* event)
{
    const GridAxis& rows = grid_->rows_;
    const GridAxis& cols = grid_->cols_;
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool toCorner = event->modifiers() & Qt::ControlModifier;
    // With Shift, the keys move the far end of the selection rather than the current cell.
    int row = extend ? grid_->RowSel() : grid_->Row();
    int col = extend ? grid_->ColSel() : grid_->Col();
    const int firstRow = FirstMovable(rows), lastRow = rows.Count() - 1;
    const int firstCol = FirstMovable(cols), lastCol = cols.Count() - 1;
    // A page is the number of whole rows in view from the top row.
    const int page = rows.WholeInView(grid_->topRow_, CellAreaSize().height());
    // A step never leaves the cell where it is for a fixed one: a current cell the
    // program put on a fixed row stays there until a step can take it further.
    const auto step = [](int from, int by, int first, int last) {
        const int to = std::clamp(from + by, first, last);
        // Example: with row 0 fixed and the current row at 0, Up gives clamp(-1,1,last)=1, which
        // is not below 0, so the row stays 0. Down gives 1, which is above 0, so the row becomes
        // 1.
        return (by < 0 ? to < from : to > from) ? to : from;
    };
    switch (event->key()) {
    case Qt::Key_Up: row = step(row, -1, firstRow, lastRow); break;
    case Qt::Key_Down: row = step(row, 1, firstRow, lastRow); break;
    case Qt::Key_Left: col = step(col, -1, firstCol, lastCol); break;
    case Qt::Key_Right: col = step(col, 1, firstCol, lastCol); break;
    case Qt::Key_PageUp: row = step(row, -page, firstRow, lastRow); break;
    case Qt::Key_PageDown: row = step(row, page, firstRow, lastRow); break;
    // Home goes to the first movable column, and with Ctrl also to the first movable row.
    case Qt::Key_Home:
        col = firstCol;
        if (toCorner)
            row = firstRow;
        break;
    case Qt::Key_End:
        col = lastCol;
        if (toCorner)
            row = lastRow;
        break;
    default: return false;
    }
    if (extend)
        grid_->SelectTo(row, col);
    else
        grid_->MoveTo(row, col);
    // grid_ is tested again because MoveTo or SelectTo may run a handler that removes the control.
    if (grid_)
        grid_->ShowCell(row, col);
    return true;
}

}  // namespace flexgrid
