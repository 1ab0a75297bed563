#pragma once

#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

// The start-instructions window: how to start Quorvane from Excel, through the Tools menu
// or through the main menu bar, as the per-user setting DIZuduzInterface says.
class frmStartOpt : public ui::Form {
public:
    frmStartOpt();

    ui::Image& Image1;  // picture of the main menu bar
    ui::Image& Image2;  // picture of the Tools menu, exactly over Image1
    ui::Label& Label1;
    ui::CommandButton& Command1;

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};
