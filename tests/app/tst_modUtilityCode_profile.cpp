// The three profile routines of modUtilityCode and the whole-section write: the classic
// routines' edge cases that still hold, and the deliberate changes: whole values, every
// entry counted, atomic writes whose failures reach the caller, refused text.

#include "app/modUtilityCode.h"
#include "tests/support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace modUtilityCode;
using profile::Entries;

namespace {
// Every test starts from these bytes because init rewrites them. They hold a comment line, CRLF
// line ends, a blank line after each of the first two sections and a 300-character value. The keys
// of CustomFieldNames (1, 2, 7) are not consecutive, and CustomFieldData sits between two other
// sections.
const QByteArray Fixture = "; Quorvane custom fields\r\n"
                           "[CustomFieldNames]\r\n1=Name\r\n2=Company\r\n7=Phone\r\n\r\n"
                           "[CustomFieldData]\r\n1=Ann\r\n2=X\r\n\r\n"
                           "[Options]\r\nLong=" + QByteArray(300, 'y') + "\r\n";
}  // namespace

// All test functions share one temporary folder. Any test may rewrite or spoil the fixture file,
// because init puts it back before the next function or data row.
class tst_modUtilityCode_profile : public QObject {
    Q_OBJECT

private:
    // The folder and everything written into it go away when the test object is destroyed.
    QTemporaryDir dir;
    QString File() const { return dir.filePath("Custom Fields.ini"); }

private slots:
    // Qt Test calls this before each test function and before each data row. Removing the file
    // first means PutFile starts with no file at that path.
    void init()
    {
        QVERIFY(dir.isValid());
        QFile::remove(File());
        PutFile(File(), Fixture);
    }

    void readProfileValue_data()
    {
        QTest::addColumn<QString>("file");  // "" for the fixture
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("present") << "" << "CustomFieldNames" << "2" << "Company";
        QTest::newRow("one character") << "" << "CustomFieldData" << "2" << "X";
        // The read must return the full 300-character value, not a shortened one.
        QTest::newRow("300 characters, whole") << "" << "Options" << "Long" << QString(300, QLatin1Char('y'));
        // Key 7 exists, but only in CustomFieldNames, so this row shows that the lookup stays
        // inside the named section.
        QTest::newRow("missing key") << "" << "CustomFieldData" << "7" << "";
        QTest::newRow("missing section") << "" << "Nowhere" << "1" << "";
        // A missing file and a missing folder give an empty string, the same as a missing key.
        QTest::newRow("missing file") << "none.ini" << "CustomFieldNames" << "1" << "";
        QTest::newRow("missing folder") << "no/such/dir/x.ini" << "CustomFieldNames" << "1" << "";
    }
    void readProfileValue()
    {
        QFETCH(QString, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // Every other name is resolved inside the temporary folder, so "no/such/dir/x.ini" points
        // below a folder that was never made.
        const QString path = file.isEmpty() ? File() : dir.filePath(file);
        QCOMPARE(ReadProfileValue(section, key, path), expected);
    }

    void countSectionEntries_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("expected");
        // Three entries, not seven: the count is of the entries present, not the highest key
        // number.
        QTest::newRow("keys 1, 2, 7") << "" << "CustomFieldNames" << 3;
        // The section is named in lower case here and still found, so section names match without
        // regard to case.
        QTest::newRow("two entries") << "" << "customfielddata" << 2;
        QTest::newRow("missing section") << "" << "Nowhere" << 0;
        QTest::newRow("missing file") << "none.ini" << "CustomFieldNames" << 0;
    }
    void countSectionEntries()
    {
        QFETCH(QString, file);
        QFETCH(QString, section);
        QFETCH(int, expected);
        QCOMPARE(CountSectionEntries(section, file.isEmpty() ? File() : dir.filePath(file)), expected);
    }

    void countsBeyondThe32000CharacterListing()
    {
        // 4,000 entries of 20 characters list as about 84,000 characters.
        QByteArray content = "[Big]\r\n";
        for (int i = 1; i <= 4000; ++i)
            content += QByteArray::number(i) + "=" + QByteArray(20, 'v') + "\r\n";
        PutFile(File(), content);
        QCOMPARE(CountSectionEntries("Big", File()), 4000);
        // Reading the last key shows that ReadProfileValue also reaches entries that lie past the
        // point the count checks.
        QCOMPARE(ReadProfileValue("Big", "4000", File()), QString(20, QLatin1Char('v')));
    }

