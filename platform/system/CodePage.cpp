/*
 * Converts between UTF-16 text and one code page. A UTF-8 name is handled by the Text helpers and
 * any other page by a PageConverter. For a single-byte page, the constructor builds a 256-entry
 * decode table and its reverse map once, so Encode and Decode need no system call per character.
 * Encode refuses an unknown page, an unpaired surrogate or a character the page lacks, naming the
 * first such character, while Decode never fails.
 */
#include "platform/system/CodePage.h"

#include "platform/system/PageConverter.h"
#include "platform/system/Text.h"

#include <initializer_list>

namespace sys {

namespace {
bool IsUtf8Name(const std::string& name)
{
    const std::u16string upper = UpperCase(FromLatin1(name));
    return upper == u"UTF-8" || upper == u"UTF8" || upper == u"CP65001";
}

// The character that starts at `at`: a surrogate pair counts as one.
char32_t CharacterAt(std::u16string_view text, std::size_t at)
{
    // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; a high surrogate with
    // no low one after it comes back as itself.
    if (IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]))
        return 0x10000 + ((char32_t(text[at]) - 0xD800) << 10) + (char32_t(text[at + 1]) - 0xDC00);
    return text[at];
}

std::size_t LengthAt(std::u16string_view text, std::size_t at) { return CharacterAt(text, at) > 0xFFFF ? 2 : 1; }

bool HasBrokenPair(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            ++i;
        else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i]))
            return true;
    }
    return false;
}

std::u16string Hex(char32_t c)
{
    static const char16_t digits[] = u"0123456789ABCDEF";
    std::u16string hex;
    // Pads to at least four digits: 0xE9 gives "00E9" and 0x1F600 gives "1F600".
    for (; c != 0 || hex.size() < 4; c >>= 4)
        hex.insert(hex.begin(), digits[c & 0xF]);
    return hex;
}
}  // namespace

// utf8_ reads name_ rather than the moved-from parameter; this works because name_ is declared,
// and so initialised, first.
CodePage::CodePage(std::string name) : name_(std::move(name)), utf8_(IsUtf8Name(name_))
{
    if (utf8_)
        return;
    // For UTF-8, converter_ stays null, and IsKnown, Encode and Decode test utf8_ before touching
    // it.
    converter_ = std::make_unique<PageConverter>(name_);
    BuildTable();
}

CodePage::~CodePage() = default;

void CodePage::BuildTable()
{
    // An unknown page leaves table_ empty, and Decode then reads its bytes as Latin-1.
    if (!converter_->IsKnown())
        return;
    std::vector<char16_t> table(256);
    std::vector<bool> undefined(256);
    for (int b = 0; b < 256; ++b) {
        switch (converter_->ReadByte(static_cast<unsigned char>(b), table[b])) {
        case PageConverter::ByteReading::Character: break;
        case PageConverter::ByteReading::Undefined:
            table[b] = char16_t(b);  // read as the character of its own number, as Windows does
            undefined[b] = true;
            break;
        // Returning here leaves both tables empty, so Encode and Decode go to the converter.
        case PageConverter::ByteReading::NotSingle: return;  // a multi-byte page: no table
        }
    }
    std::unordered_map<char16_t, char> encodeTable;
    // The defined bytes first: should one of them read as the number of an undefined
    // byte, that character keeps its defined byte.
    for (const bool pass : {false, true})
        for (int b = 0; b < 256; ++b)
            if (undefined[b] == pass)
                encodeTable.emplace(table[b], char(b));
    // Both tables are set only after all 256 bytes read as single characters.
    table_ = std::move(table);
    encodeTable_ = std::move(encodeTable);
}

bool CodePage::IsKnown() const { return utf8_ || converter_->IsKnown(); }

std::u16string CodePage::Refusal(std::u16string_view text, std::size_t at) const
{
    const std::u16string_view shown = text.substr(at, LengthAt(text, at));
    return Format(u"%1 cannot hold the character '%2' (U+%3)",
                  {FromLatin1(name_), shown, Hex(CharacterAt(text, at))});
}

Encoded CodePage::Encode(std::u16string_view text) const
{
    Encoded result;
    if (!IsKnown()) {
        result.Error = Format(u"the code page %1 is not known", {FromLatin1(name_)});
        return result;
    }
    if (HasBrokenPair(text)) {
        result.Error = u"the text holds a broken UTF-16 surrogate pair";
        return result;
    }
    if (utf8_) {
        result.Bytes = Utf8(text);
        return result;
    }
    if (!table_.empty()) {
        // One byte per UTF-16 unit, since each unit the map holds stands for exactly one byte.
        std::string bytes(text.size(), '\0');
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto it = encodeTable_.find(text[i]);
            if (it == encodeTable_.end()) {
                result.Error = Refusal(text, i);
                return result;
            }
            bytes[i] = it->second;
        }
        result.Bytes = std::move(bytes);
        return result;
    }
    if (converter_->Encode(text, result.Bytes))
        return result;
    // Which character it was: the first that cannot be converted on its own.
    result.Bytes.clear();
    std::string one;
    for (std::size_t i = 0; i < text.size(); i += LengthAt(text, i)) {
        if (!converter_->Encode(text.substr(i, LengthAt(text, i)), one)) {
            result.Error = Refusal(text, i);
            return result;
        }
    }
    // Every character converted on its own but the whole did not.
    result.Error = Format(u"the text cannot be converted to %1", {FromLatin1(name_)});
    return result;
}

std::u16string CodePage::Decode(std::string_view bytes) const
{
    if (bytes.empty())
        return {};
    if (utf8_)
        return FromUtf8KeepingBytes(bytes);
    if (!converter_->IsKnown())
        return FromLatin1(bytes);
    if (!table_.empty()) {
        std::u16string text(bytes.size(), u'\0');
        for (std::size_t i = 0; i < bytes.size(); ++i)
            text[i] = table_[static_cast<unsigned char>(bytes[i])];
        return text;
    }
    return converter_->Decode(bytes);
}

}  // namespace sys
