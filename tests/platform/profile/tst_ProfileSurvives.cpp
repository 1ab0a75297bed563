// Data that must survive a load and a save unchanged: the data window's OK writes every
// field back, so whatever the engine reads but cannot write again, the user cannot save.
#include "tests/platform/profile/ProfileFixture.h"

#include <functional>

namespace {
// What OK does with no edit: every value read is written back.
profile::WriteResult SaveAsRead(const std::u16string& path, std::u16string_view section)
{
    // Reads keys "1" up to the section's count and writes them back as the whole section. This
    // matches the file only where the keys run 1, 2, 3 in order, as they do in the fixtures that
    // use it.
    const profile::ProfileFile ini = Ini(path);
    profile::Entries entries;
    // The count is asked on each pass, but nothing writes the file before ReplaceSection, so it
    // holds steady through the loop.
    for (int i = 1; i <= ini.CountEntries(section); ++i)
        entries.push_back({sys::Number(i), ini.Value(section, sys::Number(i))});
    return ini.ReplaceSection(section, entries);
}

// The bytes of UTF-16 text (its mark included), each unit in the byte order.
std::string Utf16(std::u16string_view text, bool littleEndian)
{
    // Each 16-bit unit becomes two bytes in the chosen order. u'[' (0x005B) gives 5B 00
    // little-endian and 00 5B big-endian. A mark is written only when the text begins with U+FEFF.
    std::string bytes;
    for (const char16_t u : text) {
        const char low = char(u & 0xFF);
        const char high = char(u >> 8);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}
}  // namespace

TEST_CASE("A value of every byte but CR and LF loads and saves back byte for byte")
{
    // The value spans bytes 0x01 to 0xFF, leaving out CR and LF. It is framed by 'a' and 'z', so
    // tab, space and Ctrl-Z fall inside the value, where no trimming applies. A NUL is left out
    // because it ends a line's text. Length: 1 + 253 + 1 = 255.
    std::string value = "a";
    for (int b = 0x01; b <= 0xFF; ++b)
        if (b != '\r' && b != '\n')
            value += char(b);
    value += "z";
    const std::string file = "[CustomFieldData]\r\n1=" + value + "\r\n";
    ProfileFolder f;
    PutFile(f.Disk(), file);
    const std::u16string read = Ini(f.Path()).Value(u"CustomFieldData", u"1");
    // 255 bytes must read as 255 units, which holds only if each byte maps to exactly one unit,
    // none dropped or merged.
    CHECK(read.size() == value.size());

    const profile::WriteResult saved = SaveAsRead(f.Path(), u"CustomFieldData");
    CHECK(saved.Reason() == u"");
    // Writing back every value exactly as it was read must leave each byte of the file as it was
    // first put.
    CHECK(Escaped(FileBytes(f.Disk())) == Escaped(file));
    // Written as a new key too, the value comes out as the same bytes.
    CHECK(Ini(f.Path()).WriteValue(u"CustomFieldData", u"2", read).Ok());
    CHECK(Escaped(FileBytes(f.Disk())) == Escaped(file + "2=" + value + "\r\n"));
}

TEST_CASE("The five bytes Windows-1252 leaves undefined read as U+0081 and so on, and write back")
{
    const char undefined[] = {'\x81', '\x8D', '\x8F', '\x90', '\x9D'};
    for (const char b : undefined) {
        CAPTURE(int(static_cast<unsigned char>(b)));
        ProfileFolder f;
        const std::string file = std::string("[s]\r\n1=x") + b + "y\r\n";
        PutFile(f.Disk(), file);
        const std::u16string read = Ini(f.Path()).Value(u"s", u"1");
        // Each undefined byte reads as the unit with the same number: 0x81 reads as U+0081.
        // Writing that unit must give the original byte back.
        CHECK(read == u"x" + std::u16string(1, char16_t(static_cast<unsigned char>(b))) + u"y");
        CHECK(Ini(f.Path()).WriteValue(u"s", u"2", read).Ok());
        CHECK(Escaped(FileBytes(f.Disk())) == Escaped(file + "2=x" + b + "y\r\n"));
    }
}

TEST_CASE("A NUL ends the text of its line as a read sees it; the rest stays until the line is written")
{
    struct Case {
        const char* name;
        std::string content;
        std::u16string section, key, expected;
    };
    // The NUL is kept in a std::string because a "\0" inside a literal would end the text at
    // conversion to std::string.
    const std::string nul(1, '\0');
    // "a quote after the NUL does not count": the visible value is `"ab`, an opening quote with no
    // partner, so it stays. "[s" + NUL + "]" shows "[s" only, which has no ']', so no section
    // opens and k is Missing.
    const Case cases[] = {
        {"value cut at the NUL", "[s]\r\nk=ab" + nul + "cd\r\nj=1\r\n", u"s", u"k", u"ab"},
        {"the next line is whole", "[s]\r\nk=ab" + nul + "cd\r\nj=1\r\n", u"s", u"j", u"1"},
        {"a quote after the NUL does not count", "[s]\r\nk=\"ab" + nul + "\"\r\n", u"s", u"k", u"\"ab"},
        {"key cut at the NUL", "[s]\r\nk" + nul + "=1\r\n", u"s", u"k", u""},
        {"a line starting with NUL is blank", "[s]\r\n" + nul + "k=1\r\n", u"s", u"k", Missing},
        {"header cut at the NUL", "[s]" + nul + "x]\r\nk=1\r\n", u"s", u"k", u"1"},
        {"a header's ] after the NUL opens nothing", "[s" + nul + "]\r\nk=1\r\n", u"s", u"k", Missing},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        ProfileFolder f;
        PutFile(f.Disk(), c.content);
        CHECK(Ini(f.Path()).Value(c.section, c.key, Missing) == c.expected);
    }

    ProfileFolder f;
    const std::string file = "[s]\r\n1=ab" + nul + "cd\r\n2=x\r\n";
    PutFile(f.Disk(), file);
    // A write elsewhere keeps the bytes after the NUL...
    CHECK(Ini(f.Path()).WriteValue(u"s", u"2", u"y").Ok());
    CHECK(Escaped(FileBytes(f.Disk())) == Escaped("[s]\r\n1=ab" + nul + "cd\r\n2=y\r\n"));
    // ...and a write of the entry itself, as a save of what was read, replaces the line.
    CHECK(SaveAsRead(f.Path(), u"s").Reason() == u"");
    CHECK(Escaped(FileBytes(f.Disk())) == Escaped("[s]\r\n1=ab\r\n2=y\r\n"));
}

// Each row pairs a value with the file line a write must give. Quotes are added only when a read
// would otherwise change the value. That covers white space at either end (space, tab, Ctrl-Z) and
// a value that both starts and ends with the same quote. So "\"quoted\"" gains an outer pair for
// the read to strip, while a lone quote, a mismatched pair, inner quotes and no-break spaces are
// written bare.
TEST_CASE("A value that would read back otherwise is written in double quotes")
{
    struct Case {
        std::u16string value;
        std::string line;
    };
    const Case cases[] = {
        {u"  Harbor Light  ", "1=\"  Harbor Light  \""},
        {u" lead", "1=\" lead\""},
        {u"trail\t", "1=\"trail\t\""},
        {u"\x1A" u"eof", "1=\"\x1A" "eof\""},
        {u" ", "1=\" \""},
        {u"\"quoted\"", "1=\"\"quoted\"\""},
        {u"'single'", "1=\"'single'\""},
        {u"''", "1=\"''\""},
        {u"\"", "1=\""},  // one quote alone is no pair
        {u"\"a'", "1=\"a'"},
        {u"a \"b\"", "1=a \"b\""},
        {u"in side", "1=in side"},
        {u"\u00A0nbsp\u00A0", "1=\xA0nbsp\xA0"},
        {u"", "1="},
    };
    for (const Case& c : cases) {
        CAPTURE(c.value);
        ProfileFolder f;
        CHECK(Ini(f.Path()).WriteValue(u"s", u"1", c.value).Ok());
        CHECK(Escaped(FileBytes(f.Disk())) == Escaped("[s]\r\n" + c.line + "\r\n"));
        CHECK(Ini(f.Path()).Value(u"s", u"1") == c.value);
        // Saved again as read, the file does not change.
        CHECK(SaveAsRead(f.Path(), u"s").Ok());
        CHECK(Escaped(FileBytes(f.Disk())) == Escaped("[s]\r\n" + c.line + "\r\n"));
    }
}

TEST_CASE("A file with a byte-order mark is read and written in its encoding, the mark kept")
{
    SUBCASE("UTF-8")
    {
        ProfileFolder f;
        const std::string file = "\xEF\xBB\xBF[CustomFieldNames]\r\n1=Caf\xC3\xA9\r\n2=\xD0\x96\xD1\x83\xD0\xBA\r\n"
                                 "[CustomFieldData]\r\n1=\xE6\x97\xA5\xE6\x9C\xAC\r\n2=x\r\n";
        PutFile(f.Disk(), file);
        const profile::ProfileFile ini = Ini(f.Path());
        CHECK(ini.Value(u"CustomFieldNames", u"1") == u"Café");
        CHECK(ini.Value(u"CustomFieldNames", u"2") == u"Жук");
        CHECK(ini.Value(u"CustomFieldData", u"1") == u"日本");
        CHECK(SaveAsRead(f.Path(), u"CustomFieldData").Ok());
        CHECK(Escaped(FileBytes(f.Disk())) == Escaped(file));
        // Only CustomFieldData is replaced. The names section and the UTF-8 mark stay byte for
        // byte, and the new text is written as UTF-8.
        CHECK(ini.ReplaceSection(u"CustomFieldData", {{u"1", u"Ωμέγα 😀"}, {u"2", u"Жук"}}).Ok());
        CHECK(Escaped(FileBytes(f.Disk()))
              == Escaped("\xEF\xBB\xBF[CustomFieldNames]\r\n1=Caf\xC3\xA9\r\n2=\xD0\x96\xD1\x83\xD0\xBA\r\n"
                         "[CustomFieldData]\r\n1=\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 \xF0\x9F\x98\x80\r\n"
                         "2=\xD0\x96\xD1\x83\xD0\xBA\r\n"));
        // Half a character is what UTF-8 cannot hold.
        const profile::WriteResult half = ini.WriteValue(u"s", u"k", u"a\xD83D");
        CHECK(Contains(half.Reason(), u"surrogate"));
    }
    // The same checks run for both byte orders. The comment line before the first section must
    // also come through every write unchanged.
    for (const bool littleEndian : {true, false}) {
        CAPTURE(littleEndian);
        ProfileFolder f;
        const std::u16string text = u"\uFEFF; 名前\r\n[CustomFieldNames]\r\n1=名前\r\n2=Жук 😀\r\n"
                                    u"[CustomFieldData]\r\n1=x\r\n2=y\r\n";
        PutFile(f.Disk(), Utf16(text, littleEndian));
        const profile::ProfileFile ini = Ini(f.Path());
        CHECK(ini.Value(u"CustomFieldNames", u"1") == u"名前");
        CHECK(ini.Value(u"CustomFieldNames", u"2") == u"Жук 😀");
        CHECK(ini.CountEntries(u"CustomFieldData") == 2);
        CHECK(ini.SectionEntries(u"CustomFieldNames") == std::vector<std::u16string>{u"1=名前", u"2=Жук 😀"});
        CHECK(SaveAsRead(f.Path(), u"CustomFieldData").Ok());
        CHECK(Escaped(FileBytes(f.Disk())) == Escaped(Utf16(text, littleEndian)));
        // " Ω " has a space at each end, so it is written in double quotes just as in a
        // single-byte file, and it reads back with its spaces.
        CHECK(ini.ReplaceSection(u"CustomFieldData", {{u"1", u"日本"}, {u"2", u" Ω "}}).Ok());
        CHECK(Escaped(FileBytes(f.Disk()))
              == Escaped(Utf16(u"\uFEFF; 名前\r\n[CustomFieldNames]\r\n1=名前\r\n2=Жук 😀\r\n"
                               u"[CustomFieldData]\r\n1=日本\r\n2=\" Ω \"\r\n",
                               littleEndian)));
        CHECK(ini.Value(u"CustomFieldData", u"2") == u" Ω ");
    }
}

// The file ends in one stray byte after whole UTF-16 units and holds unpaired surrogates. A write
// to k must change only k's line and keep both of these.
TEST_CASE("A UTF-16 file keeps every unit no write touches, lone halves and an odd last byte too")
{
    ProfileFolder f;
    const std::u16string text = u"\uFEFF[s]\r\nlone=a\xD800z\r\nlow=\xDC00\r\nk=1\r\n";
    const std::string file = Utf16(text, true) + "\x07";
    PutFile(f.Disk(), file);
    const profile::ProfileFile ini = Ini(f.Path());
    CHECK(ini.Value(u"s", u"lone") == u"a\xD800z");
    CHECK(ini.WriteValue(u"s", u"k", u"2").Ok());
    CHECK(Escaped(FileBytes(f.Disk())) == Escaped(Utf16(u"\uFEFF[s]\r\nlone=a\xD800z\r\nlow=\xDC00\r\nk=2\r\n", true) + "\x07"));
    // What was read writes back as the same units.
    CHECK(ini.WriteValue(u"s", u"copy", ini.Value(u"s", u"lone")).Ok());
    CHECK(ini.Value(u"s", u"copy") == u"a\xD800z");
}

TEST_CASE("A file that mixes CR, LF and CR LF keeps every line and its own line ends")
{
    struct Case {
        const char* name;
        std::string before;
        std::function<profile::WriteResult(const profile::ProfileFile&)> write;
        std::string after;
    };
    // A new line takes the end of the line it follows. After "[s]\n" it is written "k=v\n", and
    // after "a=1\r" it is "k=v\r". A removed line leaves with its own end. In the ReplaceSection
    // row, the old section is removed and the new one is appended after "[t]", which first gains
    // "\n" so that "[s]" starts a line of its own.
    const Case cases[] = {
        {"a key after a header that ends in LF, before a blank LF line", "x=1\r[s]\n\n[t]\n",
         [](const profile::ProfileFile& ini) { return ini.WriteValue(u"s", u"k", u"v"); }, "x=1\r[s]\nk=v\n\n[t]\n"},
        {"a key after an entry that ends in a lone CR", "[s]\ra=1\r\r\n[t]\n",
         [](const profile::ProfileFile& ini) { return ini.WriteValue(u"s", u"k", u"v"); }, "[s]\ra=1\rk=v\r\r\n[t]\n"},
        {"a key removed between a lone CR and a blank LF line", "[s]\ra=1\rk=2\r\n\nb=3\r",
         [](const profile::ProfileFile& ini) { return ini.DeleteKey(u"s", u"k"); }, "[s]\ra=1\r\n\nb=3\r"},
        {"a key removed between a blank line ending in a lone CR and a blank LF line", "[s]\r\rk=1\n\n",
         [](const profile::ProfileFile& ini) { return ini.DeleteKey(u"s", u"k"); }, "[s]\r\r\n\n"},
        {"a section removed after a lone CR", "[a]\rx=1\r[s]\nk=2\n\n[t]\r\n",
         [](const profile::ProfileFile& ini) { return ini.DeleteSection(u"s"); }, "[a]\rx=1\r[t]\r\n"},
        {"the only line ends inside the replaced section", "[s]\n1=a\n[t]",
         [](const profile::ProfileFile& ini) { return ini.ReplaceSection(u"s", {{u"1", u"b"}}); },
         "[t]\n[s]\n1=b\n"},
        {"a value replaced keeps its line's end", "[s]\rk=1\nj=2\r\n",
         [](const profile::ProfileFile& ini) { return ini.WriteValue(u"s", u"k", u"9"); }, "[s]\rk=9\nj=2\r\n"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        ProfileFolder f;
        PutFile(f.Disk(), c.before);
        // Comparing Reason() with the empty string puts the refusal text into the report if a
        // write fails.
        CHECK(c.write(Ini(f.Path())).Reason() == u"");
        CHECK(Escaped(FileBytes(f.Disk())) == Escaped(c.after));
    }
}

// Two copies of each fixture are made. Only "after" is saved, with data read from "before". Then
// both copies lose CustomFieldData, and the remaining bytes must match, which shows the save
// touched nothing outside that section. Values 1 to 3 are checked to read alike first.
TEST_CASE("A save as read changes no byte outside its section and nothing a reader reads inside it")
{
    const std::string nul(1, '\0');
    const std::string names = "[CustomFieldNames]\r\n1=Name\r\n2=Firm\r\n3=City\r\n\r\n";
    // The fixtures cover quotes and an undefined byte, mixed line ends with a comment, a NUL with
    // a Ctrl-Z and a key 9 that the save drops, a UTF-8 mark, and UTF-16 with a lone half.
    const std::string fixtures[] = {
        "; fields\r\n" + names + "[CustomFieldData]\r\n1=  Harbor Light  \r\n2=\"quoted\"\r\n3='x\x81y'\r\n\r\n"
            "[Other]\r\nk=v\r\n",
        "x=1\r" + names + "[CustomFieldData]\n1=a\r\n\n3= c\r;note\n[Other]\rk=v\r",
        names + "[CustomFieldData]\r\n1=ab" + nul + "cd\r\n2=\x1A" "b\r\n9=surplus\r\n",
        "\xEF\xBB\xBF" + names + "[CustomFieldData]\r\n1=Caf\xC3\xA9\r\n2=\xE6\x97\xA5\r\n[Other]\r\n",
        Utf16(u"\uFEFF[CustomFieldNames]\r\n1=a\r\n2=b\r\n3=c\r\n[CustomFieldData]\r\n1=名前\r\n2=\xD800\r\n[Other]\r\n",
              true),
    };
    for (const std::string& fixture : fixtures) {
        CAPTURE(Escaped(fixture));
        ProfileFolder f;
        PutFile(f.Disk("before.ini"), fixture);
        PutFile(f.Disk(), fixture);
        // As the data window saves: a datum for each name.
        const profile::ProfileFile before = Ini(f.Path("before.ini"));
        const profile::ProfileFile after = Ini(f.Path());
        profile::Entries data;
        // The data is counted by the names section, as the data window saves, so a surplus data
        // key such as "9=surplus" is never read and the save removes it.
        for (int i = 1; i <= before.CountEntries(u"CustomFieldNames"); ++i)
            data.push_back({sys::Number(i), before.Value(u"CustomFieldData", sys::Number(i))});
        REQUIRE(after.ReplaceSection(u"CustomFieldData", data).Ok());
        for (int i = 1; i <= 3; ++i)
            CHECK(after.Value(u"CustomFieldData", sys::Number(i)) == before.Value(u"CustomFieldData", sys::Number(i)));
        REQUIRE(before.DeleteSection(u"CustomFieldData").Ok());
        REQUIRE(after.DeleteSection(u"CustomFieldData").Ok());
        CHECK(Escaped(FileBytes(f.Disk())) == Escaped(FileBytes(f.Disk("before.ini"))));
    }
}