    void writeThenRead()
    {
        // ü, & and € are all characters that Windows-1252 can hold, so this write is accepted.
        // Adding key 3 raises the count from 2 to 3.
        QVERIFY(WriteProfileValue("CustomFieldData", QStringLiteral("3"), QStringLiteral("Müller & Co. €"), File()).Ok());
        QCOMPARE(ReadProfileValue("CustomFieldData", "3", File()), QStringLiteral("Müller & Co. €"));
        QCOMPARE(CountSectionEntries("CustomFieldData", File()), 3);
        const QString longValue(300, QLatin1Char('z'));
        // Writing to the existing key 1 replaces "Ann" in place. The entry count stays at 3.
        QVERIFY(WriteProfileValue("CustomFieldData", QStringLiteral("1"), longValue, File()).Ok());
        QCOMPARE(ReadProfileValue("CustomFieldData", "1", File()), longValue);
    }

    void writeCreatesFileAndSection()
    {
        const QString fresh = dir.filePath("fresh.ini");
        QFile::remove(fresh);
        QVERIFY(WriteProfileValue("CustomFieldData", QStringLiteral("1"), QStringLiteral("a"), fresh).Ok());
        // A new file gets just the section header and the one entry, each ending in CRLF, with no
        // blank lines around them.
        QCOMPARE(FileBytes(fresh), QByteArray("[CustomFieldData]\r\n1=a\r\n"));
    }

    void absentKeyRemovesSection()
    {
        // With no key given, the whole section goes, header and all. The other sections keep their
        // entries.
        QVERIFY(WriteProfileValue("CustomFieldData", std::nullopt, std::nullopt, File()).Ok());
        QCOMPARE(CountSectionEntries("CustomFieldData", File()), 0);
        QCOMPARE(ReadProfileValue("CustomFieldData", "1", File()), QString());
        QCOMPARE(CountSectionEntries("CustomFieldNames", File()), 3);
        QVERIFY(!FileBytes(File()).contains("[CustomFieldData]"));
    }

    void absentValueRemovesKey()
    {
        // With a key but no value, only that key is removed; key 2 keeps its value.
        QVERIFY(WriteProfileValue("CustomFieldData", QStringLiteral("1"), std::nullopt, File()).Ok());
        QCOMPARE(CountSectionEntries("CustomFieldData", File()), 1);
        QCOMPARE(ReadProfileValue("CustomFieldData", "2", File()), QStringLiteral("X"));
    }

    void emptyIsNotAbsent()
    {
        // An empty QString is a value, not an absent one: it writes "2=" and the entry is still
        // counted.
        QVERIFY(WriteProfileValue("CustomFieldData", QStringLiteral("2"), QString(), File()).Ok());
        QCOMPARE(CountSectionEntries("CustomFieldData", File()), 2);
        QVERIFY(FileBytes(File()).contains("\r\n2=\r\n"));
    }

