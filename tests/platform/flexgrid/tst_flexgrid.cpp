// The grid control driven as a user and as a program drive it: the order of its events,
// scrolling, the mouse, the keyboard, a grid of fixed rows only, and what it paints.
#include "GridForm.h"

#include "platform/flexgrid/FlexGridErrors.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Color.h"
#include "tests/platform/ui/ErrorNumber.h"
#include "tests/platform/ui/UiOutput.h"
#include "tests/support/Doctest.h"
#include "tests/support/Driver.h"
#include "tests/support/RecordingServices.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>

using flexgrid::FlexGrid;
using GridAction = std::function<void(FlexGrid&)>;
using Lines = std::vector<std::u16string>;

namespace {

using Point = GridForm::Point;

void Click(GridForm& form, Point at, std::int16_t button = ui::vbLeftButton)
{
    drive::Click(form.Grid, at.X, at.Y, button);
}

void Drag(GridForm& form, Point from, Point to)
{
    drive::Press(form.Grid, from.X, from.Y);
    drive::MoveTo(form.Grid, to.X, to.Y);
    drive::Release(form.Grid, to.X, to.Y);
}

void Wheel(GridForm& form, int delta)
{
    const Point at = GridForm::At(100, 60);
    drive::Wheel(form.Grid, at.X, at.Y, delta);
}

std::u16string Line(std::u16string_view event, int a, int b)
{
    return sys::Format(u"%1 %2 %3", {event, sys::Number(a), sys::Number(b)});
}

}  // namespace

TEST_CASE("A new grid's defaults")
{
    RecordingServices services;
    ui::Form form;
    FlexGrid& grid = form.Controls().Add<FlexGrid>(u"MSFlexGrid1");

    CHECK(grid.TypeName() == u"MSFlexGrid");
    CHECK(grid.Rows() == 2);
    CHECK(grid.Cols() == 2);
    CHECK(grid.FixedRows() == 1);
    CHECK(grid.FixedCols() == 1);
    CHECK(grid.Row() == 1);
    CHECK(grid.Col() == 1);
    CHECK(grid.RowSel() == 1);
    CHECK(grid.ColSel() == 1);
    CHECK(grid.TopRow() == 1);
    CHECK(grid.LeftCol() == 1);
    CHECK(grid.ColWidth(0) == 960.0);
    CHECK(grid.ColAlignment(1) == 9);
    CHECK(grid.Redraw());
    // The row fits a line of its font.
    const int line = ui::backend::LineHeight(grid.FontObject());
    CHECK(grid.RowHeight(1) >= line * 15);
    CHECK(grid.RowHeight(1) <= (line + 6) * 15);
    // A larger font makes the rows higher.
    const double before = grid.RowHeight(1);
    grid.setFont(ui::Font{u"DejaVu Sans", 24});
    CHECK(grid.RowHeight(1) > before);
}

TEST_CASE("Indexes out of range raise the grid's errors and change nothing")
{
    struct Case {
        const char* what;
        GridAction action;
        int error;
    };
    const int row = flexgrid::InvalidRowValue, col = flexgrid::InvalidColValue;
    const int subscript = flexgrid::SubscriptOutOfRange;
    const std::vector<Case> cases = {
        {"Row past the end", [](FlexGrid& g) { g.setRow(5); }, row},
        {"Row negative", [](FlexGrid& g) { g.setRow(-1); }, row},
        {"Col past the end", [](FlexGrid& g) { g.setCol(3); }, col},
        {"RowSel", [](FlexGrid& g) { g.setRowSel(5); }, row},
        {"ColSel", [](FlexGrid& g) { g.setColSel(-1); }, col},
        {"TopRow", [](FlexGrid& g) { g.setTopRow(5); }, row},
        {"LeftCol", [](FlexGrid& g) { g.setLeftCol(3); }, col},
        {"Rows 0", [](FlexGrid& g) { g.setRows(0); }, row},
        {"Cols 0", [](FlexGrid& g) { g.setCols(0); }, col},
        {"FixedRows above Rows", [](FlexGrid& g) { g.setFixedRows(6); }, row},
        {"FixedCols above Cols", [](FlexGrid& g) { g.setFixedCols(4); }, col},
        {"TextMatrix row", [](FlexGrid& g) { g.TextMatrix(5, 0); }, subscript},
        {"TextMatrix col", [](FlexGrid& g) { g.setTextMatrix(0, 3, {}); }, subscript},
        {"ColWidth", [](FlexGrid& g) { g.setColWidth(3, 100); }, subscript},
        {"RowHeight", [](FlexGrid& g) { g.RowHeight(-1); }, subscript},
        {"ColAlignment col", [](FlexGrid& g) { g.ColAlignment(3); }, subscript},
        {"ColAlignment code", [](FlexGrid& g) { g.setColAlignment(0, 10); }, flexgrid::InvalidPropertyValue},
        {"RowIsVisible", [](FlexGrid& g) { g.RowIsVisible(5); }, subscript},
        {"ColIsVisible", [](FlexGrid& g) { g.ColIsVisible(-1); }, subscript},
    };
    RecordingServices services;
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        GridForm form(5, 3);
        form.Grid.setTextMatrix(2, 2, u"kept");
        form.Log.clear();

        CHECK(ErrorNumberOf([&] { c.action(form.Grid); }) == c.error);
        CHECK(form.Grid.Rows() == 5);
        CHECK(form.Grid.Cols() == 3);
        CHECK(form.Grid.TextMatrix(2, 2) == u"kept");
        CHECK(form.Log.empty());
    }
}

