// The tests' driver on Win32: input through the system's input path (SendInput), as the
// keyboard and the mouse give it. Windows queues each key for the window that has the
// focus in the foreground window, and each button for the window under the pointer at that
// moment (or the one that captured the mouse); the program's own message loop takes them
// (key-down, translation into characters and dispatch as in a form's modal loop).
#include "tests/support/Driver.h"

#include "platform/system/Text.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/win32/Dpi.h"
#include "platform/ui/win32/MessageLoop.h"
#include "platform/ui/win32/NativeWindow.h"
#include "platform/ui/win32/WideText.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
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

// The mouse is the tests' alone: pointer input that the driver did not send is kept out.
// (Wine's desktop echoes the warps of its pointer that follow injected moves, as moves of
// its own, which would land, late, on whatever window was under the pointer before.)
LRESULT CALLBACK OnlyInjectedMouse(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && !(reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam)->flags & LLMHF_INJECTED))
        return 1;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Input as the keyboard and the mouse give it, through the system's input path.
void Send(const std::vector<INPUT>& inputs)
{
    static const HHOOK onlyInjected = SetWindowsHookExW(WH_MOUSE_LL, OnlyInjectedMouse, GetModuleHandleW(nullptr), 0);
    (void)onlyInjected;
    SendInput(UINT(inputs.size()), const_cast<INPUT*>(inputs.data()), sizeof(INPUT));
    // The input is queued for the program's thread; its own loop takes it from there.
    WaitFor([] { return HIWORD(GetQueueStatus(QS_INPUT)) == 0; }, 1000);
}

