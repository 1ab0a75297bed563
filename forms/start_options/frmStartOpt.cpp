/*
 * Shows a window that tells the user how to start Quorvane from Excel, with one of two pictures
 * and a matching instruction chosen by the per-user setting DIZuduzInterface. The constructor lays
 * out two pictures of the same size, the label and the OK button. Form_Load reads the setting
 * once, shows one picture, sets the label's caption and then gives the window its accessible
 * description from that caption. OK, or Escape, unloads the window and ends the application.
 */
#include "forms/start_options/frmStartOpt.h"

#include "platform/settings/Settings.h"
#include "platform/system/Application.h"
#include "platform/system/Conversion.h"
#include "utility/modUtilityCode.h"

namespace {

// Whether the add-in is started through the Excel Tools menu. A setting that is neither
// a truth value nor a number is a type mismatch whose report names the setting.
bool StartsThroughToolsMenu()
{
    const std::u16string value = settings::GetSetting(u"QRVN", u"Settings", u"DIZuduzInterface", u"False");
    try {
        return sys::CBool(value);
    } catch (const sys::RuntimeError&) {
        sys::Raise(sys::RuntimeError::TypeMismatch,
                   u"Type mismatch: the setting DIZuduzInterface is \"" + value
                       + u"\", which is neither True, False nor a number");
    }
}

}  // namespace

frmStartOpt::frmStartOpt()
    : Form({.caption = {}, .icon = {}, .widthTwips = 5955, .heightTwips = 5250}),
      Image1(Controls().Add<ui::Image>(u"Image1")),
      Image2(Controls().Add<ui::Image>(u"Image2")),
      Label1(Controls().Add<ui::Label>(u"Label1")),
      Command1(Controls().Add<ui::CommandButton>(u"Command1"))
{
    Image1.Move(0, 0, 5940, 3870);
    Image1.setPicture(u"StartMainMenu");
    Image1.setAccessibleName(u"The Quorvane menu on the Excel main menu bar");
    Image1.setAccessibleDescription(
        u"A picture of Excel with a workbook open. The Quorvane menu, on the main menu bar to the left of the File "
        u"menu, is open and lists the add-in's commands: Select Document, Send E-mail, Visit Web Site, Contact "
        u"List, Edit Templates, Options, and the Help submenu.");
    // Both pictures take the same rectangle, so Form_Load must hide one of them for the other to
    // be seen.
    Image2.Move(0, 0, 5940, 3870);
    Image2.setPicture(u"StartToolsMenu");
    Image2.setAccessibleName(u"The Quorvane submenu of the Excel Tools menu");
    Image2.setAccessibleDescription(
        u"A picture of Excel with a workbook open. The Tools menu is open; its first item, Quorvane, is highlighted "
        u"and opens a submenu of the add-in's commands: Select Document, Send E-mail, Visit Web Site, Contact List, "
        u"Edit Templates, Options, and the Help submenu. Below Quorvane stand Excel's own items: Protection, Formula "
        u"Auditing, Macro, Add-Ins, Customize and Options.");

    Label1.Move(120, 4005, 5655, 780);
    Label1.setAlignment(2);
    Label1.setForeColor(ui::RGB(0, 0, 255));
    Label1.setFont({u"Tahoma", 14.25, true, false});
    Label1.setTabIndex(0);

    Command1.Move(2490, 4800, 975, 315);
    Command1.setCaption(u"OK");
    // Escape presses OK, so closing the window with the keyboard also ends the application.
    Command1.setCancel(true);
    Command1.setTabIndex(1);
    Command1.Click.Connect([this] { Command1_Click(); });
}

void frmStartOpt::Form_Load()
{
    modUtilityCode::MakeTopmost(hWnd());
    sys::App().Beep();
    // A setting that cannot be converted raises out of Form_Load before either picture is hidden
    // or the label gets a caption.
    if (StartsThroughToolsMenu()) {
        Image1.setVisible(false);
        Image2.setVisible(true);
        Label1.setCaption(u"Start Quorvane Through The Excel Tools Menu!");
    } else {
        Image1.setVisible(true);
        Image2.setVisible(false);
        Label1.setCaption(u"Start Quorvane Through The Excel Main Toolbar!");
    }
    // A reader says the instruction with the window's name: the window has no caption.
    setAccessibleName(u"Quorvane");
    // This must follow the caption chosen above; set earlier, the description would be the label's
    // empty caption.
    setAccessibleDescription(Label1.Caption());
}

void frmStartOpt::Command1_Click()
{
    // The window goes first, then the whole application ends; OK gives no way back to the program.
    Unload();
    sys::App().End();
}
