/*
 * Maps a code page's name to a Windows code page number, then converts between UTF-16 and that
 * page with the system's MultiByteToWideChar and WideCharToMultiByte. PageNumber runs once in the
 * constructor; IsKnown reports whether the page it found exists on this system. ReadByte, Encode
 * and Decode all take the number stored in State. Encode checks each result by running it back
 * through Decode.
 */
#include "platform/system/PageConverter.h"

#include "platform/system/CodePage.h"
#include "platform/system/Text.h"

#include <windows.h>

#include <cstdlib>
#include <iterator>
#include <string>

namespace sys {

namespace {
// The number of a code page named as iconv or Windows names it: "CP1252", "WINDOWS-1252",
// "ISO-8859-1" and a few common names; 0 for a name Windows has no page for.
UINT PageNumber(const std::string& name)
{
    // The name is upper-cased first, so "cp1252" and "Windows-1252" match like "CP1252".
    const std::u16string upper = UpperCase(FromLatin1(name));
    const std::string n = Utf8(upper);
    auto digits = [](const std::string& s) -> UINT {
        // At most five digits, so the value always fits a UINT; a number of 0 (as in "CP0") falls
        // through to the later checks.
        if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos)
            return 0;
        return UINT(std::strtoul(s.c_str(), nullptr, 10));
    };
    for (const char* prefix : {"CP", "WINDOWS-", "IBM", "MS"})
        if (n.rfind(prefix, 0) == 0)
            if (const UINT number = digits(n.substr(std::char_traits<char>::length(prefix))))
                return number;
    // Each ISO 8859 part maps onto Windows pages 28591 to 28606: "ISO-8859-1" gives 28590 + 1 =
    // 28591.
    for (const char* prefix : {"ISO-8859-", "ISO8859-", "ISO_8859-"})
        if (n.rfind(prefix, 0) == 0)
            if (const UINT part = digits(n.substr(std::char_traits<char>::length(prefix))); part >= 1 && part <= 16)
                return 28590 + part;
    static const struct {
        const char* name;
        UINT number;
    } named[] = {{"US-ASCII", 20127}, {"ASCII", 20127}, {"SHIFT_JIS", 932}, {"SJIS", 932},  {"GBK", 936},
                 {"GB2312", 936},     {"BIG5", 950},    {"EUC-KR", 949},    {"KOI8-R", 20866}, {"KOI8-U", 21866},
                 {"EUC-JP", 20932},   {"GB18030", 54936}};
    for (const auto& entry : named)
        if (n == entry.name)
            return entry.number;
    return 0;
}

// Pages whose conversions take no flags and report no default character: the checks
// fall back on converting the result back.
bool TakesNoFlags(UINT page)
{
    return page == 42 || (page >= 50220 && page <= 50229) || page == 52936 || page == 54936
           || (page >= 57002 && page <= 57011) || page == 65000;
}

// Windows' wchar_t is 16 bits, so the UTF-16 data is passed as it is; there is no terminator, so
// the length always goes with the pointer.
LPCWSTR Wide(std::u16string_view text) { return reinterpret_cast<LPCWSTR>(text.data()); }
}  // namespace

struct PageConverter::State {
    UINT page = 0;
};

// The system's ANSI page as a name that PageNumber turns back into the same number: 1252 gives
// "CP1252".
std::string CodePage::Default() { return "CP" + std::to_string(GetACP()); }

PageConverter::PageConverter(const std::string& name) : state_(std::make_unique<State>())
{
    const UINT page = PageNumber(name);
    // A name PageNumber reads but the system cannot convert leaves the page at 0, and IsKnown is
    // false.
    if (page != 0 && IsValidCodePage(page))
        state_->page = page;
}

PageConverter::~PageConverter() = default;

bool PageConverter::IsKnown() const { return state_->page != 0; }

PageConverter::ByteReading PageConverter::ReadByte(unsigned char byte, char16_t& character) const
{
    const UINT page = state_->page;
    // A lead byte only forms a character together with the byte after it, so it cannot be read
    // alone.
    if (TakesNoFlags(page) || IsDBCSLeadByteEx(page, byte))
        return ByteReading::NotSingle;
    const char in = char(byte);
    wchar_t out[4];
    const int n = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, &in, 1, out, int(std::size(out)));
    if (n == 0)
        return ByteReading::Undefined;
    // One byte that decodes to more than one UTF-16 unit is not a single character.
    if (n != 1)
        return ByteReading::NotSingle;
    character = char16_t(out[0]);
    return ByteReading::Character;
}

bool PageConverter::Encode(std::u16string_view text, std::string& bytes) const
{
    if (text.empty()) {
        bytes.clear();
        return true;
    }
    const UINT page = state_->page;
    const bool noFlags = TakesNoFlags(page);
    // For UTF-8 and the pages TakesNoFlags lists, the system takes no flags and no pointer for the
    // default character, so these pass 0 and null.
    const DWORD flags = noFlags || page == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    LPBOOL used = noFlags || page == CP_UTF8 ? nullptr : &usedDefault;
    const int size = WideCharToMultiByte(page, flags, Wide(text), int(text.size()), nullptr, 0, nullptr, used);
    // On any failure `bytes` is left unchanged.
    if (size <= 0 || usedDefault)
        return false;
    std::string out(size_t(size), '\0');
    if (WideCharToMultiByte(page, flags, Wide(text), int(text.size()), out.data(), size, nullptr, used) != size
        || usedDefault)
        return false;
    // What reads back as something else was not held exactly.
    if (Decode(out) != text)
        return false;
    bytes = std::move(out);
    return true;
}

std::u16string PageConverter::Decode(std::string_view bytes) const
{
    const UINT page = state_->page;
    const DWORD flags = TakesNoFlags(page) ? 0 : MB_ERR_INVALID_CHARS;
    auto convert = [&](std::string_view piece, std::u16string& out) {
        const int size = MultiByteToWideChar(page, flags, piece.data(), int(piece.size()), nullptr, 0);
        if (size <= 0)
            return false;
        const size_t at = out.size();
        out.resize(at + size_t(size));
        if (MultiByteToWideChar(page, flags, piece.data(), int(piece.size()),
                                reinterpret_cast<LPWSTR>(out.data() + at), size)
            == size)
            return true;
        out.resize(at);
        return false;
    };
    std::u16string text;
    // An empty input converts to size 0, which counts as failure, but the loop below then returns
    // empty text.
    if (convert(bytes, text))
        return text;
    // Somewhere a byte reads as no character: character by character, the shortest
    // piece that converts, or else the byte as the character of its own number.
    text.clear();
    size_t i = 0;
    while (i < bytes.size()) {
        size_t length = 1;
        const size_t before = text.size();
        // Lengths 1 to 4 are tried at each position, keeping the first one that converts. For
        // "A\x81" in a page with no character for 0x81, "A" converts, then every length starting
        // at 0x81 fails, and U+0081 is added in its place.
        while (length <= 4 && i + length <= bytes.size() && !convert(bytes.substr(i, length), text))
            ++length;
        if (text.size() == before) {
            text += char16_t(static_cast<unsigned char>(bytes[i]));
            length = 1;
        }
        i += length;
    }
    return text;
}

}  // namespace sys
