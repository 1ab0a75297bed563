// Reading and writing private-profile files: the Windows reading rules, byte-exact
// writes, atomic replacement, failures told to the caller, and the read cache.

#include "platform/profile/ProfileCache.h"
#include "platform/profile/ProfileFile.h"
#include "tests/support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using profile::Entries;
using profile::ProfileFile;

namespace {
// Passed as the default to Value, so that a missing key can be told apart from an empty value.
const QString Missing = QStringLiteral("<missing>");

// The file names in a folder, to see that a failed or finished write leaves no
// temporary file behind.
QStringList Names(const QString& folder)
{
    // Hidden entries are included so that a dot-named temporary file would show. Sorting by name
    // makes the lists comparable.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// What the sections of a file look like when written the slow way, one call at a time.
QByteArray DeleteThenWrite(const QString& path, const QString& section, const Entries& entries)
{
    // Runs on its own copy of the file, which replaceSection compares against.
    const ProfileFile ini(path);
    // On failure a marker string is returned instead of the bytes, so the comparison with the real
    // result fails.
    if (!ini.DeleteSection(section))
        return "<delete failed>";
    for (const auto& e : entries)
        if (!ini.WriteValue(section, e.Key, e.Value))
            return "<write failed>";
    return FileBytes(path);
}
}  // namespace

class tst_ProfileFile : public QObject {
    Q_OBJECT

private:
    // One temporary folder serves the whole test object; cleanup empties it between test
    // functions.
    QTemporaryDir dir;
    QString Path(const QString& name = QStringLiteral("test.ini")) const { return dir.filePath(name); }

private slots:
    // Runs before each test function.
    void init() { QVERIFY(dir.isValid()); }
    void cleanup()
    {
        // Permissions a test took away are given back so the folder can be removed.
        QDir(dir.path()).removeRecursively();
        // The folder itself was removed too, so it is made again at the same path for the next
        // test.
        QDir().mkpath(dir.path());
    }

