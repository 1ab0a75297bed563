/*
 * Turns a stored colour into one to paint with, asking the backend for a system colour by the low
 * byte.
 */
#include "platform/ui/Color.h"

#include "platform/ui/Backend.h"

namespace ui {

Rgb Resolve(OleColor color)
{
    if (color & 0x80000000u)
        return backend::SystemColor(int(color & 0xFF));
    return Rgb{std::uint8_t(color & 0xFF), std::uint8_t(color >> 8 & 0xFF), std::uint8_t(color >> 16 & 0xFF)};
}

}  // namespace ui
