// Focus between the controls of a form: Tab and Shift+Tab in tab order, the events of a
// focus change and their order, SetFocus, and the Default and Cancel buttons.
#include "ErrorNumber.h"
#include "TestForm.h"
#include "UiOutput.h"

#include "tests/support/Doctest.h"
#include "tests/support/Driver.h"
#include "tests/support/RecordingServices.h"

namespace {
using Names = std::vector<std::u16string>;

// Clicks the middle of a control.
void ClickOn(ui::Control& control)
{
    // NativeBounds gives the control's size in pixels, and Click is given half of each, so a 100
    // by 30 pixel box is clicked at 50, 15.
    const ui::PixelRect r = drive::NativeBounds(control);
    drive::Click(control, r.Width / 2, r.Height / 2);
}
}  // namespace

// Without changes, the tab order the cases rely on is Text1, Text2, cmdOK, cmdCancel, then Label1,
// which can never take the focus and so is passed over when Tab wraps.
TEST_CASE("Tab moves the focus to the next control that takes it")
{
    // from is focused before the key; shift is 0 or vbShiftMask; the three name lists are controls
    // changed before the form shows; to must hold the focus after one Tab.
    struct Case {
        const char* what;
        std::u16string from;
        std::int16_t shift;
        Names noTabStop;
        Names hidden;
        Names disabled;
        std::u16string to;
    };
    const std::int16_t shift = ui::vbShiftMask;
    const std::vector<Case> cases = {
        {"Tab", u"Text1", 0, {}, {}, {}, u"Text2"},
        {"Tab to a button", u"Text2", 0, {}, {}, {}, u"cmdOK"},
        {"Tab wraps past the label", u"cmdCancel", 0, {}, {}, {}, u"Text1"},
        {"Tab skips TabStop false", u"Text1", 0, {u"Text2", u"cmdOK"}, {}, {}, u"cmdCancel"},
        {"Tab skips hidden", u"Text1", 0, {}, {u"Text2"}, {}, u"cmdOK"},
        {"Tab skips disabled", u"Text1", 0, {}, {}, {u"Text2"}, u"cmdOK"},
        {"Shift+Tab", u"Text2", shift, {}, {}, {}, u"Text1"},
        {"Shift+Tab wraps", u"Text1", shift, {}, {}, {}, u"cmdCancel"},
        {"Shift+Tab from a button", u"cmdOK", shift, {}, {}, {}, u"Text2"},
        {"Shift+Tab skips TabStop false", u"cmdOK", shift, {u"Text2"}, {}, {}, u"Text1"},
    };
    // One RecordingServices is created before any form and serves every case.
    RecordingServices services;
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        // Each case gets a fresh form, so that TabStop, Visible and Enabled set for one case do
        // not carry into the next.
        TestForm form;
        for (const std::u16string& name : c.noTabStop)
            form.ControlNamed(name).setTabStop(false);
        for (const std::u16string& name : c.hidden)
            form.ControlNamed(name).setVisible(false);
        for (const std::u16string& name : c.disabled)
            form.ControlNamed(name).setEnabled(false);
        // The properties are set while the form is not yet shown, so it shows with them already in
        // force.
        REQUIRE(form.ShowAndActivate());
        // The log is emptied after the starting control takes the focus, so that only the events
        // of the Tab itself are compared.
        REQUIRE(form.FocusAndClearLog(form.ControlNamed(c.from)));

        drive::Key(ui::vbKeyTab, c.shift);

        CHECK(form.FocusedName() == c.to);
        // Tab that moved the focus is not a key of either control.
        CHECK(form.Log == Names{c.from + u"_LostFocus", c.to + u"_GotFocus"});
    }
}

// Setting cmdCancel's TabIndex to 0 moves each other control up by one, so Text1 goes from 0 to 1,
// as checked just below.
TEST_CASE("Tab follows TabIndex")
{
    RecordingServices services;
    TestForm form;
    form.cmdCancel.setTabIndex(0);  // cmdCancel, Text1, Text2, cmdOK, Label1
    CHECK(form.Text1.TabIndex() == 1);
    REQUIRE(form.ShowAndActivate());
    // cmdOK is now the last control that takes the focus, so Tab from it must wrap past Label1 to
    // cmdCancel at index 0.
    REQUIRE(form.FocusAndClearLog(form.cmdOK));

    drive::Key(ui::vbKeyTab);
    CHECK(form.FocusedName() == u"cmdCancel");
    drive::Key(ui::vbKeyTab);
    CHECK(form.FocusedName() == u"Text1");
    // Shift+Tab from Text1 goes back to index 0, cmdCancel.
    drive::Key(ui::vbKeyTab, ui::vbShiftMask);
    CHECK(form.FocusedName() == u"cmdCancel");
}