    void readValue_data();
    void readValue();
    void readMissingFile();
    void countAndList_data();
    void countAndList();
    void write_data();
    void write();
    void writeNewFile();
    void writeKeepsEverythingElse();
    void deleteKey_data();
    void deleteKey();
    void deleteSection_data();
    void deleteSection();
    void deleteOnMissingFile();
    void replaceSection_data();
    void replaceSection();
    void failedWrite_data();
    void failedWrite();
    void fullDisk();
    void refused_data();
    void refused();
    void replacesAtomically();
    void keepsPermissions();
    void unchangedWriteLeavesFile();
    void backslashIsSeparator();
    void cacheSkipsUnchangedFile();
    void cacheNoticesChange();
    void otherCodePage();
};

void tst_ProfileFile::readValue_data()
{
    // Each row gives the file bytes, the section and key to look up, and the expected value, or
    // Missing when nothing should be found.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QByteArray longValue(300, 'x');
    QTest::newRow("plain") << QByteArray("[s]\r\nk=v\r\n") << "s" << "k" << "v";
    QTest::newRow("one character") << QByteArray("[s]\r\nk=a\r\n") << "s" << "k" << "a";
    QTest::newRow("300 characters, whole") << QByteArray("[s]\r\nk=" + longValue + "\r\n") << "s" << "k"
                                           << QString::fromLatin1(longValue);
    QTest::newRow("empty value") << QByteArray("[s]\r\nk=\r\n") << "s" << "k" << "";
    QTest::newRow("missing key") << QByteArray("[s]\r\nk=v\r\n") << "s" << "x" << Missing;
    QTest::newRow("missing section") << QByteArray("[s]\r\nk=v\r\n") << "t" << "k" << Missing;
    QTest::newRow("section and key in any case") << QByteArray("[Sec]\r\nKey=v\r\n") << "sEC" << "kEY" << "v";
    // Spaces and tabs around section names and key names, in the file and in the request alike, do
    // not count.
    QTest::newRow("spaces around names") << QByteArray("[  Sec \t]\r\n  Key\t =v\r\n") << " Sec" << "Key  " << "v";
    // [A] is the same section as [a] and comes later, so it is not read.
    QTest::newRow("first section wins") << QByteArray("[a]\r\nk=1\r\n[A]\r\nk=2\r\n") << "a" << "k" << "1";
    // A later section of the same name is not merged: k exists only in the second [a], so it is
    // not found.
    QTest::newRow("later section of same name unseen") << QByteArray("[a]\r\nx=1\r\n[a]\r\nk=2\r\n") << "a" << "k"
                                                       << Missing;
    QTest::newRow("first key wins") << QByteArray("[a]\r\nk=1\r\nK=2\r\n") << "a" << "k" << "1";
    QTest::newRow("value trimmed") << QByteArray("[a]\r\nk= \t hello  world \t\r\n") << "a" << "k"
                                   << "hello  world";
    // The outer spaces are trimmed first, then one pair of double quotes is removed, keeping the
    // spaces inside.
    QTest::newRow("double quotes removed") << QByteArray("[a]\r\nk= \"  x  \" \r\n") << "a" << "k" << "  x  ";
    QTest::newRow("single quotes removed") << QByteArray("[a]\r\nk='x'\r\n") << "a" << "k" << "x";
    // ""x"" loses only its outer pair, which leaves "x" with its quotes.
    QTest::newRow("one pair of quotes only") << QByteArray("[a]\r\nk=\"\"x\"\"\r\n") << "a" << "k" << "\"x\"";
    QTest::newRow("mismatched quotes stay") << QByteArray("[a]\r\nk=\"x'\r\n") << "a" << "k" << "\"x'";
    QTest::newRow("a lone quote stays") << QByteArray("[a]\r\nk=\"\r\n") << "a" << "k" << "\"";
    QTest::newRow("inner quotes stay") << QByteArray("[a]\r\nk=a\"b\"\r\n") << "a" << "k" << "a\"b\"";
    QTest::newRow("equals sign in value") << QByteArray("[a]\r\nk=x=y\r\n") << "a" << "k" << "x=y";
    QTest::newRow("comment skipped") << QByteArray("[a]\r\n;k=1\r\nk=2\r\n") << "a" << "k" << "2";
    QTest::newRow("indented comment skipped") << QByteArray("[a]\r\n  ;k=1\r\nk=2\r\n") << "a" << "k" << "2";
    // Only ';' starts a comment, so "#k" is an ordinary key.
    QTest::newRow("hash is no comment") << QByteArray("[a]\r\n#k=1\r\n") << "a" << "#k" << "1";
    QTest::newRow("text after ] ignored") << QByteArray("[a] ; note\r\nk=1\r\n") << "a" << "k" << "1";
    // A line with '[' but no ']' stays an entry of the current section and starts no new one.
    QTest::newRow("[ without ] is an entry") << QByteArray("[a]\r\n[b\r\nk=1\r\n") << "a" << "k" << "1";
    QTest::newRow("[ without ] opens no section") << QByteArray("[a]\r\n[b\r\nk=1\r\n") << "b" << "k" << Missing;
    QTest::newRow("[ without ] read as key") << QByteArray("[a]\r\n[b=2\r\n") << "a" << "[b" << "2";
    QTest::newRow("line without = has empty value") << QByteArray("[a]\r\nflag\r\n") << "a" << "flag" << "";
    // The section name "" stands for the entries before the first header.
    QTest::newRow("entries before the first section") << QByteArray("k=1\r\n[a]\r\nk=2\r\n") << "" << "k" << "1";
    QTest::newRow("byte-order mark ignored") << QByteArray("\xEF\xBB\xBF[a]\r\nk=1\r\n") << "a" << "k" << "1";
    QTest::newRow("LF line ends") << QByteArray("[a]\nk=1\n[b]\nk=2\n") << "b" << "k" << "2";
    QTest::newRow("CR line ends") << QByteArray("[a]\rk=1\r[b]\rk=2\r") << "b" << "k" << "2";
    QTest::newRow("blank lines") << QByteArray("\r\n\r\n[a]\r\n\r\n  \r\nk=1\r\n\r\n") << "a" << "k" << "1";
    QTest::newRow("last line without line end") << QByteArray("[a]\r\nk=1") << "a" << "k" << "1";
    // The bytes are read as Windows-1252: E9 is é and 80 is €.
    QTest::newRow("Windows-1252 letters") << QByteArray("[a]\r\nk=caf\xE9 \x80 5\r\n") << "a" << "k"
                                          << QStringLiteral("café € 5");
    // Names match without regard to case beyond ASCII: "GRÜßE" finds Grüße and "märz" finds März.
    QTest::newRow("Windows-1252 names") << QByteArray("[Gr\xFC\xDF""e]\r\nM\xE4rz=1\r\n") << QStringLiteral("GRÜßE")
                                        << QStringLiteral("märz") << "1";
    // A0 becomes U+00A0 but is not trimmed as white space.
    QTest::newRow("no-break space is no white space") << QByteArray("[a]\r\nk=\xA0x\xA0\r\n") << "a" << "k"
                                                      << QStringLiteral("\u00A0x\u00A0");
}

void tst_ProfileFile::readValue()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    PutFile(Path(), content);
    // The key is read with Missing as the default.
    QCOMPARE(ProfileFile(Path()).Value(section, key, Missing), expected);
}

