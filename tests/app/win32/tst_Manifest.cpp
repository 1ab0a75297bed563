// The manifest of the built QRVN.exe, and its effect on this test program, which carries
// the same one.

#include "tests/app/win32/WindowsResources.h"

#include <algorithm>
#include <cwctype>
#include <string>
#include <string_view>

namespace {

using namespace resources_test;

TEST_CASE("QRVN.exe carries the manifest Windows reads as it starts")
{
    const ProgramImage program;
    const std::string_view manifest = ResourceBytes(program.Module(), MAKEINTRESOURCEW(1), RT_MANIFEST);
    REQUIRE_FALSE(manifest.empty());
    for (const std::string_view part : {
             std::string_view("<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>"),
             std::string_view("<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2,PerMonitor</dpiAwareness>"),
             std::string_view("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
             std::string_view("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"),
             std::string_view("<requestedExecutionLevel level=\"asInvoker\""),
         }) {
        CAPTURE(part);
        CHECK(manifest.find(part) != std::string_view::npos);
    }
}

TEST_CASE("The manifest makes the program aware of each monitor's DPI and gives it the Common Controls 6")
{
    // Wine calls every program per-monitor aware; Windows only one whose manifest says so.
    CHECK(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()) == DPI_AWARENESS_PER_MONITOR_AWARE);

    // The library the manifest asks for is the side-by-side assembly of version 6; without
    // it Windows gives the old one of the system folder.
    HMODULE controls = LoadLibraryW(L"comctl32.dll");
    REQUIRE(controls != nullptr);
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(controls, path.data(), DWORD(path.size())));
    FreeLibrary(controls);
    std::transform(path.begin(), path.end(), path.begin(), [](wchar_t c) { return wchar_t(towlower(c)); });
    CAPTURE(sys::Utf8(FromWide(path.c_str(), path.size())));
    CHECK(path.find(L"\\winsxs\\") != std::wstring::npos);
    CHECK(path.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6.") != std::wstring::npos);
}

}  // namespace
