// Profile files on the disk: each write replaces the file in one step, keeps its
// permissions or attributes, and when it cannot be made says why, leaving the file and its
// folder as they were; a file that cannot be read is never taken for an empty one.
#include "platform/profile/ProfileCache.h"
#include "platform/profile/ProfileText.h"
#include "platform/system/Files.h"
#include "platform/system/RuntimeError.h"
#include "tests/platform/profile/ProfileFixture.h"
#include "tests/support/ChildProcess.h"

#include <functional>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// Each value is one way of setting up the disk so that a write cannot be made. The switch below
// builds the setup from it. ReadOnlyFolder is only added off Windows and HeldOpen only on Windows.
enum class Obstacle { MissingFolder, FolderIsAFile, FolderInPlace, ReadOnlyFile, ReadOnlyFolder, HeldOpen };

// One row of the failure table: a label for CAPTURE, the setup to build, and a phrase the reason
// must contain. Every reason must also contain the full file path.
struct FailCase {
    const char* name;
    Obstacle obstacle;
    std::u16string reason;  // part of the reason given
};
}  // namespace

TEST_CASE("A write that cannot be made says why and leaves the file as it was")
{
    // These four rows run on every platform; the rows added below depend on the platform.
    std::vector<FailCase> cases = {
        {"missing folder", Obstacle::MissingFolder, u"does not exist"},
        {"folder named is a file", Obstacle::FolderIsAFile, u"is a file, not a folder"},
        {"folder in the file's place", Obstacle::FolderInPlace, u"a folder of that name"},
        {"read-only file", Obstacle::ReadOnlyFile, u"read-only"},
    };
#ifdef _WIN32
    // A helper process keeps the file open without sharing, so replacing it must fail.
    cases.push_back({"file held open without sharing", Obstacle::HeldOpen, u"does not share it"});
#else
    // The expected phrase is the system's usual text for a permission error (EACCES).
    if (::geteuid() != 0)  // root may create files in a read-only folder
        cases.push_back({"read-only folder", Obstacle::ReadOnlyFolder, u"Permission denied"});
#endif
    // The ProfileFolder is declared inside the loop, so each case gets its own, and a permission
    // change in one case cannot reach the next.
    for (const FailCase& c : cases) {
        CAPTURE(c.name);
        ProfileFolder f;
        const std::string content = "; keep me\r\n[s]\r\nk=1\r\n";
        // By default the write goes to the fixture's file. Cases that move the file also move
        // folder, so that the name snapshot looks where a leftover temporary file would appear.
        std::filesystem::path folder = f.Dir.Path();
        std::filesystem::path file = f.Disk();
        std::unique_ptr<ChildProcess> holder;
        switch (c.obstacle) {
        case Obstacle::MissingFolder:
            // "absent" is never created, so the file's parent folder does not exist. folder stays
            // the fixture folder, the nearest one that exists.
            file = f.Disk("absent") / "test.ini";
            break;
        case Obstacle::FolderIsAFile:
            // The setting Path names a file: the profile file would be inside it.
            PutFile(f.Disk("Quorvane"), content);
            file = f.Disk("Quorvane") / "Custom Fields.ini";
            break;
        case Obstacle::FolderInPlace:
            // A directory is created at the file's own path, so the path exists but is not a file.
            std::filesystem::create_directory(file);
            break;
        case Obstacle::ReadOnlyFile:
            PutFile(file, content);
            // perms::all is 0777, and removing the three write bits leaves 0555. Worked: 0777 &
            // ~0222 = 0555.
            std::filesystem::permissions(file, std::filesystem::perms::all & ~std::filesystem::perms::owner_write
                                                   & ~std::filesystem::perms::group_write
                                                   & ~std::filesystem::perms::others_write);
            break;
        case Obstacle::ReadOnlyFolder:
            folder = f.Disk("locked");
            file = folder / "test.ini";
            std::filesystem::create_directory(folder);
            PutFile(file, content);
            // The folder becomes 0500: its entries can be listed and entered but not created or
            // renamed. The file inside stays writable, so the failure can only come from the
            // folder.
            std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            break;
        case Obstacle::HeldOpen:
            PutFile(file, content);
            break;
        }
        // Both snapshots are taken before the helper starts holding the file, so reading the bytes
        // is not blocked by it.
        const std::string before = FileBytes(file);
        // For MissingFolder this lists the fixture folder, since "absent" has no listing.
        const auto namesBefore = Names(folder);
        if (c.obstacle == Obstacle::HeldOpen) {
            holder = std::make_unique<ChildProcess>(ChildProcess::Beside("system_helper"),
                                                    std::vector<std::string>{"hold", file.string()});
            // Waiting for the helper's "holding" line makes sure the file is held before any write
            // is tried.
            REQUIRE(holder->ReadLine() == "holding");
        }

        const profile::ProfileFile ini = Ini(file.u16string());
        // Both writes are tried on the same ProfileFile; ReplaceSection gets one entry, 1=x.
        std::vector<profile::WriteResult> results{ini.WriteValue(u"s", u"k", u"2"),
                                                  ini.ReplaceSection(u"s", {{u"1", u"x"}})};
        // With no file there is no section to delete, and no failure.
        if (c.obstacle != Obstacle::MissingFolder && c.obstacle != Obstacle::FolderIsAFile) {
            results.push_back(ini.DeleteSection(u"s"));
            results.push_back(ini.DeleteKey(u"s", u"k"));
        }
        // Every result must fail, and its reason must name the file by its full path and include
        // the case's phrase.
        for (const profile::WriteResult& result : results) {
            CHECK_FALSE(result.Ok());
            CHECK(Contains(result.Reason(), file.u16string()));
            CHECK(Contains(result.Reason(), c.reason));
        }
        // The helper is killed and reaped before the checks below, so that FileBytes can read the
        // file again.
        if (holder) {
            holder->Kill();
            holder->Wait();
        }
        // The same bytes and the same folder listing as before mean there was no partial write and
        // no stray temporary file.
        CHECK(FileBytes(file) == before);
        CHECK(Names(folder) == namesBefore);
    }
}

