#pragma once

#include "platform/ui/qt/WidgetPeer.h"

#include <QPushButton>
#include <QRadioButton>

namespace ui::qt {

// A command button's widget: its click (by the mouse or the space bar) is the control's.
class QtCommandButtonPeer : public WidgetPeer<CommandButtonPeer> {
public:
    QtCommandButtonPeer(Control& owner, ContainerPeer& container);
    void SetCaption(const std::u16string& caption) override;

private:
    QPushButton& Button() const { return *static_cast<QPushButton*>(Widget()); }
};

// An option button's widget.
class QtOptionButtonPeer : public WidgetPeer<OptionButtonPeer> {
public:
    QtOptionButtonPeer(Control& owner, ContainerPeer& container);
    void SetCaption(const std::u16string& caption) override;
    bool Value() const override { return Radio().isChecked(); }
    void SetValue(bool value) override { Radio().setChecked(value); }

private:
    QRadioButton& Radio() const { return *static_cast<QRadioButton*>(Widget()); }
};

}  // namespace ui::qt