INPUT KeyInput(WORD virtualKey, bool up, bool extended = false)
{
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = virtualKey;
    in.ki.wScan = WORD(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return in;
}

// A character typed without a key of its own, as an input method or an on-screen
// keyboard types it: a key-down of VK_PACKET that translates into that UTF-16 unit.
INPUT UnitInput(char16_t unit, bool up)
{
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wScan = unit;
    in.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return in;
}

// The input with Shift, Ctrl and Alt held down around it, as the shift state says.
std::vector<INPUT> WithModifiers(std::int16_t shift, const std::vector<INPUT>& inner)
{
    std::vector<WORD> held;
    if (shift & ui::vbShiftMask)
        held.push_back(VK_SHIFT);
    if (shift & ui::vbCtrlMask)
        held.push_back(VK_CONTROL);
    if (shift & ui::vbAltMask)
        held.push_back(VK_MENU);
    std::vector<INPUT> all;
    for (const WORD key : held)
        all.push_back(KeyInput(key, false));
    all.insert(all.end(), inner.begin(), inner.end());
    for (auto key = held.rbegin(); key != held.rend(); ++key)
        all.push_back(KeyInput(*key, true));
    return all;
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

void PressKey(WORD keyCode, std::int16_t shift, bool extended)
{
    Send(WithModifiers(shift, {KeyInput(keyCode, false, extended), KeyInput(keyCode, true, extended)}));
}

// The screen point of a point of the control, in logical pixels from its top-left corner.
POINT ScreenPoint(const ui::Control& control, int x, int y)
{
    const HWND window = WindowOf(control);
    const UINT dpi = ui::win32::DpiOf(window);
    RECT frame{};
    GetWindowRect(window, &frame);
    return {frame.left + ToDevice(x, dpi), frame.top + ToDevice(y, dpi)};
}

// The pointer moved to a screen point. An absolute move counts in 65536ths of the
// virtual screen; rounded up, it lands on the pixel.
INPUT PointerTo(POINT screen)
{
    const LONGLONG left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const LONGLONG width = std::max(1, GetSystemMetrics(SM_CXVIRTUALSCREEN));
    const LONGLONG height = std::max(1, GetSystemMetrics(SM_CYVIRTUALSCREEN));
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = LONG(((screen.x - left) * 65536 + width - 1) / width);
    in.mi.dy = LONG(((screen.y - top) * 65536 + height - 1) / height);
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    return in;
}

// The button going down or up at the screen point: a mouse's report carries where it is
// with each button's change, and Windows takes the point from it.
INPUT ButtonInput(POINT screen, std::int16_t button, bool up, DWORD time)
{
    INPUT in = PointerTo(screen);
    switch (button) {
    case ui::vbRightButton: in.mi.dwFlags |= up ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_RIGHTDOWN; break;
    case ui::vbMiddleButton: in.mi.dwFlags |= up ? MOUSEEVENTF_MIDDLEUP : MOUSEEVENTF_MIDDLEDOWN; break;
    default: in.mi.dwFlags |= up ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN; break;
    }
    in.mi.time = time;
    return in;
}

// The time a press is given. Windows makes a double click of two presses of a button on
// one window, close together, the second less than the double-click time after the
// first. A press near the one before, soon after it, is given a time before that one's,
// so that presses in a row stay single as a user's unhurried clicks do; the second press
// of a double click comes just after the first, however long the program took between.
class PressClock {
public:
    DWORD Press(POINT at, std::int16_t button, bool secondOfDouble)
    {
        const DWORD now = GetTickCount();
        DWORD time = now;
        if (secondOfDouble)
            time = last_ + 1;
        else if (pressed_ && button == button_ && std::abs(at.x - at_.x) <= GetSystemMetrics(SM_CXDOUBLECLK)
                 && std::abs(at.y - at_.y) <= GetSystemMetrics(SM_CYDOUBLECLK)
                 && LONG(now - last_) <= LONG(GetDoubleClickTime()))
            time = last_ - 1;
        pressed_ = true;
        last_ = time;
        at_ = at;
        button_ = button;
        return time;
    }
    // A release goes with its press.
    DWORD Release() const { return last_; }

private:
    bool pressed_ = false;
    DWORD last_ = 0;
    POINT at_{};
    std::int16_t button_ = 0;
};

PressClock& Clock()
{
    static PressClock clock;
    return clock;
}

// The pointer moved to the screen point, then the button pressed there (or the second
// press of a double click).
std::vector<INPUT> PressAt(POINT screen, std::int16_t button, bool secondOfDouble = false)
{
    return {PointerTo(screen), ButtonInput(screen, button, false, Clock().Press(screen, button, secondOfDouble))};
}

std::vector<INPUT> ReleaseAt(POINT screen, std::int16_t button)
{
    return {PointerTo(screen), ButtonInput(screen, button, true, Clock().Release())};
}

std::vector<INPUT> Joined(std::vector<INPUT> first, const std::vector<INPUT>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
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

// The geometry of one of a window's scroll bars on the screen, in device pixels along
// the bar: where it starts, how long it is, its arrows and its thumb.
struct BarGeometry {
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
void DragOnBar(POINT from, POINT to)
{
    Send(Joined(PressAt(from, ui::vbLeftButton), ReleaseAt(to, ui::vbLeftButton)));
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
    // A click in the middle of the caption's close button, found where the window says it
    // is along the middle of the caption.
    const HWND window = WindowOf(form);
    RECT frame{};
    GetWindowRect(window, &frame);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    const int y = (frame.top + client.y) / 2;
    const auto isClose = [&](int x) { return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE; };
    int right = frame.right - 1;
    while (right > frame.left && !isClose(right))
        --right;
    int left = right;
    while (left > frame.left && isClose(left - 1))
        --left;
    const POINT button{(left + right) / 2, y};
    Send(Joined(PressAt(button, ui::vbLeftButton), ReleaseAt(button, ui::vbLeftButton)));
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
    Send(WithModifiers(shift, PressAt(ScreenPoint(control, x, y), button)));
}

void Release(ui::Control& control, int x, int y, std::int16_t button, std::int16_t shift)
{
    Send(WithModifiers(shift, ReleaseAt(ScreenPoint(control, x, y), button)));
}

void Click(ui::Control& control, int x, int y, std::int16_t button, std::int16_t shift)
{
    const POINT at = ScreenPoint(control, x, y);
    Send(WithModifiers(shift, Joined(PressAt(at, button), ReleaseAt(at, button))));
}

void DoubleClick(ui::Control& control, int x, int y)
{
    // The first click is the program's to act on before the second press comes: that
    // press lands on whatever window is under the pointer then.
    const POINT at = ScreenPoint(control, x, y);
    Send(Joined(PressAt(at, ui::vbLeftButton), ReleaseAt(at, ui::vbLeftButton)));
    Send(Joined(PressAt(at, ui::vbLeftButton, true), ReleaseAt(at, ui::vbLeftButton)));
}

void MoveTo(ui::Control& control, int x, int y)
{
    Send({PointerTo(ScreenPoint(control, x, y))});
}

void Wheel(ui::Control& control, int x, int y, int delta)
{
    INPUT wheel{};
    wheel.type = INPUT_MOUSE;
    wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
    wheel.mi.mouseData = DWORD(delta);
    Send({PointerTo(ScreenPoint(control, x, y)), wheel});
}

void Key(std::int16_t keyCode, std::int16_t shift) { PressKey(WORD(keyCode), shift, IsExtendedKey(keyCode)); }

void KeypadEnter() { PressKey(VK_RETURN, 0, true); }

void Type(std::u16string_view text)
{
    // One key at a time, each to the window that has the focus as it comes: typing on the
    // grid opens the edit box, which takes the keys after it.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool letterOrDigit = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (letterOrDigit) {
            // The key of a US keyboard that types it, with Shift for a capital.
            const SHORT key = VkKeyScanW(wchar_t(c));
            PressKey(WORD(LOBYTE(key)), (HIBYTE(key) & 1) ? ui::vbShiftMask : 0, false);
            continue;
        }
        // Any other character as an input method types it; both halves of a character
        // outside the 16-bit range in a row.
        std::vector<INPUT> units{UnitInput(c, false), UnitInput(c, true)};
        if (sys::IsHighSurrogate(c) && i + 1 < text.size()) {
            units.push_back(UnitInput(text[i + 1], false));
            units.push_back(UnitInput(text[++i], true));
        }
        Send(units);
    }
}

void Paste(std::u16string_view text)
{
    const HWND owner = GetFocus();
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
    DragOnBar(arrow, arrow);
}

void ClickScrollTrough(ui::Control& control, bool vertical, bool forward)
{
    BarGeometry bar{};
    if (!GeometryOf(control, vertical, bar))
        return;
    const int offset = forward ? (bar.thumbBottom + bar.length - bar.arrow) / 2 : (bar.arrow + bar.thumbTop) / 2;
    const POINT trough = AlongBar(bar, offset);
    DragOnBar(trough, trough);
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
    DragOnBar(grip, AlongBar(bar, (bar.thumbTop + bar.thumbBottom) / 2 + top - bar.thumbTop));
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
