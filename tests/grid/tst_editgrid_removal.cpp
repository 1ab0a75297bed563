// The host taking the grid away while the component is attached: the grid removed from
// its form, the picture box around it removed, or the whole form destroyed, with the
// edit box open or closed, and the grid removed by a handler of the host in the middle
// of a move. The component lets go as a detach does, and afterwards behaves as one with
// no grid: keys, properties and a new attach all work.
#include "GridHostForm.h"
#include "TestServices.h"

#include "grid/CEditFlexGrid.h"
#include "tests/support/Driver.h"

#include <functional>
#include <memory>
#include <string>

namespace {

enum class Removal { Grid, PictureBox, Form };

// The keys that act on an open box, and a letter, with the focus wherever it is now.
void PressEveryKeyOfTheBox()
{
    for (const std::int16_t key : {ui::vbKeyReturn, ui::vbKeyTab, ui::vbKeyUp, ui::vbKeyDown, ui::vbKeyEscape})
        drive::Key(key);
    drive::Type(u"a");
}

// Every property, set as a host would after its grid went.
void SetEveryProperty(CEditFlexGrid& editor)
{
    editor.setEnabled(sys::vbTrue);
    editor.setRightClickable(sys::vbTrue);
    editor.setRightClickable2(sys::vbTrue);
    editor.setEditBoxBorderStyle(1);
    editor.setEnterKeyBehaviour(2);
    editor.setTabKeyBehaviour(1);
    editor.setTabKeyBehaviour(0);
    editor.setTabKeyBehaviour(1);
    editor.setTextBackColor(0x00C0FFFF);
}

// A grid on a form that is shown and active, to attach the component to afterwards.
flexgrid::FlexGrid& AddGrid(ui::Form& form)
{
    auto& grid = form.Controls().Add<flexgrid::FlexGrid>(u"MSFlexGrid2");
    grid.Move(120, 150, 4935, 2535);
    grid.setRows(4);
    grid.setCols(3);
    grid.setTextMatrix(1, 1, u"next grid");
    return grid;
}

}  // namespace

TEST_SUITE("editable grid: the grid taken away") {

TEST_CASE("the host takes the grid away, the box open or closed: the component lets go")
{
    struct Case {
        const char* name;
        Removal removal;
        bool boxOpen;
    };
    const Case cases[] = {
        {"grid removed, box closed", Removal::Grid, false},
        {"grid removed, box open", Removal::Grid, true},
        {"picture box removed, box open", Removal::PictureBox, true},
        {"form destroyed, box closed", Removal::Form, false},
        {"form destroyed, box open", Removal::Form, true},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        TestServices services;
        const auto place =
            c.removal == Removal::PictureBox ? GridHostForm::Place::InPictureTwips : GridHostForm::Place::OnForm;
        auto form = std::make_unique<GridHostForm>(10, 5, place);
        CEditFlexGrid editor;
        editor.setFlexGridControl(&form->MSFlexGrid1);
        editor.setEnabled(sys::vbTrue);
        editor.setEnterKeyBehaviour(2);
        editor.setTabKeyBehaviour(1);
        REQUIRE(form->ShowAndActivate());
        if (c.boxOpen) {
            form->ClickCell(2, 2);
            drive::Type(u"typed");
            REQUIRE(form->EditBox()->HasFocus());
        }

        // What the component is attached to next: a grid on the same form, or on another.
        std::unique_ptr<GridHostForm> otherForm;
        ui::Form* next = form.get();
        switch (c.removal) {
        case Removal::Grid: form->Controls().Remove(u"MSFlexGrid1"); break;
        case Removal::PictureBox: form->Controls().Remove(u"Picture1"); break;
        case Removal::Form:
            form.reset();
            otherForm = std::make_unique<GridHostForm>();
            next = otherForm.get();
            REQUIRE(otherForm->ShowAndActivate());
            break;
        }
        drive::ProcessEvents();
        if (form)
            CHECK_FALSE(form->Controls().Find(u"tbFgEdit1"));

        PressEveryKeyOfTheBox();
        SetEveryProperty(editor);
        drive::ProcessEvents();

        flexgrid::FlexGrid& grid = AddGrid(*next);
        editor.setFlexGridControl(&grid);
        auto* box = dynamic_cast<ui::TextBox*>(next->Controls().Find(u"tbFgEdit1"));
        REQUIRE(box);
        CHECK(box->BorderStyle() == 1);
        grid.SetFocus();
        REQUIRE(drive::WaitFor([&] { return grid.HasFocus(); }));
        drive::Type(u"x");
        CHECK(box->Visible());
        CHECK(box->BackColor() == ui::OleColor(0x00C0FFFF));
        drive::Key(ui::vbKeyReturn);
        CHECK(grid.TextMatrix(1, 1) == u"x");
        CHECK(grid.Row() == 2);
    }
}

TEST_CASE("the host removes the grid in the middle of a move")
{
    TestServices services;
    GridHostForm form;
    CEditFlexGrid editor;
    editor.setFlexGridControl(&form.MSFlexGrid1);
    editor.setEnabled(sys::vbTrue);
    editor.setEnterKeyBehaviour(1);
    REQUIRE(form.ShowAndActivate());
    form.ClickCell(2, 4);
    drive::Type(u"typed");

    // Enter at the end of the row writes Row, then Col: the grid goes at the first of them.
    form.MSFlexGrid1.LeaveCell.Connect([&form] { form.Controls().Remove(u"MSFlexGrid1"); });
    drive::Key(ui::vbKeyReturn);
    drive::ProcessEvents();
    CHECK_FALSE(form.Controls().Find(u"MSFlexGrid1"));
    CHECK_FALSE(form.Controls().Find(u"tbFgEdit1"));

    PressEveryKeyOfTheBox();
    SetEveryProperty(editor);
    flexgrid::FlexGrid& grid = AddGrid(form);
    editor.setFlexGridControl(&grid);
    CHECK(form.Controls().Find(u"tbFgEdit1"));
}

}  // TEST_SUITE
