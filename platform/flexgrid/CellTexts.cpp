/*
 * Holds the texts as a vector of rows, each a vector of cols_ strings; At and Set index without
 * range checks, so callers must pass valid indexes.
 */
#include "platform/flexgrid/CellTexts.h"

namespace flexgrid {

CellTexts::CellTexts(int rows, int cols)
    : cols_(cols), rows_(std::size_t(rows), std::vector<std::u16string>(std::size_t(cols)))
{
}

void CellTexts::Resize(int rows, int cols)
{
    // Existing rows are widened or cut only when the column count changes.
    if (cols != cols_) {
        for (auto& row : rows_)
            row.resize(std::size_t(cols));
        cols_ = cols;
    }
    // Appended rows are built with the new column count; rows cut from the end lose their texts.
    rows_.resize(std::size_t(rows), std::vector<std::u16string>(std::size_t(cols)));
}

void CellTexts::Clear()
{
    for (auto& row : rows_)
        for (std::u16string& text : row)
            text.clear();
}

}  // namespace flexgrid
