#pragma once

#include "platform/system/Text.h"

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

// What the systems' parts of Files share: why a file cannot be read or written, in the
// same words everywhere (each follows "Cannot read <file>: " or "Cannot write <file>: "),
// and the names of the temporary files of a save.
namespace sys::files::shared {

inline std::u16string FolderMissing(std::u16string_view folder)
{
    return Format(u"the folder %1 does not exist", {Quoted(folder)});
}
inline std::u16string NotAFolder(std::u16string_view path) { return Format(u"%1 is a file, not a folder", {Quoted(path)}); }
inline std::u16string FolderInPlace() { return u"a folder of that name stands in its place"; }
inline std::u16string NotAFile() { return u"it is not an ordinary file"; }
inline std::u16string ReadOnly() { return u"the file is read-only"; }
inline std::u16string ReadOnlyFileSystem() { return u"the file system it is on is read-only"; }
inline std::u16string TooLarge(std::int64_t size, std::int64_t limit)
{
    return Format(u"it is %1 bytes long, larger than the %2 bytes this program reads of such a file",
                  {Number(size), Number(limit)});
}
inline std::u16string NoFileNamed() { return u"the path names no file"; }
inline std::u16string HeldOpen() { return u"another program has it open and does not share it"; }

// The temporary files of a save are named after the file, the process and a random part:
// ".<name>.<process>-<random>.tmp" beside it, hidden, so that a later save can tell the
// leftovers of a process that has ended from the file another one is writing.
inline std::u16string TemporaryPrefix(std::u16string_view name)
{
    std::u16string prefix(1, u'.');
    return prefix.append(name).append(1, u'.');
}
constexpr std::u16string_view TemporarySuffix = u".tmp";

// The process that made a temporary file of that name for the file, or 0 when the name
// is not one of ours.
inline unsigned long TemporaryOwner(std::u16string_view entry, std::u16string_view name)
{
    const std::u16string prefix = TemporaryPrefix(name);
    if (entry.size() <= prefix.size() + TemporarySuffix.size() || entry.substr(0, prefix.size()) != prefix
        || entry.substr(entry.size() - TemporarySuffix.size()) != TemporarySuffix)
        return 0;
    const std::u16string_view middle = entry.substr(prefix.size(), entry.size() - prefix.size() - TemporarySuffix.size());
    const std::size_t dash = middle.find(u'-');
    if (dash == 0 || dash == std::u16string_view::npos || dash > 10 || dash + 1 == middle.size())
        return 0;
    unsigned long owner = 0;
    for (std::size_t i = 0; i < middle.size(); ++i) {
        const char16_t c = middle[i];
        const bool digit = c >= u'0' && c <= u'9';
        if (i < dash && !digit)
            return 0;
        if (i > dash && !digit && !(c >= u'a' && c <= u'z'))
            return 0;
        if (i < dash)
            owner = owner * 10 + (c - u'0');
    }
    return owner;
}

inline std::u16string TemporaryName(std::u16string_view name, unsigned long owner, unsigned long random)
{
    std::u16string part;
    for (; random != 0 || part.empty(); random /= 36)
        part.insert(part.begin(), u"0123456789abcdefghijklmnopqrstuvwxyz"[random % 36]);
    return TemporaryPrefix(name) + Number(static_cast<long long>(owner)) + u"-" + part + std::u16string(TemporarySuffix);
}

// A temporary name for the file that nobody is likely to use: its random part is new.
inline std::u16string NewTemporaryName(std::u16string_view name, unsigned long owner)
{
    thread_local std::mt19937 random{std::random_device{}()};
    return TemporaryName(name, owner, random());
}

}  // namespace sys::files::shared
