/*
 * Implements a control's geometry, state, focus and input on top of its native peer. Position and
 * size are stored in twips, converted through the container's current scale on each read or write,
 * and rounded to logical pixels for the peer. Input from the backend is first offered to the form
 * (Tab, default and cancel buttons), and what remains is raised as events through sys::RaiseEvent.
 * A derived class hands over its peer with AttachPeer before anything else here touches peer_.
 */
#include "platform/ui/Control.h"

#include "platform/system/Application.h"
#include "platform/system/RuntimeError.h"
#include "platform/system/Text.h"
#include "platform/ui/Container.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"

#include <cmath>

namespace ui {

// The font starts as a copy of the form's, so a later form font change does not reach this control
// by itself.
Control::Control(Form& form, Container& container, std::u16string name, int index)
    : form_(&form), container_(&container), name_(std::move(name)), index_(index), font_(form.FontObject())
{
}

Control::~Control()
{
    // WeakRefs read null from here on: the peer going may move the focus, and what that
    // raises must not reach a control half taken apart.
    Expire();
    peer_.reset();
    Gone();
}

void Control::AttachPeer(std::unique_ptr<ControlPeer> peer)
{
    // Applies the state kept so far in order: font, then bounds, then visibility last, so the
    // control first shows at its final place.
    peer_ = std::move(peer);
    peer_->SetFont(font_);
    Place();
    peer_->SetVisible(visible_);
}

ContainerPeer& Control::PeerOf(Container& container) { return container.ClientPeer(); }

void Control::RaiseHandlers(const std::function<void()>& call) { sys::RaiseEvent(call); }

int Control::Index() const
{
    // A negative index marks a control outside any control array.
    if (index_ < 0)
        sys::Raise(sys::RuntimeError::NotAnArray);
    return index_;
}

double Control::Left() const { return leftTwips_ / container_->TwipsPerUnitX(); }
double Control::Top() const { return topTwips_ / container_->TwipsPerUnitY(); }
double Control::Width() const { return widthTwips_ / container_->TwipsPerUnitX(); }
double Control::Height() const { return heightTwips_ / container_->TwipsPerUnitY(); }

void Control::setLeft(double value) { Move(value); }
// Each setter passes the current earlier coordinates, because Move always rewrites the left and
// only the given values after it.
void Control::setTop(double value) { Move(Left(), value); }
void Control::setWidth(double value) { Move(Left(), Top(), value); }
void Control::setHeight(double value) { Move(Left(), Top(), Width(), value); }

void Control::Move(double left, std::optional<double> top, std::optional<double> width, std::optional<double> height)
{
    const double ux = container_->TwipsPerUnitX();
    const double uy = container_->TwipsPerUnitY();
    // Negative sizes raise before any field changes, so a failed Move leaves the control where it
    // was.
    if ((width && *width < 0) || (height && *height < 0))
        sys::Raise(sys::RuntimeError::InvalidProcedureCall);
    leftTwips_ = left * ux;
    if (top)
        topTwips_ = *top * uy;
    if (width)
        widthTwips_ = *width * ux;
    if (height)
        heightTwips_ = *height * uy;
    Place();
}

PixelRect Control::Bounds() const
{
    // Whole logical pixels: the edges are rounded, so a control that ends where the next
    // begins in twips does so on the screen too.
    const auto px = [](double twips) { return int(std::lround(twips / TwipsPerPixel)); };
    const int left = px(leftTwips_);
    const int top = px(topTwips_);
    // Example: a left edge at 10.4 pixels and a width of 20.4 round to edges 10 and 31 (from
    // 30.8), giving a width of 21, not round(20.4) = 20.
    return {left, top, px(leftTwips_ + widthTwips_) - left, px(topTwips_ + heightTwips_) - top};
}

void Control::Place()
{
    peer_->SetBounds(Bounds());
    BoundsChanged();
}

void Control::setVisible(bool visible)
{
    visible_ = visible;
    peer_->SetVisible(visible);
}

void Control::setEnabled(bool enabled)
{
    enabled_ = enabled;
    peer_->SetEnabled(enabled);
}

bool Control::IsShown() const
{
    if (!visible_)
        return false;
    // Walks outward through nested picture boxes, so a visible control in a hidden box is not
    // shown; a form as container ends the walk.
    const auto* box = dynamic_cast<const PictureBox*>(container_);
    return !box || box->IsShown();
}

bool Control::TabStop() const
{
    if (!HasTabStop())
        sys::Raise(sys::RuntimeError::NotSupported);
    return tabStop_;
}

void Control::setTabStop(bool tabStop)
{
    if (!HasTabStop())
        sys::Raise(sys::RuntimeError::NotSupported);
    tabStop_ = tabStop;
}

// Unlike TabStop, this does not raise for a control without a tab stop; it just returns false.
bool Control::TakesTabFocus() const { return HasTabStop() && tabStop_ && CanFocus() && IsShown() && enabled_; }

// The form's collection owns the tab order and rewrites tabIndex_ of every control, so the number
// given may be clamped.
void Control::setTabIndex(int index) { form_->Controls().MoveInTabOrder(*this, index); }

void Control::SetFocus()
{
    // A control that cannot focus, is not shown (itself or through a picture box) or is disabled
    // raises instead of moving the focus.
    if (!CanFocus() || !IsShown() || !enabled_)
        sys::Raise(sys::RuntimeError::InvalidProcedureCall);
    peer_->Focus();
}

bool Control::HasFocus() const { return peer_->HasFocus(); }

// Any position other than 0 sends the control to the back.
void Control::ZOrder(int position) { peer_->SetZOrder(position == 0); }

void Control::setFont(const Font& font)
{
    font_ = font;
    peer_->SetFont(font);
    FontChanged();
}

void Control::setAccessibleName(const std::u16string& name)
{
    // The peer hears of the name only when it changes, but the focus below is announced even for
    // the same name.
    if (name != accessibleName_) {
        accessibleName_ = name;
        peer_->SetAccessibleName(name);
    }
    // Named anew while it has the focus (an editor moved on to another field), the control
    // is presented again: a reader speaks a control's name and value as the focus comes to it.
    if (peer_->HasFocus())
        peer_->AnnounceFocus();
}

void Control::setAccessibleDescription(const std::u16string& description)
{
    if (description == accessibleDescription_)
        return;
    accessibleDescription_ = description;
    peer_->SetAccessibleDescription(description);
}

// A point in logical pixels becomes container units through twips, narrowed to float for the mouse
// events.
float Control::ScaleXOf(double pixels) const { return float(pixels * TwipsPerPixel / container_->TwipsPerUnitX()); }
float Control::ScaleYOf(double pixels) const { return float(pixels * TwipsPerPixel / container_->TwipsPerUnitY()); }

bool Control::KeyWentDown(std::int16_t keyCode, std::int16_t shift)
{
    // Tab with Ctrl or Alt is not a focus move and goes on like any key. A Tab that TabFrom does
    // not take also falls through, to KeyDown.
    const bool isTab = keyCode == vbKeyTab && !(shift & (vbCtrlMask | vbAltMask));
    // Tab first goes to the next control that takes it; Enter and Escape to the form's
    // default and cancel buttons. Only what nobody else takes reaches this control.
    if (isTab && form_->TabFrom(*this, shift & vbShiftMask))
        return true;
    if (form_->ClickDefaultOrCancel(*this, keyCode))
        return true;
    // Handlers may change KeyCode through the reference. Example: 65 set to 0 returns true, so the
    // native control never sees that key.
    std::int16_t code = keyCode;
    Raise(KeyDown, code, shift);
    return keyCode != 0 && code == 0;
}

void Control::KeyWentUp(std::int16_t keyCode, std::int16_t shift)
{
    // KeyUp handlers may change the code, but nothing reads it back.
    std::int16_t code = keyCode;
    Raise(KeyUp, code, shift);
}

std::u16string Control::CharactersTyped(std::u16string_view units)
{
    // A KeyPress handler may remove this control; once the WeakRef reads null, nothing at all is
    // typed.
    const WeakRef<Control> self(this);
    std::u16string typed;
    bool halfRefused = false;
    for (const char16_t unit : units) {
        // Units above 0x7FFF reach handlers as negative KeyAscii values and convert back unchanged
        // when kept.
        std::int16_t ascii = std::int16_t(unit);
        Raise(KeyPress, ascii);
        if (!self)
            return {};
        // A refused ordinary unit just drops out, but refusing either half of a surrogate pair
        // drops the whole typed result.
        if (ascii == 0)
            halfRefused = halfRefused || sys::IsHighSurrogate(unit) || sys::IsLowSurrogate(unit);
        else
            typed += char16_t(ascii);
    }
    if (halfRefused)
        return {};
    // Whatever the handlers made of the units, no half of a character gets through alone.
    std::u16string whole;
    // Example: a high H and low L, with a handler turning L into 'x', give typed H then 'x'; H has
    // no low unit after it and is dropped, leaving "x".
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char16_t c = typed[i];
        if (sys::IsHighSurrogate(c) && i + 1 < typed.size() && sys::IsLowSurrogate(typed[i + 1])) {
            whole += c;
            whole += typed[++i];
        } else if (!sys::IsHighSurrogate(c) && !sys::IsLowSurrogate(c)) {
            whole += c;
        }
    }
    return whole;
}

void Control::MouseWentDown(std::int16_t button, std::int16_t shift, double x, double y)
{
    // Handlers get the point in the container's scale, not in pixels.
    Raise(MouseDown, button, shift, ScaleXOf(x), ScaleYOf(y));
}

void Control::MouseWentUp(std::int16_t button, std::int16_t shift, double x, double y)
{
    Raise(MouseUp, button, shift, ScaleXOf(x), ScaleYOf(y));
}

void Control::DoubleClicked() { Raise(DblClick); }
void Control::FocusArrived() { Raise(GotFocus); }
void Control::FocusLeft() { Raise(LostFocus); }
void Control::Clicked() { Raise(Click); }

}  // namespace ui