void tst_ProfileFile::readMissingFile()
{
    // A missing file gives the caller's default.
    QCOMPARE(ProfileFile(Path(QStringLiteral("none.ini"))).Value("a", "k", "d"), QStringLiteral("d"));
    // A missing folder also gives the default, which is the empty string when none is passed.
    QCOMPARE(ProfileFile(Path(QStringLiteral("no/such/folder.ini"))).Value("a", "k"), QString());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.ini")));
    QCOMPARE(ProfileFile(Path(QStringLiteral("folder.ini"))).Value("a", "k", "d"), QStringLiteral("d"));
    QCOMPARE(ProfileFile(Path(QStringLiteral("folder.ini"))).CountEntries("a"), 0);
}

void tst_ProfileFile::countAndList_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("listing");

    QTest::newRow("keys 1, 2, 7") << QByteArray("[s]\r\n1=a\r\n2=b\r\n7=c\r\n") << "s"
                                  << QStringList{"1=a", "2=b", "7=c"};
    QTest::newRow("missing section") << QByteArray("[s]\r\n1=a\r\n") << "t" << QStringList{};
    QTest::newRow("empty section") << QByteArray("[s]\r\n[t]\r\n1=a\r\n") << "s" << QStringList{};
    QTest::newRow("comments and blank lines not counted")
        << QByteArray("[s]\r\n; note\r\n\r\n1=a\r\n  \r\n;2=b\r\n3=c\r\n") << "s" << QStringList{"1=a", "3=c"};
    QTest::newRow("line without = counts") << QByteArray("[s]\r\n1=a\r\nflag\r\n#x\r\n") << "s"
                                           << QStringList{"1=a", "flag", "#x"};
    // The listing shows names and values after trimming and quote removal, not the raw line.
    QTest::newRow("values as read") << QByteArray("[s]\r\n  k  =  \"q\"  \r\n") << "s" << QStringList{"k=q"};
    // "S" finds [s], and only that first section's entry is listed.
    QTest::newRow("first section of the name only") << QByteArray("[s]\r\n1=a\r\n[S]\r\n2=b\r\n3=c\r\n") << "S"
                                                    << QStringList{"1=a"};
    QTest::newRow("section ends at the next header") << QByteArray("[s]\n1=a\n[t]\n2=b\n") << "s"
                                                     << QStringList{"1=a"};
    // Duplicate keys are each listed and counted.
    QTest::newRow("duplicate keys each count") << QByteArray("[s]\r\n1=a\r\n1=b\r\n") << "s"
                                               << QStringList{"1=a", "1=b"};
    QTest::newRow("entries before the first section") << QByteArray("a=1\r\nb=2\r\n[s]\r\n") << ""
                                                      << QStringList{"a=1", "b=2"};
}

void tst_ProfileFile::countAndList()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QStringList, listing);
    PutFile(Path(), content);
    const ProfileFile ini(Path());
    QCOMPARE(ini.SectionEntries(section), listing);
    // The count must equal the listing's length, and a missing file counts zero for any section.
    QCOMPARE(ini.CountEntries(section), listing.size());
    QCOMPARE(ProfileFile(Path(QStringLiteral("none.ini"))).CountEntries(section), 0);
}

