// A form's window and its controls' windows as Windows has them: the tool-window frame,
// sizes in the device pixels of the screen's DPI, the place on the screen, the sunken
// frames, the topmost state and the window handle.
#include "Win32Window.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/PictureBox.h"
#include "tests/platform/ui/TestForm.h"
#include "tests/platform/ui/UiOutput.h"
#include "tests/support/Doctest.h"
#include "tests/support/Driver.h"
#include "tests/support/RecordingServices.h"

#include <cstdlib>

TEST_SUITE("Win32 windows") {

TEST_CASE("A form's window is a tool window whose caption has the close button only")
{
    RecordingServices services;
    TestForm form;
    REQUIRE(form.ShowAndActivate());
    const HWND window = WindowOf(form);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    struct Bit {
        const char* name;
        LONG_PTR value;
        bool extended;
        bool set;
    };
    const Bit bits[] = {
        {"WS_CAPTION", WS_CAPTION, false, true},         {"WS_SYSMENU", WS_SYSMENU, false, true},
        {"WS_MINIMIZEBOX", WS_MINIMIZEBOX, false, false}, {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX, false, false},
        {"WS_THICKFRAME", WS_THICKFRAME, false, false},   {"WS_CHILD", WS_CHILD, false, false},
        {"WS_EX_TOOLWINDOW", WS_EX_TOOLWINDOW, true, true}, {"WS_EX_APPWINDOW", WS_EX_APPWINDOW, true, false},
    };
    for (const Bit& bit : bits) {
        INFO(bit.name);
        CHECK(((bit.extended ? exStyle : style) & bit.value) == (bit.set ? bit.value : 0));
    }
    // No item of the window menu minimizes, maximizes or sizes it either.
    const HMENU menu = GetSystemMenu(window, FALSE);
    REQUIRE(menu);
    for (const UINT command : {SC_MINIMIZE, SC_MAXIMIZE, SC_SIZE, SC_RESTORE})
        CHECK(GetMenuState(menu, command, MF_BYCOMMAND) == UINT(-1));
    CHECK(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) != UINT(-1));
}

TEST_CASE("The client area is the form's size in twips, in the device pixels of the screen's DPI")
{
    RecordingServices services;
    struct Case {
        double width, height;  // twips
    };
    const Case cases[] = {{5955, 5250}, {5175, 4155}, {4500, 2250}, {1500, 15}};
    for (const Case& c : cases) {
        CAPTURE(c.width);
        CAPTURE(c.height);
        TestForm form;
        form.setClientSize(c.width, c.height);
        const HWND window = WindowOf(form);
        const UINT dpi = ui::win32::DpiOf(window);
        MESSAGE("the screen's DPI: ", dpi);
        const auto check = [&] {
            RECT client{};
            GetClientRect(window, &client);
            CHECK(client.right == MulDiv(int(c.width / 15), int(dpi), 96));
            CHECK(client.bottom == MulDiv(int(c.height / 15), int(dpi), 96));
            CHECK(form.ScaleWidth() == c.width);
            CHECK(form.ScaleHeight() == c.height);
        };
        check();  // hidden: the program asks for ScaleWidth while the form loads
        REQUIRE(form.ShowAndActivate());
        check();
    }
}

TEST_CASE("A form moved to a screen of another DPI asks for its size there and takes the rectangle Windows suggests")
{
    // Wine has one DPI for every screen: the move is told to the window as Windows tells it.
    RecordingServices services;
    TestForm form;
    REQUIRE(form.ShowAndActivate());
    const HWND window = WindowOf(form);
    const UINT dpi = ui::win32::DpiOf(window);
    const UINT twice = 2 * dpi;
    const ui::PixelRect text1 = drive::NativeBounds(form.Text1);
    const auto font = SendMessageW(WindowOf(form.Text1), WM_GETFONT, 0, 0);

    // Asked first, the window gives its size at the new DPI: its client area twice as
    // large, in the frame of that DPI.
    SIZE size{};
    CHECK(SendMessageW(window, WM_GETDPISCALEDSIZE, twice, reinterpret_cast<LPARAM>(&size)) == TRUE);
    const ui::PixelSize client = form.Peer().ClientSize();
    const RECT frame = ui::win32::WindowRectForClient(ui::win32::ToDevice(client.Width, twice),
                                                      ui::win32::ToDevice(client.Height, twice),
                                                      DWORD(GetWindowLongPtrW(window, GWL_STYLE)),
                                                      DWORD(GetWindowLongPtrW(window, GWL_EXSTYLE)), twice);
    CHECK(size.cx == frame.right - frame.left);
    CHECK(size.cy == frame.bottom - frame.top);

    // Then it takes the whole rectangle Windows suggests from that, wherever it is.
    RECT before{};
    GetWindowRect(window, &before);
    RECT suggested{before.left + 30, before.top + 20, before.left + 30 + size.cx, before.top + 20 + size.cy};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(twice, twice), reinterpret_cast<LPARAM>(&suggested));
    RECT after{};
    GetWindowRect(window, &after);
    CHECK(after.left == suggested.left);
    CHECK(after.top == suggested.top);
    CHECK(after.right == suggested.right);
    CHECK(after.bottom == suggested.bottom);
    // The controls are laid out again for the window's DPI, which Wine keeps as it was.
    CHECK(drive::NativeBounds(form.Text1) == text1);
    CHECK(SendMessageW(WindowOf(form.Text1), WM_GETFONT, 0, 0) == font);
}

