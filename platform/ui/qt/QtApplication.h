#pragma once

#include <QApplication>
#include <QPointer>

namespace ui::qt {

// The program's QApplication: Qt's event dispatch with a rule of the Windows input model
// on top. Two presses make a double click only when both land on the same widget, as
// Windows makes one only of two presses on one window: where the first click opened a
// widget under the pointer (the edit box over a grid's cell), the second press lands on
// it as a plain press, not as a double click that would select a word.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QPointer<QObject> lastPressed_;
};

}  // namespace ui::qt
