/*
 * Reads one per-user setting on Unix. StoreLocation builds the path of the settings file, and
 * GetSetting reads that file whole, capped at ProfileText::MaxFileBytes, checks that the bytes are
 * text, then asks ProfileText for the value. A missing file, section or key gives the default. A
 * failed read or a file that is not text goes through Unreadable, which raises UnreadableStore and
 * never returns.
 */
#include "platform/settings/Settings.h"

#include "platform/profile/ProfileText.h"
#include "platform/system/Files.h"
#include "platform/system/RuntimeError.h"
#include "platform/system/Text.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace settings {

namespace {
// HOME wins when it is set and not empty; otherwise the home folder of the real user from the
// password database; failing both, an empty string, so the path becomes "/.config/...".
std::string Home()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

// Text the INI reader can take: UTF-8 without a NUL, or a file whose byte-order mark
// names its encoding.
bool IsText(std::string_view bytes)
{
    // A UTF-16 byte-order mark, in either byte order, is accepted unchecked, since the text after
    // it is full of NUL bytes.
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")
        return true;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0)
            return false;
        // The lead byte gives the sequence length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3,
        // 11110xxx is 4. A stray continuation byte or 0xF8 and above gives 0 and is refused, as is
        // a sequence cut off by the end.
        const int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + std::size_t(length) > bytes.size())
            return false;
        char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        // Overlong forms are refused (C0 80 decodes to 0, below least[2] = 0x80), as are surrogate
        // halves and anything past U+10FFFF.
        if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += std::size_t(length);
    }
    return true;
}

[[noreturn]] void Unreadable(const std::u16string& file, std::u16string_view why)
{
    sys::Raise(UnreadableStore, sys::Format(u"Cannot read the settings file \"%1\": %2.", {file, why}));
}
}  // namespace

std::u16string StoreLocation(std::u16string_view appName)
{
    // A relative or empty value is no valid setting of the variable, and is ignored.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute value, one starting with '/', is taken.
    const std::string base = configHome && *configHome == '/' ? configHome : Home() + "/.config";
    return sys::FromUtf8(base) + u"/" + std::u16string(appName) + u"/" + std::u16string(appName) + u".conf";
}

std::u16string GetSetting(std::u16string_view appName, std::u16string_view section, std::u16string_view key,
                          std::u16string_view defaultValue)
{
    const std::u16string file = StoreLocation(appName);
    sys::files::Content content = sys::files::Read(file, profile::ProfileText::MaxFileBytes);
    if (content.Status == sys::files::ReadStatus::Missing)
        return std::u16string(defaultValue);
    if (content.Status == sys::files::ReadStatus::Failed)
        Unreadable(file, content.Error);
    if (!IsText(content.Bytes))
        Unreadable(file, u"it is not UTF-8 text");
    const profile::ProfileText text(std::move(content.Bytes), "UTF-8");
    std::optional<std::u16string> value = text.Value(section, key);
    return value ? std::move(*value) : std::u16string(defaultValue);
}

}  // namespace settings
