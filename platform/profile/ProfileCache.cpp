#include "platform/profile/ProfileCache.h"

#include "platform/system/Files.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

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

// What the reads of the thread's open scope found, kept until it closes: a load reads one
// file or two, so a list compared by path is the quickest place to look.
struct Seen {
    std::u16string Path;
    std::string CodePage;
    Loaded File;
};
thread_local int scopeDepth = 0;
thread_local std::vector<Seen> seen;

std::vector<Seen>::iterator SeenAt(const std::u16string& nativePath)
{
    // Compared as bytes, which the library does at once, and not unit by unit.
    return std::find_if(seen.begin(), seen.end(), [&](const Seen& s) {
        return s.Path.size() == nativePath.size() &&
               std::memcmp(s.Path.data(), nativePath.data(), nativePath.size() * sizeof(char16_t)) == 0;
    });
}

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
    {
        const std::lock_guard lock(mutex);
        kept.erase(nativePath);
    }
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
    const auto it = SeenAt(nativePath);
    if (it != seen.end() && it->CodePage == codePage)
        return it->File;
    Loaded file = Examine(nativePath, codePage);
    if (it != seen.end())
        *it = Seen{nativePath, codePage, file};
    else
        seen.push_back(Seen{nativePath, codePage, file});
    return file;
}

void Forget(const std::u16string& nativePath)
{
    if (const auto it = SeenAt(nativePath); it != seen.end())
        seen.erase(it);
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
