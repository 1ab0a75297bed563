#include "platform/profile/ProfileFile.h"

#include "platform/profile/ProfileCache.h"
#include "platform/profile/ProfileText.h"
#include "platform/system/Files.h"
#include "platform/system/Text.h"

#include <optional>

namespace profile {

namespace {
std::u16string Quoted(std::u16string_view text)
{
    std::u16string quoted(1, u'"');
    return quoted.append(text).append(1, u'"');
}

std::u16string CannotWrite(std::u16string_view file, std::u16string_view why)
{
    return sys::Format(u"Cannot write %1: %2.", {Quoted(file), why});
}

// As the reader takes white space (ProfileText).
bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\x1A'; }

// Spaces around a name carry no meaning, and a new name is written without them.
std::u16string_view TrimmedName(std::u16string_view name)
{
    while (!name.empty() && IsSpace(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && IsSpace(name.back()))
        name.remove_suffix(1);
    return name;
}

// A value that a read would give back changed: white space at either end goes, and so
// does one pair of quotes around the whole of it.
bool NeedsQuotes(std::u16string_view value)
{
    if (value.empty())
        return false;
    const char16_t first = value.front();
    return IsSpace(first) || IsSpace(value.back())
           || (value.size() >= 2 && (first == u'"' || first == u'\'') && value.back() == first);
}

// Turns the pieces of one write into the file's working bytes, or tells why one of them
// cannot be written. The first refusal wins; nothing is written after one.
class Encoder {
public:
    Encoder(std::u16string_view file, const FileCoding& coding) : file_(file), coding_(coding) {}

    // A ']' in a name is fine: a section's name runs to the last ']' on its line.
    std::string Section(std::u16string_view name)
    {
        return Encode(TrimmedName(name), [&] { return sys::Format(u"the section name %1", {Quoted(name)}); });
    }
    std::string Key(std::u16string_view name)
    {
        const std::u16string_view trimmed = TrimmedName(name);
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
    WriteResult Refusal() const { return WriteResult::Failed(reason_); }

private:
    void Refuse(const std::u16string& why)
    {
        if (reason_.empty())
            reason_ = CannotWrite(file_, why);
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

    std::u16string_view file_;
    const FileCoding& coding_;
    std::u16string reason_;
};

// The file as it is now, for a write to change. A missing file is an empty one.
struct Current {
    bool Exists = false;
    std::optional<ProfileText> Text;
    std::u16string Error;
};

void Load(const std::u16string& nativePath, const std::string& codePage, Current& c)
{
    sys::files::Content file = sys::files::Read(nativePath, ProfileText::MaxFileBytes);
    if (file.Status == sys::files::ReadStatus::Failed) {
        c.Error = CannotWrite(nativePath, file.Error);
        return;
    }
    c.Exists = file.Status == sys::files::ReadStatus::Read;
    c.Text.emplace(file.Bytes, codePage);
}

WriteResult Store(const std::u16string& nativePath, const Current& before, const std::string& after)
{
    if (before.Exists && after == before.Text->Bytes())
        return WriteResult::Done();  // nothing changes; the file is not touched
    if (!before.Exists && after.empty())
        return WriteResult::Done();  // nothing to write, and no file to create for it
    const std::u16string why = sys::files::Replace(nativePath, before.Text->FileBytes(after));
    ProfileCache::Forget(nativePath);
    return why.empty() ? WriteResult::Done() : WriteResult::Failed(CannotWrite(nativePath, why));
}
}  // namespace

ProfileFile::ProfileFile(std::u16string path, std::string codePage, PathStyle style)
    : path_(std::move(path))
    , nativePath_(style == PathStyle::Windows ? sys::files::NativePath(path_) : path_)
    , codePage_(std::move(codePage))
{
}

std::u16string ProfileFile::Value(std::u16string_view section, std::u16string_view key,
                                  std::u16string_view defaultValue) const
{
    const auto text = ProfileCache::Text(nativePath_, codePage_);
    std::optional<std::u16string> value = text ? text->Value(section, key) : std::nullopt;
    return value ? std::move(*value) : std::u16string(defaultValue);
}

std::vector<std::u16string> ProfileFile::SectionEntries(std::u16string_view section) const
{
    const auto text = ProfileCache::Text(nativePath_, codePage_);
    return text ? text->SectionListing(section) : std::vector<std::u16string>{};
}

int ProfileFile::CountEntries(std::u16string_view section) const
{
    const auto text = ProfileCache::Text(nativePath_, codePage_);
    return text ? text->CountEntries(section) : 0;
}

sys::Encoded ProfileFile::Encode(std::u16string_view text) const
{
    if (const auto current = ProfileCache::Text(nativePath_, codePage_))
        return current->Coding().Encode(text);
    return FileCoding({}, codePage_).Encode(text);
}

WriteResult ProfileFile::WriteValue(std::u16string_view section, std::u16string_view key,
                                    std::u16string_view value) const
{
    Current now;
    Load(nativePath_, codePage_, now);
    if (!now.Error.empty())
        return WriteResult::Failed(now.Error);
    Encoder encode(nativePath_, now.Text->Coding());
    const std::string sectionBytes = encode.Section(section);
    const std::string keyBytes = encode.Key(key);
    const std::string valueBytes = encode.Value(value, key);
    if (!encode.Ok())
        return encode.Refusal();
    return Store(nativePath_, now, now.Text->WithValue(section, key, sectionBytes, keyBytes, valueBytes));
}

WriteResult ProfileFile::DeleteKey(std::u16string_view section, std::u16string_view key) const
{
    return Remove([&](const ProfileText& text) { return text.WithoutKey(section, key); });
}

WriteResult ProfileFile::DeleteSection(std::u16string_view section) const
{
    return Remove([&](const ProfileText& text) { return text.WithoutSection(section); });
}

WriteResult ProfileFile::Remove(const std::function<std::string(const ProfileText&)>& without) const
{
    Current now;
    Load(nativePath_, codePage_, now);
    if (!now.Error.empty())
        return WriteResult::Failed(now.Error);
    if (!now.Exists)
        return WriteResult::Done();  // nothing to remove, and no file to create for it
    return Store(nativePath_, now, without(*now.Text));
}

WriteResult ProfileFile::ReplaceSection(std::u16string_view section, const Entries& entries) const
{
    Current now;
    Load(nativePath_, codePage_, now);
    if (!now.Error.empty())
        return WriteResult::Failed(now.Error);
    Encoder encode(nativePath_, now.Text->Coding());
    const std::string sectionBytes = encode.Section(section);
    std::vector<ProfileText::EncodedEntry> encoded;
    encoded.reserve(entries.size());
    for (const Entry& e : entries) {
        std::string key = encode.Key(e.Key);
        encoded.push_back({e.Key, std::move(key), encode.Value(e.Value, e.Key)});
    }
    if (!encode.Ok())
        return encode.Refusal();
    return Store(nativePath_, now, now.Text->WithSectionReplaced(section, sectionBytes, encoded));
}

}  // namespace profile
