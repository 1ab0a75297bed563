#pragma once

#include "platform/profile/Entry.h"
#include "platform/profile/ProfileText.h"

#include <string>
#include <string_view>

namespace profile {

// What a write makes of a profile file, worked out without touching the disk.
struct Edit {
    enum class Outcome {
        Unchanged,  // nothing to write: the file stays as it is, or stays missing
        Write,      // the file's new bytes
        Refused,    // why not, naming the file; the file stays as it is
    };
    Outcome What = Outcome::Unchanged;
    std::string Bytes;
    std::u16string Reason;
};

// The writes of a profile file on the file as it is: its text (an empty one for a file
// that is not there). Each one keeps what it does not change byte for byte, and refuses
// what would not read back as written: a line break or NUL, a character the file's
// encoding cannot hold, a key that would read as a comment or a header, a file that
// would then start with a byte-order mark and be read in another encoding, or one larger
// than the program reads.
class ProfileEdit {
public:
    // `file` names the file in the reasons of a refusal.
    ProfileEdit(const ProfileText& text, bool exists, std::u16string_view file);

    Edit WriteValue(std::u16string_view section, std::u16string_view key, std::u16string_view value) const;
    Edit DeleteKey(std::u16string_view section, std::u16string_view key) const;
    Edit DeleteSection(std::u16string_view section) const;
    Edit ReplaceSection(std::u16string_view section, const Entries& entries) const;

private:
    Edit Outcome(std::string after) const;
    Edit Refuse(std::u16string_view why) const;

    const ProfileText& text_;
    bool exists_;
    std::u16string_view file_;
};

// "Cannot write "<file>": <why>."
std::u16string CannotWrite(std::u16string_view file, std::u16string_view why);

}  // namespace profile
