#pragma once

#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

#include <functional>
#include <string>
#include <vector>

// A small form for the tests: two text boxes, an OK (default) and a Cancel button and a
// label, laid out in twips. Every event of its controls and of the form is written to Log
// in the order it was raised, e.g. "Text1_LostFocus", "Text1_KeyDown 9 1",
// "Text1_KeyPress 97", "cmdOK_Click", "Form_Load" (the KeyDown of Shift, Ctrl and Alt
// themselves is not logged).
class TestForm : public ui::Form {
public:
    TestForm();

    ui::TextBox& Text1;
    ui::TextBox& Text2;
    ui::CommandButton& cmdOK;
    ui::CommandButton& cmdCancel;
    ui::Label& Label1;

    std::vector<std::u16string> Log;
    bool CancelUnload = false;
    // Runs inside Form_Load, after it is logged.
    std::function<void()> OnLoad;

    // Records the focus, key and click events of a control in Log.
    void Record(ui::Control& control);
    // Shows the window without the modal loop and waits until it is active.
    bool ShowAndActivate();
    // Gives a control the focus and waits until it has it; the log is cleared after.
    bool FocusAndClearLog(ui::Control& control);
    // The control of that name (not a control array).
    ui::Control& ControlNamed(const std::u16string& name);
    // The name of the control that has the focus, or "" when none has.
    std::u16string FocusedName() const;

protected:
    void Form_Load() override;
    void Form_Unload(std::int16_t& Cancel) override;
};
