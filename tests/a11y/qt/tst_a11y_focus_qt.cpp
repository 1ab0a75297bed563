// The focus shows where it is on Qt as on Windows: a command button that the forms runtime
// gives the focus (not Tab, which is all Qt draws the focus for by itself) shows it.
#include "tests/grid/GridHostForm.h"
#include "tests/grid/TestServices.h"

#include "platform/ui/qt/QtWidgetHolder.h"
#include "tests/support/Driver.h"

#include <QImage>
#include <QWidget>

namespace {
QImage Look(const ui::Control& control)
{
    return dynamic_cast<const ui::qt::QtWidgetHolder&>(control.Peer()).Widget()->grab().toImage();
}
}  // namespace

TEST_CASE("a command button given the focus shows it")
{
    TestServices services;
    GridHostForm form;
    REQUIRE(form.ShowAndActivate());
    form.Option1_0.SetFocus();
    REQUIRE(drive::WaitFor([&] { return form.Option1_0.HasFocus(); }));
    const QImage without = Look(form.Command1);

    form.Command1.SetFocus();
    REQUIRE(drive::WaitFor([&] { return form.Command1.HasFocus(); }));
    CHECK(Look(form.Command1) != without);
}
