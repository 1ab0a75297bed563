#include "../FirstWindow.h"

#include <windows.h>

#include <string>

namespace {
struct Search {
    DWORD Process;
    bool Found;
};

BOOL CALLBACK IsShownWindowOf(HWND window, LPARAM l)
{
    auto* search = reinterpret_cast<Search*>(l);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->Process && IsWindowVisible(window)) {
        search->Found = true;
        return FALSE;
    }
    return TRUE;
}

double Now()
{
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return double(count.QuadPart) / double(frequency.QuadPart);
}
}  // namespace

std::optional<double> SecondsToFirstWindow(const std::string& command)
{
    std::wstring line(command.begin(), command.end());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const double start = Now();
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return std::nullopt;
    std::optional<double> seconds;
    // Looks every millisecond for a visible top-level window of the process.
    while (Now() - start < 10) {
        Search search{process.dwProcessId, false};
        EnumWindows(IsShownWindowOf, LPARAM(&search));
        if (search.Found) {
            seconds = Now() - start;
            break;
        }
        if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0)
            break;
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return seconds;
}
