#pragma once

#include "platform/ui/qt/WidgetPeer.h"

#include <QLabel>

namespace ui::qt {

// An image's widget: the picture at its own size from the top-left corner.
class QtImagePeer : public WidgetPeer<ImagePeer> {
public:
    QtImagePeer(Control& owner, ContainerPeer& container);
    bool SetPicture(const std::u16string& name) override;

private:
    QLabel& Label() const { return *static_cast<QLabel*>(Widget()); }
};

}  // namespace ui::qt
