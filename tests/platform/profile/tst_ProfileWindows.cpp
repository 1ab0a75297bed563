// Our profile engine against the Windows profile service on the same small files: the
// same reads, and where ours differs on purpose, each case says how and why.
#ifdef _WIN32
#include "tests/platform/profile/ProfileFixture.h"

#include <windows.h>

#include <optional>

namespace {
// char16_t text is reinterpreted as the 16-bit wchar_t of Windows. The pointer is valid only while
// the string lives, and each caller passes strings that outlive the call.
LPCWSTR Wide(const std::u16string& text) { return reinterpret_cast<LPCWSTR>(text.c_str()); }

// The fixtures are Windows-1252, which the service reads them in only where that is the
// ANSI code page (Wine takes it from the locale: an English or the C locale gives it).
void RequireWindows1252()
{
    REQUIRE_MESSAGE(GetACP() == 1252, "the ANSI code page is not Windows-1252, so the service reads these files otherwise");
}

std::u16string WindowsValue(const std::u16string& path, const std::u16string& section, const std::u16string& key)
{
    // GetPrivateProfileStringW returns the number of characters copied, not counting the
    // terminator, so the resize leaves just the value. The default is Missing, matching what ours
    // is given in the checks.
    std::u16string buffer(65536, u'\0');
    const DWORD n = GetPrivateProfileStringW(Wide(section), Wide(key), Wide(Missing),
                                             reinterpret_cast<LPWSTR>(buffer.data()), DWORD(buffer.size()), Wide(path));
    buffer.resize(n);
    return buffer;
}

std::vector<std::u16string> WindowsListing(const std::u16string& path, const std::u16string& section)
{
    // The service fills the buffer with "key=value" strings, each ended by a NUL, and n does not
    // count the final NUL. The loop cuts at each NUL: "1=a\0" "2=b\0\0" with n = 8 gives {"1=a",
    // "2=b"}. An empty or missing section gives n = 0 and an empty listing.
    std::u16string buffer(65536, u'\0');
    const DWORD n = GetPrivateProfileSectionW(Wide(section), reinterpret_cast<LPWSTR>(buffer.data()),
                                              DWORD(buffer.size()), Wide(path));
    std::vector<std::u16string> listing;
    for (std::size_t at = 0; at < n;) {
        const std::size_t end = buffer.find(u'\0', at);
        listing.push_back(buffer.substr(at, end - at));
        at = end + 1;
    }
    return listing;
}

// No expected value is stored: each read is judged against what the service reads from the same
// bytes.
struct ReadCase {
    const char* what;
    std::string file;
    std::u16string section, key;
};
}  // namespace

