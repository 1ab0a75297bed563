#pragma once

#include <QString>

namespace sys {

// The runtime's conversion of a text to a truth value: "True" and "False" in any letter
// case, or a number, which is false when zero and true otherwise. Any other text raises
// the type-mismatch run-time error.
bool CBool(const QString& text);

}  // namespace sys
