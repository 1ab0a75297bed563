#include "platform/system/FileSystem.h"

#include "platform/system/FilesShared.h"
#include "platform/system/Text.h"
#include "platform/system/win32/SystemText.h"

#include <windows.h>

#include <aclapi.h>
#include <winternl.h>

#include <algorithm>

namespace sys::files {

using namespace shared;
using win32::Wide;

namespace {
std::u16string Reason(DWORD error)
{
    switch (error) {
    case ERROR_SHARING_VIOLATION: return HeldOpen();
    case ERROR_WRITE_PROTECT: return ReadOnlyFileSystem();
    default: return win32::SystemMessage(error);
    }
}

HANDLE Handle(std::intptr_t h) { return reinterpret_cast<HANDLE>(h); }

// The file's identity, size and times. The volume is left out: a stamp is compared only
// with an earlier one of the same path, and asking for the volume's serial number costs
// more than all the rest (a third of a millisecond under Wine, for each profile read).
FileStamp StampFrom(HANDLE file)
{
    FileStamp s;
    IO_STATUS_BLOCK status;
    FILE_INTERNAL_INFORMATION id;
    if (NT_SUCCESS(NtQueryInformationFile(file, &status, &id, sizeof id, FileInternalInformation)))
        s.Index = std::uint64_t(id.IndexNumber.QuadPart);
    FILE_STANDARD_INFO standard;
    if (GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof standard))
        s.Size = standard.EndOfFile.QuadPart;
    FILE_BASIC_INFO basic;
    if (GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)) {
        s.Modified = basic.LastWriteTime.QuadPart;
        s.Changed = basic.ChangeTime.QuadPart;
    }
    return s;
}

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

// How much of the path is its root: "\", "C:", "C:\", "\\server\share\" (also the
// "\\?\C:\" of a path the system gives back); 0 for a relative path.
std::size_t RootLength(const std::u16string& path)
{
    if (path.size() >= 2 && path[1] == u':')
        return path.size() >= 3 && IsSeparator(path[2]) ? 3 : 2;
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        // Two more parts, the server and the share (or "?" and the drive).
        std::size_t at = 2;
        for (int part = 0; part < 2 && at < path.size(); ++part) {
            while (at < path.size() && !IsSeparator(path[at]))
                ++at;
            if (at < path.size())
                ++at;
        }
        return at;
    }
    return !path.empty() && IsSeparator(path[0]) ? 1 : 0;
}

// Where the last part of the path starts.
std::size_t LastPartStart(const std::u16string& path)
{
    std::size_t start = path.size();
    while (start > 0 && !IsSeparator(path[start - 1]))
        --start;
    return std::max(start, RootLength(path) == 2 ? std::size_t(2) : start);
}

// The Windows form of a path the system gives back ("\\?\C:\a" is "C:\a", "\\?\UNC\s\a"
// is "\\s\a"), so that reasons name it as the user would.
std::u16string WithoutLongPrefix(std::u16string path)
{
    if (path.starts_with(u"\\\\?\\UNC\\"))
        return u"\\" + path.substr(7);
    if (path.starts_with(u"\\\\?\\") && path.size() >= 6 && path[5] == u':')
        return path.substr(4);
    return path;
}

// Whether the system deletes the file when its last handle closes, however the process
// ends: so it is until the content is complete.
bool DeleteOnClose(HANDLE file, bool on)
{
    FILE_DISPOSITION_INFO disposition{static_cast<BOOLEAN>(on)};
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

bool SetAttributes(HANDLE file, DWORD attributes)
{
    FILE_BASIC_INFO basic{};  // times of 0 stay as they are
    basic.FileAttributes = attributes;
    return SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic);
}

}  // namespace

std::u16string NativePath(std::u16string_view windowsPath) { return std::u16string(windowsPath); }

