// The editable grid as a user of a screen reader works it: F2 edits the current cell
// without a mouse, and the edit box is named by the field it edits, however it opened and
// wherever a key moved it.
#include "tests/grid/GridHostForm.h"
#include "tests/grid/TestServices.h"

#include "grid/CEditFlexGrid.h"
#include "tests/support/Driver.h"

#include <string>

namespace {

struct ReaderFixture {
    explicit ReaderFixture(sys::Boolean enabled = sys::vbTrue)
    {
        editor.setFlexGridControl(&form.MSFlexGrid1);
        editor.setEnabled(enabled);
        editor.setEnterKeyBehaviour(2);
        editor.setTabKeyBehaviour(1);
    }
    TestServices services;
    GridHostForm form;
    CEditFlexGrid editor;
    ui::TextBox& box() { return *form.EditBox(); }
};

}  // namespace

TEST_SUITE("accessibility: the editable grid") {

TEST_CASE("F2 on the grid edits the current cell, its text selected, as a click does")
{
    struct Case {
        const char* name;
        sys::Boolean enabled;
        bool opens;
    };
    const Case cases[] = {{"enabled", sys::vbTrue, true}, {"not enabled", sys::vbFalse, false}};
    for (const Case& c : cases) {
        INFO(c.name);
        ReaderFixture f(c.enabled);
        REQUIRE(f.form.ShowAndActivate());
        f.form.MSFlexGrid1.setRow(4);
        f.form.MSFlexGrid1.setCol(2);
        REQUIRE(f.form.FocusGrid());

        drive::Key(ui::vbKeyF2);
        const std::u16string text = GridHostForm::CellText(4, 2);
        CHECK(drive::WaitFor([&] { return f.box().Visible() == c.opens; }));
        CHECK(f.box().HasFocus() == c.opens);
        if (c.opens) {
            CHECK(f.box().Text() == text);
            CHECK(f.box().SelStart() == 0);
            CHECK(f.box().SelLength() == int(text.size()));
            CHECK(drive::NativeBounds(f.box()) == f.form.CellRectInContainer(4, 2));
            // F2 in the open box changes nothing.
            drive::Key(ui::vbKeyF2);
            drive::ProcessEvents();
            CHECK(f.box().Visible());
            CHECK(f.box().Text() == text);
        }
        // The grid's current cell stays where it was: F2 is no move.
        CHECK(f.form.MSFlexGrid1.Row() == 4);
        CHECK(f.form.MSFlexGrid1.Col() == 2);
    }
}

TEST_CASE("the box is named by the field it edits: the cell's row header, its column header the description")
{
    ReaderFixture f;
    f.form.MSFlexGrid1.setTextMatrix(3, 0, u"Company Name");
    f.form.MSFlexGrid1.setTextMatrix(4, 0, u"Street Address");
    f.form.MSFlexGrid1.setTextMatrix(0, 2, u"Field Data");
    REQUIRE(f.form.ShowAndActivate());
    CHECK(f.box().AccessibleName().empty());

    f.form.ClickCell(3, 2);
    REQUIRE(f.box().Visible());
    CHECK(f.box().AccessibleName() == u"Company Name");
    CHECK(f.box().AccessibleDescription() == u"Field Data");

    struct Move {
        const char* name;
        std::int16_t key;
        std::u16string field;      // the row header of the cell the box moved to
        std::u16string heading;    // its column header
    };
    const Move moves[] = {
        {"Enter, down the column", ui::vbKeyReturn, u"Street Address", u"Field Data"},
        {"Tab, along the row", ui::vbKeyTab, u"Street Address", GridHostForm::CellText(0, 3)},
        {"Up", ui::vbKeyUp, u"Company Name", GridHostForm::CellText(0, 3)},
        {"Down", ui::vbKeyDown, u"Street Address", GridHostForm::CellText(0, 3)},
    };
    for (const Move& m : moves) {
        INFO(m.name);
        drive::Key(m.key);
        CHECK(drive::WaitFor([&] { return f.box().AccessibleName() == m.field; }));
        CHECK(f.box().AccessibleDescription() == m.heading);
        CHECK(f.box().Visible());
    }
}

}  // TEST_SUITE
