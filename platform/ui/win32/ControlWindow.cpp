#include "platform/ui/win32/ControlWindow.h"

#include "platform/system/Text.h"
#include "platform/ui/Form.h"
#include "platform/ui/WeakRef.h"
#include "platform/ui/win32/Dpi.h"
#include "platform/ui/win32/Fonts.h"
#include "platform/ui/win32/Input.h"

#include <algorithm>
#include <windowsx.h>

namespace ui::win32 {

namespace {

// A focus change between two windows of the same form: not the form being activated or
// deactivated, and not a message box of the form taking the focus.
bool WithinOneForm(HWND window, HWND other)
{
    return other && GetAncestor(other, GA_ROOT) == GetAncestor(window, GA_ROOT);
}

// Another of the program's windows in the same form, under the screen point of a mouse
// message; nullptr when it is the window itself or none of the form's.
HWND WindowUnderPointer(HWND window, LPARAM screenPoint)
{
    const HWND under = WindowFromPoint({GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)});
    if (under == window || !NativeWindowOf(under) || !WithinOneForm(window, under))
        return nullptr;
    return under;
}

HWND FormWindowOf(const Control& control)
{
    return dynamic_cast<const NativeWindow&>(control.Parent().Peer()).Window();
}

}  // namespace

ControlWindow::ControlWindow(Control& owner, ContainerPeer& container)
    : owner_(owner), container_(dynamic_cast<Win32Container&>(container))
{
}

ControlWindow::~ControlWindow()
{
    Detach();
    PassFocusOn();
}

void ControlWindow::CreateIn(const wchar_t* className, DWORD style)
{
    Create(className, style | WS_CHILD | WS_CLIPSIBLINGS, 0, container_.ClientWindow());
    // Windows puts a new child window behind its siblings: it comes to the front as it is
    // first placed, in the same call.
    awaitingPlace_ = true;
    frontOnPlace_ = true;
}

void ControlWindow::DpiChanged()
{
    Place(bounds_);
    UseFont(font_);
}

void ControlWindow::Place(const PixelRect& bounds)
{
    bounds_ = bounds;
    if (awaitingPlace_ && bounds == PixelRect{})
        return;  // where and as the window was made
    const RECT r = ToDevice(bounds, Dpi());
    UINT flags = SWP_NOACTIVATE | SWP_NOCOPYBITS;
    if (!frontOnPlace_)
        flags |= SWP_NOZORDER;
    // The first placing also takes up the frame the window was given meanwhile.
    if (awaitingPlace_)
        flags |= SWP_FRAMECHANGED | (shownOnPlace_ ? SWP_SHOWWINDOW : 0);
    SetWindowPos(Window(), frontOnPlace_ ? HWND_TOP : nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, flags);
    awaitingPlace_ = frontOnPlace_ = false;
}

void ControlWindow::Show(bool visible)
{
    if (awaitingPlace_) {
        shownOnPlace_ = visible;
        return;
    }
    if (!visible)
        PassFocusOn();
    ShowWindow(Window(), visible ? SW_SHOWNA : SW_HIDE);
}

void ControlWindow::Enable(bool enabled)
{
    if (!enabled)
        PassFocusOn();
    EnableWindow(Window(), enabled);
}

void ControlWindow::UseFont(const Font& font)
{
    font_ = font;
    // A window not on screen is drawn in the font when it shows.
    SendMessageW(Window(), WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(font, Dpi())), IsWindowVisible(Window()));
    FontApplied();
}

void ControlWindow::TakeFocus() { SetFocus(Window()); }

bool ControlWindow::Focused() const { return GetFocus() == Window(); }

