#include "platform/profile/ProfileCache.h"

#include "platform/system/Files.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace profile::ProfileCache {

namespace {
struct Kept {
    sys::files::FileStamp Stamp;
    std::string CodePage;
    std::shared_ptr<const ProfileText> Text;
};

// A program reads one or two profile files; a few more are kept for tests and tools.
constexpr std::size_t MaxFiles = 16;

std::mutex mutex;
std::unordered_map<std::u16string, Kept> kept;
std::atomic<int> parses{0};
}  // namespace

Loaded Text(const std::u16string& nativePath, const std::string& codePage)
{
    if (const std::optional<sys::files::FileStamp> now = sys::files::StampOf(nativePath)) {
        const std::lock_guard lock(mutex);
        const auto it = kept.find(nativePath);
        if (it != kept.end() && it->second.Stamp == *now && it->second.CodePage == codePage)
            return {it->second.Text, {}};
    }
    Forget(nativePath);
    sys::files::Content file = sys::files::Read(nativePath, ProfileText::MaxFileBytes);
    if (file.Status != sys::files::ReadStatus::Read)
        return {nullptr, std::move(file.Error)};
    const sys::files::FileStamp stamp = file.Stamp;
    auto text = std::make_shared<const ProfileText>(std::move(file.Bytes), codePage);
    ++parses;

    const std::lock_guard lock(mutex);
    if (kept.size() >= MaxFiles)
        kept.clear();
    // Kept under the stamp of the very file that was read, not of the one examined
    // before, in case it was replaced in between.
    kept.insert_or_assign(nativePath, Kept{stamp, codePage, text});
    return {text, {}};
}

void Forget(const std::u16string& nativePath)
{
    const std::lock_guard lock(mutex);
    kept.erase(nativePath);
}

int ParseCount() { return parses.load(); }

}  // namespace profile::ProfileCache
