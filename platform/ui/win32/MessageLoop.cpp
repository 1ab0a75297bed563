#include "platform/ui/win32/MessageLoop.h"

#include "platform/system/Application.h"
#include "platform/ui/Control.h"
#include "platform/ui/WeakRef.h"
#include "platform/ui/win32/Input.h"
#include "platform/ui/win32/NativeWindow.h"

namespace ui::win32 {

namespace {
// A key that types a character of no key of its own (input methods, pasted input) has
// no virtual-key code the program's handlers know.
std::int16_t KeyCodeOf(WPARAM virtualKey) { return virtualKey == VK_PACKET ? 0 : std::int16_t(virtualKey); }

// Ctrl+Backspace types Delete (127) in Windows' keyboard layouts; Wine's types a
// Backspace, so the character is made here, the same on both.
bool IsControlBackspace(const MSG& msg)
{
    return msg.message == WM_KEYDOWN && msg.wParam == VK_BACK && GetKeyState(VK_CONTROL) < 0
        && GetKeyState(VK_MENU) >= 0;
}
}  // namespace

bool PreTranslate(const MSG& msg)
{
    const bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    const bool up = msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP;
    if (!down && !up)
        return false;
    Control* control = ControlOf(msg.hwnd);
    if (!control)
        return false;
    const WeakRef<Control> self(control);
    if (down) {
        const bool used = control->KeyWentDown(KeyCodeOf(msg.wParam), KeyboardShift());
        return used || !self;
    }
    control->KeyWentUp(KeyCodeOf(msg.wParam), KeyboardShift());
    return !self;
}

void Deliver(const MSG& msg)
{
    // The key handling runs here, in the loop, outside any window procedure: what it
    // throws is reported here, as the window procedure reports what it throws.
    try {
        if (PreTranslate(msg))
            return;
    } catch (...) {
        sys::ReportCurrentException();
        return;
    }
    if (IsControlBackspace(msg))
        PostMessageW(msg.hwnd, WM_CHAR, 0x7F, msg.lParam);
    else
        TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

void ProcessPending()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(int(msg.wParam));
            return;
        }
        Deliver(msg);
    }
}

}  // namespace ui::win32
