// Editing a cell in place: what opens the edit box and with which text, where it opens,
// what writes its text back into the cell (once), and what the mouse does to the current
// cell, in grids with and without cells to edit.
#include "CellWriteRecorder.h"
#include "GridHostForm.h"
#include "TestServices.h"

#include "grid/CEditFlexGrid.h"
#include "tests/support/Driver.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::u16string>;

// A host form with an enabled editable grid.
struct EditingFixture {
    explicit EditingFixture(int rows = 10, int cols = 5, GridHostForm::Place place = GridHostForm::Place::OnForm)
        : form(rows, cols, place), writes(form.MSFlexGrid1)
    {
        editor.setFlexGridControl(&form.MSFlexGrid1);
        editor.setEnabled(sys::vbTrue);
        writes.Watch(*form.EditBox());
    }
    TestServices services;
    GridHostForm form;
    CellWriteRecorder writes;  // made before the component connects to the grid
    CEditFlexGrid editor;
    ui::TextBox& box() { return *form.EditBox(); }
    // The box is open, with the focus, holding the text.
    bool OpenWith(const std::u16string& text) { return box().Visible() && box().HasFocus() && box().Text() == text; }
    // The form shown, the grid's current cell there, and the grid with the focus.
    bool ShowOnCell(int row, int col)
    {
        if (!form.ShowAndActivate())
            return false;
        form.MSFlexGrid1.setRow(row);
        form.MSFlexGrid1.setCol(col);
        return form.FocusGrid();
    }
};

// Whether two pictures differ at most in two neighbouring columns: where a caret stands,
// which blinks.
bool SameBesidesCaret(const drive::Picture& a, const drive::Picture& b)
{
    if (a.Width != b.Width || a.Height != b.Height)
        return false;
    int first = -1;
    for (int x = 0; x < a.Width; ++x)
        for (int y = 0; y < a.Height; ++y)
            if (a.At(x, y) != b.At(x, y)) {
                if (first < 0)
                    first = x;
                if (x > first + 1)
                    return false;
            }
    return true;
}

// How many columns of the picture show anything but the colour.
int ColumnsShowing(const drive::Picture& picture, ui::Rgb background)
{
    int columns = 0;
    for (int x = 0; x < picture.Width; ++x)
        for (int y = 0; y < picture.Height; ++y)
            if (picture.At(x, y) != background) {
                ++columns;
                break;
            }
    return columns;
}

}  // namespace

