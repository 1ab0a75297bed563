/*
 * Converts between the program's UTF-16 text and UTF-8 or WTF-8 bytes, and holds small text
 * helpers. Encoding first joins surrogate pairs and then emits each character through AppendUtf8.
 * Decoding goes through DecodeUtf8, whose flags decide whether surrogates are accepted and whether
 * a bad byte becomes U+FFFD or keeps its own value. AppendUtf16 splits characters above U+FFFF
 * back into pairs.
 */
#include "platform/system/Text.h"

namespace sys {

namespace {
constexpr char16_t Replacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        // U+1F600 gives F0 9F 98 80. Joined pairs never exceed 0x10FFFF, so four bytes always
        // suffice.
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out += char16_t(c);
    } else {
        // U+1F600 gives 0xF600 here, which splits into D83D and DE00.
        c -= 0x10000;
        out += char16_t(0xD800 + (c >> 10));
        out += char16_t(0xDC00 + (c & 0x3FF));
    }
}

// The UTF-8 of each character, and of a lone surrogate either U+FFFD or, for WTF-8, its
// own number.
std::string EncodeUtf8(std::u16string_view text, bool keepLoneSurrogates)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // A high half joins only when a low half follows it directly. Otherwise both halves are
        // lone and are handled below.
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if ((IsHighSurrogate(c) || IsLowSurrogate(c)) && !keepLoneSurrogates) {
            AppendUtf8(out, Replacement);
        } else {
            // In WTF-8 mode a lone half takes the three-byte branch; D800 becomes ED A0 80.
            AppendUtf8(out, c);
        }
    }
    return out;
}

enum class Malformed { Replace, KeepByte };

// The characters of UTF-8 bytes (of WTF-8 when surrogates are allowed); a byte that
// starts no well-formed sequence becomes U+FFFD or the character of its own number.
std::u16string DecodeUtf8(std::string_view bytes, bool surrogatesAllowed, Malformed malformed)
{
    std::u16string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // The lead byte fixes the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3, 11110xxx is
        // 4. A continuation byte or F8..FF gives 0, which fails below.
        int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = length > 0 && i + std::size_t(length) <= bytes.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + std::size_t(k)]);
            ok = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Over-long forms, values past the last character and (but in WTF-8) surrogates
        // are malformed.
        static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        // The least table rejects over-long forms; C0 80 decodes to 0, which is below 0x80. F4 90
        // 80 80 decodes to 0x110000, which is past the last character.
        ok = ok && c >= least[length] && c <= 0x10FFFF && (surrogatesAllowed || !(c >= 0xD800 && c <= 0xDFFF));
        if (!ok) {
            // Only the lead byte is consumed, so the bytes after it are read again. E2 41 gives
            // U+FFFD and then 'A'. With KeepByte, a byte such as 0xE2 becomes U+00E2.
            out += malformed == Malformed::Replace ? Replacement : char16_t(b);
            ++i;
            continue;
        }
        AppendUtf16(out, c);
        i += std::size_t(length);
    }
    return out;
}
}  // namespace

std::string Utf8(std::u16string_view text) { return EncodeUtf8(text, false); }
std::string Wtf8(std::u16string_view text) { return EncodeUtf8(text, true); }
std::u16string FromUtf8(std::string_view bytes) { return DecodeUtf8(bytes, false, Malformed::Replace); }
std::u16string FromUtf8KeepingBytes(std::string_view bytes) { return DecodeUtf8(bytes, false, Malformed::KeepByte); }
std::u16string FromWtf8(std::string_view bytes) { return DecodeUtf8(bytes, true, Malformed::Replace); }

std::u16string FromLatin1(std::string_view bytes)
{
    // Each byte becomes the unit of its own number, so 0x80..0xFF map to U+0080..U+00FF.
    std::u16string out(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out[i] = char16_t(static_cast<unsigned char>(bytes[i]));
    return out;
}

std::u16string Number(long long value)
{
    return FromLatin1(std::to_string(value));
}

std::u16string Quoted(std::u16string_view text)
{
    std::u16string quoted(1, u'"');
    return quoted.append(text).append(1, u'"');
}

std::u16string Format(std::u16string_view pattern, std::initializer_list<std::u16string_view> args)
{
    std::u16string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i];
        // Only one digit is read, so "%10" is argument 1 followed by '0'. "%0", or a number past
        // the argument count, stays as written.
        if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9') {
            const std::size_t n = std::size_t(pattern[i + 1] - u'1');
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    // Only a to z fold, so 'é' and 'É' still differ.
    const auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

}  // namespace sys
