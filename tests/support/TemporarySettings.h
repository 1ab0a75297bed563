#pragma once

#include "tests/support/Files.h"

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

// A per-user settings store of the test's own, holding the given values of the QRVN
// application's [Settings] section for as long as the object lives; no values make a
// store without the section. The real user's settings are never read or changed:
// - Linux: XDG_CONFIG_HOME points into a temporary folder, holding QRVN/QRVN.conf with
//   one line "key=value" for each value, in the INI dialect (so white space around a
//   value is not part of it); the variable is put back afterwards.
// - Windows: the string values of the registry key
//   HKEY_CURRENT_USER\Software\VB and VBA Program Settings\QRVN\Settings (the tests' own
//   Wine prefix), held exactly; what the key held before is put back afterwards, and a
//   key that was not there is removed.
class TemporarySettings {
public:
    using Value = std::pair<std::u16string, std::u16string>;  // key, value

    TemporarySettings(std::initializer_list<Value> values = {})
    {
#ifdef _WIN32
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, AppKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
            hadApp_ = true;
            RegCloseKey(key);
        }
        if (RegOpenKeyExW(HKEY_CURRENT_USER, SettingsKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
            saved_ = Saved(key);
            RegCloseKey(key);
        }
        RegDeleteTreeW(HKEY_CURRENT_USER, SettingsKey);
        if (values.size() == 0)
            return;
        REQUIRE(RegCreateKeyExW(HKEY_CURRENT_USER, SettingsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr)
                == ERROR_SUCCESS);
        for (const auto& [name, value] : values)
            RegSetValueExW(key, Wide(name), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                           DWORD((value.size() + 1) * sizeof(char16_t)));
        RegCloseKey(key);
#else
        if (const char* previous = std::getenv("XDG_CONFIG_HOME"))
            previous_ = previous;
        ::setenv("XDG_CONFIG_HOME", folder_.Path().c_str(), 1);
        if (values.size() == 0)
            return;
        std::filesystem::create_directories(folder_ / "QRVN");
        std::string text = "[Settings]\n";
        for (const auto& [name, value] : values)
            text += std::filesystem::path(name).string() + '=' + std::filesystem::path(value).string() + '\n';
        PutFile(folder_ / "QRVN/QRVN.conf", text);
#endif
    }
    ~TemporarySettings()
    {
#ifdef _WIN32
        RegDeleteTreeW(HKEY_CURRENT_USER, SettingsKey);
        if (saved_) {
            HKEY key = nullptr;
            if (RegCreateKeyExW(HKEY_CURRENT_USER, SettingsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr)
                == ERROR_SUCCESS) {
                for (const SavedValue& v : *saved_)
                    RegSetValueExW(key, v.Name.c_str(), 0, v.Type, v.Data.data(), DWORD(v.Data.size()));
                RegCloseKey(key);
            }
        } else if (!hadApp_) {
            RegDeleteTreeW(HKEY_CURRENT_USER, AppKey);
        }
#else
        if (previous_)
            ::setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
#endif
    }
    TemporarySettings(const TemporarySettings&) = delete;
    TemporarySettings& operator=(const TemporarySettings&) = delete;

    // A folder of the store's own: on Linux the configuration folder it made.
    const std::filesystem::path& Folder() const { return folder_.Path(); }

private:
    TempFolder folder_;
#ifdef _WIN32
    static constexpr const wchar_t* AppKey = L"Software\\VB and VBA Program Settings\\QRVN";
    static constexpr const wchar_t* SettingsKey = L"Software\\VB and VBA Program Settings\\QRVN\\Settings";

    struct SavedValue {
        std::wstring Name;
        DWORD Type;
        std::vector<BYTE> Data;
    };
    static LPCWSTR Wide(const std::u16string& text) { return reinterpret_cast<LPCWSTR>(text.c_str()); }

    static std::vector<SavedValue> Saved(HKEY key)
    {
        std::vector<SavedValue> values;
        for (DWORD i = 0;; ++i) {
            wchar_t name[16384];
            DWORD nameLength = DWORD(std::size(name));
            DWORD type = 0;
            DWORD size = 0;
            if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
                break;
            SavedValue v{std::wstring(name, nameLength), type, std::vector<BYTE>(size)};
            if (RegQueryValueExW(key, v.Name.c_str(), nullptr, &type, v.Data.data(), &size) == ERROR_SUCCESS)
                values.push_back(std::move(v));
        }
        return values;
    }

    bool hadApp_ = false;
    std::optional<std::vector<SavedValue>> saved_;
#else
    std::optional<std::string> previous_;
#endif
};