TEST_CASE("A write of Row or Col raises LeaveCell before the change")
{
    struct Case {
        const char* what;
        GridAction action;
        Lines log;
    };
    const std::vector<Case> cases = {
        {"Row", [](FlexGrid& g) { g.setRow(3); },
         {u"LeaveCell 1 1", u"EnterCell 3 1", u"RowColChange 3 1", u"SelChange 3 1"}},
        {"Col", [](FlexGrid& g) { g.setCol(2); },
         {u"LeaveCell 1 1", u"EnterCell 1 2", u"RowColChange 1 2", u"SelChange 1 2"}},
        {"Row to a fixed row", [](FlexGrid& g) { g.setRow(0); },
         {u"LeaveCell 1 1", u"EnterCell 0 1", u"RowColChange 0 1", u"SelChange 0 1"}},
        {"Row and Col of the current cell",
         [](FlexGrid& g) {
             g.setRow(1);
             g.setCol(1);
         },
         {}},
        {"Row of the current cell with a selection",
         [](FlexGrid& g) {
             g.setRowSel(4);
             g.setColSel(3);
             g.setRow(1);
         },
         {u"SelChange 4 1", u"SelChange 4 3", u"SelChange 1 1"}},
        {"RowSel and ColSel",
         [](FlexGrid& g) {
             g.setRowSel(2);
             g.setColSel(2);
         },
         {u"SelChange 2 1", u"SelChange 2 2"}},
    };
    RecordingServices services;
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        GridForm form(5, 4);
        form.Log.clear();

        c.action(form.Grid);

        CHECK(form.Log == c.log);
        // Row and Col collapse the selection onto the current cell.
        if (!c.log.empty() && c.log.front().rfind(u"LeaveCell", 0) == 0) {
            CHECK(form.Grid.RowSel() == form.Grid.Row());
            CHECK(form.Grid.ColSel() == form.Grid.Col());
        }
    }
}

TEST_CASE("A read of CellLeft or CellTop brings the current cell into view")
{
    struct Case {
        const char* what;
        bool readLeft;
        int row;
        int col;
        Lines log;
        double left;
        double top;
    };
    const auto twips = [](int pixels) { return pixels * 15.0; };
    const int f = GridForm::Frame, w = GridForm::ColPixels, h = GridForm::RowPixels;
    const std::vector<Case> cases = {
        // Row 40 ends up the last whole row: rows 35 to 40 fill the view.
        {"CellTop, row below the view", false, 40, 1, {u"Scroll 35 1", u"returned"}, twips(f + w),
         twips(f + h + 5 * h)},
        {"CellLeft, row below the view", true, 40, 1, {u"Scroll 35 1", u"returned"}, twips(f + w),
         twips(f + h + 5 * h)},
        // Column 8 ends up the last whole column: columns 7 and 8 fill the view.
        {"CellLeft, column right of the view", true, 1, 8, {u"Scroll 1 7", u"returned"}, twips(f + w + w),
         twips(f + h)},
        {"CellTop, cell in view", false, 3, 2, {u"returned"}, twips(f + 2 * w), twips(f + 3 * h)},
        {"CellTop, row 7 shown in part", false, 7, 1, {u"Scroll 2 1", u"returned"}, twips(f + w),
         twips(f + h + 5 * h)},
        {"CellLeft, fixed cell", true, 0, 0, {u"returned"}, twips(f), twips(f)},
    };
    RecordingServices services;
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        GridForm form(50, 10);
        form.Grid.setRow(c.row);
        form.Grid.setCol(c.col);
        form.Log.clear();

        const double first = c.readLeft ? form.Grid.CellLeft() : form.Grid.CellTop();
        form.Log.push_back(u"returned");

        CHECK(form.Log == c.log);
        CHECK(first == (c.readLeft ? c.left : c.top));
        CHECK(form.Grid.CellLeft() == c.left);
        CHECK(form.Grid.CellTop() == c.top);
        CHECK(form.Grid.RowIsVisible(c.row));
        CHECK(form.Grid.ColIsVisible(c.col));
        CHECK(form.Log.size() == c.log.size());  // no second scroll
    }
}

