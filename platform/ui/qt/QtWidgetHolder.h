#pragma once

class QWidget;

namespace ui::qt {

// A Qt peer's widget, whatever kind of control it belongs to.
class QtWidgetHolder {
public:
    virtual ~QtWidgetHolder() = default;
    virtual QWidget* Widget() const = 0;
};

}  // namespace ui::qt
