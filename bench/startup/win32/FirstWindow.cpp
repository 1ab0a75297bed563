#include "../FirstWindow.h"

#include <windows.h>

#include <string>

namespace {
// The windows of one thread: the program's first window is made by its first thread.
BOOL CALLBACK StopAtShown(HWND window, LPARAM found)
{
    if (!IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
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
    // Looks every millisecond for a visible top-level window of the process's first thread:
    // only its own windows, so that the looking costs the program's Wine server little.
    while (Now() - start < 10) {
        bool found = false;
        EnumThreadWindows(process.dwThreadId, StopAtShown, LPARAM(&found));
        if (found) {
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
    // The desktop redraws where the window was: the next program starts when that is done.
    Sleep(300);
    return seconds;
}
