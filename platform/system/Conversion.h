#pragma once

#include <cstdint>
#include <string_view>

namespace sys {

// The runtime's conversion of a text to a truth value: "True" and "False" in any letter
// case, or a number, which is false when zero and true otherwise. Any other text raises
// the type-mismatch run-time error.
bool CBool(std::u16string_view text);

// Whether the text, white space around it aside, is a decimal number ("12", "-0.5",
// "1e3").
bool IsNumeric(std::u16string_view text);

// The runtime's 16-bit integer conversion: a value outside -32768 to 32767 raises the
// overflow run-time error.
std::int16_t CInt(std::int32_t value);

// Rounds a single-precision value to a whole number, a half to the even neighbour, as a
// 32-bit integer; a value outside the 32-bit range raises the overflow run-time error.
std::int32_t CLng(float value);

}  // namespace sys
