#pragma once

#include "platform/system/Files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The few calls of the system that reading and replacing a file are made of: what a path
// names, its stamp, its folder, whether a file may be replaced, a file opened for
// reading, and a new file that takes an old one's place. Each system gives its own
// (posix/, win32/); the order in which they are called, and every check between them, is
// written once, in Files.cpp, so that the systems cannot come to differ.
namespace sys::files::native {

// What a path names, symbolic links followed.
enum class Kind { Missing, File, Folder, Other };
Kind KindOf(const std::u16string& path);

// The stamp of the ordinary file at the path; none when there is none to be examined.
std::optional<FileStamp> StampOf(const std::u16string& path);

// The path of the file a symbolic link leads to, through every link on the way; the path
// itself when it is no link, or its target cannot be found.
std::u16string LinkTarget(const std::u16string& path);

// The folder of a path ("." for a bare name; a root keeps its separator), the last part
// of a path, and a name in a folder.
std::u16string Folder(const std::u16string& path);
std::u16string LastPart(const std::u16string& path);
std::u16string Join(const std::u16string& folder, std::u16string_view name);

// Why we may not replace the file at the path: marked read-only, no permission, on a
// read-only file system, held open by another program; empty when we may.
std::u16string WhyNotWritable(const std::u16string& path);

// The names in the folder that start with the prefix.
std::vector<std::u16string> NamesStartingWith(const std::u16string& folder, std::u16string_view prefix);
unsigned long CurrentProcess();
// Whether the process has ended, so that what it left behind is no one's any more.
bool HasEnded(unsigned long process);
void Remove(const std::u16string& path);

// What the path names, opened for reading when it is there. Opening never waits (for the
// writer of a FIFO, say) and reads nothing, so the caller sees what it is first.
struct Opened {
    Kind What = Kind::Missing;
    std::u16string Error;  // why what is there cannot be opened; empty when it was
};

class Reader {
public:
    Reader() = default;
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    Opened Open(const std::u16string& path);
    FileStamp Stamp() const;
    // Up to `size` bytes: how many were read (0 at the end), or -1 and why.
    std::int64_t Read(char* into, std::size_t size, std::u16string& error);

private:
    std::intptr_t handle_ = -1;
};

// A new file beside the one it is to replace, written whole and flushed, that then takes
// that file's place in one step. Until then it is no one's file: it goes with the object,
// and a crash leaves at most a temporary file behind, which a later save removes.
class NewFile {
public:
    NewFile() = default;
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Each gives why it failed, or nothing.
    std::u16string Create(const std::u16string& folder, const std::u16string& name);
    // What the user set on the old file (permissions and owner; attributes and security
    // descriptor) is set on the new one too.
    std::u16string TakeSettingsOf(const std::u16string& old);
    std::u16string Write(std::string_view bytes);
    // Flushes the file to the disk and puts it in the place of the file at the path, or
    // where there is none. When that fails, the old file stays as it was.
    std::u16string Commit(const std::u16string& path, bool replacing);

private:
    std::intptr_t handle_ = -1;  // the open file, -1 when none
    std::u16string folder_, name_;
    std::u16string path_;  // its temporary name; empty while it has none, or once it took the file's place
};

}  // namespace sys::files::native
