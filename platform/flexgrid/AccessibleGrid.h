#pragma once

#include "platform/ui/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace flexgrid {

class FlexGrid;

// The grid as assistive technology reads it, the same on every platform. Every cell is a
// child of the grid, row by row, fixed cells included. The scrolling cells make up the
// table proper (its rows and columns count from the first scrolling one), and the fixed
// rows and columns are their headers: a data cell is read as its row headers and column
// headers, then its text ("Company Name, Field Data: Harbor Light"). Reading never
// scrolls, moves or raises anything.
class AccessibleGrid {
public:
    struct Cell {
        int Row = 0;  // the grid's own indexes, fixed rows and columns included
        int Col = 0;
        bool operator==(const Cell&) const = default;
    };
    enum class Kind { ColumnHeader, RowHeader, Data };

    explicit AccessibleGrid(const FlexGrid& grid) : grid_(grid) {}

    int ChildCount() const;
    // Children count from 0, row by row.
    int ChildOf(Cell cell) const;
    Cell CellOfChild(int child) const;
    bool Exists(Cell cell) const;

    int TableRows() const;
    int TableColumns() const;
    Cell CellOfTable(int tableRow, int tableColumn) const;
    int TableRowOf(Cell cell) const;
    int TableColumnOf(Cell cell) const;

    // A cell of a fixed row (the corner included) heads its column; one of a fixed column,
    // below the fixed rows, heads its row and is headed by its column's header, as a data
    // cell is by both.
    Kind KindOf(Cell cell) const;
    const std::u16string& Text(Cell cell) const;
    std::vector<Cell> RowHeaders(Cell cell) const;
    std::vector<Cell> ColumnHeaders(Cell cell) const;
    // The headers as a reader says them before the text: the row headers ("Company Name"),
    // the column headers ("Field Data"), and both, row headers first; texts apart by ", ",
    // empty for a cell without such headers.
    std::u16string RowHeaderText(Cell cell) const;
    std::u16string ColumnHeaderText(Cell cell) const;
    std::u16string HeaderText(Cell cell) const;

    Cell Current() const;
    // Inside the selection, from the current cell to RowSel and ColSel.
    bool IsSelected(Cell cell) const;
    // In logical pixels from the grid's top-left corner, cut to the view; none out of view.
    std::optional<ui::PixelRect> Bounds(Cell cell) const;
    std::optional<Cell> CellAtPoint(int x, int y) const;

private:
    std::u16string TextsOf(const std::vector<Cell>& cells) const;

    const FlexGrid& grid_;
};

}  // namespace flexgrid
