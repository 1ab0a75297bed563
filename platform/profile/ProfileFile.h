#pragma once

#include "platform/profile/Entry.h"
#include "platform/profile/WriteResult.h"
#include "platform/system/CodePage.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace profile {

class ProfileText;

// A Windows private-profile (INI) file, read and written the way Windows does it, with
// every write made atomically and a failure told to the caller.
//
// The object only names the file: every call opens, reads or replaces it afresh and
// keeps nothing open. Reads of a file that has not changed come from a cache.
//
// A missing file, section or key reads as the caller's default, silently. A write that
// cannot be made leaves the file exactly as it was and says why.
class ProfileFile {
public:
    // How a path is read: the program's own paths come from Windows, where a backslash
    // is a folder separator; a path the platform finds itself is taken as it is.
    enum class PathStyle { Windows, Native };

    explicit ProfileFile(std::u16string path, std::string codePage = sys::CodePage::Default(),
                         PathStyle style = PathStyle::Windows);

    const std::u16string& Path() const { return path_; }

    std::u16string Value(std::u16string_view section, std::u16string_view key,
                         std::u16string_view defaultValue = {}) const;
    // The section's entries in file order, "key=value" each, a line without '=' as its
    // key alone; white space around key and value removed, quotes kept. Empty for a
    // missing file or section.
    std::vector<std::u16string> SectionEntries(std::u16string_view section) const;
    int CountEntries(std::u16string_view section) const;
    // The text as a write would put it in the file as it is now: in the encoding its
    // byte-order mark names, or in its code page (a new file's too); or why it cannot.
    [[nodiscard]] sys::Encoded Encode(std::u16string_view text) const;

    // Writes a key, creating the file and the section when they do not exist. A value
    // that would read back as something else (white space at either end, or quotes
    // around the whole of it) is written inside double quotes.
    WriteResult WriteValue(std::u16string_view section, std::u16string_view key, std::u16string_view value) const;
    WriteResult DeleteKey(std::u16string_view section, std::u16string_view key) const;
    WriteResult DeleteSection(std::u16string_view section) const;
    // The section replaced by these entries in one atomic write. The bytes are those of
    // DeleteSection followed by WriteValue of each entry in order, so the section stands
    // where a new section goes, at the end of the file; only its line end is the one the
    // old section had, where one by one it would be the first one left in the file.
    WriteResult ReplaceSection(std::u16string_view section, const Entries& entries) const;

private:
    // Writes the file without what `without` leaves out of its text.
    WriteResult Remove(const std::function<std::string(const ProfileText&)>& without) const;

    std::u16string path_;
    std::u16string nativePath_;
    std::string codePage_;
};

}  // namespace profile
