// The three profile routines of modUtilityCode and the whole-section write: the classic
// routines' edge cases that still hold, and the deliberate changes: whole values, every
// entry counted, atomic writes whose failures reach the caller, refused text.
#include "utility/modUtilityCode.h"

#include "platform/system/CodePage.h"
#include "tests/support/Files.h"
#include "tests/support/TextOutput.h"

#include <filesystem>
#include <optional>
#include <string>

#ifdef _WIN32
// The routines keep their names in a file that also includes the Windows API, whose
// headers define many profile functions as macros.
#include <windows.h>
#endif

using namespace modUtilityCode;
using profile::Entries;

namespace {

// The names section has keys 1, 2 and 7, so an entry count of 3 differs from the highest key. The
// 300-character Long value checks that reads are not cut short. The comment line and the blank
// lines are bytes that the whole-section write must leave in place.
const std::string Fixture = "; Quorvane custom fields\r\n"
                            "[CustomFieldNames]\r\n1=Name\r\n2=Company\r\n7=Phone\r\n\r\n"
                            "[CustomFieldData]\r\n1=Ann\r\n2=X\r\n\r\n"
                            "[Options]\r\nLong=" + std::string(300, 'y') + "\r\n";

bool Contains(const std::u16string& text, std::u16string_view part) { return text.find(part) != text.npos; }

// A folder holding "Custom Fields.ini" with the fixture's bytes.
struct ProfileFolder {
    // Dir is built before this body runs, so each ProfileFolder starts as a fresh folder holding
    // the fixture. Tests that need other content overwrite it with PutFile.
    ProfileFolder() { PutFile(Disk(), Fixture); }
    TempFolder Dir;
    // Disk gives a filesystem path for the test's own byte checks. File gives the UTF-16 path in
    // the form the routines under test take.
    std::filesystem::path Disk(std::string_view name = "Custom Fields.ini") const { return Dir / name; }
    std::u16string File(std::string_view name = "Custom Fields.ini") const { return Dir.File(name); }
};

}  // namespace

