// The editable grid's own state: a new component's values, the edit box the attach adds
// (its name, place and settings), attaching again and detaching, the border style, the
// form's tab stops taken away while the box is open and given back, and the end of the
// component.
#include "GridHostForm.h"
#include "TestServices.h"

#include "grid/CEditFlexGrid.h"
#include "tests/support/Driver.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

int ErrorNumberOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const sys::RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

// The TabStop of every control of the fixture that has one, in a fixed order: the grid,
// Command1, Option1(0), Option1(2) and the edit box; T for true, F for false.
std::string TabStops(const GridHostForm& form)
{
    std::vector<const ui::Control*> controls{&form.MSFlexGrid1, &form.Command1, &form.Option1_0, &form.Option1_2};
    if (const ui::TextBox* box = form.EditBox())
        controls.push_back(box);
    std::string stops;
    for (const ui::Control* c : controls)
        stops += c->TabStop() ? 'T' : 'F';
    return stops;
}

const std::string OwnTabStops = "TTTFF";
const std::string Suspended = "FFFFF";

// Where the control's container lies in the form, as the window system places it.
ui::PixelRect ContainerOrigin(const ui::Control& control)
{
    const ui::PixelRect inForm = drive::NativeBoundsInForm(control);
    const ui::PixelRect inContainer = drive::NativeBounds(control);
    return {inForm.Left - inContainer.Left, inForm.Top - inContainer.Top, 0, 0};
}

// The host form with an enabled component attached to its grid, Tab's behaviour set to
// the code given (0, the code of a new component, suspends nothing).
struct EnabledEditor {
    explicit EnabledEditor(std::int32_t tabCode)
    {
        editor.setFlexGridControl(&form.MSFlexGrid1);
        editor.setEnabled(sys::vbTrue);
        editor.setTabKeyBehaviour(tabCode);
    }
    TestServices services;
    GridHostForm form;
    CEditFlexGrid editor;
};

}  // namespace

