// The per-user settings store: values read exactly as stored, defaults for what is
// missing, and a store that is there but cannot be read reported, never taken for empty.
#include "platform/settings/Settings.h"
#include "platform/system/RuntimeError.h"
#include "tests/support/TemporarySettings.h"
#include "tests/support/TextOutput.h"

#include <optional>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdlib>
#include <unistd.h>
#endif

namespace {
std::u16string Get(std::u16string_view key, std::u16string_view fallback = u"<default>")
{
    // The fallback "<default>" tells an absent key apart from one stored with an empty value.
    return settings::GetSetting(u"QRVN", u"Settings", key, fallback);
}

// The description of the run-time error a read raises, or nothing.
std::optional<std::u16string> ErrorOf(std::u16string_view key)
{
    // A read that succeeds gives nullopt. Any RuntimeError must carry UnreadableStore, and its
    // description is returned; other exceptions are not caught.
    try {
        Get(key);
        return std::nullopt;
    } catch (const sys::RuntimeError& e) {
        CHECK(e.Number() == settings::UnreadableStore);
        return e.Description();
    }
}
}  // namespace

TEST_CASE("Values are read exactly as the add-in stored them")
{
    // The store holds these values for this test only; the nesting test shows that what was there
    // before comes back at scope end.
    const TemporarySettings store({
        {u"Path", u"C:\\Users\\Ann\\My Documents\\Quorvane Files"},
        {u"DIZuduzInterface", u"True"},
        {u"List", u"a, b; c,d"},
        {u"Letters", u"Zürich Ærøskøbing Łódź Жук"},
        {u"Inner", u"keep  these   spaces"},
        {u"Empty", u""},
        {u"Hash", u"#1 ; not a comment"},
        {u"Equals", u"a=b"},
    });
    struct Case {
        std::u16string key, expected;
    };
    // Keys match without regard to case. ';', '#' and '=' in values mean nothing special here and
    // come back as stored.
    const Case cases[] = {
        {u"Path", u"C:\\Users\\Ann\\My Documents\\Quorvane Files"},
        {u"path", u"C:\\Users\\Ann\\My Documents\\Quorvane Files"},  // the key in another case
        {u"DIZuduzInterface", u"True"},
        {u"List", u"a, b; c,d"},
        {u"Letters", u"Zürich Ærøskøbing Łódź Жук"},
        {u"Inner", u"keep  these   spaces"},
        {u"Empty", u""},  // an empty value is not the default
        {u"Hash", u"#1 ; not a comment"},
        {u"Equals", u"a=b"},
        {u"Nothing", u"<default>"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.key);
        CHECK(Get(c.key) == c.expected);
    }
    // A section that does not exist gives the fallback.
    CHECK(settings::GetSetting(u"QRVN", u"Nowhere", u"Path", u"d") == u"d");
    // Without a fallback, a missing value reads as empty text.
    CHECK(settings::GetSetting(u"NoSuchApp", u"Settings", u"Path") == u"");
    CHECK(settings::GetSetting(u"NoSuchApp", u"Settings", u"DIZuduzInterface", u"False") == u"False");
}

TEST_CASE("A store without the section or the values gives the defaults")
{
    const TemporarySettings store;
    CHECK(Get(u"Path", u"") == u"");
    CHECK(Get(u"DIZuduzInterface", u"False") == u"False");
}

#ifdef _WIN32
namespace {
// The key for app QRVN and section Settings, as the error text at 431 and StoreLocation show.
const wchar_t* SettingsKey = L"Software\\VB and VBA Program Settings\\QRVN\\Settings";

// Writes raw registry values that TemporarySettings does not make: other types, or sizes without
// the terminating NUL. REQUIRE ends the test if the key cannot be made or written.
void SetValue(const wchar_t* name, DWORD type, const void* data, DWORD size)
{
    HKEY key = nullptr;
    REQUIRE(RegCreateKeyExW(HKEY_CURRENT_USER, SettingsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr)
            == ERROR_SUCCESS);
    REQUIRE(RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS);
    RegCloseKey(key);
}
}  // namespace

