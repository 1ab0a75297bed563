/*
 * Gives a fixed scale mode's size in twips per unit along one axis. vbUser and any unknown code
 * raise InvalidProcedureCall, since neither has a fixed size.
 */
#include "platform/ui/Scale.h"

#include "platform/system/RuntimeError.h"

namespace ui {

double TwipsPerUnit(short scaleMode, Axis axis)
{
    switch (scaleMode) {
    case vbTwips: return 1.0;
    case vbPoints: return 20.0;
    case vbPixels: return TwipsPerPixel;
    case vbCharacters: return axis == Axis::X ? 120.0 : 240.0;
    case vbInches: return 1440.0;
    case vbMillimeters: return 1440.0 / 25.4;
    case vbCentimeters: return 1440.0 / 2.54;
    default: sys::Raise(sys::RuntimeError::InvalidProcedureCall);
    }
}

}  // namespace ui
