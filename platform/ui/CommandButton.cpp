/*
 * Makes the push button's native peer, mirrors its caption to it, and clicks by key only after
 * taking the focus.
 */
#include "platform/ui/CommandButton.h"

#include "platform/ui/Backend.h"

namespace ui {

CommandButton::CommandButton(Form& form, Container& container, std::u16string name, int index)
    : Control(form, container, std::move(name), index)
{
    AttachPeer(backend::MakeCommandButtonPeer(*this, PeerOf(container)));
}

void CommandButton::setCaption(const std::u16string& caption)
{
    caption_ = caption;
    PeerAs<CommandButtonPeer>().SetCaption(caption);
}

void CommandButton::ClickByKey()
{
    // Handlers raised as the focus moves may remove this button; the WeakRef then reads null and
    // no Click is raised.
    const WeakRef<Control> self(this);
    SetFocus();
    if (self)
        Clicked();
}

}  // namespace ui
