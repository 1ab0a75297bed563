#include "platform/system/Conversion.h"

#include "platform/system/RuntimeError.h"
#include "platform/system/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace sys {

namespace {
bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f'; }

std::u16string_view Trimmed(std::u16string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A decimal number in the C locale's spelling: an optional sign, digits with at most one
// point, an optional exponent.
bool ParseNumber(std::u16string_view word, double& number)
{
    // Only digits, signs, a point and an exponent can make a number: any other character
    // settles it before a long text is copied.
    const auto numeric = [](char16_t c) {
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E';
    };
    if (!std::all_of(word.begin(), word.end(), numeric))
        return false;
    std::string ascii(word.begin(), word.end());
    if (!ascii.empty() && ascii.front() == '+')
        ascii.erase(0, 1);
    if (ascii.empty() || ascii.front() == '+')
        return false;
    const char* end = ascii.data() + ascii.size();
    const auto [ptr, error] = std::from_chars(ascii.data(), end, number, std::chars_format::general);
    return error == std::errc() && ptr == end && std::isfinite(number);
}
}  // namespace

bool IsNumeric(std::u16string_view text)
{
    double number = 0;
    return ParseNumber(Trimmed(text), number);
}

bool CBool(std::u16string_view text)
{
    const std::u16string_view word = Trimmed(text);
    if (EqualsIgnoringAsciiCase(word, u"True"))
        return true;
    if (EqualsIgnoringAsciiCase(word, u"False"))
        return false;
    double number = 0;
    if (!ParseNumber(word, number))
        Raise(RuntimeError::TypeMismatch);
    return number != 0;
}

std::int16_t CInt(std::int32_t value)
{
    if (value < INT16_MIN || value > INT16_MAX)
        Raise(RuntimeError::Overflow);
    return std::int16_t(value);
}

std::int32_t CLng(float value)
{
    // The default rounding mode rounds a half to the even neighbour. 2^31 itself is a
    // float, and the first one past the range: the comparison is made in double, where
    // INT32_MAX is exact.
    const double rounded = std::nearbyint(double(value));
    if (!(rounded >= double(INT32_MIN) && rounded <= double(INT32_MAX)))
        Raise(RuntimeError::Overflow);
    return std::int32_t(rounded);
}

}  // namespace sys
