#pragma once

#include <string>
#include <string_view>

namespace settings {

// The per-user settings store, read only, addressed by application, section and key as
// the add-in writes them. On Windows they are string values in the registry key
// HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<app>\<section>, read exactly as
// stored. On Linux and other Unix systems they live in $XDG_CONFIG_HOME/<app>/<app>.conf
// (~/.config when the variable is unset), a UTF-8 file in the INI dialect of profile
// files.
//
// A missing file, key, section or value gives the default. A store that is there but
// cannot be read (no permission, a folder in the file's place, a file that is not UTF-8
// text, a value that is not a string) is a run-time error naming the store and the
// reason: going on as if nothing were set would put the user's files in the wrong place.
std::u16string GetSetting(std::u16string_view appName, std::u16string_view section, std::u16string_view key,
                          std::u16string_view defaultValue = {});

// Where the application's settings live: the file, or the registry key.
std::u16string StoreLocation(std::u16string_view appName);

// The run-time error of a store that cannot be read: "Path/File access error".
constexpr int UnreadableStore = 75;

}  // namespace settings