TEST_SUITE("editable grid: editing") {

TEST_CASE("a click opens the box over the cell with its text selected")
{
    struct Case {
        const char* name;
        std::u16string cellText;
    };
    const Case cases[] = {
        {"a cell with text", u"some text"},
        {"an empty cell", u""},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        EditingFixture f;
        f.form.MSFlexGrid1.setTextMatrix(3, 2, c.cellText);
        REQUIRE(f.form.ShowAndActivate());

        f.form.ClickCell(3, 2);
        CHECK(f.OpenWith(c.cellText));
        CHECK(f.box().SelStart() == 0);
        CHECK(f.box().SelLength() == int(c.cellText.size()));
        CHECK(drive::NativeBounds(f.box()) == f.form.CellRectInContainer(3, 2));
        CHECK(f.box().BackColor() == ui::OleColor(0x80000005));

        // Leaving without typing still writes the cell, with its own text.
        f.writes.Start(3, 2);
        f.form.Command1.SetFocus();
        CHECK(drive::WaitFor([&] { return !f.box().Visible(); }));
        CHECK(f.writes.Writes() == Texts{c.cellText});
    }
}

TEST_CASE("a double click: the first click opens the box, the second press puts the caret where it lands")
{
    // The second press lands on the box the first click opened over the cell: a plain
    // press there, as a press on the open box is, and no double click selecting a word.
    const std::u16string text = u"Harbor Light";
    int caret = 0;
    {
        // Where a press on the open box puts the caret, at the same point.
        EditingFixture reference;
        reference.form.MSFlexGrid1.setTextMatrix(3, 2, text);
        REQUIRE(reference.form.ShowAndActivate());
        reference.form.ClickCell(3, 2);
        REQUIRE(reference.OpenWith(text));
        reference.form.ClickCell(3, 2);
        caret = reference.box().SelStart();
        REQUIRE(reference.box().SelLength() == 0);
        REQUIRE(caret > 0);  // the middle of the cell is inside the text
    }
    EditingFixture pressed;
    pressed.form.MSFlexGrid1.setTextMatrix(3, 2, text);
    REQUIRE(pressed.form.ShowAndActivate());

    pressed.form.DoubleClickCell(3, 2);

    REQUIRE(pressed.OpenWith(text));
    CHECK(pressed.box().SelStart() == caret);
    CHECK(pressed.box().SelLength() == 0);
    drive::Type(u"Z");
    pressed.form.Command1.SetFocus();
    CHECK(drive::WaitFor([&] { return !pressed.box().Visible(); }));
    CHECK(pressed.form.MSFlexGrid1.TextMatrix(3, 2) == text.substr(0, std::size_t(caret)) + u"Z" + text.substr(std::size_t(caret)));
}

TEST_CASE("the box opened for the first time in a window shows its text from the start")
{
    // The box is made before it has a size; its first opening sets its text while it has
    // none, then places it over the cell. It must show what a later opening shows.
    struct Case {
        const char* name;
        std::function<void(EditingFixture&)> open;  // with the box closed, the grid focused
        std::u16string shown;
    };
    const Case cases[] = {
        {"a click", [](EditingFixture& f) { f.form.ClickCell(3, 2); }, GridHostForm::CellText(3, 2)},
        {"Enter on the grid", [](EditingFixture&) { drive::Key(ui::vbKeyReturn); }, GridHostForm::CellText(3, 2)},
        {"a character typed on the grid, then two more", [](EditingFixture&) { drive::Type(u"Xyz"); }, u"Xyz"},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        EditingFixture f;
        REQUIRE(f.ShowOnCell(3, 2));

        c.open(f);
        REQUIRE(f.OpenWith(c.shown));
        const drive::Picture first = drive::Capture(f.box());
        drive::Key(ui::vbKeyEscape);
        REQUIRE(drive::WaitFor([&] { return f.form.MSFlexGrid1.HasFocus(); }));
        c.open(f);
        REQUIRE(f.OpenWith(c.shown));
        const drive::Picture later = drive::Capture(f.box());

        CHECK(SameBesidesCaret(first, later));
        // The text shows, not a caret alone.
        CHECK(ColumnsShowing(first, ui::Resolve(ui::vbWindowBackground)) > 10);
    }
}

TEST_CASE("keys typed on the grid open the box")
{
    struct Case {
        const char* name;
        std::function<void()> press;
        std::u16string boxText;  // empty: the cell's text, all selected
    };
    const Case cases[] = {
        {"a letter", [] { drive::Key('A'); }, u"a"},
        {"code 33", [] { drive::Type(u"!"); }, u"!"},
        {"Ctrl+Backspace, 127", [] { drive::Key(ui::vbKeyBack, ui::vbCtrlMask); }, u""},
        {"space, 32", [] { drive::Key(ui::vbKeySpace); }, u""},
        {"Backspace, 8", [] { drive::Key(ui::vbKeyBack); }, u""},
        {"Enter, 13", [] { drive::Key(ui::vbKeyReturn); }, u""},
        {"Escape, 27", [] { drive::Key(ui::vbKeyEscape); }, u""},
        {"Ctrl+A, 1", [] { drive::Key('A', ui::vbCtrlMask); }, u""},
        {"Ctrl+Z, 26", [] { drive::Key('Z', ui::vbCtrlMask); }, u""},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        EditingFixture f;
        REQUIRE(f.ShowOnCell(4, 2));

        c.press();
        const std::u16string cellText = GridHostForm::CellText(4, 2);
        if (c.boxText.empty()) {
            CHECK(f.OpenWith(cellText));
            CHECK(f.box().SelStart() == 0);
            CHECK(f.box().SelLength() == int(cellText.size()));
        } else {
            CHECK(f.OpenWith(c.boxText));
            CHECK(f.box().SelStart() == 1);
            CHECK(f.box().SelLength() == 0);
            // The following keys go to the box; the commit replaces the cell's old text.
            drive::Type(u"bc");
            f.form.Command1.SetFocus();
            CHECK(drive::WaitFor([&] { return f.form.MSFlexGrid1.TextMatrix(4, 2) == c.boxText + u"bc"; }));
        }
        CHECK(f.form.MSFlexGrid1.Row() == 4);
        CHECK(f.form.MSFlexGrid1.Col() == 2);
    }
}

TEST_CASE("a character outside the 16-bit range arrives whole, on the grid and in the box")
{
    EditingFixture f;
    REQUIRE(f.ShowOnCell(2, 3));

    drive::Type(u"\U0001F600");
    CHECK(f.OpenWith(u"\U0001F600"));
    CHECK(f.box().SelStart() == 2);
    CHECK(f.box().SelLength() == 0);

    drive::Type(u"x\U0001F601");
    CHECK(f.box().Text() == u"\U0001F600x\U0001F601");
    f.form.Command1.SetFocus();
    CHECK(drive::WaitFor([&] { return !f.box().Visible(); }));
    CHECK(f.form.MSFlexGrid1.TextMatrix(2, 3) == u"\U0001F600x\U0001F601");

    // After a character that opened nothing, the next one still opens the box whole.
    f.editor.setEnabled(sys::vbFalse);
    REQUIRE(f.form.FocusGrid());
    drive::Type(u"\U0001F602");
    CHECK_FALSE(f.box().Visible());
    f.editor.setEnabled(sys::vbTrue);
    drive::Type(u"\U0001F603");
    CHECK(f.OpenWith(u"\U0001F603"));
}

TEST_CASE("disabled, the component opens nothing, yet a release still selects")
{
    EditingFixture f;
    f.editor.setEnabled(sys::vbFalse);
    REQUIRE(f.form.ShowAndActivate());

    f.form.ClickCell(3, 2);
    CHECK(f.form.MSFlexGrid1.Row() == 3);
    f.form.DoubleClickCell(3, 2);
    f.form.ClickCell(5, 1, ui::vbRightButton);  // a right release selects like a left one
    CHECK(f.form.MSFlexGrid1.Row() == 5);
    CHECK(f.form.MSFlexGrid1.Col() == 1);
    REQUIRE(f.form.FocusGrid());
    drive::Key('A');
    CHECK_FALSE(f.box().Visible());
    CHECK(f.form.MSFlexGrid1.TextMatrix(5, 1) == GridHostForm::CellText(5, 1));
}

TEST_CASE("a release makes the cell under the pointer current")
{
    struct Case {
        const char* name;
        int fixedRows;
        std::int16_t button;
        int releasedRow, releasedCol;
        int row, col;  // current afterwards
    };
    const std::int16_t left = ui::vbLeftButton, right = ui::vbRightButton;
    const Case cases[] = {
        {"a cell, right button", 1, right, 4, 2, 4, 2},
        {"header row", 1, left, 0, 2, 1, 2},
        {"header column", 1, left, 3, 0, 3, 1},
        {"corner", 1, left, 0, 0, 1, 1},
        {"header row, right button", 1, right, 0, 3, 1, 3},
        {"second fixed row stays", 2, left, 1, 2, 1, 2},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        EditingFixture f;
        f.editor.setRightClickable(sys::vbTrue);  // changes nothing
        f.editor.setRightClickable2(sys::vbTrue);
        f.form.MSFlexGrid1.setFixedRows(c.fixedRows);
        REQUIRE(f.form.ShowAndActivate());
        f.form.MSFlexGrid1.setRow(6);
        f.form.MSFlexGrid1.setCol(4);

        f.form.ClickCell(c.releasedRow, c.releasedCol, c.button);
        CHECK(f.form.MSFlexGrid1.Row() == c.row);
        CHECK(f.form.MSFlexGrid1.Col() == c.col);
        CHECK(f.form.MSFlexGrid1.RowSel() == c.row);
        CHECK(f.form.MSFlexGrid1.ColSel() == c.col);
        // Only a left click opens the box, over the cell made current.
        CHECK(f.box().Visible() == (c.button == left));
        if (c.button == left)
            CHECK(f.box().Text() == GridHostForm::CellText(c.row, c.col));
    }
}

TEST_CASE("a dragged range ends as one cell")
{
    EditingFixture f;
    REQUIRE(f.form.ShowAndActivate());
    f.form.PressCell(1, 1);
    f.form.DragOverCell(3, 2);
    CHECK(f.form.MSFlexGrid1.RowSel() == 3);  // the drag did select a range
    f.form.ReleaseCell(3, 2);

    CHECK(f.form.MSFlexGrid1.Row() == 3);
    CHECK(f.form.MSFlexGrid1.Col() == 2);
    CHECK(f.form.MSFlexGrid1.RowSel() == 3);
    CHECK(f.form.MSFlexGrid1.ColSel() == 2);
    CHECK(f.OpenWith(GridHostForm::CellText(3, 2)));
}

TEST_CASE("a grid of headers only opens nothing and does not fail")
{
    EditingFixture f(1, 2);
    REQUIRE(f.form.ShowAndActivate());
    f.form.ClickCell(0, 1);
    f.form.DoubleClickCell(0, 0);
    f.form.ClickCell(0, 1, ui::vbRightButton);
    REQUIRE(f.form.FocusGrid());
    drive::Key('A');
    CHECK_FALSE(f.box().Visible());
    CHECK(f.form.MSFlexGrid1.TextMatrix(0, 1) == GridHostForm::CellText(0, 1));
}

TEST_CASE("a fixed current cell still opens, and its edit is dropped")
{
    EditingFixture f;
    REQUIRE(f.ShowOnCell(0, 2));  // the host puts the current cell on the header row
    drive::Key(ui::vbKeySpace);
    CHECK(f.OpenWith(GridHostForm::CellText(0, 2)));
    CHECK(drive::NativeBounds(f.box()) == f.form.CellRectInContainer(0, 2));

    // A header is never written: the focus leaving the box closes it and drops the edit...
    drive::Type(u"typed");
    f.form.Command1.SetFocus();
    CHECK(drive::WaitFor([&] { return !f.box().Visible(); }));
    CHECK(f.form.MSFlexGrid1.TextMatrix(0, 2) == GridHostForm::CellText(0, 2));

    // ...and Enter moves on, writing nothing into the header it leaves.
    f.editor.setEnterKeyBehaviour(2);
    REQUIRE(f.form.FocusGrid());
    drive::Key(ui::vbKeySpace);
    REQUIRE(f.OpenWith(GridHostForm::CellText(0, 2)));
    drive::Type(u"typed");
    drive::Key(ui::vbKeyReturn);
    CHECK(f.form.MSFlexGrid1.TextMatrix(0, 2) == GridHostForm::CellText(0, 2));
    CHECK(f.form.MSFlexGrid1.Row() == 1);
    CHECK(f.OpenWith(GridHostForm::CellText(1, 2)));
}

TEST_CASE("a commit never writes into a cell the grid has made fixed under the open box")
{
    struct Case {
        const char* name;
        std::function<void(flexgrid::FlexGrid&)> reshape;
        int row, col;  // the current cell afterwards, fixed now
    };
    const Case cases[] = {
        {"every row fixed", [](flexgrid::FlexGrid& g) { g.setFixedRows(g.Rows()); }, 3, 2},
        {"every column fixed", [](flexgrid::FlexGrid& g) { g.setFixedCols(g.Cols()); }, 3, 2},
        {"only the header row left", [](flexgrid::FlexGrid& g) { g.setRows(1); }, 0, 2},
    };
    const struct {
        const char* name;
        std::function<void(EditingFixture&)> commit;
        bool closes;
    } commits[] = {
        {"by the focus leaving", [](EditingFixture& f) { drive::Click(f.form.Command1, 10, 10); }, true},
        {"by Enter", [](EditingFixture&) { drive::Key(ui::vbKeyReturn); }, false},
    };
    for (const Case& c : cases) {
        for (const auto& commit : commits) {
            INFO(std::string(c.name));
            INFO(std::string(commit.name));
            EditingFixture f(4, 3);
            f.editor.setEnterKeyBehaviour(2);
            REQUIRE(f.form.ShowAndActivate());
            f.form.ClickCell(3, 2);
            drive::Type(u"typed");
            const std::u16string before = f.form.MSFlexGrid1.TextMatrix(c.row, c.col);
            c.reshape(f.form.MSFlexGrid1);
            REQUIRE(f.form.MSFlexGrid1.Row() == c.row);
            REQUIRE(f.form.MSFlexGrid1.Col() == c.col);

            commit.commit(f);
            drive::ProcessEvents();
            CHECK(f.box().Visible() == !commit.closes);
            CHECK(f.form.MSFlexGrid1.TextMatrix(c.row, c.col) == before);
            CHECK(f.form.MSFlexGrid1.Row() == c.row);
        }
    }
}

TEST_CASE("a write of Row from code leaves the cell: the open box is written into it and closed")
{
    EditingFixture f;
    REQUIRE(f.form.ShowAndActivate());
    f.form.ClickCell(2, 1);
    drive::Type(u"typed");
    f.writes.Start(2, 1);

    f.form.MSFlexGrid1.setRow(4);
    CHECK(f.writes.Writes() == Texts{u"typed"});
    CHECK_FALSE(f.box().Visible());
    f.writes.Done();
    CHECK(f.form.MSFlexGrid1.TextMatrix(2, 1) == u"typed");
    CHECK(f.form.MSFlexGrid1.TextMatrix(4, 1) == GridHostForm::CellText(4, 1));
}

TEST_CASE("clicking another cell writes the old cell once")
{
    EditingFixture f;
    REQUIRE(f.form.ShowAndActivate());
    f.form.ClickCell(2, 1);
    drive::Type(u"new text");
    f.writes.Start(2, 1);

    // The box's LostFocus, the grid's GotFocus and its LeaveCell all come; one writes.
    f.form.ClickCell(4, 3);
    CHECK(f.writes.Writes() == Texts{u"new text"});
    CHECK(f.OpenWith(GridHostForm::CellText(4, 3)));
    CHECK(drive::NativeBounds(f.box()) == f.form.CellRectInContainer(4, 3));
    f.writes.Done();
    CHECK(f.form.MSFlexGrid1.TextMatrix(2, 1) == u"new text");
    CHECK(f.form.MSFlexGrid1.TextMatrix(4, 3) == GridHostForm::CellText(4, 3));
}

TEST_CASE("clicking a button writes the text")
{
    EditingFixture f;
    // Tab, Enter and Escape never type into the box (here Tab and Enter do nothing else).
    f.editor.setEnterKeyBehaviour(4);
    f.editor.setTabKeyBehaviour(4);
    REQUIRE(f.form.ShowAndActivate());
    f.form.ClickCell(3, 3);
    drive::Type(u"abc");
    drive::Key(ui::vbKeyTab);
    drive::Key(ui::vbKeyReturn);
    CHECK(f.box().Text() == u"abc");
    f.writes.Start(3, 3);

    drive::Click(f.form.Command1, 10, 10);
    CHECK(drive::WaitFor([&] { return f.form.Command1.HasFocus(); }));
    CHECK_FALSE(f.box().Visible());
    CHECK(f.writes.Writes() == Texts{u"abc"});

    // Back on the grid, the closed box writes nothing more.
    REQUIRE(f.form.FocusGrid());
    CHECK(f.writes.Writes() == Texts{u"abc"});
}

TEST_CASE("a left press in the box clears the selection")
{
    EditingFixture f;
    f.form.MSFlexGrid1.setTextMatrix(2, 2, u"a longer cell text");
    REQUIRE(f.form.ShowAndActivate());
    f.form.ClickCell(2, 2);
    CHECK(f.box().SelLength() == 18);
    drive::Press(f.box(), 2, 5);
    CHECK(f.box().SelLength() == 0);
    CHECK(f.box().SelStart() == 0);
    drive::Release(f.box(), 2, 5);
    CHECK(f.OpenWith(u"a longer cell text"));
}

TEST_CASE("long cell texts are never cut")
{
    EditingFixture f;
    const std::u16string longText(300, u'x');
    f.form.MSFlexGrid1.setTextMatrix(2, 2, longText);
    REQUIRE(f.form.ShowAndActivate());
    f.form.ClickCell(2, 2);
    CHECK(f.box().Text() == longText);
    CHECK(f.box().SelLength() == 300);

    // Typing past MaxLength is refused (with a beep), the text set from the cell is not.
    drive::Key(ui::vbKeyEnd);
    drive::Key('Y');
    CHECK(f.box().Text() == longText);
    CHECK(f.services.beeps == 1);
    f.writes.Start(2, 2);
    f.form.ClickCell(3, 2);
    CHECK(f.writes.Writes() == Texts{longText});

    // A short cell takes typing up to 250 characters and no more.
    f.form.MSFlexGrid1.setTextMatrix(4, 2, u"");
    f.form.ClickCell(4, 2);
    drive::Type(std::u16string(260, u'z'));
    CHECK(f.box().Text().size() == 250);
}

TEST_CASE("changes of colour and of Enabled leave an open box alone")
{
    EditingFixture f;
    REQUIRE(f.form.ShowAndActivate());
    f.form.ClickCell(1, 1);
    f.editor.setTextBackColor(0x00C0FFFF);
    f.editor.setEnabled(sys::vbFalse);
    CHECK(f.editor.TextBackColor() == ui::OleColor(0x00C0FFFF));
    CHECK(f.box().BackColor() == ui::OleColor(0x80000005));
    CHECK(f.box().Visible());

    // Disabled, the open edit still commits as usual; nothing opens again.
    drive::Type(u"kept");
    f.form.ClickCell(2, 1);
    CHECK(f.form.MSFlexGrid1.TextMatrix(1, 1) == u"kept");
    CHECK_FALSE(f.box().Visible());

    f.editor.setEnabled(sys::vbTrue);
    f.form.ClickCell(3, 1);
    CHECK(f.box().BackColor() == ui::OleColor(0x00C0FFFF));
}

TEST_CASE("the box's geometry in the container's scale")
{
    struct Case {
        const char* name;
        GridHostForm::Place place;
        double unitsPerPixel;
    };
    const Case cases[] = {
        {"form in twips", GridHostForm::Place::OnForm, 15.0},
        {"picture box in twips", GridHostForm::Place::InPictureTwips, 15.0},
        {"picture box in pixels", GridHostForm::Place::InPicturePixels, 1.0},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        EditingFixture f(10, 5, c.place);
        flexgrid::FlexGrid& grid = f.form.MSFlexGrid1;
        grid.setColWidth(0, 570);  // with the grid's 2-pixel frame, column 1 starts at 600 twips
        REQUIRE(f.form.ShowAndActivate());
        grid.setRow(2);
        grid.setCol(1);
        CHECK(grid.CellLeft() == 600.0);
        CHECK(grid.CellTop() == 30.0 + 2 * 300);

        f.form.ClickCell(2, 1);
        REQUIRE(f.box().Visible());
        CHECK(&f.box().ContainerObject() == &grid.ContainerObject());
        // 600 twips are 40 pixels: the box opens 40 pixels right of the grid's left edge.
        CHECK(f.box().Left() == doctest::Approx(grid.Left() + 40 * c.unitsPerPixel));
        CHECK(f.box().Top() == doctest::Approx(grid.Top() + 42 * c.unitsPerPixel));
        CHECK(f.box().Width() == doctest::Approx(grid.CellWidth() / 15 * c.unitsPerPixel));
        CHECK(f.box().Height() == doctest::Approx(grid.CellHeight() / 15 * c.unitsPerPixel));
        CHECK(drive::NativeBounds(f.box()) == f.form.CellRectInContainer(2, 1));
    }
}

}  // TEST_SUITE