void tst_ProfileFile::write_data()
{
    // Each row gives the file before the write, the write to make, and the exact bytes after it.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("value replaced") << QByteArray("[s]\r\na=1\r\nk=old\r\nb=2\r\n") << "s" << "k" << "new"
                                    << QByteArray("[s]\r\na=1\r\nk=new\r\nb=2\r\n");
    // The existing key keeps its spelling, KEY, but its line is rewritten without the spaces.
    QTest::newRow("key keeps its spelling") << QByteArray("[S]\r\n  KEY = old\r\n") << "s" << "key" << "new"
                                            << QByteArray("[S]\r\nKEY=new\r\n");
    QTest::newRow("line without = gets a value") << QByteArray("[s]\r\nflag\r\n") << "s" << "flag" << "on"
                                                 << QByteArray("[s]\r\nflag=on\r\n");
    // Only the first line with the key changes.
    QTest::newRow("first of two keys replaced") << QByteArray("[s]\r\nk=1\r\nk=2\r\n") << "s" << "k" << "3"
                                                << QByteArray("[s]\r\nk=3\r\nk=2\r\n");
    // The new key goes right after the section's last entry. It comes before the blank line and
    // before the comment that stands above [t].
    QTest::newRow("new key after the last entry")
        << QByteArray("[s]\r\na=1\r\n; note\r\nb=2\r\n\r\n; about t\r\n[t]\r\nc=3\r\n") << "s" << "k" << "v"
        << QByteArray("[s]\r\na=1\r\n; note\r\nb=2\r\nk=v\r\n\r\n; about t\r\n[t]\r\nc=3\r\n");
    QTest::newRow("new key in an empty section") << QByteArray("[s]\r\n\r\n[t]\r\n") << "s" << "k" << "v"
                                                 << QByteArray("[s]\r\nk=v\r\n\r\n[t]\r\n");
    QTest::newRow("new section at the end") << QByteArray("[t]\r\nc=3\r\n\r\n") << "s" << "k" << "v"
                                            << QByteArray("[t]\r\nc=3\r\n\r\n[s]\r\nk=v\r\n");
    // A last line without a line end gets one before the new section is appended.
    QTest::newRow("new section after a last line without end") << QByteArray("[t]\r\nc=3") << "s" << "k" << "v"
                                                               << QByteArray("[t]\r\nc=3\r\n[s]\r\nk=v\r\n");
    QTest::newRow("new key after a last line without end") << QByteArray("[s]\r\nc=3") << "s" << "k" << "v"
                                                           << QByteArray("[s]\r\nc=3\r\nk=v\r\n");
    // New lines use the file's own line ends.
    QTest::newRow("LF file stays LF") << QByteArray("[s]\na=1\n[t]\nb=2\n") << "s" << "k" << "v"
                                      << QByteArray("[s]\na=1\nk=v\n[t]\nb=2\n");
    QTest::newRow("LF file, new section") << QByteArray("[s]\na=1\n") << "t" << "k" << "v"
                                          << QByteArray("[s]\na=1\n[t]\nk=v\n");
    QTest::newRow("CR file stays CR") << QByteArray("[s]\ra=1\r[t]\rb=2\r") << "s" << "k" << "v"
                                      << QByteArray("[s]\ra=1\rk=v\r[t]\rb=2\r");
    QTest::newRow("CR file, new section") << QByteArray("[s]\ra=1\r") << "t" << "k" << "v"
                                          << QByteArray("[s]\ra=1\r[t]\rk=v\r");
    // When the file shows no line end at all, CR LF is used.
    QTest::newRow("one line, no line end: CR LF") << QByteArray("; only a comment") << "s" << "k" << "v"
                                                  << QByteArray("; only a comment\r\n[s]\r\nk=v\r\n");
    QTest::newRow("empty file") << QByteArray() << "s" << "k" << "v" << QByteArray("[s]\r\nk=v\r\n");
    QTest::newRow("byte-order mark kept") << QByteArray("\xEF\xBB\xBF[s]\r\nk=1\r\n") << "s" << "k" << "2"
                                          << QByteArray("\xEF\xBB\xBF[s]\r\nk=2\r\n");
    // Section and key are trimmed before writing, and the value is written as given. Read back,
    // the value is trimmed, which matches value.trimmed() in write().
    QTest::newRow("names written trimmed") << QByteArray("[t]\r\n") << "  s " << " k\t" << " v "
                                           << QByteArray("[t]\r\n[s]\r\nk= v \r\n");
    // A key for section "" goes after the last entry that comes before the first header.
    QTest::newRow("entries before the first section")
        << QByteArray("a=1\r\n[s]\r\nb=2\r\n") << "" << "k" << "v" << QByteArray("a=1\r\nk=v\r\n[s]\r\nb=2\r\n");
    // Written as Windows-1252: ö is F6, ß is DF, é is E9 and € is 80.
    QTest::newRow("Windows-1252 bytes") << QByteArray("[s]\r\n") << "s" << QStringLiteral("Größe")
                                        << QStringLiteral("café €")
                                        << QByteArray("[s]\r\nGr\xF6\xDF""e=caf\xE9 \x80\r\n");
    QTest::newRow("empty value") << QByteArray("[s]\r\nk=1\r\n") << "s" << "k" << ""
                                 << QByteArray("[s]\r\nk=\r\n");
    // The key goes into the first [s], even though the later [s] already holds k.
    QTest::newRow("later section of same name untouched")
        << QByteArray("[s]\r\na=1\r\n[t]\r\n[s]\r\nk=2\r\n") << "s" << "k" << "3"
        << QByteArray("[s]\r\na=1\r\nk=3\r\n[t]\r\n[s]\r\nk=2\r\n");
}

void tst_ProfileFile::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    PutFile(Path(), before);
    const profile::WriteResult result = ProfileFile(Path()).WriteValue(section, key, value);
    QVERIFY2(result.Ok(), qPrintable(result.Reason()));
    QCOMPARE(FileBytes(Path()), after);
    // Reading back must give the value trimmed, as Value trims it.
    QCOMPARE(ProfileFile(Path()).Value(section, key, Missing), value.trimmed());
}

void tst_ProfileFile::writeNewFile()
{
    const ProfileFile ini(Path());
    QVERIFY(ini.WriteValue("s", "k", "v").Ok());
    QVERIFY(ini.WriteValue("s", "j", "w").Ok());
    QVERIFY(ini.WriteValue("t", "k", "x").Ok());
    // The first write makes the file with CR LF; the second adds to [s] and the third appends [t].
    QCOMPARE(FileBytes(Path()), QByteArray("[s]\r\nk=v\r\nj=w\r\n[t]\r\nk=x\r\n"));
    QCOMPARE(Names(dir.path()), QStringList{"test.ini"});
}