TEST_CASE("CellWidth and CellHeight never scroll")
{
    RecordingServices services;
    GridForm form(50, 10);
    form.Grid.setColWidth(8, 1500);
    form.Grid.setRow(40);
    form.Grid.setCol(8);
    form.Log.clear();

    // The grid line along the right and bottom edge is not part of the cell.
    CHECK(form.Grid.CellWidth() == (100 - 1) * 15.0);
    CHECK(form.Grid.CellHeight() == (GridForm::RowPixels - 1) * 15.0);
    CHECK(form.Log.empty());
    CHECK(form.Grid.TopRow() == 1);
    CHECK(form.Grid.LeftCol() == 1);
}

TEST_CASE("Scroll is raised whatever moves the view, and the scroll bars follow")
{
    struct Case {
        const char* what;
        std::function<void(GridForm&)> cause;
        int topRow;
        int leftCol;
    };
    const std::vector<Case> cases = {
        {"vertical bar's arrow", [](GridForm& f) { drive::ClickScrollArrow(f.Grid, true, true); }, 2, 1},
        {"vertical bar's trough", [](GridForm& f) { drive::ClickScrollTrough(f.Grid, true, true); }, 7, 1},
        {"horizontal bar's arrow", [](GridForm& f) { drive::ClickScrollArrow(f.Grid, false, true); }, 1, 2},
        {"vertical bar's thumb dragged", [](GridForm& f) { drive::DragScrollThumb(f.Grid, true, 30); }, 30, 1},
        {"wheel, one notch down", [](GridForm& f) { Wheel(f, -120); }, 4, 1},
        {"Down key past the view",
         [](GridForm& f) {
             f.Grid.setRow(6);
             drive::Key(ui::vbKeyDown);
         },
         2, 1},
        {"Right key past the view",
         [](GridForm& f) {
             f.Grid.setCol(2);
             drive::Key(ui::vbKeyRight);
         },
         1, 2},
        {"TopRow", [](GridForm& f) { f.Grid.setTopRow(20); }, 20, 1},
        {"LeftCol", [](GridForm& f) { f.Grid.setLeftCol(5); }, 1, 5},
        {"TopRow past the last page", [](GridForm& f) { f.Grid.setTopRow(49); }, 44, 1},
        {"CellTop",
         [](GridForm& f) {
             f.Grid.setRow(30);
             f.Grid.CellTop();
         },
         25, 1},
        {"fewer Rows force the view back",
         [](GridForm& f) {
             f.Grid.setTopRow(40);
             f.Log.clear();
             f.Grid.setRows(20);
         },
         14, 1},
        {"a taller grid pulls the view back",
         [](GridForm& f) {
             f.Grid.setTopRow(44);
             f.Log.clear();
             f.Grid.setHeight(4000);  // eleven whole rows below the header, whatever the bar's width
         },
         39, 1},
        {"a last row hidden pulls the view back",
         [](GridForm& f) {
             f.Grid.setTopRow(44);
             f.Log.clear();
             f.Grid.setRowHeight(49, 0);
         },
         43, 1},
    };
    RecordingServices services;
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        GridForm form(50, 10);
        REQUIRE(form.ShowAndFocusGrid());

        c.cause(form);
        drive::ProcessEvents();

        CHECK(form.Grid.TopRow() == c.topRow);
        CHECK(form.Grid.LeftCol() == c.leftCol);
        CHECK(form.LogOf(u"Scroll") == Lines{Line(u"Scroll", c.topRow, c.leftCol)});
        // The scroll bars follow, whoever scrolled.
        CHECK(drive::NativeScrollBar(form.Grid, true).Value == c.topRow);
        CHECK(drive::NativeScrollBar(form.Grid, false).Value == c.leftCol);
    }
}

TEST_CASE("Rows and columns shown only in part are not in view")
{
    RecordingServices services;
    GridForm form(50, 10);
    REQUIRE(form.ShowAndFocusGrid());
    const ui::PixelRect area = drive::NativeClientArea(form.Grid);
    // The sizes the grid works with are those of the cell area on the screen.
    CHECK(area.Height > 7 * GridForm::RowPixels);
    CHECK(area.Height < 8 * GridForm::RowPixels);
    CHECK(area.Width > 3 * GridForm::ColPixels);
    CHECK(area.Width < 4 * GridForm::ColPixels);
    CHECK(area.Left == GridForm::Frame);
    CHECK(area.Top == GridForm::Frame);

    // In view means what a read of CellTop or CellLeft leaves where it is: a row or column
    // shown only in part would be scrolled wholly into view, so it is not in view.
    CHECK(form.Grid.RowIsVisible(0));
    CHECK(form.Grid.RowIsVisible(6));
    CHECK_FALSE(form.Grid.RowIsVisible(7));  // in part
    CHECK(form.Grid.ColIsVisible(2));
    CHECK_FALSE(form.Grid.ColIsVisible(3));  // in part

    form.Grid.setTopRow(10);
    CHECK_FALSE(form.Grid.RowIsVisible(9));
    CHECK(form.Grid.RowIsVisible(10));
    CHECK(form.Grid.RowIsVisible(15));
    CHECK_FALSE(form.Grid.RowIsVisible(16));  // in part
    // The bar pages by the rows shown whole.
    CHECK(drive::NativeScrollBar(form.Grid, true).Page == 6);

    // To the pixel: a row that ends on the view's last pixel line is in view, one a pixel
    // taller is not.
    const int row16Pixels = area.Height - GridForm::RowPixels * 7;  // the header and rows 10 to 15
    form.Grid.setRowHeight(16, row16Pixels * 15);
    CHECK(form.Grid.RowIsVisible(16));
    form.Grid.setRowHeight(16, (row16Pixels + 1) * 15);
    CHECK_FALSE(form.Grid.RowIsVisible(16));

    // A row taller than the view is in view as the top row: no read can show more of it.
    form.Grid.setRowHeight(16, area.Height * 2 * 15);
    form.Grid.setTopRow(16);
    CHECK(form.Grid.RowIsVisible(16));
    form.Grid.setRow(16);
    form.Grid.CellTop();
    CHECK(form.Grid.TopRow() == 16);
}

