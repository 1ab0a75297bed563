#pragma once

#include <string>
#include <vector>

namespace flexgrid {

// The texts of the grid's cells, row by row. Changing the number of rows or columns keeps
// the texts of the cells that remain.
class CellTexts {
public:
    CellTexts(int rows, int cols);

    const std::u16string& At(int row, int col) const { return rows_[std::size_t(row)][std::size_t(col)]; }
    void Set(int row, int col, const std::u16string& text) { rows_[std::size_t(row)][std::size_t(col)] = text; }
    void Resize(int rows, int cols);
    void Clear();

private:
    int cols_;
    std::vector<std::vector<std::u16string>> rows_;
};

}  // namespace flexgrid