TEST_SUITE("editable grid: attach") {

TEST_CASE("a new component edits nothing until it is enabled")
{
    TestServices services;
    GridHostForm form;
    CEditFlexGrid editor;
    CHECK(editor.Enabled() == sys::vbFalse);
    CHECK(editor.RightClickable() == sys::vbFalse);
    CHECK(editor.RightClickable2() == sys::vbFalse);
    CHECK(editor.TextBackColor() == ui::OleColor(0x80000005));

    editor.setFlexGridControl(&form.MSFlexGrid1);
    REQUIRE(form.ShowAndActivate());
    form.ClickCell(2, 1);
    CHECK_FALSE(form.EditBox()->Visible());

    // Any non-zero value counts as true, and each property keeps what it was given.
    editor.setEnabled(5);
    CHECK(editor.Enabled() == sys::Boolean(5));
    editor.setRightClickable(sys::vbTrue);
    editor.setRightClickable2(7);
    CHECK(editor.RightClickable() == sys::vbTrue);
    CHECK(editor.RightClickable2() == sys::Boolean(7));
    form.ClickCell(3, 2);
    CHECK(form.EditBox()->Visible());
    CHECK(form.EditBox()->Text() == GridHostForm::CellText(3, 2));
}

TEST_CASE("the attach adds a hidden, styled box in front of the grid")
{
    for (const GridHostForm::Place place : {GridHostForm::Place::OnForm, GridHostForm::Place::InPictureTwips}) {
        CAPTURE(int(place));
        TestServices services;
        GridHostForm form(10, 5, place);
        const ui::Font gridFont{u"DejaVu Serif", 14, true};
        form.MSFlexGrid1.setFont(gridFont);
        const int controlsBefore = form.Controls().Count();
        CEditFlexGrid editor;
        editor.setFlexGridControl(&form.MSFlexGrid1);

        CHECK(form.Controls().Count() == controlsBefore + 1);
        ui::TextBox* box = form.EditBox();
        REQUIRE(box);
        CHECK(box->Name() == u"tbFgEdit1");
        CHECK(&box->Parent() == static_cast<ui::Form*>(&form));
        CHECK(&box->ContainerObject() == &form.MSFlexGrid1.ContainerObject());
        CHECK(ContainerOrigin(*box) == ContainerOrigin(form.MSFlexGrid1));
        CHECK_FALSE(box->Visible());
        CHECK(box->BorderStyle() == 0);
        CHECK(box->FontObject() == gridFont);
        CHECK_FALSE(box->TabStop());
        CHECK(box->MaxLength() == 250);
        CHECK(drive::NativeInFront(*box, form.MSFlexGrid1));
    }
}

TEST_CASE("the box takes the first free name")
{
    struct Case {
        const char* name;
        std::vector<std::u16string> namesTaken;
        bool anotherComponentFirst;
        std::u16string expected;
    };
    const Case cases[] = {
        {"a free form", {}, false, u"tbFgEdit1"},
        {"a control named tbFgEdit only", {u"tbFgEdit"}, false, u"tbFgEdit1"},
        {"a second component on the form", {}, true, u"tbFgEdit11"},
        {"the first two names taken", {u"tbFgEdit1", u"TBFGEDIT11"}, false, u"tbFgEdit111"},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        TestServices services;
        GridHostForm form;
        for (const std::u16string& name : c.namesTaken)
            form.Controls().Add<ui::Label>(name);
        auto& otherGrid = form.Controls().Add<flexgrid::FlexGrid>(u"MSFlexGrid2");
        CEditFlexGrid other;
        if (c.anotherComponentFirst)
            other.setFlexGridControl(&otherGrid);

        CEditFlexGrid editor;
        editor.setFlexGridControl(&form.MSFlexGrid1);
        REQUIRE(form.EditBox(c.expected));
        CHECK_FALSE(form.Controls().Find(c.expected + u'1'));

        // The box is the one of this grid: a click on it opens this box over its cell.
        editor.setEnabled(sys::vbTrue);
        REQUIRE(form.ShowAndActivate());
        form.ClickCell(1, 2);
        CHECK(form.EditBox(c.expected)->Visible());
    }
}

TEST_CASE("attaching again removes the old box first")
{
    TestServices services;
    GridHostForm form;
    GridHostForm otherForm;
    CEditFlexGrid editor;
    editor.setEnabled(sys::vbTrue);
    editor.setFlexGridControl(&form.MSFlexGrid1);
    const int count = form.Controls().Count();

    // The same grid again: the box goes before the new one comes, so the name is free.
    editor.setFlexGridControl(&form.MSFlexGrid1);
    CHECK(form.Controls().Count() == count);
    CHECK(form.EditBox(u"tbFgEdit1"));
    CHECK_FALSE(form.Controls().Find(u"tbFgEdit11"));

    // Another grid on another form: the old form loses its box, the new one gets "tbFgEdit1".
    editor.setFlexGridControl(&otherForm.MSFlexGrid1);
    CHECK(form.Controls().Count() == count - 1);
    CHECK_FALSE(form.Controls().Find(u"tbFgEdit1"));
    REQUIRE(otherForm.EditBox(u"tbFgEdit1"));

    // The old grid's events no longer reach the component: clicking it opens nothing on
    // either form.
    REQUIRE(form.ShowAndActivate());
    form.ClickCell(2, 2);
    CHECK_FALSE(otherForm.EditBox()->Visible());
    CHECK(form.MSFlexGrid1.Row() == 2);
}

TEST_CASE("attaching no grid detaches quietly")
{
    TestServices services;
    GridHostForm form;
    CEditFlexGrid editor;
    editor.setEnabled(sys::vbTrue);
    editor.setFlexGridControl(&form.MSFlexGrid1);
    const int count = form.Controls().Count();

    editor.setFlexGridControl(nullptr);
    CHECK(form.Controls().Count() == count - 1);
    CHECK_FALSE(form.Controls().Find(u"tbFgEdit1"));

    // Nothing of the component is left on the grid: clicks, typing and the focus do nothing.
    REQUIRE(form.ShowAndActivate());
    form.ClickCell(2, 2);
    REQUIRE(form.FocusGrid());
    drive::Key('A');
    CHECK(form.Controls().Count() == count - 1);
    CHECK(form.MSFlexGrid1.TextMatrix(2, 2) == GridHostForm::CellText(2, 2));

    // Detaching twice, and attaching again afterwards, work as on a new component.
    editor.setFlexGridControl(nullptr);
    editor.setFlexGridControl(&form.MSFlexGrid1);
    CHECK(form.EditBox());
}

TEST_CASE("EditBoxBorderStyle: kept until the attach, applied at once after it, errors to the caller")
{
    TestServices services;
    GridHostForm form;
    CEditFlexGrid editor;
    editor.setEditBoxBorderStyle(1);  // kept until a grid is attached
    editor.setFlexGridControl(&form.MSFlexGrid1);
    REQUIRE(form.EditBox());
    CHECK(form.EditBox()->BorderStyle() == 1);

    editor.setEditBoxBorderStyle(0);  // applied to the box at once
    CHECK(form.EditBox()->BorderStyle() == 0);

    // Too large for the box's 16-bit property: the caller gets the overflow error...
    CHECK(ErrorNumberOf([&] { editor.setEditBoxBorderStyle(40000); }) == sys::RuntimeError::Overflow);
    // ...a value the box refuses, the box's own error...
    CHECK(ErrorNumberOf([&] { editor.setEditBoxBorderStyle(2); }) == sys::RuntimeError::InvalidPropertyValue);
    CHECK(form.EditBox()->BorderStyle() == 0);
    // ...and the value stays stored: the next attach fails that step silently, and the
    // new box keeps the text box's own border.
    CHECK(ErrorNumberOf([&] { editor.setEditBoxBorderStyle(40000); }) == sys::RuntimeError::Overflow);
    editor.setFlexGridControl(&form.MSFlexGrid1);
    REQUIRE(form.EditBox());
    CHECK(form.EditBox()->BorderStyle() == 1);
    CHECK(form.EditBox()->MaxLength() == 250);  // the steps after it still ran
    CHECK_FALSE(form.EditBox()->TabStop());
}

TEST_CASE("tab stops are suspended while editing and given back when Tab's code goes to 0")
{
    EnabledEditor f(1);
    CHECK(TabStops(f.form) == OwnTabStops);  // setting the code suspends nothing by itself
    REQUIRE(f.form.ShowAndActivate());

    f.form.ClickCell(1, 1);
    REQUIRE(f.form.EditBox()->Visible());
    CHECK(TabStops(f.form) == Suspended);

    f.editor.setTabKeyBehaviour(0);
    CHECK(TabStops(f.form) == OwnTabStops);  // each option button gets its own value back
    // The label has no tab stop to save or give back, before or after.
    CHECK(ErrorNumberOf([&] { (void)f.form.Label1.TabStop(); }) == sys::RuntimeError::NotSupported);

    // The table is empty again: a second 1 -> 0 finds nothing to give back.
    f.form.Command1.setTabStop(false);
    f.editor.setTabKeyBehaviour(1);
    f.editor.setTabKeyBehaviour(0);
    CHECK_FALSE(f.form.Command1.TabStop());
}

TEST_CASE("opening again never saves a cleared tab stop")
{
    EnabledEditor f(2);
    REQUIRE(f.form.ShowAndActivate());

    f.form.ClickCell(1, 1);
    f.form.ClickCell(2, 2);
    f.form.ClickCell(3, 1);
    CHECK(TabStops(f.form) == Suspended);
    f.editor.setTabKeyBehaviour(0);
    CHECK(TabStops(f.form) == OwnTabStops);
}

TEST_CASE("tab stops changed or controls added while suspended")
{
    EnabledEditor f(1);
    REQUIRE(f.form.ShowAndActivate());
    f.form.ClickCell(1, 1);

    // The host turns a tab stop on while they are suspended, and adds a control.
    f.form.Option1_2.setTabStop(true);
    auto& added = f.form.Controls().Add<ui::CommandButton>(u"Command2");
    CHECK(added.TabStop());  // kept until the box opens again

    f.form.ClickCell(2, 1);
    CHECK_FALSE(f.form.Option1_2.TabStop());
    CHECK_FALSE(added.TabStop());

    // The restore gives back what was saved at the last opening: Option1(2) had been
    // given back its own False before that opening saved it.
    f.editor.setTabKeyBehaviour(0);
    CHECK(TabStops(f.form) == OwnTabStops);
    CHECK(added.TabStop());
}

TEST_CASE("restoring with no grid attached keeps the table")
{
    EnabledEditor f(1);
    REQUIRE(f.form.ShowAndActivate());
    f.form.ClickCell(1, 1);
    f.form.Command1.SetFocus();  // commits; the tab stops stay suspended
    CHECK_FALSE(f.form.MSFlexGrid1.TabStop());

    f.editor.setFlexGridControl(nullptr);
    f.editor.setTabKeyBehaviour(0);  // no grid: nothing is restored, the table is kept
    CHECK_FALSE(f.form.Command1.TabStop());
    CHECK_FALSE(f.form.MSFlexGrid1.TabStop());

    f.editor.setFlexGridControl(&f.form.MSFlexGrid1);
    CHECK_FALSE(f.form.Command1.TabStop());  // attaching restores nothing either
    f.editor.setTabKeyBehaviour(1);
    f.editor.setTabKeyBehaviour(0);
    // Every control but the edit box (a new one, unknown to the table) is back.
    CHECK(f.form.MSFlexGrid1.TabStop());
    CHECK(f.form.Command1.TabStop());
    CHECK(f.form.Option1_0.TabStop());
    CHECK_FALSE(f.form.Option1_2.TabStop());
    CHECK_FALSE(f.form.EditBox()->TabStop());
}

TEST_CASE("changes of Tab's code that restore nothing")
{
    EnabledEditor f(0);
    REQUIRE(f.form.ShowAndActivate());

    // With code 0 an opening leaves the tab stops alone.
    f.editor.setTabKeyBehaviour(0);
    f.form.ClickCell(1, 1);
    CHECK(TabStops(f.form) == OwnTabStops);

    f.editor.setTabKeyBehaviour(1);
    f.form.ClickCell(2, 1);
    f.editor.setTabKeyBehaviour(2);  // one non-zero code to another only stores
    CHECK(TabStops(f.form) == Suspended);
    f.editor.setTabKeyBehaviour(-1);
    CHECK(TabStops(f.form) == Suspended);
    f.editor.setTabKeyBehaviour(0);
    CHECK(TabStops(f.form) == OwnTabStops);
}

TEST_CASE("the end of the component removes an open box without writing it")
{
    TestServices services;
    GridHostForm form;
    auto editor = std::make_unique<CEditFlexGrid>();
    editor->setFlexGridControl(&form.MSFlexGrid1);
    editor->setEnabled(sys::vbTrue);
    editor->setTabKeyBehaviour(1);
    REQUIRE(form.ShowAndActivate());
    form.ClickCell(2, 2);
    drive::Type(u"typed");
    CHECK(form.EditBox()->HasFocus());

    editor.reset();
    CHECK_FALSE(form.Controls().Find(u"tbFgEdit1"));
    drive::ProcessEvents();
    CHECK(form.MSFlexGrid1.TextMatrix(2, 2) == GridHostForm::CellText(2, 2));
    CHECK_FALSE(form.Command1.TabStop());
    CHECK_FALSE(form.MSFlexGrid1.TabStop());

    // A component that never had a grid ends without touching anything.
    const int count = form.Controls().Count();
    { CEditFlexGrid unused; }
    CHECK(form.Controls().Count() == count);
}

}  // TEST_SUITE
