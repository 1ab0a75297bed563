/*
 * Raises the grid error with the given number through sys::Raise, with the matching text; any
 * number not listed gets "Invalid property value".
 */
#include "platform/flexgrid/FlexGridErrors.h"

#include "platform/system/RuntimeError.h"

namespace flexgrid {

void RaiseGridError(int number)
{
    switch (number) {
    case InvalidRowValue: sys::Raise(number, u"Invalid Row value");
    case InvalidColValue: sys::Raise(number, u"Invalid Col value");
    case SubscriptOutOfRange: sys::Raise(number, u"Subscript out of range");
    default: sys::Raise(number, u"Invalid property value");
    }
}

}  // namespace flexgrid
