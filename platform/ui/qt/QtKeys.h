#pragma once

#include <QKeyEvent>
#include <cstdint>
#include <string>

namespace ui::qt {

// Windows virtual-key code and shift state of a Qt key event.
std::int16_t VirtualKeyCode(const QKeyEvent* event);
std::int16_t ShiftState(const QKeyEvent* event);
// The characters a key types, as KeyPress receives them: its text, or the control code
// of Tab, Enter, Escape, Backspace and Ctrl with a letter (nothing for a key that types
// nothing, Delete included).
std::u16string CharactersOf(const QKeyEvent* event);

}  // namespace ui::qt
