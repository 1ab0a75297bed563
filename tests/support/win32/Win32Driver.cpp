// The tests' driver on Win32: input messages posted to the controls' windows, delivered
// through the program's own message loop (the same key handling as a form's modal loop).
#include "tests/support/Driver.h"

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/win32/Dpi.h"
#include "platform/ui/win32/MessageLoop.h"
#include "platform/ui/win32/NativeWindow.h"
#include "platform/ui/win32/WideText.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>
#include "platform/ui/win32/WinApi.h"

namespace drive {

namespace {

using ui::win32::ToDevice;

HWND WindowOf(const ui::Control& control)
{
    return dynamic_cast<const ui::win32::NativeWindow&>(control.Peer()).Window();
}

HWND WindowOf(const ui::Form& form) { return dynamic_cast<const ui::win32::NativeWindow&>(form.Peer()).Window(); }

int ToLogical(int device, UINT dpi) { return int(std::lround(ui::win32::ToLogical(device, dpi))); }

// The keyboard as the program reads it (GetKeyState, TranslateMessage) while a key or a
// button is pressed with Shift, Ctrl or Alt held; released again when it goes.
class HeldModifiers {
public:
    explicit HeldModifiers(std::int16_t shift)
    {
        GetKeyboardState(saved_);
        BYTE state[256];
        std::memcpy(state, saved_, sizeof(state));
        const auto hold = [&state](bool held, int key, int left) {
            state[key] = state[left] = held ? 0x80 : 0;
        };
        hold(shift & ui::vbShiftMask, VK_SHIFT, VK_LSHIFT);
        hold(shift & ui::vbCtrlMask, VK_CONTROL, VK_LCONTROL);
        hold(shift & ui::vbAltMask, VK_MENU, VK_LMENU);
        SetKeyboardState(state);
    }
    ~HeldModifiers() { SetKeyboardState(saved_); }
    HeldModifiers(const HeldModifiers&) = delete;
    HeldModifiers& operator=(const HeldModifiers&) = delete;

private:
    BYTE saved_[256];
};

WPARAM MouseKeys(std::int16_t shift)
{
    WPARAM keys = 0;
    if (shift & ui::vbShiftMask)
        keys |= MK_SHIFT;
    if (shift & ui::vbCtrlMask)
        keys |= MK_CONTROL;
    return keys;
}

// The window under a point of the control (the control's own, or a window inside it, such
// as a control in a picture box), and the point in that window's client area.
struct Target {
    HWND window;
    POINT client;
    POINT screen;
};

Target TargetAt(const ui::Control& control, int x, int y)
{
    const HWND window = WindowOf(control);
    const UINT dpi = ui::win32::DpiOf(window);
    RECT frame{};
    GetWindowRect(window, &frame);
    const POINT screen{frame.left + ToDevice(x, dpi), frame.top + ToDevice(y, dpi)};
    HWND target = window;
    for (;;) {
        POINT client = screen;
        ScreenToClient(target, &client);
        const HWND child = ChildWindowFromPointEx(target, client, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
        if (!child || child == target)
            break;
        target = child;
    }
    POINT client = screen;
    ScreenToClient(target, &client);
    return {target, client, screen};
}

// While a button is held, the window that captured the mouse on the press gets its moves
// and its release, wherever the pointer is.
Target CapturedOr(const ui::Control& control, int x, int y)
{
    Target t = TargetAt(control, x, y);
    if (const HWND captured = GetCapture()) {
        t.window = captured;
        t.client = t.screen;
        ScreenToClient(captured, &t.client);
    }
    return t;
}

void PostMouse(const Target& t, UINT message, WPARAM keys)
{
    PostMessageW(t.window, message, keys, MAKELPARAM(t.client.x, t.client.y));
    ProcessEvents();
}

struct ButtonMessages {
    UINT down, up, doubleClick;
    WPARAM held;
};

ButtonMessages MessagesOf(std::int16_t button)
{
    switch (button) {
    case ui::vbRightButton: return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, MK_RBUTTON};
    case ui::vbMiddleButton: return {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, MK_MBUTTON};
    default: return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, MK_LBUTTON};
    }
}

HWND FocusedWindow()
{
    const HWND focused = GetFocus();
    return focused ? focused : GetActiveWindow();
}

bool IsExtendedKey(std::int16_t keyCode)
{
    switch (keyCode) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE: return true;
    default: return false;
    }
}