TEST_CASE("Fixed rows and columns stay in view")
{
    RecordingServices services;
    GridForm form(50, 10);
    form.Grid.setTextMatrix(0, 2, u"Header");
    REQUIRE(form.ShowAndFocusGrid());
    form.Grid.setTopRow(30);
    form.Grid.setLeftCol(6);

    CHECK(form.Grid.RowIsVisible(0));
    CHECK(form.Grid.ColIsVisible(0));
    // A press on the header row names the header, whatever was scrolled.
    Click(form, GridForm::CenterOf(0, 2));
    CHECK(form.Grid.MouseRow() == 0);
    CHECK(form.Grid.MouseCol() == 7);
    Click(form, GridForm::CenterOf(2, 1));
    CHECK(form.Grid.Row() == 31);
    CHECK(form.Grid.Col() == 6);
}

TEST_CASE("A press makes the cell current and the release clicks")
{
    RecordingServices services;
    GridForm form(20, 5);
    REQUIRE(form.ShowAndFocusGrid());

    float pressedX = 0, pressedY = 0;
    form.Grid.MouseDown.Connect([&](std::int16_t, std::int16_t, float x, float y) {
        pressedX = x;
        pressedY = y;
    });
    const Point cell = GridForm::CenterOf(3, 2);
    drive::Press(form.Grid, cell.X, cell.Y);
    // X and Y are in twips (the form's scale) from the grid's own corner.
    CHECK(pressedX == cell.X * 15.0f);
    CHECK(pressedY == cell.Y * 15.0f);
    CHECK(form.Log == Lines{u"LeaveCell 1 1", u"EnterCell 3 2", u"RowColChange 3 2", u"SelChange 3 2", u"MouseDown 1"});
    form.Log.clear();
    drive::Release(form.Grid, cell.X, cell.Y);
    CHECK(form.Log == Lines{u"MouseUp 1", u"Click"});
    CHECK(form.Grid.MouseRow() == 3);
    CHECK(form.Grid.MouseCol() == 2);

    // The right button leaves the current cell alone and does not click.
    form.Log.clear();
    Click(form, GridForm::CenterOf(5, 1), ui::vbRightButton);
    CHECK(form.Log == Lines{u"MouseDown 2", u"MouseUp 2"});
    CHECK(form.Grid.Row() == 3);
    CHECK(form.Grid.MouseRow() == 5);
}

TEST_CASE("A press on a fixed cell changes nothing")
{
    RecordingServices services;
    GridForm form(20, 5);
    REQUIRE(form.ShowAndFocusGrid());

    Click(form, GridForm::CenterOf(0, 3));
    Click(form, GridForm::CenterOf(4, 0));

    CHECK(form.Log == Lines{u"MouseDown 1", u"MouseUp 1", u"Click", u"MouseDown 1", u"MouseUp 1", u"Click"});
    CHECK(form.Grid.Row() == 1);
    CHECK(form.Grid.Col() == 1);
    CHECK(form.Grid.MouseRow() == 4);
    CHECK(form.Grid.MouseCol() == 0);
}

