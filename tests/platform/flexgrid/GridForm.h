#pragma once

#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <string>
#include <vector>

// A form holding one grid, MSFlexGrid1, 4935 by 2535 twips (329 by 169 pixels), and a
// text box to take the focus away. Every event of the grid is written to Log together
// with what the grid says inside the handler: "LeaveCell 1 1" (Row, Col),
// "SelChange 3 2" (RowSel, ColSel), "Scroll 5 1" (TopRow, LeftCol), "MouseDown 1",
// "MouseUp 1", "Click", "DblClick", "KeyDown 40", "KeyPress 97".
class GridForm : public ui::Form {
public:
    // Rows are 300 twips (20 pixels) high and columns 1200 twips (80 pixels) wide, so the
    // cell area, whatever the width of the scroll bars, shows the fixed row, rows 1 to 6
    // whole and row 7 in part; the fixed column, columns 1 and 2 whole and column 3 in
    // part.
    static constexpr int RowPixels = 20;
    static constexpr int ColPixels = 80;
    // The sunken frame around the cell area.
    static constexpr int Frame = 2;

    GridForm(int rows, int cols);

    flexgrid::FlexGrid& Grid;
    ui::TextBox& Text1;
    std::vector<std::u16string> Log;

    // A point of the grid, for the driver: `x` and `y` from the cell area's corner.
    struct Point {
        int X;
        int Y;
    };
    static Point At(int x, int y) { return {x + Frame, y + Frame}; }
    // The middle of a cell, while TopRow and LeftCol are 1.
    static Point CenterOf(int row, int col)
    {
        return At(col * ColPixels + ColPixels / 2, row * RowPixels + RowPixels / 2);
    }

    bool ShowAndFocusGrid();
    // The log lines that start with the word.
    std::vector<std::u16string> LogOf(std::u16string_view word) const;
};
