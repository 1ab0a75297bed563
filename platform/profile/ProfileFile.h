#pragma once

#include "platform/profile/Entry.h"
#include "platform/profile/WriteResult.h"
#include "platform/system/CodePage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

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

    explicit ProfileFile(const QString& path, QByteArray codePage = sys::CodePage::Default,
                         PathStyle style = PathStyle::Windows);

    const QString& Path() const { return path_; }

    QString Value(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // The section's entries in file order, "key=value" each, a line without '=' as its
    // key alone; values as Value() reads them. Empty for a missing file or section.
    QStringList SectionEntries(const QString& section) const;
    int CountEntries(const QString& section) const;

    // Writes a key, creating the file and the section when they do not exist.
    WriteResult WriteValue(const QString& section, const QString& key, const QString& value) const;
    WriteResult DeleteKey(const QString& section, const QString& key) const;
    WriteResult DeleteSection(const QString& section) const;
    // The section replaced by these entries in one atomic write. The bytes are exactly
    // those of DeleteSection followed by WriteValue of each entry in order, so the
    // section stands where a new section goes, at the end of the file.
    WriteResult ReplaceSection(const QString& section, const Entries& entries) const;

private:
    // Writes the file without what `without` leaves out of its text.
    WriteResult Remove(const std::function<QByteArray(const ProfileText&)>& without) const;

    QString path_;
    QString nativePath_;
    QByteArray codePage_;
};

}  // namespace profile
