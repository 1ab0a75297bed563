// File access: whole-file reads, stamps that tell states apart, and replacement in one
// step that reports why it could not be made and leaves no temporary file behind.
#include "platform/system/Files.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TextOutput.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace files = sys::files;

namespace {
unsigned long OwnProcess()
{
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return (unsigned long)::getpid();
#endif
}
}  // namespace

TEST_CASE("Read gives the file's bytes exactly; Missing when there is none; why it cannot read")
{
    TempFolder dir;
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    PutFile(dir / "all.bin", all + "\r\n\n\r");
    const files::Content read = files::Read(dir.File("all.bin"));
    CHECK(read.Status == files::ReadStatus::Read);
    CHECK(read.Bytes == all + "\r\n\n\r");
    CHECK(read.Stamp.Size == 260);

    CHECK(files::Read(dir.File("none.ini")).Status == files::ReadStatus::Missing);
    CHECK(files::Read(dir.File("no/such/folder.ini")).Status == files::ReadStatus::Missing);
    PutFile(dir / "file", "x");
    CHECK(files::Read(dir.File("file/below.ini")).Status == files::ReadStatus::Missing);

    std::filesystem::create_directory(dir / "folder.ini");
    const files::Content folder = files::Read(dir.File("folder.ini"));
    CHECK(folder.Status == files::ReadStatus::Failed);
    CHECK(folder.Error == u"a folder of that name stands in its place");
}

TEST_CASE("A stamp is there for an ordinary file only and changes with its content")
{
    TempFolder dir;
    CHECK_FALSE(files::StampOf(dir.File("none.ini")));
    CHECK_FALSE(files::StampOf(dir.Path().u16string()));
    PutFile(dir / "a.ini", "one");
    const auto before = files::StampOf(dir.File("a.ini"));
    REQUIRE(before);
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
    CHECK(files::Replace(dir.File("new.ini"), std::string("a\0b", 3)) == u"");
    CHECK(FileBytes(dir / "new.ini") == std::string("a\0b", 3));
    CHECK(files::Replace(dir.File("new.ini"), "") == u"");
    CHECK(FileBytes(dir / "new.ini") == "");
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
    const Case cases[] = {
        {"absent/x.ini", u"the folder \"" + dir.File("absent") + u"\" does not exist"},
        {"absent/deeper/x.ini", u"the folder \"" + (dir / "absent/deeper").u16string() + u"\" does not exist"},
        {"file.txt/x.ini", u"\"" + dir.File("file.txt") + u"\" is a file, not a folder"},
        {"file.txt/deeper/x.ini", u"\"" + dir.File("file.txt") + u"\" is a file, not a folder"},
        {"folder.ini", u"a folder of that name stands in its place"},
        {"locked.ini", u"the file is read-only"},
    };
    const auto names = Names(dir.Path());
    for (const Case& c : cases) {
        CAPTURE(c.file);
        CHECK(files::Replace((dir / c.file).u16string(), "new") == c.reason);
    }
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
    ended.Kill();
    ended.Wait();
    ChildProcess running(ChildProcess::Beside("system_helper"), {"wait"});
    REQUIRE(running.ReadLine() == "waiting");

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
    std::sort(expected.begin(), expected.end());
    CHECK(Names(dir.Path()) == expected);
}

TEST_CASE("NativePath: a backslash separates folders, as on Windows")
{
#ifdef _WIN32
    CHECK(files::NativePath(u"C:\\a\\b.ini") == u"C:\\a\\b.ini");
#else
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
    CHECK(GetFileAttributesW(path.c_str()) == (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE));
    CHECK(FileBytes(dir / "hidden.ini") == "new");

    REQUIRE(files::Replace(dir.File("plain.ini"), "new") == u"");
    CHECK(GetFileAttributesW((dir / "plain.ini").wstring().c_str()) == FILE_ATTRIBUTE_ARCHIVE);
}

TEST_CASE("Replace of a file another program holds without sharing says so")
{
    TempFolder dir;
    PutFile(dir / "held.ini", "old");
    ChildProcess holder(ChildProcess::Beside("system_helper"), {"hold", (dir / "held.ini").string()});
    REQUIRE(holder.ReadLine() == "holding");
    CHECK(files::Read(dir.File("held.ini")).Error == u"another program has it open and does not share it");
    CHECK(files::Replace(dir.File("held.ini"), "new") == u"another program has it open and does not share it");
    holder.Kill();
    holder.Wait();
    CHECK(FileBytes(dir / "held.ini") == "old");
    CHECK(Names(dir.Path()) == std::vector<std::string>{"held.ini"});
}
#endif