TEST_CASE("A drag extends the selection")
{
    RecordingServices services;
    GridForm form(20, 5);
    REQUIRE(form.ShowAndFocusGrid());

    Drag(form, GridForm::CenterOf(2, 1), GridForm::CenterOf(4, 2));
    CHECK(form.Grid.Row() == 2);
    CHECK(form.Grid.Col() == 1);
    CHECK(form.Grid.RowSel() == 4);
    CHECK(form.Grid.ColSel() == 2);
    REQUIRE_FALSE(form.LogOf(u"SelChange").empty());
    CHECK(form.LogOf(u"SelChange").back() == u"SelChange 4 2");

    // Dragging onto the fixed cells keeps the selection in the scrolling cells.
    Drag(form, GridForm::CenterOf(3, 2), GridForm::CenterOf(0, 0));
    CHECK(form.Grid.RowSel() == 1);
    CHECK(form.Grid.ColSel() == 1);

    // Dragging below the view, past the grid's edge, scrolls to the rows there.
    Drag(form, GridForm::CenterOf(2, 1), GridForm::CenterOf(9, 1));
    CHECK(form.Grid.RowSel() == 9);
    CHECK(form.Grid.TopRow() > 1);
    CHECK(form.Grid.RowIsVisible(9));
    CHECK(form.Log.back() == u"Click");
}

TEST_CASE("A double click raises DblClick")
{
    RecordingServices services;
    GridForm form(20, 5);
    REQUIRE(form.ShowAndFocusGrid());

    // What the window system delivers: press, release, the second press as a double
    // click, release.
    const Point cell = GridForm::CenterOf(2, 2);
    drive::DoubleClick(form.Grid, cell.X, cell.Y);

    CHECK(form.LogOf(u"DblClick").size() == 1);
    CHECK(form.LogOf(u"Click").size() == 1);
    const auto at = [&form](std::u16string_view line) { return std::find(form.Log.begin(), form.Log.end(), line); };
    CHECK(at(u"Click") < at(u"DblClick"));
    CHECK(form.Log.back() == u"MouseUp 1");
    CHECK(form.Grid.Row() == 2);
    CHECK(form.Grid.Col() == 2);
}

TEST_CASE("MouseRow and MouseCol name the cell under the pointer")
{
    struct Case {
        const char* what;
        Point point;
        int mouseRow;
        int mouseCol;
    };
    // The grid has rows 0 to 3 and columns 0 to 2, all in view with room to spare.
    const std::vector<Case> cases = {
        {"corner cell", GridForm::At(5, 5), 0, 0},
        {"a cell", GridForm::CenterOf(2, 1), 2, 1},
        {"last pixel of row 1", GridForm::At(100, 39), 1, 1},
        {"first pixel of row 2", GridForm::At(100, 40), 2, 1},
        {"below the last row", GridForm::At(100, 150), 3, 1},
        {"right of the last column", GridForm::At(300, 30), 1, 2},
        {"beyond both", GridForm::At(300, 150), 3, 2},
    };
    RecordingServices services;
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        GridForm form(4, 3);
        REQUIRE(form.ShowAndFocusGrid());

        Click(form, c.point);

        CHECK(form.Grid.MouseRow() == c.mouseRow);
        CHECK(form.Grid.MouseCol() == c.mouseCol);
        CHECK(form.LogOf(u"Click").size() == 1);
    }
}

TEST_CASE("Keys move the current cell")
{
    struct Cell {
        int col;
        int row;
    };
    struct Case {
        const char* what;
        std::int16_t key;
        std::int16_t shift;
        Cell from;
        Cell to;
        Cell selectionEnd;
        Cell view;  // LeftCol, TopRow
    };
    const std::int16_t ctrl = ui::vbCtrlMask, shift = ui::vbShiftMask;
    const std::vector<Case> cases = {
        {"Down", ui::vbKeyDown, 0, {1, 1}, {1, 2}, {1, 2}, {1, 1}},
        {"Up at the first row stays", ui::vbKeyUp, 0, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
        {"Up", ui::vbKeyUp, 0, {2, 5}, {2, 4}, {2, 4}, {1, 1}},
        {"Right", ui::vbKeyRight, 0, {1, 3}, {2, 3}, {2, 3}, {1, 1}},
        {"Left at the first column stays", ui::vbKeyLeft, 0, {1, 3}, {1, 3}, {1, 3}, {1, 1}},
        {"Page Down", ui::vbKeyPageDown, 0, {1, 1}, {1, 7}, {1, 7}, {1, 2}},
        {"Page Up near the top", ui::vbKeyPageUp, 0, {1, 4}, {1, 1}, {1, 1}, {1, 1}},
        {"Home", ui::vbKeyHome, 0, {2, 3}, {1, 3}, {1, 3}, {1, 1}},
        {"End", ui::vbKeyEnd, 0, {1, 3}, {9, 3}, {9, 3}, {8, 1}},
        {"Ctrl+End", ui::vbKeyEnd, ctrl, {1, 3}, {9, 99}, {9, 99}, {8, 94}},
        {"Ctrl+Home", ui::vbKeyHome, ctrl, {2, 3}, {1, 1}, {1, 1}, {1, 1}},
        {"Shift+Down extends", ui::vbKeyDown, shift, {1, 1}, {1, 1}, {1, 2}, {1, 1}},
        {"Shift+End extends", ui::vbKeyEnd, shift, {1, 2}, {1, 2}, {9, 2}, {8, 1}},
    };
    RecordingServices services;
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        GridForm form(100, 10);
        form.Grid.setRow(c.from.row);
        form.Grid.setCol(c.from.col);
        REQUIRE(form.ShowAndFocusGrid());

        drive::Key(c.key, c.shift);

        CHECK(form.Grid.Col() == c.to.col);
        CHECK(form.Grid.Row() == c.to.row);
        CHECK(form.Grid.ColSel() == c.selectionEnd.col);
        CHECK(form.Grid.RowSel() == c.selectionEnd.row);
        CHECK(form.Grid.LeftCol() == c.view.col);
        CHECK(form.Grid.TopRow() == c.view.row);
        CHECK(form.Grid.RowIsVisible(c.selectionEnd.row));
        CHECK(form.Grid.ColIsVisible(c.selectionEnd.col));
        if (c.to.col != c.from.col || c.to.row != c.from.row) {
            // The key reaches KeyDown first, and the cell is left before the next is entered.
            const auto at = [&form](const std::u16string& line) {
                return std::find(form.Log.begin(), form.Log.end(), line) - form.Log.begin();
            };
            const auto leave = at(Line(u"LeaveCell", c.from.row, c.from.col));
            const auto enter = at(Line(u"EnterCell", c.to.row, c.to.col));
            CHECK(form.LogOf(u"KeyDown").size() >= 1);
            CHECK(leave >= 1);
            CHECK(leave < enter);
            CHECK(enter < std::ptrdiff_t(form.Log.size()));
        }
    }
}