    void saveLikeTheWindow_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<Entries>("entries");
        // The rows cover files with CRLF, LF-only and CR-only line ends, and a last line with no
        // line end. The byte comparison holds the section write to the classic save's result in
        // each case.
        QTest::newRow("three fields, one empty") << Fixture << Entries{{"1", "Ann"}, {"2", ""}, {"3", "x"}};
        QTest::newRow("no fields") << Fixture << Entries{};
        QTest::newRow("no data section yet") << QByteArray("[CustomFieldNames]\n1=a\n") << Entries{{"1", "v"}};
        QTest::newRow("data section last, no final line end")
            << QByteArray("[CustomFieldNames]\r1=a\r[CustomFieldData]\r1=old") << Entries{{"1", "new"}};
    }
    void saveLikeTheWindow()
    {
        // The whole-section write gives the very bytes of the classic save: delete the
        // section, then write keys 1 to N in order.
        QFETCH(QByteArray, before);
        QFETCH(Entries, entries);
        const QString classic = dir.filePath("classic.ini");
        PutFile(File(), before);
        PutFile(classic, before);
        // This builds the reference file the classic way: it deletes the section, then writes each
        // entry one call at a time.
        QVERIFY(WriteProfileValue("CustomFieldData", std::nullopt, std::nullopt, classic).Ok());
        for (const auto& e : entries)
            QVERIFY(WriteProfileValue("CustomFieldData", e.Key, e.Value, classic).Ok());

        const profile::WriteResult result = WriteProfileSection("CustomFieldData", entries, File());
        QVERIFY2(result.Ok(), qPrintable(result.Reason()));
        QCOMPARE(FileBytes(File()), FileBytes(classic));
        QCOMPARE(CountSectionEntries("CustomFieldData", File()), entries.size());
    }

    void saveKeepsTheRestByteForByte()
    {
        WriteResultOk(WriteProfileSection("CustomFieldData", {{"1", "Bea"}, {"2", "Y"}, {"3", ""}}, File()));
        // The CustomFieldData section leaves its old place together with the blank line that
        // followed it. It is written again after Options. Every byte of the other sections stays
        // as it was.
        const QByteArray expected = "; Quorvane custom fields\r\n"
                                    "[CustomFieldNames]\r\n1=Name\r\n2=Company\r\n7=Phone\r\n\r\n"
                                    "[Options]\r\nLong=" + QByteArray(300, 'y') + "\r\n"
                                    "[CustomFieldData]\r\n1=Bea\r\n2=Y\r\n3=\r\n";
        QCOMPARE(FileBytes(File()), expected);
    }

    void failedWriteTellsWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "missing folder" << "does not exist";
        QTest::newRow("read-only file") << "read-only file" << "read-only";
        QTest::newRow("folder in the file's place") << "folder" << "folder";
    }
    void failedWriteTellsWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QString path = File();
        // Each kind makes the target unwritable in a different way: a folder that does not exist,
        // the fixture marked read-only, or the temporary folder itself given as the file.
        if (kind == "missing folder")
            path = dir.filePath("absent/Custom Fields.ini");
        else if (kind == "read-only file")
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        else if (kind == "folder")
            path = dir.path();
        // After both failed calls, the bytes at the path must be the same as before them.
        const QByteArray before = FileBytes(path);
        for (const profile::WriteResult& result :
             {WriteProfileValue("CustomFieldData", QStringLiteral("1"), QStringLiteral("v"), path),
              WriteProfileSection("CustomFieldData", {{"1", "v"}}, path)}) {
            QVERIFY(!result.Ok());
            // The reason must name both the path and the cause, so a caller can show it as it
            // stands.
            QVERIFY2(result.Reason().contains(path) && result.Reason().contains(reason), qPrintable(result.Reason()));
        }
        QCOMPARE(FileBytes(path), before);
        // This gives the owner write permission back, so later tests can replace the fixture.
        QFile::setPermissions(File(), QFile::ReadOwner | QFile::WriteOwner);
    }

    void refusedText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("reason");
        QTest::newRow("line break") << "two\r\nlines" << "line break";
        QTest::newRow("NUL") << QString("a") + QChar(0) << "NUL";
        // Cyrillic letters have no Windows-1252 code, so the value is refused rather than written
        // with lost characters.
        QTest::newRow("not in Windows-1252") << QStringLiteral("Жук") << "WINDOWS-1252 cannot hold";
    }
    void refusedText()
    {
        QFETCH(QString, value);
        QFETCH(QString, reason);
        for (const profile::WriteResult& result :
             {WriteProfileValue("CustomFieldData", QStringLiteral("1"), value, File()),
              WriteProfileSection("CustomFieldData", {{"1", "fine"}, {"2", value}}, File())}) {
            QVERIFY(!result.Ok());
            QVERIFY2(result.Reason().contains(reason), qPrintable(result.Reason()));
        }
        // Neither refused call changes the file.
        QCOMPARE(FileBytes(File()), Fixture);
    }

    void backslashPath()
    {
        // Path + "\Custom Fields.ini", as the window builds it.
        const QString path = QDir::toNativeSeparators(dir.path()).replace('/', '\\') + "\\Custom Fields.ini";
        QCOMPARE(CountSectionEntries("CustomFieldNames", path), 3);
        QVERIFY(WriteProfileValue("CustomFieldData", QStringLiteral("1"), QStringLiteral("B"), path).Ok());
        QCOMPARE(ReadProfileValue("CustomFieldData", "1", File()), QStringLiteral("B"));
    }

private:
    // This makes a failed write report its reason rather than fail with only "false".
    static void WriteResultOk(const profile::WriteResult& r) { QVERIFY2(r.Ok(), qPrintable(r.Reason())); }
};

// Runs the tests under QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_modUtilityCode_profile)
#include "tst_modUtilityCode_profile.moc"