TEST_CASE("A form shows centred on the work area of the primary screen")
{
    RecordingServices services;
    TestForm form;
    form.setClientSize(5955, 5250);
    REQUIRE(form.ShowAndActivate());
    RECT work{}, frame{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(WindowOf(form), &frame);
    CHECK(std::abs((frame.left + frame.right) - (work.left + work.right)) <= 1);
    CHECK(std::abs((frame.top + frame.bottom) - (work.top + work.bottom)) <= 1);

    // Moved by the user and then sized by the program, it stays where the user put it.
    SetWindowPos(WindowOf(form), nullptr, frame.left + 40, frame.top + 30, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    form.setClientSize(4500, 3000);
    RECT resized{};
    GetWindowRect(WindowOf(form), &resized);
    CHECK(resized.left == frame.left + 40);
    CHECK(resized.top == frame.top + 30);
    CHECK(resized.right - resized.left < frame.right - frame.left);
}

TEST_CASE("Sunken frames are two logical pixels wide at every DPI")
{
    RecordingServices services;
    TestForm form;
    ui::PictureBox& box = form.Controls().Add<ui::PictureBox>(u"Picture1");
    box.Move(120, 1560, 1500, 600);
    flexgrid::FlexGrid& grid = form.Controls().Add<flexgrid::FlexGrid>(u"Grid1");
    grid.Move(1800, 1560, 2400, 600);
    REQUIRE(form.ShowAndActivate());
    struct Case {
        const char* name;
        const ui::Control& control;
        bool framed;
    };
    const Case cases[] = {{"text box", form.Text1, true}, {"picture box", box, true}, {"grid", grid, true}};
    for (const Case& c : cases) {
        INFO(c.name);
        const HWND window = WindowOf(c.control);
        RECT frame{};
        GetWindowRect(window, &frame);
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        CHECK(origin.x - frame.left == Device(window, 2));
        CHECK(origin.y - frame.top == Device(window, 2));
    }
    // The frame goes with BorderStyle 0, and the client area takes its room.
    form.Text1.setBorderStyle(0);
    RECT client{}, frame{};
    GetClientRect(WindowOf(form.Text1), &client);
    GetWindowRect(WindowOf(form.Text1), &frame);
    CHECK(client.right == frame.right - frame.left);
    CHECK(grid.CellLeft() == (2 + 64) * 15.0);  // the frame, then the fixed column of 960 twips
}

TEST_CASE("Topmost is the window's WS_EX_TOPMOST, and the handle is the window's, in 32 bits")
{
    RecordingServices services;
    TestForm form;
    REQUIRE(form.ShowAndActivate());
    const HWND window = WindowOf(form);
    const std::uint32_t handle = form.hWnd();
    // Handles are 32-bit values, sign-extended in a 64-bit process.
    CHECK(reinterpret_cast<HWND>(static_cast<LONG_PTR>(static_cast<std::int32_t>(handle))) == window);
    CHECK(ui::Form::FromHandle(handle) == &form);

    form.Peer().SetTopmost(true);
    CHECK((GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0);
    CHECK(form.Peer().IsTopmost());
    form.Peer().SetTopmost(false);
    CHECK((GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) == 0);
    CHECK_FALSE(form.Peer().IsTopmost());
}

TEST_CASE("The close button asks the form; the window stays until it unloads")
{
    RecordingServices services;
    TestForm form;
    REQUIRE(form.ShowAndActivate());
    const HWND window = WindowOf(form);
    form.CancelUnload = true;
    SendMessageW(window, WM_CLOSE, 0, 0);
    CHECK(form.Log.back() == u"Form_Unload");
    CHECK(IsWindowVisible(window));
    form.CancelUnload = false;
    SendMessageW(window, WM_CLOSE, 0, 0);
    CHECK_FALSE(form.IsLoaded());
    CHECK_FALSE(IsWindowVisible(window));
    CHECK(IsWindow(window));  // the form still owns it
}

}  // TEST_SUITE