TEST_CASE("Registry values are read as stored, white space and all")
{
    const TemporarySettings store({{u"Padded", u"  two spaces each side  "}, {u"Quoted", u"\"q\""}});
    CHECK(Get(u"Padded") == u"  two spaces each side  ");
    CHECK(Get(u"Quoted") == u"\"q\"");
    // Stored without its terminating NUL, a string is still whole.
    SetValue(L"Bare", REG_SZ, L"abc", 6);
    CHECK(Get(u"Bare") == u"abc");
    // 18 bytes is the eight characters plus their NUL; the value comes back unexpanded.
    SetValue(L"Expand", REG_EXPAND_SZ, L"%TEMP%\\x", 18);
    CHECK(Get(u"Expand") == u"%TEMP%\\x");
    // StoreLocation names the app's key, without the section.
    CHECK(settings::StoreLocation(u"QRVN") == u"HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\QRVN");
}

TEST_CASE("A value that is not a string is an error naming the setting")
{
    const TemporarySettings store({{u"Path", u"x"}});
    const DWORD number = 1;
    // Path first holds a string from TemporarySettings, and here it is overwritten with a DWORD.
    SetValue(L"Path", REG_DWORD, &number, sizeof number);
    const auto error = ErrorOf(u"Path");
    // REQUIRE stops the test before an empty optional is dereferenced.
    REQUIRE(error);
    CHECK(*error
          == u"Cannot read the setting \"Path\" of the settings key "
             u"\"HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\QRVN\\Settings\": it is not a string value.");
}

TEST_CASE("A test's store puts back what the key held before it")
{
    // Checks for the app's key itself, one level above the section.
    auto exists = [] {
        HKEY key = nullptr;
        const bool found = RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\VB and VBA Program Settings\\QRVN", 0,
                                         KEY_READ, &key)
                           == ERROR_SUCCESS;
        if (found)
            RegCloseKey(key);
        return found;
    };
    // The state is recorded first, so the test holds whether or not the key existed before it ran.
    const bool before = exists();
    {
        const TemporarySettings outer({{u"Path", u"outer"}, {u"Other", u"kept"}});
        {
            // inner sets the whole section: Other, set only by outer, reads as the default while
            // inner lives.
            const TemporarySettings inner({{u"Path", u"inner"}});
            CHECK(Get(u"Path") == u"inner");
            CHECK(Get(u"Other") == u"<default>");
        }
        // Once inner is gone, outer's values are back.
        CHECK(Get(u"Path") == u"outer");
        CHECK(Get(u"Other") == u"kept");
    }
    CHECK(exists() == before);
}
#else
namespace {
// The tests' own home and configuration folders, with the file given (if any).
struct ConfigHome {
    // The constructor points HOME and XDG_CONFIG_HOME into Dir, so the store is looked for only
    // inside it.
    TempFolder Dir;
    ConfigHome()
    {
        ::setenv("HOME", (Dir / "home").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (Dir / "config").c_str(), 1);
    }
    // The settings file's path while XDG_CONFIG_HOME is set: config/QRVN/QRVN.conf.
    std::filesystem::path File() const { return Dir / "config" / "QRVN" / "QRVN.conf"; }
    void Write(std::string_view content) const
    {
        // The folders are made first, so PutFile has somewhere to write.
        std::filesystem::create_directories(File().parent_path());
        PutFile(File(), content);
    }
};
}  // namespace

