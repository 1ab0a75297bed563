/*
 * Builds the image's backend peer inside its container's peer and sets pictures through that peer,
 * raising an invalid-picture error that names the picture when the peer refuses it.
 */
#include "platform/ui/Image.h"

#include "platform/system/RuntimeError.h"
#include "platform/ui/Backend.h"

namespace ui {

Image::Image(Form& form, Container& container, std::u16string name, int index)
    : Control(form, container, std::move(name), index)
{
    AttachPeer(backend::MakeImagePeer(*this, PeerOf(container)));
}

void Image::setPicture(const std::u16string& name)
{
    if (!PeerAs<ImagePeer>().SetPicture(name))
        sys::Raise(sys::RuntimeError::InvalidPicture, u"Invalid picture: " + name);
    picture_ = name;
}

}  // namespace ui
