#include "platform/system/FileSystem.h"

#include "platform/system/FilesShared.h"
#include "platform/system/Text.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace sys::files {

using namespace shared;

namespace {
std::u16string Reason(int error)
{
    return error == EROFS ? ReadOnlyFileSystem() : FromUtf8(std::generic_category().message(error));
}

FileStamp StampFrom(const struct stat& st)
{
    FileStamp s;
    s.Volume = st.st_dev;
    s.Index = st.st_ino;
    s.Size = st.st_size;
    s.Modified = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.Changed = std::int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

native::Kind KindOf(mode_t mode)
{
    return S_ISREG(mode) ? native::Kind::File : S_ISDIR(mode) ? native::Kind::Folder : native::Kind::Other;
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

void SyncFolder(const std::u16string& folder)
{
    const int fd = ::open(Utf8(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

namespace native {

std::optional<FileStamp> StampOf(const std::u16string& path)
{
    struct stat st;
    if (::stat(Utf8(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return StampFrom(st);
}

Kind KindOf(const std::u16string& path)
{
    struct stat st;
    return ::stat(Utf8(path).c_str(), &st) == 0 ? files::KindOf(st.st_mode) : Kind::Missing;
}

std::u16string LinkTarget(const std::u16string& path)
{
    const std::string p = Utf8(path);
    struct stat st;
    if (::lstat(p.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(p.c_str(), resolved))
            return FromUtf8(resolved);
    }
    return path;
}

std::u16string LastPart(const std::u16string& path) { return path.substr(path.find_last_of(u'/') + 1); }

std::u16string Folder(const std::u16string& path)
{
    std::size_t end = path.find_last_of(u'/');
    if (end == std::u16string::npos)
        return u".";
    while (end > 0 && path[end - 1] == u'/')
        --end;
    return end == 0 ? u"/" : path.substr(0, end);
}

std::u16string Join(const std::u16string& folder, std::u16string_view name)
{
    return folder.ends_with(u'/') ? folder + std::u16string(name) : folder + u"/" + std::u16string(name);
}

std::u16string WhyNotWritable(const std::u16string& path)
{
    const std::string p = Utf8(path);
    struct stat st;
    if (::stat(p.c_str(), &st) != 0)
        return Reason(errno);
    // Renaming over a file needs no write permission on the file itself, so the check is
    // ours to make. The mode bits decide even for root, like the Windows read-only mark.
    if ((st.st_mode & 0222) == 0)
        return ReadOnly();
    return ::access(p.c_str(), W_OK) == 0 ? std::u16string() : Reason(errno);
}

std::vector<std::u16string> NamesStartingWith(const std::u16string& folder, std::u16string_view prefix)
{
    std::vector<std::u16string> names;
    DIR* dir = ::opendir(Utf8(folder).c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        std::u16string name = FromUtf8(entry->d_name);
        if (name.starts_with(prefix))
            names.push_back(std::move(name));
    }
    ::closedir(dir);
    return names;
}

unsigned long CurrentProcess() { return (unsigned long)::getpid(); }

bool HasEnded(unsigned long process) { return ::kill(pid_t(process), 0) != 0 && errno == ESRCH; }

void Remove(const std::u16string& path) { ::unlink(Utf8(path).c_str()); }

Reader::~Reader()
{
    if (handle_ >= 0)
        ::close(int(handle_));
}

Opened Reader::Open(const std::u16string& path)
{
    const std::string p = Utf8(path);
    // Without waiting: a FIFO would wait for a writer, a terminal for its line.
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st;
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return {};
        // What cannot be opened for reading at all (a socket) is still no file to read.
        if (::stat(p.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return {files::KindOf(st.st_mode), {}};
        return {Kind::File, Reason(error)};
    }
    handle_ = fd;
    if (::fstat(fd, &st) != 0)
        return {Kind::File, Reason(errno)};
    return {files::KindOf(st.st_mode), {}};
}

FileStamp Reader::Stamp() const
{
    struct stat st;
    return ::fstat(int(handle_), &st) == 0 ? StampFrom(st) : FileStamp{};
}

std::int64_t Reader::Read(char* into, std::size_t size, std::u16string& error)
{
    for (;;) {
        const ssize_t n = ::read(int(handle_), into, size);
        if (n >= 0)
            return n;
        if (errno != EINTR) {
            error = Reason(errno);
            return -1;
        }
    }
}

NewFile::~NewFile()
{
    if (handle_ >= 0)
        ::close(int(handle_));
    if (!path_.empty())
        ::unlink(Utf8(path_).c_str());
}

std::u16string NewFile::Create(const std::u16string& folder, const std::u16string& name)
{
    folder_ = folder;
    name_ = name;
    // The content is written into a file without a name where the system can make one,
    // and named only just before the rename: a save killed while writing leaves nothing
    // behind.
    int fd = ::open(Utf8(folder).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        path_ = Join(folder, NewTemporaryName(name, CurrentProcess()));
        fd = ::open(Utf8(path_).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            const int error = errno;
            path_.clear();
            return Reason(error);
        }
    }
    if (fd < 0) {
        path_.clear();
        return Reason(EEXIST);
    }
    handle_ = fd;
    return {};
}

std::u16string NewFile::TakeSettingsOf(const std::u16string& old)
{
    struct stat st;
    if (::stat(Utf8(old).c_str(), &st) != 0 || ::fchmod(int(handle_), st.st_mode & 07777) != 0)
        return Reason(errno);
    if (::geteuid() == 0 && ::fchown(int(handle_), st.st_uid, st.st_gid) != 0) {
        // root keeps the owner where the file system allows it; if not, the new file is
        // still the user's content with the old permissions
    }
    return {};
}

std::u16string NewFile::Write(std::string_view bytes)
{
    return WriteAll(int(handle_), bytes) ? std::u16string() : Reason(errno);
}

std::u16string NewFile::Commit(const std::u16string& path, bool)
{
    const int fd = int(handle_);
    if (::fsync(fd) != 0)
        return Reason(errno);
    if (path_.empty()) {
        // Named now, beside the file, from the system's name of the open file.
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        for (int attempt = 0; path_.empty() && attempt < 100; ++attempt) {
            const std::u16string name = Join(folder_, NewTemporaryName(name_, CurrentProcess()));
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, Utf8(name).c_str(), AT_SYMLINK_FOLLOW) == 0)
                path_ = name;
            else if (errno != EEXIST)
                return Reason(errno);
        }
        if (path_.empty())
            return Reason(EEXIST);
    }
    handle_ = -1;
    if (::close(fd) != 0)
        return Reason(errno);
    if (::rename(Utf8(path_).c_str(), Utf8(path).c_str()) != 0)
        return Reason(errno);
    path_.clear();
    SyncFolder(folder_);
    return {};
}

}  // namespace native
}  // namespace sys::files
