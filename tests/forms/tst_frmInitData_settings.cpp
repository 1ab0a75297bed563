// Where the data window's file is: a Path ending in a backslash and an empty one (the
// root folder of the current drive) load and save; a save with nothing to save makes no
// file, wherever Path points (even nowhere); a settings store or a profile file that is
// there but cannot be read is reported, naming it and why, instead of the window going on
// as if nothing were set, or as if the file were empty.
#include "DataWindow.h"

#include "platform/profile/ProfileText.h"
#include "platform/settings/Settings.h"
#include "platform/system/Files.h"
#include "platform/system/RuntimeError.h"
#include "tests/app/UnreadableSettings.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Driver.h"
#include "tests/support/TextOutput.h"

#include <functional>
#include <memory>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace data_window;

namespace {
bool Contains(const std::u16string& text, std::u16string_view part) { return text.find(part) != text.npos; }

Texts DataSection(const std::filesystem::path& file)
{
    return profile::ProfileFile(file.u16string(), sys::CodePage::Default(), profile::ProfileFile::PathStyle::Native)
        .SectionEntries(u"CustomFieldData");
}

// The user loads the fields, types over the second one's data and clicks OK: the window
// shows the file's fields, then saves them with the edit and ends, telling nothing.
void EditAndSave(const RecordingServices& services, const std::filesystem::path& file)
{
    frmInitData window;
    REQUIRE(Open(window));
    CHECK(GridColumn(window.MSFlexGrid1, 1) == Texts{u"Field Data", u"Harbor Light", u"1200 Wharf Road", u"Seaport"});
    EditDataCell(window, 2, u"Quay");
    ClickOk(window);
    CHECK(WaitUnloaded(window));
    CHECK(services.messages == Texts{});
    CHECK(services.ends == 1);
    CHECK(DataSection(file) == Texts{u"1=Harbor Light", u"2=Quay", u"3=Seaport"});
}
}  // namespace

