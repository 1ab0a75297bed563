// The data window filled from the keyboard alone: the first click opens the edit box, then
// typing with Enter (down the column) and Tab (along the row, which in the one data
// column also goes down) fills the fields, and OK saves them all.
#include "DataWindow.h"

#include "tests/support/Driver.h"

using namespace data_window;

TEST_CASE("frmInitData: typing with Enter and Tab, then OK, saves every field")
{
    Fixture fixture("[CustomFieldNames]\r\n1=Company\r\n2=Street\r\n3=City\r\n"
                    "[CustomFieldData]\r\n1=old one\r\n2=old two\r\n3=old three\r\n");
    frmInitData window;
    REQUIRE(Open(window));
    EditDataCell(window, 1, u"Harbor Light");
    const ui::Control* box = &dynamic_cast<const ui::Control&>(*window.Controls().Find(u"tbFgEdit1"));
    drive::Key(ui::vbKeyReturn);
    drive::Type(u"1200 Wharf Road");
    drive::Key(ui::vbKeyTab);
    CHECK(box->HasFocus());  // Tab stayed in the grid
    drive::Type(u"Seaport");
    ClickOk(window);
    CHECK(WaitUnloaded(window));

    CHECK(fixture.services.ends == 1);
    CHECK_FALSE(fixture.services.reported);
    CHECK(fixture.Section(u"CustomFieldData") == Texts{u"1=Harbor Light", u"2=1200 Wharf Road", u"3=Seaport"});
}
