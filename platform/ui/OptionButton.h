/*
 * Declares the option button control, with its type name and radio-button role. It exposes a
 * caption that the control keeps itself and a boolean value that is read from and written to its
 * peer.
 */
#pragma once

#include "platform/ui/Control.h"

namespace ui {

// An option (radio) button.
class OptionButton : public Control {
public:
    OptionButton(Form& form, Container& container, std::u16string name, int index);

    std::u16string TypeName() const override { return u"OptionButton"; }
    AccessibleRole Role() const override { return AccessibleRole::RadioButton; }

    const std::u16string& Caption() const { return caption_; }
    void setCaption(const std::u16string& caption);
    bool Value() const;
    void setValue(bool value);

private:
    std::u16string caption_;
};

}  // namespace ui
