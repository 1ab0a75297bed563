// Translation of Qt key events into the codes the program's key handlers receive:
// Windows virtual-key codes for KeyDown and character codes for KeyPress.
#include "platform/ui/Control.h"

#include <QKeyEvent>

namespace ui {

std::int16_t VirtualKeyCode(const QKeyEvent* event)
{
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return std::int16_t(key);  // 'A' to 'Z' are their own codes
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return std::int16_t(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return std::int16_t(112 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

std::int16_t ShiftState(const QKeyEvent* event)
{
    std::int16_t shift = 0;
    const auto mods = event->modifiers();
    if (mods & Qt::ShiftModifier || event->key() == Qt::Key_Backtab)
        shift |= vbShiftMask;
    if (mods & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (mods & Qt::AltModifier)
        shift |= vbAltMask;
    return shift;
}

std::int16_t KeyAsciiOf(const QKeyEvent* event)
{
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (event->modifiers() & Qt::AltModifier)
        return 0;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ctrl ? 10 : 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return ctrl ? 127 : 8;
    case Qt::Key_Delete: return 0;  // Delete edits; it types no character
    default: break;
    }
    if (ctrl)
        return key >= Qt::Key_A && key <= Qt::Key_Z ? std::int16_t(key - Qt::Key_A + 1) : 0;
    const QString text = event->text();
    if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
        return 0;
    // Characters beyond the 16-bit signed range wrap, as the classic runtime's codes do.
    return std::int16_t(text.at(0).unicode());
}

}  // namespace ui
