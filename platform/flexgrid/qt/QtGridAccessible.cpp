/*
 * Exposes the grid widget to Qt accessibility as a table whose children are the grid's cells. Each
 * query first builds an AccessibleGrid through Grid() and answers empty, zero or null once the
 * view has no grid. Cell interfaces are made lazily by CellInterface, registered with QAccessible
 * and cached by child index in cells_. ForgetCells deletes them on destruction and on a table
 * model change. AccessibleGrid converts between cells, child indexes and table coordinates.
 */
#include "platform/flexgrid/qt/QtGridAccessible.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/qt/QtGridCellAccessible.h"
#include "platform/flexgrid/qt/QtGridPeer.h"
#include "platform/ui/qt/QtText.h"

namespace flexgrid::qt {

namespace {

// Returning null for any other object lets QAccessible go on to its other factories.
QAccessibleInterface* MakeForGridView(const QString&, QObject* object)
{
    auto* view = qobject_cast<GridView*>(object);
    return view ? new QtGridAccessible(view) : nullptr;
}

}  // namespace

QtGridAccessible::QtGridAccessible(GridView* view) : QAccessibleWidget(view, QAccessible::Table) {}

QtGridAccessible::~QtGridAccessible() { ForgetCells(); }

void QtGridAccessible::Install()
{
    // A function-local static is initialised once, so however many grid peers call Install, the
    // factory is registered a single time.
    static const bool installed = (QAccessible::installFactory(MakeForGridView), true);
    (void)installed;
}

GridView* QtGridAccessible::View() const { return static_cast<GridView*>(widget()); }

// A fresh AccessibleGrid is built on each call, so it reflects the grid's current size and state.
std::optional<AccessibleGrid> QtGridAccessible::Grid() const
{
    const FlexGrid* grid = View() ? View()->Grid() : nullptr;
    if (!grid)
        return std::nullopt;
    return AccessibleGrid(*grid);
}

// The cache is keyed by child index, so the cell is turned into one before the lookup.
bool QtGridAccessible::Knows(AccessibleGrid::Cell cell) const
{
    const auto grid = Grid();
    return grid && cells_.contains(grid->ChildOf(cell));
}

bool QtGridAccessible::isValid() const { return QAccessibleWidget::isValid() && Grid(); }

int QtGridAccessible::childCount() const
{
    const auto grid = Grid();
    return grid ? grid->ChildCount() : 0;
}

QAccessibleInterface* QtGridAccessible::child(int index) const
{
    const auto grid = Grid();
    if (!grid || index < 0 || index >= grid->ChildCount())
        return nullptr;
    return CellInterface(grid->CellOfChild(index));
}

// Returns -1 for interfaces of another table and for cells that no longer exist, such as after the
// grid shrank.
int QtGridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* cell = dynamic_cast<const QtGridCellAccessible*>(child);
    const auto grid = Grid();
    if (!cell || &cell->Table() != this || !grid || !grid->Exists(cell->Cell()))
        return -1;
    return grid->ChildOf(cell->Cell());
}

QAccessibleInterface* QtGridAccessible::childAt(int x, int y) const
{
    const auto grid = Grid();
    if (!grid)
        return nullptr;
    // Qt passes screen coordinates; they are mapped into the view's before the hit test.
    const QPoint at = View()->mapFromGlobal(QPoint(x, y));
    const auto cell = grid->CellAtPoint(at.x(), at.y());
    return cell ? CellInterface(*cell) : nullptr;
}

QAccessibleInterface* QtGridAccessible::focusChild() const
{
    const auto grid = Grid();
    // A cell is the focus child only while the view holds the keyboard focus.
    if (!grid || !View()->hasFocus())
        return nullptr;
    return CellInterface(grid->Current());
}

void* QtGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString QtGridAccessible::columnDescription(int column) const
{
    const auto grid = Grid();
    // The header text is looked up through the cell in table row 0 of that column; rowDescription
    // does the same through column 0.
    return grid ? ui::qt::ToQString(grid->ColumnHeaderText(grid->CellOfTable(0, column))) : QString();
}

QString QtGridAccessible::rowDescription(int row) const
{
    const auto grid = Grid();
    return grid ? ui::qt::ToQString(grid->RowHeaderText(grid->CellOfTable(row, 0))) : QString();
}

int QtGridAccessible::columnCount() const
{
    const auto grid = Grid();
    return grid ? grid->TableColumns() : 0;
}

int QtGridAccessible::rowCount() const
{
    const auto grid = Grid();
    return grid ? grid->TableRows() : 0;
}

QAccessibleInterface* QtGridAccessible::cellAt(int row, int column) const
{
    const auto grid = Grid();
    if (!grid || row < 0 || row >= grid->TableRows() || column < 0 || column >= grid->TableColumns())
        return nullptr;
    return CellInterface(grid->CellOfTable(row, column));
}

// Counts by building the full list, so every selected cell's interface gets made.
int QtGridAccessible::selectedCellCount() const { return int(selectedCells().size()); }

QList<QAccessibleInterface*> QtGridAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> selected;
    const auto grid = Grid();
    if (!grid)
        return selected;
    // The selection spans from the current cell to the selection end in either direction: with Row
    // 5, RowSel 3, Col 2 and ColSel 2, rows 3 to 5 of column 2 are visited, and only data cells
    // are kept.
    const FlexGrid& g = *View()->Grid();
    for (int row = std::min(g.Row(), g.RowSel()); row <= std::max(g.Row(), g.RowSel()); ++row)
        for (int col = std::min(g.Col(), g.ColSel()); col <= std::max(g.Col(), g.ColSel()); ++col)
            if (grid->KindOf({row, col}) == AccessibleGrid::Kind::Data)
                selected << CellInterface({row, col});
    return selected;
}

void QtGridAccessible::modelChange(QAccessibleTableModelChangeEvent*) { ForgetCells(); }

// Dereferences Grid() unchecked, so each caller must have found it non-empty first.
QAccessibleInterface* QtGridAccessible::CellInterface(AccessibleGrid::Cell cell) const
{
    const int index = Grid()->ChildOf(cell);
    if (const auto known = cells_.constFind(index); known != cells_.constEnd())
        return QAccessible::accessibleInterface(*known);
    // Qt's getters are const, but a cell needs a non-const table to hand back as its parent.
    auto* made = new QtGridCellAccessible(const_cast<QtGridAccessible&>(*this), cell);
    // Registering gives the interface to QAccessible; only its id is kept here.
    cells_.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

void QtGridAccessible::ForgetCells()
{
    // Each cached id's interface is deleted and the cache cleared, so no id of a deleted interface
    // is handed out again.
    for (const QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
}

}  // namespace flexgrid::qt
