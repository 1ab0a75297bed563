#pragma once

#include "platform/ui/qt/WidgetPeer.h"

#include <QFrame>

namespace ui::qt {

// The frame of a picture box, known to assistive technology as a pane.
class PictureBoxFrame : public QFrame {};

// A picture box's widget: a frame with a client widget inside its border, which holds the
// controls placed in the picture box.
class QtPictureBoxPeer : public WidgetPeer<PictureBoxPeer>, public QtContainer {
public:
    QtPictureBoxPeer(Control& owner, ContainerPeer& container);

    void SetBorder(bool fixedSingle) override;
    void SetBackColor(Rgb color) override;
    // Worked out from the frame's own geometry: its layout places the client widget only
    // once the window shows, and the program asks for ScaleWidth while the form loads.
    PixelSize ClientSize() const override;
    QWidget* ClientWidget() const override { return client_; }

private:
    QFrame& Frame() const { return *static_cast<QFrame*>(Widget()); }

    QWidget* client_;
};

}  // namespace ui::qt
