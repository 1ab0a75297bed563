#pragma once

#include "platform/flexgrid/AccessibleGrid.h"

#include <QAccessibleWidget>
#include <QHash>

namespace flexgrid::qt {

class GridView;

// The grid's widget to assistive technology (AT-SPI on Linux): a table whose children are
// the cells, one interface each, made when a client first asks for it. Installed as a
// factory of QAccessible, so nothing of it exists while no client listens.
class QtGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit QtGridAccessible(GridView* view);
    ~QtGridAccessible() override;

    // Makes QAccessible ask this class for the grid's widgets.
    static void Install();
    // The grid as assistive technology reads it; none once the grid has gone.
    std::optional<AccessibleGrid> Grid() const;
    GridView* View() const;
    // Whether a client has asked for the cell: only such a cell's changes are news to one.
    bool Knows(AccessibleGrid::Cell cell) const;

    bool isValid() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The table proper: the scrolling cells, headed by the fixed ones.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The cells changed as a whole: the interfaces made so far go.
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    QAccessibleInterface* CellInterface(AccessibleGrid::Cell cell) const;
    void ForgetCells();

    // The cells' interfaces by child index, registered with QAccessible, which owns them.
    mutable QHash<int, QAccessible::Id> cells_;
};

}  // namespace flexgrid::qt
