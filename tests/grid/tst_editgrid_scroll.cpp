// The open edit box following the grid's scrolling: placed over its cell while the cell
// is in view, parked out of sight while it is not, back with its text and selection, and
// placed in the container's units rounded to whole units.
#include "GridHostForm.h"
#include "TestServices.h"

#include "grid/CEditFlexGrid.h"
#include "tests/support/Driver.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

using ScrollAction = std::function<void(GridHostForm&)>;

// Builds a host form of the given size and placement and ties an editor to its grid. services is
// declared first, so it is built before the form and, since members are destroyed in reverse
// order, outlives the form and the editor.
struct ScrollFixture {
    explicit ScrollFixture(int rows = 30, int cols = 8, GridHostForm::Place place = GridHostForm::Place::OnForm)
        : form(rows, cols, place)
    {
        editor.setFlexGridControl(&form.MSFlexGrid1);
        editor.setEnabled(sys::vbTrue);
        editor.setEnterKeyBehaviour(2);
        editor.setTabKeyBehaviour(1);
    }
    TestServices services;
    GridHostForm form;
    CEditFlexGrid editor;
    ui::TextBox& box() { return *form.EditBox(); }
    // Opens the box over a cell by a click and types into it.
    void OpenAndType(int row, int col, const std::u16string& typed)
    {
        form.ClickCell(row, col);
        drive::Type(typed);
    }
    // A parked box stays visible but sits at minus its own width and height, so its whole
    // rectangle lies above and left of the container's origin. It keeps its text, selection and
    // focus there.
    bool Parked() { return box().Visible() && box().Left() == -box().Width() && box().Top() == -box().Height(); }
    // Only the corner is compared, in native pixels. Width and height are checked on their own
    // where they matter.
    bool PlacedOver(int row, int col)
    {
        const ui::PixelRect at = drive::NativeBounds(box());
        const ui::PixelRect cell = form.CellRectInContainer(row, col);
        return box().Visible() && at.Left == cell.Left && at.Top == cell.Top;
    }
};

// A negative delta scrolls down. One notch of -120 moves TopRow by three rows in the cases below.
void WheelOverCells(GridHostForm& form, int delta) { drive::Wheel(form.MSFlexGrid1, 100, 60, delta); }

}  // namespace

