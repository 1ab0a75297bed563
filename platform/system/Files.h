#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and atomic replacement, the file system side of profile and settings
// files. No file is held open between calls. Paths are the program's UTF-16 text.
namespace sys::files {

// What tells one state of a file from another without reading it: which file it is, its
// size, and when its content and its metadata last changed, in the system's finest step.
struct FileStamp {
    std::uint64_t Volume = 0;  // the device (Linux; a Windows stamp compares one path only)
    std::uint64_t Index = 0;   // the inode, or the file index on Windows
    std::int64_t Size = 0;
    std::int64_t Modified = 0;
    std::int64_t Changed = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The path as the system takes it, for a path written the Windows way: a backslash is a
// folder separator, as on Windows, where the program's paths come from.
std::u16string NativePath(std::u16string_view windowsPath);

enum class ReadStatus { Read, Missing, Failed };

struct Content {
    ReadStatus Status = ReadStatus::Missing;
    std::string Bytes;
    FileStamp Stamp;
    std::u16string Error;  // Failed: why, in words that follow "Cannot read <file>: "
};

// The whole file, when it holds at most maxBytes. A missing file, or a path whose folder
// is missing, is Missing. A folder, a FIFO, a device or anything else that is not an
// ordinary file, a file we may not read, one another program keeps to itself and a larger
// one are Failed: nothing waits for a writer, and nothing is read without end.
Content Read(std::u16string_view path, std::int64_t maxBytes);

// The stamp of the ordinary file at the path; none when there is none to be examined.
std::optional<FileStamp> StampOf(std::u16string_view path);

// How many times the reads and stamps above have asked the file system something: each
// stamp taken, each file opened for reading, each stamp of an open file and each read
// from it counts once (each is a fixed few system calls of the backend). Lets a test see
// how often a piece of work goes to the disk.
std::uint64_t FileSystemRequests();

// Replaces the file's content in one step: the bytes go into a new file beside it, which
// is flushed to the disk and then takes the old one's place. A symbolic link is followed
// and its target replaced; the new file keeps what the user set on the old one (its
// permissions and owner; on Windows its attributes, security descriptor and named
// streams). A crash at any moment leaves the old file or the new one; a temporary file
// that a crash leaves behind is removed by a later save. A file we may not write is
// refused before anything is written, one marked read-only too (even for root, as Windows
// refuses it even to an administrator), and so is anything that is not an ordinary file.
// Gives why it failed, in words that follow "Cannot write <file>: ", or nothing when the
// file was replaced.
[[nodiscard]] std::u16string Replace(std::u16string_view path, std::string_view bytes);

}  // namespace sys::files