namespace native {

std::optional<FileStamp> StampOf(const std::u16string& path)
{
    HANDLE file = CreateFileW(Wide(path), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    FILE_BASIC_INFO basic;
    const bool ordinary = GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)
                          && !(basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) && GetFileType(file) == FILE_TYPE_DISK;
    std::optional<FileStamp> stamp;
    if (ordinary)
        stamp = StampFrom(file);
    CloseHandle(file);
    return stamp;
}

Kind KindOf(const std::u16string& path)
{
    const DWORD attributes = GetFileAttributesW(Wide(path));
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return Kind::Missing;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return Kind::Folder;
    // A pipe or a device answers to a name too.
    HANDLE file = CreateFileW(Wide(path), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Kind::File;  // what stands in the way is told when it is written
    const bool disk = GetFileType(file) == FILE_TYPE_DISK;
    CloseHandle(file);
    return disk ? Kind::File : Kind::Other;
}

std::u16string LinkTarget(const std::u16string& path)
{
    const DWORD attributes = GetFileAttributesW(Wide(path));
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    HANDLE file = CreateFileW(Wide(path), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return path;
    std::u16string target(MAX_PATH, u'\0');
    DWORD n = GetFinalPathNameByHandleW(file, reinterpret_cast<LPWSTR>(target.data()), DWORD(target.size()), 0);
    if (n >= target.size()) {
        target.resize(n);
        n = GetFinalPathNameByHandleW(file, reinterpret_cast<LPWSTR>(target.data()), DWORD(target.size()), 0);
    }
    CloseHandle(file);
    if (n == 0 || n >= target.size())
        return path;
    target.resize(n);
    return WithoutLongPrefix(std::move(target));
}

std::u16string LastPart(const std::u16string& path) { return path.substr(LastPartStart(path)); }

std::u16string Folder(const std::u16string& path)
{
    std::u16string folder = path.substr(0, LastPartStart(path));
    // A doubled separator before the name is one; the root keeps its own.
    const std::size_t root = RootLength(folder);
    while (folder.size() > root && IsSeparator(folder.back()))
        folder.pop_back();
    return folder.empty() ? u"." : folder;
}

std::u16string Join(const std::u16string& folder, std::u16string_view name)
{
    const bool needsSeparator = !folder.empty() && !IsSeparator(folder.back()) && RootLength(folder) != 2;
    return folder + (needsSeparator ? u"\\" : u"") + std::u16string(name);
}

std::u16string WhyNotWritable(const std::u16string& path)
{
    const DWORD attributes = GetFileAttributesW(Wide(path));
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return ReadOnly();
    // What replacing it takes: writing it, and deleting it, with no one holding it.
    HANDLE file = CreateFileW(Wide(path), GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Reason(GetLastError());
    CloseHandle(file);
    return {};
}

std::vector<std::u16string> NamesStartingWith(const std::u16string& folder, std::u16string_view prefix)
{
    std::vector<std::u16string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(Wide(Join(folder, std::u16string(prefix) + u"*")), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.emplace_back(reinterpret_cast<const char16_t*>(found.cFileName));
    while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

unsigned long CurrentProcess() { return GetCurrentProcessId(); }

bool HasEnded(unsigned long process)
{
    HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, DWORD(process));
    if (!handle)
        return GetLastError() == ERROR_INVALID_PARAMETER;  // no such process
    const bool ended = WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
    CloseHandle(handle);
    return ended;
}

void Remove(const std::u16string& path)
{
    SetFileAttributesW(Wide(path), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(Wide(path));
}

Reader::~Reader()
{
    if (handle_ != -1)
        CloseHandle(Handle(handle_));
}

Opened Reader::Open(const std::u16string& path)
{
    HANDLE file = CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesW(Wide(path));
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return {Kind::Folder, {}};
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME
            || error == ERROR_DIRECTORY || error == ERROR_BAD_NETPATH)
            return {};
        return {Kind::File, Reason(error)};
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    return {GetFileType(file) == FILE_TYPE_DISK ? Kind::File : Kind::Other, {}};
}

FileStamp Reader::Stamp() const { return StampFrom(Handle(handle_)); }

std::int64_t Reader::Read(char* into, std::size_t size, std::u16string& error)
{
    DWORD n = 0;
    if (!ReadFile(Handle(handle_), into, DWORD(std::min<std::size_t>(size, 1 << 30)), &n, nullptr)) {
        error = Reason(GetLastError());
        return -1;
    }
    return n;
}

NewFile::~NewFile()
{
    if (handle_ != -1) {
        DeleteOnClose(Handle(handle_), true);
        CloseHandle(Handle(handle_));
    }
    if (!path_.empty())
        Remove(path_);
}

std::u16string NewFile::Create(const std::u16string& folder, const std::u16string& name)
{
    folder_ = folder;
    name_ = name;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::u16string path = Join(folder, NewTemporaryName(name, GetCurrentProcessId()));
        HANDLE file = CreateFileW(Wide(path), GENERIC_WRITE | DELETE | READ_CONTROL | WRITE_DAC, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            handle_ = reinterpret_cast<std::intptr_t>(file);
            // Until it is complete, a crash or a kill makes the system delete the new
            // file; only the moment between its completion and taking the old one's place
            // can leave it behind.
            DeleteOnClose(file, true);
            path_ = path;
            return {};
        }
        if (GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    return Reason(GetLastError());
}

std::u16string NewFile::TakeSettingsOf(const std::u16string& old)
{
    // The attributes a user sets (the archive mark set, as any change sets it), and the
    // access the user gave: ReplaceFileW keeps these too, but not every system's does.
    const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD attributes = GetFileAttributesW(Wide(old));
    if (attributes == INVALID_FILE_ATTRIBUTES || !SetAttributes(Handle(handle_), (attributes & kept) | FILE_ATTRIBUTE_ARCHIVE))
        return Reason(GetLastError());
    PACL access = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    DWORD error = GetNamedSecurityInfoW(Wide(old), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &access,
                                        nullptr, &descriptor);
    if (error == ERROR_SUCCESS && access) {
        SECURITY_DESCRIPTOR_CONTROL control = 0;
        DWORD revision = 0;
        GetSecurityDescriptorControl(descriptor, &control, &revision);
        const SECURITY_INFORMATION what = DACL_SECURITY_INFORMATION
                                          | (control & SE_DACL_PROTECTED ? PROTECTED_DACL_SECURITY_INFORMATION
                                                                         : UNPROTECTED_DACL_SECURITY_INFORMATION);
        error = SetSecurityInfo(Handle(handle_), SE_FILE_OBJECT, what, nullptr, nullptr, access, nullptr);
    }
    LocalFree(descriptor);
    // A file system without access lists (FAT) has none to keep.
    return error == ERROR_SUCCESS || error == ERROR_NOT_SUPPORTED ? std::u16string() : Reason(error);
}

std::u16string NewFile::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size(), 1 << 30));
        DWORD written = 0;
        if (!WriteFile(Handle(handle_), bytes.data(), chunk, &written, nullptr))
            return Reason(GetLastError());
        if (written == 0)
            return Reason(ERROR_WRITE_FAULT);
        bytes.remove_prefix(written);
    }
    return {};
}

std::u16string NewFile::Commit(const std::u16string& path, bool replacing)
{
    HANDLE file = Handle(handle_);
    if (!FlushFileBuffers(file) || (!replacing && !SetAttributes(file, FILE_ATTRIBUTE_ARCHIVE))
        || !DeleteOnClose(file, false))
        return Reason(GetLastError());
    handle_ = -1;
    CloseHandle(file);
    if (!replacing) {
        if (!MoveFileExW(Wide(path_), Wide(path), MOVEFILE_WRITE_THROUGH))
            return Reason(GetLastError());
        path_.clear();
        return {};
    }
    // The system's replacement keeps the old file's security descriptor, attributes and
    // named streams. Given a name for the old file, it never leaves the user without one:
    // if the new file cannot take its place, the old one is under that name.
    const std::u16string backup = Join(folder_, NewTemporaryName(name_, GetCurrentProcessId()));
    if (!ReplaceFileW(Wide(path), Wide(path_), Wide(backup), 0, nullptr, nullptr)) {
        const DWORD error = GetLastError();
        if (KindOf(path) == Kind::Missing && KindOf(backup) == Kind::File)
            MoveFileExW(Wide(backup), Wide(path), MOVEFILE_WRITE_THROUGH);
        return Reason(error);
    }
    path_.clear();
    Remove(backup);  // if it stays, a later save removes it
    return {};
}

}  // namespace native
}  // namespace sys::files
