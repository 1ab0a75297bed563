// The keys of the open edit box: Tab and Enter by their behaviour codes, the Up and Down
// arrows, Escape, and the keys that do not navigate; the text written into the cell left
// (once) and the box reopened over the new cell; a grid of 5,000 rows filled by Enter.
#include "CellWriteRecorder.h"
#include "GridHostForm.h"
#include "TestServices.h"

#include "grid/CEditFlexGrid.h"
#include "tests/support/Driver.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::u16string>;

struct NavigationFixture {
    NavigationFixture(int rows, int cols, std::int32_t enterCode, std::int32_t tabCode)
        : form(rows, cols), writes(form.MSFlexGrid1)
    {
        editor.setFlexGridControl(&form.MSFlexGrid1);
        editor.setEnabled(sys::vbTrue);
        editor.setEnterKeyBehaviour(enterCode);
        editor.setTabKeyBehaviour(tabCode);
        writes.Watch(*form.EditBox());
    }
    // Opens the box over a cell by a click, once the cell is scrolled into view, and
    // types over its text.
    bool OpenAndType(int row, int col, const std::u16string& typed)
    {
        if (!form.MSFlexGrid1.RowIsVisible(row))
            form.MSFlexGrid1.setTopRow(row);
        if (!form.MSFlexGrid1.ColIsVisible(col))
            form.MSFlexGrid1.setLeftCol(col);
        form.ClickCell(row, col);
        if (!box().Visible())
            return false;
        drive::Type(typed);
        writes.Start(row, col);
        return box().Text() == typed;
    }
    TestServices services;
    GridHostForm form;
    CellWriteRecorder writes;
    CEditFlexGrid editor;
    ui::TextBox& box() { return *form.EditBox(); }
};

}  // namespace

