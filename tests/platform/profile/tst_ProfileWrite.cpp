// Writing profile files: only the lines a write is about change, byte for byte; new keys
// and sections go where Windows puts them; what cannot be written is refused whole.
#include "tests/platform/profile/ProfileFixture.h"

using profile::Entries;

namespace {
struct WriteCase {
    const char* name;
    std::string before;
    std::u16string section, key, value;
    std::string after;
};

// The bytes of a section written the slow way, one call at a time.
std::string DeleteThenWrite(const std::u16string& path, std::u16string_view section, const Entries& entries)
{
    // One ProfileFile serves every call, so each write sees the file exactly as the call before it
    // left it.
    const profile::ProfileFile ini = Ini(path);
    // A failed step returns a marker instead of file bytes, so the ReplaceSection comparison fails
    // and shows which step broke.
    if (!ini.DeleteSection(section))
        return "<delete failed>";
    // Entries are written in order. WriteValue replaces the first matching line, and keys match
    // after trimming and without regard to case, so a key given twice ends as one line with the
    // last value.
    for (const auto& e : entries)
        if (!ini.WriteValue(section, e.Key, e.Value))
            return "<write failed>";
    // The whole file is returned, byte-order mark and line ends included, so the comparison is
    // byte for byte.
    return FileBytes(std::filesystem::path(path));
}
}  // namespace

