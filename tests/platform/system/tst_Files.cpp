// File access: whole-file reads, stamps that tell states apart, and replacement in one
// step that reports why it could not be made and leaves no temporary file behind.
#include "platform/system/Files.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TextOutput.h"

#include <chrono>
#include <functional>
#include <future>

#ifdef _WIN32
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace files = sys::files;

namespace {
// What a read here may take; the files are smaller.
constexpr std::int64_t Limit = 1 << 20;

// The process id that this process's temporary save names carry, used to build a name that Replace
// must spare.
unsigned long OwnProcess()
{
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return (unsigned long)::getpid();
#endif
}

// A read that still waits after some seconds is a fault; `release` then lets it go (the
// writer of a FIFO comes), so the test ends.
files::Content ReadWithoutWaiting(const std::u16string& path, const std::function<void()>& release)
{
    // launch::async runs the read on a thread of its own, so wait_for can give up on it. The
    // lambda holds path by reference, which stays valid because get() is called before the
    // function returns.
    auto reading = std::async(std::launch::async, [&] { return files::Read(path, Limit); });
    if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        FAIL_CHECK("the read waits for something");
        release();
    }
    // After a timeout, release has let the read go, so get() ends instead of hanging the test.
    return reading.get();
}
}  // namespace

TEST_CASE("Read gives the file's bytes exactly; Missing when there is none; why it cannot read")
{
    TempFolder dir;
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    // The 256 byte values and the mixed CR and LF endings show that nothing is translated: 256 + 4
    // gives the size of 260 checked below.
    PutFile(dir / "all.bin", all + "\r\n\n\r");
    const files::Content read = files::Read(dir.File("all.bin"), Limit);
    CHECK(read.Status == files::ReadStatus::Read);
    CHECK(read.Bytes == all + "\r\n\n\r");
    CHECK(read.Stamp.Size == 260);

    CHECK(files::Read(dir.File("none.ini"), Limit).Status == files::ReadStatus::Missing);
    // A missing parent folder also counts as Missing, and so, below, does a path that passes
    // through an ordinary file.
    CHECK(files::Read(dir.File("no/such/folder.ini"), Limit).Status == files::ReadStatus::Missing);
    PutFile(dir / "file", "x");
    CHECK(files::Read(dir.File("file/below.ini"), Limit).Status == files::ReadStatus::Missing);

    std::filesystem::create_directory(dir / "folder.ini");
    const files::Content folder = files::Read(dir.File("folder.ini"), Limit);
    CHECK(folder.Status == files::ReadStatus::Failed);
    CHECK(folder.Error == u"a folder of that name stands in its place");
}

TEST_CASE("Read refuses what is no ordinary file, and a file larger than asked, at once and reading nothing")
{
    TempFolder dir;
    struct Case {
        std::string name;
        std::u16string path;
        std::u16string error;
        std::function<void()> release = [] {};
    };
    std::vector<Case> cases;
    // Sparse: no disk is filled, yet its size is what it says.
    PutFile(dir / "large.ini", "[s]\r\n");
    // Limit + 1 is 1048577, the size named in the expected error text.
    std::filesystem::resize_file(dir / "large.ini", std::uintmax_t(Limit) + 1);
    cases.push_back({"larger than asked", dir.File("large.ini"),
                     u"it is 1048577 bytes long, larger than the 1048576 bytes this program reads of such a file"});
    // Exactly Limit bytes; the check after the loop shows that a file as large as the limit is
    // still read whole.
    PutFile(dir / "limit.ini", std::string(std::size_t(Limit), 'x'));
#ifdef _WIN32
    // The process id in the name keeps two test processes running at once from making the same
    // pipe.
    const std::wstring pipeName = L"\\\\.\\pipe\\qrvn-test-" + std::to_wstring(GetCurrentProcessId());
    HANDLE pipe = CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
    REQUIRE(pipe != INVALID_HANDLE_VALUE);
    cases.push_back({"a named pipe", std::filesystem::path(pipeName).u16string(), u"it is not an ordinary file"});
#else
    const std::filesystem::path fifo = dir / "fifo.ini";
    REQUIRE(::mkfifo(fifo.c_str(), 0600) == 0);
    // release opens the FIFO for writing without blocking and closes it at once, so a reader still
    // stuck on it gets a writer and then end of file.
    cases.push_back({"a FIFO", dir.File("fifo.ini"), u"it is not an ordinary file", [fifo] {
                         ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
                     }});
    // /dev/zero gives bytes without end, so the type check has to be made on the link's target for
    // the read to end at once.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.ini");
    cases.push_back({"a device, through a link", dir.File("zero.ini"), u"it is not an ordinary file"});
#endif
    for (const Case& c : cases) {
        CAPTURE(c.name);
        const files::Content read = ReadWithoutWaiting(c.path, c.release);
        CHECK(read.Status == files::ReadStatus::Failed);
        CHECK(read.Error == c.error);
        CHECK(read.Bytes.empty());
    }
    CHECK(files::Read(dir.File("limit.ini"), Limit).Bytes.size() == std::size_t(Limit));
#ifdef _WIN32
    // The pipe stays open until every case has been read, so its name exists throughout.
    CloseHandle(pipe);
#endif
}

