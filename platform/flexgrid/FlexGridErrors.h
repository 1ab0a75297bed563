#pragma once

namespace flexgrid {

// Run-time error numbers of the grid control, as programs written for it expect them.
inline constexpr int InvalidRowValue = 30009;
inline constexpr int InvalidColValue = 30010;
inline constexpr int SubscriptOutOfRange = 381;
inline constexpr int InvalidPropertyValue = 380;

}  // namespace flexgrid

namespace flexgrid {

// Raises the grid's run-time error of that number with the grid's own description.
[[noreturn]] void RaiseGridError(int number);

}  // namespace flexgrid
