// The start-instructions window: the picture and the line of text the setting
// DIZuduzInterface chooses, the type mismatch of a setting that is no truth value, the
// ways out, and the layout.
#include "forms/start_options/frmStartOpt.h"
#include "platform/ui/Topmost.h"

#include "tests/platform/ui/UiOutput.h"
#include "tests/support/Doctest.h"
#include "tests/support/Driver.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/TemporarySettings.h"

#include <functional>
#include <memory>
#include <optional>

namespace {

// Shows the window modally and, once it shows, acts on it from inside the modal loop. A
// window still loaded a few seconds after `act` is unloaded, so that a fault shows as a
// failure and not as a hang.
void ShowModalAndThen(frmStartOpt& window, const std::function<void()>& act)
{
    // ShowModal may return without a loop; the posted call then comes later and must find
    // nothing to do.
    const auto running = std::make_shared<bool>(true);
    drive::Post([&window, act, running] {
        if (!*running)
            return;
        // Nothing here may throw: the call runs inside the window system's event loop.
        CHECK(drive::WaitFor([&window] { return drive::NativeVisible(window); }));
        act();
        if (!drive::WaitFor([&window] { return !window.IsLoaded(); })) {
            FAIL_CHECK("the window is still loaded");
            window.Unload();
        }
    });
    window.ShowModal();
    *running = false;
}

void ClickOk(frmStartOpt& window)
{
    const ui::PixelRect r = drive::NativeBounds(window.Command1);
    drive::Click(window.Command1, r.Width / 2, r.Height / 2);
}

}  // namespace

TEST_SUITE("frmStartOpt") {

TEST_CASE("The picture and the text follow the setting")
{
    struct Case {
        std::optional<std::u16string> stored;  // none: no value stored
        bool toolsMenu;
    };
    const Case cases[] = {
        {std::nullopt, false}, {u"True", true}, {u"true", true}, {u"False", false},
        {u"0", false},         {u"1", true},    {u"-1", true},
    };
    for (const Case& c : cases) {
        const std::u16string stored = c.stored.value_or(u"<missing>");
        CAPTURE(stored);
        const auto settings = c.stored ? std::make_unique<TemporarySettings>(
                                             std::initializer_list<TemporarySettings::Value>{{u"DIZuduzInterface", *c.stored}})
                                       : std::make_unique<TemporarySettings>();
        RecordingServices services;
        frmStartOpt window;
        ShowModalAndThen(window, [&] {
            CHECK(drive::NativeVisible(window.Image1) == !c.toolsMenu);
            CHECK(drive::NativeVisible(window.Image2) == c.toolsMenu);
            CHECK(window.Label1.Caption()
                  == (c.toolsMenu ? u"Start Quorvane Through The Excel Tools Menu!"
                                  : u"Start Quorvane Through The Excel Main Toolbar!"));
            CHECK(ui::IsTopmost(window.hWnd()));
            CHECK(services.beeps == 1);
            ClickOk(window);
        });
        CHECK(services.ends == 1);
        CHECK_FALSE(services.reported);
    }
}

TEST_CASE("A setting that is no truth value is a type mismatch naming it, and nothing shows")
{
    TemporarySettings settings({{u"DIZuduzInterface", u"yes"}});
    RecordingServices services;
    frmStartOpt window;
    window.ShowModal();
    REQUIRE(services.reported.has_value());
    CHECK(services.reported->Number() == 13);
    CHECK(services.reported->Description().find(u"DIZuduzInterface") != std::u16string::npos);
    CHECK(services.reported->Description().find(u"\"yes\"") != std::u16string::npos);
    CHECK_FALSE(window.IsLoaded());
    CHECK_FALSE(drive::NativeVisible(window));
}

TEST_CASE("OK, Escape and the title-bar close each close the window")
{
    enum class Way { OkClicked, Escape, TitleBarClose };
    for (const Way way : {Way::OkClicked, Way::Escape, Way::TitleBarClose}) {
        CAPTURE(int(way));
        TemporarySettings settings;
        RecordingServices services;
        frmStartOpt window;
        ShowModalAndThen(window, [&] {
            window.Command1.SetFocus();
            CHECK(drive::WaitFor([&] { return window.Command1.HasFocus(); }));
            if (way == Way::OkClicked)
                ClickOk(window);
            else if (way == Way::Escape)
                drive::Key(ui::vbKeyEscape);
            else
                drive::CloseByTitleBar(window);
        });
        CHECK_FALSE(drive::NativeVisible(window));
        CHECK_FALSE(window.IsLoaded());
        // OK ends the program itself; after the close button, Main ends it.
        CHECK(services.ends == (way == Way::TitleBarClose ? 0 : 1));
    }
}

TEST_CASE("Layout")
{
    TemporarySettings settings;
    RecordingServices services;
    frmStartOpt window;
    CHECK(drive::NativeClientSize(window) == ui::PixelSize{397, 350});  // 5955 x 5250 twips
    CHECK(window.Caption() == u"");
    CHECK(drive::NativeBounds(window.Image1) == ui::PixelRect{0, 0, 396, 258});
    CHECK(drive::NativeBounds(window.Image2) == drive::NativeBounds(window.Image1));
    CHECK(drive::NativeBounds(window.Label1) == ui::PixelRect{8, 267, 377, 52});
    CHECK(drive::NativeBounds(window.Command1) == ui::PixelRect{166, 320, 65, 21});
    CHECK(window.Command1.Caption() == u"OK");
    CHECK(window.Command1.Cancel());
    CHECK(window.Label1.TabIndex() == 0);
    CHECK(window.Command1.TabIndex() == 1);
    CHECK(window.Label1.FontObject() == ui::Font{u"Tahoma", 14.25, true, false});
    CHECK(window.Label1.Alignment() == 2);
    CHECK(window.Label1.ForeColor() == 0xFF0000u);  // pure blue: red in the low byte, blue in the high

    REQUIRE(drive::ShowAndActivate(window));
    // An empty caption shows empty, and the window shows no icon.
    CHECK(drive::NativeCaption(window) == u"");
    CHECK(drive::NativeIconSizes(window) == std::vector<int>{});
}

}  // TEST_SUITE
