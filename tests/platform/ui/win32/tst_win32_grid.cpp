// The grid's window as Windows has it: its native scroll bars carry the grid's range,
// page and value, and their actions scroll it; the buttons and keys it takes.
#include "Win32Window.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/system/Text.h"
#include "tests/platform/ui/TestForm.h"
#include "tests/support/Doctest.h"
#include "tests/support/Driver.h"
#include "tests/support/RecordingServices.h"

#include <string>
#include <vector>

namespace {
using Texts = std::vector<std::u16string>;

// A form with a grid of 100 rows and 12 columns, more than it shows, its events logged.
struct GridFixture {
    GridFixture() : grid(form.Controls().Add<flexgrid::FlexGrid>(u"Grid1"))
    {
        grid.Move(120, 120, 3000, 1800);
        grid.setRows(100);
        grid.setCols(12);
        const auto log = [this](const char16_t* name) { return [this, name] { events.push_back(name); }; };
        grid.Scroll.Connect(log(u"Scroll"));
        grid.Click.Connect(log(u"Click"));
        grid.DblClick.Connect(log(u"DblClick"));
        grid.MouseDown.Connect([this](std::int16_t button, std::int16_t, float, float) {
            events.push_back(u"MouseDown " + sys::Number(button));
        });
        grid.MouseUp.Connect([this](std::int16_t button, std::int16_t, float, float) {
            events.push_back(u"MouseUp " + sys::Number(button));
        });
        REQUIRE(drive::ShowAndActivate(form));
    }
    SCROLLINFO Bar(int bar) const
    {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        GetScrollInfo(WindowOf(grid), bar, &info);
        return info;
    }
    RecordingServices services;
    TestForm form;
    flexgrid::FlexGrid& grid;
    Texts events;
};
}  // namespace

TEST_SUITE("Win32 grid") {

TEST_CASE("The native scroll bars carry the grid's range, page and value")
{
    GridFixture f;
    const HWND window = WindowOf(f.grid);
    CHECK((GetWindowLongPtrW(window, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL)) == (WS_VSCROLL | WS_HSCROLL));
    for (const int bar : {SB_VERT, SB_HORZ}) {
        CAPTURE(bar);
        const bool vertical = bar == SB_VERT;
        SCROLLINFO info = f.Bar(bar);
        CHECK(info.nMin == 1);  // the first row (column) that scrolls
        CHECK(info.nPos == (vertical ? f.grid.TopRow() : f.grid.LeftCol()));
        // At the far end the thumb fills the last page of the range: its position is the
        // last TopRow (LeftCol) there is.
        if (vertical)
            f.grid.setTopRow(f.grid.Rows() - 1);
        else
            f.grid.setLeftCol(f.grid.Cols() - 1);
        info = f.Bar(bar);
        CHECK(info.nPos == (vertical ? f.grid.TopRow() : f.grid.LeftCol()));
        CHECK(info.nPos + int(info.nPage) - 1 == info.nMax);
    }
    // A grid whose rows all fit has no vertical bar.
    f.grid.setRows(3);
    CHECK((GetWindowLongPtrW(window, GWL_STYLE) & WS_VSCROLL) == 0);
}

TEST_CASE("The scroll bar's actions scroll the grid, each raising Scroll once")
{
    GridFixture f;
    const int page = int(f.Bar(SB_VERT).nPage);
    const int last = f.Bar(SB_VERT).nMax - page + 1;
    struct Case {
        const char* name;
        WPARAM action;
        int from;
        int to;
    };
    const Case cases[] = {
        {"a line down", SB_LINEDOWN, 1, 2},       {"a line up", SB_LINEUP, 5, 4},
        {"a page down", SB_PAGEDOWN, 1, 1 + page}, {"a page up", SB_PAGEUP, 1 + page, 1},
        {"to the bottom", SB_BOTTOM, 1, last},    {"to the top", SB_TOP, 20, 1},
        {"past the top", SB_LINEUP, 1, 1},
    };
    for (const Case& c : cases) {
        INFO(c.name);
        f.grid.setTopRow(c.from);
        f.events.clear();
        SendMessageW(WindowOf(f.grid), WM_VSCROLL, c.action, 0);
        CHECK(f.grid.TopRow() == c.to);
        CHECK(f.events == (c.from == c.to ? Texts{} : Texts{u"Scroll"}));
        CHECK(f.Bar(SB_VERT).nPos == c.to);
    }
}

TEST_CASE("A double click of the right button is a press; only the left one's is DblClick")
{
    GridFixture f;
    const HWND window = WindowOf(f.grid);
    const LPARAM atCell = MAKELPARAM(Device(window, 100), Device(window, 24));
    for (const UINT message : {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_RBUTTONUP})
        PostMessageW(window, message, message == WM_RBUTTONUP ? 0 : MK_RBUTTON, atCell);
    drive::ProcessEvents();
    CHECK(f.events == Texts{u"MouseDown 2", u"MouseUp 2", u"MouseDown 2", u"MouseUp 2"});
    f.events.clear();
    for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
        PostMessageW(window, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, atCell);
    drive::ProcessEvents();
    CHECK(f.events == Texts{u"MouseDown 1", u"MouseUp 1", u"Click", u"DblClick", u"MouseUp 1"});
}

TEST_CASE("The wheel sent to the window with the focus scrolls the window under the pointer")
{
    // Windows before 10, and 10 with "scroll inactive windows" off, send the wheel to the
    // window that has the focus (Wine and Windows 10 send it to the one under the
    // pointer): an edit open beside the grid, or over one of its cells, must not keep it.
    GridFixture f;
    f.form.Text2.Move(3240, 1200, 1200, 315);
    REQUIRE(f.form.FocusAndClearLog(f.form.Text2));
    const auto wheelAt = [&](const ui::Control& under) {
        RECT r{};
        GetWindowRect(WindowOf(under), &r);
        const POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        SendMessageW(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), MAKELPARAM(at.x, at.y));
    };
    REQUIRE(GetFocus() == WindowOf(f.form.Text2));
    f.events.clear();

    wheelAt(f.grid);
    CHECK(f.grid.TopRow() > 1);
    CHECK(f.events == Texts{u"Scroll"});

    // Over the box itself, the wheel stays its own: the grid does not move.
    const int topRow = f.grid.TopRow();
    wheelAt(f.form.Text2);
    CHECK(f.grid.TopRow() == topRow);
    CHECK(f.form.Text2.HasFocus());
}

TEST_CASE("A row of the grid's default font is 240 twips high at every DPI")
{
    // MS Sans Serif is a bitmap font at 96 dpi, of other metrics when the system's DPI is
    // higher; the rows keep the classic height, and so the window its layout.
    GridFixture f;
    MESSAGE("the screen's DPI: ", ui::win32::DpiOf(WindowOf(f.grid)));
    CHECK(f.grid.FontObject() == ui::Font{});
    CHECK(f.grid.RowHeight(1) == 240);
}

TEST_CASE("The grid asks for every key a dialog would keep for itself")
{
    GridFixture f;
    const LRESULT wanted = SendMessageW(WindowOf(f.grid), WM_GETDLGCODE, 0, 0);
    CHECK((wanted & DLGC_WANTALLKEYS) != 0);
    CHECK((wanted & DLGC_WANTARROWS) != 0);
    CHECK((wanted & DLGC_WANTCHARS) != 0);
    CHECK((wanted & DLGC_WANTTAB) != 0);
}

}  // TEST_SUITE