TEST_CASE("A stamp is there for an ordinary file only and changes with its content")
{
    TempFolder dir;
    // No stamp is given for a missing file, and none for the folder itself on the next line.
    CHECK_FALSE(files::StampOf(dir.File("none.ini")));
    CHECK_FALSE(files::StampOf(dir.Path().u16string()));
    PutFile(dir / "a.ini", "one");
    const auto before = files::StampOf(dir.File("a.ini"));
    REQUIRE(before);
    // Two stamps of an unchanged file compare equal, so a changed stamp means a changed file.
    CHECK(files::StampOf(dir.File("a.ini")) == before);
    REQUIRE(files::Replace(dir.File("a.ini"), "three") == u"");
    const auto after = files::StampOf(dir.File("a.ini"));
    REQUIRE(after);
    CHECK(after->Size == 5);
    CHECK(after->Index != before->Index);  // a replaced file is another file
    CHECK_FALSE(after == before);
}

TEST_CASE("Replace puts the bytes in the file's place and leaves nothing else")
{
    TempFolder dir;
    CHECK(files::Replace(dir.File("new.ini"), "first") == u"");
    CHECK(FileBytes(dir / "new.ini") == "first");
    // The length is given explicitly because a plain C string would stop at the NUL; Replace must
    // write all three bytes.
    CHECK(files::Replace(dir.File("new.ini"), std::string("a\0b", 3)) == u"");
    CHECK(FileBytes(dir / "new.ini") == std::string("a\0b", 3));
    CHECK(files::Replace(dir.File("new.ini"), "") == u"");
    CHECK(FileBytes(dir / "new.ini") == "");
    // Only the file itself remains, with no temporary file from any of the three saves.
    CHECK(Names(dir.Path()) == std::vector<std::string>{"new.ini"});
}

