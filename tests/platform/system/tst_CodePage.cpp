// Text to and from an 8-bit code page: every byte reads as a character that writes back
// as the same byte, and what a page cannot hold is refused, never written as '?'.
#include "platform/system/CodePage.h"
#include "tests/support/TextOutput.h"

#ifdef _WIN32
#include <windows.h>
#endif

using sys::CodePage;

namespace {
struct EncodeCase {
    const char* page;
    std::u16string text;
    std::string bytes;  // "<refused: X>": refused, naming X
};
}  // namespace

TEST_CASE("Encode gives the page's bytes, or refuses naming the character")
{
    const EncodeCase cases[] = {
        {"WINDOWS-1252", u"abc =;[]", "abc =;[]"},
        {"WINDOWS-1252", u"", ""},
        {"WINDOWS-1252", u"Größe café", "Gr\xF6\xDF" "e caf\xE9"},
        {"WINDOWS-1252", u"€ „x“ –", "\x80 \x84x\x93 \x96"},
        {"WINDOWS-1252", u"aЖ", "<refused: U+0416>"},
        {"WINDOWS-1252", u"😀", "<refused: U+1F600>"},
        // The five bytes the page leaves undefined are read as the characters of their
        // own numbers, so those characters write back as them.
        {"WINDOWS-1252", u"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
        {"WINDOWS-1252", std::u16string(1, char16_t(0xD800)), "<refused: surrogate>"},
        {"WINDOWS-1252", u"a\xDC00", "<refused: surrogate>"},
        {"UTF-8", u"Жук", "\xD0\x96\xD1\x83\xD0\xBA"},
        {"UTF-8", u"😀", "\xF0\x9F\x98\x80"},
        {"UTF-8", std::u16string(1, char16_t(0xDBFF)), "<refused: surrogate>"},
        {"ISO-8859-1", u"€", "<refused: U+20AC>"},
        {"ISO-8859-1", u"\u00FF\u0080", "\xFF\x80"},
        {"SHIFT_JIS", u"日本a", "\x93\xFA\x96\x7B" "a"},
        {"SHIFT_JIS", u"日😀", "<refused: U+1F600>"},
        {"NO-SUCH-PAGE", u"a", "<refused: not known>"},
    };
    for (const EncodeCase& c : cases) {
        CAPTURE(c.page);
        CAPTURE(c.text);
        const sys::Encoded e = CodePage(c.page).Encode(c.text);
        if (c.bytes.rfind("<refused: ", 0) == 0) {
            CHECK_FALSE(e.Ok());
            CHECK(sys::Utf8(e.Error).find(c.bytes.substr(10, c.bytes.size() - 11)) != std::string::npos);
            CHECK(e.Bytes.empty());
        } else {
            CHECK(e.Error == u"");
            CHECK(Escaped(e.Bytes) == Escaped(c.bytes));
        }
    }
}

TEST_CASE("A refusal names the page and the character")
{
    const sys::Encoded e = CodePage("WINDOWS-1252").Encode(u"ok Ж");
    CHECK(e.Error == u"WINDOWS-1252 cannot hold the character 'Ж' (U+0416)");
}

TEST_CASE("Decode reads every byte as some character")
{
    struct Case {
        const char* page;
        std::string bytes;
        std::u16string text;
    };
    const Case cases[] = {
        {"WINDOWS-1252", "Gr\xF6\xDF" "e \x80", u"Größe €"},
        // Windows reads the five undefined bytes as the characters of their own number.
        {"WINDOWS-1252", "a\x81\x8D\x8F\x90\x9Dz", u"a\u0081\u008D\u008F\u0090\u009Dz"},
        {"UTF-8", "a\xFFz\xC3", u"a\u00FFz\u00C3"},
        {"UTF-8", "\xE2\x82\xAC\xF0\x9F\x98\x80", u"€😀"},
        {"WINDOWS-1252", std::string(5000, '\xE9'), std::u16string(5000, u'é')},
        {"SHIFT_JIS", "\x93\xFA\x96\x7B" "a", u"日本a"},
        {"SHIFT_JIS", "a\x93", u"a\u0093"},  // a character cut off at the end
        {"NO-SUCH-PAGE", "a\xE9", u"a\u00E9"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.page);
        CAPTURE(Escaped(c.bytes.substr(0, 40)));
        CHECK(CodePage(c.page).Decode(c.bytes) == c.text);
    }
}

TEST_CASE("All 256 bytes of Windows-1252 read and write back as themselves")
{
    // What Windows reads a file as, we must be able to write: else a file the program
    // loaded could not be saved.
    for (const char* name : {"WINDOWS-1252", "CP1252"}) {
        const CodePage page(name);
        REQUIRE(page.IsKnown());
        std::string all;
        for (int b = 0; b < 256; ++b)
            all += char(b);
        const std::u16string text = page.Decode(all);
        REQUIRE(text.size() == 256);
        for (int b = 0; b < 256; ++b) {
            CAPTURE(b);
            const sys::Encoded one = page.Encode(text.substr(std::size_t(b), 1));
            CHECK(one.Ok());
            CHECK(one.Bytes == std::string(1, char(b)));
        }
        CHECK(page.Encode(text).Bytes == all);
        // The characters Windows gives the page's bytes.
        CHECK(text[0x80] == u'€');
        CHECK(text[0x81] == u'\u0081');
        CHECK(text[0x9F] == u'Ÿ');
        CHECK(text[0xFF] == u'ÿ');
    }
}

TEST_CASE("The default page is Windows-1252 on Linux, the ANSI code page on Windows")
{
    const CodePage page;
#ifdef _WIN32
    CHECK(page.Name() == "CP" + std::to_string(GetACP()));
#else
    CHECK(page.Name() == "WINDOWS-1252");
#endif
    CHECK(page.IsKnown());
    CHECK_FALSE(CodePage("NO-SUCH-PAGE").IsKnown());
}