void tst_ProfileFile::writeKeepsEverythingElse()
{
    // A file as an editor leaves it: comments, CR LF, blank lines, odd spacing, sections
    // before and after. Only the one line may change.
    const QByteArray head = "; Quorvane fields\r\n\r\n[General]\r\n  Version = 3 \r\n#not a comment\r\n\r\n"
                            "[CustomFieldData]\r\n; the user's data\r\n1=Acme\r\n";
    const QByteArray tail = "\r\n3 = x\r\n\r\n[Other]\r\n;end\r\nz=\"q\"\r\n\r\n";
    PutFile(Path(), head + "2=Old value" + tail);
    QVERIFY(ProfileFile(Path()).WriteValue("customfielddata", "2", "New").Ok());
    // Only the one line may differ from the original bytes.
    QCOMPARE(FileBytes(Path()), head + "2=New" + tail);
}

void tst_ProfileFile::deleteKey_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");
    // "K" finds k without regard to case; its whole line, line end included, goes.
    QTest::newRow("middle") << QByteArray("[s]\r\na=1\r\nk=2\r\nb=3\r\n") << "K" << QByteArray("[s]\r\na=1\r\nb=3\r\n");
    QTest::newRow("last line without end") << QByteArray("[s]\na=1\nk=2") << "k" << QByteArray("[s]\na=1\n");
    QTest::newRow("missing key") << QByteArray("[s]\r\na=1\r\n") << "k" << QByteArray("[s]\r\na=1\r\n");
    // Only the first of two k lines is removed, and the file keeps its CR line ends.
    QTest::newRow("first of two") << QByteArray("[s]\rk=1\rk=2\r") << "k" << QByteArray("[s]\rk=2\r");
}

void tst_ProfileFile::deleteKey()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QByteArray, after);
    PutFile(Path(), before);
    QVERIFY(ProfileFile(Path()).DeleteKey("s", key).Ok());
    QCOMPARE(FileBytes(Path()), after);
}

void tst_ProfileFile::deleteSection_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QByteArray>("after");

    // Everything from [s] up to the next header goes: the header, entries, comments and blank
    // lines. ";top" and [a] stay.
    QTest::newRow("header, entries, comments and blanks go")
        << QByteArray(";top\r\n[a]\r\nx=1\r\n[s]\r\n1=a\r\n; note\r\n\r\n2=b\r\n\r\n[t]\r\ny=2\r\n") << "S"
        << QByteArray(";top\r\n[a]\r\nx=1\r\n[t]\r\ny=2\r\n");
    QTest::newRow("last section") << QByteArray("[a]\nx=1\n[s]\n1=a") << "s" << QByteArray("[a]\nx=1\n");
    QTest::newRow("only the first of two") << QByteArray("[s]\r\n1=a\r\n[t]\r\n[s]\r\n2=b\r\n") << "s"
                                           << QByteArray("[t]\r\n[s]\r\n2=b\r\n");
    QTest::newRow("missing section") << QByteArray("[a]\r\nx=1\r\n") << "s" << QByteArray("[a]\r\nx=1\r\n");
    // Deleting section "" removes the entries and comments before the first header, but the
    // byte-order mark stays.
    QTest::newRow("entries before the first section, mark kept")
        << QByteArray("\xEF\xBB\xBFk=1\r\n;c\r\n[a]\r\nx=1\r\n") << "" << QByteArray("\xEF\xBB\xBF[a]\r\nx=1\r\n");
    QTest::newRow("empty section") << QByteArray("[s]\r\n[a]\r\n") << "s" << QByteArray("[a]\r\n");
}

void tst_ProfileFile::deleteSection()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QByteArray, after);
    PutFile(Path(), before);
    QVERIFY(ProfileFile(Path()).DeleteSection(section).Ok());
    QCOMPARE(FileBytes(Path()), after);
}

void tst_ProfileFile::deleteOnMissingFile()
{
    // Both calls succeed on a missing file.
    QVERIFY(ProfileFile(Path()).DeleteSection("s").Ok());
    QVERIFY(ProfileFile(Path()).DeleteKey("s", "k").Ok());
    QVERIFY(!QFile::exists(Path()));  // nothing to delete: no file is made
}