TEST_SUITE("modUtilityCode: profile files") {

TEST_CASE("ReadProfileValue gives the whole value, or the empty text for what is missing")
{
    struct Case {
        const char* name;
        const char* file;  // "" for the fixture
        std::u16string section, key, expected;
    };
    const Case cases[] = {
        {"present", "", u"CustomFieldNames", u"2", u"Company"},
        {"one character", "", u"CustomFieldData", u"2", u"X"},
        {"300 characters, whole", "", u"Options", u"Long", std::u16string(300, u'y')},
        {"missing key", "", u"CustomFieldData", u"7", u""},
        {"missing section", "", u"Nowhere", u"1", u""},
        {"missing file", "none.ini", u"CustomFieldNames", u"1", u""},
        {"missing folder", "no/such/dir/x.ini", u"CustomFieldNames", u"1", u""},
    };
    // One folder serves every case, because reads leave the file unchanged.
    ProfileFolder f;
    for (const Case& c : cases) {
        CAPTURE(c.name);
        // An empty file name selects the fixture. The missing-folder case names a file under
        // subfolders of Dir that were never created.
        CHECK(ReadProfileValue(c.section, c.key, f.File(*c.file ? c.file : "Custom Fields.ini")) == c.expected);
    }
}

TEST_CASE("CountSectionEntries counts the entries whatever their keys")
{
    struct Case {
        const char* name;
        const char* file;
        std::u16string section;
        int expected;
    };
    // The second case spells the section in lower case and still finds both entries, so section
    // lookup ignores letter case. Keys 1, 2 and 7 give 3, the number of entries, not the highest
    // key.
    const Case cases[] = {
        {"keys 1, 2, 7", "", u"CustomFieldNames", 3},
        {"two entries", "", u"customfielddata", 2},
        {"missing section", "", u"Nowhere", 0},
        {"missing file", "none.ini", u"CustomFieldNames", 0},
    };
    ProfileFolder f;
    for (const Case& c : cases) {
        CAPTURE(c.name);
        CHECK(CountSectionEntries(c.section, f.File(*c.file ? c.file : "Custom Fields.ini")) == c.expected);
    }
}

TEST_CASE("CountSectionEntries counts beyond the classic 32,000-character listing")
{
    // 4,000 entries of 20 characters list as about 84,000 characters.
    ProfileFolder f;
    std::string content = "[Big]\r\n";
    for (int i = 1; i <= 4000; ++i)
        content += std::to_string(i) + "=" + std::string(20, 'v') + "\r\n";
    // This overwrites the fixture, so section Big is the only content.
    PutFile(f.Disk(), content);
    CHECK(CountSectionEntries(u"Big", f.File()) == 4000);
    // Reading the last key shows that value lookup also reaches past the size of the listing.
    CHECK(ReadProfileValue(u"Big", u"4000", f.File()) == std::u16string(20, u'v'));
}

TEST_CASE("WriteProfileValue writes what a read gives back")
{
    ProfileFolder f;
    // The value holds non-ASCII letters and the euro sign, and the read must return the same
    // UTF-16 text. Key 3 is new, so the count rises from 2 to 3.
    CHECK(WriteProfileValue(u"CustomFieldData", u"3", u"Müller & Co. €", f.File()).Ok());
    CHECK(ReadProfileValue(u"CustomFieldData", u"3", f.File()) == u"Müller & Co. €");
    CHECK(CountSectionEntries(u"CustomFieldData", f.File()) == 3);
    const std::u16string longValue(300, u'z');
    // Writing an existing key replaces its value with the whole 300 characters.
    CHECK(WriteProfileValue(u"CustomFieldData", u"1", longValue, f.File()).Ok());
    CHECK(ReadProfileValue(u"CustomFieldData", u"1", f.File()) == longValue);
}

TEST_CASE("WriteProfileValue creates the file and the section")
{
    ProfileFolder f;
    CHECK(WriteProfileValue(u"CustomFieldData", u"1", u"a", f.File("fresh.ini")).Ok());
    // The new file holds only the section header and the entry, with CRLF line ends and nothing
    // before the header.
    CHECK(Escaped(FileBytes(f.Disk("fresh.ini"))) == Escaped("[CustomFieldData]\r\n1=a\r\n"));
}

TEST_CASE("An absent key removes the section, an absent value the key; empty is not absent")
{
    SUBCASE("absent key")
    {
        ProfileFolder f;
        // Passing no key deletes the whole section. Other sections keep their entries, and the
        // header line itself is gone from the bytes.
        CHECK(WriteProfileValue(u"CustomFieldData", std::nullopt, std::nullopt, f.File()).Ok());
        CHECK(CountSectionEntries(u"CustomFieldData", f.File()) == 0);
        CHECK(ReadProfileValue(u"CustomFieldData", u"1", f.File()) == u"");
        CHECK(CountSectionEntries(u"CustomFieldNames", f.File()) == 3);
        CHECK(FileBytes(f.Disk()).find("[CustomFieldData]") == std::string::npos);
    }
    SUBCASE("absent value")
    {
        ProfileFolder f;
        // Passing no value removes key 1 alone, so the count drops from 2 to 1 and key 2 still
        // reads X.
        CHECK(WriteProfileValue(u"CustomFieldData", u"1", std::nullopt, f.File()).Ok());
        CHECK(CountSectionEntries(u"CustomFieldData", f.File()) == 1);
        CHECK(ReadProfileValue(u"CustomFieldData", u"2", f.File()) == u"X");
    }
    SUBCASE("empty value")
    {
        ProfileFolder f;
        // An empty value still writes a "2=" line, so the entry stays and the count remains 2.
        CHECK(WriteProfileValue(u"CustomFieldData", u"2", u"", f.File()).Ok());
        CHECK(CountSectionEntries(u"CustomFieldData", f.File()) == 2);
        CHECK(FileBytes(f.Disk()).find("\r\n2=\r\n") != std::string::npos);
    }
}

TEST_CASE("The whole-section write gives the very bytes of the classic save")
{
    // The classic save deletes the section, then writes keys 1 to N in order.
    struct Case {
        const char* name;
        std::string before;
        Entries entries;
    };
    // The last two cases start from files with LF-only and CR-only line ends, the last with no
    // final line end. The result must still match the classic sequence byte for byte.
    const Case cases[] = {
        {"three fields, one empty", Fixture, {{u"1", u"Ann"}, {u"2", u""}, {u"3", u"x"}}},
        {"no fields", Fixture, {}},
        {"no data section yet", "[CustomFieldNames]\n1=a\n", {{u"1", u"v"}}},
        {"data section last, no final line end", "[CustomFieldNames]\r1=a\r[CustomFieldData]\r1=old",
         {{u"1", u"new"}}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        ProfileFolder f;
        // Both files start with the same bytes. classic.ini is built by the delete-then-write
        // sequence through the single-key routine, and the fixture file is built by
        // ReplaceProfileSection.
        PutFile(f.Disk(), c.before);
        PutFile(f.Disk("classic.ini"), c.before);
        CHECK(WriteProfileValue(u"CustomFieldData", std::nullopt, std::nullopt, f.File("classic.ini")).Ok());
        for (const profile::Entry& e : c.entries)
            CHECK(WriteProfileValue(u"CustomFieldData", e.Key, e.Value, f.File("classic.ini")).Ok());

        const profile::WriteResult result = ReplaceProfileSection(u"CustomFieldData", c.entries, f.File());
        // Comparing the reason with empty text, rather than calling Ok, shows the reason if the
        // write fails.
        CHECK(result.Reason() == u"");
        CHECK(Escaped(FileBytes(f.Disk())) == Escaped(FileBytes(f.Disk("classic.ini"))));
        // For "no fields" the section is gone and the count is 0.
        CHECK(CountSectionEntries(u"CustomFieldData", f.File()) == int(c.entries.size()));
    }
}

TEST_CASE("The whole-section write keeps the rest byte for byte")
{
    ProfileFolder f;
    const profile::WriteResult result =
        ReplaceProfileSection(u"CustomFieldData", {{u"1", u"Bea"}, {u"2", u"Y"}, {u"3", u""}}, f.File());
    CHECK(result.Reason() == u"");
    // The old data section and the blank line after it are removed, and the new section is
    // appended after Options. The comment line and the blank line after the names section stay as
    // they were.
    const std::string expected = "; Quorvane custom fields\r\n"
                                 "[CustomFieldNames]\r\n1=Name\r\n2=Company\r\n7=Phone\r\n\r\n"
                                 "[Options]\r\nLong=" + std::string(300, 'y') + "\r\n"
                                 "[CustomFieldData]\r\n1=Bea\r\n2=Y\r\n3=\r\n";
    CHECK(Escaped(FileBytes(f.Disk())) == Escaped(expected));
}

TEST_CASE("A write that cannot be made says why, naming the file, and changes nothing")
{
    enum class Kind { MissingFolder, ReadOnlyFile, FolderInItsPlace };
    struct Case {
        const char* name;
        Kind kind;
        std::u16string reason;
    };
    const Case cases[] = {
        {"missing folder", Kind::MissingFolder, u"does not exist"},
        {"read-only file", Kind::ReadOnlyFile, u"read-only"},
        {"folder in the file's place", Kind::FolderInItsPlace, u"folder"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        ProfileFolder f;
        std::filesystem::path disk = f.Disk();
        // The three failures are a path inside a folder that does not exist, the fixture with
        // every write permission removed, and the temp folder's own path used as the file.
        if (c.kind == Kind::MissingFolder)
            disk = f.Disk("absent") / "Custom Fields.ini";
        else if (c.kind == Kind::ReadOnlyFile)
            std::filesystem::permissions(disk, std::filesystem::perms::owner_write | std::filesystem::perms::group_write
                                                   | std::filesystem::perms::others_write,
                                         std::filesystem::perm_options::remove);
        else
            disk = f.Dir.Path();
        const std::u16string path = disk.u16string();
        // Whatever FileBytes gives before the writes must be what it gives afterwards. So neither
        // routine may leave a partial or substitute file at the path.
        const std::string before = FileBytes(disk);
        // Both routines run against the same path. Each must fail, put the path in its reason, and
        // include the phrase for that kind of failure.
        for (const profile::WriteResult& result : {WriteProfileValue(u"CustomFieldData", u"1", u"v", path),
                                                   ReplaceProfileSection(u"CustomFieldData", {{u"1", u"v"}}, path)}) {
            CHECK_FALSE(result.Ok());
            CHECK_MESSAGE(Contains(result.Reason(), path), sys::Utf8(result.Reason()));
            CHECK_MESSAGE(Contains(result.Reason(), c.reason), sys::Utf8(result.Reason()));
        }
        CHECK(Escaped(FileBytes(disk)) == Escaped(before));
    }
}

TEST_CASE("Text the file cannot hold is refused and the file stays as it was")
{
    struct Case {
        const char* name;
        std::u16string value;
        std::u16string reason;
    };
    // A line break would split the entry, and a NUL would end it early. The Cyrillic text lies
    // outside the default code page, whose name the reason must include.
    const Case cases[] = {
        {"line break", u"two\r\nlines", u"line break"},
        {"NUL", std::u16string(u"a") + u'\0', u"NUL"},
        {"not in the code page", u"Жук", sys::FromLatin1(sys::CodePage::Default()) + u" cannot hold"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        ProfileFolder f;
        for (const profile::WriteResult& result :
             {WriteProfileValue(u"CustomFieldData", u"1", c.value, f.File()),
              ReplaceProfileSection(u"CustomFieldData", {{u"1", u"fine"}, {u"2", c.value}}, f.File())}) {
            CHECK_FALSE(result.Ok());
            CHECK_MESSAGE(Contains(result.Reason(), c.reason), sys::Utf8(result.Reason()));
        }
        CHECK(Escaped(FileBytes(f.Disk())) == Escaped(Fixture));
    }
}

TEST_CASE("A path with backslashes, as the window builds it, names the file")
{
    // Path + "\Custom Fields.ini", every folder separator a backslash.
    ProfileFolder f;
    // Every forward slash from the temp path is turned into a backslash, so no separator of the
    // other kind remains.
    std::u16string path = f.Dir.Path().u16string() + u"\\Custom Fields.ini";
    for (char16_t& c : path)
        if (c == u'/')
            c = u'\\';
    CHECK(CountSectionEntries(u"CustomFieldNames", path) == 3);
    CHECK(WriteProfileValue(u"CustomFieldData", u"1", u"B", path).Ok());
    // Reading through File(), the usual separator form, shows that the write reached the same
    // file.
    CHECK(ReadProfileValue(u"CustomFieldData", u"1", f.File()) == u"B");
}

TEST_CASE("A load in a read scope takes every value from one state of the file; separate calls see it as it is")
{
    // The add-in replaces the file between two reads.
    const std::string before = "[CustomFieldNames]\r\n1=Name\r\n2=Company\r\n";
    const std::string after = "[CustomFieldNames]\r\n1=New name\r\n2=New company\r\n3=Phone\r\n";
    ProfileFolder f;
    PutFile(f.Disk(), before);
    {
        // While this scope lives, reads come from the file as it stood at the first read. The
        // later reads still give Company and no key 3 after the file was replaced.
        const ProfileReadScope load;
        CHECK(CountSectionEntries(u"CustomFieldNames", f.File()) == 2);
        CHECK(ReadProfileValue(u"CustomFieldNames", u"1", f.File()) == u"Name");
        PutFile(f.Disk(), after);
        CHECK(ReadProfileValue(u"CustomFieldNames", u"2", f.File()) == u"Company");
        CHECK(ReadProfileValue(u"CustomFieldNames", u"3", f.File()) == u"");

        // What the load itself writes it reads back, over the file as it now is.
        CHECK(WriteProfileValue(u"CustomFieldData", u"1", u"Ann", f.File()).Ok());
        CHECK(ReadProfileValue(u"CustomFieldData", u"1", f.File()) == u"Ann");
        CHECK(ReadProfileValue(u"CustomFieldNames", u"3", f.File()) == u"Phone");
    }
    // Once the scope has ended, each call reads the file afresh, as the rewrite back to before
    // confirms.
    CHECK(ReadProfileValue(u"CustomFieldNames", u"1", f.File()) == u"New name");
    PutFile(f.Disk(), before);
    CHECK(ReadProfileValue(u"CustomFieldNames", u"1", f.File()) == u"Name");
    CHECK(CountSectionEntries(u"CustomFieldNames", f.File()) == 2);
}

}  // TEST_SUITE