TEST_CASE("A file that is there but cannot be read is an error naming it and why, never an empty file")
{
    // One unreadable file: a label, a maker that puts the obstacle at the file's path, and the
    // exact reason phrase.
    struct Case {
        const char* name;
        std::function<bool(const std::filesystem::path&)> make;  // false: this system cannot show it
        std::u16string reason;
    };
    const std::string content = "[s]\r\nk=1\r\n";
    std::vector<Case> cases = {
        {"a folder in its place", [](const auto& file) { return std::filesystem::create_directory(file); },
         u"a folder of that name stands in its place"},
        {"larger than a profile file may be",
         [&](const auto& file) {
             PutFile(file, content);  // sparse: its size is all it has
             // One byte over ProfileText::MaxFileBytes. The expected reason names 16777216 as the
             // limit, so the file is 16777217 bytes.
             std::filesystem::resize_file(file, std::uintmax_t(profile::ProfileText::MaxFileBytes) + 1);
             return true;
         },
         u"it is 16777217 bytes long, larger than the 16777216 bytes this program reads of such a file"},
#ifndef _WIN32
        {"a FIFO", [](const auto& file) { return ::mkfifo(file.c_str(), 0600) == 0; }, u"it is not an ordinary file"},
        {"no permission to read it",
         [&](const auto& file) {
             PutFile(file, content);
             // Only owner write (0200) is left, so the owner can no longer read the file.
             std::filesystem::permissions(file, std::filesystem::perms::owner_write);
             return FileBytes(file) == "<no file>";  // root reads it all the same
         },
         u"Permission denied"},
#endif
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        ProfileFolder f;
        // A case this system cannot build is reported with MESSAGE and skipped instead of failed.
        if (!c.make(f.Disk())) {
            MESSAGE("skipped: this system cannot show a file that is ", c.name);
            continue;
        }
        const profile::ProfileFile ini = Ini(f.Path());
        // The exact description every read must give: Cannot read "<path>": <reason>.
        const std::u16string why = u"Cannot read \"" + f.Path() + u"\": " + c.reason + u".";
        // Each of the three readers runs on its own. Each must throw a RuntimeError numbered
        // PathFileAccess, and must not return the empty results a missing file gives.
        for (const std::function<void()>& read : std::vector<std::function<void()>>{
                 [&] { (void)ini.Value(u"s", u"k"); }, [&] { (void)ini.CountEntries(u"s"); },
                 [&] { (void)ini.SectionEntries(u"s"); }}) {
            try {
                read();
                // This line is reached only when read() returns without throwing.
                FAIL_CHECK("the read raised no error");
            } catch (const sys::RuntimeError& e) {
                CHECK(e.Number() == sys::RuntimeError::PathFileAccess);
                CHECK(e.Description() == why);
            }
        }
        const auto names = Names(f.Dir.Path());
        // The writes must fail as well, naming the path and the reason. ReplaceSection gets no
        // entries here.
        for (const profile::WriteResult& result : {ini.ReplaceSection(u"s", {}), ini.DeleteSection(u"s"),
                                                   ini.WriteValue(u"s", u"k", u"2")}) {
            CHECK_FALSE(result.Ok());
            CHECK(Contains(result.Reason(), f.Path()));
            CHECK(Contains(result.Reason(), c.reason));
        }
        // An unchanged listing means that no failed write left a temporary file.
        CHECK(Names(f.Dir.Path()) == names);
    }
}

