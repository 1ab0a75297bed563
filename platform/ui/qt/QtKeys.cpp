// Translation of Qt key events into the codes the program's key handlers receive:
// Windows virtual-key codes for KeyDown and character codes for KeyPress.
#include "platform/ui/qt/QtKeys.h"

#include "platform/ui/Keys.h"
#include "platform/ui/qt/QtText.h"

namespace ui::qt {

// Qt's codes for letters and digits equal their ASCII codes, which the Windows codes share.
// Function keys are offset from F1, so Key_F5 gives vbKeyF1 + 4.
std::int16_t VirtualKeyCode(const QKeyEvent* event)
{
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return std::int16_t(key);  // 'A' to 'Z' are their own codes
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return std::int16_t(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return std::int16_t(vbKeyF1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab, and it is still the Tab key.
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    // Any key not listed gives 0.
    default: return 0;
    }
}

std::int16_t ShiftState(const QKeyEvent* event)
{
    std::int16_t shift = 0;
    const auto mods = event->modifiers();
    // Backtab counts as shifted, so Shift+Tab reads as Tab with the Shift mask whatever modifiers
    // Qt reports.
    if (mods & Qt::ShiftModifier || event->key() == Qt::Key_Backtab)
        shift |= vbShiftMask;
    if (mods & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (mods & Qt::AltModifier)
        shift |= vbAltMask;
    return shift;
}

std::u16string CharactersOf(const QKeyEvent* event)
{
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Any key with Alt types nothing.
    if (event->modifiers() & Qt::AltModifier)
        return {};
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return u"\t";
    case Qt::Key_Return:
    // Ctrl+Enter types a line feed and plain Enter a carriage return. Ctrl+Backspace types 127 and
    // plain Backspace types 8.
    case Qt::Key_Enter: return ctrl ? u"\n" : u"\r";
    case Qt::Key_Escape: return u"\x1B";
    case Qt::Key_Backspace: return ctrl ? u"\x7F" : u"\b";
    case Qt::Key_Delete: return {};  // Delete edits; it types no character
    default: break;
    }
    // With Ctrl, only a letter types a character, its control code: Ctrl+C gives 'C' - 'A' + 1 =
    // 3. Ctrl with any other key types nothing.
    if (ctrl)
        return key >= Qt::Key_A && key <= Qt::Key_Z ? std::u16string(1, char16_t(key - Qt::Key_A + 1)) : std::u16string();
    const QString text = event->text();
    // Text that begins with a control character or 127 is dropped, so keys whose characters are
    // not handled above type nothing.
    if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
        return {};
    return FromQString(text);
}

}  // namespace ui::qt