void ControlWindow::Raise(bool front)
{
    // At once, placed or not: the order asked for is the order the window keeps.
    frontOnPlace_ = false;
    SetWindowPos(Window(), front ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ControlWindow::SetSunkenFrame(bool on)
{
    if (on == sunken_)
        return;
    sunken_ = on;
    if (awaitingPlace_)
        return;
    SetWindowPos(Window(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void ControlWindow::PaintSunkenFrame(HDC windowDc) const
{
    RECT r{};
    GetWindowRect(Window(), &r);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    const int line = ToDevice(1, Dpi());
    // Two lines as Windows draws a sunken edge: the outer one shadow above and to the
    // left, highlight below and to the right; the inner one darker and lighter.
    const auto edge = [&](int inset, int topLeft, int bottomRight) {
        const int a = inset * line, b = a + line;
        const RECT bottom{a, h - b, w - a, h - a}, right{w - b, a, w - a, h - a};
        const RECT top{a, a, w - a, b}, left{a, a, b, h - a};
        FillRect(windowDc, &bottom, GetSysColorBrush(bottomRight));
        FillRect(windowDc, &right, GetSysColorBrush(bottomRight));
        FillRect(windowDc, &top, GetSysColorBrush(topLeft));
        FillRect(windowDc, &left, GetSysColorBrush(topLeft));
    };
    edge(0, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    edge(1, COLOR_3DDKSHADOW, COLOR_3DLIGHT);

    // Where two scroll bars meet, the square between their ends: Wine leaves its first
    // row and column of pixels unpainted.
    const LONG_PTR style = GetWindowLongPtrW(Window(), GWL_STYLE);
    if ((style & (WS_VSCROLL | WS_HSCROLL)) != (WS_VSCROLL | WS_HSCROLL))
        return;
    RECT client{};
    GetClientRect(Window(), &client);
    MapWindowPoints(Window(), HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    const int frame = ToDevice(SunkenFrameWidth, Dpi());
    const RECT corner{client.right - r.left, client.bottom - r.top, w - frame, h - frame};
    FillRect(windowDc, &corner, GetSysColorBrush(COLOR_BTNFACE));
}

void ControlWindow::PassFocusOn()
{
    const HWND focus = GetFocus();
    if (!focus || (focus != Window() && !IsChild(Window(), focus)))
        return;
    const auto& order = owner_.Parent().Controls().TabOrder();
    const auto at = std::find(order.begin(), order.end(), &owner_);
    // A control that has already left the collection stood where its TabIndex says.
    const std::size_t start =
        at != order.end() ? std::size_t(at - order.begin()) + 1 : std::size_t(std::max(0, owner_.TabIndex()));
    for (std::size_t step = 0; step < order.size(); ++step) {
        Control* next = order[(start + step) % order.size()];
        if (next != &owner_ && next->CanFocus() && next->Enabled() && next->IsShown()) {
            next->Peer().Focus();
            return;
        }
    }
    SetFocus(FormWindowOf(owner_));
}

LRESULT ControlWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        const bool betweenControls = WithinOneForm(Window(), reinterpret_cast<HWND>(wParam));
        const WeakRef<Control> self(&owner_);
        const LRESULT result = CallBase(message, wParam, lParam);
        if (self && betweenControls) {
            if (message == WM_SETFOCUS)
                owner_.FocusArrived();
            else
                owner_.FocusLeft();
        }
        return result;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        if (reportsMouse_)
            return MouseButton(message, wParam, lParam);
        break;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        // Windows before 10 (and 10 with "scroll inactive windows" off) sends the wheel to
        // the window with the focus: it goes on to the window of the form under the
        // pointer, as newer Windows sends it, so that the edit box open over a grid's cell
        // lets the grid scroll.
        if (const HWND under = WindowUnderPointer(Window(), lParam))
            return SendMessageW(under, message, wParam, lParam);
        break;
    case WM_NCCALCSIZE:
        if (sunken_) {
            // The frame first, then whatever the class takes inside it (the scroll bars).
            RECT& proposed = wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                                    : *reinterpret_cast<RECT*>(lParam);
            const int frame = ToDevice(SunkenFrameWidth, Dpi());
            proposed = {proposed.left + frame, proposed.top + frame, std::max(proposed.left + frame, proposed.right - frame),
                        std::max(proposed.top + frame, proposed.bottom - frame)};
        }
        break;
    case WM_NCPAINT:
    case WM_PRINT: {
        const LRESULT result = CallBase(message, wParam, lParam);
        if (!sunken_)
            return result;
        if (message == WM_PRINT) {
            if (lParam & PRF_NONCLIENT)
                PaintSunkenFrame(reinterpret_cast<HDC>(wParam));
        } else if (const HDC dc = GetWindowDC(Window())) {
            PaintSunkenFrame(dc);
            ReleaseDC(Window(), dc);
        }
        return result;
    }
    case WM_GETOBJECT: return AccessibleObjectRequested(wParam, lParam);
    case WM_CHAR: {
        const char16_t unit = char16_t(wParam);
        if (sys::IsHighSurrogate(unit)) {
            pendingHighSurrogate_ = unit;
            return 0;
        }
        std::u16string units(1, unit);
        if (sys::IsLowSurrogate(unit)) {
            // Half a character alone is never typed.
            if (!pendingHighSurrogate_)
                return 0;
            units.insert(units.begin(), pendingHighSurrogate_);
        }
        pendingHighSurrogate_ = 0;
        return CharactersArrived(units, lParam);
    }
    default: break;
    }
    return CallBase(message, wParam, lParam);
}

LRESULT ControlWindow::CharactersArrived(const std::u16string& units, LPARAM lParam)
{
    const WeakRef<Control> self(&owner_);
    const std::u16string typed = owner_.CharactersTyped(units);
    for (const char16_t unit : typed) {
        if (!self)
            break;
        CallBase(WM_CHAR, unit, lParam);
    }
    return 0;
}

LRESULT ControlWindow::MouseButton(UINT message, WPARAM wParam, LPARAM lParam)
{
    const WeakRef<Control> self(&owner_);
    const bool press = message != WM_LBUTTONUP && message != WM_RBUTTONUP && message != WM_MBUTTONUP;
    // A press gives the focus first, so that the control's MouseDown comes after its
    // GotFocus, whichever button it is.
    if (press && owner_.CanFocus() && GetFocus() != Window()) {
        SetFocus(Window());
        if (!self)
            return 0;
    }
    const std::int16_t button = MouseButtonOf(message);
    const std::int16_t shift = MouseShift(wParam);
    // From the control's corner, its frame included, where the message counts from the
    // client area's.
    RECT frame{};
    GetWindowRect(Window(), &frame);
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(Window(), &at);
    const double x = ToLogical(at.x - frame.left, Dpi());
    const double y = ToLogical(at.y - frame.top, Dpi());
    switch (message) {
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: owner_.DoubleClicked(); break;
    default:
        if (press)
            owner_.MouseWentDown(button, shift, x, y);
        else
            owner_.MouseWentUp(button, shift, x, y);
        break;
    }
    if (!self)
        return 0;
    return CallBase(message, wParam, lParam);
}

}  // namespace ui::win32
