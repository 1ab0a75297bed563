/*
 * Creates the native option-button peer in its container's peer and forwards caption and checked
 * state to it. The caption is also kept here; the checked state lives only in the peer.
 */
#include "platform/ui/OptionButton.h"

#include "platform/ui/Backend.h"

namespace ui {

OptionButton::OptionButton(Form& form, Container& container, std::u16string name, int index)
    : Control(form, container, std::move(name), index)
{
    AttachPeer(backend::MakeOptionButtonPeer(*this, PeerOf(container)));
}

void OptionButton::setCaption(const std::u16string& caption)
{
    caption_ = caption;
    PeerAs<OptionButtonPeer>().SetCaption(caption);
}

bool OptionButton::Value() const { return PeerAs<OptionButtonPeer>().Value(); }
void OptionButton::setValue(bool value) { PeerAs<OptionButtonPeer>().SetValue(value); }

}  // namespace ui