TEST_CASE("A read gives what the Windows profile service reads")
{
    RequireWindows1252();
    const std::string nul(1, '\0');
    // The UTF-16 rows give their length outright because their bytes hold zeros, which would end a
    // literal early. Their 22 bytes are the mark (2), the header line (10), "k=" (4), one unit (2)
    // and CR LF (4).
    const ReadCase cases[] = {
        {"plain", "[s]\r\nk=v\r\n", u"s", u"k"},
        {"missing key", "[s]\r\nk=v\r\n", u"s", u"x"},
        {"missing section", "[s]\r\nk=v\r\n", u"t", u"k"},
        {"names in any case", "[Sec]\r\nKey=v\r\n", u"sEC", u"kEY"},
        {"spaces around names", "[  Sec \t]\r\n  Key\t =v\r\n", u" Sec", u"Key  "},
        {"first section wins", "[a]\r\nk=1\r\n[A]\r\nk=2\r\n", u"a", u"k"},
        {"later section of the name unseen", "[a]\r\nx=1\r\n[a]\r\nk=2\r\n", u"a", u"k"},
        {"first key wins", "[a]\r\nk=1\r\nK=2\r\n", u"a", u"k"},
        {"value trimmed", "[a]\r\nk= \t hello  world \t\r\n", u"a", u"k"},
        {"Ctrl-Z is white space", "[a]\r\nk=\x1Ax\x1A\r\n", u"a", u"k"},
        {"no-break space is not", "[a]\r\nk=\xA0x\xA0\r\n", u"a", u"k"},
        {"double quotes", "[a]\r\nk= \"  x  \" \r\n", u"a", u"k"},
        {"single quotes", "[a]\r\nk='x'\r\n", u"a", u"k"},
        {"one pair of quotes only", "[a]\r\nk=\"\"x\"\"\r\n", u"a", u"k"},
        {"mismatched quotes", "[a]\r\nk=\"x'\r\n", u"a", u"k"},
        {"a lone quote", "[a]\r\nk=\"\r\n", u"a", u"k"},
        {"inner quotes", "[a]\r\nk=a\"b\"\r\n", u"a", u"k"},
        {"equals sign in value", "[a]\r\nk=x=y\r\n", u"a", u"k"},
        {"comment skipped", "[a]\r\n;k=1\r\nk=2\r\n", u"a", u"k"},
        {"comment found by its own key", "[a]\r\n;k=1\r\n", u"a", u";k"},
        {"hash is no comment", "[a]\r\n#k=1\r\n", u"a", u"#k"},
        {"text after ] ignored", "[a] ; note\r\nk=1\r\n", u"a", u"k"},
        {"section name to the last ]", "[a]b] c\r\nk=1\r\n", u"a]b", u"k"},
        {"not to the first ]", "[a]b] c\r\nk=1\r\n", u"a", u"k"},
        {"[ without ] is an entry", "[a]\r\n[b=2\r\n", u"a", u"[b"},
        {"entries before the first section", "k=1\r\n[a]\r\nk=2\r\n", u"", u"k"},
        {"LF line ends", "[a]\nk=1\n[b]\nk=2\n", u"b", u"k"},
        {"CR line ends", "[a]\rk=1\r[b]\rk=2\r", u"b", u"k"},
        {"last line without line end", "[a]\r\nk=1", u"a", u"k"},
        {"300 characters, whole", "[a]\r\nk=" + std::string(300, 'x') + "\r\n", u"a", u"k"},
        {"Windows-1252 letters", "[a]\r\nk=caf\xE9 \x80\r\n", u"a", u"k"},
        {"undefined byte", "[a]\r\nk=x\x81\x8D\x8F\x90\x9Dy\r\n", u"a", u"k"},
        {"NUL ends the value", "[a]\r\nk=ab" + nul + "cd\r\nj=1\r\n", u"a", u"k"},
        {"line after a NUL", "[a]\r\nk=ab" + nul + "cd\r\nj=1\r\n", u"a", u"j"},
        {"UTF-8 mark", "\xEF\xBB\xBF[a]\r\nk=caf\xC3\xA9\r\n", u"a", u"k"},
        {"UTF-16LE mark", std::string("\xFF\xFE[\0a\0]\0\r\0\n\0k\0=\0\x16\x04\r\0\n\0", 22), u"a", u"k"},
        {"UTF-16BE mark", std::string("\xFE\xFF\0[\0a\0]\0\r\0\n\0k\0=\x04\x16\0\r\0\n", 22), u"a", u"k"},
    };
    for (const ReadCase& c : cases) {
        CAPTURE(c.what);
        ProfileFolder f;
        PutFile(f.Disk(), c.file);
        CHECK(Ini(f.Path()).Value(c.section, c.key, Missing) == WindowsValue(f.Path(), c.section, c.key));
    }
}

TEST_CASE("Where a read differs on purpose")
{
    RequireWindows1252();
    // A line without '=' is an entry with an empty value, listed and counted by both;
    // Windows gives the caller's default for it, which the data window would show as
    // empty all the same.
    ProfileFolder f;
    PutFile(f.Disk(), "[s]\r\nflag\r\n");
    // The service gives the default for "flag", while ours gives an empty value.
    CHECK(WindowsValue(f.Path(), u"s", u"flag") == Missing);
    CHECK(Ini(f.Path()).Value(u"s", u"flag", Missing) == u"");
    CHECK(WindowsListing(f.Path(), u"s") == std::vector<std::u16string>{u"flag"});
    CHECK(Ini(f.Path()).SectionEntries(u"s") == std::vector<std::u16string>{u"flag"});
}

TEST_CASE("A section listing gives what the Windows profile service lists")
{
    RequireWindows1252();
    // The row type is reused with an empty key, since a listing needs only the file and the
    // section. The NUL row gives its length outright for the same reason as above.
    const ReadCase cases[] = {
        {"keys 1, 2, 7", "[s]\r\n1=a\r\n2=b\r\n7=c\r\n", u"s", {}},
        {"missing section", "[s]\r\n1=a\r\n", u"t", {}},
        {"comments and blank lines", "[s]\r\n; note\r\n\r\n1=a\r\n  \r\n;2=b\r\n3=c\r\n", u"s", {}},
        {"line without =", "[s]\r\n1=a\r\nflag\r\n#x\r\n", u"s", {}},
        {"quotes kept, white space gone", "[s]\r\n  k  =  \"q\"  \r\nj='x'\r\n", u"s", {}},
        {"first section of the name", "[s]\r\n1=a\r\n[S]\r\n2=b\r\n", u"S", {}},
        {"duplicate keys", "[s]\r\n1=a\r\n1=b\r\n", u"s", {}},
        {"entries before the first section", "a=1\r\nb=2\r\n[s]\r\n", u"", {}},
        {"a NUL", std::string("[s]\r\n1=a\0b\r\n2=c\r\n", 16), u"s", {}},
    };
    for (const ReadCase& c : cases) {
        CAPTURE(c.what);
        ProfileFolder f;
        PutFile(f.Disk(), c.file);
        const auto ours = Ini(f.Path()).SectionEntries(c.section);
        CHECK(ours == WindowsListing(f.Path(), c.section));
        // Our count must match our own listing, and that listing has just been checked against the
        // service's.
        CHECK(Ini(f.Path()).CountEntries(c.section) == int(ours.size()));
    }
}

