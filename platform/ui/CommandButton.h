#pragma once

#include "platform/ui/Control.h"

namespace ui {

// A push button. The default button is clicked by Enter and the cancel button by Escape,
// from any control of the form; a click by key first takes the focus, as a mouse click
// does, so the control that had it sees LostFocus before the Click.
class CommandButton : public Control {
public:
    CommandButton(Form& form, Container& container, std::u16string name, int index);

    std::u16string TypeName() const override { return u"CommandButton"; }
    AccessibleRole Role() const override { return AccessibleRole::PushButton; }

    const std::u16string& Caption() const { return caption_; }
    void setCaption(const std::u16string& caption);
    bool Default() const { return default_; }
    void setDefault(bool isDefault) { default_ = isDefault; }
    bool Cancel() const { return cancel_; }
    void setCancel(bool isCancel) { cancel_ = isCancel; }

    void ClickByKey();

private:
    std::u16string caption_;
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace ui
