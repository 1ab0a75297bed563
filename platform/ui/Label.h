#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Control.h"

namespace ui {

// A label: text that wraps within its width. It takes no focus and has no tab stop.
class Label : public Control {
public:
    Label(Form& form, Container& container, std::u16string name, int index);

    std::u16string TypeName() const override { return u"Label"; }
    AccessibleRole Role() const override { return AccessibleRole::StaticText; }
    bool CanFocus() const override { return false; }

    const std::u16string& Caption() const { return caption_; }
    void setCaption(const std::u16string& caption);
    short Alignment() const { return alignment_; }
    void setAlignment(short alignment);  // 0 left, 1 right, 2 centre
    OleColor ForeColor() const { return foreColor_; }
    void setForeColor(OleColor color);

protected:
    bool HasTabStop() const override { return false; }

private:
    std::u16string caption_;
    short alignment_ = 0;
    OleColor foreColor_ = vbButtonText;
};

}  // namespace ui