// With Text2 and cmdOK out of the tab order and cmdCancel hidden, no control other than Text1 can
// take the focus, so Tab is not spent on a focus change and Text1 receives it as KeyDown 9 with
// shift state 0 or 1, then KeyPress 9.
TEST_CASE("Tab with no other control to take it reaches the text box")
{
    struct Case {
        const char* what;
        std::int16_t shift;
        Names events;
    };
    const std::vector<Case> cases = {
        {"Tab", 0, {u"Text1_KeyDown 9 0", u"Text1_KeyPress 9"}},
        {"Shift+Tab", ui::vbShiftMask, {u"Text1_KeyDown 9 1", u"Text1_KeyPress 9"}},
    };
    RecordingServices services;
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        TestForm form;
        form.Text2.setTabStop(false);
        form.cmdOK.setTabStop(false);
        form.cmdCancel.setVisible(false);
        REQUIRE(form.ShowAndActivate());
        REQUIRE(form.FocusAndClearLog(form.Text1));

        drive::Key(ui::vbKeyTab, c.shift);

        CHECK(form.Log == c.events);
        CHECK(form.Text1.HasFocus());
        // The box must stay empty even though KeyPress announced the tab character.
        CHECK(form.Text1.Text() == u"");
    }
}

TEST_CASE("LostFocus comes before GotFocus")
{
    RecordingServices services;
    // The same order is required whether the focus moves by SetFocus or by a mouse click.
    for (const bool byMouse : {false, true}) {
        CAPTURE(byMouse);
        TestForm form;
        REQUIRE(form.ShowAndActivate());
        REQUIRE(form.FocusAndClearLog(form.Text1));

        if (byMouse)
            ClickOn(form.Text2);
        else
            form.Text2.SetFocus();

        // WaitFor gives queued events time to arrive before Text2's focus and the log are checked.
        CHECK(drive::WaitFor([&] { return form.Text2.HasFocus(); }));
        CHECK(form.Log == Names{u"Text1_LostFocus", u"Text2_GotFocus"});
    }
}

TEST_CASE("SetFocus on a control that cannot take the focus fails")
{
    struct Case {
        const char* what;
        std::u16string name;
        bool hidden;
        bool disabled;
    };
    const std::vector<Case> cases = {
        {"label", u"Label1", false, false},
        {"hidden text box", u"Text2", true, false},
        {"disabled text box", u"Text2", false, true},
    };
    RecordingServices services;
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        TestForm form;
        ui::Control& target = form.ControlNamed(c.name);
        // Both flags are set in every case, so only the one the case names is off, and Label1 is
        // left visible and enabled.
        target.setVisible(!c.hidden);
        target.setEnabled(!c.disabled);
        REQUIRE(form.ShowAndActivate());
        REQUIRE(form.FocusAndClearLog(form.Text1));

        // ErrorNumberOf runs the call and yields the run-time error number it raised; the refusal
        // must be InvalidProcedureCall and not a silent no-op.
        CHECK(ErrorNumberOf([&] { target.SetFocus(); }) == sys::RuntimeError::InvalidProcedureCall);
        // Pending events are run so that any focus change the failed call queued would show in the
        // checks that follow.
        drive::ProcessEvents();
        CHECK(form.Text1.HasFocus());
        CHECK(form.Log.empty());
    }
}

TEST_CASE("Enter and Escape click the Default and Cancel buttons")
{
    struct Case {
        const char* what;
        std::function<void()> press;
        std::u16string button;
    };
    // press is a function so that a virtual key and the keypad Enter share one table; Escape goes
    // to the Cancel button, both Enters to the Default one.
    const std::vector<Case> cases = {
        {"Escape", [] { drive::Key(ui::vbKeyEscape); }, u"cmdCancel"},
        {"Enter", [] { drive::Key(ui::vbKeyReturn); }, u"cmdOK"},
        {"keypad Enter", [] { drive::KeypadEnter(); }, u"cmdOK"},
    };
    RecordingServices services;
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        TestForm form;
        REQUIRE(form.ShowAndActivate());
        REQUIRE(form.FocusAndClearLog(form.Text1));

        c.press();

        // The click takes the focus first, so the text box is left before the click.
        CHECK(form.Log == Names{u"Text1_LostFocus", c.button + u"_GotFocus", c.button + u"_Click"});
    }
}

// The focused cmdCancel gets Enter's click rather than the Default cmdOK, and since it already
// holds the focus only Click is logged.
TEST_CASE("Enter on a focused button clicks that button")
{
    RecordingServices services;
    TestForm form;
    REQUIRE(form.ShowAndActivate());
    REQUIRE(form.FocusAndClearLog(form.cmdCancel));
    drive::Key(ui::vbKeyReturn);
    CHECK(form.Log == Names{u"cmdCancel_Click"});
}

// A click by mouse gives the same three events, in the same order, as Enter on the Default button.
TEST_CASE("A mouse click on a button takes the focus, then clicks")
{
    RecordingServices services;
    TestForm form;
    REQUIRE(form.ShowAndActivate());
    REQUIRE(form.FocusAndClearLog(form.Text1));
    ClickOn(form.cmdOK);
    CHECK(form.Log == Names{u"Text1_LostFocus", u"cmdOK_GotFocus", u"cmdOK_Click"});
}