// Runs the actions that Post queued, one message each, from whatever loop takes them.
constexpr UINT RunAction = WM_APP + 1;

LRESULT CALLBACK ActionWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != RunAction)
        return DefWindowProcW(window, message, wParam, lParam);
    const std::unique_ptr<std::function<void()>> action(reinterpret_cast<std::function<void()>*>(lParam));
    (*action)();
    return 0;
}

HWND ActionWindow()
{
    static const HWND window = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = ActionWindowProcedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"QRVN.TestActions";
        RegisterClassW(&wc);
        return CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    }();
    return window;
}

void PressKey(std::int16_t keyCode, std::int16_t shift, bool extended)
{
    const HeldModifiers held(shift);
    const bool alt = shift & ui::vbAltMask;
    const LPARAM scan = LPARAM(MapVirtualKeyW(UINT(keyCode), MAPVK_VK_TO_VSC)) << 16;
    const LPARAM flags = 1 | scan | (extended ? 1 << 24 : 0) | (alt ? 1 << 29 : 0);
    PostMessageW(FocusedWindow(), alt ? WM_SYSKEYDOWN : WM_KEYDOWN, WPARAM(keyCode), flags);
    ProcessEvents();
    PostMessageW(FocusedWindow(), alt ? WM_SYSKEYUP : WM_KEYUP, WPARAM(keyCode), flags | 3u << 30);
    ProcessEvents();
}

// The geometry of one of a window's scroll bars on the screen, in device pixels along
// the bar: where it starts, how long it is, its arrows and its thumb.
struct BarGeometry {
    HWND window;
    bool vertical;
    POINT middle;  // a point on the bar's middle line (x for a vertical bar, y otherwise)
    int start;     // the screen coordinate of its first pixel along its length
    int length;
    int arrow;
    int thumbTop;  // from `start`
    int thumbBottom;
    SCROLLINFO info;
};

bool GeometryOf(const ui::Control& control, bool vertical, BarGeometry& bar)
{
    const HWND window = WindowOf(control);
    SCROLLBARINFO sbi{};
    sbi.cbSize = sizeof(sbi);
    if (!(GetWindowLongPtrW(window, GWL_STYLE) & (vertical ? WS_VSCROLL : WS_HSCROLL))
        || !GetScrollBarInfo(window, vertical ? OBJID_VSCROLL : OBJID_HSCROLL, &sbi))
        return false;
    const RECT r = sbi.rcScrollBar;
    bar.window = window;
    bar.vertical = vertical;
    bar.middle = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    bar.start = vertical ? r.top : r.left;
    bar.length = vertical ? r.bottom - r.top : r.right - r.left;
    const int arrow = ui::win32::SystemMetric(vertical ? SM_CYVSCROLL : SM_CXHSCROLL, ui::win32::DpiOf(window));
    bar.arrow = std::min(arrow, bar.length / 2);
    bar.thumbTop = sbi.xyThumbTop;
    bar.thumbBottom = sbi.xyThumbBottom;
    bar.info.cbSize = sizeof(bar.info);
    bar.info.fMask = SIF_ALL;
    GetScrollInfo(window, vertical ? SB_VERT : SB_HORZ, &bar.info);
    return true;
}

POINT AlongBar(const BarGeometry& bar, int offset)
{
    return bar.vertical ? POINT{bar.middle.x, bar.start + offset} : POINT{bar.start + offset, bar.middle.y};
}

// A press on the bar at a screen point, the pointer moved to another, and released there:
// the window's own scroll bar handling tracks them, as it tracks the user's mouse.
void DragOnBar(const BarGeometry& bar, POINT from, POINT to)
{
    POINT client = to;
    ScreenToClient(bar.window, &client);
    const LPARAM at = MAKELPARAM(client.x, client.y);
    PostMessageW(bar.window, WM_NCLBUTTONDOWN, bar.vertical ? HTVSCROLL : HTHSCROLL, MAKELPARAM(from.x, from.y));
    PostMessageW(bar.window, WM_MOUSEMOVE, MK_LBUTTON, at);
    PostMessageW(bar.window, WM_LBUTTONUP, 0, at);
    ProcessEvents();
}

