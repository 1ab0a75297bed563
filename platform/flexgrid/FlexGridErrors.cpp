#include "platform/flexgrid/FlexGridErrors.h"

#include "platform/system/RuntimeError.h"

namespace flexgrid {

void RaiseGridError(int number)
{
    switch (number) {
    case InvalidRowValue: sys::Raise(number, QStringLiteral("Invalid Row value"));
    case InvalidColValue: sys::Raise(number, QStringLiteral("Invalid Col value"));
    case SubscriptOutOfRange: sys::Raise(number, QStringLiteral("Subscript out of range"));
    default: sys::Raise(number, QStringLiteral("Invalid property value"));
    }
}

}  // namespace flexgrid
