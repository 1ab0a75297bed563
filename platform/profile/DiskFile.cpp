/*
 * Reads and atomically replaces profile files with POSIX calls, and reports failures as sentences
 * built from the path and Qt's system error text. Read loads a whole file through one descriptor
 * and stamps it from fstat on that same descriptor, so the stamp and the bytes describe the same
 * file. Replace first resolves a symbolic link to its target and checks the folder and any
 * existing file. It then writes a uniquely named temporary in the same folder, copies the old mode
 * (and, for root, the owner), flushes it, renames it over the target and flushes the folder. Stat
 * gives the stamp alone, for change checks.
 */
#include "platform/profile/DiskFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace profile::disk {

namespace {
QString Quoted(const QString& path) { return QLatin1Char('"') + path + QLatin1Char('"'); }

QString CannotWrite(const QString& path, const QString& why)
{
    return QStringLiteral("Cannot write %1: %2.").arg(Quoted(path), why);
}

QString SystemReason(int error) { return qt_error_string(error); }
QString FolderInPlace() { return QStringLiteral("a folder of that name stands in its place"); }
QString NotAFile() { return QStringLiteral("it is not an ordinary file"); }

// Times are taken to the nanosecond so that two writes within one second still give different
// stamps.
FileStamp StampOf(const struct stat& st)
{
    FileStamp s;
    s.Device = st.st_dev;
    s.Inode = st.st_ino;
    s.Size = st.st_size;
    s.ModifiedSec = st.st_mtim.tv_sec;
    s.ModifiedNsec = st.st_mtim.tv_nsec;
    s.ChangedSec = st.st_ctim.tv_sec;
    s.ChangedNsec = st.st_ctim.tv_nsec;
    return s;
}

// Writes everything, through short writes and interruptions.
bool WriteAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // A short write advances the pointer and retries. For example, with 100 bytes, a write of
        // 60 leaves 40 for the next call.
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Where a file that is a symbolic link really lives: the link stays a link.
QByteArray Target(const QByteArray& path)
{
    struct stat st;
    // lstat sees the link itself. realpath resolves every link in the path, so the rename replaces
    // the file the link points to, and the link stays a link. A link that cannot be resolved
    // leaves the path unchanged.
    if (::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.constData(), resolved))
            return QByteArray(resolved);
    }
    return path;
}

// A new file beside the target, with a name nobody else uses; -1 and errno on failure.
int CreateTemporary(const QByteArray& folder, const QByteArray& name, QByteArray* tempPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        *tempPath = folder + "/." + name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        // Mode 0666 is reduced by the umask. Replace then sets the old file's mode when there is
        // one.
        const int fd = ::open(tempPath->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void SyncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // makes the rename itself durable; nothing to report if it fails
        ::close(fd);
    }
}
}  // namespace

QString NativePath(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

bool Stat(const QString& nativePath, FileStamp* stamp)
{
    struct stat st;
    // stat follows links, so a link to an ordinary file counts. Anything else that is not an
    // ordinary file yields false, leaving stamp untouched.
    if (::stat(QFile::encodeName(nativePath).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    *stamp = StampOf(st);
    return true;
}

ReadOutcome Read(const QString& nativePath)
{
    ReadOutcome out;
    const QByteArray path = QFile::encodeName(nativePath);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A missing file, or a missing folder on the path, is Missing rather than Failed.
        if (error == ENOENT || error == ENOTDIR) {
            out.Status = ReadStatus::Missing;
        } else {
            out.Status = ReadStatus::Failed;
            out.Error = SystemReason(error);
        }
        return out;
    }
    struct stat st;
    // Opening a folder read-only can succeed, so the ordinary-file check is made here on the open
    // descriptor.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        out.Status = ReadStatus::Failed;
        out.Error = S_ISDIR(st.st_mode) ? FolderInPlace() : NotAFile();
        return out;
    }
    out.Stamp = StampOf(st);
    // The reserve is only a hint: append still takes whatever the file holds if it grew after
    // fstat.
    out.Bytes.reserve(qsizetype(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            out.Status = ReadStatus::Failed;
            out.Error = SystemReason(error);
            // On a read error, the bytes read so far are dropped and only the error is returned.
            out.Bytes.clear();
            return out;
        }
        if (n == 0)
            break;
        out.Bytes.append(buffer, n);
    }
    ::close(fd);
    out.Status = ReadStatus::Read;
    return out;
}

WriteResult Replace(const QString& nativePath, const QByteArray& bytes)
{
    const QByteArray target = Target(QFile::encodeName(nativePath));
    const QString shown = nativePath;
    // For example, "/home/a/p.ini" gives folder "/home/a" and name "p.ini". "/p.ini" gives folder
    // "/". "p.ini" has no slash, so it gives folder "." and the whole path as name. A path ending
    // in "/" gives an empty name.
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const QByteArray name = target.mid(slash + 1);
    if (name.isEmpty())
        return WriteResult::Failed(CannotWrite(shown, QStringLiteral("the path names no file")));

    struct stat folderStat;
    if (::stat(folder.constData(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode))
        return WriteResult::Failed(CannotWrite(
            shown, QStringLiteral("the folder %1 does not exist").arg(Quoted(QFile::decodeName(folder)))));

    struct stat old;
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return WriteResult::Failed(CannotWrite(shown, FolderInPlace()));
    if (exists && !S_ISREG(old.st_mode))
        return WriteResult::Failed(CannotWrite(shown, NotAFile()));
    // Renaming over a file needs no write permission on the file itself, so the check is
    // ours to make. The mode bits decide even for root, like the Windows read-only mark.
    if (exists && ((old.st_mode & 0222) == 0 || ::access(target.constData(), W_OK) != 0))
        return WriteResult::Failed(CannotWrite(shown, QStringLiteral("the file is read-only")));

    QByteArray temp;
    const int fd = CreateTemporary(folder, name, &temp);
    if (fd < 0)
        return WriteResult::Failed(CannotWrite(shown, SystemReason(errno)));

    // The error number is passed in as an argument, so it is taken before close and unlink can
    // change errno. The temporary file is removed on every failure path.
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temp.constData());
        return WriteResult::Failed(CannotWrite(shown, SystemReason(error)));
    };
    if (exists) {
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits.
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return fail(errno);
        if (::geteuid() == 0 && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // root keeps the owner where the file system allows it; if not, the new
            // file is still the user's content with the old permissions
        }
    }
    // The data is flushed before the rename, so the name never points at content that is not yet
    // on disk.
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0)
        return fail(errno);
    // close can report a deferred write error, and then the temporary is discarded rather than
    // renamed.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.constData());
        return WriteResult::Failed(CannotWrite(shown, SystemReason(error)));
    }
    // The temporary lives in the target's folder, so the rename stays within one file system and
    // replaces the target in one step.
    if (::rename(temp.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temp.constData());
        return WriteResult::Failed(CannotWrite(shown, SystemReason(error)));
    }
    SyncFolder(folder);
    return WriteResult::Done();
}

}  // namespace profile::disk
