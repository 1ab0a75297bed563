#include "platform/system/Files.h"

#include "platform/system/FilesShared.h"
#include "platform/system/Text.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace sys::files {

using namespace shared;

namespace {
std::u16string SystemReason(int error) { return FromUtf8(std::generic_category().message(error)); }

FileStamp StampOf(const struct stat& st)
{
    FileStamp s;
    s.Volume = st.st_dev;
    s.Index = st.st_ino;
    s.Size = st.st_size;
    s.Modified = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.Changed = std::int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

// Writes everything, through short writes and interruptions.
bool WriteAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= std::size_t(n);
    }
    return true;
}

// Where a file that is a symbolic link really lives: the link stays a link.
std::string Target(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved))
            return resolved;
    }
    return path;
}

// The folder of a path, "." for a bare name.
std::string Parent(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Why the folder cannot take the file: missing, or a file where a folder should be (the
// folder itself or one above it). Empty when it is a folder.
std::u16string FolderProblem(const std::string& folder)
{
    struct stat st;
    if (::stat(folder.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode) ? std::u16string() : NotAFolder(FromUtf8(folder));
    for (std::string above = folder; errno == ENOTDIR && above != Parent(above);) {
        above = Parent(above);
        if (::stat(above.c_str(), &st) == 0)
            return S_ISDIR(st.st_mode) ? FolderMissing(FromUtf8(folder)) : NotAFolder(FromUtf8(above));
    }
    return FolderMissing(FromUtf8(folder));
}

unsigned long RandomPart()
{
    thread_local std::mt19937 random{std::random_device{}()};
    return random();
}

// Removes what saves of this file killed before their rename left behind, sparing the
// files of a process that is still running.
void RemoveLeftovers(const std::string& folder, const std::string& name)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const std::u16string wideName = FromUtf8(name);
    while (const dirent* entry = ::readdir(dir)) {
        const unsigned long owner = TemporaryOwner(FromUtf8(entry->d_name), wideName);
        if (owner == 0 || pid_t(owner) == ::getpid() || ::kill(pid_t(owner), 0) == 0 || errno != ESRCH)
            continue;
        ::unlink((folder + '/' + entry->d_name).c_str());
    }
    ::closedir(dir);
}

std::string TemporaryPath(const std::string& folder, const std::string& name)
{
    return folder + '/' + Utf8(TemporaryName(FromUtf8(name), (unsigned long)::getpid(), RandomPart()));
}

// A new file beside the target with a name nobody else uses; -1 and errno on failure.
int CreateNamed(const std::string& folder, const std::string& name, std::string& path)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = TemporaryPath(folder, name);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Gives a file made without a name (O_TMPFILE) a temporary one beside the target.
bool Link(int fd, const std::string& folder, const std::string& name, std::string& path)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = TemporaryPath(folder, name);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    path.clear();
    return false;
}

void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // makes the rename itself durable; nothing to report if it fails
        ::close(fd);
    }
}
}  // namespace

std::u16string NativePath(std::u16string_view windowsPath)
{
    std::u16string path(windowsPath);
    for (char16_t& c : path)
        if (c == u'\\')
            c = u'/';
    return path;
}

std::optional<FileStamp> StampOf(std::u16string_view path)
{
    struct stat st;
    if (::stat(Utf8(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return StampOf(st);
}

Content Read(std::u16string_view path)
{
    Content out;
    const int fd = ::open(Utf8(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            out.Status = ReadStatus::Missing;
        } else {
            out.Status = ReadStatus::Failed;
            out.Error = SystemReason(error);
        }
        return out;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        out.Status = ReadStatus::Failed;
        out.Error = S_ISDIR(st.st_mode) ? FolderInPlace() : NotAFile();
        return out;
    }
    out.Stamp = StampOf(st);
    out.Bytes.reserve(std::size_t(st.st_size));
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
            out.Bytes.clear();
            return out;
        }
        if (n == 0)
            break;
        out.Bytes.append(buffer, std::size_t(n));
    }
    ::close(fd);
    out.Status = ReadStatus::Read;
    return out;
}

std::u16string Replace(std::u16string_view path, std::string_view bytes)
{
    const std::string target = Target(Utf8(path));
    const std::string folder = Parent(target);
    const std::string name = target.substr(target.find_last_of('/') + 1);
    if (name.empty())
        return NoFileNamed();
    if (std::u16string problem = FolderProblem(folder); !problem.empty())
        return problem;

    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return FolderInPlace();
    if (exists && !S_ISREG(old.st_mode))
        return NotAFile();
    // Renaming over a file needs no write permission on the file itself, so the check is
    // ours to make. The mode bits decide even for root, like the Windows read-only mark.
    if (exists && ((old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
        return ReadOnly();

    RemoveLeftovers(folder, name);
    // The new content is written into a file without a name where the system can make
    // one, and named only just before the rename: a save killed while writing leaves
    // nothing behind.
    std::string temp;
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool unnamed = fd >= 0;
    if (!unnamed)
        fd = CreateNamed(folder, name, temp);
    if (fd < 0)
        return SystemReason(errno);

    auto fail = [&](int error) {
        ::close(fd);
        if (!temp.empty())
            ::unlink(temp.c_str());
        return SystemReason(error);
    };
    if (exists) {
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return fail(errno);
        if (::geteuid() == 0 && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // root keeps the owner where the file system allows it; if not, the new
            // file is still the user's content with the old permissions
        }
    }
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0)
        return fail(errno);
    if (unnamed && !Link(fd, folder, name, temp))
        return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return SystemReason(error);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return SystemReason(error);
    }
    SyncFolder(folder);
    return {};
}

}  // namespace sys::files
