/*
 * Binds a profile file's path, made native once at construction, and its code page to the cache
 * and to the editor. Reads go through ProfileCache and raise a run-time error when the file is
 * there but cannot be read, while a missing file gives null text and so the caller's default. Each
 * write method hands its edit to Write, which drops the kept text, reads the file afresh, lets a
 * ProfileEdit work out the new bytes, replaces the file, and drops the kept text again.
 */
#include "platform/profile/ProfileFile.h"

#include "platform/profile/ProfileCache.h"
#include "platform/profile/ProfileEdit.h"
#include "platform/profile/ProfileText.h"
#include "platform/system/Files.h"
#include "platform/system/RuntimeError.h"
#include "platform/system/Text.h"

#include <optional>

namespace profile {

ProfileFile::ProfileFile(std::u16string path, std::string codePage, PathStyle style)
    : path_(std::move(path))
    , nativePath_(style == PathStyle::Windows ? sys::files::NativePath(path_) : path_)
    , codePage_(std::move(codePage))
{
}

std::shared_ptr<const ProfileText> ProfileFile::Text() const
{
    // An error means a file that is there but cannot be read; a null text with no error means
    // there is no file.
    ProfileCache::Loaded file = ProfileCache::Text(nativePath_, codePage_);
    if (!file.Error.empty())
        sys::Raise(sys::RuntimeError::PathFileAccess, sys::Format(u"Cannot read \"%1\": %2.", {nativePath_, file.Error}));
    return std::move(file.Text);
}

std::u16string ProfileFile::Value(std::u16string_view section, std::u16string_view key,
                                  std::u16string_view defaultValue) const
{
    const auto text = Text();
    std::optional<std::u16string> value = text ? text->Value(section, key) : std::nullopt;
    return value ? std::move(*value) : std::u16string(defaultValue);
}

std::vector<std::u16string> ProfileFile::SectionEntries(std::u16string_view section) const
{
    const auto text = Text();
    return text ? text->SectionListing(section) : std::vector<std::u16string>{};
}

int ProfileFile::CountEntries(std::u16string_view section) const
{
    const auto text = Text();
    return text ? text->CountEntries(section) : 0;
}

std::u16string ProfileFile::CannotHold(std::u16string_view text) const
{
    // A file that cannot be read gives an empty answer here, and the write that follows reports
    // the failure.
    const ProfileCache::Loaded file = ProfileCache::Text(nativePath_, codePage_);
    if (!file.Error.empty())
        return {};
    if (file.Text)
        return file.Text->Coding().Encode(text).Error;
    // With no file, an empty start has no mark, so the code page decides, as it would for the new
    // file a write creates.
    return FileCoding({}, codePage_).Encode(text).Error;
}

WriteResult ProfileFile::Write(const std::function<Edit(const ProfileEdit&)>& edit) const
{
    // A write reads the file as it is, never the cached text, and needs memory for only
    // one copy of it.
    ProfileCache::Forget(nativePath_);
    sys::files::Content file = sys::files::Read(nativePath_, ProfileText::MaxFileBytes);
    // Only Failed stops the write here; any other status that is not Read reaches the edit as an
    // empty text of a file that does not exist.
    if (file.Status == sys::files::ReadStatus::Failed)
        return WriteResult::Failed(CannotWrite(nativePath_, file.Error));
    const ProfileText text(std::move(file.Bytes), codePage_);
    // With `exists` false, a delete gives Unchanged, so no file is created for it.
    const Edit result = edit(ProfileEdit(text, file.Status == sys::files::ReadStatus::Read, nativePath_));
    if (result.What == Edit::Outcome::Refused)
        return WriteResult::Failed(result.Reason);
    if (result.What == Edit::Outcome::Unchanged)
        return WriteResult::Done();
    const std::u16string why = sys::files::Replace(nativePath_, result.Bytes);
    // Drops whatever a read kept between the first Forget and the replace, in this thread's scope
    // too, so the next read takes the new bytes.
    ProfileCache::Forget(nativePath_);
    return why.empty() ? WriteResult::Done() : WriteResult::Failed(CannotWrite(nativePath_, why));
}

WriteResult ProfileFile::WriteValue(std::u16string_view section, std::u16string_view key,
                                    std::u16string_view value) const
{
    return Write([&](const ProfileEdit& file) { return file.WriteValue(section, key, value); });
}

WriteResult ProfileFile::DeleteKey(std::u16string_view section, std::u16string_view key) const
{
    return Write([&](const ProfileEdit& file) { return file.DeleteKey(section, key); });
}

WriteResult ProfileFile::DeleteSection(std::u16string_view section) const
{
    return Write([&](const ProfileEdit& file) { return file.DeleteSection(section); });
}

WriteResult ProfileFile::ReplaceSection(std::u16string_view section, const Entries& entries) const
{
    return Write([&](const ProfileEdit& file) { return file.ReplaceSection(section, entries); });
}

}  // namespace profile