void tst_ProfileFile::replaceSection_data()
{
    QTest::addColumn<QByteArray>("before");  // "<none>": no file
    QTest::addColumn<QString>("section");
    // No expected bytes are given: each result is compared with DeleteThenWrite run on a copy of
    // the same file.
    QTest::addColumn<Entries>("entries");

    const QByteArray file = "; fields\r\n[CustomFieldNames]\r\n1=Name\r\n2=Firm\r\n\r\n[CustomFieldData]\r\n"
                            "1=Ann\r\n; note\r\n2=Acme\r\n9=surplus\r\n\r\n[Other]\r\nx=1\r\n";
    const Entries three{{"1", "Ann B"}, {"2", ""}, {"3", "x"}};
    QTest::newRow("section in the middle") << file << "CustomFieldData" << three;
    QTest::newRow("section missing") << QByteArray("[a]\r\nx=1\r\n") << "s" << three;
    QTest::newRow("no file") << QByteArray("<none>") << "s" << three;
    QTest::newRow("no entries") << file << "customfielddata" << Entries{};
    QTest::newRow("no entries, no section") << QByteArray("[a]\r\nx=1\r\n") << "s" << Entries{};
    // The slow path writes these in order with WriteValue, so " 1 " overwrites 1=a and "k"
    // overwrites "K". ReplaceSection must give the same bytes.
    QTest::newRow("key written twice") << file << "CustomFieldData"
                                       << Entries{{"1", "a"}, {"2", "b"}, {" 1 ", "c"}, {"K", "d"}, {"k", "e"}};
    // Once the slow path deletes the first [s], [S] is the first of that name. 1=x and 8=z go
    // after 7=b, and 7=y replaces 7=b; ReplaceSection must match this.
    QTest::newRow("second section of the name") << QByteArray("[s]\r\n1=a\r\n[t]\r\ny=2\r\n[S]\r\n7=b\r\n") << "s"
                                                << Entries{{"1", "x"}, {"7", "y"}, {"8", "z"}};
    QTest::newRow("LF file") << QByteArray("[s]\n1=a\n[t]\ny=2\n") << "s" << three;
    QTest::newRow("CR file without last line end") << QByteArray("[t]\ry=2\r[s]\r1=a") << "s" << three;
    QTest::newRow("last line without end") << QByteArray("[t]\r\ny=2") << "s" << three;
    QTest::newRow("Windows-1252") << QByteArray("[s]\r\n") << "s" << Entries{{"1", QStringLiteral("Müller €")}};
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[s]\n1=a\n[t]\ny=2\n") << "s" << three;
    QTest::newRow("only the section") << QByteArray("\xEF\xBB\xBF[s]\r\n1=a") << "s" << three;
    // Line ends differ inside and outside the section; ReplaceSection must choose the same ones as
    // the slow path.
    QTest::newRow("first line end inside the section") << QByteArray("[s]\r\n1=a\r\n[t]\ny=2") << "s" << three;
}

void tst_ProfileFile::replaceSection()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(Entries, entries);
    const QString slow = Path(QStringLiteral("slow.ini"));
    if (before != "<none>") {
        PutFile(Path(), before);
        PutFile(slow, before);
    }
    const profile::WriteResult result = ProfileFile(Path()).ReplaceSection(section, entries);
    QVERIFY2(result.Ok(), qPrintable(result.Reason()));
    QCOMPARE(FileBytes(Path()), DeleteThenWrite(slow, section, entries));
}

void tst_ProfileFile::failedWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");  // part of the reason given
    QTest::newRow("missing folder") << "missing folder" << "does not exist";
    QTest::newRow("folder in the file's place") << "folder" << "a folder of that name";
    QTest::newRow("read-only file") << "read-only file" << "read-only";
    QTest::newRow("read-only folder") << "read-only folder" << "Permission denied";
}

void tst_ProfileFile::failedWrite()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QByteArray content = "; keep me\r\n[s]\r\nk=1\r\n";
    QString path = Path();
    QString folder = dir.path();
    if (kind == "missing folder") {
        folder = dir.filePath("absent");
        path = folder + "/test.ini";
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("test.ini"));
    } else if (kind == "read-only file") {
        PutFile(path, content);
        // The file becomes 0444, with no write bit for anyone.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (kind == "read-only folder") {
        folder = dir.filePath("locked");
        path = folder + "/test.ini";
        QVERIFY(QDir(dir.path()).mkdir("locked"));
        PutFile(path, content);
        // The folder becomes 0500: it can be listed and entered, but nothing can be created in it.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        if (::geteuid() == 0) {
            // Write access is given back before skipping, so that cleanup can still empty the
            // folder.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("root may create files in a read-only folder, so this failure cannot be made here");
        }
    }
    const QByteArray before = FileBytes(path);
    const QStringList namesBefore = Names(folder);

    const ProfileFile ini(path);
    QList<profile::WriteResult> results{ini.WriteValue("s", "k", "2"), ini.ReplaceSection("s", {{"1", "x"}})};
    if (kind != "missing folder")  // with no file there is no section to delete, and no failure
        results << ini.DeleteSection("s") << ini.DeleteKey("s", "k");
    for (const profile::WriteResult& result : results) {
        // Every result must fail, naming the path and the case's phrase.
        QVERIFY(!result.Ok());
        QVERIFY2(result.Reason().contains(path), qPrintable(result.Reason()));
        QVERIFY2(result.Reason().contains(reason), qPrintable(result.Reason()));
    }
    QCOMPARE(FileBytes(path), before);
    QCOMPARE(Names(folder), namesBefore);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void tst_ProfileFile::fullDisk()
{
    // A disk that fills up in the middle of the write, made with a file size limit: the
    // old file must stay and the half-written new one must go.
    const QByteArray content = "[s]\r\nk=1\r\n";
    PutFile(Path(), content);
    // 100000 characters is far more than the 4096-byte limit set below.
    const QString big(100000, QLatin1Char('x'));

    struct rlimit old;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Ignoring SIGXFSZ turns passing the size limit into a failed write instead of the end of the
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const profile::WriteResult result = ProfileFile(Path()).WriteValue("s", "k", big);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!result.Ok());
    QVERIFY2(result.Reason().contains(Path()), qPrintable(result.Reason()));
    QCOMPARE(FileBytes(Path()), content);
    QCOMPARE(Names(dir.path()), QStringList{"test.ini"});
}