TEST_CASE("Replace says why it cannot write, and the file stays as it was")
{
    TempFolder dir;
    PutFile(dir / "file.txt", "not a folder");
    std::filesystem::create_directory(dir / "folder.ini");
    PutFile(dir / "locked.ini", "keep");
    std::filesystem::permissions(dir / "locked.ini", std::filesystem::perms::owner_write
                                                          | std::filesystem::perms::group_write
                                                          | std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    struct Case {
        std::string file;
        std::u16string reason;
    };
    // A missing folder is reported by the whole parent path, here absent/deeper. A path through a
    // file names that file, however deep the rest goes.
    const Case cases[] = {
        {"absent/x.ini", u"the folder \"" + dir.File("absent") + u"\" does not exist"},
        {"absent/deeper/x.ini", u"the folder \"" + (dir / "absent/deeper").u16string() + u"\" does not exist"},
        {"file.txt/x.ini", u"\"" + dir.File("file.txt") + u"\" is a file, not a folder"},
        {"file.txt/deeper/x.ini", u"\"" + dir.File("file.txt") + u"\" is a file, not a folder"},
        {"folder.ini", u"a folder of that name stands in its place"},
        {"locked.ini", u"the file is read-only"},
#ifndef _WIN32
        {"fifo.ini", u"it is not an ordinary file"},
#endif
    };
#ifndef _WIN32
    // The FIFO is made before the names are listed on the next line, so the final comparison
    // counts it as already there.
    REQUIRE(::mkfifo((dir / "fifo.ini").c_str(), 0600) == 0);
#endif
    const auto names = Names(dir.Path());
    for (const Case& c : cases) {
        CAPTURE(c.file);
        CHECK(files::Replace((dir / c.file).u16string(), "new") == c.reason);
    }
    // Not one of the failed saves may leave a temporary file behind.
    CHECK(Names(dir.Path()) == names);
    CHECK(FileBytes(dir / "locked.ini") == "keep");
    CHECK(FileBytes(dir / "file.txt") == "not a folder");
}

TEST_CASE("A save removes what killed saves of the file left behind, and nothing else")
{
    TempFolder dir;
    PutFile(dir / "test.ini", "old");
    ChildProcess ended(ChildProcess::Beside("system_helper"), {"wait"});
    REQUIRE(ended.ReadLine() == "waiting");
    // Killed and then waited for, this child's id names a process that is gone. The second child
    // below keeps running, so its id names a save that may still be going on.
    ended.Kill();
    ended.Wait();
    ChildProcess running(ChildProcess::Beside("system_helper"), {"wait"});
    REQUIRE(running.ReadLine() == "waiting");

    // A temporary save is named as a dot, the file's name, a dot, a process id and "-k3x.tmp".
    // With id 4242 that is ".test.ini.4242-k3x.tmp", and only such a name whose process is gone
    // may be removed.
    const std::string dead = ".test.ini." + std::to_string(ended.Id()) + "-k3x.tmp";
    const std::vector<std::string> spared = {
        ".other.ini." + std::to_string(ended.Id()) + "-k3x.tmp",   // another file's
        ".test.ini." + std::to_string(running.Id()) + "-k3x.tmp",  // a save still going on
        ".test.ini." + std::to_string(OwnProcess()) + "-k3x.tmp",  // ours
        ".test.ini." + std::to_string(ended.Id()) + "-k_x.tmp",    // not our random part
        ".test.ini.backup.tmp",                                    // not one of ours at all
    };
    PutFile(dir / dead, "half a save");
    for (const std::string& name : spared)
        PutFile(dir / name, "x");

    REQUIRE(files::Replace(dir.File("test.ini"), "new") == u"");
    CHECK(FileBytes(dir / "test.ini") == "new");
    std::vector<std::string> expected = spared;
    expected.push_back("test.ini");
    // The expected names are sorted so that they compare with Names in the same order.
    std::sort(expected.begin(), expected.end());
    CHECK(Names(dir.Path()) == expected);
}

TEST_CASE("Replace follows a symbolic link and replaces its target; the link stays")
{
    TempFolder dir;
    std::filesystem::create_directory(dir / "real");
    PutFile(dir / "real" / "target.ini", "old");
    std::error_code error;
    // The error_code form keeps a system that refuses links from throwing. The is_symlink check
    // also catches a link reported as made that is not there.
    std::filesystem::create_symlink(dir / "real" / "target.ini", dir / "link.ini", error);
    if (error || !std::filesystem::is_symlink(dir / "link.ini")) {
        // Windows lets only some users make links; Wine 8 makes none and says it did.
        MESSAGE("skipped: this system made no symbolic link here");
        return;
    }
    REQUIRE(files::Replace(dir.File("link.ini"), "new") == u"");
    CHECK(std::filesystem::is_symlink(dir / "link.ini"));
    CHECK(FileBytes(dir / "real" / "target.ini") == "new");
    // Replace writes beside the target, so neither the folder of the link nor the target's folder
    // may keep a temporary file.
    CHECK(Names(dir.Path()) == std::vector<std::string>{"link.ini", "real"});
    CHECK(Names(dir / "real") == std::vector<std::string>{"target.ini"});
}

TEST_CASE("Replace takes a path with a doubled separator before the name, as a Path ending in one gives")
{
    TempFolder dir;
    PutFile(dir / "x.ini", "old");
#ifdef _WIN32
    const std::u16string doubled = dir.Path().u16string() + u"\\\\x.ini";
#else
    const std::u16string doubled = dir.Path().u16string() + u"//x.ini";
#endif
    CHECK(files::Replace(doubled, "new") == u"");
    CHECK(FileBytes(dir / "x.ini") == "new");
    // substr drops the five characters of "x.ini" and keeps the doubled separator, now for a file
    // that does not yet exist.
    CHECK(files::Replace(doubled.substr(0, doubled.size() - 5) + u"y.ini", "made") == u"");
    CHECK(FileBytes(dir / "y.ini") == "made");
    CHECK(Names(dir.Path()) == std::vector<std::string>{"x.ini", "y.ini"});
}

#ifdef _WIN32
TEST_CASE("Replace in the root folder of the current drive, as an empty Path gives")
{
    // "\name" is in the root of the drive of the current folder, here the drive of the
    // temporary folder (the test's own Wine prefix keeps its own drive C:).
    TempFolder dir;
    wchar_t saved[MAX_PATH];
    REQUIRE(GetCurrentDirectoryW(MAX_PATH, saved) > 0);
    // A path starting with a backslash is resolved against the drive of the current folder; the
    // saved folder is restored at the end.
    REQUIRE(SetCurrentDirectoryW(dir.Path().wstring().c_str()));
    const std::wstring name = L"qrvn-test-" + std::to_wstring(GetCurrentProcessId()) + L".ini";
    const std::filesystem::path root = dir.Path().root_path() / name;
    // CREATE_NEW fails if the name is taken as well as when the root refuses new files, and either
    // way the test is skipped.
    HANDLE probe = CreateFileW(root.wstring().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    if (probe == INVALID_HANDLE_VALUE) {
        MESSAGE("skipped: the root folder ", root.parent_path().string(), " takes no new file here");
    } else {
        CloseHandle(probe);
        // The probe is removed before the root's names are listed, so Replace has to make the file
        // anew, and the list does not include it.
        DeleteFileW(root.wstring().c_str());
        const auto rootNames = Names(root.parent_path());
        // "\" followed by the name is a path with no drive letter, as an empty Path gives.
        CHECK(files::Replace(u"\\" + std::filesystem::path(name).u16string(), "first") == u"");
        CHECK(FileBytes(root) == "first");
        CHECK(files::Replace(u"\\" + std::filesystem::path(name).u16string(), "second") == u"");
        CHECK(FileBytes(root) == "second");
        auto expected = rootNames;
        expected.push_back(std::filesystem::path(name).string());
        std::sort(expected.begin(), expected.end());
        CHECK(Names(root.parent_path()) == expected);
        DeleteFileW(root.wstring().c_str());
    }
    SetCurrentDirectoryW(saved);
}
#else
TEST_CASE("Replace says a file is on a read-only file system, though its permissions allow writing")
{
    // A file system of the test's own, mounted read-only in a mount namespace of a child
    // process (as root, or in a user namespace where the system allows one).
    TempFolder dir;
    std::filesystem::create_directory(dir / "mounted");
    const std::string mounted = (dir / "mounted").string();
    int out[2];
    REQUIRE(::pipe(out) == 0);
    // Mount work is done in a child, so the test process keeps its own mounts. Every path in the
    // child ends in say, which writes to the pipe and calls _exit, so the child never returns into
    // the test framework.
    const pid_t child = ::fork();
    if (child == 0) {
        const auto say = [&](const std::string& text) {
            (void)!::write(out[1], text.data(), text.size());
            ::_exit(0);
        };
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        // A new mount namespace alone needs privilege; without it a user namespace is tried, which
        // brings its own mount namespace.
        if (::unshare(CLONE_NEWNS) != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                say("skip: no mount namespace");
            const auto put = [](const char* file, const std::string& text) {
                const int fd = ::open(file, O_WRONLY);
                const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size());
                ::close(fd);
                return ok;
            };
            // A process without privilege must deny setgroups before it may write its gid_map.
            // Each map then makes the caller's own id root inside the namespace.
            put("/proc/self/setgroups", "deny");
            if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
                || !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                say("skip: no user namespace");
        }
        // Making every mount private first keeps the tmpfs and its later remount from reaching the
        // parent's namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("qrvn-test", mounted.c_str(), "tmpfs", 0, "size=64k") != 0)
            say("skip: no file system of our own");
        PutFile(dir / "mounted" / "x.ini", "old");
        ::chmod((dir / "mounted" / "x.ini").c_str(), 0666);
        if (::mount(nullptr, mounted.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            say("skip: the file system cannot be made read-only");
        // Both an existing file and a new one are tried, and their two reasons are joined with "|"
        // into one reply.
        say(sys::Utf8(files::Replace((dir / "mounted" / "x.ini").u16string(), "new")) + "|"
            + sys::Utf8(files::Replace((dir / "mounted" / "new.ini").u16string(), "new")));
    }
    ::close(out[1]);
    std::string said;
    char c;
    // End of file comes once the child exits, because the parent has already closed its own write
    // end.
    while (::read(out[0], &c, 1) == 1)
        said += c;
    ::close(out[0]);
    ::waitpid(child, nullptr, 0);
    if (said.starts_with("skip")) {
        // substr(6) drops "skip: " from the child's reply.
        MESSAGE("skipped: ", said.substr(6));
        return;
    }
    CHECK(said == "the file system it is on is read-only|the file system it is on is read-only");
}

TEST_CASE("Replace says why a file whose permissions let others write it is not ours to write")
{
    // Permission bits do not bind root, so the refusal cannot be shown for root.
    if (::geteuid() == 0) {
        MESSAGE("skipped: root may write any file");
        return;
    }
    TempFolder dir;
    PutFile(dir / "x.ini", "old");
    ::chmod((dir / "x.ini").c_str(), 0464);  // the owner reads, the group writes
    CHECK(files::Replace(dir.File("x.ini"), "new") == u"Permission denied");
    CHECK(FileBytes(dir / "x.ini") == "old");
    CHECK(Names(dir.Path()) == std::vector<std::string>{"x.ini"});
}
#endif

TEST_CASE("NativePath: a backslash separates folders, as on Windows")
{
#ifdef _WIN32
    CHECK(files::NativePath(u"C:\\a\\b.ini") == u"C:\\a\\b.ini");
#else
    // Backslashes become slashes and the space is kept as it is.
    CHECK(files::NativePath(u"\\a\\b c\\d.ini") == u"/a/b c/d.ini");
#endif
}

#ifdef _WIN32
TEST_CASE("Replace keeps the file's attributes, the archive mark set")
{
    TempFolder dir;
    const std::wstring path = (dir / "hidden.ini").wstring();
    PutFile(dir / "hidden.ini", "old");
    REQUIRE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    REQUIRE(files::Replace(dir.File("hidden.ini"), "new") == u"");
    // Replace keeps hidden and system, and adds the archive mark on top of them.
    CHECK(GetFileAttributesW(path.c_str()) == (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE));
    CHECK(FileBytes(dir / "hidden.ini") == "new");

    REQUIRE(files::Replace(dir.File("plain.ini"), "new") == u"");
    // A file that did not exist gets only the archive mark.
    CHECK(GetFileAttributesW((dir / "plain.ini").wstring().c_str()) == FILE_ATTRIBUTE_ARCHIVE);
}

namespace {
// The file's access list, as text.
std::wstring AccessList(const std::filesystem::path& file)
{
    std::vector<BYTE> descriptor(4096);
    DWORD needed = 0;
    if (!GetFileSecurityW(file.wstring().c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), DWORD(descriptor.size()),
                          &needed))
        return L"<none>";
    LPWSTR text = nullptr;
    // As text, the two access lists can be compared as plain strings.
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor.data(), SDDL_REVISION_1,
                                                              DACL_SECURITY_INFORMATION, &text, nullptr))
        return L"<none>";
    std::wstring list = text;
    LocalFree(text);
    return list;
}

// The names of the file's streams that the system keeps apart from its content.
std::vector<std::wstring> NamedStreams(const std::filesystem::path& file)
{
    std::vector<std::wstring> names;
    HANDLE h = CreateFileW(file.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    std::vector<char> info(65536);
    if (h != INVALID_HANDLE_VALUE && GetFileInformationByHandleEx(h, FileStreamInfo, info.data(), DWORD(info.size()))) {
        // Entries follow one another by NextEntryOffset, and the last one has an offset of 0.
        for (std::size_t at = 0;;) {
            const auto* stream = reinterpret_cast<const FILE_STREAM_INFO*>(info.data() + at);
            const std::wstring name(stream->StreamName, stream->StreamNameLength / sizeof(wchar_t));
            // "::$DATA" is the unnamed stream that holds the content, so it is left out.
            if (name != L"::$DATA")
                names.push_back(name);
            if (stream->NextEntryOffset == 0)
                break;
            at += stream->NextEntryOffset;
        }
    }
    if (h != INVALID_HANDLE_VALUE)
        CloseHandle(h);
    return names;
}
}  // namespace

TEST_CASE("Replace keeps the access list the user gave the file")
{
    TempFolder dir;
    PutFile(dir / "plain.ini", "x");
    PutFile(dir / "shared.ini", "old");
    // Everyone may do anything with it, which no new file is given.
    PSECURITY_DESCRIPTOR everyone = nullptr;
    REQUIRE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;FA;;;WD)", SDDL_REVISION_1, &everyone, nullptr));
    REQUIRE(SetFileSecurityW((dir / "shared.ini").wstring().c_str(), DACL_SECURITY_INFORMATION, everyone));
    LocalFree(everyone);
    const std::wstring before = AccessList(dir / "shared.ini");
    // The list must differ from a new file's, or keeping it would prove nothing.
    REQUIRE(before != AccessList(dir / "plain.ini"));
    REQUIRE(files::Replace(dir.File("shared.ini"), "new") == u"");
    CHECK(FileBytes(dir / "shared.ini") == "new");
    CHECK(AccessList(dir / "shared.ini") == before);
}

