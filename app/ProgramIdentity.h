#pragma once

// Who the program is, as the application object and the version resource say.
namespace ProgramIdentity {
inline constexpr const char16_t* Title = u"Quorvane";
inline constexpr const char16_t* InternalName = u"QRVN";
inline constexpr const char16_t* Version = u"1.04.0025";
}  // namespace ProgramIdentity
