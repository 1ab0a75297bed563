#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>

class QKeyEvent;
class QMouseEvent;

namespace ui {
class Control;
}

namespace ui::qt {

// The shift state of a mouse event, as MouseDown and MouseUp carry it.
std::int16_t MouseShiftState(Qt::KeyboardModifiers modifiers);

// Watches a control's widget and reports what the user does to it (keys, mouse buttons,
// focus) to the control, which raises its events and says what the widget may still
// see. A key the control uses up, or whose characters a KeyPress handler refused,
// never reaches the widget; characters a handler changed reach it in their new form.
class InputFilter : public QObject {
    Q_OBJECT
public:
    InputFilter(Control& owner, QWidget& widget, bool reportsMouse = true);
    ~InputFilter() override;

    // Reports nothing more: the control is going.
    void Stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPressed(QKeyEvent* event);
    void MouseButton(QMouseEvent* event);

    Control& owner_;
    QPointer<QWidget> widget_;
    bool reportsMouse_;
    bool substituting_ = false;
};

}  // namespace ui::qt
