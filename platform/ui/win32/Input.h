#pragma once

#include "platform/ui/win32/WinApi.h"

#include <cstdint>

// The keys and buttons of Windows' input messages as the program's handlers receive them.
namespace ui::win32 {

// The shift state of the keyboard now (as the message being handled left it).
std::int16_t KeyboardShift();
// The shift state of a mouse message's key flags, with Alt from the keyboard.
std::int16_t MouseShift(WPARAM keys);
// The button of a WM_xBUTTONDOWN, UP or DBLCLK message.
std::int16_t MouseButtonOf(UINT message);

}  // namespace ui::win32
