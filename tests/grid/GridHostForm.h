#pragma once

#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"

#include <cstdint>
#include <string>

// A form hosting a grid the way a window of the program does, with the other kinds of
// control whose tab stops the editable grid suspends: a command button (Command1), a
// label (Label1, no tab stop) and a control array of two option buttons, Option1(0)
// with a tab stop and Option1(2) without.
//
// The grid, MSFlexGrid1, sits on the form (twips) or in a picture box, Picture1, in twips
// or in pixels. It is 329 by 169 pixels; its rows are 20 pixels high and its columns
// 80 pixels wide, so it shows the fixed row, rows 1 to 6 whole and row 7 in part, the
// fixed column, columns 1 and 2 whole and column 3 in part. Every cell holds "r<row>c<col>".
class GridHostForm : public ui::Form {
public:
    enum class Place { OnForm, InPictureTwips, InPicturePixels };
    static constexpr int RowPixels = 20;
    static constexpr int ColPixels = 80;

    explicit GridHostForm(int rows = 10, int cols = 5, Place place = Place::OnForm);

    ui::PictureBox* Picture1 = nullptr;
    flexgrid::FlexGrid& MSFlexGrid1;
    ui::CommandButton& Command1;
    ui::Label& Label1;
    ui::OptionButton& Option1_0;
    ui::OptionButton& Option1_2;

    static std::u16string CellText(int row, int col);

    // The edit box the component added under that name; nullptr when there is none.
    ui::TextBox* EditBox(const std::u16string& name = u"tbFgEdit1") const;
    // The cell's rectangle as the grid shows it now, without the grid lines on its right
    // and bottom edges, in logical pixels from the grid's top-left corner or of the
    // grid's container.
    ui::PixelRect CellRectInGrid(int row, int col) const;
    ui::PixelRect CellRectInContainer(int row, int col) const;

    bool ShowAndActivate();
    void ClickCell(int row, int col, std::int16_t button = ui::vbLeftButton);
    void DoubleClickCell(int row, int col);
    // A drag with the left button: pressed over a cell, moved over others, released.
    void PressCell(int row, int col);
    void DragOverCell(int row, int col);
    void ReleaseCell(int row, int col);
    // Gives the grid the focus and waits for it.
    bool FocusGrid();

private:
    struct Point {
        int x;
        int y;
    };
    Point Middle(int row, int col) const;

    // The grid's frame around its cells, in pixels, as the grid itself counts it.
    int frameX_ = 0;
    int frameY_ = 0;
};
