// Reading profile files the way Windows reads them: names in any case, white space and
// quotes, comments, sections, line ends, and the file's code page.
#include "tests/platform/profile/ProfileFixture.h"

namespace {
// One row of the read table: the file's raw bytes, the section and key asked for, and the value a
// read must give. An expected value of Missing means the lookup found no entry and returned the
// default passed in the check below.
struct ReadCase {
    const char* name;
    std::string content;
    std::u16string section, key, expected;
};
}  // namespace

TEST_CASE("A read finds the key's value as Windows reads it")
{
    // A value this long checks that a read returns every character rather than a prefix.
    const std::string longValue(300, 'x');
    // Some rows read one file two ways. "[a]b]" is read as section "a]b" by one row, and as "a"
    // with Missing by another, which together show that the name runs to the last ']'. Likewise
    // "[a]\r\n[b\r\nk=1" finds k under [a] but nothing under "b", so a '[' line without ']' opens
    // no section.
    const ReadCase cases[] = {
        {"plain", "[s]\r\nk=v\r\n", u"s", u"k", u"v"},
        {"one character", "[s]\r\nk=a\r\n", u"s", u"k", u"a"},
        {"300 characters, whole", "[s]\r\nk=" + longValue + "\r\n", u"s", u"k", std::u16string(300, u'x')},
        {"empty value", "[s]\r\nk=\r\n", u"s", u"k", u""},
        {"missing key", "[s]\r\nk=v\r\n", u"s", u"x", Missing},
        {"missing section", "[s]\r\nk=v\r\n", u"t", u"k", Missing},
        {"section and key in any case", "[Sec]\r\nKey=v\r\n", u"sEC", u"kEY", u"v"},
        {"spaces around names", "[  Sec \t]\r\n  Key\t =v\r\n", u" Sec", u"Key  ", u"v"},
        {"first section wins", "[a]\r\nk=1\r\n[A]\r\nk=2\r\n", u"a", u"k", u"1"},
        {"later section of same name unseen", "[a]\r\nx=1\r\n[a]\r\nk=2\r\n", u"a", u"k", Missing},
        {"first key wins", "[a]\r\nk=1\r\nK=2\r\n", u"a", u"k", u"1"},
        {"value trimmed", "[a]\r\nk= \t hello  world \t\r\n", u"a", u"k", u"hello  world"},
        {"double quotes removed", "[a]\r\nk= \"  x  \" \r\n", u"a", u"k", u"  x  "},
        {"single quotes removed", "[a]\r\nk='x'\r\n", u"a", u"k", u"x"},
        {"one pair of quotes only", "[a]\r\nk=\"\"x\"\"\r\n", u"a", u"k", u"\"x\""},
        {"mismatched quotes stay", "[a]\r\nk=\"x'\r\n", u"a", u"k", u"\"x'"},
        {"a lone quote stays", "[a]\r\nk=\"\r\n", u"a", u"k", u"\""},
        {"inner quotes stay", "[a]\r\nk=a\"b\"\r\n", u"a", u"k", u"a\"b\""},
        {"equals sign in value", "[a]\r\nk=x=y\r\n", u"a", u"k", u"x=y"},
        {"comment skipped", "[a]\r\n;k=1\r\nk=2\r\n", u"a", u"k", u"2"},
        {"indented comment skipped", "[a]\r\n  ;k=1\r\nk=2\r\n", u"a", u"k", u"2"},
        {"hash is no comment", "[a]\r\n#k=1\r\n", u"a", u"#k", u"1"},
        {"text after ] ignored", "[a] ; note\r\nk=1\r\n", u"a", u"k", u"1"},
        {"[ without ] is an entry", "[a]\r\n[b\r\nk=1\r\n", u"a", u"k", u"1"},
        {"[ without ] opens no section", "[a]\r\n[b\r\nk=1\r\n", u"b", u"k", Missing},
        {"[ without ] read as key", "[a]\r\n[b=2\r\n", u"a", u"[b", u"2"},
        {"line without = has empty value", "[a]\r\nflag\r\n", u"a", u"flag", u""},
        {"entries before the first section", "k=1\r\n[a]\r\nk=2\r\n", u"", u"k", u"1"},
        {"byte-order mark ignored", "\xEF\xBB\xBF[a]\r\nk=1\r\n", u"a", u"k", u"1"},
        {"LF line ends", "[a]\nk=1\n[b]\nk=2\n", u"b", u"k", u"2"},
        {"CR line ends", "[a]\rk=1\r[b]\rk=2\r", u"b", u"k", u"2"},
        {"blank lines", "\r\n\r\n[a]\r\n\r\n  \r\nk=1\r\n\r\n", u"a", u"k", u"1"},
        {"last line without line end", "[a]\r\nk=1", u"a", u"k", u"1"},
        {"Windows-1252 letters", "[a]\r\nk=caf\xE9 \x80 5\r\n", u"a", u"k", u"café € 5"},
        {"Windows-1252 names", "[Gr\xFC\xDF" "e]\r\nM\xE4rz=1\r\n", u"GRÜßE", u"märz", u"1"},
        {"Ctrl-Z is white space, as to Windows", "[a]\r\n\x1Ak\x1A=\x1Ax y\x1A\r\n", u"a", u"k", u"x y"},
        {"no-break space is no white space", "[a]\r\nk=\xA0x\xA0\r\n", u"a", u"k", u"\u00A0x\u00A0"},
        // A section's name runs to the last ']' on its line.
        {"] inside a section name", "[a]b]\r\nk=1\r\n", u"a]b", u"k", u"1"},
        {"text after the last ] ignored", "[a]b] c\r\nk=1\r\n", u"a]b", u"k", u"1"},
        {"name of a single ]", "[a]]\r\nk=1\r\n", u"a]", u"k", u"1"},
        {"only the first ] is not the end", "[a]b]\r\nk=1\r\n", u"a", u"k", Missing},
        // A comment is found by a read of its exact key, as Windows finds it.
        {"comment found by its own key", "[a]\r\n;k=1\r\nk=2\r\n", u"a", u";k", u"1"},
        {"comment key in any case, spaces around", "[a]\r\n  ;Key = v \r\n", u"a", u" ;KEY", u"v"},
        {"comment without =", "[a]\r\n; note\r\n", u"a", u"; note", u""},
    };
    for (const ReadCase& c : cases) {
        // CAPTURE puts the row's name into the report of any check that fails in this pass.
        CAPTURE(c.name);
        // Each row gets a fresh folder, so no file from an earlier row is seen by a later one.
        ProfileFolder f;
        PutFile(f.Disk(), c.content);
        // Passing Missing as the default lets a row tell "no entry" apart from an empty value:
        // "empty value" expects u"" while "missing key" expects Missing.
        CHECK(Ini(f.Path()).Value(c.section, c.key, Missing) == c.expected);
    }
}