TEST_SUITE("editable grid: navigation") {

TEST_CASE("moves write the cell and reopen the box over the next")
{
    struct Shape {
        int cols, rows;  // one fixed row and column
    };
    struct Case {
        const char* name;
        std::int16_t key;
        std::int16_t shift;
        int enterCode, tabCode;
        Shape shape;
        int fromCol, fromRow;
        int toCol, toRow;
    };
    const std::int16_t tab = ui::vbKeyTab, enter = ui::vbKeyReturn, up = ui::vbKeyUp, down = ui::vbKeyDown;
    const std::int16_t none = 0, shift = ui::vbShiftMask, ctrl = ui::vbCtrlMask;
    const Shape grid{5, 8}, column{2, 8}, cell{2, 2};
    const Case cases[] = {
        // Code 1 along the row.
        {"1 middle", tab, none, 0, 1, grid, 2, 3, 3, 3},
        {"1 last column", tab, none, 0, 1, grid, 4, 3, 1, 4},
        {"1 last cell", tab, none, 0, 1, grid, 4, 7, 1, 1},
        {"1 by Enter", enter, none, 1, 0, grid, 1, 2, 2, 2},
        // Code 2 down the column.
        {"2 middle", enter, none, 2, 0, grid, 2, 3, 2, 4},
        {"2 last row", enter, none, 2, 0, grid, 2, 7, 3, 1},
        {"2 last cell", enter, none, 2, 0, grid, 4, 7, 1, 1},
        {"2 by Tab", tab, none, 0, 2, grid, 3, 5, 3, 6},
        // Code 3 up the column.
        {"3 middle", enter, none, 3, 0, grid, 2, 3, 2, 2},
        {"3 first row", enter, none, 3, 0, grid, 3, 1, 2, 7},
        {"3 first cell", tab, none, 0, 3, grid, 1, 1, 4, 7},
        // The arrows are codes 3 and 2 whatever the codes of Enter and Tab.
        {"Up, both codes 0", up, none, 0, 0, grid, 2, 3, 2, 2},
        {"Down, both codes 0", down, none, 0, 0, grid, 2, 3, 2, 4},
        {"Up first cell", up, none, 2, 1, grid, 1, 1, 4, 7},
        {"Down last cell", down, none, 2, 1, grid, 4, 7, 1, 1},
        // Modifiers change nothing.
        {"Shift+Tab as Tab", tab, shift, 0, 1, grid, 2, 3, 3, 3},
        {"Ctrl+Enter as Enter", enter, ctrl, 2, 0, grid, 2, 3, 2, 4},
        {"Shift+Up as Up", up, shift, 0, 0, grid, 2, 3, 2, 2},
        // A single non-fixed column.
        {"column, 1", tab, none, 0, 1, column, 1, 3, 1, 4},
        {"column, 1 last row", tab, none, 0, 1, column, 1, 7, 1, 1},
        {"column, 2", enter, none, 2, 0, column, 1, 3, 1, 4},
        {"column, 2 last row", enter, none, 2, 0, column, 1, 7, 1, 1},
        {"column, Up first row", up, none, 0, 0, column, 1, 1, 1, 7},
        // A single non-fixed cell.
        {"cell, 1", tab, none, 0, 1, cell, 1, 1, 1, 1},
        {"cell, 2", enter, none, 2, 0, cell, 1, 1, 1, 1},
        {"cell, 3", enter, none, 3, 0, cell, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        NavigationFixture f(c.shape.rows, c.shape.cols, c.enterCode, c.tabCode);
        REQUIRE(f.form.ShowAndActivate());
        REQUIRE(f.OpenAndType(c.fromRow, c.fromCol, u"typed"));

        drive::Key(c.key, c.shift);
        // The cell left is written once: the LeaveCell of the move does not write again.
        CHECK(f.writes.Writes() == Texts{u"typed"});
        f.writes.Done();
        CHECK(f.form.MSFlexGrid1.TextMatrix(c.fromRow, c.fromCol) == u"typed");
        CHECK(f.form.MSFlexGrid1.Col() == c.toCol);
        CHECK(f.form.MSFlexGrid1.Row() == c.toRow);

        // The box is open over the new cell, with the focus and the cell's whole text.
        const std::u16string next = f.form.MSFlexGrid1.TextMatrix(c.toRow, c.toCol);
        CHECK(f.box().Visible());
        CHECK(f.box().HasFocus());
        CHECK(f.box().Text() == next);
        CHECK(drive::NativeBounds(f.box()) == f.form.CellRectInContainer(c.toRow, c.toCol));
        // The arrows are then handled by the text box as well, which may move the caret.
        if (c.key != up && c.key != down) {
            CHECK(f.box().SelStart() == 0);
            CHECK(f.box().SelLength() == int(next.size()));
        }
    }
}

TEST_CASE("code 0 leaves the box for the grid")
{
    for (const std::int16_t key : {ui::vbKeyReturn, ui::vbKeyTab}) {
        CAPTURE(key);
        NavigationFixture f(8, 5, 0, 0);
        // With Tab's code 0 the form's tab stops stay; take them away here, so that Tab
        // reaches the box rather than moving the focus to the next control.
        for (ui::Control* c : {static_cast<ui::Control*>(&f.form.MSFlexGrid1), static_cast<ui::Control*>(&f.form.Command1),
                               static_cast<ui::Control*>(&f.form.Option1_0)})
            c->setTabStop(false);
        REQUIRE(f.form.ShowAndActivate());
        REQUIRE(f.OpenAndType(3, 2, u"typed"));

        drive::Key(key);
        CHECK_FALSE(f.box().Visible());
        CHECK(drive::WaitFor([&] { return f.form.MSFlexGrid1.HasFocus(); }));
        CHECK(f.writes.Writes() == Texts{u"typed"});
        CHECK(f.form.MSFlexGrid1.Row() == 3);
        CHECK(f.form.MSFlexGrid1.Col() == 2);
    }
}

TEST_CASE("codes outside 0 to 3 do nothing")
{
    struct Case {
        std::int16_t key;
        int code;
    };
    const Case cases[] = {{ui::vbKeyReturn, 4}, {ui::vbKeyReturn, -1}, {ui::vbKeyTab, 4}, {ui::vbKeyTab, -1}};
    for (const Case& c : cases) {
        CAPTURE(c.key);
        CAPTURE(c.code);
        NavigationFixture f(8, 5, c.code, c.code);
        REQUIRE(f.form.ShowAndActivate());
        REQUIRE(f.OpenAndType(3, 2, u"typed"));

        drive::Key(c.key);
        CHECK(f.box().Visible());
        CHECK(f.box().HasFocus());
        CHECK(f.box().Text() == u"typed");  // no tab or line break typed
        CHECK(f.writes.Writes().empty());
        CHECK(f.form.MSFlexGrid1.Row() == 3);
        CHECK(f.form.MSFlexGrid1.Col() == 2);
    }
}

TEST_CASE("Escape drops the typed text")
{
    NavigationFixture f(8, 5, 2, 1);
    REQUIRE(f.form.ShowAndActivate());
    REQUIRE(f.OpenAndType(4, 3, u"typed"));

    drive::Key(ui::vbKeyEscape);
    CHECK_FALSE(f.box().Visible());
    CHECK(drive::WaitFor([&] { return f.form.MSFlexGrid1.HasFocus(); }));
    CHECK(f.writes.Writes().empty());
    f.writes.Done();
    CHECK(f.form.MSFlexGrid1.TextMatrix(4, 3) == GridHostForm::CellText(4, 3));
    CHECK(f.form.MSFlexGrid1.Row() == 4);

    f.form.ClickCell(4, 3);
    CHECK(f.box().Text() == GridHostForm::CellText(4, 3));
}

TEST_CASE("keys that do not navigate")
{
    struct Case {
        const char* name;
        std::int16_t key;
        std::u16string boxText;
    };
    const Case cases[] = {
        {"Left", ui::vbKeyLeft, u"typed"},         {"Right", ui::vbKeyRight, u"typed"},
        {"Home", ui::vbKeyHome, u"typed"},         {"End", ui::vbKeyEnd, u"typed"},
        {"Page Up", ui::vbKeyPageUp, u"typed"},    {"Page Down", ui::vbKeyPageDown, u"typed"},
        {"Backspace", ui::vbKeyBack, u"type"},     {"a letter", 'S', u"typeds"},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        NavigationFixture f(8, 5, 2, 1);
        REQUIRE(f.form.ShowAndActivate());
        REQUIRE(f.OpenAndType(3, 2, u"typed"));

        drive::Key(c.key);
        CHECK(f.box().Visible());
        CHECK(f.box().Text() == c.boxText);
        CHECK(f.writes.Writes().empty());
        CHECK(f.form.MSFlexGrid1.Row() == 3);
        CHECK(f.form.MSFlexGrid1.Col() == 2);
    }
}

TEST_CASE("moves go on with the component disabled")
{
    NavigationFixture f(8, 5, 2, 1);
    REQUIRE(f.form.ShowAndActivate());
    REQUIRE(f.OpenAndType(2, 2, u"one"));
    f.editor.setEnabled(sys::vbFalse);

    drive::Key(ui::vbKeyReturn);
    drive::Type(u"two");
    drive::Key(ui::vbKeyTab);
    drive::Type(u"three");
    drive::Key(ui::vbKeyUp);
    drive::Key(ui::vbKeyDown);
    f.writes.Done();
    CHECK(f.form.MSFlexGrid1.TextMatrix(2, 2) == u"one");
    CHECK(f.form.MSFlexGrid1.TextMatrix(3, 2) == u"two");
    CHECK(f.form.MSFlexGrid1.TextMatrix(3, 3) == u"three");
    CHECK(f.form.MSFlexGrid1.Row() == 3);
    CHECK(f.form.MSFlexGrid1.Col() == 3);
    CHECK(f.box().Visible());
    CHECK(f.box().Text() == u"three");
}

TEST_CASE("a move in a grid of headers only does nothing")
{
    NavigationFixture f(8, 5, 2, 1);
    REQUIRE(f.form.ShowAndActivate());
    REQUIRE(f.OpenAndType(3, 2, u"typed"));
    // The host takes every data row away while the box is open.
    f.writes.Done();
    f.form.MSFlexGrid1.setRows(1);

    for (const std::int16_t key : {ui::vbKeyReturn, ui::vbKeyTab, ui::vbKeyUp, ui::vbKeyDown}) {
        CAPTURE(key);
        drive::Key(key);
        CHECK(f.box().Visible());
        CHECK(f.box().Text() == u"typed");
    }
    CHECK(f.form.MSFlexGrid1.Row() == 0);
    CHECK(f.form.MSFlexGrid1.TextMatrix(0, 2) == GridHostForm::CellText(0, 2));
}

TEST_CASE("Enter held down through five thousand rows wraps")
{
    const int rows = 5001;  // the header and 5,000 data rows
    NavigationFixture f(rows, 2, 2, 1);
    REQUIRE(f.form.ShowAndActivate());
    f.form.ClickCell(1, 1);
    flexgrid::FlexGrid& grid = f.form.MSFlexGrid1;

    for (int row = 1; row < rows - 1; ++row) {
        drive::Key(ui::vbKeyReturn);
        if (grid.Row() != row + 1)
            FAIL("Enter in row ", row, " went to row ", grid.Row());
    }
    CHECK(grid.RowIsVisible(rows - 1));
    CHECK(drive::NativeBounds(f.box()) == f.form.CellRectInContainer(rows - 1, 1));
    CHECK(f.box().Text() == GridHostForm::CellText(rows - 1, 1));

    drive::Key(ui::vbKeyReturn);
    CHECK(grid.Row() == 1);
    CHECK(grid.Col() == 1);
    CHECK(grid.TopRow() == 1);
    CHECK(drive::NativeBounds(f.box()) == f.form.CellRectInContainer(1, 1));
    CHECK(f.box().Text() == GridHostForm::CellText(1, 1));
    // Every cell was written back with its own text on the way.
    CHECK(grid.TextMatrix(2500, 1) == GridHostForm::CellText(2500, 1));
}

}  // TEST_SUITE
