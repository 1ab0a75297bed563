#include "platform/settings/Settings.h"

#include "platform/profile/ProfileFile.h"

#include <QDir>
#include <QFileInfo>

namespace settings {

QString SettingsFile(const QString& appName)
{
    // A relative or empty value is no valid setting of the variable, and is ignored.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QFileInfo(base).isRelative())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QLatin1Char('/') + appName + QLatin1Char('/') + appName + QStringLiteral(".conf");
}

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue)
{
    // The path comes from the system, so a backslash in it is part of a name.
    const profile::ProfileFile file(SettingsFile(appName), "UTF-8", profile::ProfileFile::PathStyle::Native);
    return file.Value(section, key, defaultValue);
}

}  // namespace settings
