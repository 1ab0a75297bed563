#include "platform/flexgrid/qt/QtGridPeer.h"

#include "platform/flexgrid/AccessibleGrid.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/qt/QtCanvas.h"
#include "platform/flexgrid/qt/QtGridAccessible.h"
#include "platform/ui/qt/InputFilter.h"
#include "platform/ui/qt/QtKeys.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

namespace flexgrid::qt {

namespace {
std::int16_t ButtonOf(const QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::LeftButton: return ui::vbLeftButton;
    case Qt::RightButton: return ui::vbRightButton;
    case Qt::MiddleButton: return ui::vbMiddleButton;
    default: return 0;
    }
}

QPoint PointOf(const QMouseEvent* event) { return event->position().toPoint(); }

void Sync(QScrollBar* bar, const ScrollBarState& state)
{
    const QSignalBlocker blocker(bar);
    bar->setRange(state.Minimum, state.Maximum);
    bar->setPageStep(state.Page);
    bar->setValue(state.Value);
}
}  // namespace

GridView::GridView(FlexGrid& grid) : grid_(&grid)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
}

void GridView::SetScrollBars(const ScrollBarState& vertical, const ScrollBarState& horizontal)
{
    syncing_ = true;
    setVerticalScrollBarPolicy(vertical.Shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal.Shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Sync(verticalScrollBar(), vertical);
    Sync(horizontalScrollBar(), horizontal);
    syncing_ = false;
}

void GridView::paintEvent(QPaintEvent*)
{
    if (!grid_)
        return;
    QPainter painter(viewport());
    QtCanvas canvas(painter);
    grid_->Paint(canvas, {viewport()->width(), viewport()->height()});
}

void GridView::scrollContentsBy(int, int)
{
    // Only what the user does to a bar: the grid sets the bars itself as it scrolls.
    if (grid_ && !syncing_)
        grid_->ScrollBarMoved(true, verticalScrollBar()->value());
    if (grid_ && !syncing_)
        grid_->ScrollBarMoved(false, horizontalScrollBar()->value());
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    setFocus(Qt::MouseFocusReason);
    if (grid_)
        grid_->CellAreaPressed(PointOf(event).x(), PointOf(event).y(), ButtonOf(event),
                               ui::qt::MouseShiftState(event->modifiers()));
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (grid_)
        grid_->CellAreaMoved(PointOf(event).x(), PointOf(event).y(), event->buttons() & Qt::LeftButton);
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (grid_)
        grid_->CellAreaReleased(PointOf(event).x(), PointOf(event).y(), ButtonOf(event),
                                ui::qt::MouseShiftState(event->modifiers()));
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    event->accept();
    if (grid_)
        grid_->CellAreaDoubleClicked(PointOf(event).x(), PointOf(event).y());
}

void GridView::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (grid_)
        grid_->WheelTurned(event->angleDelta().y());
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (grid_ && grid_->NavigationKey(ui::qt::VirtualKeyCode(event), ui::qt::ShiftState(event)))
        event->accept();
    else
        event->ignore();
}

void GridView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Qt tells assistive technology that the widget has the focus once this returns; the
    // current cell, which is the grid's focus to a reader, is told right after.
    if (QAccessible::isActive())
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                AnnounceCurrentCell();
        });
}

void GridView::AnnounceCurrentCell()
{
    if (!grid_ || !QAccessible::isActive())
        return;
    const AccessibleGrid cells(*grid_);
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(cells.ChildOf(cells.Current()));
    QAccessible::updateAccessibility(&focus);
}

QtGridPeer::QtGridPeer(FlexGrid& owner, ui::ContainerPeer& container)
    // The cell area reports the mouse itself, with the cell under the pointer known; a
    // press on the frame is no event of the grid.
    : WidgetPeer(owner, new GridView(owner), container, false)
{
    // A press on the cells takes the focus (GridView::mousePressEvent); one on a scroll
    // bar leaves it where it is, as a native scroll bar does, so that an edit open in
    // another control survives the user's scrolling.
    View().setFocusPolicy(Qt::TabFocus);
    QtGridAccessible::Install();
}

QtGridPeer::~QtGridPeer() { View().Detach(); }

int QtGridPeer::FrameWidth() const { return View().frameWidth(); }

int QtGridPeer::ScrollBarExtent() const { return View().style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &View()); }

void QtGridPeer::SetScrollBars(const ScrollBarState& vertical, const ScrollBarState& horizontal)
{
    View().SetScrollBars(vertical, horizontal);
}

void QtGridPeer::RepaintCells() { View().viewport()->update(); }

void QtGridPeer::SetPainting(bool on) { View().viewport()->setUpdatesEnabled(on); }

// What assistive technology hears of the grid; nothing while no client listens.

void QtGridPeer::CurrentCellChanged()
{
    const FlexGrid* grid = View().Grid();
    if (!grid || !QAccessible::isActive())
        return;
    const AccessibleGrid cells(*grid);
    QAccessibleEvent selection(&View(), QAccessible::Selection);
    selection.setChild(cells.ChildOf(cells.Current()));
    QAccessible::updateAccessibility(&selection);
    if (View().hasFocus())
        View().AnnounceCurrentCell();
}

void QtGridPeer::CellTextChanged(int row, int col)
{
    const FlexGrid* grid = View().Grid();
    if (!grid || !QAccessible::isActive())
        return;
    // A grid filled row by row makes no interface for each cell it fills.
    const auto* table = dynamic_cast<QtGridAccessible*>(QAccessible::queryAccessibleInterface(&View()));
    if (!table || !table->Knows({row, col}))
        return;
    QAccessibleEvent renamed(&View(), QAccessible::NameChanged);
    renamed.setChild(AccessibleGrid(*grid).ChildOf({row, col}));
    QAccessible::updateAccessibility(&renamed);
}

void QtGridPeer::CellsChanged()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent reset(&View(), QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
}

}  // namespace flexgrid::qt