void tst_ProfileFile::refused_data()
{
    // Each row is an input the writer refuses, with a phrase of the reason it must give.
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reason");

    QTest::newRow("LF in value") << "s" << "k" << "a\nb" << "line break";
    QTest::newRow("CR in value") << "s" << "k" << "a\rb" << "line break";
    QTest::newRow("NUL in value") << "s" << "k" << QString("a") + QChar(0) + "b" << "NUL";
    QTest::newRow("line break in key") << "s" << "k\n2" << "v" << "line break";
    QTest::newRow("line break in section") << "s\r\nt" << "k" << "v" << "line break";
    QTest::newRow("NUL in section") << QString("s") + QChar(0) << "k" << "v" << "NUL";
    // Characters outside Windows-1252 are named by their code point. The emoji is reported as
    // U+1F600 even though it takes two UTF-16 units.
    QTest::newRow("Cyrillic in value") << "s" << "k" << QStringLiteral("Жук") << "U+0416";
    QTest::newRow("emoji in value") << "s" << "k" << QStringLiteral("ok 😀") << "U+1F600";
    QTest::newRow("Greek in key") << "s" << QStringLiteral("λ") << "v" << "U+03BB";
    QTest::newRow("CJK in section") << QStringLiteral("s中") << "k" << "v" << "U+4E2D";
    // These characters would change how the line reads back: '=' would split the key, a leading
    // ';' would make a comment, and ']' would end the header.
    QTest::newRow("= in key") << "s" << "a=b" << "v" << "'='";
    QTest::newRow("; starting key") << "s" << ";k" << "v" << "';'";
    QTest::newRow("] in section") << "s]x" << "k" << "v" << "']'";
}

void tst_ProfileFile::refused()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, reason);
    const QByteArray content = "[s]\r\nk=1\r\n";
    PutFile(Path(), content);
    const ProfileFile ini(Path());
    // ReplaceSection gets a good entry first, yet the whole replacement is refused because of the
    // bad one.
    for (const profile::WriteResult& result :
         {ini.WriteValue(section, key, value), ini.ReplaceSection(section, {{"1", "ok"}, {key, value}})}) {
        QVERIFY(!result.Ok());
        QVERIFY2(result.Reason().contains(reason), qPrintable(result.Reason()));
        QVERIFY2(result.Reason().contains(Path()), qPrintable(result.Reason()));
    }
    // The refused writes leave the file's bytes as they were.
    QCOMPARE(FileBytes(Path()), content);
    // Not even a missing file is made.
    const QString none = Path(QStringLiteral("none.ini"));
    QVERIFY(!ProfileFile(none).WriteValue(section, key, value).Ok());
    QVERIFY(!QFile::exists(none));
}

void tst_ProfileFile::replacesAtomically()
{
    // The new content arrives as a new file renamed over the old one; no stray file stays.
    PutFile(Path(), "[s]\r\nk=1\r\n");
    struct stat before, after;
    QCOMPARE(::stat(QFile::encodeName(Path()).constData(), &before), 0);
    QVERIFY(ProfileFile(Path()).WriteValue("s", "k", "2").Ok());
    QCOMPARE(::stat(QFile::encodeName(Path()).constData(), &after), 0);
    // A different inode means that a new file took the old one's name.
    QVERIFY(before.st_ino != after.st_ino);
    QCOMPARE(Names(dir.path()), QStringList{"test.ini"});
}

void tst_ProfileFile::keepsPermissions()
{
    PutFile(Path(), "[s]\r\nk=1\r\n");
    // The mode is 0640: owner read and write, group read.
    const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(Path(), mode));
    QVERIFY(ProfileFile(Path()).WriteValue("s", "k", "2").Ok());
    // The User flags describe the current user's access and are reported along with the Owner
    // flags, so they are masked out before comparing.
    QCOMPARE(QFile::permissions(Path()) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), mode);

    // A new file gets the usual permissions, as any program's new file would.
    const QString fresh = Path(QStringLiteral("new.ini"));
    QVERIFY(ProfileFile(fresh).WriteValue("s", "k", "v").Ok());
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    // Worked: with a mask of 022, 0666 & ~022 = 0644.
    QCOMPARE(st.st_mode & 0777, 0666 & ~mask);
}

