#pragma once

namespace flexgrid {
class FlexGrid;
}

// Widens the data column (1) of a fitted two-column grid so that the columns fill the
// grid's width, less 350 twips for the border and a vertical scroll bar. When the fitted
// columns already fill the grid, both stay as they are.
void StretchDataColumn(flexgrid::FlexGrid& grid);