// A path to nothing must not fail loudly. The read falls back to the caller's default "d", the
// count is 0 and the listing is empty, whether only the file is missing or its folder is too.
TEST_CASE("A missing file, or one in a missing folder, reads as the default")
{
    ProfileFolder f;
    for (const std::string name : {"none.ini", "no/such/folder.ini"}) {
        CAPTURE(name);
        CHECK(Ini(f.Path(name)).Value(u"a", u"k", u"d") == u"d");
        CHECK(Ini(f.Path(name)).CountEntries(u"a") == 0);
        CHECK(Ini(f.Path(name)).SectionEntries(u"a").empty());
    }
}

namespace {
// One row of the listing table. The listing holds each entry as trimmed "key=value" text in file
// order, and the count must equal its size.
struct ListCase {
    const char* name;
    std::string content;
    std::u16string section;
    std::vector<std::u16string> listing;
};
}  // namespace

TEST_CASE("A section lists and counts its entries in file order")
{
    // A line without '=' and a '#' line are entries. In "line without = counts" that gives three
    // entries, "1=a", "flag" and "#x", so the count is 3. ';' lines and blank lines are not
    // counted.
    const ListCase cases[] = {
        {"keys 1, 2, 7", "[s]\r\n1=a\r\n2=b\r\n7=c\r\n", u"s", {u"1=a", u"2=b", u"7=c"}},
        {"missing section", "[s]\r\n1=a\r\n", u"t", {}},
        {"empty section", "[s]\r\n[t]\r\n1=a\r\n", u"s", {}},
        {"comments and blank lines not counted", "[s]\r\n; note\r\n\r\n1=a\r\n  \r\n;2=b\r\n3=c\r\n", u"s",
         {u"1=a", u"3=c"}},
        {"line without = counts", "[s]\r\n1=a\r\nflag\r\n#x\r\n", u"s", {u"1=a", u"flag", u"#x"}},
        // White space around key and value goes; the quotes stay.
        {"values with their quotes", "[s]\r\n  k  =  \"q\"  \r\nj='x'\r\n", u"s", {u"k=\"q\"", u"j='x'"}},
        {"first section of the name only", "[s]\r\n1=a\r\n[S]\r\n2=b\r\n3=c\r\n", u"S", {u"1=a"}},
        {"section ends at the next header", "[s]\n1=a\n[t]\n2=b\n", u"s", {u"1=a"}},
        {"duplicate keys each count", "[s]\r\n1=a\r\n1=b\r\n", u"s", {u"1=a", u"1=b"}},
        {"entries before the first section", "a=1\r\nb=2\r\n[s]\r\n", u"", {u"a=1", u"b=2"}},
        {"] in the section's name", "[a]b] c\r\n1=x\r\n", u"a]b", {u"1=x"}},
    };
    for (const ListCase& c : cases) {
        CAPTURE(c.name);
        ProfileFolder f;
        PutFile(f.Disk(), c.content);
        // One object serves both the listing and the count, so the two checks describe the same
        // file.
        const profile::ProfileFile ini = Ini(f.Path());
        CHECK(ini.SectionEntries(c.section) == c.listing);
        CHECK(ini.CountEntries(c.section) == int(c.listing.size()));
        // A file that is not there counts 0 for every section name asked of it.
        CHECK(Ini(f.Path("none.ini")).CountEntries(c.section) == 0);
    }
}