TEST_CASE("Key events reach the program first")
{
    RecordingServices services;
    GridForm form(20, 5);
    REQUIRE(form.ShowAndFocusGrid());

    drive::Key(ui::vbKeyDown);
    CHECK(form.Log == Lines{u"KeyDown 40", u"LeaveCell 1 1", u"EnterCell 2 1", u"RowColChange 2 1", u"SelChange 2 1"});

    // A character goes to KeyPress; the grid itself does nothing with it.
    form.Log.clear();
    drive::Key('A');
    CHECK(form.Log == Lines{u"KeyDown 65", u"KeyPress 97"});
    CHECK(form.Grid.Text() == u"");

    // A KeyDown handler that takes the key away stops the move.
    form.Grid.KeyDown.Connect([](std::int16_t& code, std::int16_t) { code = 0; });
    drive::Key(ui::vbKeyDown);
    CHECK(form.Grid.Row() == 2);
}

TEST_CASE("A character beyond 16 bits typed on the grid arrives as its two halves")
{
    RecordingServices services;
    GridForm form(20, 5);
    REQUIRE(form.ShowAndFocusGrid());

    drive::Type(u"\U0001F600");

    CHECK(form.LogOf(u"KeyPress")
          == Lines{u"KeyPress " + sys::Number(std::int16_t(0xD83D)), u"KeyPress " + sys::Number(std::int16_t(0xDE00))});
    CHECK(form.Grid.Text() == u"");
}

TEST_CASE("A grid of fixed rows only works")
{
    RecordingServices services;
    GridForm form(1, 2);
    form.Grid.setTextMatrix(0, 0, u"Field Name");
    form.Grid.setTextMatrix(0, 1, u"Field Data");
    REQUIRE(form.ShowAndFocusGrid());

    // With no row to scroll, Row, RowSel and TopRow stay on the header row.
    CHECK(form.Grid.Row() == 0);
    CHECK(form.Grid.RowSel() == 0);
    CHECK(form.Grid.TopRow() == 0);
    CHECK(form.Grid.Text() == u"Field Data");
    CHECK(form.Grid.RowIsVisible(0));
    CHECK(form.Grid.CellTop() == GridForm::Frame * 15.0);
    CHECK(form.Grid.CellLeft() == (GridForm::Frame + GridForm::ColPixels) * 15.0);
    form.Grid.setTopRow(form.Grid.TopRow());
    form.Grid.setRow(form.Grid.Row());
    form.Grid.setRowSel(0);
    CHECK_FALSE(drive::NativeScrollBar(form.Grid, true).Shown);

    for (const std::int16_t key :
         {ui::vbKeyDown, ui::vbKeyUp, ui::vbKeyPageDown, ui::vbKeyPageUp, ui::vbKeyEnd, ui::vbKeyHome})
        drive::Key(key, ui::vbCtrlMask);
    drive::Key(ui::vbKeyDown);
    Click(form, GridForm::CenterOf(0, 1));
    Click(form, GridForm::CenterOf(4, 1));
    Drag(form, GridForm::CenterOf(0, 1), GridForm::CenterOf(5, 1));
    Wheel(form, -120);
    CHECK(form.Grid.MouseRow() == 0);
    CHECK(form.Grid.Row() == 0);
    CHECK(services.reportedNumbers.empty());
    CHECK(form.LogOf(u"Scroll").empty());
    CHECK(form.Grid.TextMatrix(0, 0) == u"Field Name");

    // Rows added again: the current cell goes to the first scrolling row.
    form.Grid.setRows(4);
    CHECK(form.Grid.Row() == 1);
    CHECK(form.Grid.TopRow() == 1);
}