#ifdef _WIN32
TEST_CASE("A file another program holds without sharing is an error when read, never an empty file")
{
    ProfileFolder f;
    PutFile(f.Disk(), "[s]\r\nk=1\r\n");
    // The helper opens the file without sharing it with other programs.
    ChildProcess holder(ChildProcess::Beside("system_helper"), {"hold", f.Disk().string()});
    // Reading starts only after the helper reports that it holds the file.
    REQUIRE(holder.ReadLine() == "holding");
    try {
        (void)Ini(f.Path()).CountEntries(u"s");
        FAIL_CHECK("the read raised no error");
    } catch (const sys::RuntimeError& e) {
        CHECK(e.Number() == sys::RuntimeError::PathFileAccess);
        CHECK(e.Description()
              == u"Cannot read \"" + f.Path() + u"\": another program has it open and does not share it.");
    }
    // The helper is killed and reaped so that no process keeps the file open after the test.
    holder.Kill();
    holder.Wait();
}
#endif

TEST_CASE("The reason names the file and what stood in the way, in words")
{
    ProfileFolder f;
    PutFile(f.Disk("Quorvane"), "a file");
    // "Quorvane" is a plain file, so "Custom Fields.ini" would have to lie inside a file.
    const std::u16string file = f.Path("Quorvane") + u"/Custom Fields.ini";
    // The whole reason is compared. The file is shown through NativePath, and the folder that
    // stood in the way is shown as f.Path gave it.
    CHECK(Ini(file).WriteValue(u"s", u"k", u"v").Reason()
          == u"Cannot write \"" + sys::files::NativePath(file) + u"\": \"" + f.Path("Quorvane")
                 + u"\" is a file, not a folder.");
}

TEST_CASE("A write replaces the file by a new one and leaves no other file")
{
    ProfileFolder f;
    PutFile(f.Disk(), "[s]\r\nk=1\r\n");
    // StampOf can come back empty, so REQUIRE guards each dereference of Index.
    const auto before = sys::files::StampOf(f.Path());
    REQUIRE(before);
    CHECK(Ini(f.Path()).WriteValue(u"s", u"k", u"2").Ok());
    const auto after = sys::files::StampOf(f.Path());
    REQUIRE(after);
    CHECK(after->Index != before->Index);  // a new file, renamed over the old one
    // Only test.ini is left, so the file used for the replacement did not stay behind.
    CHECK(Names(f.Dir.Path()) == std::vector<std::string>{"test.ini"});
    CHECK(FileBytes(f.Disk()) == "[s]\r\nk=2\r\n");
}

