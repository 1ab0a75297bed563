/*
 * Creates a picture box's native peer and pushes its border style and back colour to it at
 * construction and on every change. The control keeps both values itself, so the getters never ask
 * the peer.
 */
#include "platform/ui/PictureBox.h"

#include "platform/system/RuntimeError.h"
#include "platform/ui/Backend.h"

namespace ui {

PictureBox::PictureBox(Form& form, Container& container, std::u16string name, int index)
    : Control(form, container, std::move(name), index)
{
    AttachPeer(backend::MakePictureBoxPeer(*this, PeerOf(container)));
    PeerAs<PictureBoxPeer>().SetBorder(borderStyle_ == 1);
    PeerAs<PictureBoxPeer>().SetBackColor(Resolve(backColor_));
}

void PictureBox::setBorderStyle(short style)
{
    // Only 0 (none) and 1 (fixed single) pass; any other value raises before the stored style or
    // the peer changes.
    if (style != 0 && style != 1)
        sys::Raise(sys::RuntimeError::InvalidPropertyValue);
    borderStyle_ = style;
    PeerAs<PictureBoxPeer>().SetBorder(style == 1);
}

void PictureBox::setBackColor(OleColor color)
{
    backColor_ = color;
    PeerAs<PictureBoxPeer>().SetBackColor(Resolve(color));
}

}  // namespace ui
