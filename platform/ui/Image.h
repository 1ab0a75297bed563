#pragma once

#include "platform/ui/Control.h"

namespace ui {

// A picture shown at its own size from the top-left corner (not stretched). It takes no
// focus and has no tab stop.
class Image : public Control {
public:
    Image(Form& form, Container& container, std::u16string name, int index);

    std::u16string TypeName() const override { return u"Image"; }
    AccessibleRole Role() const override { return AccessibleRole::Graphic; }
    bool CanFocus() const override { return false; }

    // Shows a picture of the program's resources by its name ("StartMainMenu", ...); a
    // name that holds no picture is a run-time error.
    void setPicture(const std::u16string& name);
    const std::u16string& Picture() const { return picture_; }

protected:
    bool HasTabStop() const override { return false; }

private:
    std::u16string picture_;
};

}  // namespace ui
