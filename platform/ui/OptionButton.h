#pragma once

#include "platform/ui/Control.h"

namespace ui {

// An option (radio) button.
class OptionButton : public Control {
    Q_OBJECT
public:
    OptionButton(Form& form, Container& container, QString name, int index);

    QString TypeName() const override { return QStringLiteral("OptionButton"); }

    QString Caption() const;
    void setCaption(const QString& caption);
    bool Value() const;
    void setValue(bool value);
};

}  // namespace ui
