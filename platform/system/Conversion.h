#pragma once

#include <QString>
#include <cstdint>

namespace sys {

// The runtime's conversion of a text to a truth value: "True" and "False" in any letter
// case, or a number, which is false when zero and true otherwise. Any other text raises
// the type-mismatch run-time error.
bool CBool(const QString& text);

// The runtime's 16-bit integer conversion: a value outside -32768 to 32767 raises the
// overflow run-time error.
std::int16_t CInt(std::int32_t value);

}  // namespace sys
