#include "platform/profile/FileCoding.h"

#include "platform/system/Text.h"

namespace profile {

namespace {
bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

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
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// WTF-8: a surrogate pair as its character's four bytes, a lone surrogate as three.
std::string Wtf8(std::u16string_view units)
{
    std::string out;
    out.reserve(units.size() + units.size() / 2);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (sys::IsHighSurrogate(u) && i + 1 < units.size() && sys::IsLowSurrogate(units[i + 1])) {
            AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

// The units of WTF-8. Working bytes are made only by Wtf8, so every sequence is whole.
std::u16string FromWtf8(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        for (std::size_t k = 1; k < length && i + k < bytes.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        if (c < 0x10000) {
            out += char16_t(c);
        } else {
            out += char16_t(0xD800 + ((c - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
        i += length;
    }
    return out;
}
}  // namespace

FileCoding::FileCoding(std::string_view fileStart, const std::string& codePage)
    : kind_(StartsWith(fileStart, "\xEF\xBB\xBF")  ? Kind::Utf8
            : StartsWith(fileStart, "\xFF\xFE") ? Kind::Utf16LE
            : StartsWith(fileStart, "\xFE\xFF") ? Kind::Utf16BE
                                                : Kind::CodePage)
{
    if (kind_ == Kind::CodePage)
        page_ = std::make_unique<sys::CodePage>(codePage);
    else if (kind_ == Kind::Utf8)
        page_ = std::make_unique<sys::CodePage>("UTF-8");
}

std::string FileCoding::ToWorking(std::string_view fileBytes) const
{
    if (kind_ != Kind::Utf16LE && kind_ != Kind::Utf16BE)
        return std::string(fileBytes);
    const std::size_t low = kind_ == Kind::Utf16LE ? 0 : 1;
    std::u16string units(fileBytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = char16_t(static_cast<unsigned char>(fileBytes[2 * i + low])
                            | static_cast<unsigned char>(fileBytes[2 * i + 1 - low]) << 8);
    return Wtf8(units);
}

std::string FileCoding::ToFile(std::string_view working) const
{
    if (kind_ != Kind::Utf16LE && kind_ != Kind::Utf16BE)
        return std::string(working);
    const std::u16string units = FromWtf8(working);
    const std::size_t low = kind_ == Kind::Utf16LE ? 0 : 1;
    std::string bytes(units.size() * 2, '\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        bytes[2 * i + low] = char(units[i] & 0xFF);
        bytes[2 * i + 1 - low] = char(units[i] >> 8);
    }
    return bytes;
}

std::string FileCoding::OddByte(std::string_view fileBytes) const
{
    const bool utf16 = kind_ == Kind::Utf16LE || kind_ == Kind::Utf16BE;
    return utf16 && fileBytes.size() % 2 ? std::string(fileBytes.substr(fileBytes.size() - 1)) : std::string();
}

std::u16string FileCoding::Decode(std::string_view working) const
{
    return page_ ? page_->Decode(working) : FromWtf8(working);
}

sys::Encoded FileCoding::Encode(std::u16string_view text) const
{
    if (page_)
        return page_->Encode(text);
    return sys::Encoded{Wtf8(text), {}};  // UTF-16 holds every unit
}

}  // namespace profile