#ifdef _WIN32
TEST_CASE("A write keeps the file's attributes")
{
    ProfileFolder f;
    PutFile(f.Disk(), "[s]\r\nk=1\r\n");
    const std::wstring path = f.Disk().wstring();
    // Only HIDDEN is set before the write.
    REQUIRE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
    CHECK(Ini(f.Path()).WriteValue(u"s", u"k", u"2").Ok());
    // After the write the file has HIDDEN plus ARCHIVE. ARCHIVE is the bit the system sets on a
    // file that has been written, and HIDDEN shows the attribute was kept.
    CHECK(GetFileAttributesW(path.c_str()) == (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
}
#else
TEST_CASE("A write keeps the file's permissions; a new file gets the usual ones")
{
    ProfileFolder f;
    PutFile(f.Disk(), "[s]\r\nk=1\r\n");
    ::chmod(f.Disk().c_str(), 0640);
    CHECK(Ini(f.Path()).WriteValue(u"s", u"k", u"2").Ok());
    struct stat st;
    REQUIRE(::stat(f.Disk().c_str(), &st) == 0);
    // Masking with 07777 also requires the set-id and sticky bits to be clear.
    CHECK((st.st_mode & 07777) == 0640);

    CHECK(Ini(f.Path("new.ini")).WriteValue(u"s", u"k", u"v").Ok());
    // The umask can only be read by setting it, so it is set to 0 and at once put back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    REQUIRE(::stat(f.Disk("new.ini").c_str(), &st) == 0);
    // Worked: with a mask of 022, 0666 & ~022 = 0644.
    CHECK((st.st_mode & 0777) == (0666 & ~mask));
}

TEST_CASE("A disk that fills up in the middle of a write keeps the old file")
{
    // Made with a file size limit: the old file must stay and the half-written new one
    // must go.
    ProfileFolder f;
    const std::string content = "[s]\r\nk=1\r\n";
    PutFile(f.Disk(), content);
    struct rlimit old;
    REQUIRE(::getrlimit(RLIMIT_FSIZE, &old) == 0);
    // By default SIGXFSZ ends the process when a write passes the size limit. Ignoring it makes
    // the write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit drops to 4096 bytes, well under the 100000-character value; the hard
    // limit is left alone, so the old limit can be restored.
    small.rlim_cur = 4096;
    REQUIRE(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    const profile::WriteResult result = Ini(f.Path()).WriteValue(u"s", u"k", std::u16string(100000, u'x'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    CHECK_FALSE(result.Ok());
    CHECK(Contains(result.Reason(), f.Path()));
    // The old bytes and the lone test.ini show that the half-written file was removed and the old
    // one kept.
    CHECK(FileBytes(f.Disk()) == content);
    CHECK(Names(f.Dir.Path()) == std::vector<std::string>{"test.ini"});
}
#endif

TEST_CASE("Reads of an unchanged file parse it once; our own write is seen at once")
{
    ProfileFolder f;
    // Section [s] gets keys 1 to 50 with the values v1 to v50.
    std::string content = "[s]\r\n";
    for (int i = 1; i <= 50; ++i)
        content += std::to_string(i) + "=v" + std::to_string(i) + "\r\n";
    PutFile(f.Disk(), content);
    const profile::ProfileFile ini = Ini(f.Path());
    CHECK(ini.CountEntries(u"s") == 50);
    // ParseCount is sampled only after the first read, which has parsed the file.
    const int parses = profile::ProfileCache::ParseCount();
    for (int i = 1; i <= 50; ++i)
        CHECK(ini.Value(u"s", sys::Number(i)) == u"v" + sys::Number(i));
    // Fifty lookups on the unchanged file must add no parse.
    CHECK(profile::ProfileCache::ParseCount() == parses);

    CHECK(ini.WriteValue(u"s", u"7", u"seven").Ok());
    CHECK(ini.Value(u"s", u"7") == u"seven");
}

TEST_CASE("In a read scope, a file read again in another code page leaves the view of the other files alone")
{
    ProfileFolder f;
    PutFile(f.Disk("a.ini"), "[s]\r\nk=a\r\n");
    PutFile(f.Disk("b.ini"), "[s]\r\nk=b\r\n");
    // The ReadScope lives to the end of the test, so every read below happens inside it.
    const profile::ProfileCache::ReadScope load;
    CHECK(Ini(f.Path("a.ini")).Value(u"s", u"k") == u"a");
    CHECK(Ini(f.Path("b.ini")).Value(u"s", u"k") == u"b");
    // b.ini changes on disk after it has been read within the scope.
    PutFile(f.Disk("b.ini"), "[s]\r\nk=changed\r\n");
    // a.ini is read again through a ProfileFile made with "UTF-8".
    CHECK(profile::ProfileFile(f.Path("a.ini"), "UTF-8").Value(u"s", u"k") == u"a");
    // Within the scope, b.ini still gives the view read earlier, even after a.ini was read again
    // in another code page.
    CHECK(Ini(f.Path("b.ini")).Value(u"s", u"k") == u"b");
    CHECK(Ini(f.Path("a.ini")).Value(u"s", u"k") == u"a");
}

TEST_CASE("The cache notices a file rewritten in place with the same size")
{
    // Another program rewrites the file in place: same size, same file, other content and
    // another modification time.
    ProfileFolder f;
    PutFile(f.Disk(), "[s]\r\nk=aaaa\r\n");
    const profile::ProfileFile ini = Ini(f.Path());
    CHECK(ini.Value(u"s", u"k") == u"aaaa");
    const auto before = sys::files::StampOf(f.Path());
    {
        // The file is opened for reading and writing without truncation, so the same file is
        // rewritten in place.
        std::fstream file(f.Disk(), std::ios::in | std::ios::out | std::ios::binary);
        // "aaaa" starts at offset 7: "[s]\r\n" is 5 bytes and "k=" is 2 more.
        file.seekp(7);
        file.write("bbbb", 4);
    }
    // Moving the modification time 60 seconds ahead makes the stamp differ in time, while the file
    // and its size stay the same.
    std::filesystem::last_write_time(f.Disk(), std::filesystem::last_write_time(f.Disk()) + std::chrono::seconds(60));
    const auto after = sys::files::StampOf(f.Path());
    REQUIRE(before);
    REQUIRE(after);
    // Same index and same size, so only the time can tell the cache that the file changed.
    CHECK(after->Index == before->Index);
    CHECK(after->Size == before->Size);
    CHECK(ini.Value(u"s", u"k") == u"bbbb");
}
