// What only the Qt backend has: system colours taken from Qt's palette, and on X11 the
// title and states of a form's window as a window manager reads them.
#include "platform/ui/Color.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Topmost.h"
#include "platform/ui/qt/QtContainer.h"
#include "tests/platform/ui/UiOutput.h"
#include "tests/support/Doctest.h"
#include "tests/support/Driver.h"
#include "tests/support/RecordingServices.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

xcb_connection_t* X11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A property of a window as raw bytes; "missing" when the window has none of that name.
struct Property {
    bool present = false;
    std::string bytes;
};

Property PropertyOf(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name)
{
    Property property;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    if (reply) {
        property.present = reply->type != XCB_ATOM_NONE;
        const auto* value = static_cast<const char*>(xcb_get_property_value(reply));
        const int size = xcb_get_property_value_length(reply);
        property.bytes.assign(value, value + size);
        std::free(reply);
    }
    return property;
}

std::vector<xcb_atom_t> AtomsOf(const Property& property)
{
    std::vector<xcb_atom_t> atoms(property.bytes.size() / sizeof(xcb_atom_t));
    std::memcpy(atoms.data(), property.bytes.data(), atoms.size() * sizeof(xcb_atom_t));
    return atoms;
}

}  // namespace

TEST_CASE("A system colour is the colour of its role in Qt's palette")
{
    RecordingServices services;
    const QPalette saved = QApplication::palette();
    // Colours the application's palette would never hold by chance.
    QPalette palette = saved;
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Button, QColor(4, 5, 6));
    QApplication::setPalette(palette);
    struct Case {
        ui::OleColor color;
        ui::Rgb painted;
    };
    for (const Case& c : {Case{ui::vbWindowBackground, {1, 2, 3}}, Case{ui::vbButtonFace, {4, 5, 6}},
                          Case{0x80000063u, {4, 5, 6}}}) {  // an index the platform does not know
        CAPTURE(c.color);
        CHECK(ui::Resolve(c.color) == c.painted);
        ui::Form form;
        ui::TextBox& box = form.Controls().Add<ui::TextBox>(u"Text1");
        box.Move(0, 0, 1500, 315);
        box.setBackColor(c.color);
        REQUIRE(drive::ShowAndActivate(form));
        const drive::Picture shot = drive::Capture(box);
        CHECK(shot.At(shot.Width - 8, shot.Height / 2) == c.painted);
    }
    QApplication::setPalette(saved);
}

TEST_CASE("On X11 a form's window shows an empty caption empty and stays out of the taskbar and pager")
{
    xcb_connection_t* c = X11Connection();
    if (!c) {
        // The X11 run of this program (under its own X server) must not pass by skipping.
        REQUIRE_MESSAGE(!std::getenv("QRVN_TEST_X11"), "no X11 display, though the run asks for one");
        MESSAGE("No X11 display: the window's X11 properties are not checked.");
        return;
    }
    RecordingServices services;
    ui::Form form;
    form.setClientSize(3000, 1500);
    // Kept on top from the start, as the program's windows make themselves as they load.
    REQUIRE(ui::SetWindowPos(form.hWnd(), ui::HwndTopmost, 0, 0, 0, 0, ui::SwpNoMove | ui::SwpNoSize));
    REQUIRE(drive::ShowAndActivate(form));
    // The window the window system shows, which Qt may have made anew since the form's
    // handle was first asked for.
    const auto window = [&form] {
        const QWidget* widget = dynamic_cast<ui::qt::QtContainer&>(form.ClientPeer()).ClientWidget();
        return xcb_window_t(widget->windowHandle()->winId());
    };
    const xcb_atom_t netWmName = Atom(c, "_NET_WM_NAME");
    const xcb_atom_t netWmState = Atom(c, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = Atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t skipPager = Atom(c, "_NET_WM_STATE_SKIP_PAGER");
    const auto title = [&](xcb_atom_t name) {
        drive::ProcessEvents();
        const Property p = PropertyOf(c, window(), name);
        return p.present ? p.bytes : std::string("(none)");
    };
    const auto inState = [&](xcb_atom_t atom) {
        drive::ProcessEvents();
        const std::vector<xcb_atom_t> state = AtomsOf(PropertyOf(c, window(), netWmState));
        return std::find(state.begin(), state.end(), atom) != state.end();
    };

    // Never shown with a caption: the toolkit's own choice would be the program's name.
    CHECK(title(netWmName) == "");
    CHECK(title(XCB_ATOM_WM_NAME) == "");
    CHECK(inState(skipTaskbar));
    CHECK(inState(skipPager));
    CHECK(inState(Atom(c, "_NET_WM_STATE_ABOVE")));

    form.setCaption(u"Start options");
    CHECK(title(netWmName) == "Start options");
    form.setCaption(u"");
    CHECK(title(netWmName) == "");
    CHECK(title(XCB_ATOM_WM_NAME) == "");

    // Shown again, as after a modal run: the toolkit writes the window's state afresh.
    form.Peer().Hide();
    drive::ProcessEvents();
    REQUIRE(drive::ShowAndActivate(form));
    CHECK(title(netWmName) == "");
    CHECK(inState(skipTaskbar));
    CHECK(inState(skipPager));
}
