#include "TestForm.h"

#include <QTest>
#include <QWidget>

TestForm::TestForm()
    : Text1(Controls().Add<ui::TextBox>(QStringLiteral("Text1"))),
      Text2(Controls().Add<ui::TextBox>(QStringLiteral("Text2"))),
      cmdOK(Controls().Add<ui::CommandButton>(QStringLiteral("cmdOK"))),
      cmdCancel(Controls().Add<ui::CommandButton>(QStringLiteral("cmdCancel"))),
      Label1(Controls().Add<ui::Label>(QStringLiteral("Label1")))
{
    setCaption(QStringLiteral("Test form"));
    setClientSize(4500, 2250);
    Text1.Move(120, 120, 2400, 315);
    Text2.Move(120, 600, 2400, 315);
    cmdOK.Move(3000, 120, 1200, 375);
    cmdOK.setCaption(QStringLiteral("OK"));
    cmdOK.setDefault(true);
    cmdCancel.Move(3000, 600, 1200, 375);
    cmdCancel.setCaption(QStringLiteral("Cancel"));
    cmdCancel.setCancel(true);
    Label1.Move(120, 1200, 2400, 255);
    Label1.setCaption(QStringLiteral("Label"));
    for (ui::Control* c : Controls())
        Record(*c);
}

void TestForm::Record(ui::Control& control)
{
    const QString name = control.Name();
    const auto log = [this, name](const QString& event) { Log << name + QLatin1Char('_') + event; };
    connect(&control, &ui::Control::GotFocus, this, [log] { log(QStringLiteral("GotFocus")); });
    connect(&control, &ui::Control::LostFocus, this, [log] { log(QStringLiteral("LostFocus")); });
    connect(&control, &ui::Control::Click, this, [log] { log(QStringLiteral("Click")); });
    connect(&control, &ui::Control::KeyDown, this, [log](std::int16_t& keyCode, std::int16_t shift) {
        // Shift, Ctrl and Alt going down on their own are left out, so that a chord such
        // as Shift+Tab reads as one key in the log.
        if (keyCode < 16 || keyCode > 18)
            log(QStringLiteral("KeyDown %1 %2").arg(keyCode).arg(shift));
    });
    connect(&control, &ui::Control::KeyPress, this,
            [log](std::int16_t& keyAscii) { log(QStringLiteral("KeyPress %1").arg(keyAscii)); });
}

bool TestForm::ShowAndActivate()
{
    ClientWidget()->show();
    ClientWidget()->activateWindow();
    return QTest::qWaitForWindowActive(ClientWidget());
}

bool TestForm::FocusAndClearLog(ui::Control& control)
{
    control.SetFocus();
    const bool focused = QTest::qWaitFor([&control] { return control.HasFocus(); });
    Log.clear();
    return focused;
}

void TestForm::Form_Load()
{
    Log << QStringLiteral("Form_Load");
    if (OnLoad)
        OnLoad();
}

void TestForm::Form_Unload(std::int16_t& Cancel)
{
    Log << QStringLiteral("Form_Unload");
    if (CancelUnload)
        Cancel = 1;
}