TEST_SUITE("editable grid: scrolling") {

// The box is opened, then closed by moving the focus to Command1. Scrolling down and back again
// would show any move of the hidden box as a change in its bounds.
TEST_CASE("a closed box is never moved")
{
    ScrollFixture f;
    REQUIRE(f.form.ShowAndActivate());
    f.form.ClickCell(2, 1);
    f.form.Command1.SetFocus();
    REQUIRE(drive::WaitFor([&] { return !f.box().Visible(); }));
    const ui::PixelRect where = drive::NativeBounds(f.box());

    f.form.MSFlexGrid1.setTopRow(5);
    f.form.MSFlexGrid1.setTopRow(1);
    CHECK_FALSE(f.box().Visible());
    CHECK(drive::NativeBounds(f.box()) == where);
}

TEST_CASE("the box moves with its cell")
{
    struct Case {
        const char* name;
        ScrollAction scroll;
        int rowsUp;
    };
    // rowsUp is how far TopRow moves from 1: setTopRow(3) gives 2, one wheel notch 3, one arrow
    // click 1.
    const Case cases[] = {
        {"TopRow", [](GridHostForm& f) { f.MSFlexGrid1.setTopRow(3); }, 2},
        {"wheel", [](GridHostForm& f) { WheelOverCells(f, -120); }, 3},
        {"scroll bar arrow", [](GridHostForm& f) { drive::ClickScrollArrow(f.MSFlexGrid1, true, true); }, 1},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        ScrollFixture f;
        REQUIRE(f.form.ShowAndActivate());
        f.OpenAndType(5, 2, u"typed");
        const double top = f.box().Top();
        const double left = f.box().Left();

        c.scroll(f.form);
        CHECK(f.form.MSFlexGrid1.TopRow() == 1 + c.rowsUp);
        // Top is in the form's units, 15 per pixel. A wheel notch of 3 rows therefore lowers Top
        // by exactly 3 * RowPixels * 15, and Left must not change.
        CHECK(f.box().Top() == top - c.rowsUp * GridHostForm::RowPixels * 15);
        CHECK(f.box().Left() == left);
        CHECK(f.PlacedOver(5, 2));
        CHECK(f.box().Text() == u"typed");
        CHECK(f.box().HasFocus());
    }
}

// The row cases scroll row 3 out of view and back. The column case moves LeftCol to 4, so only
// column 2 leaves the view.
TEST_CASE("a cell out of view parks the box until it is back")
{
    struct Case {
        const char* name;
        ScrollAction away;
        ScrollAction back;
    };
    const Case cases[] = {
        {"row, by TopRow", [](GridHostForm& f) { f.MSFlexGrid1.setTopRow(10); },
         [](GridHostForm& f) { f.MSFlexGrid1.setTopRow(1); }},
        {"row, by wheel", [](GridHostForm& f) { WheelOverCells(f, -240); }, [](GridHostForm& f) { WheelOverCells(f, 240); }},
        {"row, by scroll bar", [](GridHostForm& f) { drive::DragScrollThumb(f.MSFlexGrid1, true, 12); },
         [](GridHostForm& f) { drive::DragScrollThumb(f.MSFlexGrid1, true, 2); }},
        {"column only", [](GridHostForm& f) { f.MSFlexGrid1.setLeftCol(4); },
         [](GridHostForm& f) { f.MSFlexGrid1.setLeftCol(1); }},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        ScrollFixture f;
        REQUIRE(f.form.ShowAndActivate());
        f.OpenAndType(3, 2, u"typed text");
        // After typing the 10 characters of "typed text", two Shift+Left presses select the last
        // two. That gives SelStart 8 and SelLength 2, which must survive the parking.
        drive::Key(ui::vbKeyLeft, ui::vbShiftMask);
        drive::Key(ui::vbKeyLeft, ui::vbShiftMask);
        const ui::PixelRect opened = drive::NativeBounds(f.box());

        c.away(f.form);
        // Either the row or the column being out of view is enough to park the box.
        CHECK((!f.form.MSFlexGrid1.RowIsVisible(3) || !f.form.MSFlexGrid1.ColIsVisible(2)));
        CAPTURE(f.box().Left());
        CAPTURE(f.box().Top());
        CHECK(f.Parked());
        // Parking moves the box without resizing it.
        CHECK(drive::NativeBounds(f.box()).Width == opened.Width);
        CHECK(drive::NativeBounds(f.box()).Height == opened.Height);
        CHECK(f.box().Text() == u"typed text");
        CHECK(f.box().HasFocus());

        c.back(f.form);
        CHECK(f.PlacedOver(3, 2));
        CHECK(drive::NativeBounds(f.box()).Width == opened.Width);
        CHECK(drive::NativeBounds(f.box()).Height == opened.Height);
        CHECK(f.box().Text() == u"typed text");
        CHECK(f.box().SelStart() == 8);
        CHECK(f.box().SelLength() == 2);
        CHECK(f.box().HasFocus());
    }
}

// The cell (2,1) is out of view while the box is parked. A click on Command1 still closes the box
// and writes its text into the cell.
TEST_CASE("a parked box still commits")
{
    ScrollFixture f;
    REQUIRE(f.form.ShowAndActivate());
    f.OpenAndType(2, 1, u"parked");
    f.form.MSFlexGrid1.setTopRow(10);
    REQUIRE(f.Parked());

    drive::Click(f.form.Command1, 10, 10);
    CHECK(drive::WaitFor([&] { return !f.box().Visible(); }));
    CHECK(f.form.MSFlexGrid1.TextMatrix(2, 1) == u"parked");
}

// letter: 'X' without Shift types a lowercase x, giving "typedx". Right: only moves the caret, so
// the text is unchanged. Enter: commits "typed" to (3,2) and the box reopens on row 4 with that
// cell's own text.
TEST_CASE("a key in a parked box brings the cell and the box back first")
{
    struct Case {
        const char* name;
        std::int16_t key;
        std::u16string boxText;
        int row;  // the current row afterwards
    };
    const Case cases[] = {
        {"a letter", 'X', u"typedx", 3},
        {"Right", ui::vbKeyRight, u"typed", 3},
        {"Enter moves on", ui::vbKeyReturn, u"r4c2", 4},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        ScrollFixture f;
        REQUIRE(f.form.ShowAndActivate());
        f.OpenAndType(3, 2, u"typed");
        f.form.MSFlexGrid1.setTopRow(12);
        REQUIRE(f.Parked());

        drive::Key(c.key);
        CHECK(f.form.MSFlexGrid1.RowIsVisible(3));
        CHECK(f.PlacedOver(c.row, 2));
        CHECK(f.box().Text() == c.boxText);
        // Where the box stays on row 3, nothing is committed yet and the cell keeps its first
        // text. After Enter it holds "typed".
        CHECK(f.form.MSFlexGrid1.TextMatrix(3, 2) == (c.row == 3 ? GridHostForm::CellText(3, 2) : u"typed"));
    }
}

// The grid's left edge is placed at a fractional position, so the box opens at an unrounded Left.
// The later placement rounds it with std::nearbyint, which rounds halves to even: 10 2/3 + 40 = 50
// 2/3 gives 51, 50.5 gives 50, 51.5 gives 52. Twip positions, 157 + 600 = 757, are already whole.
TEST_CASE("placing rounds to whole units of the container")
{
    struct Case {
        const char* name;
        GridHostForm::Place place;
        double gridLeft;
        double openedLeft;
        double placedLeft;
    };
    const auto pixels = GridHostForm::Place::InPicturePixels;
    // Column 1 starts 40 pixels (600 twips) right of the grid's left edge.
    const Case cases[] = {
        {"pixels, 10 2/3", pixels, 160.0 / 15, 50.0 + 2.0 / 3, 51.0},
        {"pixels, half to even down", pixels, 10.5, 50.5, 50.0},
        {"pixels, half to even up", pixels, 11.5, 51.5, 52.0},
        {"twips, passed unchanged", GridHostForm::Place::InPictureTwips, 157.0, 757.0, 757.0},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        ScrollFixture f(30, 8, c.place);
        flexgrid::FlexGrid& grid = f.form.MSFlexGrid1;
        // The fixed column is sized so that column 1's CellLeft comes to 600 twips, the 40 pixels
        // the cases add to the grid's left.
        grid.setColWidth(0, 570);
        grid.setLeft(c.gridLeft);
        REQUIRE(f.form.ShowAndActivate());
        f.form.ClickCell(3, 1);
        CHECK(grid.CellLeft() == 600.0);
        CHECK(f.box().Left() == doctest::Approx(c.openedLeft).epsilon(1e-6));

        grid.setTopRow(2);  // the cell stays in view, one row higher
        CHECK(f.box().Left() == c.placedLeft);
        const double unitsPerPixel = c.place == pixels ? 1 : 15;
        // Row 3 is now one row below the header, so its top is two rows of RowPixels plus 2 pixels
        // below the grid's top, in the container's units and rounded.
        CHECK(f.box().Top() == std::nearbyint(grid.Top() + (2 + 2 * GridHostForm::RowPixels) * unitsPerPixel));
    }
}

// 2147483520 is 2^31 - 128, the largest float below 2^31, so its placement fits a 32-bit Left.
// 2^31 and 2^32 do not, and the error is handed to the services.
TEST_CASE("placing in a scale whose units pass 2^31 raises the overflow error")
{
    // The picture box's user scale makes 600 twips, where column 1 starts, a given number
    // of units: the box's left edge lands there when the grid scrolls.
    struct Case {
        const char* name;
        double cellLeftUnits;
        bool overflows;
    };
    const Case cases[] = {
        {"the last whole float below 2^31", 2147483520.0, false},
        {"2^31", 2147483648.0, true},
        {"past 2^31", 4294967296.0, true},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        // RecordingServices replaces the fixture's services, so the reported error can be read
        // back.
        RecordingServices services;
        GridHostForm form(30, 8, GridHostForm::Place::InPictureTwips);
        CEditFlexGrid editor;
        editor.setFlexGridControl(&form.MSFlexGrid1);
        editor.setEnabled(sys::vbTrue);
        flexgrid::FlexGrid& grid = form.MSFlexGrid1;
        grid.setColWidth(0, 570);
        grid.setLeft(0);
        REQUIRE(form.ShowAndActivate());
        form.ClickCell(3, 1);
        REQUIRE(form.EditBox()->Visible());
        REQUIRE(grid.CellLeft() == 600.0);

        ui::PictureBox& picture = *form.Picture1;
        // In the InPictureTwips placement the scale starts in twips. Multiplying ScaleWidth by
        // cellLeftUnits / 600 makes 600 twips come to cellLeftUnits user units, which the next
        // line confirms.
        picture.setScaleWidth(picture.ScaleWidth() * c.cellLeftUnits / 600);
        REQUIRE(picture.ScaleX(600, ui::vbTwips, ui::vbUser) == doctest::Approx(c.cellLeftUnits));
        grid.setTopRow(2);  // the cell stays in view
        if (c.overflows) {
            REQUIRE(services.reported);
            CHECK(services.reported->Number() == sys::RuntimeError::Overflow);
        } else {
            CHECK_FALSE(services.reported);
            CHECK(form.EditBox()->Left() == doctest::Approx(c.cellLeftUnits).epsilon(1e-12));
        }
    }
}

// The box keeps the width it opened with, even though column 2 is now wider. Widening column 1
// shifts column 2 right, and PlacedOver checks that the box follows that shift.
TEST_CASE("a widened column keeps the box's width")
{
    ScrollFixture f;
    REQUIRE(f.form.ShowAndActivate());
    f.form.ClickCell(3, 2);
    const double width = f.box().Width();

    f.form.MSFlexGrid1.setColWidth(1, 1500);  // column 2 moves right and ...
    f.form.MSFlexGrid1.setColWidth(2, 1800);  // ... grows, still wholly in view
    f.form.MSFlexGrid1.setTopRow(2);
    CHECK(f.PlacedOver(3, 2));
    CHECK(f.box().Width() == width);
}

// Row 7 is shown only in part while TopRow is 1, so Enter from row 6 scrolls TopRow to 2.
TEST_CASE("a row scrolled into part view parks the box")
{
    ScrollFixture f;
    REQUIRE(f.form.ShowAndActivate());
    f.form.ClickCell(6, 1);
    drive::Key(ui::vbKeyReturn);  // row 7, shown in part: brought into view
    CHECK(f.form.MSFlexGrid1.TopRow() == 2);

    // The user scrolls back up one row: row 7 is shown in part again, which is not in view,
    // so the box is parked instead of the grid being scrolled back down.
    drive::ClickScrollArrow(f.form.MSFlexGrid1, true, false);
    CHECK(f.form.MSFlexGrid1.TopRow() == 1);
    CHECK_FALSE(f.form.MSFlexGrid1.RowIsVisible(7));
    // These check the parked position directly, without Parked's visibility test.
    CHECK(f.box().Left() == -f.box().Width());
    CHECK(f.box().Top() == -f.box().Height());

    drive::ClickScrollArrow(f.form.MSFlexGrid1, true, true);
    CHECK(f.form.MSFlexGrid1.TopRow() == 2);
    CHECK(f.PlacedOver(7, 1));
}

}  // TEST_SUITE
