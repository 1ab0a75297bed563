#include "app/modUtilityCode.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/profile/ProfileFile.h"
#include "platform/ui/Form.h"
#include "platform/ui/Topmost.h"

#include <cmath>

namespace modUtilityCode {

namespace {
// The file is in the platform's default code page (Windows-1252), the ANSI code page the
// add-in writes it in.
profile::ProfileFile Profile(const QString& file) { return profile::ProfileFile(file, sys::CodePage::Default); }
}  // namespace

profile::WriteResult WriteProfileValue(const QString& section, const std::optional<QString>& key,
                                       const std::optional<QString>& value, const QString& file)
{
    if (!key)
        return Profile(file).DeleteSection(section);
    if (!value)
        return Profile(file).DeleteKey(section, *key);
    return Profile(file).WriteValue(section, *key, *value);
}

QString ReadProfileValue(const QString& section, const QString& key, const QString& file)
{
    return Profile(file).Value(section, key);
}

int CountSectionEntries(const QString& section, const QString& file)
{
    return Profile(file).CountEntries(section);
}

profile::WriteResult WriteProfileSection(const QString& section, const profile::Entries& entries,
                                         const QString& file)
{
    return Profile(file).ReplaceSection(section, entries);
}

void MakeTopmost(std::uint32_t hWnd)
{
    ui::SetWindowPos(hWnd, ui::HWND_TOPMOST, 0, 0, 0, 0, ui::SWP_NOMOVE | ui::SWP_NOSIZE);
}

void AutoFitColumns(flexgrid::FlexGrid& grid)
{
    const int cols = grid.Cols();
    for (int c = 0; c < cols; ++c) {
        QString longest;
        const int rows = grid.Rows();
        for (int r = 0; r < rows; ++r) {
            const QString text = grid.TextMatrix(r, c);
            if (text.size() > longest.size())
                longest = text;
        }
        // Rounded half to even, as the runtime converts a width to whole twips.
        const double width = std::nearbyint(grid.Parent().TextWidth(longest));
        grid.setColWidth(c, width + 300);
    }
}

}  // namespace modUtilityCode
