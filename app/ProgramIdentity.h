#pragma once

#include "app/ProgramVersion.h"

// Who the program is, as the application object and the version resource say.
namespace ProgramIdentity {
inline constexpr const char16_t* Title = u"Quorvane";
inline constexpr const char16_t* InternalName = u"QRVN";
inline constexpr const char16_t* Version = u"" QRVN_VERSION_TEXT;
}  // namespace ProgramIdentity
