// Start-up: the command line picks the window; a second copy ends at once while a killed
// one blocks nothing; an error reaching the top, or a settings store that cannot be read,
// is reported and ends the real program with a non-zero status.
#include "UnreadableSettings.h"

#include "app/modMain.h"
#include "forms/custom_fields/frmInitData.h"
#include "forms/start_options/frmStartOpt.h"
#include "platform/settings/Settings.h"
#include "platform/system/Text.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Doctest.h"
#include "tests/support/Driver.h"
#include "tests/support/Files.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/TemporarySettings.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

// The built program, QRVN_EXECUTABLE_RELATIVE naming it from this test program's folder
// (which Wine sees under another name than the build does).
std::filesystem::path Program()
{
    return (ChildProcess::Beside("tst_modMain").parent_path() / QRVN_EXECUTABLE_RELATIVE).lexically_normal();
}

// The runs of the real program keep their lock in a folder of the test's own.
class RuntimeFolder {
public:
    RuntimeFolder()
    {
#ifndef _WIN32
        if (const char* previous = std::getenv("XDG_RUNTIME_DIR"))
            previous_ = previous;
        // The user's alone, as the session manager makes it.
        std::filesystem::permissions(folder_.Path(), std::filesystem::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", folder_.Path().c_str(), 1);
#endif
    }
    ~RuntimeFolder()
    {
#ifndef _WIN32
        if (previous_)
            ::setenv("XDG_RUNTIME_DIR", previous_->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
#endif
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    TempFolder folder_;
    std::optional<std::string> previous_;
};

#ifdef _WIN32
struct MessageBoxSearch {
    DWORD Process;
    HWND Box = nullptr;
};

// A visible dialog-class window of the process searched for: the message box it shows.
BOOL CALLBACK FindMessageBox(HWND window, LPARAM search)
{
    auto& s = *reinterpret_cast<MessageBoxSearch*>(search);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t kind[16] = {};
    GetClassNameW(window, kind, 16);
    if (process != s.Process || !IsWindowVisible(window) || std::wstring(kind) != L"#32770")
        return TRUE;
    s.Box = window;
    return FALSE;
}

// Each child window's text, one line each.
BOOL CALLBACK AppendWindowText(HWND child, LPARAM text)
{
    wchar_t line[1024] = {};
    const int n = GetWindowTextW(child, line, 1024);
    *reinterpret_cast<std::string*>(text) +=
        sys::Utf8(std::u16string(reinterpret_cast<const char16_t*>(line), std::size_t(n))) + "\n";
    return TRUE;
}
#endif

// What the program reports as it ends with a run-time error: on Windows the text of the
// message box it shows (closed here with its OK button) and what it writes on standard
// error; elsewhere, with no screen to show a box on, standard error alone.
std::string ErrorReport(ChildProcess& run)
{
    std::string report;
#ifdef _WIN32
    MessageBoxSearch search{DWORD(run.Id())};
    for (int i = 0; i < 200 && !search.Box; ++i) {
        EnumWindows(FindMessageBox, reinterpret_cast<LPARAM>(&search));
        if (!search.Box)
            Sleep(50);
    }
    if (search.Box) {
        EnumChildWindows(search.Box, AppendWindowText, reinterpret_cast<LPARAM>(&report));
        PostMessageW(search.Box, WM_COMMAND, IDOK, 0);
    } else {
        FAIL_CHECK("the program showed no message box");
    }
#endif
    if (!run.WaitFor(20000))
        run.Kill();
    return report + run.ReadAll();
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != text.npos; }

}  // namespace

TEST_SUITE("modMain") {

TEST_CASE("The command line picks the window")
{
    struct Case {
        std::u16string command;
        const char* shown;
        // The data window ends the program as it unloads, and Main after any window. A
        // real End stops at the first; a recorded one lets Main go on and end it again.
        int ends;
    };
    const Case cases[] = {
        {u"", "frmStartOpt", 1},         {u"initdata", "frmInitData", 2}, {u"INITDATA", "frmInitData", 2},
        {u"InitData", "frmInitData", 2}, {u"/InitData", "frmStartOpt", 1}, {u"InitData x", "frmStartOpt", 1},
        {u" InitData", "frmStartOpt", 1},
    };
    for (const Case& c : cases) {
        CAPTURE(c.command);
        TempFolder profileFolder;
        TemporarySettings settings({{u"Path", profileFolder.Path().u16string()}});
        RecordingServices services;
        services.command = c.command;
        std::string shown = "<none>";
        // Main may show nothing; the posted call then comes later and must find nothing to do.
        const auto running = std::make_shared<bool>(true);
        drive::Post([&shown, running] {
            if (!*running)
                return;
            drive::WaitFor([] { return drive::ActiveForm() != nullptr; });
            ui::Form* form = drive::ActiveForm();
            if (!form)
                return;
            shown = dynamic_cast<frmInitData*>(form) ? "frmInitData"
                    : dynamic_cast<frmStartOpt*>(form) ? "frmStartOpt"
                                                       : "another form";
            drive::CloseByTitleBar(*form);
        });
        modMain::Main();
        *running = false;
        CHECK(shown == c.shown);
        CHECK(services.ends == c.ends);
        CHECK_FALSE(services.reported);
    }
}

TEST_CASE("Beside a previous instance Main shows nothing and ends nothing")
{
    TemporarySettings settings;
    RecordingServices services;
    services.previousInstance = true;
    services.command = u"InitData";
    modMain::Main();
    drive::ProcessEvents();
    CHECK(drive::ActiveForm() == nullptr);
    CHECK(services.beeps == 0);
    CHECK(services.ends == 0);
}

TEST_CASE("The real program: a second copy ends at once, and a killed copy blocks nothing")
{
    RuntimeFolder runtime;
    TemporarySettings settings;
    ChildProcess first(Program(), {});
    REQUIRE(first.Started());
    CHECK_FALSE(first.WaitFor(3000));  // it shows its window and waits for the user

    {
        ChildProcess second(Program(), {});
        CHECK(second.WaitFor(20000) == 0);
    }
    CHECK_FALSE(first.WaitFor(0));

    first.Kill();
    first.Wait();
    ChildProcess third(Program(), {});
    CHECK_FALSE(third.WaitFor(3000));
}

TEST_CASE("The real program: an error reaching the top is reported, and the status is not zero")
{
    RuntimeFolder runtime;
    TemporarySettings settings({{u"DIZuduzInterface", u"yes"}});
    ChildProcess run(Program(), {}, true);
    REQUIRE(run.Started());
    const std::string report = ErrorReport(run);
    CHECK(run.Wait() == 1);
    CHECK_MESSAGE(Contains(report, "Run-time error '13'"), report);
    CHECK_MESSAGE(Contains(report, "DIZuduzInterface"), report);
    CHECK_MESSAGE(Contains(report, "\"yes\""), report);
}

TEST_CASE("The real program: a settings store it cannot read is reported, naming it and why")
{
    for (const UnreadableStore& store : UnreadableStores()) {
        for (const std::string command : {"", "InitData"}) {
            const std::string name = store.Name;
            CAPTURE(name);
            CAPTURE(command);
            RuntimeFolder runtime;
            TemporarySettings settings;
            if (!store.Make(settings)) {
                MESSAGE("skipped: this system cannot show a store that is ", name);
                continue;
            }
            ChildProcess run(Program(), command.empty() ? std::vector<std::string>{} : std::vector{command}, true);
            REQUIRE(run.Started());
            const std::string report = ErrorReport(run);
            CHECK(run.Wait() == 1);
            CHECK_MESSAGE(Contains(report, "Run-time error '75'"), report);
            CHECK_MESSAGE(Contains(report, sys::Utf8(settings::StoreLocation(u"QRVN"))), report);
            CHECK_MESSAGE(Contains(report, sys::Utf8(store.Reason)), report);
        }
    }
}

}  // TEST_SUITE
