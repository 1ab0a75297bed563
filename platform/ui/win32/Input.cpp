/*
 * Turns Windows' key state and mouse-message flags into the program's shift masks and button
 * codes. Alt is always read with GetKeyState, because a mouse message's key flags carry no Alt
 * bit.
 */
#include "platform/ui/win32/Input.h"

#include "platform/ui/Keys.h"

namespace ui::win32 {

namespace {
// GetKeyState is negative while the key is held down.
std::int16_t AltState() { return GetKeyState(VK_MENU) < 0 ? vbAltMask : 0; }
}  // namespace

std::int16_t KeyboardShift()
{
    std::int16_t shift = AltState();
    if (GetKeyState(VK_SHIFT) < 0)
        shift |= vbShiftMask;
    if (GetKeyState(VK_CONTROL) < 0)
        shift |= vbCtrlMask;
    return shift;
}

std::int16_t MouseShift(WPARAM keys)
{
    std::int16_t shift = AltState();
    if (keys & MK_SHIFT)
        shift |= vbShiftMask;
    if (keys & MK_CONTROL)
        shift |= vbCtrlMask;
    return shift;
}

std::int16_t MouseButtonOf(UINT message)
{
    switch (message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: return vbRightButton;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: return vbMiddleButton;
    // Any message not listed counts as the left button.
    default: return vbLeftButton;
    }
}

}  // namespace ui::win32
