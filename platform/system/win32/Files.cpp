#include "platform/system/Files.h"

#include "platform/system/FilesShared.h"
#include "platform/system/Text.h"
#include "platform/system/win32/SystemText.h"

#include <windows.h>
#include <winternl.h>

#include <algorithm>
#include <random>

namespace sys::files {

using namespace shared;
using win32::Wide;

namespace {
std::u16string Reason(DWORD error) { return error == ERROR_SHARING_VIOLATION ? HeldOpen() : win32::SystemMessage(error); }

// The file's identity, size and times. The volume is left out: a stamp is compared only
// with an earlier one of the same path, and asking for the volume's serial number costs
// more than all the rest (a third of a millisecond under Wine, for each profile read).
FileStamp StampOf(HANDLE file)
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

// The folder of a path, "." for a bare name; a drive's root keeps its backslash.
std::u16string Parent(const std::u16string& path)
{
    std::size_t slash = path.size();
    while (slash > 0 && !IsSeparator(path[slash - 1]))
        --slash;
    if (slash == 0)
        return u".";
    std::u16string parent = path.substr(0, slash - 1);
    if (parent.empty() || parent.back() == u':')
        parent += u'\\';
    return parent;
}

// Why the folder cannot take the file: missing, or a file where a folder should be (the
// folder itself or one above it). Empty when it is a folder.
std::u16string FolderProblem(const std::u16string& folder)
{
    const DWORD attributes = GetFileAttributesW(Wide(folder));
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return attributes & FILE_ATTRIBUTE_DIRECTORY ? std::u16string() : NotAFolder(folder);
    for (std::u16string above = folder; above != Parent(above);) {
        above = Parent(above);
        const DWORD a = GetFileAttributesW(Wide(above));
        if (a != INVALID_FILE_ATTRIBUTES)
            return a & FILE_ATTRIBUTE_DIRECTORY ? FolderMissing(folder) : NotAFolder(above);
    }
    return FolderMissing(folder);
}

bool HasEnded(DWORD process)
{
    HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, process);
    if (!handle)
        return GetLastError() == ERROR_INVALID_PARAMETER;  // no such process
    const bool ended = WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
    CloseHandle(handle);
    return ended;
}

// Removes what saves of this file killed before their rename left behind, sparing the
// files of a process that is still running.
void RemoveLeftovers(const std::u16string& folder, const std::u16string& name)
{
    const std::u16string pattern = folder + u"\\" + TemporaryPrefix(name) + u"*" + std::u16string(TemporarySuffix);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(Wide(pattern), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::u16string entry = reinterpret_cast<const char16_t*>(found.cFileName);
        const unsigned long owner = TemporaryOwner(entry, name);
        if (owner != 0 && owner != GetCurrentProcessId() && HasEnded(DWORD(owner))) {
            const std::u16string path = folder + u"\\" + entry;
            SetFileAttributesW(Wide(path), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(Wide(path));
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

bool WriteAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size(), 1 << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Whether another program has the file open and would not let it be replaced.
bool IsHeldOpen(const std::u16string& path)
{
    HANDLE file = CreateFileW(Wide(path), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(file);
    return false;
}

// Whether the system deletes the file when its last handle closes, however the process
// ends: so it is until the content is complete.
bool DeleteOnClose(HANDLE file, bool on)
{
    FILE_DISPOSITION_INFO disposition{static_cast<BOOLEAN>(on)};
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}
}  // namespace

std::u16string NativePath(std::u16string_view windowsPath) { return std::u16string(windowsPath); }

std::optional<FileStamp> StampOf(std::u16string_view path)
{
    const std::u16string p(path);
    HANDLE file = CreateFileW(Wide(p), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    FILE_BASIC_INFO basic;
    const bool ordinary = GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)
                          && !(basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) && GetFileType(file) == FILE_TYPE_DISK;
    std::optional<FileStamp> stamp;
    if (ordinary)
        stamp = StampOf(file);
    CloseHandle(file);
    return stamp;
}

Content Read(std::u16string_view path)
{
    Content out;
    const std::u16string p(path);
    HANDLE file = CreateFileW(Wide(p), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesW(Wide(p));
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            out.Status = ReadStatus::Failed;
            out.Error = FolderInPlace();
        } else if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME
                   || error == ERROR_DIRECTORY || error == ERROR_BAD_NETPATH) {
            out.Status = ReadStatus::Missing;
        } else {
            out.Status = ReadStatus::Failed;
            out.Error = Reason(error);
        }
        return out;
    }
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        out.Status = ReadStatus::Failed;
        out.Error = NotAFile();
        return out;
    }
    out.Stamp = StampOf(file);
    out.Bytes.reserve(std::size_t(out.Stamp.Size));
    char buffer[65536];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &n, nullptr)) {
            const DWORD error = GetLastError();
            CloseHandle(file);
            out.Status = ReadStatus::Failed;
            out.Error = Reason(error);
            out.Bytes.clear();
            return out;
        }
        if (n == 0)
            break;
        out.Bytes.append(buffer, n);
    }
    CloseHandle(file);
    out.Status = ReadStatus::Read;
    return out;
}

std::u16string Replace(std::u16string_view path, std::string_view bytes)
{
    const std::u16string target(path);
    std::size_t slash = target.size();
    while (slash > 0 && !IsSeparator(target[slash - 1]))
        --slash;
    const std::u16string name = target.substr(slash);
    if (name.empty())
        return NoFileNamed();
    const std::u16string folder = Parent(target);
    if (std::u16string problem = FolderProblem(folder); !problem.empty())
        return problem;

    const DWORD old = GetFileAttributesW(Wide(target));
    const bool exists = old != INVALID_FILE_ATTRIBUTES;
    if (exists && (old & FILE_ATTRIBUTE_DIRECTORY))
        return FolderInPlace();
    if (exists && (old & FILE_ATTRIBUTE_READONLY))
        return ReadOnly();
    if (exists && IsHeldOpen(target))
        return HeldOpen();

    RemoveLeftovers(folder, name);
    thread_local std::mt19937 random{std::random_device{}()};
    std::u16string temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temp = folder + u"\\" + TemporaryName(name, GetCurrentProcessId(), random());
        file = CreateFileW(Wide(temp), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (file == INVALID_HANDLE_VALUE)
        return Reason(GetLastError());

    auto fail = [&](DWORD error) {
        DeleteOnClose(file, true);
        CloseHandle(file);
        DeleteFileW(Wide(temp));
        return Reason(error);
    };
    // Until it is complete, a crash or a kill makes the system delete the new file; only
    // the moment between its completion and the rename can leave it behind.
    DeleteOnClose(file, true);
    if (!WriteAll(file, bytes) || !FlushFileBuffers(file))
        return fail(GetLastError());
    // The attributes of the old file (the archive mark set, as any change sets it), or
    // those of any new file.
    const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    FILE_BASIC_INFO basic{};
    basic.FileAttributes = (exists ? old & kept : 0) | FILE_ATTRIBUTE_ARCHIVE;
    if (!SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic) || !DeleteOnClose(file, false))
        return fail(GetLastError());
    CloseHandle(file);
    if (!MoveFileExW(Wide(temp), Wide(target), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        SetFileAttributesW(Wide(temp), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(Wide(temp));
        return Reason(error);
    }
    return {};
}

}  // namespace sys::files
