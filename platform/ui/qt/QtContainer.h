#pragma once

class QWidget;

namespace ui::qt {

// A Qt peer that holds controls: their widgets are children of its client widget.
class QtContainer {
public:
    virtual ~QtContainer() = default;
    virtual QWidget* ClientWidget() const = 0;
};

}  // namespace ui::qt