TEST_SUITE("frmInitData: where the file is") {

TEST_CASE("OK with no fields and no file makes no file")
{
    Fixture fixture(std::nullopt);
    frmInitData window;
    REQUIRE(Open(window));
    CHECK(window.MSFlexGrid1.Rows() == 1);
    ClickOk(window);
    CHECK(WaitUnloaded(window));
    CHECK(fixture.services.messages == Texts{});
    CHECK(fixture.services.ends == 1);
    CHECK(Names(fixture.Folder()) == std::vector<std::string>{});
}

TEST_CASE("With no Path set, OK with no fields makes no file in the root folder")
{
    // The file is then "\Custom Fields.ini", in the root folder of the current drive.
    const std::filesystem::path root(sys::files::NativePath(u"\\Custom Fields.ini"));
    if (std::filesystem::exists(root)) {
        MESSAGE("skipped: there is a file ", root.string(), " already");
        return;
    }
    TemporarySettings settings;
    RecordingServices services;
    frmInitData window;
    REQUIRE(Open(window));
    CHECK(window.MSFlexGrid1.Rows() == 1);
    ClickOk(window);
    CHECK(WaitUnloaded(window));
    CHECK(services.messages == Texts{});
    CHECK_FALSE(std::filesystem::exists(root));
    std::error_code ignored;
    std::filesystem::remove(root, ignored);  // a fault leaves nothing behind
}

TEST_CASE("A Path ending in a backslash names its folder: the fields load and OK saves them there")
{
    TempFolder folder;
    PutFile(folder / FileName, ThreeFields);
    TemporarySettings settings({{u"Path", folder.Path().u16string() + u"\\"}});
    RecordingServices services;
    EditAndSave(services, folder / FileName);
    CHECK(Names(folder.Path()) == std::vector<std::string>{FileName});
}

TEST_CASE("With no Path set, the file in the root folder of the current drive loads, and OK saves it")
{
#ifndef _WIN32
    MESSAGE("skipped: the root folder of this system is no test's to write in");
#else
    // The current folder is one on the drive of the temporary folder: in the test's own
    // Wine prefix, its own drive C:.
    TempFolder folder;
    wchar_t saved[MAX_PATH];
    REQUIRE(GetCurrentDirectoryW(MAX_PATH, saved) > 0);
    REQUIRE(SetCurrentDirectoryW(folder.Path().wstring().c_str()));
    const std::filesystem::path root = folder.Path().root_path();
    const std::filesystem::path file = root / FileName;
    const auto namesBefore = Names(root);
    if (std::filesystem::exists(file)) {
        MESSAGE("skipped: there is a file ", file.string(), " already");
    } else if (std::ofstream(file, std::ios::binary) << ThreeFields; FileBytes(file) != ThreeFields) {
        MESSAGE("skipped: the root folder ", root.string(), " takes no file here");
    } else {
        TemporarySettings settings;
        RecordingServices services;
        EditAndSave(services, file);
        auto expected = namesBefore;
        expected.push_back(FileName);
        std::sort(expected.begin(), expected.end());
        CHECK(Names(root) == expected);  // and no temporary file left beside it
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    SetCurrentDirectoryW(saved);
#endif
}

TEST_CASE("A profile file that is there but cannot be read is reported as the window loads, and nothing shows")
{
    // Taken for an empty file, it would show no fields, and OK would delete the data the
    // user has.
    struct Case {
        const char* name;
        std::function<bool(const Fixture&)> make;  // false: this system cannot show it
        std::u16string reason;
    };
    std::unique_ptr<ChildProcess> holder;
    std::vector<Case> cases = {
        {"a folder in its place", [](const Fixture& f) { return std::filesystem::create_directory(f.File()); },
         u"a folder of that name stands in its place"},
        {"larger than a profile file may be",
         [](const Fixture& f) {
             f.Write(ThreeFields);  // sparse: its size is all it has
             std::filesystem::resize_file(f.File(), std::uintmax_t(profile::ProfileText::MaxFileBytes) + 1);
             return true;
         },
         u"it is 16777217 bytes long"},
#ifdef _WIN32
        {"held open by another program without sharing",
         [&](const Fixture& f) {
             f.Write(ThreeFields);
             holder = std::make_unique<ChildProcess>(ChildProcess::Beside("system_helper"),
                                                     std::vector<std::string>{"hold", f.File().string()});
             return holder->ReadLine() == "holding";
         },
         u"another program has it open and does not share it"},
#else
        {"a FIFO", [](const Fixture& f) { return ::mkfifo(f.File().c_str(), 0600) == 0; }, u"it is not an ordinary file"},
        {"no permission to read it",
         [](const Fixture& f) {
             f.Write(ThreeFields);
             std::filesystem::permissions(f.File(), std::filesystem::perms::owner_write);
             return f.Contents() == "<no file>";  // root reads it all the same
         },
         u"Permission denied"},
#endif
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        Fixture fixture(std::nullopt);
        if (!c.make(fixture)) {
            MESSAGE("skipped: this system cannot show a file that is ", c.name);
            continue;
        }
        frmInitData window;
        window.Show();  // loads as the modal show does, and leaves a window that loads to the test
        REQUIRE(fixture.services.reported.has_value());
        const std::u16string report = fixture.services.reported->Description();
        CHECK(fixture.services.reported->Number() == sys::RuntimeError::PathFileAccess);
        CHECK_MESSAGE(Contains(report, sys::files::NativePath(fixture.File().u16string())), sys::Utf8(report));
        CHECK_MESSAGE(Contains(report, c.reason), sys::Utf8(report));
        CHECK_FALSE(window.IsLoaded());
        CHECK_FALSE(drive::NativeVisible(window));
        if (holder) {
            holder->Kill();
            holder->Wait();
            holder.reset();
            CHECK(Escaped(fixture.Contents()) == Escaped(ThreeFields));
        }
    }
}

TEST_CASE("A settings store that cannot be read is reported as the window loads, and nothing shows")
{
    for (const UnreadableStore& store : UnreadableStores()) {
        const std::string name = store.Name;
        CAPTURE(name);
        TemporarySettings settings;
        if (!store.Make(settings)) {
            MESSAGE("skipped: this system cannot show a store that is ", name);
            continue;
        }
        RecordingServices services;
        frmInitData window;
        window.ShowModal();  // returns at once: the load failed
        REQUIRE(services.reported.has_value());
        const std::u16string report = services.reported->Description();
        CHECK(services.reported->Number() == settings::UnreadableStore);
        CHECK_MESSAGE(Contains(report, settings::StoreLocation(u"QRVN")), sys::Utf8(report));
        CHECK_MESSAGE(Contains(report, store.Reason), sys::Utf8(report));
        CHECK_FALSE(window.IsLoaded());
        CHECK_FALSE(drive::NativeVisible(window));
    }
}

TEST_CASE("A settings store that cannot be read when OK reads Path again is reported, and nothing is written")
{
    for (const UnreadableStore& store : UnreadableStores()) {
        const std::string name = store.Name;
        CAPTURE(name);
        Fixture fixture(ThreeFields);
        frmInitData window;
        REQUIRE(Open(window));
        EditDataCell(window, 2, u"Quay");
        if (!store.Make(fixture.Settings())) {
            MESSAGE("skipped: this system cannot show a store that is ", name);
            drive::CloseByTitleBar(window);
            continue;
        }
        ClickOk(window);
        REQUIRE(drive::WaitFor([&] { return fixture.services.reported.has_value(); }));
        const std::u16string report = fixture.services.reported->Description();
        CHECK(fixture.services.reported->Number() == settings::UnreadableStore);
        CHECK_MESSAGE(Contains(report, settings::StoreLocation(u"QRVN")), sys::Utf8(report));
        CHECK_MESSAGE(Contains(report, store.Reason), sys::Utf8(report));
        CHECK(Escaped(fixture.Contents()) == Escaped(ThreeFields));
        CHECK(fixture.services.messages == Texts{});
        drive::CloseByTitleBar(window);
    }
}

}  // TEST_SUITE
