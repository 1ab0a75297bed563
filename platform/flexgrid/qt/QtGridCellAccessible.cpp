/*
 * Answers Qt accessibility queries for one grid cell. It holds only its table and the cell's
 * coordinates, so every answer is recomputed from the table's current AccessibleGrid. isValid
 * gates every query: once the grid has gone or the cell no longer exists, text and bounds come
 * back empty, indexes -1 and the state invalid. Header lists become interfaces through the table's
 * child(), so they share the table's cache.
 */
#include "platform/flexgrid/qt/QtGridCellAccessible.h"

#include "platform/flexgrid/qt/QtGridAccessible.h"
#include "platform/flexgrid/qt/QtGridPeer.h"
#include "platform/ui/qt/QtText.h"

namespace flexgrid::qt {

bool QtGridCellAccessible::isValid() const
{
    if (!table_.isValid())
        return false;
    // The table's isValid has checked that Grid() is non-empty, so it can be dereferenced here.
    return table_.Grid()->Exists(cell_);
}

QWindow* QtGridCellAccessible::window() const { return table_.window(); }

QAccessibleInterface* QtGridCellAccessible::parent() const { return &table_; }

QString QtGridCellAccessible::text(QAccessible::Text t) const
{
    // Only the Name text is given; every other kind comes back empty.
    if (t != QAccessible::Name || !isValid())
        return {};
    return ui::qt::ToQString(table_.Grid()->Text(cell_));
}

QRect QtGridCellAccessible::rect() const
{
    if (!isValid())
        return {};
    // No bounds means the cell is out of view, and the rect is then empty.
    const auto bounds = table_.Grid()->Bounds(cell_);
    if (!bounds)
        return {};
    // Bounds are in the view's coordinates; Qt expects the rect on the screen.
    const QPoint topLeft = table_.View()->mapToGlobal(QPoint(bounds->Left, bounds->Top));
    return {topLeft, QSize(bounds->Width, bounds->Height)};
}

QAccessible::Role QtGridCellAccessible::role() const
{
    // Even an invalid cell keeps the Cell role.
    if (!isValid())
        return QAccessible::Cell;
    switch (table_.Grid()->KindOf(cell_)) {
    case AccessibleGrid::Kind::ColumnHeader: return QAccessible::ColumnHeader;
    case AccessibleGrid::Kind::RowHeader: return QAccessible::RowHeader;
    case AccessibleGrid::Kind::Data: break;
    }
    return QAccessible::Cell;
}

QAccessible::State QtGridCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    // One AccessibleGrid is built and used for every flag below.
    const AccessibleGrid grid = *table_.Grid();
    const bool data = grid.KindOf(cell_) == AccessibleGrid::Kind::Data;
    state.selectable = data;
    state.focusable = data;
    state.selected = data && grid.IsSelected(cell_);
    // The current cell counts as focused only while the view has the focus.
    state.focused = grid.Current() == cell_ && table_.View()->hasFocus();
    // A cell with no bounds is out of view and reported both invisible and offscreen.
    state.invisible = state.offscreen = !grid.Bounds(cell_);
    return state;
}

void* QtGridCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only a valid data cell answers as a table cell; headers and invalid cells give null for
    // every interface type.
    if (type == QAccessible::TableCellInterface && isValid() && table_.Grid()->KindOf(cell_) == AccessibleGrid::Kind::Data)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

int QtGridCellAccessible::columnIndex() const { return isValid() ? table_.Grid()->TableColumnOf(cell_) : -1; }

int QtGridCellAccessible::rowIndex() const { return isValid() ? table_.Grid()->TableRowOf(cell_) : -1; }

QList<QAccessibleInterface*> QtGridCellAccessible::columnHeaderCells() const
{
    return isValid() ? Interfaces(table_.Grid()->ColumnHeaders(cell_)) : QList<QAccessibleInterface*>();
}

QList<QAccessibleInterface*> QtGridCellAccessible::rowHeaderCells() const
{
    return isValid() ? Interfaces(table_.Grid()->RowHeaders(cell_)) : QList<QAccessibleInterface*>();
}

bool QtGridCellAccessible::isSelected() const { return isValid() && table_.Grid()->IsSelected(cell_); }

QAccessibleInterface* QtGridCellAccessible::table() const { return &table_; }

// Dereferences Grid() unchecked, so callers test isValid first.
QList<QAccessibleInterface*> QtGridCellAccessible::Interfaces(const std::vector<AccessibleGrid::Cell>& cells) const
{
    QList<QAccessibleInterface*> interfaces;
    const AccessibleGrid grid = *table_.Grid();
    for (const AccessibleGrid::Cell& cell : cells)
        interfaces << table_.child(grid.ChildOf(cell));
    return interfaces;
}

}  // namespace flexgrid::qt