namespace {
// How a write of ours compares with the service's on the same file.
enum class Outcome {
    Same,         // the same bytes
    BytesDiffer,  // other bytes, the same text read back
    ReadsDiffer,  // read back otherwise: ours as written, Windows changed
    Refused,      // ours refuses and leaves the file; Windows writes something else
};

struct WriteCase {
    const char* what;
    std::string file;  // "<none>": no file
    std::u16string section;
    // A missing key deletes the section and a missing value deletes the key. These map onto the
    // service's null arguments and onto DeleteSection and DeleteKey in ours.
    std::optional<std::u16string> key, value;  // none: the service's null (delete)
    Outcome outcome;
    const char* why;                // the difference, for all but Same
    std::u16string windowsReads;    // ReadsDiffer and Refused: what Windows reads back
};

profile::WriteResult OurWrite(const std::u16string& path, const WriteCase& c)
{
    const profile::ProfileFile ini = Ini(path);
    if (!c.key)
        return ini.DeleteSection(c.section);
    if (!c.value)
        return ini.DeleteKey(c.section, *c.key);
    return ini.WriteValue(c.section, *c.key, *c.value);
}

void WindowsWrite(const std::u16string& path, const WriteCase& c)
{
    // The service's return value is not checked. Each row judges it only by what the written file
    // reads or holds afterwards.
    WritePrivateProfileStringW(Wide(c.section), c.key ? Wide(*c.key) : nullptr, c.value ? Wide(*c.value) : nullptr,
                               Wide(path));
}
}  // namespace