TEST_CASE("Replace keeps the file's named streams")
{
    TempFolder dir;
    PutFile(dir / "streams.ini", "old");
    // On a file system with named streams, the text after the colon names a stream of streams.ini,
    // not another file.
    PutFile(dir / "streams.ini:note", "kept");
    if (NamedStreams(dir / "streams.ini").empty()) {
        // Wine keeps "name:stream" as a file of its own, beside the file.
        MESSAGE("skipped: this file system keeps no named streams");
        return;
    }
    REQUIRE(files::Replace(dir.File("streams.ini"), "new") == u"");
    CHECK(FileBytes(dir / "streams.ini") == "new");
    CHECK(FileBytes(dir / "streams.ini:note") == "kept");
}

TEST_CASE("Replace of a file another program holds without sharing says so")
{
    TempFolder dir;
    PutFile(dir / "held.ini", "old");
    // The child opens the file with no sharing and keeps it open until it is killed.
    ChildProcess holder(ChildProcess::Beside("system_helper"), {"hold", (dir / "held.ini").string()});
    REQUIRE(holder.ReadLine() == "holding");
    // Read gives the same reason as Replace for a file held without sharing.
    CHECK(files::Read(dir.File("held.ini"), Limit).Error == u"another program has it open and does not share it");
    CHECK(files::Replace(dir.File("held.ini"), "new") == u"another program has it open and does not share it");
    holder.Kill();
    holder.Wait();
    // Even after the holder is gone, the refused save has left the content and the folder as they
    // were.
    CHECK(FileBytes(dir / "held.ini") == "old");
    CHECK(Names(dir.Path()) == std::vector<std::string>{"held.ini"});
}
#endif
