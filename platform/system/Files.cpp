#include "platform/system/Files.h"

#include "platform/system/FileSystem.h"
#include "platform/system/FilesShared.h"

#include <algorithm>
#include <atomic>

namespace sys::files {

using namespace shared;

namespace {
std::atomic<std::uint64_t> requests{0};

// Counts one request of the reads and stamps to the file system.
void Ask() { requests.fetch_add(1, std::memory_order_relaxed); }

Content Failed(std::u16string why)
{
    Content out;
    out.Status = ReadStatus::Failed;
    out.Error = std::move(why);
    return out;
}

// Why the folder cannot take the file: missing, or a file where a folder should be (the
// folder itself or one above it). Empty when it is a folder.
std::u16string FolderProblem(const std::u16string& folder)
{
    native::Kind kind = native::KindOf(folder);
    if (kind == native::Kind::Folder)
        return {};
    if (kind != native::Kind::Missing)
        return NotAFolder(folder);
    for (std::u16string above = folder; above != native::Folder(above);) {
        above = native::Folder(above);
        kind = native::KindOf(above);
        if (kind == native::Kind::Folder)
            return FolderMissing(folder);
        if (kind != native::Kind::Missing)
            return NotAFolder(above);
    }
    return FolderMissing(folder);
}

// Removes what saves of this file killed before they were done left behind, sparing the
// files of a process that is still running.
void RemoveLeftovers(const std::u16string& folder, const std::u16string& name)
{
    for (const std::u16string& entry : native::NamesStartingWith(folder, TemporaryPrefix(name))) {
        const unsigned long owner = TemporaryOwner(entry, name);
        if (owner != 0 && owner != native::CurrentProcess() && native::HasEnded(owner))
            native::Remove(native::Join(folder, entry));
    }
}
}  // namespace

Content Read(std::u16string_view path, std::int64_t maxBytes)
{
    native::Reader file;
    Ask();
    const native::Opened opened = file.Open(std::u16string(path));
    if (!opened.Error.empty())
        return Failed(opened.Error);
    switch (opened.What) {
    case native::Kind::Missing: return Content{};
    case native::Kind::Folder: return Failed(FolderInPlace());
    case native::Kind::Other: return Failed(NotAFile());
    case native::Kind::File: break;
    }
    Content out;
    Ask();
    out.Stamp = file.Stamp();
    if (out.Stamp.Size > maxBytes)
        return Failed(TooLarge(out.Stamp.Size, maxBytes));
    // Read straight into a string of the file's size, with one byte more to notice a file
    // that grows meanwhile: a load needs no more than the file.
    std::string& bytes = out.Bytes;
    bytes.resize(std::size_t(out.Stamp.Size) + 1);
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (std::int64_t(have) > maxBytes)
                return Failed(TooLarge(std::int64_t(have), maxBytes));
            bytes.resize(std::min(std::size_t(maxBytes) + 1, have * 2));
        }
        std::u16string error;
        Ask();
        const std::int64_t n = file.Read(bytes.data() + have, bytes.size() - have, error);
        if (n < 0)
            return Failed(error);
        if (n == 0)
            break;
        have += std::size_t(n);
    }
    bytes.resize(have);
    out.Status = ReadStatus::Read;
    return out;
}

std::optional<FileStamp> StampOf(std::u16string_view path)
{
    Ask();
    return native::StampOf(std::u16string(path));
}

std::uint64_t FileSystemRequests() { return requests.load(std::memory_order_relaxed); }

std::u16string Replace(std::u16string_view path, std::string_view bytes)
{
    const std::u16string target = native::LinkTarget(std::u16string(path));
    const std::u16string name = native::LastPart(target);
    if (name.empty())
        return NoFileNamed();
    const std::u16string folder = native::Folder(target);
    if (std::u16string problem = FolderProblem(folder); !problem.empty())
        return problem;

    const native::Kind kind = native::KindOf(target);
    if (kind == native::Kind::Folder)
        return FolderInPlace();
    if (kind == native::Kind::Other)
        return NotAFile();
    const bool exists = kind == native::Kind::File;
    if (exists) {
        if (std::u16string why = native::WhyNotWritable(target); !why.empty())
            return why;
        // Only beside a file that is there: where a save died between moving the old file
        // aside and putting the new one in its place, what it left is the user's file.
        RemoveLeftovers(folder, name);
    }

    native::NewFile file;
    std::u16string why = file.Create(folder, name);
    if (why.empty() && exists)
        why = file.TakeSettingsOf(target);
    if (why.empty())
        why = file.Write(bytes);
    if (why.empty())
        why = file.Commit(target, exists);
    return why;
}

}  // namespace sys::files
