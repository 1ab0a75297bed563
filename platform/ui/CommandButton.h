#pragma once

#include "platform/ui/Control.h"

namespace ui {

// A push button. The default button is clicked by Enter and the cancel button by Escape,
// from any control of the form; a click by key first takes the focus, as a mouse click
// does, so the control that had it sees LostFocus before the Click.
class CommandButton : public Control {
    Q_OBJECT
public:
    CommandButton(Form& form, Container& container, QString name, int index);

    QString TypeName() const override { return QStringLiteral("CommandButton"); }

    QString Caption() const;
    void setCaption(const QString& caption);
    bool Default() const { return default_; }
    void setDefault(bool isDefault) { default_ = isDefault; }
    bool Cancel() const { return cancel_; }
    void setCancel(bool isCancel) { cancel_ = isCancel; }

    void ClickByKey();

private:
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace ui
