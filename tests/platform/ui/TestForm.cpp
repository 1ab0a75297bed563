/*
 * Builds the test form's five controls through the Controls collection, lays them out in twips and
 * hooks each control's events to Record, which appends "Name_Event" lines to Log. Form_Load and
 * Form_Unload log themselves too; Form_Load then runs OnLoad, and Form_Unload cancels when
 * CancelUnload is set. The helper methods wait through the test driver until the window is active
 * or a control has the focus, and look controls up by name.
 */
#include "TestForm.h"

#include "platform/system/Text.h"
#include "tests/support/Driver.h"

TestForm::TestForm()
    : Text1(Controls().Add<ui::TextBox>(u"Text1")),
      Text2(Controls().Add<ui::TextBox>(u"Text2")),
      cmdOK(Controls().Add<ui::CommandButton>(u"cmdOK")),
      cmdCancel(Controls().Add<ui::CommandButton>(u"cmdCancel")),
      Label1(Controls().Add<ui::Label>(u"Label1"))
{
    setCaption(u"Test form");
    setClientSize(4500, 2250);
    Text1.Move(120, 120, 2400, 315);
    Text2.Move(120, 600, 2400, 315);
    cmdOK.Move(3000, 120, 1200, 375);
    cmdOK.setCaption(u"OK");
    cmdOK.setDefault(true);
    cmdCancel.Move(3000, 600, 1200, 375);
    cmdCancel.setCaption(u"Cancel");
    cmdCancel.setCancel(true);
    Label1.Move(120, 1200, 2400, 255);
    Label1.setCaption(u"Label");
    // Only the controls present at the end of construction are recorded; a control a test adds
    // later logs nothing unless the test calls Record for it.
    for (ui::Control* c : Controls())
        Record(*c);
}

void TestForm::Record(ui::Control& control)
{
    const std::u16string prefix = control.Name() + u"_";
    // The prefix is captured by value, so every line from one control starts with the name it had
    // when recorded, e.g. Text1's click gives "Text1_Click".
    const auto log = [this, prefix](const std::u16string& event) { Log.push_back(prefix + event); };
    control.GotFocus.Connect([log] { log(u"GotFocus"); });
    control.LostFocus.Connect([log] { log(u"LostFocus"); });
    control.Click.Connect([log] { log(u"Click"); });
    control.KeyDown.Connect([log](std::int16_t& keyCode, std::int16_t shift) {
        // Shift, Ctrl and Alt going down on their own are left out, so that a chord such
        // as Shift+Tab reads as one key in the log.
        if (keyCode < ui::vbKeyShift || keyCode > ui::vbKeyMenu)
            log(sys::Format(u"KeyDown %1 %2", {sys::Number(keyCode), sys::Number(shift)}));
    });
    control.KeyPress.Connect([log](std::int16_t& keyAscii) { log(u"KeyPress " + sys::Number(keyAscii)); });
}

bool TestForm::ShowAndActivate() { return drive::ShowAndActivate(*this); }

bool TestForm::FocusAndClearLog(ui::Control& control)
{
    control.SetFocus();
    const bool focused = drive::WaitFor([&control] { return control.HasFocus(); });
    // Cleared whether or not the focus arrived, so the focus events that SetFocus raised never
    // appear in what the test checks next.
    Log.clear();
    return focused;
}

ui::Control& TestForm::ControlNamed(const std::u16string& name)
{
    return dynamic_cast<ui::Control&>(Controls().Item(name));
}

std::u16string TestForm::FocusedName() const
{
    for (const ui::Control* c : Controls())
        if (c->HasFocus())
            return c->Name();
    return {};
}

void TestForm::Form_Load()
{
    Log.push_back(u"Form_Load");
    if (OnLoad)
        OnLoad();
}

void TestForm::Form_Unload(std::int16_t& Cancel)
{
    Log.push_back(u"Form_Unload");
    if (CancelUnload)
        Cancel = 1;
}