TEST_CASE("A write changes the one line it is about, or adds one where Windows would")
{
    // A new key goes after the section's last entry, before any blank lines or comments that lead
    // into the next header. In "new key after the last entry", k=v lands after b=2 and ahead of
    // the blank line and "; about t". A new section goes at the end of the file, using the file's
    // first line end, or CR LF when the file has none.
    const WriteCase cases[] = {
        {"value replaced", "[s]\r\na=1\r\nk=old\r\nb=2\r\n", u"s", u"k", u"new", "[s]\r\na=1\r\nk=new\r\nb=2\r\n"},
        {"key keeps its spelling and the spaces before it", "[S]\r\n  KEY = old\r\n", u"s", u"key", u"new",
         "[S]\r\n  KEY=new\r\n"},
        {"line without = gets a value", "[s]\r\nflag\r\n", u"s", u"flag", u"on", "[s]\r\nflag=on\r\n"},
        {"first of two keys replaced", "[s]\r\nk=1\r\nk=2\r\n", u"s", u"k", u"3", "[s]\r\nk=3\r\nk=2\r\n"},
        {"new key after the last entry", "[s]\r\na=1\r\n; note\r\nb=2\r\n\r\n; about t\r\n[t]\r\nc=3\r\n", u"s", u"k",
         u"v", "[s]\r\na=1\r\n; note\r\nb=2\r\nk=v\r\n\r\n; about t\r\n[t]\r\nc=3\r\n"},
        {"new key in an empty section", "[s]\r\n\r\n[t]\r\n", u"s", u"k", u"v", "[s]\r\nk=v\r\n\r\n[t]\r\n"},
        {"new section at the end", "[t]\r\nc=3\r\n\r\n", u"s", u"k", u"v", "[t]\r\nc=3\r\n\r\n[s]\r\nk=v\r\n"},
        {"new section after a last line without end", "[t]\r\nc=3", u"s", u"k", u"v", "[t]\r\nc=3\r\n[s]\r\nk=v\r\n"},
        {"new key after a last line without end", "[s]\r\nc=3", u"s", u"k", u"v", "[s]\r\nc=3\r\nk=v\r\n"},
        {"LF file stays LF", "[s]\na=1\n[t]\nb=2\n", u"s", u"k", u"v", "[s]\na=1\nk=v\n[t]\nb=2\n"},
        {"LF file, new section", "[s]\na=1\n", u"t", u"k", u"v", "[s]\na=1\n[t]\nk=v\n"},
        {"CR file stays CR", "[s]\ra=1\r[t]\rb=2\r", u"s", u"k", u"v", "[s]\ra=1\rk=v\r[t]\rb=2\r"},
        {"CR file, new section", "[s]\ra=1\r", u"t", u"k", u"v", "[s]\ra=1\r[t]\rk=v\r"},
        {"one line, no line end: CR LF", "; only a comment", u"s", u"k", u"v", "; only a comment\r\n[s]\r\nk=v\r\n"},
        {"empty file", "", u"s", u"k", u"v", "[s]\r\nk=v\r\n"},
        {"byte-order mark kept", "\xEF\xBB\xBF[s]\r\nk=1\r\n", u"s", u"k", u"2", "\xEF\xBB\xBF[s]\r\nk=2\r\n"},
        // Names are written trimmed; a value with white space at an end is quoted, so that
        // it reads back as itself.
        {"names written trimmed", "[t]\r\n", u"  s ", u" k\t", u" v ", "[t]\r\n[s]\r\nk=\" v \"\r\n"},
        {"entries before the first section", "a=1\r\n[s]\r\nb=2\r\n", u"", u"k", u"v", "a=1\r\nk=v\r\n[s]\r\nb=2\r\n"},
        {"Windows-1252 bytes", "[s]\r\n", u"s", u"Größe", u"café €", "[s]\r\nGr\xF6\xDF" "e=caf\xE9 \x80\r\n"},
        {"empty value", "[s]\r\nk=1\r\n", u"s", u"k", u"", "[s]\r\nk=\r\n"},
        {"later section of same name untouched", "[s]\r\na=1\r\n[t]\r\n[s]\r\nk=2\r\n", u"s", u"k", u"3",
         "[s]\r\na=1\r\nk=3\r\n[t]\r\n[s]\r\nk=2\r\n"},
        {"comment line of the same key untouched", "[s]\r\n;k=1\r\n", u"s", u"k", u"2", "[s]\r\nk=2\r\n;k=1\r\n"},
        {"section named to its last ]", "[a]b]\r\nk=1\r\n", u"a]b", u"k", u"2", "[a]b]\r\nk=2\r\n"},
        {"new section with a ] in its name", "", u"s]x", u"k", u"v", "[s]x]\r\nk=v\r\n"},
    };
    // Each case gets a fresh folder, so nothing carries over from the case before.
    for (const WriteCase& c : cases) {
        CAPTURE(c.name);
        ProfileFolder f;
        PutFile(f.Disk(), c.before);
        // The section and key match without regard to case, as the "[S]" and "KEY" row shows; the
        // line keeps the spelling it had in the file.
        const profile::WriteResult result = Ini(f.Path()).WriteValue(c.section, c.key, c.value);
        // Comparing Reason() with empty text, rather than calling Ok(), puts the refusal text in
        // the failure report.
        CHECK(result.Reason() == u"");
        // Escaped makes line ends and high bytes readable when the two sides differ.
        CHECK(Escaped(FileBytes(f.Disk())) == Escaped(c.after));
        // A fresh ProfileFile reads the value back. The quoted " v " reads as " v ", and the
        // Windows-1252 bytes read as the text that was written.
        CHECK(Ini(f.Path()).Value(c.section, c.key, Missing) == c.value);
    }
}

TEST_CASE("Writes to a new file make it, with CR LF line ends")
{
    ProfileFolder f;
    const profile::ProfileFile ini = Ini(f.Path());
    // The first write creates test.ini; each later write adds to it.
    CHECK(ini.WriteValue(u"s", u"k", u"v").Ok());
    CHECK(ini.WriteValue(u"s", u"j", u"w").Ok());
    CHECK(ini.WriteValue(u"t", u"k", u"x").Ok());
    // Keys appear in write order, and section t is appended after s.
    CHECK(FileBytes(f.Disk()) == "[s]\r\nk=v\r\nj=w\r\n[t]\r\nk=x\r\n");
    // Only test.ini is left in the folder, so a write leaves no other file beside it.
    CHECK(Names(f.Dir.Path()) == std::vector<std::string>{"test.ini"});
}

