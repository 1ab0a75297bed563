/*
 * Turns a control's Qt widget events into the shared control's focus, key and mouse calls, through
 * an event filter installed on construction and removed by Stop or the destructor. Focus moves
 * between windows or into pop-ups are dropped. A key press goes first to KeyWentDown, then its
 * characters go to CharactersTyped. The answers decide whether the widget sees the key, nothing,
 * or a substitute with changed characters. A handler may destroy the control, so a WeakRef is
 * checked after each call before the owner is touched again.
 */
#include "platform/ui/qt/InputFilter.h"

#include "platform/ui/Control.h"
#include "platform/ui/qt/QtKeys.h"
#include "platform/ui/qt/QtText.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace ui::qt {

namespace {
// Focus moving between the program's windows and the rest of the desktop, or into a
// pop-up menu, is not a focus change between controls.
bool IsControlFocusChange(const QEvent* event)
{
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

std::int16_t ButtonOf(const QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}
}  // namespace

std::int16_t MouseShiftState(Qt::KeyboardModifiers modifiers)
{
    // Modifiers are OR'd into one mask, so Shift with Ctrl gives vbShiftMask | vbCtrlMask.
    std::int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= vbAltMask;
    return shift;
}

InputFilter::InputFilter(Control& owner, QWidget& widget, bool reportsMouse)
    : owner_(owner), widget_(&widget), reportsMouse_(reportsMouse)
{
    widget_->installEventFilter(this);
}

InputFilter::~InputFilter() { Stop(); }

void InputFilter::Stop()
{
    // widget_ is a QPointer and reads null once the widget is gone. Stop may therefore run twice,
    // from the owner and from the destructor.
    if (widget_)
        widget_->removeEventFilter(this);
    widget_ = nullptr;
}

bool InputFilter::eventFilter(QObject* watched, QEvent* event)
{
    // The substitute event sent by KeyPressed passes back through this filter. substituting_ lets
    // it go straight to the widget without raising the control's key events again.
    if (!widget_ || watched != widget_ || substituting_)
        return false;
    // Focus, key-release and mouse events are reported but return false, so the widget still
    // receives them.
    switch (event->type()) {
    case QEvent::FocusIn:
        if (IsControlFocusChange(event))
            owner_.FocusArrived();
        return false;
    case QEvent::FocusOut:
        if (IsControlFocusChange(event))
            owner_.FocusLeft();
        return false;
    case QEvent::KeyPress:
        return KeyPressed(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        owner_.KeyWentUp(VirtualKeyCode(key), ShiftState(key));
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (reportsMouse_)
            MouseButton(static_cast<QMouseEvent*>(event));
        return false;
    default:
        return false;
    }
}

bool InputFilter::KeyPressed(QKeyEvent* event)
{
    const WeakRef<Control> self(&owner_);
    const bool isTab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // True consumes the key: either a KeyDown handler used it up, or the control is gone.
    if (owner_.KeyWentDown(VirtualKeyCode(event), ShiftState(event)) || !self)
        return true;
    const std::u16string characters = CharactersOf(event);
    if (!characters.empty()) {
        const std::u16string typed = owner_.CharactersTyped(characters);
        // An empty result means a KeyPress handler refused every character, so the key is
        // swallowed.
        if (!self || typed.empty())
            return true;
        if (typed != characters) {
            // A handler put other characters in KeyAscii: the widget types those.
            QKeyEvent substitute(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ToQString(typed));
            substituting_ = true;
            QCoreApplication::sendEvent(widget_, &substitute);
            substituting_ = false;
            return true;
        }
    }
    // Tab never reaches Qt's own focus chain: where no other control took it, it stays here.
    return isTab;
}

void InputFilter::MouseButton(QMouseEvent* event)
{
    const std::int16_t button = ButtonOf(event);
    const std::int16_t shift = MouseShiftState(event->modifiers());
    const QPointF at = event->position();
    switch (event->type()) {
    case QEvent::MouseButtonPress: owner_.MouseWentDown(button, shift, at.x(), at.y()); break;
    case QEvent::MouseButtonRelease: owner_.MouseWentUp(button, shift, at.x(), at.y()); break;
    // Only press, release and double-click reach this method, so the default case is the double
    // click.
    default: owner_.DoubleClicked(); break;
    }
}

}  // namespace ui::qt