void tst_ProfileFile::unchangedWriteLeavesFile()
{
    PutFile(Path(), "[s]\r\nk=1\r\n");
    struct stat before, after;
    QCOMPARE(::stat(QFile::encodeName(Path()).constData(), &before), 0);
    // "S" and "K" match [s] and k, and the value is the same, so the file is not replaced and the
    // inode stays.
    QVERIFY(ProfileFile(Path()).WriteValue("S", "K", "1").Ok());
    QCOMPARE(::stat(QFile::encodeName(Path()).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
}

void tst_ProfileFile::backslashIsSeparator()
{
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    // Every '/' becomes '\'; the write must still create sub/x.ini, and the read must find the
    // same file.
    const QString windowsStyle = QString(dir.path() + "/sub/x.ini").replace('/', '\\');
    const ProfileFile ini(windowsStyle);
    QVERIFY(ini.WriteValue("s", "k", "v").Ok());
    QVERIFY(QFile::exists(dir.filePath("sub/x.ini")));
    QCOMPARE(ini.Value("s", "k"), QStringLiteral("v"));
}

void tst_ProfileFile::cacheSkipsUnchangedFile()
{
    QByteArray content = "[s]\r\n";
    for (int i = 1; i <= 50; ++i)
        content += QByteArray::number(i) + "=v" + QByteArray::number(i) + "\r\n";
    PutFile(Path(), content);
    const ProfileFile ini(Path());
    QCOMPARE(ini.CountEntries("s"), 50);
    // ParseCount is sampled after the first read, which has parsed the file.
    const int parses = profile::ProfileCache::ParseCount();
    for (int i = 1; i <= 50; ++i)
        QCOMPARE(ini.Value("s", QString::number(i)), "v" + QString::number(i));
    // Fifty lookups on the unchanged file must add no parse.
    QCOMPARE(profile::ProfileCache::ParseCount(), parses);

    // Our own write is seen at once.
    QVERIFY(ini.WriteValue("s", "7", "seven").Ok());
    // The write's new value is read back at once.
    QCOMPARE(ini.Value("s", "7"), QStringLiteral("seven"));
}

void tst_ProfileFile::cacheNoticesChange()
{
    // Another program rewrites the file in place: same size, same inode, other content
    // and another modification time.
    const QString path = Path();
    PutFile(path, "[s]\r\nk=aaaa\r\n");
    const ProfileFile ini(path);
    QCOMPARE(ini.Value("s", "k"), QStringLiteral("aaaa"));

    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));  // in place, no truncation, same inode
        // "aaaa" starts at offset 7: 5 bytes for "[s]\r\n" and 2 for "k=".
        QVERIFY(f.seek(7));
        QCOMPARE(f.write("bbbb"), 4);
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // The modification time is set 60 seconds past the time before the rewrite.
    QVERIFY(f.setFileTime(QDateTime::fromSecsSinceEpoch(before.st_mtim.tv_sec + 60), QFileDevice::FileModificationTime));
    f.close();
    struct stat after;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    // Same inode and same size, so only the time tells the cache that the file changed.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_size, before.st_size);

    QCOMPARE(ini.Value("s", "k"), QStringLiteral("bbbb"));
}

void tst_ProfileFile::otherCodePage()
{
    // The same file read in another code page gives other text, not the cached one.
    PutFile(Path(), "[s]\r\nk=\xC3\xA9\r\n");
    // By default the two bytes C3 A9 are read as two Windows-1252 characters, "Ã©".
    QCOMPARE(ProfileFile(Path()).Value("s", "k"), QStringLiteral("Ã©"));
    // Read as UTF-8, the same bytes give é, not the text cached from the read above.
    QCOMPARE(ProfileFile(Path(), "UTF-8").Value("s", "k"), QStringLiteral("é"));
    // Under UTF-8 the Cyrillic value is accepted, though refused() turns it away in the default
    // code page.
    QVERIFY(ProfileFile(Path(), "UTF-8").WriteValue("s", "j", QStringLiteral("Жук")).Ok());
    // The existing line is kept byte for byte, and Жук is written as the UTF-8 bytes D0 96 D1 83
    // D0 BA.
    QCOMPARE(FileBytes(Path()), QByteArray("[s]\r\nk=\xC3\xA9\r\nj=\xD0\x96\xD1\x83\xD0\xBA\r\n"));
}

// Builds a main without a GUI application that runs the private slots in order, with init and
// cleanup around each one.
QTEST_GUILESS_MAIN(tst_ProfileFile)
#include "tst_ProfileFile.moc"