TEST_CASE("A write keeps everything else of a file as an editor left it")
{
    // Comments, CR LF, blank lines, odd spacing, sections before and after: only the one
    // line may change.
    const std::string head = "; Quorvane fields\r\n\r\n[General]\r\n  Version = 3 \r\n#not a comment\r\n\r\n"
                             "[CustomFieldData]\r\n; the user's data\r\n1=Acme\r\n";
    // tail starts with the line end of the changed line, so head + value + tail fixes every byte
    // except the value itself.
    const std::string tail = "\r\n3 = x\r\n\r\n[Other]\r\n;end\r\nz=\"q\"\r\n\r\n";
    ProfileFolder f;
    PutFile(f.Disk(), head + "2=Old value" + tail);
    // The section is named in lower case while the file spells it "CustomFieldData"; the header
    // keeps its own spelling.
    CHECK(Ini(f.Path()).WriteValue(u"customfielddata", u"2", u"New").Ok());
    CHECK(FileBytes(f.Disk()) == head + "2=New" + tail);
}

TEST_CASE("DeleteKey removes the key's line and nothing else")
{
    struct Case {
        std::string before;
        std::u16string key;
        std::string after;
    };
    // The key "K" removes "k=2". A last line without a line end goes, and the line end before it
    // stays. A missing key leaves the file as it was. Of two equal keys only the first goes. ";k"
    // removes the line ";k=1", because a read finds that line by that key.
    const Case cases[] = {
        {"[s]\r\na=1\r\nk=2\r\nb=3\r\n", u"K", "[s]\r\na=1\r\nb=3\r\n"},
        {"[s]\na=1\nk=2", u"k", "[s]\na=1\n"},
        {"[s]\r\na=1\r\n", u"k", "[s]\r\na=1\r\n"},
        {"[s]\rk=1\rk=2\r", u"k", "[s]\rk=2\r"},
        {"[s]\r\n;k=1\r\nk=2\r\n", u";k", "[s]\r\nk=2\r\n"},  // what a read finds by that key
    };
    for (const Case& c : cases) {
        CAPTURE(Escaped(c.before));
        ProfileFolder f;
        PutFile(f.Disk(), c.before);
        // Ok() holds even when there is no such key to delete, as in the third row.
        CHECK(Ini(f.Path()).DeleteKey(u"s", c.key).Ok());
        CHECK(Escaped(FileBytes(f.Disk())) == Escaped(c.after));
    }
}

TEST_CASE("DeleteSection removes the header and all lines up to the next header")
{
    struct Case {
        std::string before;
        std::u16string section;
        std::string after;
    };
    // Comments and blank lines inside the section go with it. Only the first of two sections with
    // the same name is removed. The empty name stands for the lines before the first header, and
    // those go while the byte-order mark stays. A header followed at once by another header is
    // removed alone.
    const Case cases[] = {
        {";top\r\n[a]\r\nx=1\r\n[s]\r\n1=a\r\n; note\r\n\r\n2=b\r\n\r\n[t]\r\ny=2\r\n", u"S",
         ";top\r\n[a]\r\nx=1\r\n[t]\r\ny=2\r\n"},
        {"[a]\nx=1\n[s]\n1=a", u"s", "[a]\nx=1\n"},
        {"[s]\r\n1=a\r\n[t]\r\n[s]\r\n2=b\r\n", u"s", "[t]\r\n[s]\r\n2=b\r\n"},
        {"[a]\r\nx=1\r\n", u"s", "[a]\r\nx=1\r\n"},
        {"\xEF\xBB\xBFk=1\r\n;c\r\n[a]\r\nx=1\r\n", u"", "\xEF\xBB\xBF[a]\r\nx=1\r\n"},
        {"[s]\r\n[a]\r\n", u"s", "[a]\r\n"},
    };
    for (const Case& c : cases) {
        CAPTURE(Escaped(c.before));
        ProfileFolder f;
        PutFile(f.Disk(), c.before);
        CHECK(Ini(f.Path()).DeleteSection(c.section).Ok());
        CHECK(Escaped(FileBytes(f.Disk())) == Escaped(c.after));
    }
}