// Whether the whole of the window is on the screen: shown, and inside the client area of
// each window around it.
bool WhollyInView(HWND window)
{
    if (!IsWindowVisible(window))
        return false;
    RECT frame{};
    GetWindowRect(window, &frame);
    for (HWND parent = GetParent(window); parent; parent = GetParent(parent)) {
        RECT client{};
        GetClientRect(parent, &client);
        MapWindowPoints(parent, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
        RECT inside{};
        IntersectRect(&inside, &frame, &client);
        if (!EqualRect(&inside, &frame))
            return false;
    }
    return true;
}

int IconSize(HICON icon)
{
    ICONINFO info{};
    if (!GetIconInfo(icon, &info))
        return 0;
    BITMAP bitmap{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    for (HBITMAP b : {info.hbmColor, info.hbmMask})
        if (b)
            DeleteObject(b);
    return bitmap.bmWidth;
}

// A bitmap of 32 bits to the pixel, its rows from the top, selected into a memory DC.
class Canvas32 {
public:
    Canvas32(int width, int height) : dc_(CreateCompatibleDC(nullptr)), width_(width)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~Canvas32()
    {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas32(const Canvas32&) = delete;
    Canvas32& operator=(const Canvas32&) = delete;

    HDC Dc() const { return dc_; }
    std::uint32_t At(int x, int y) const
    {
        GdiFlush();
        return static_cast<const std::uint32_t*>(bits_)[std::size_t(y) * std::size_t(width_) + std::size_t(x)] & 0xFFFFFF;
    }

private:
    HDC dc_;
    int width_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    void* bits_ = nullptr;
};

// Whether any pixel of the icon shows: drawn on white and on black, it changes one.
bool ShowsAnything(HICON icon, int size)
{
    Canvas32 white(size, size), black(size, size);
    const RECT all{0, 0, size, size};
    FillRect(white.Dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FillRect(black.Dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    DrawIconEx(white.Dc(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    DrawIconEx(black.Dc(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (white.At(x, y) != 0xFFFFFF || black.At(x, y) != 0)
                return true;
    return false;
}

BOOL CALLBACK CountWindow(HWND, LPARAM counter)
{
    ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

enum class Source { Screen, Drawn };

// The window's pixels, from the screen or drawn afresh, a logical pixel at a time.
Picture PictureOf(HWND window, Source source)
{
    const UINT dpi = ui::win32::DpiOf(window);
    RECT r{};
    GetWindowRect(window, &r);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    Canvas32 copy(width, height);
    if (source == Source::Screen) {
        const HDC shown = GetWindowDC(window);
        BitBlt(copy.Dc(), 0, 0, width, height, shown, 0, 0, SRCCOPY);
        ReleaseDC(window, shown);
    } else {
        PrintWindow(window, copy.Dc(), 0);
    }
    Picture picture{ToLogical(width, dpi), ToLogical(height, dpi), {}};
    picture.Pixels.reserve(std::size_t(picture.Width * picture.Height));
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            const std::uint32_t p =
                copy.At(std::min(width - 1, int(x * dpi / 96)), std::min(height - 1, int(y * dpi / 96)));
            picture.Pixels.push_back({std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)});
        }
    return picture;
}

}  // namespace

void Post(std::function<void()> action)
{
    PostMessageW(ActionWindow(), RunAction, 0, reinterpret_cast<LPARAM>(new std::function<void()>(std::move(action))));
}

bool ShowAndActivate(ui::Form& form)
{
    form.Show();
    const HWND window = WindowOf(form);
    if (!IsWindowVisible(window))
        return false;
    SetForegroundWindow(window);
    SetActiveWindow(window);
    return WaitFor([window] { return GetActiveWindow() == window && GetForegroundWindow() == window; });
}

void CloseByTitleBar(ui::Form& form)
{
    PostMessageW(WindowOf(form), WM_SYSCOMMAND, SC_CLOSE, 0);
    ProcessEvents();
}

ui::Form* ActiveForm()
{
    const HWND active = GetActiveWindow();
    return active ? ui::Form::FromHandle(std::uint32_t(reinterpret_cast<std::uintptr_t>(active))) : nullptr;
}

void ProcessEvents() { ui::win32::ProcessPending(); }

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        ProcessEvents();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

void Press(ui::Control& control, int x, int y, std::int16_t button, std::int16_t shift)
{
    const HeldModifiers held(shift);
    const ButtonMessages m = MessagesOf(button);
    PostMouse(TargetAt(control, x, y), m.down, m.held | MouseKeys(shift));
}

void Release(ui::Control& control, int x, int y, std::int16_t button, std::int16_t shift)
{
    const HeldModifiers held(shift);
    PostMouse(CapturedOr(control, x, y), MessagesOf(button).up, MouseKeys(shift));
}

void Click(ui::Control& control, int x, int y, std::int16_t button, std::int16_t shift)
{
    // The control may be gone after the press: the release goes where the press went.
    const HeldModifiers held(shift);
    const ButtonMessages m = MessagesOf(button);
    const Target t = TargetAt(control, x, y);
    PostMouse(t, m.down, m.held | MouseKeys(shift));
    PostMouse(t, m.up, MouseKeys(shift));
}

void DoubleClick(ui::Control& control, int x, int y)
{
    const Target t = TargetAt(control, x, y);
    PostMouse(t, WM_LBUTTONDOWN, MK_LBUTTON);
    PostMouse(t, WM_LBUTTONUP, 0);
    PostMouse(t, WM_LBUTTONDBLCLK, MK_LBUTTON);
    PostMouse(t, WM_LBUTTONUP, 0);
}

void MoveTo(ui::Control& control, int x, int y, bool leftHeld)
{
    const Target t = leftHeld ? CapturedOr(control, x, y) : TargetAt(control, x, y);
    PostMouse(t, WM_MOUSEMOVE, leftHeld ? MK_LBUTTON : 0);
}

void Wheel(ui::Control& control, int x, int y, int delta)
{
    const Target t = TargetAt(control, x, y);
    PostMessageW(t.window, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(delta))), MAKELPARAM(t.screen.x, t.screen.y));
    ProcessEvents();
}

void Key(std::int16_t keyCode, std::int16_t shift) { PressKey(keyCode, shift, IsExtendedKey(keyCode)); }

void KeypadEnter() { PressKey(VK_RETURN, 0, true); }

void Type(std::u16string_view text)
{
    // Each character to the window that has the focus as it comes: typing on the grid
    // opens the edit box, which takes the characters after it.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size();
        const HWND target = FocusedWindow();
        PostMessageW(target, WM_CHAR, text[i], 1);
        if (pair)
            PostMessageW(target, WM_CHAR, text[++i], 1);
        ProcessEvents();
    }
}

void Paste(std::u16string_view text)
{
    const HWND owner = FocusedWindow();
    if (OpenClipboard(owner)) {
        EmptyClipboard();
        if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t))) {
            auto* chars = static_cast<char16_t*>(GlobalLock(memory));
            std::memcpy(chars, text.data(), text.size() * sizeof(char16_t));
            chars[text.size()] = 0;
            GlobalUnlock(memory);
            if (!SetClipboardData(CF_UNICODETEXT, memory))
                GlobalFree(memory);
        }
        CloseClipboard();
    }
    Key('V', ui::vbCtrlMask);
}

void ClickScrollArrow(ui::Control& control, bool vertical, bool forward)
{
    BarGeometry bar{};
    if (!GeometryOf(control, vertical, bar))
        return;
    const POINT arrow = AlongBar(bar, forward ? bar.length - bar.arrow / 2 - 1 : bar.arrow / 2);
    DragOnBar(bar, arrow, arrow);
}

void ClickScrollTrough(ui::Control& control, bool vertical, bool forward)
{
    BarGeometry bar{};
    if (!GeometryOf(control, vertical, bar))
        return;
    const int offset = forward ? (bar.thumbBottom + bar.length - bar.arrow) / 2 : (bar.arrow + bar.thumbTop) / 2;
    const POINT trough = AlongBar(bar, offset);
    DragOnBar(bar, trough, trough);
}

void DragScrollThumb(ui::Control& control, bool vertical, int value)
{
    BarGeometry bar{};
    if (!GeometryOf(control, vertical, bar))
        return;
    // The thumb runs between the arrows; its top stands in proportion to the value.
    const int page = std::max(1, int(bar.info.nPage));
    const int range = std::max(1, bar.info.nMax - page + 1 - bar.info.nMin);
    const int travel = bar.length - 2 * bar.arrow - (bar.thumbBottom - bar.thumbTop);
    const int top = bar.arrow + int(std::lround(double(value - bar.info.nMin) * travel / range));
    const POINT grip = AlongBar(bar, (bar.thumbTop + bar.thumbBottom) / 2);
    DragOnBar(bar, grip, AlongBar(bar, (bar.thumbTop + bar.thumbBottom) / 2 + top - bar.thumbTop));
}

ui::PixelRect NativeBounds(const ui::Control& control)
{
    const HWND window = WindowOf(control);
    const UINT dpi = ui::win32::DpiOf(window);
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return {ToLogical(r.left, dpi), ToLogical(r.top, dpi), ToLogical(r.right - r.left, dpi),
            ToLogical(r.bottom - r.top, dpi)};
}

ui::PixelRect NativeBoundsInForm(const ui::Control& control)
{
    const HWND window = WindowOf(control);
    const UINT dpi = ui::win32::DpiOf(window);
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(HWND_DESKTOP, WindowOf(control.Parent()), reinterpret_cast<POINT*>(&r), 2);
    return {ToLogical(r.left, dpi), ToLogical(r.top, dpi), ToLogical(r.right - r.left, dpi),
            ToLogical(r.bottom - r.top, dpi)};
}

bool NativeVisible(const ui::Control& control) { return IsWindowVisible(WindowOf(control)); }

bool NativeInFront(const ui::Control& front, const ui::Control& behind)
{
    // Siblings follow one another from the front to the back.
    const HWND target = WindowOf(behind);
    for (HWND next = GetWindow(WindowOf(front), GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT))
        if (next == target)
            return true;
    return false;
}

ui::PixelSize NativeClientSize(const ui::Form& form)
{
    const HWND window = WindowOf(form);
    const UINT dpi = ui::win32::DpiOf(window);
    RECT r{};
    GetClientRect(window, &r);
    return {ToLogical(r.right, dpi), ToLogical(r.bottom, dpi)};
}

std::u16string NativeCaption(const ui::Form& form)
{
    wchar_t title[512] = {};
    const int length = GetWindowTextW(WindowOf(form), title, 512);
    return ui::win32::FromWide(title, std::size_t(length));
}

std::vector<int> NativeIconSizes(const ui::Form& form)
{
    // The window's own icons, or in their place those of its window class, which Windows
    // shows when the window has none; in logical pixels, as the icon's pictures are made
    // for 96 dpi.
    const HWND window = WindowOf(form);
    std::vector<int> sizes;
    for (const auto& [kind, ofClass] : {std::pair{ICON_SMALL, GCLP_HICONSM}, std::pair{ICON_BIG, GCLP_HICON}}) {
        auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, kind, 0));
        if (!icon)
            icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, ofClass));
        const int size = icon ? IconSize(icon) : 0;
        if (size > 0 && ShowsAnything(icon, size))
            sizes.push_back(ToLogical(size, ui::win32::DpiOf(window)));
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

