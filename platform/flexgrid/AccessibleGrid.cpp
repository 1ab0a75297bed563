/*
 * Answers assistive technology's questions about the grid by arithmetic on the grid's current row,
 * column and fixed counts, recomputed on every call. Children number every cell row by row across
 * the whole grid. Table coordinates leave out the fixed rows and columns. Header lookups collect
 * fixed cells that TextsOf joins into one spoken string. Selection, text and geometry queries pass
 * straight through to the FlexGrid.
 */
#include "platform/flexgrid/AccessibleGrid.h"

#include "platform/flexgrid/FlexGrid.h"

#include <algorithm>

namespace flexgrid {

int AccessibleGrid::ChildCount() const { return grid_.Rows() * grid_.Cols(); }

// Row-major numbering: with 5 columns, cell (2, 3) is child 2 * 5 + 3 = 13.
int AccessibleGrid::ChildOf(Cell cell) const { return cell.Row * grid_.Cols() + cell.Col; }

AccessibleGrid::Cell AccessibleGrid::CellOfChild(int child) const
{
    // This inverts ChildOf: child 13 with 5 columns gives row 13 / 5 = 2, column 13 % 5 = 3.
    return {child / grid_.Cols(), child % grid_.Cols()};
}

bool AccessibleGrid::Exists(Cell cell) const
{
    return cell.Row >= 0 && cell.Row < grid_.Rows() && cell.Col >= 0 && cell.Col < grid_.Cols();
}

// Fixed rows are left out: 10 rows with 1 fixed give 9 table rows, and table row 0 is grid row 1
// (see CellOfTable).
int AccessibleGrid::TableRows() const { return grid_.Rows() - grid_.FixedRows(); }

int AccessibleGrid::TableColumns() const { return grid_.Cols() - grid_.FixedCols(); }

AccessibleGrid::Cell AccessibleGrid::CellOfTable(int tableRow, int tableColumn) const
{
    return {tableRow + grid_.FixedRows(), tableColumn + grid_.FixedCols()};
}

int AccessibleGrid::TableRowOf(Cell cell) const { return cell.Row - grid_.FixedRows(); }

int AccessibleGrid::TableColumnOf(Cell cell) const { return cell.Col - grid_.FixedCols(); }

AccessibleGrid::Kind AccessibleGrid::KindOf(Cell cell) const
{
    // Fixed rows are tested first, so a corner cell, inside both a fixed row and a fixed column,
    // counts as a column header.
    if (cell.Row < grid_.FixedRows())
        return Kind::ColumnHeader;
    if (cell.Col < grid_.FixedCols())
        return Kind::RowHeader;
    return Kind::Data;
}

// The reference comes from TextMatrix, which raises Subscript out of range for a cell outside the
// grid, so callers can check Exists first.
const std::u16string& AccessibleGrid::Text(Cell cell) const { return grid_.TextMatrix(cell.Row, cell.Col); }

std::vector<AccessibleGrid::Cell> AccessibleGrid::RowHeaders(Cell cell) const
{
    // A fixed row's cells head their columns; they have no row headers of their own.
    std::vector<Cell> headers;
    // Only a cell right of the fixed columns and below the fixed rows gets row headers: the fixed
    // cells of its own row, left to right. With 2 fixed columns, cell (3, 4) is headed by (3, 0)
    // and (3, 1).
    if (cell.Col >= grid_.FixedCols() && cell.Row >= grid_.FixedRows())
        for (int col = 0; col < grid_.FixedCols(); ++col)
            headers.push_back({cell.Row, col});
    return headers;
}

std::vector<AccessibleGrid::Cell> AccessibleGrid::ColumnHeaders(Cell cell) const
{
    std::vector<Cell> headers;
    // Any cell below the fixed rows, including a fixed-column cell, is headed by every fixed row's
    // cell in its column, top to bottom.
    if (cell.Row >= grid_.FixedRows())
        for (int row = 0; row < grid_.FixedRows(); ++row)
            headers.push_back({row, cell.Col});
    return headers;
}

std::u16string AccessibleGrid::TextsOf(const std::vector<Cell>& cells) const
{
    std::u16string said;
    for (const Cell& cell : cells) {
        // Empty header texts are skipped so no stray separator appears: "A", "" and "B" give "A,
        // B".
        if (Text(cell).empty())
            continue;
        if (!said.empty())
            said += u", ";
        said += Text(cell);
    }
    return said;
}

std::u16string AccessibleGrid::RowHeaderText(Cell cell) const { return TextsOf(RowHeaders(cell)); }

std::u16string AccessibleGrid::ColumnHeaderText(Cell cell) const { return TextsOf(ColumnHeaders(cell)); }

std::u16string AccessibleGrid::HeaderText(Cell cell) const
{
    std::vector<Cell> headers = RowHeaders(cell);
    const std::vector<Cell> above = ColumnHeaders(cell);
    // Row headers go first, then the column headers, so the row's name is said before the
    // column's.
    headers.insert(headers.end(), above.begin(), above.end());
    return TextsOf(headers);
}

AccessibleGrid::Cell AccessibleGrid::Current() const { return {grid_.Row(), grid_.Col()}; }

bool AccessibleGrid::IsSelected(Cell cell) const
{
    // The selection may run either way from the current cell, so each index is tested against the
    // lower and upper end. With Row 5 and RowSel 2, rows 2 to 5 are selected.
    const auto within = [](int index, int a, int b) { return index >= std::min(a, b) && index <= std::max(a, b); };
    return within(cell.Row, grid_.Row(), grid_.RowSel()) && within(cell.Col, grid_.Col(), grid_.ColSel());
}

std::optional<ui::PixelRect> AccessibleGrid::Bounds(Cell cell) const
{
    return grid_.CellBoundsInView(cell.Row, cell.Col);
}

std::optional<AccessibleGrid::Cell> AccessibleGrid::CellAtPoint(int x, int y) const
{
    const auto at = grid_.CellAtPoint(x, y);
    if (!at)
        return std::nullopt;
    // The grid's (row, column) pair becomes a Cell; the indexes include the fixed rows and columns
    // unchanged.
    return Cell{at->first, at->second};
}

}  // namespace flexgrid
