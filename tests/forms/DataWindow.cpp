#include "DataWindow.h"

#include "platform/ui/TextBox.h"
#include "tests/support/Driver.h"

#include <algorithm>
#include <cmath>

namespace data_window {

namespace {
int Pixels(double twips) { return int(std::lround(twips / 15)); }
}  // namespace

Fixture::Fixture(const std::optional<std::string>& contents)
    : settings_({{u"Path", folder_.Path().u16string()}})
{
    if (contents)
        Write(*contents);
}

profile::ProfileFile Fixture::Profile() const
{
    return profile::ProfileFile(File().u16string(), sys::CodePage::Default(), profile::ProfileFile::PathStyle::Native);
}

std::string FieldsFile(const std::vector<std::string>& names, const std::vector<std::string>& data)
{
    std::string text = "[CustomFieldNames]\r\n";
    for (const std::string& line : names)
        text += line + "\r\n";
    text += "[CustomFieldData]\r\n";
    for (const std::string& line : data)
        text += line + "\r\n";
    return text;
}

const std::string ThreeFields =
    FieldsFile({"1=Company", "2=Street", "3=City"}, {"1=Harbor Light", "2=1200 Wharf Road", "3=Seaport"});

std::string Utf16LE(std::u16string_view text)
{
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += char(unit & 0xFF);
        bytes += char(unit >> 8);
    }
    return bytes;
}

bool Open(frmInitData& window) { return drive::ShowAndActivate(window); }

namespace {
struct Point {
    int x;
    int y;
};

// The middle of a cell of the grid, or as near to it as the grid shows.
Point CellPoint(flexgrid::FlexGrid& grid, int row, int col)
{
    // The grid's frame: where the current cell is shown, less the cells before it. The
    // grids here show their first rows and columns, so reading where it is scrolls nothing.
    int x = Pixels(grid.CellLeft());
    int y = Pixels(grid.CellTop());
    for (int c = 0; c < grid.Col(); ++c)
        x -= Pixels(grid.ColWidth(c));
    for (int r = 0; r < grid.Row(); ++r)
        y -= Pixels(grid.RowHeight(r));
    for (int c = 0; c < col; ++c)
        x += Pixels(grid.ColWidth(c));
    for (int r = 0; r < row; ++r)
        y += Pixels(grid.RowHeight(r));
    x += Pixels(grid.ColWidth(col)) / 2;
    y += Pixels(grid.RowHeight(row)) / 2;
    // A cell wider than the grid is clicked in the part of it the grid shows.
    const ui::PixelRect area = drive::NativeClientArea(grid);
    return {std::min(x, area.Right() - 4), y};
}
}  // namespace

void ClickCell(frmInitData& window, int row, int col)
{
    const Point at = CellPoint(window.MSFlexGrid1, row, col);
    drive::Click(window.MSFlexGrid1, at.x, at.y);
}

void DoubleClickCell(frmInitData& window, int row, int col)
{
    const Point at = CellPoint(window.MSFlexGrid1, row, col);
    drive::DoubleClick(window.MSFlexGrid1, at.x, at.y);
}

void EditDataCell(frmInitData& window, int row, std::u16string_view text)
{
    ClickCell(window, row, 1);
    auto* box = dynamic_cast<ui::TextBox*>(window.Controls().Find(u"tbFgEdit1"));
    REQUIRE(box != nullptr);
    REQUIRE(drive::WaitFor([box] { return box->Visible() && box->HasFocus(); }));
    drive::Type(text);
}

void ClickOk(frmInitData& window)
{
    const ui::PixelRect r = drive::NativeBounds(window.Command1);
    drive::Click(window.Command1, r.Width / 2, r.Height / 2);
}

bool WaitUnloaded(const frmInitData& window)
{
    return drive::WaitFor([&window] { return !window.IsLoaded(); });
}

Texts GridColumn(const flexgrid::FlexGrid& grid, int col)
{
    Texts texts;
    for (int r = 0; r < grid.Rows(); ++r)
        texts.push_back(grid.TextMatrix(r, col));
    return texts;
}

}  // namespace data_window
