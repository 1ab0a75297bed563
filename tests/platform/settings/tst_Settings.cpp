// The per-user settings store: values read exactly as written, defaults for what is
// missing, the file found through XDG_CONFIG_HOME.

#include "platform/settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_Settings : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;

    void Write(const QString& configHome, const QByteArray& content)
    {
        QVERIFY(QDir().mkpath(configHome + "/QRVN"));
        QFile f(configHome + "/QRVN/QRVN.conf");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Never the real user's settings.
        qputenv("HOME", QFile::encodeName(dir.filePath("home")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
        Write(dir.filePath("config"),
              "; written by the add-in\n"
              "[Settings]\n"
              "Path=/home/ann/My Documents/Quorvane Files\n"
              "DIZuduzInterface=True\n"
              "WinPath=C:\\Program Files\\Quorvane\\\n"
              "List=a, b; c,d\n"
              "Letters=Zürich Ærøskøbing Łódź Жук\n"
              "Inner = keep  these   spaces \n"
              "Empty=\n"
              "Hash=#1 ; not a comment\n"
              "Equals=a=b\n"
              "[Other]\n"
              "Path=elsewhere\n");
    }

    void readsAsWritten_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("spaces inside") << "Path" << "/home/ann/My Documents/Quorvane Files";
        QTest::newRow("key in another case") << "path" << "/home/ann/My Documents/Quorvane Files";
        QTest::newRow("word") << "DIZuduzInterface" << "True";
        QTest::newRow("backslashes") << "WinPath" << "C:\\Program Files\\Quorvane\\";
        QTest::newRow("commas and semicolons") << "List" << "a, b; c,d";
        QTest::newRow("non-ASCII letters") << "Letters" << QStringLiteral("Zürich Ærøskøbing Łódź Жук");
        QTest::newRow("spaces inside kept, around dropped") << "Inner" << "keep  these   spaces";
        QTest::newRow("empty value is not the default") << "Empty" << "";
        QTest::newRow("hash and semicolon inside") << "Hash" << "#1 ; not a comment";
        QTest::newRow("equals sign inside") << "Equals" << "a=b";
        QTest::newRow("missing key") << "Nothing" << "<default>";
    }
    void readsAsWritten()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(settings::GetSetting("QRVN", "Settings", key, "<default>"), expected);
    }

    void missingSection()
    {
        QCOMPARE(settings::GetSetting("QRVN", "Nowhere", "Path", "d"), QStringLiteral("d"));
        QCOMPARE(settings::GetSetting("QRVN", "Other", "Path", "d"), QStringLiteral("elsewhere"));
    }

    void missingFileGivesDefaults()
    {
        QCOMPARE(settings::GetSetting("NoSuchApp", "Settings", "Path"), QString());
        QCOMPARE(settings::GetSetting("NoSuchApp", "Settings", "DIZuduzInterface", "False"), QStringLiteral("False"));
    }

    void fileLocation()
    {
        QCOMPARE(settings::SettingsFile("QRVN"), dir.filePath("config") + "/QRVN/QRVN.conf");

        // Without the variable (or with an empty or relative one) the file is in ~/.config.
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        Write(dir.filePath("home/.config"), "[Settings]\nPath=from home\n");
        for (const QByteArray& value : {QByteArray(), QByteArray("relative/dir")}) {
            if (value.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", value);
            QCOMPARE(settings::SettingsFile("QRVN"), dir.filePath("home/.config/QRVN/QRVN.conf"));
            QCOMPARE(settings::GetSetting("QRVN", "Settings", "Path"), QStringLiteral("from home"));
        }
        qputenv("XDG_CONFIG_HOME", saved);
    }

    void changedFileIsReadAgain()
    {
        const QString home = dir.filePath("config2");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home));
        Write(home, "[Settings]\nPath=one\n");
        QCOMPARE(settings::GetSetting("QRVN", "Settings", "Path"), QStringLiteral("one"));
        QVERIFY(QFile::remove(home + "/QRVN/QRVN.conf"));
        QCOMPARE(settings::GetSetting("QRVN", "Settings", "Path", "gone"), QStringLiteral("gone"));
        Write(home, "[Settings]\nPath=second\n");
        QCOMPARE(settings::GetSetting("QRVN", "Settings", "Path"), QStringLiteral("second"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    }
};

QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_Settings.moc"
