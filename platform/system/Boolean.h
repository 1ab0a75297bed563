#pragma once

#include <cstdint>

namespace sys {

// The runtime's 16-bit truth value: -1 is true and 0 false; wherever the program tests
// one, any value other than 0 counts as true.
using Boolean = std::int16_t;
inline constexpr Boolean vbTrue = -1;
inline constexpr Boolean vbFalse = 0;

constexpr Boolean ToBoolean(bool value) { return value ? vbTrue : vbFalse; }

}  // namespace sys
