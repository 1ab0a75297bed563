#include "forms/custom_fields/StretchDataColumn.h"

#include "platform/flexgrid/FlexGrid.h"

#include <cmath>

void StretchDataColumn(flexgrid::FlexGrid& grid)
{
    const float width = float(grid.Width());
    const double nameColumn = std::nearbyint(grid.ColWidth(0));
    const double dataColumn = std::nearbyint(grid.ColWidth(1));
    // The test has no margin: when the columns fall short of the width by less than 350
    // twips, the data column comes out narrower than fitted.
    if (width > nameColumn + dataColumn)
        grid.setColWidth(1, std::nearbyint(width - nameColumn - 350));  // a half goes to the even neighbour
}
