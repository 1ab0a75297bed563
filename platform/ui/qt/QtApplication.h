#pragma once

#include <QApplication>
#include <QPointer>

namespace ui::qt {

// The program's QApplication: Qt's event dispatch with two rules of the Windows input
// model on top.
// - No exception goes on into Qt's code: whatever an event's handling throws is reported
//   here as a run-time error that reached the top.
// - Two presses make a double click only when both land on the same widget, as Windows
//   makes one only of two presses on one window: where the first click opened a widget
//   under the pointer (the edit box over a grid's cell), the second press lands on it as
//   a plain press, not as a double click that would select a word.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool Dispatch(QObject* receiver, QEvent* event);

    QPointer<QObject> lastPressed_;
};

}  // namespace ui::qt
