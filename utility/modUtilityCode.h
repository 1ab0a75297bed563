#pragma once

#include "platform/profile/Entry.h"
#include "platform/profile/WriteResult.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace flexgrid {
class FlexGrid;
}

// The routines the two windows share.
namespace modUtilityCode {

// Profile files (Windows-1252 text). A read of a missing file, section or key gives the
// empty text, silently. A write is atomic; one that cannot be made, or that holds a line
// break, a NUL or a character Windows-1252 cannot hold, changes nothing and says why.
//
// Stores value under key in section of file. An absent key deletes the whole section;
// an absent value deletes the key.
profile::WriteResult WriteProfileValue(const QString& section, const std::optional<QString>& key,
                                       const std::optional<QString>& value, const QString& file);
// The whole value, however long.
QString ReadProfileValue(const QString& section, const QString& key, const QString& file);
// Every entry of the section, whatever its key and however long the section.
int CountSectionEntries(const QString& section, const QString& file);
// The section deleted and written anew with these entries, in one atomic write that
// gives the same bytes as deleting it and writing each key in order.
profile::WriteResult WriteProfileSection(const QString& section, const profile::Entries& entries,
                                         const QString& file);

// Keeps the window above all others, where it stays while it exists; its position and
// size do not change.
void MakeTopmost(std::uint32_t hWnd);

// Makes every column of the grid as wide as its longest text (the most characters; the
// upper row wins a tie), measured in the font of the grid's form, plus 300 twips.
void AutoFitColumns(flexgrid::FlexGrid& grid);

}  // namespace modUtilityCode