TEST_CASE("A write with nothing to write makes no file")
{
    ProfileFolder f;
    // The file does not exist, so there is nothing to delete, and both calls succeed without
    // creating it.
    CHECK(Ini(f.Path()).DeleteSection(u"s").Ok());
    CHECK(Ini(f.Path()).DeleteKey(u"s", u"k").Ok());
    // What the data window's OK does on a missing file with no fields.
    CHECK(Ini(f.Path()).ReplaceSection(u"CustomFieldData", {}).Ok());
    // The folder is still empty after all three calls.
    CHECK(Names(f.Dir.Path()).empty());
}

TEST_CASE("ReplaceSection writes what deleting the section and writing each key would")
{
    struct Case {
        const char* name;
        std::string before;  // "<none>": no file
        std::u16string section;
        Entries entries;
    };
    // The section to replace holds a comment and a surplus key 9, and a blank line and another
    // section follow it.
    const std::string file = "; fields\r\n[CustomFieldNames]\r\n1=Name\r\n2=Firm\r\n\r\n[CustomFieldData]\r\n"
                             "1=Ann\r\n; note\r\n2=Acme\r\n9=surplus\r\n\r\n[Other]\r\nx=1\r\n";
    // Key 2 gets an empty value, and key 3 is not in the file.
    const Entries three{{u"1", u"Ann B"}, {u"2", u""}, {u"3", u"x"}};
    const Case cases[] = {
        {"section in the middle", file, u"CustomFieldData", three},
        {"section missing", "[a]\r\nx=1\r\n", u"s", three},
        {"no file", "<none>", u"s", three},
        {"no entries", file, u"customfielddata", {}},
        {"no entries, no section", "[a]\r\nx=1\r\n", u"s", {}},
        {"key written twice", file, u"CustomFieldData", {{u"1", u"a"}, {u"2", u"b"}, {u" 1 ", u"c"}, {u"K", u"d"}, {u"k", u"e"}}},
        {"second section of the name", "[s]\r\n1=a\r\n[t]\r\ny=2\r\n[S]\r\n7=b\r\n", u"s",
         {{u"1", u"x"}, {u"7", u"y"}, {u"8", u"z"}}},
        {"LF file", "[s]\n1=a\n[t]\ny=2\n", u"s", three},
        {"CR file without last line end", "[t]\ry=2\r[s]\r1=a", u"s", three},
        {"last line without end", "[t]\r\ny=2", u"s", three},
        {"Windows-1252", "[s]\r\n", u"s", {{u"1", u"Müller €"}}},
        {"byte-order mark", "\xEF\xBB\xBF[s]\n1=a\n[t]\ny=2\n", u"s", three},
        {"only the section", "\xEF\xBB\xBF[s]\r\n1=a", u"s", three},
        {"values that need quotes", file, u"CustomFieldData", {{u"1", u" padded "}, {u"2", u"'q'"}}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        ProfileFolder f;
        if (c.before != "<none>") {
            PutFile(f.Disk(), c.before);
            PutFile(f.Disk("slow.ini"), c.before);
        }
        const profile::WriteResult result = Ini(f.Path()).ReplaceSection(c.section, c.entries);
        CHECK(result.Reason() == u"");
        // Equal bytes fix placement, line ends, quoting and encoding all at once.
        CHECK(Escaped(FileBytes(f.Disk())) == Escaped(DeleteThenWrite(f.Path("slow.ini"), c.section, c.entries)));
    }
}

TEST_CASE("ReplaceSection gives the new section the line end the old one had")
{
    // One at a time, the writes after the delete could only take the first line end
    // left in the file, or CR LF when none is left.
    struct Case {
        std::string before, after;
    };
    // In the first row, the bytes left after the delete start with "[t]\ny=2", whose only line end
    // is LF. The new section still gets CR LF from the old one, and y=2 gets CR LF as the line end
    // it lacked. In the third row the section keeps its CR while t's header keeps CR LF.
    const Case cases[] = {
        {"[s]\r\n1=a\r\n[t]\ny=2", "[t]\ny=2\r\n[s]\r\n1=x\r\n"},
        {"[s]\n1=a\n[t]", "[t]\n[s]\n1=x\n"},
        {"[t]\r\n[s]\r1=a\r", "[t]\r\n[s]\r1=x\r"},
    };
    for (const Case& c : cases) {
        CAPTURE(Escaped(c.before));
        ProfileFolder f;
        PutFile(f.Disk(), c.before);
        CHECK(Ini(f.Path()).ReplaceSection(u"s", {{u"1", u"x"}}).Ok());
        CHECK(Escaped(FileBytes(f.Disk())) == Escaped(c.after));
    }
}

TEST_CASE("What cannot be written is refused whole, naming the file and the piece")
{
    struct Case {
        const char* name;
        std::u16string section, key, value;
        std::u16string reason;
    };
    // The reason names the kind of character. For text outside Windows-1252 it gives the code
    // point in U+ form: the emoji's surrogate pair is joined into U+1F600, and a lone high
    // surrogate is "surrogate". '=' is refused anywhere in a key; ';' and '[' are refused at its
    // start after trimming, as " [k" shows.
    const Case cases[] = {
        {"LF in value", u"s", u"k", u"a\nb", u"line break"},
        {"CR in value", u"s", u"k", u"a\rb", u"line break"},
        {"NUL in value", u"s", u"k", std::u16string(u"a\0b", 3), u"NUL"},
        {"line break in key", u"s", u"k\n2", u"v", u"line break"},
        {"line break in section", u"s\r\nt", u"k", u"v", u"line break"},
        {"NUL in section", std::u16string(u"s\0", 2), u"k", u"v", u"NUL"},
        {"Cyrillic in value", u"s", u"k", u"Жук", u"U+0416"},
        {"emoji in value", u"s", u"k", u"ok 😀", u"U+1F600"},
        {"Greek in key", u"s", u"λ", u"v", u"U+03BB"},
        {"CJK in section", u"s中", u"k", u"v", u"U+4E2D"},
        {"half a character in value", u"s", u"k", u"a\xD83D", u"surrogate"},
        {"= in key", u"s", u"a=b", u"v", u"'='"},
        {"; starting key", u"s", u";k", u"v", u"';'"},
        {"[ starting key", u"s", u" [k", u"v", u"'['"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        ProfileFolder f;
        const std::string content = "[s]\r\nk=1\r\n";
        PutFile(f.Disk(), content);
        const profile::ProfileFile ini = Ini(f.Path());
        // Both calls get the same bad piece. In ReplaceSection it follows a valid entry, and the
        // unchanged file checked after the loop shows that this entry was not written either.
        for (const profile::WriteResult& result :
             {ini.WriteValue(c.section, c.key, c.value), ini.ReplaceSection(c.section, {{u"1", u"ok"}, {c.key, c.value}})}) {
            CHECK_FALSE(result.Ok());
            CHECK(Contains(result.Reason(), c.reason));
            // The reason also names the file's path.
            CHECK(Contains(result.Reason(), f.Path()));
        }
        CHECK(FileBytes(f.Disk()) == content);
        // Not even a missing file is made.
        CHECK_FALSE(Ini(f.Path("none.ini")).WriteValue(c.section, c.key, c.value).Ok());
        CHECK(Names(f.Dir.Path()) == std::vector<std::string>{"test.ini"});
    }
}

TEST_CASE("A write never makes a file start with a byte-order mark, which would change how all of it reads")
{
    // Windows-1252 reads "\xFE\xFF" as the key "\u00FE\u00FF"; at the start of a file the same
    // bytes would mark it as UTF-16.
    ProfileFolder f;
    // A space comes first, so the two bytes are not at the start of the file; a read trims the
    // space and takes them as a key.
    PutFile(f.Disk(), " \xFE\xFF");
    // The line already holds the key, so only "=" is added. The line had no line end and gets
    // none.
    CHECK(Ini(f.Path()).WriteValue(u"", u"\u00FE\u00FF", u"").Ok());
    CHECK(Escaped(FileBytes(f.Disk())) == Escaped(" \xFE\xFF="));
    // Reading the section back finds one entry, without the leading space.
    CHECK(Ini(f.Path()).SectionEntries(u"") == std::vector<std::u16string>{u"\u00FE\u00FF="});

    // Removing the line before such bytes would bring them to the start: refused.
    const std::string marks[] = {"\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"};
    for (const std::string& mark : marks) {
        CAPTURE(Escaped(mark));
        // The mark starts the second line, so deleting k=1 would bring it to byte 0.
        const std::string content = "k=1\r\n" + mark + "x=2\r\n[s]\r\n";
        PutFile(f.Disk(), content);
        const profile::WriteResult result = Ini(f.Path()).DeleteKey(u"", u"k");
        CHECK(result.Reason()
              == u"Cannot write \"" + f.Path()
                     + u"\": the file would then start with a byte-order mark, and be read in another encoding.");
        // After the refusal, the file holds exactly the bytes it had before.
        CHECK(Escaped(FileBytes(f.Disk())) == Escaped(content));
    }
}

TEST_CASE("A write that changes nothing leaves the file untouched")
{
    ProfileFolder f;
    PutFile(f.Disk(), "[s]\r\nk=1\r\n");
    const auto before = std::filesystem::last_write_time(f.Disk());
    // The write time is moved back an hour, so a rewrite within the same clock tick would still
    // show as a change.
    std::filesystem::last_write_time(f.Disk(), before - std::chrono::hours(1));
    const auto older = std::filesystem::last_write_time(f.Disk());
    // The section and key are named in another case and the value is the same, so there is nothing
    // to change.
    CHECK(Ini(f.Path()).WriteValue(u"S", u"K", u"1").Ok());
    // The key is absent, so there is nothing to delete.
    CHECK(Ini(f.Path()).DeleteKey(u"S", u"x").Ok());
    CHECK(std::filesystem::last_write_time(f.Disk()) == older);
}

TEST_CASE("A backslash in a path separates folders, as on Windows")
{
    ProfileFolder f;
    std::filesystem::create_directory(f.Disk("sub"));
    // Path() gives '/' separators, and every one is turned into a backslash.
    std::u16string windowsStyle = f.Path("sub") + u"/x.ini";
    for (char16_t& c : windowsStyle)
        if (c == u'/')
            c = u'\\';
    const profile::ProfileFile ini = Ini(windowsStyle);
    CHECK(ini.WriteValue(u"s", u"k", u"v").Ok());
    // The file is made inside sub, not named with the backslashes in it.
    CHECK(FileBytes(f.Disk("sub") / "x.ini") == "[s]\r\nk=v\r\n");
    CHECK(ini.Value(u"s", u"k") == u"v");
}

TEST_CASE("The same file read in another code page gives other text, not the cached one")
{
    ProfileFolder f;
    PutFile(f.Disk(), "[s]\r\nk=\xC3\xA9\r\n");
    // The default code page reads the two bytes as two characters.
    CHECK(Ini(f.Path()).Value(u"s", u"k") == u"Ã©");
    // A ProfileFile made with "UTF-8" reads the same bytes as one character, even though this file
    // has just been read in another code page.
    CHECK(profile::ProfileFile(f.Path(), "UTF-8").Value(u"s", u"k") == u"é");
    // The Cyrillic value, which the refusal test shows the default code page refuses, is written
    // as UTF-8 bytes here.
    CHECK(profile::ProfileFile(f.Path(), "UTF-8").WriteValue(u"s", u"j", u"Жук").Ok());
    CHECK(FileBytes(f.Disk()) == "[s]\r\nk=\xC3\xA9\r\nj=\xD0\x96\xD1\x83\xD0\xBA\r\n");
}
