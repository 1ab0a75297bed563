#pragma once

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

// A per-user settings store of the test's own: XDG_CONFIG_HOME points into a temporary
// folder for as long as the object lives, holding the given [Settings] values.
class TemporarySettings {
public:
    explicit TemporarySettings(const QMap<QString, QString>& values = {})
    {
        previous_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
        if (values.isEmpty())
            return;
        QDir(dir_.path()).mkpath(QStringLiteral("QRVN"));
        QFile file(dir_.filePath(QStringLiteral("QRVN/QRVN.conf")));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the test settings");
        QByteArray text = "[Settings]\n";
        for (auto it = values.begin(); it != values.end(); ++it)
            text += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
        file.write(text);
    }
    ~TemporarySettings() { qputenv("XDG_CONFIG_HOME", previous_); }

    QString Folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};