TEST_CASE("Changing Rows and Cols keeps the current cell and the texts that remain")
{
    RecordingServices services;
    GridForm form(6, 4);
    form.Grid.setTextMatrix(1, 1, u"a");
    form.Grid.setTextMatrix(5, 3, u"gone");
    form.Grid.setTextMatrix(2, 2, u"b");
    form.Grid.setRow(5);
    form.Grid.setCol(3);

    form.Grid.setRows(3);
    form.Grid.setCols(3);
    CHECK(form.Grid.Row() == 2);
    CHECK(form.Grid.Col() == 2);
    CHECK(form.Grid.RowSel() == 2);
    CHECK(form.Grid.Text() == u"b");

    form.Grid.setRows(6);
    form.Grid.setCols(4);
    CHECK(form.Grid.TextMatrix(1, 1) == u"a");
    CHECK(form.Grid.TextMatrix(5, 3) == u"");
    CHECK(form.Grid.ColWidth(1) == GridForm::ColPixels * 15.0);
    CHECK(form.Grid.ColWidth(3) == 960.0);

    // Clear empties the cells and keeps the rest.
    form.Grid.Clear();
    CHECK(form.Grid.TextMatrix(1, 1) == u"");
    CHECK(form.Grid.Rows() == 6);

    // More fixed columns move the current cell out of them.
    form.Grid.setFixedCols(3);
    CHECK(form.Grid.Col() == 3);
}

namespace {
// The grid's picture, read at points of its cell area.
struct CellAreaPicture {
    drive::Picture picture;
    ui::Rgb At(int x, int y) const { return picture.At(x + GridForm::Frame, y + GridForm::Frame); }
};

CellAreaPicture CaptureCells(GridForm& form)
{
    drive::ProcessEvents();
    return {drive::Capture(form.Grid)};
}
}  // namespace

TEST_CASE("The grid paints fixed cells, the selection, the current cell and grid lines")
{
    RecordingServices services;
    GridForm form(300, 6);
    form.Grid.setTextMatrix(0, 1, u"Header");
    form.Grid.setRowSel(3);
    form.Grid.setColSel(2);
    REQUIRE(form.ShowAndFocusGrid());

    const CellAreaPicture shot = CaptureCells(form);
    const ui::Rgb face = ui::Resolve(ui::vbButtonFace);
    const ui::Rgb window = ui::Resolve(ui::vbWindowBackground);
    const ui::Rgb highlight = ui::Resolve(ui::vbHighlight);

    CHECK(shot.At(50, 10) == face);     // corner cell, away from its text
    CHECK(shot.At(10, 70) == face);     // fixed column
    CHECK(shot.At(150, 30) == window);  // row 1, column 1: the current cell
    CHECK(shot.At(230, 70) == highlight);  // row 3, column 2: selected
    CHECK(shot.At(150, 110) == window);    // row 5: not selected
    CHECK(shot.At(159, 110) != window);    // the grid line at the column's right edge
    CHECK(shot.At(150, 119) != window);    // and at the row's bottom edge
    // The focus rectangle marks the current cell.
    int marked = 0;
    for (int x = 82; x < 158; ++x)
        marked += shot.At(x, 21) != window;
    CHECK(marked > 10);
}

TEST_CASE("With Redraw off the grid paints nothing, and works on")
{
    RecordingServices services;
    GridForm form(5, 3);
    REQUIRE(form.ShowAndFocusGrid());
    const auto shown = [&form] {
        drive::ProcessEvents();
        return drive::CaptureScreen(form.Grid).Pixels;
    };
    // The screen shows what the grid paints.
    const auto settled = [&form] {
        return drive::WaitFor(
            [&form] { return drive::CaptureScreen(form.Grid).Pixels == drive::Capture(form.Grid).Pixels; });
    };
    REQUIRE(settled());
    const std::vector<ui::Rgb> before = shown();

    form.Grid.setRedraw(false);
    CHECK_FALSE(form.Grid.Redraw());
    form.Grid.setTextMatrix(1, 1, u"WWWWWWWW");
    form.Grid.setRowSel(3);
    CHECK(shown() == before);
    form.Grid.setRows(40);  // still works while nothing is painted
    CHECK(form.Grid.Rows() == 40);

    form.Grid.setRedraw(true);
    CHECK(form.Grid.Redraw());
    CHECK(settled());
    CHECK(shown() != before);
}

