#pragma once

#include "platform/ui/qt/WidgetPeer.h"

#include <QLabel>

namespace ui::qt {

// A label's widget: plain text, wrapped, never focused.
class QtLabelPeer : public WidgetPeer<LabelPeer> {
public:
    QtLabelPeer(Control& owner, ContainerPeer& container);

    void SetCaption(const std::u16string& caption) override;
    void SetAlignment(int alignment) override;
    void SetForeColor(Rgb color) override;

private:
    QLabel& Label() const { return *static_cast<QLabel*>(Widget()); }
};

}  // namespace ui::qt
