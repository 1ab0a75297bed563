/*
 * Keeps a container's scale as twips per unit, so every conversion goes through twips. The fixed
 * modes take their factors from TwipsPerUnit, and the user scale takes them from two stored
 * factors. Setting ScaleWidth or ScaleHeight switches to the user scale and stores the client
 * area's twips over the new size, so the area then measures exactly that many units.
 */
#include "platform/ui/Container.h"

#include "platform/system/RuntimeError.h"
#include "platform/ui/Peers.h"

namespace ui {

void Container::setScaleMode(short mode)
{
    if (mode < vbUser || mode > vbCentimeters)
        sys::Raise(sys::RuntimeError::InvalidProcedureCall);
    if (mode == vbUser && scaleMode_ != vbUser) {
        // Entering the user scale keeps the current units until ScaleWidth/Height say otherwise.
        userUnitX_ = TwipsPerUnitX();
        userUnitY_ = TwipsPerUnitY();
    }
    scaleMode_ = mode;
}

double Container::ClientTwips(Axis axis) const
{
    const PixelSize size = ClientPeer().ClientSize();
    return (axis == Axis::X ? size.Width : size.Height) * TwipsPerPixel;
}

double Container::ScaleWidth() const { return ClientTwips(Axis::X) / TwipsPerUnitX(); }
double Container::ScaleHeight() const { return ClientTwips(Axis::Y) / TwipsPerUnitY(); }

void Container::setScaleWidth(double width)
{
    if (width == 0)
        sys::Raise(sys::RuntimeError::InvalidProcedureCall);
    setScaleMode(vbUser);
    // Example: 9000 twips of client width and ScaleWidth 100 give 90 twips per unit, so ScaleWidth
    // reads back 100 until the window is resized.
    userUnitX_ = ClientTwips(Axis::X) / width;
}

void Container::setScaleHeight(double height)
{
    if (height == 0)
        sys::Raise(sys::RuntimeError::InvalidProcedureCall);
    setScaleMode(vbUser);
    userUnitY_ = ClientTwips(Axis::Y) / height;
}

double Container::TwipsPerUnitOf(short mode, Axis axis) const
{
    if (mode == vbUser)
        return axis == Axis::X ? userUnitX_ : userUnitY_;
    return TwipsPerUnit(mode, axis);
}

double Container::ScaleX(double value, short fromMode, short toMode) const
{
    // Example: 2 units of a mode at 90 twips each, into a mode of 15 twips per unit, gives 2 × 90
    // / 15 = 12.
    return value * TwipsPerUnitOf(fromMode, Axis::X) / TwipsPerUnitOf(toMode, Axis::X);
}

double Container::ScaleY(double value, short fromMode, short toMode) const
{
    return value * TwipsPerUnitOf(fromMode, Axis::Y) / TwipsPerUnitOf(toMode, Axis::Y);
}

}  // namespace ui
