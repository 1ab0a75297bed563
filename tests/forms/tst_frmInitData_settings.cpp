// Where the data window's file is: a save with nothing to save makes no file, wherever
// Path points (even nowhere), and a settings store that is there but cannot be read is
// reported, naming it and why, instead of the window going on as if nothing were set.
#include "DataWindow.h"

#include "platform/settings/Settings.h"
#include "platform/system/Files.h"
#include "tests/app/UnreadableSettings.h"
#include "tests/support/Driver.h"
#include "tests/support/TextOutput.h"

using namespace data_window;

namespace {
bool Contains(const std::u16string& text, std::u16string_view part) { return text.find(part) != text.npos; }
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
