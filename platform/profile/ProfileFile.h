#pragma once

#include "platform/profile/Entry.h"
#include "platform/profile/WriteResult.h"
#include "platform/system/CodePage.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace profile {

class ProfileEdit;
class ProfileText;
struct Edit;

// A Windows private-profile (INI) file, read and written the way Windows does it, with
// every write made atomically and a failure told to the caller.
//
// The object only names the file: every call opens, reads or replaces it afresh and
// keeps nothing open. Reads of a file that has not changed come from a cache.
//
// A missing file, section or key reads as the caller's default, silently. A file that is
// there but cannot be read (held open by another program, no permission, a folder or a
// FIFO in its place, larger than ProfileText::MaxFileBytes) is never taken for an empty
// one: a read raises run-time error 75 (Path/File access error) naming the file and why,
// and a write fails. A write that cannot be made leaves the file exactly as it was and
// says why.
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
    // Why the file as it is now cannot hold the text: in the encoding its byte-order mark
    // names, or in its code page (a new file's too). Empty when it can, and when the file
    // cannot be read at all (a write then says so).
    std::u16string CannotHold(std::u16string_view text) const;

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
    // The parsed file, or null when there is none; raises when it cannot be read.
    std::shared_ptr<const ProfileText> Text() const;
    // Makes the edit on the file as it is now, and writes what it gives.
    WriteResult Write(const std::function<Edit(const ProfileEdit&)>& edit) const;

    std::u16string path_;
    std::u16string nativePath_;
    std::string codePage_;
};

}  // namespace profile
