#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Container.h"
#include "platform/ui/Control.h"

namespace ui {

// A picture box used as a container: controls placed in it are positioned in its own
// scale, relative to its client area (inside its border).
class PictureBox : public Control, public Container {
public:
    PictureBox(Form& form, Container& container, std::u16string name, int index);

    std::u16string TypeName() const override { return u"PictureBox"; }
    AccessibleRole Role() const override { return AccessibleRole::Pane; }

    short BorderStyle() const { return borderStyle_; }
    void setBorderStyle(short style);  // 0 none, 1 fixed single
    OleColor BackColor() const { return backColor_; }
    void setBackColor(OleColor color);

    ContainerPeer& ClientPeer() const override { return PeerAs<PictureBoxPeer>(); }

private:
    short borderStyle_ = 1;
    OleColor backColor_ = vbButtonFace;
};

}  // namespace ui