namespace {
// Where a cell's text shows: the part of a rectangle of the cell area painted other than
// it is when the cell is empty.
struct InkBox {
    int Left = -1, Top = -1, Right = -1, Bottom = -1;  // inclusive; -1: no ink at all
    bool Empty() const { return Left < 0; }
};

InkBox InkIn(const CellAreaPicture& shot, const CellAreaPicture& blank, const ui::PixelRect& rect)
{
    InkBox ink;
    for (int y = rect.Top; y < rect.Bottom(); ++y)
        for (int x = rect.Left; x < rect.Right(); ++x) {
            if (shot.At(x, y) == blank.At(x, y))
                continue;
            if (ink.Empty()) {
                ink = {x, y, x, y};
            } else {
                ink.Left = std::min(ink.Left, x);
                ink.Right = std::max(ink.Right, x);
                ink.Top = std::min(ink.Top, y);
                ink.Bottom = std::max(ink.Bottom, y);
            }
        }
    return ink;
}

std::u16string Repeated(std::u16string_view piece, std::size_t times)
{
    std::u16string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}
}  // namespace

TEST_CASE("A cell shows one line of its text, cut at the cell's edges, however long the text")
{
    enum class Side { Any, Left, Centre, Right };
    struct Case {
        const char* what;
        int alignment;  // vertically centred, so that a second line would show below the first
        std::u16string text;
        Side ink;
    };
    const std::u16string words = Repeated(u"word ", 200000);  // a million characters
    const std::u16string spaces(500000, u' ');
    const std::vector<Case> cases = {
        {"a million characters of words, left", 1, words, Side::Left},
        {"a million characters of words, centred", 4, words, Side::Any},
        {"a million characters of words, right", 7, words, Side::Any},
        {"its start shows when aligned left", 1, u"WWW" + spaces + spaces, Side::Left},
        {"its middle shows when centred", 4, spaces + u"WWW" + spaces, Side::Centre},
        {"its end shows when aligned right", 7, spaces + spaces + u"WWW", Side::Right},
        {"general alignment: text to the left", 9, u"WWW" + spaces + spaces, Side::Left},
    };
    RecordingServices services;
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        GridForm form(5, 3);
        form.Grid.setRowHeight(1, 100 * 15);  // room for lines above and below the middle one
        form.Grid.setColAlignment(1, c.alignment);
        form.Grid.setRow(3);  // the current cell and its focus rectangle elsewhere
        form.Grid.setCol(2);
        REQUIRE(form.ShowAndFocusGrid());
        const CellAreaPicture blank = CaptureCells(form);

        form.Grid.setTextMatrix(1, 1, c.text);
        const CellAreaPicture shot = CaptureCells(form);

        // Row 1 runs from 20 to 119 and column 1 from 80 to 159, the grid lines on the last.
        const int line = ui::backend::LineHeight(form.Grid.FontObject());
        const InkBox ink = InkIn(shot, blank, {80, 20, 79, 99});
        REQUIRE_FALSE(ink.Empty());
        CHECK(ink.Bottom - ink.Top < line);  // one line
        CHECK(ink.Top <= 70);
        CHECK(ink.Bottom >= 70);
        switch (c.ink) {
        case Side::Left: CHECK(ink.Left <= 80 + 5); break;
        case Side::Right: CHECK(ink.Right >= 158 - 5); break;
        case Side::Centre:
            CHECK(ink.Left > 80 + 10);
            CHECK(ink.Right < 158 - 10);
            CHECK(std::abs((ink.Left + ink.Right) / 2 - 119) <= 4);
            break;
        case Side::Any: break;
        }
        // Nothing of it on the grid lines or past them: the rest of the grid is as it was.
        const ui::PixelRect cellArea = drive::NativeClientArea(form.Grid);
        const int width = cellArea.Width, height = cellArea.Height;
        CHECK(InkIn(shot, blank, {0, 0, width, 20}).Empty());              // above the row
        CHECK(InkIn(shot, blank, {0, 119, width, height - 119}).Empty());  // from its bottom line on
        CHECK(InkIn(shot, blank, {0, 20, 80, 99}).Empty());                // left of the column
        CHECK(InkIn(shot, blank, {159, 20, width - 159, 99}).Empty());     // from its right line on
    }
}

TEST_CASE("Painting a cell of a million characters costs about what a short one does")
{
    RecordingServices services;
    GridForm form(5, 3);
    form.Grid.setColAlignment(1, 1);  // left, so that only the painting of the text counts
    REQUIRE(form.ShowAndFocusGrid());
    // The best of a few paints of the whole grid, the cell holding the text.
    const auto paintSeconds = [&form](const std::u16string& text) {
        form.Grid.setTextMatrix(1, 1, text);
        double best = 1e9;
        for (int i = 0; i < 3; ++i) {
            const auto start = std::chrono::steady_clock::now();
            drive::Capture(form.Grid);
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return best;
    };
    const double shortText = paintSeconds(u"word word");
    const double longText = paintSeconds(Repeated(u"word ", 200000));
    CAPTURE(shortText);
    CAPTURE(longText);
    // Laying out the whole text takes a second or more; the part that can show, no time.
    CHECK(longText < shortText * 5 + 0.05);
}
