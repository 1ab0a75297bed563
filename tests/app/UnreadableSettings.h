#pragma once

#include "platform/settings/Settings.h"
#include "tests/support/Files.h"
#include "tests/support/TemporarySettings.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

// Per-user settings stores that are there but cannot be read, each made in a store of the
// test's own, with the words the report gives for why.
struct UnreadableStore {
    const char* Name;
    // Makes the store so; false when this system cannot show it (a file the test's user
    // reads whatever its permissions say, say).
    std::function<bool(const TemporarySettings&)> Make;
    std::u16string Reason;
};

inline std::vector<UnreadableStore> UnreadableStores()
{
#ifdef _WIN32
    // The add-in stores strings; a value of another type is none the program can read.
    const auto notStrings = [](const TemporarySettings&) {
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\VB and VBA Program Settings\\QRVN\\Settings", 0, nullptr, 0,
                            KEY_WRITE, nullptr, &key, nullptr)
            != ERROR_SUCCESS)
            return false;
        const DWORD number = 1;
        for (const wchar_t* name : {L"Path", L"DIZuduzInterface"})
            RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
        RegCloseKey(key);
        return true;
    };
    return {{"values that are not strings", notStrings, u"not a string value"}};
#else
    namespace fs = std::filesystem;
    const auto file = [](const TemporarySettings& s) {
        fs::create_directories(s.Folder() / "QRVN");
        return s.Folder() / "QRVN" / "QRVN.conf";
    };
    return {
        {"a folder in the file's place",
         [file](const TemporarySettings& s) {
             fs::remove(file(s));
             return fs::create_directory(file(s));
         },
         u"a folder of that name stands in its place"},
        {"not UTF-8 text",
         [file](const TemporarySettings& s) {
             PutFile(file(s), "[Settings]\nPath=Caf\xE9\n");
             return true;
         },
         u"not UTF-8 text"},
        {"no permission to read it",
         [file](const TemporarySettings& s) {
             PutFile(file(s), "[Settings]\nPath=/tmp\n");
             fs::permissions(file(s), fs::perms::none);
             // A user who reads it all the same (root) cannot show this one.
             return FileBytes(file(s)) == "<no file>";
         },
         u"Permission denied"},
    };
#endif
}
