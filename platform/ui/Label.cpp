/*
 * Keeps the label's properties and passes each change on to its backend peer. Colours reach the
 * peer through Resolve, while ForeColor returns the colour as it was set. The constructor sends
 * the default colour so the peer starts in step.
 */
#include "platform/ui/Label.h"

#include "platform/system/RuntimeError.h"
#include "platform/ui/Backend.h"

namespace ui {

Label::Label(Form& form, Container& container, std::u16string name, int index)
    : Control(form, container, std::move(name), index)
{
    AttachPeer(backend::MakeLabelPeer(*this, PeerOf(container)));
    PeerAs<LabelPeer>().SetForeColor(Resolve(foreColor_));
}

void Label::setCaption(const std::u16string& caption)
{
    caption_ = caption;
    PeerAs<LabelPeer>().SetCaption(caption);
}

void Label::setAlignment(short alignment)
{
    // Only 0, 1 and 2 are accepted; any other value is raised as an invalid property value.
    if (alignment < 0 || alignment > 2)
        sys::Raise(sys::RuntimeError::InvalidPropertyValue);
    alignment_ = alignment;
    PeerAs<LabelPeer>().SetAlignment(alignment);
}

void Label::setForeColor(OleColor color)
{
    foreColor_ = color;
    PeerAs<LabelPeer>().SetForeColor(Resolve(color));
}

}  // namespace ui
