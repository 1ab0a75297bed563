// The runtime's conversions: text to a truth value, 32 bits to 16, single precision to a
// rounded 32-bit integer; and the UTF-8 and UTF-16 text helpers.
#include "platform/system/Conversion.h"
#include "platform/system/RuntimeError.h"
#include "platform/system/Text.h"
#include "tests/support/Doctest.h"

#include <doctest/doctest.h>

#include <cstdint>
#include <optional>

namespace {
// The error number a call raises, or none.
template <class Call>
std::optional<int> ErrorOf(Call call)
{
    // Only sys::RuntimeError is caught, so any other exception leaves the test case as a failure;
    // an empty result means the call raised nothing, which is what CHECK_FALSE on it asserts.
    try {
        call();
        return std::nullopt;
    } catch (const sys::RuntimeError& e) {
        return e.Number();
    }
}
}  // namespace

TEST_CASE("CBool reads True, False and numbers, and nothing else")
{
    struct Case {
        const char16_t* text;
        int expected;  // 1 true, 0 false, -1 type mismatch
    };
    // Case and surrounding spaces are ignored only for the words True and False. Any number
    // counts, nonzero as true, "1e3" included, but an Arabic-Indic digit is refused, as are "1 2"
    // and the empty text.
    const Case cases[] = {
        {u"True", 1}, {u"true", 1}, {u" TRUE ", 1}, {u"False", 0}, {u"fALSE", 0}, {u"0", 0},
        {u"1", 1},    {u"-1", 1},   {u"0.0", 0},    {u"2.5", 1},    {u"yes", -1},  {u"", -1},
        {u"Truth", -1}, {u"1 2", -1}, {u"1e3", 1},  {u"\u0661", -1},
    };
    for (const Case& c : cases) {
        CAPTURE(sys::Utf8(c.text));
        if (c.expected < 0) {
            // The result is thrown away; only the number of the raised error is compared.
            CHECK(ErrorOf([&] { sys::CBool(c.text); }) == sys::RuntimeError::TypeMismatch);
        } else {
            bool value = false;
            // The lambda captures value by reference, so the result it stores is seen by the next
            // check.
            CHECK_FALSE(ErrorOf([&] { value = sys::CBool(c.text); }));
            CHECK(value == (c.expected == 1));
        }
    }
}

TEST_CASE("CInt overflows outside 16 bits")
{
    for (const std::int32_t value : {-32768, 0, 32767})
        CHECK(sys::CInt(value) == value);
    for (const std::int32_t value : {32768, -32769, INT32_MAX})
        CHECK(ErrorOf([&] { sys::CInt(value); }) == sys::RuntimeError::Overflow);
}

TEST_CASE("CLng rounds a half to even and overflows outside 32 bits")
{
    struct Case {
        float value;
        std::int32_t expected;
    };
    // Ties go to the even neighbour: 2.5 gives 2 and -1.5 gives -2, while 50.67 is no tie and
    // gives 51. 2147483520 is 2^31 - 128, the largest float below 2^31, so it is still in range.
    const Case rounded[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {50.67f, 51},
                            {-2147483648.0f, INT32_MIN}, {2147483520.0f, 2147483520}};
    for (const Case& c : rounded) {
        CAPTURE(c.value);
        CHECK(sys::CLng(c.value) == c.expected);
    }
    // 2^31 is the first float past the range; float(INT32_MAX) rounds up to it.
    for (const float value : {2147483648.0f, float(INT32_MAX), -2147483904.0f, 1e30f})
        CHECK(ErrorOf([&] { sys::CLng(value); }) == sys::RuntimeError::Overflow);
}

TEST_CASE("UTF-8 and UTF-16 convert both ways; a lone half or a broken sequence becomes U+FFFD")
{
    const std::u16string text = u"Caf\u00E9 \u20AC \U0001F600";
    CHECK(sys::Utf8(text) == "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80");
    CHECK(sys::FromUtf8(sys::Utf8(text)) == text);
    // The literal is split so that "b" does not join the hex escape; the lone high half is written
    // as EF BF BD, the UTF-8 of U+FFFD.
    CHECK(sys::Utf8(u"a\xD800" "b") == "a\xEF\xBF\xBD" "b");
    // Here, too, the split keeps \xC3 apart from "b"; the lead byte with no continuation becomes a
    // single U+FFFD.
    CHECK(sys::FromUtf8("a\xC3" "b") == u"a\uFFFD" "b");
    CHECK(sys::FromUtf8("\xC0\x80") == u"\uFFFD\uFFFD");  // an over-long NUL
}

TEST_CASE("Format fills %1 to %9; UpperCase maps letters of any script")
{
    CHECK(sys::Format(u"Cannot write %1: %2.", {u"a.ini", u"read-only"}) == u"Cannot write a.ini: read-only.");
    // Placeholders may come in any order, and %3 with only two arguments is left as it stands.
    CHECK(sys::Format(u"%2%1%3", {u"x", u"y"}) == u"yx%3");
    // The sharp s is left as it is rather than turning into two letters, while the accented and
    // Cyrillic letters are raised.
    CHECK(sys::UpperCase(u"customFieldData \u00E9\u00DF\u0436") == u"CUSTOMFIELDDATA \u00C9\u00DF\u0416");
    CHECK(sys::EqualsIgnoringAsciiCase(u"initdata", u"InitData"));
    // The comparison ignores only ASCII letter case, so the leading slash alone makes the two
    // differ.
    CHECK_FALSE(sys::EqualsIgnoringAsciiCase(u"/InitData", u"InitData"));
}
