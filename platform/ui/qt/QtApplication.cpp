#include "platform/ui/qt/QtApplication.h"

#include "platform/system/Application.h"

#include <QMouseEvent>
#include <QWidget>

namespace ui::qt {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return Dispatch(receiver, event);
    } catch (...) {
        sys::ReportCurrentException();
        return true;
    }
}

bool Application::Dispatch(QObject* receiver, QEvent* event)
{
    // Qt hands a widget each mouse event on its own, after the window got it first.
    if (!receiver->isWidgetType())
        return QApplication::notify(receiver, event);
    if (event->type() == QEvent::MouseButtonPress) {
        lastPressed_ = receiver;
    } else if (event->type() == QEvent::MouseButtonDblClick && receiver != lastPressed_) {
        const auto* doubleClick = static_cast<QMouseEvent*>(event);
        QMouseEvent press(QEvent::MouseButtonPress, doubleClick->position(), doubleClick->scenePosition(),
                          doubleClick->globalPosition(), doubleClick->button(), doubleClick->buttons(),
                          doubleClick->modifiers(), doubleClick->pointingDevice());
        press.setTimestamp(doubleClick->timestamp());
        // Qt gives the focus on a press only for the window system's own events.
        auto* widget = static_cast<QWidget*>(receiver);
        if (widget->focusPolicy() & Qt::ClickFocus)
            widget->setFocus(Qt::MouseFocusReason);
        const bool handled = Dispatch(receiver, &press);
        event->setAccepted(press.isAccepted());
        return handled;
    }
    return QApplication::notify(receiver, event);
}

}  // namespace ui::qt
