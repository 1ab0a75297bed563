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

// What the reads of the thread's open scope found, by path; kept until it closes.
struct Seen {
    std::string CodePage;
    Loaded File;
};
thread_local int scopeDepth = 0;
thread_local std::unordered_map<std::u16string, Seen> seen;

// The file as it is now: the kept text while the file is unchanged, or the file read and
// parsed again.
Loaded Examine(const std::u16string& nativePath, const std::string& codePage)
{
    std::shared_ptr<const ProfileText> before;
    sys::files::FileStamp stamp;
    {
        const std::lock_guard lock(mutex);
        if (const auto it = kept.find(nativePath); it != kept.end() && it->second.CodePage == codePage) {
            before = it->second.Text;
            stamp = it->second.Stamp;
        }
    }
    // A file we have not kept is read at once: asking first whether it changed would
    // only cost one more look at the disk.
    if (before && sys::files::StampOf(nativePath) == stamp)
        return {before, {}};
    Forget(nativePath);
    sys::files::Content file = sys::files::Read(nativePath, ProfileText::MaxFileBytes);
    if (file.Status != sys::files::ReadStatus::Read)
        return {nullptr, std::move(file.Error)};
    auto text = std::make_shared<const ProfileText>(std::move(file.Bytes), codePage);
    ++parses;

    const std::lock_guard lock(mutex);
    if (kept.size() >= MaxFiles)
        kept.clear();
    // Kept under the stamp of the very file that was read, not of the one examined
    // before, in case it was replaced in between.
    kept.insert_or_assign(nativePath, Kept{file.Stamp, codePage, text});
    return {text, {}};
}
}  // namespace

Loaded Text(const std::u16string& nativePath, const std::string& codePage)
{
    if (scopeDepth == 0)
        return Examine(nativePath, codePage);
    if (const auto it = seen.find(nativePath); it != seen.end() && it->second.CodePage == codePage)
        return it->second.File;
    Loaded file = Examine(nativePath, codePage);
    seen.insert_or_assign(nativePath, Seen{codePage, file});
    return file;
}

void Forget(const std::u16string& nativePath)
{
    seen.erase(nativePath);
    const std::lock_guard lock(mutex);
    kept.erase(nativePath);
}

int ParseCount() { return parses.load(); }

ReadScope::ReadScope() { ++scopeDepth; }

ReadScope::~ReadScope()
{
    if (--scopeDepth == 0)
        seen.clear();
}

}  // namespace profile::ProfileCache
