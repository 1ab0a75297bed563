/*
 * Detects a file's encoding from its byte-order mark and converts between the file's bytes, a
 * byte-oriented working form, and UTF-16 text. ToWorking turns UTF-16 files into WTF-8 working
 * bytes and ToFile turns them back, with the mark converted along with the rest. Other kinds pass
 * through unchanged. Decode and Encode then use a code page (the one given, or UTF-8 after a UTF-8
 * mark) or, for UTF-16 files, WTF-8. OddByte returns the trailing byte that the UTF-16 conversion
 * drops.
 */
#include "platform/profile/FileCoding.h"

#include "platform/system/Text.h"

namespace profile {

namespace {
bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }
}  // namespace

FileCoding::Kind FileCoding::KindOf(std::string_view fileStart)
{
    // Only the three marks are recognised. A file without one, including an empty file, is read in
    // the code page.
    return StartsWith(fileStart, "\xEF\xBB\xBF") ? Kind::Utf8
           : StartsWith(fileStart, "\xFF\xFE")   ? Kind::Utf16LE
           : StartsWith(fileStart, "\xFE\xFF")   ? Kind::Utf16BE
                                                  : Kind::CodePage;
}

FileCoding::FileCoding(std::string_view fileStart, const std::string& codePage) : kind_(KindOf(fileStart))
{
    if (kind_ == Kind::CodePage)
        page_ = std::make_unique<sys::CodePage>(codePage);
    else if (kind_ == Kind::Utf8)
        page_ = std::make_unique<sys::CodePage>("UTF-8");
}

std::string FileCoding::ToWorking(std::string fileBytes) const
{
    if (kind_ != Kind::Utf16LE && kind_ != Kind::Utf16BE)
        return fileBytes;
    // low is the index of the low byte in each pair. For example, bytes 41 00 in UTF-16LE and 00
    // 41 in UTF-16BE both give unit 0x0041.
    const std::size_t low = kind_ == Kind::Utf16LE ? 0 : 1;
    // An odd final byte is left out of the units here, and OddByte hands it back.
    std::u16string units(fileBytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = char16_t(static_cast<unsigned char>(fileBytes[2 * i + low])
                            | static_cast<unsigned char>(fileBytes[2 * i + 1 - low]) << 8);
    std::string().swap(fileBytes);  // not kept while the working bytes are made
    return sys::Wtf8(units);
}

std::string FileCoding::ToFile(std::string working) const
{
    if (kind_ != Kind::Utf16LE && kind_ != Kind::Utf16BE)
        return working;
    const std::u16string units = sys::FromWtf8(working);
    std::string().swap(working);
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
    // page_ is null only for the two UTF-16 kinds, whose working bytes are WTF-8.
    return page_ ? page_->Decode(working) : sys::FromWtf8(working);
}

sys::Encoded FileCoding::Encode(std::u16string_view text) const
{
    if (page_)
        return page_->Encode(text);
    return sys::Encoded{sys::Wtf8(text), {}};  // UTF-16 holds every unit
}

}  // namespace profile