TEST_CASE("The settings file is read in the INI dialect of profile files, in UTF-8")
{
    const ConfigHome home;
    // The file has LF line ends, a comment, spaces around a value and the same key in another
    // section.
    home.Write("; written by the add-in\n"
               "[Settings]\n"
               "Inner = keep  these   spaces \n"
               "Quoted=\" padded \"\n"
               "Letters=Z\xC3\xBCrich\n"
               "[Other]\n"
               "Path=elsewhere\n");
    // Unquoted values are trimmed at both ends and keep their inner spaces; the quoted value keeps
    // the spaces inside its quotes.
    CHECK(Get(u"Inner") == u"keep  these   spaces");
    CHECK(Get(u"Quoted") == u" padded ");
    CHECK(Get(u"Letters") == u"Zürich");
    CHECK(settings::GetSetting(u"QRVN", u"Other", u"Path", u"d") == u"elsewhere");
}

TEST_CASE("The file is in XDG_CONFIG_HOME, or in ~/.config without a valid one")
{
    const ConfigHome home;
    CHECK(settings::StoreLocation(u"QRVN") == (home.Dir / "config/QRVN/QRVN.conf").u16string());
    std::filesystem::create_directories(home.Dir / "home/.config/QRVN");
    PutFile(home.Dir / "home/.config/QRVN/QRVN.conf", "[Settings]\nPath=from home\n");
    // nullptr stands for an unset variable. The empty value and the relative path are not valid
    // either, so each case falls back to HOME/.config.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        CAPTURE(value ? value : "<unset>");
        if (value)
            ::setenv("XDG_CONFIG_HOME", value, 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        CHECK(settings::StoreLocation(u"QRVN") == (home.Dir / "home/.config/QRVN/QRVN.conf").u16string());
        CHECK(Get(u"Path") == u"from home");
    }
}

TEST_CASE("A changed file is read again")
{
    const ConfigHome home;
    home.Write("[Settings]\nPath=one\n");
    CHECK(Get(u"Path") == u"one");
    // With the file removed, the read gives the fallback rather than the value read before.
    std::filesystem::remove(home.File());
    CHECK(Get(u"Path", u"gone") == u"gone");
    // The new content is what the next read returns.
    home.Write("[Settings]\nPath=second\n");
    CHECK(Get(u"Path") == u"second");
}

TEST_CASE("A settings file that is there but cannot be read is an error naming it and why")
{
    struct Case {
        const char* name;
        std::string content;  // "<folder>": a folder in the file's place; "<unreadable>": no permission
        std::u16string reason;
    };
    std::vector<Case> cases = {
        {"a folder", "<folder>", u"a folder of that name stands in its place"},
        {"not UTF-8", "[Settings]\nPath=caf\xE9\n", u"it is not UTF-8 text"},
        {"a NUL", std::string("[Settings]\nPath=a\0b\n", 20), u"it is not UTF-8 text"},
        {"binary", std::string("\x7F" "ELF\x02\x01\x01\0\xB0\x8F", 10), u"it is not UTF-8 text"},
    };
    // The permission case is added only for a non-root user.
    if (::geteuid() != 0)  // root reads any file
        cases.push_back({"no permission", "<unreadable>", u"Permission denied"});
    for (const Case& c : cases) {
        CAPTURE(c.name);
        const ConfigHome home;
        // A folder takes the file's place.
        if (c.content == "<folder>") {
            std::filesystem::create_directories(home.File());
        } else {
            home.Write(c.content == "<unreadable>" ? "[Settings]\nPath=x\n" : c.content);
            if (c.content == "<unreadable>")
                std::filesystem::permissions(home.File(), std::filesystem::perms::none);
        }
        const auto error = ErrorOf(u"Path");
        REQUIRE(error);
        // Each message names the file and ends with the case's reason and a period.
        CHECK(*error == u"Cannot read the settings file \"" + home.File().u16string() + u"\": " + c.reason + u".");
    }
}

TEST_CASE("A UTF-8 file with a byte-order mark is read")
{
    const ConfigHome home;
    // The byte-order mark is skipped, and the rest is read as UTF-8.
    home.Write("\xEF\xBB\xBF[Settings]\nPath=\xD0\x96\n");
    CHECK(Get(u"Path") == u"Ж");
}
#endif
