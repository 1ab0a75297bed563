// The Win32 platform: DPI awareness, the window classes, and the real application
// services on the Windows API.
#include "platform/ui/Platform.h"

#include "platform/system/Application.h"
#include "platform/system/SingleInstance.h"
#include "platform/system/Text.h"
#include "platform/ui/win32/Dpi.h"
#include "platform/ui/win32/MessageLoop.h"
#include "platform/ui/win32/WideText.h"
#include "platform/ui/win32/WindowClasses.h"

#include <commctrl.h>
#include <cstdio>
#include "platform/ui/win32/WinApi.h"

namespace ui {

namespace {

// The argument text as the classic runtime gives it: the command line after the
// program's name (quoted or not), without the blanks that lead it.
std::u16string ArgumentText()
{
    const wchar_t* p = GetCommandLineW();
    if (*p == L'"') {
        for (++p; *p && *p != L'"'; ++p) {
        }
        if (*p)
            ++p;
    } else {
        while (*p && *p != L' ' && *p != L'\t')
            ++p;
    }
    while (*p == L' ' || *p == L'\t')
        ++p;
    return win32::FromWide(p);
}

// A message box above the window that asked (which may keep itself above all others),
// and on standard error for whoever started the program from a console.
void Tell(const std::u16string& title, const std::u16string& text, UINT icon)
{
    std::fprintf(stderr, "%s: %s\n", sys::Utf8(title).c_str(), sys::Utf8(text).c_str());
    MessageBoxW(GetActiveWindow(), win32::Wide(text), win32::Wide(title), MB_OK | icon | MB_TOPMOST);
}

sys::Services RealServices()
{
    sys::Services s;
    s.PrevInstance = [] { return !sys::SingleInstance::Claim(); };
    const std::u16string command = ArgumentText();
    s.Command = [command] { return command; };
    s.Beep = [] { MessageBeep(MB_OK); };
    s.DoEvents = [] { win32::ProcessPending(); };
    s.End = [] { sys::EndProcess(0); };
    s.ReportError = [](const sys::RuntimeError& e) {
        Tell(sys::Title(), u"Run-time error '" + sys::Number(e.Number()) + u"':\n\n" + e.Description(), MB_ICONERROR);
        sys::EndProcess(1);
    };
    s.ShowMessage = [](const std::u16string& title, const std::u16string& text) { Tell(title, text, MB_ICONWARNING); };
    return s;
}

}  // namespace

Platform::Platform(int&, char**)
{
    win32::MakeProcessDpiAware();
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    win32::RegisterWindowClasses();
    sys::App() = RealServices();
}

Platform::~Platform() = default;

}  // namespace ui
