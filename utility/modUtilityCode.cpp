/*
 * Gives the two windows one-call access to profile files, plus a window helper and a grid helper.
 * Each profile routine builds a fresh profile::ProfileFile for the named file and forwards to one
 * of its methods, so nothing here is kept between calls.
 */
#include "utility/modUtilityCode.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/profile/ProfileFile.h"
#include "platform/ui/Form.h"
#include "platform/ui/Topmost.h"

#include <cmath>

namespace modUtilityCode {

namespace {
// The file is in the platform's default code page, the ANSI code page the add-in writes
// it in.
profile::ProfileFile Profile(const std::u16string& file) { return profile::ProfileFile(file); }
}  // namespace

profile::WriteResult WriteProfileValue(const std::u16string& section, const std::optional<std::u16string>& key,
                                       const std::optional<std::u16string>& value, const std::u16string& file)
{
    // The key is tested before the value, so an absent key deletes the section even when a value
    // is given.
    if (!key)
        return Profile(file).DeleteSection(section);
    if (!value)
        return Profile(file).DeleteKey(section, *key);
    return Profile(file).WriteValue(section, *key, *value);
}

std::u16string ReadProfileValue(const std::u16string& section, const std::u16string& key, const std::u16string& file)
{
    return Profile(file).Value(section, key);
}

int CountSectionEntries(const std::u16string& section, const std::u16string& file)
{
    return Profile(file).CountEntries(section);
}

std::u16string ProfileCannotHold(const std::u16string& text, const std::u16string& file)
{
    return Profile(file).CannotHold(text);
}

profile::WriteResult ReplaceProfileSection(const std::u16string& section, const profile::Entries& entries,
                                           const std::u16string& file)
{
    return Profile(file).ReplaceSection(section, entries);
}

void MakeTopmost(std::uint32_t hWnd)
{
    // Position and size are passed as zeros together with the SwpNoMove and SwpNoSize flags.
    ui::SetWindowPos(hWnd, ui::HwndTopmost, 0, 0, 0, 0, ui::SwpNoMove | ui::SwpNoSize);
}

void AutoFitColumns(flexgrid::FlexGrid& grid)
{
    const int cols = grid.Cols();
    for (int c = 0; c < cols; ++c) {
        // Longest means the most UTF-16 code units, not the widest on screen. A grid with no rows
        // leaves this empty, and the column is sized from the empty text plus 300.
        std::u16string longest;
        const int rows = grid.Rows();
        for (int r = 0; r < rows; ++r) {
            const std::u16string& text = grid.TextMatrix(r, c);
            if (text.size() > longest.size())
                longest = text;
        }
        // Rounded half to even, as the runtime converts a width to whole twips.
        const double width = std::nearbyint(grid.Parent().TextWidth(longest));
        // A measured 1234.5 rounds to 1234 and 1235.5 to 1236, giving widths of 1534 and 1536.
        grid.setColWidth(c, width + 300);
    }
}

}  // namespace modUtilityCode
