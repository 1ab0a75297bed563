#pragma once

#include "platform/profile/WriteResult.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace profile {

// What tells one state of a file from another without reading it: which file it is
// (device and inode), its size, and when its content and its inode last changed, to the
// nanosecond.
struct FileStamp {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedSec = 0, ModifiedNsec = 0;
    std::int64_t ChangedSec = 0, ChangedNsec = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The file system side of profile files: whole-file reads and atomic replacement. No file
// is held open between calls.
namespace disk {

// The path as the operating system takes it: a backslash is a folder separator, as on
// Windows, where the program's paths come from.
QString NativePath(const QString& path);

enum class ReadStatus { Read, Missing, Failed };

struct ReadOutcome {
    ReadStatus Status = ReadStatus::Missing;
    QByteArray Bytes;
    FileStamp Stamp;
    QString Error;  // Failed: why, in words that follow "Cannot ... the file: "
};

// The whole file. A missing file, or a path whose folder is missing, is Missing; a folder
// or a file we may not read is Failed.
ReadOutcome Read(const QString& nativePath);

// The stamp of the file as it is now; false when there is none to be read.
bool Stat(const QString& nativePath, FileStamp* stamp);

// Replaces the file's content in one step: the bytes go into a new file beside it, which
// is flushed to the disk and then renamed over the old one, taking the old one's
// permissions. A crash at any moment leaves the old file or the new one. Refuses a file
// marked read-only (even for root, as Windows refuses it even to an administrator).
WriteResult Replace(const QString& nativePath, const QByteArray& bytes);

}  // namespace disk
}  // namespace profile
