/*
 * Reads one per-user setting from the registry, under HKEY_CURRENT_USER at Root, the application
 * and the section. GetSetting opens the section's key for queries only, and Key closes it on every
 * way out, a raised error included. The value is read in two calls, first its size and then its
 * bytes, and the pair is repeated while the value outgrows the buffer. A missing key or value
 * gives the default; any other failure, or a value that is not a string, raises UnreadableStore.
 */
#include "platform/settings/Settings.h"

#include "platform/system/RuntimeError.h"
#include "platform/system/Text.h"
#include "platform/system/win32/SystemText.h"

#include <windows.h>

#include <vector>

namespace settings {

using sys::win32::Wide;

namespace {
// Where the classic runtime's SaveSetting puts an application's settings, which is where
// the add-in writes ours.
constexpr std::u16string_view Root = u"Software\\VB and VBA Program Settings\\";

[[noreturn]] void Unreadable(const std::u16string& what, std::u16string_view why)
{
    sys::Raise(UnreadableStore, sys::Format(u"Cannot read %1: %2.", {what, why}));
}

class Key {
public:
    explicit Key(HKEY key) : key_(key) {}
    // Copying is deleted, so each handle is closed exactly once.
    ~Key() { RegCloseKey(key_); }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    HKEY get() const { return key_; }

private:
    HKEY key_;
};
}  // namespace

std::u16string StoreLocation(std::u16string_view appName)
{
    return u"HKEY_CURRENT_USER\\" + std::u16string(Root) + std::u16string(appName);
}

std::u16string GetSetting(std::u16string_view appName, std::u16string_view section, std::u16string_view key,
                          std::u16string_view defaultValue)
{
    const std::u16string path = std::u16string(Root) + std::u16string(appName) + u"\\" + std::u16string(section);
    // Wording shared by every error message about this key.
    const std::u16string keyName = u"the settings key \"HKEY_CURRENT_USER\\" + path + u"\"";
    HKEY opened = nullptr;
    LSTATUS status = RegOpenKeyExW(HKEY_CURRENT_USER, Wide(path), 0, KEY_QUERY_VALUE, &opened);
    if (status == ERROR_FILE_NOT_FOUND)
        return std::u16string(defaultValue);
    if (status != ERROR_SUCCESS)
        Unreadable(keyName, sys::win32::SystemMessage(DWORD(status)));
    const Key settings(opened);

    const std::u16string name(key);
    const std::u16string valueName = u"the setting \"" + name + u"\" of " + keyName;
    std::vector<char16_t> data;
    DWORD type = 0;
    DWORD size = 0;
    for (;;) {
        // The value may change between asking its size and reading it: ask again.
        status = RegQueryValueExW(settings.get(), Wide(name), nullptr, &type, nullptr, &size);
        if (status == ERROR_FILE_NOT_FOUND)
            return std::u16string(defaultValue);
        if (status != ERROR_SUCCESS)
            Unreadable(valueName, sys::win32::SystemMessage(DWORD(status)));
        if (type != REG_SZ && type != REG_EXPAND_SZ)
            Unreadable(valueName, u"it is not a string value");
        // The size is in bytes. For example, 7 bytes gives 3 + 1 = 4 UTF-16 units (8 bytes), so an
        // odd size still fits, with one unit to spare.
        data.assign(size / 2 + 1, u'\0');
        status = RegQueryValueExW(settings.get(), Wide(name), nullptr, &type, reinterpret_cast<LPBYTE>(data.data()),
                                  &size);
        // ERROR_MORE_DATA means the value grew after its size was asked. The value may also vanish
        // in between, which the check that follows treats as unset.
        if (status != ERROR_MORE_DATA)
            break;
    }
    if (status == ERROR_FILE_NOT_FOUND)
        return std::u16string(defaultValue);
    if (status != ERROR_SUCCESS)
        Unreadable(valueName, sys::win32::SystemMessage(DWORD(status)));
    // The stored string, up to its terminating NUL when it has one.
    std::u16string value(data.data(), size / 2);
    if (const std::size_t nul = value.find(u'\0'); nul != value.npos)
        value.resize(nul);
    return value;
}

}  // namespace settings
