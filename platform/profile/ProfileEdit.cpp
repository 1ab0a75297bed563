#include "platform/profile/ProfileEdit.h"

#include "platform/system/Text.h"

namespace profile {

namespace {
using sys::Quoted;

// A value that a read would give back changed: white space at either end goes, and so
// does one pair of quotes around the whole of it.
bool NeedsQuotes(std::u16string_view value)
{
    if (value.empty())
        return false;
    const char16_t first = value.front();
    return ProfileText::IsSpace(first) || ProfileText::IsSpace(value.back())
           || (value.size() >= 2 && (first == u'"' || first == u'\'') && value.back() == first);
}

// Turns the pieces of one write into the file's working bytes, or tells why one of them
// cannot be written. The first refusal wins; nothing is written after one.
class Encoder {
public:
    explicit Encoder(const FileCoding& coding) : coding_(coding) {}

    // Spaces around a name carry no meaning, and a new name is written without them. A
    // ']' in a name is fine: a section's name runs to the last ']' on its line.
    std::string Section(std::u16string_view name)
    {
        return Encode(ProfileText::Trimmed(name), [&] { return sys::Format(u"the section name %1", {Quoted(name)}); });
    }
    std::string Key(std::u16string_view name)
    {
        const std::u16string_view trimmed = ProfileText::Trimmed(name);
        // These would read back as something else than this key: a comment, a section
        // header, or a shorter key.
        if (trimmed.substr(0, 1) == u";" || trimmed.substr(0, 1) == u"[" || trimmed.find(u'=') != trimmed.npos)
            Refuse(sys::Format(u"the key %1 cannot be a key name (it starts with ';' or '[' or holds '=')",
                               {Quoted(name)}));
        return Encode(trimmed, [&] { return sys::Format(u"the key %1", {Quoted(name)}); });
    }
    std::string Value(std::u16string_view value, std::u16string_view key)
    {
        std::string bytes = Encode(value, [&] { return sys::Format(u"the value of the key %1", {Quoted(key)}); });
        return NeedsQuotes(value) ? '"' + bytes + '"' : bytes;
    }

    bool Ok() const { return reason_.empty(); }
    const std::u16string& Refusal() const { return reason_; }

private:
    void Refuse(const std::u16string& why)
    {
        if (reason_.empty())
            reason_ = why;
    }
    // `what` names the piece, for a refusal only: a save of many values names none of them.
    template <class Describe>
    std::string Encode(std::u16string_view text, Describe what)
    {
        if (!Ok())
            return {};
        if (text.find_first_of(u"\r\n") != text.npos)
            Refuse(what() + u" holds a line break");
        else if (text.find(u'\0') != text.npos)
            Refuse(what() + u" holds a NUL character");
        if (!Ok())
            return {};
        sys::Encoded e = coding_.Encode(text);
        if (!e.Ok()) {
            Refuse(what() + u": " + e.Error);
            return {};
        }
        return std::move(e.Bytes);
    }

    const FileCoding& coding_;
    std::u16string reason_;
};

// A file the program would no longer read.
std::u16string TooLarge(std::size_t size)
{
    return sys::Format(u"it would be at least %1 bytes long, larger than the %2 bytes this program reads of such a file",
                       {sys::Number(std::int64_t(size)), sys::Number(ProfileText::MaxFileBytes)});
}
}  // namespace

std::u16string CannotWrite(std::u16string_view file, std::u16string_view why)
{
    return sys::Format(u"Cannot write %1: %2.", {Quoted(file), why});
}

ProfileEdit::ProfileEdit(const ProfileText& text, bool exists, std::u16string_view file)
    : text_(text), exists_(exists), file_(file)
{
}

Edit ProfileEdit::Refuse(std::u16string_view why) const { return Edit{Edit::Outcome::Refused, {}, CannotWrite(file_, why)}; }

Edit ProfileEdit::Outcome(std::string after) const
{
    if (exists_ && after == text_.Bytes())
        return {};  // nothing changes; the file is not touched
    if (!exists_ && after.empty())
        return {};  // nothing to write, and no file to create for it
    std::string bytes = text_.FileBytes(std::move(after));
    if (std::int64_t(bytes.size()) > ProfileText::MaxFileBytes)
        return Refuse(TooLarge(bytes.size()));
    // What follows a write's bytes at the start of a file without a mark could make one
    // (a key "\xFE\xFF" after the spaces it stood behind, say); every reader would then
    // take the whole file for another encoding.
    if (FileCoding::KindOf(bytes) != text_.Coding().Which())
        return Refuse(u"the file would then start with a byte-order mark, and be read in another encoding");
    return Edit{Edit::Outcome::Write, std::move(bytes), {}};
}

Edit ProfileEdit::WriteValue(std::u16string_view section, std::u16string_view key, std::u16string_view value) const
{
    Encoder encode(text_.Coding());
    const std::string sectionBytes = encode.Section(section);
    const std::string keyBytes = encode.Key(key);
    const std::string valueBytes = encode.Value(value, key);
    if (!encode.Ok())
        return Refuse(encode.Refusal());
    return Outcome(text_.WithValue(section, key, sectionBytes, keyBytes, valueBytes));
}

Edit ProfileEdit::DeleteKey(std::u16string_view section, std::u16string_view key) const
{
    return exists_ ? Outcome(text_.WithoutKey(section, key)) : Edit{};
}

Edit ProfileEdit::DeleteSection(std::u16string_view section) const
{
    return exists_ ? Outcome(text_.WithoutSection(section)) : Edit{};
}

Edit ProfileEdit::ReplaceSection(std::u16string_view section, const Entries& entries) const
{
    Encoder encode(text_.Coding());
    const std::string sectionBytes = encode.Section(section);
    ProfileText::EncodedEntries encoded{entries, {}, {}};
    encoded.Ends.reserve(entries.size());
    for (const Entry& e : entries) {
        encoded.Lines.append(encode.Key(e.Key)).append("=").append(encode.Value(e.Value, e.Key));
        if (std::int64_t(encoded.Lines.size()) > ProfileText::MaxFileBytes)
            return Refuse(TooLarge(encoded.Lines.size()));
        encoded.Ends.push_back(std::uint32_t(encoded.Lines.size()));
    }
    if (!encode.Ok())
        return Refuse(encode.Refusal());
    return Outcome(text_.WithSectionReplaced(section, sectionBytes, encoded));
}

}  // namespace profile
