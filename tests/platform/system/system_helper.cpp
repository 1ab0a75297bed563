// A second program for the system tests, started as a child process:
//   system_helper instance     claims the single instance; prints "claimed" and waits to
//                              be killed, or prints "refused" and ends
//   system_helper wait         prints "waiting" and waits to be killed
//   system_helper hold <file>  (Windows) opens the file sharing it with no one, prints
//                              "holding" and waits to be killed
#include "platform/system/SingleInstance.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>

#include <filesystem>
#endif

namespace {
[[noreturn]] void Wait()
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

void Say(const char* word)
{
    std::printf("%s\n", word);
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "instance") {
        if (!sys::SingleInstance::Claim()) {
            Say("refused");
            return 0;
        }
        Say("claimed");
        Wait();
    }
    if (mode == "wait") {
        Say("waiting");
        Wait();
    }
#ifdef _WIN32
    if (mode == "hold" && argc > 2) {
        const std::wstring path = std::filesystem::path(argv[2]).wstring();
        HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            Say("failed");
            return 1;
        }
        Say("holding");
        Wait();
    }
#endif
    return 2;
}
