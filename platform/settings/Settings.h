#pragma once

#include <QString>

namespace settings {

// The per-user settings store, read only, addressed by application, section and key as
// the add-in writes them. On Linux and other Unix systems they live in
// $XDG_CONFIG_HOME/<appName>/<appName>.conf (~/.config when the variable is unset), a
// UTF-8 file in the INI dialect of profile files. A missing file, section or key gives
// the default.
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = {});

// The file that holds the application's settings.
QString SettingsFile(const QString& appName);

}  // namespace settings
