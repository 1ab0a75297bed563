#pragma once

#include "platform/flexgrid/AccessibleGrid.h"

#include <QAccessibleInterface>

namespace flexgrid::qt {

class QtGridAccessible;

// One cell of the grid to assistive technology: its text as its name, its place in the
// table and its headers (a data cell's), its bounds on the screen, and whether it is the
// current cell (selected, and focused while the grid has the focus).
class QtGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    QtGridCellAccessible(QtGridAccessible& table, AccessibleGrid::Cell cell) : table_(table), cell_(cell) {}

    AccessibleGrid::Cell Cell() const { return cell_; }
    const QtGridAccessible& Table() const { return table_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    int columnIndex() const override;
    int rowIndex() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    bool isSelected() const override;
    QAccessibleInterface* table() const override;

private:
    QList<QAccessibleInterface*> Interfaces(const std::vector<AccessibleGrid::Cell>& cells) const;

    QtGridAccessible& table_;
    AccessibleGrid::Cell cell_;
};

}  // namespace flexgrid::qt
