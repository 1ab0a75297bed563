/*
 * Builds the test host form and turns cell coordinates into pixel points for the driver. The
 * constructor places the controls, sizes every row and column, fills each cell, and measures the
 * grid's frame once from the current cell. CellRectInGrid adds that frame to the pixel sizes of
 * the shown cells before the asked one, and CellRectInContainer shifts the result by the grid's
 * bounds. The click, press, drag and release helpers all aim at a cell's middle.
 */
#include "GridHostForm.h"

#include "platform/system/Text.h"
#include "tests/support/Driver.h"

#include <cmath>

namespace {
ui::PictureBox* MakePicture(ui::Form& form, GridHostForm::Place place)
{
    // The grid then goes straight on the form and Picture1 stays null.
    if (place == GridHostForm::Place::OnForm)
        return nullptr;
    auto& picture = form.Controls().Add<ui::PictureBox>(u"Picture1");
    picture.Move(120, 120, 5400, 2900);
    picture.setBorderStyle(0);
    if (place == GridHostForm::Place::InPicturePixels)
        picture.setScaleMode(ui::vbPixels);
    return &picture;
}

ui::Container& GridContainer(ui::Form& form, ui::PictureBox* picture)
{
    if (picture)
        return *picture;
    return form;
}

// Twips to pixels at 15 twips a pixel, rounded to the nearest, so 1200 twips give 80 and 300 give
// 20.
int Pixels(double twips) { return int(std::lround(twips / 15)); }

// Where a row (column) starts in the grid's cells as they are shown now: the fixed ones
// always show, the others from the first in view on.
int RowOffset(const flexgrid::FlexGrid& grid, int row)
{
    int y = 0;
    // Rows scrolled out above TopRow take no room: with one fixed row and TopRow 3, row 5 starts
    // after rows 0, 3 and 4, at 60 pixels.
    for (int r = 0; r < row; ++r)
        if (r < grid.FixedRows() || r >= grid.TopRow())
            y += Pixels(grid.RowHeight(r));
    return y;
}

int ColOffset(const flexgrid::FlexGrid& grid, int col)
{
    int x = 0;
    for (int c = 0; c < col; ++c)
        if (c < grid.FixedCols() || c >= grid.LeftCol())
            x += Pixels(grid.ColWidth(c));
    return x;
}
}  // namespace

GridHostForm::GridHostForm(int rows, int cols, Place place)
    : Picture1(MakePicture(*this, place)),
      MSFlexGrid1(Controls().Add<flexgrid::FlexGrid>(u"MSFlexGrid1", &GridContainer(*this, Picture1))),
      Command1(Controls().Add<ui::CommandButton>(u"Command1")),
      Label1(Controls().Add<ui::Label>(u"Label1")),
      Option1_0(Controls().Add<ui::OptionButton>(u"Option1", nullptr, 0)),
      Option1_2(Controls().Add<ui::OptionButton>(u"Option1", nullptr, 2))
{
    setCaption(u"Grid host");
    setClientSize(5700, 4500);
    // A pixel-scaled picture box takes Move in pixels and the others take twips, so the same 329
    // by 169 pixel grid is 4935 by 2535 twips there.
    if (place == Place::InPicturePixels)
        MSFlexGrid1.Move(10, 10, 329, 169);
    else
        MSFlexGrid1.Move(place == Place::OnForm ? 120 : 150, 150, 329 * 15, 169 * 15);
    Command1.Move(120, 3150, 1200, 375);
    Command1.setCaption(u"Command1");
    Label1.Move(1500, 3150, 1200, 255);
    Label1.setCaption(u"Label1");
    Option1_0.Move(3000, 3150, 1500, 255);
    Option1_2.Move(3000, 3600, 1500, 255);
    Option1_2.setTabStop(false);

    // Each row gets 300 twips and each column 1200, so RowOffset and ColOffset count 20 and 80
    // pixels a cell.
    MSFlexGrid1.setRows(rows);
    MSFlexGrid1.setCols(cols);
    for (int r = 0; r < rows; ++r)
        MSFlexGrid1.setRowHeight(r, RowPixels * 15);
    for (int c = 0; c < cols; ++c)
        MSFlexGrid1.setColWidth(c, ColPixels * 15);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            MSFlexGrid1.setTextMatrix(r, c, CellText(r, c));

    // The current cell is in view, so reading where it lies scrolls nothing; what its
    // position has beyond the cells before it is the frame.
    frameX_ = Pixels(MSFlexGrid1.CellLeft()) - ColOffset(MSFlexGrid1, MSFlexGrid1.Col());
    frameY_ = Pixels(MSFlexGrid1.CellTop()) - RowOffset(MSFlexGrid1, MSFlexGrid1.Row());
}

std::u16string GridHostForm::CellText(int row, int col)
{
    return sys::Format(u"r%1c%2", {sys::Number(row), sys::Number(col)});
}

ui::TextBox* GridHostForm::EditBox(const std::u16string& name) const
{
    return dynamic_cast<ui::TextBox*>(Controls().Find(name));
}

ui::PixelRect GridHostForm::CellRectInGrid(int row, int col) const
{
    const flexgrid::FlexGrid& g = MSFlexGrid1;
    // Width and height are one pixel short of the column and row, so an 80 by 20 cell gives 79 by
    // 19.
    return {frameX_ + ColOffset(g, col), frameY_ + RowOffset(g, row), Pixels(g.ColWidth(col)) - 1,
            Pixels(g.RowHeight(row)) - 1};
}

ui::PixelRect GridHostForm::CellRectInContainer(int row, int col) const
{
    // The grid's own rectangle in its container, as the window system places it, is added to the
    // grid-relative cell.
    const ui::PixelRect grid = drive::NativeBounds(MSFlexGrid1);
    ui::PixelRect cell = CellRectInGrid(row, col);
    cell.Left += grid.Left;
    cell.Top += grid.Top;
    return cell;
}

GridHostForm::Point GridHostForm::Middle(int row, int col) const
{
    const ui::PixelRect cell = CellRectInGrid(row, col);
    // Integer halves, so a cell at 2,22 of 79 by 19 gives the point 41,31.
    return {cell.Left + cell.Width / 2, cell.Top + cell.Height / 2};
}

bool GridHostForm::ShowAndActivate() { return drive::ShowAndActivate(*this); }

void GridHostForm::ClickCell(int row, int col, std::int16_t button)
{
    const Point at = Middle(row, col);
    drive::Click(MSFlexGrid1, at.x, at.y, button);
}

void GridHostForm::DoubleClickCell(int row, int col)
{
    const Point at = Middle(row, col);
    drive::DoubleClick(MSFlexGrid1, at.x, at.y);
}

void GridHostForm::PressCell(int row, int col)
{
    const Point at = Middle(row, col);
    drive::Press(MSFlexGrid1, at.x, at.y);
}

void GridHostForm::DragOverCell(int row, int col)
{
    const Point at = Middle(row, col);
    drive::MoveTo(MSFlexGrid1, at.x, at.y);
}

void GridHostForm::ReleaseCell(int row, int col)
{
    const Point at = Middle(row, col);
    drive::Release(MSFlexGrid1, at.x, at.y);
}

bool GridHostForm::FocusGrid()
{
    MSFlexGrid1.SetFocus();
    // SetFocus may take effect later, so this polls HasFocus and returns false when the grid never
    // reports the focus.
    return drive::WaitFor([this] { return MSFlexGrid1.HasFocus(); });
}