bool NativeVisible(const ui::Form& form) { return IsWindowVisible(WindowOf(form)); }

ui::PixelRect NativeWindowBounds(const ui::Form& form)
{
    const HWND window = WindowOf(form);
    const UINT dpi = ui::win32::DpiOf(window);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    RECT r{};
    GetClientRect(window, &r);
    return {ToLogical(origin.x, dpi), ToLogical(origin.y, dpi), ToLogical(r.right, dpi), ToLogical(r.bottom, dpi)};
}

int NativeWindowCount(const ui::Form& form)
{
    int count = 0;
    EnumChildWindows(WindowOf(form), CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

ui::PixelRect NativeClientArea(const ui::Control& control)
{
    const HWND window = WindowOf(control);
    const UINT dpi = ui::win32::DpiOf(window);
    RECT frame{};
    GetWindowRect(window, &frame);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    RECT r{};
    GetClientRect(window, &r);
    return {ToLogical(origin.x - frame.left, dpi), ToLogical(origin.y - frame.top, dpi), ToLogical(r.right, dpi),
            ToLogical(r.bottom, dpi)};
}

ScrollBar NativeScrollBar(const ui::Control& control, bool vertical)
{
    const HWND window = WindowOf(control);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(window, vertical ? SB_VERT : SB_HORZ, &info))
        return {};
    const bool shown = GetWindowLongPtrW(window, GWL_STYLE) & (vertical ? WS_VSCROLL : WS_HSCROLL);
    // The window's range ends a page past the last value; the control's values end there.
    const int page = int(info.nPage);
    return {shown, info.nMin, info.nMax - std::max(page, 1) + 1, page, info.nPos};
}

Picture Capture(const ui::Control& control)
{
    const HWND window = WindowOf(control);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ProcessEvents();
    // What the screen shows of a control wholly in view; a control outside its form's
    // client area (or hidden behind its container's edge) draws itself for the picture.
    return PictureOf(window, WhollyInView(window) ? Source::Screen : Source::Drawn);
}

Picture CaptureScreen(const ui::Control& control) { return PictureOf(WindowOf(control), Source::Screen); }

}  // namespace drive