TEST_CASE("A write gives a file that reads as the Windows service's does, or differs on purpose")
{
    RequireWindows1252();
    // The file has a leading comment, a spaced entry, a comment inside [s] and a blank line, so
    // the service's whole-file rewrite differs in bytes from ours.
    const std::string file = "; fields\r\n[s]\r\n  k = old \r\n; note\r\nj=2\r\n\r\n[t]\r\nx=1\r\n";
    const char* rewrites = "Windows writes the whole file again from what it parsed, blank lines dropped and "
                           "every entry respaced; ours changes only the line written";
    const std::u16string none;
    const WriteCase cases[] = {
        {"new file", "<none>", u"s", u"k", u"v", Outcome::Same, nullptr, none},
        {"section deleted", file, u"s", std::nullopt, std::nullopt, Outcome::Same, nullptr, none},
        {"value replaced", "[s]\r\nk=1\r\n[t]\r\n", u"s", u"k", u"new", Outcome::Same, nullptr, none},
        {"300 characters", "[s]\r\nk=1\r\n", u"s", u"k", std::u16string(300, u'x'), Outcome::Same, nullptr, none},
        {"section name with a ]", "[s]\r\nk=1\r\n", u"s]x", u"k", u"v", Outcome::Same, nullptr, none},
        {"UTF-8 mark", "\xEF\xBB\xBF[s]\r\nk=caf\xC3\xA9\r\n", u"s", u"n", u"Жук", Outcome::Same, nullptr, none},
        {"UTF-16LE mark", std::string("\xFF\xFE[\0s\0]\0\r\0\n\0k\0=\0\x16\x04\r\0\n\0", 22), u"s", u"n",
         u"Жук 😀", Outcome::Same, nullptr, none},
        {"value replaced among others", file, u"s", u"k", u"new", Outcome::BytesDiffer, rewrites, none},
        {"new key", file, u"s", u"n", u"v", Outcome::BytesDiffer, rewrites, none},
        {"new section", file, u"u", u"k", u"v", Outcome::BytesDiffer, rewrites, none},
        {"key deleted", file, u"s", u"j", std::nullopt, Outcome::BytesDiffer, rewrites, none},
        {"Windows-1252 letters", file, u"s", u"k", u"Größe €", Outcome::BytesDiffer, rewrites, none},
        {"LF file", "[s]\nk=1\n[t]\nx=1\n", u"s", u"n", u"v", Outcome::BytesDiffer,
         "Windows writes CR LF throughout; ours keeps the file's own line ends", none},
        {"mixed line ends", "x=1\r[s]\n\n[t]\n", u"s", u"k", u"v", Outcome::BytesDiffer,
         "Windows writes CR LF throughout and drops the blank line; ours keeps every line and its end", none},
        {"NUL in another line", std::string("[s]\r\nk=ab\0cd\r\nj=1\r\n", 18), u"s", u"j", u"2",
         Outcome::BytesDiffer, "Windows drops what follows a NUL on every line; ours only on the line written", none},
        {"new key in a section of a comment", "[s]\r\n;c=1\r\n[t]\r\n", u"s", u"k", u"v", Outcome::BytesDiffer,
         "Windows puts a new key after the section's last line, a comment too; ours after its last entry, so "
         "that a comment before the next section stays with that section",
         none},
        {"value with white space at its ends", "[s]\r\nk=1\r\n", u"s", u"k", u" v ", Outcome::ReadsDiffer,
         "ours writes it in double quotes, so that it reads back as itself", u"v"},
        {"value in quotes", "[s]\r\nk=1\r\n", u"s", u"k", u"\"q\"", Outcome::ReadsDiffer,
         "ours writes it in another pair of double quotes, so that it reads back as itself", u"q"},
        {"character the code page cannot hold", "[s]\r\nk=1\r\n", u"s", u"k", u"Жук", Outcome::Refused,
         "Windows writes '?' in its place, which destroys the user's text; ours refuses the write", u"???"},
        {"line break in a value", "[s]\r\nk=1\r\n", u"s", u"k", u"a\r\nb", Outcome::Refused,
         "Windows writes the break into the file, which makes the rest another line; ours refuses", u"a"},
        {"key starting with ;", "[s]\r\nk=1\r\n", u"s", u";c", u"v", Outcome::Refused,
         "Windows writes a comment line, which no listing or count shows; ours refuses", u"v"},
    };
    for (const WriteCase& c : cases) {
        CAPTURE(c.what);
        ProfileFolder f;
        // Both engines start from identical bytes, or from no file at all.
        if (c.file != "<none>") {
            PutFile(f.Disk("ours.ini"), c.file);
            PutFile(f.Disk("theirs.ini"), c.file);
        }
        const profile::WriteResult ours = OurWrite(f.Path("ours.ini"), c);
        WindowsWrite(f.Path("theirs.ini"), c);
        // A section delete has no key, so the reads below ask for "k", which that section held.
        const std::u16string key = c.key.value_or(u"k");
        // INFO attaches the row's stated difference to any failure in this pass.
        INFO("differs on purpose: " << (c.why ? c.why : "no"));
        if (c.outcome == Outcome::Refused) {
            CHECK_FALSE(ours.Ok());
            CHECK(FileBytes(f.Disk("ours.ini")) == c.file);
            CHECK(WindowsValue(f.Path("theirs.ini"), c.section, key) == c.windowsReads);
            continue;
        }
        CHECK(ours.Reason() == u"");
        // The service itself must read our quoted value as written. This shows that the quoting is
        // understood by both readers, not only by ours.
        if (c.outcome == Outcome::ReadsDiffer) {
            CHECK(WindowsValue(f.Path("theirs.ini"), c.section, key) == c.windowsReads);
            CHECK(Ini(f.Path("ours.ini")).Value(c.section, key) == *c.value);
            CHECK(WindowsValue(f.Path("ours.ini"), c.section, key) == *c.value);
            continue;
        }
        // The written section, plus s and t, are listed by the service from both files and by ours
        // from our file. All three listings must agree.
        for (const std::u16string& section : {c.section, std::u16string(u"s"), std::u16string(u"t")}) {
            CAPTURE(section);
            const auto theirs = WindowsListing(f.Path("theirs.ini"), section);
            CHECK(WindowsListing(f.Path("ours.ini"), section) == theirs);
            CHECK(Ini(f.Path("ours.ini")).SectionEntries(section) == theirs);
        }
        CHECK(Ini(f.Path("ours.ini")).Value(c.section, key, Missing) == WindowsValue(f.Path("theirs.ini"), c.section, key));
        // BytesDiffer must really differ, so a row whose bytes come to match fails here until it
        // is marked Same.
        if (c.outcome == Outcome::Same)
            CHECK(Escaped(FileBytes(f.Disk("ours.ini"))) == Escaped(FileBytes(f.Disk("theirs.ini"))));
        else
            CHECK(Escaped(FileBytes(f.Disk("ours.ini"))) != Escaped(FileBytes(f.Disk("theirs.ini"))));
    }
}
#endif
