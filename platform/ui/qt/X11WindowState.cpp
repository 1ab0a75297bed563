#include "platform/ui/qt/X11WindowState.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ui::qt::x11 {

namespace {

xcb_connection_t* Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The X window as it is now: Qt may make a top-level window's native window anew (when
// its flags change, say) without the widget's own handle following.
xcb_window_t WindowOf(QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return xcb_window_t(handle ? handle->winId() : window.winId());
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_window_t Root(xcb_connection_t* c, xcb_window_t window)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    const xcb_window_t root = tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(tree);
    return root;
}

std::vector<xcb_atom_t> StateOf(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netWmState)
{
    std::vector<xcb_atom_t> atoms;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, netWmState, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (reply) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        atoms.assign(values, values + xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t)));
        std::free(reply);
    }
    return atoms;
}

}  // namespace

void KeepOutOfTaskbarAndPager(QWidget& window)
{
    xcb_connection_t* c = Connection();
    if (!c)
        return;
    const xcb_window_t id = WindowOf(window);
    const xcb_atom_t netWmState = Atom(c, "_NET_WM_STATE");
    const xcb_atom_t wanted[] = {Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), Atom(c, "_NET_WM_STATE_SKIP_PAGER")};

    // A window not yet mapped, or one no window manager looks after, keeps what its
    // property says; Qt writes that property afresh each time it maps the window, so
    // this comes after.
    std::vector<xcb_atom_t> state = StateOf(c, id, netWmState);
    for (const xcb_atom_t atom : wanted)
        if (std::find(state.begin(), state.end(), atom) == state.end())
            state.push_back(atom);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, netWmState, XCB_ATOM_ATOM, 32, std::uint32_t(state.size()),
                        state.data());

    // A mapped window's state is the window manager's to change, at the window's request.
    if (window.isVisible()) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = netWmState;
        message.data.data32[0] = 1;  // _NET_WM_STATE_ADD
        message.data.data32[1] = wanted[0];
        message.data.data32[2] = wanted[1];
        message.data.data32[3] = 1;  // from an application
        xcb_send_event(c, 0, Root(c, id),
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
    }
    xcb_flush(c);
}

void ShowEmptyTitle(QWidget& window)
{
    xcb_connection_t* c = Connection();
    if (!c)
        return;
    const xcb_window_t id = WindowOf(window);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, Atom(c, "_NET_WM_NAME"), Atom(c, "UTF8_STRING"), 8, 0, "");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(c);
}

}  // namespace ui::qt::x11
