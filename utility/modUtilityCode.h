#pragma once

#include "platform/profile/Entry.h"
#include "platform/profile/ProfileCache.h"
#include "platform/profile/WriteResult.h"

#include <cstdint>
#include <optional>
#include <string>

namespace flexgrid {
class FlexGrid;
}

// The routines the two windows share.
namespace modUtilityCode {

// Profile files (text in the platform's ANSI code page, or in the encoding their
// byte-order mark names). A read of a missing file, section or key gives the empty text,
// silently. A write is atomic; one that cannot be made, or that holds a line break, a NUL
// or a character the file cannot hold, changes nothing and says why.
//
// Stores value under key in section of file. An absent key deletes the whole section;
// an absent value deletes the key.
profile::WriteResult WriteProfileValue(const std::u16string& section, const std::optional<std::u16string>& key,
                                       const std::optional<std::u16string>& value, const std::u16string& file);
// The whole value, however long.
std::u16string ReadProfileValue(const std::u16string& section, const std::u16string& key, const std::u16string& file);
// Every entry of the section, whatever its key and however long the section.
int CountSectionEntries(const std::u16string& section, const std::u16string& file);
// Why the file cannot hold the text, in the encoding a write would use: the one its
// byte-order mark names, or its code page. Empty when it can.
std::u16string ProfileCannotHold(const std::u16string& text, const std::u16string& file);
// The section deleted and written anew with these entries, in one atomic write that
// gives the same bytes as deleting it and writing each key in order.
profile::WriteResult ReplaceProfileSection(const std::u16string& section, const profile::Entries& entries,
                                           const std::u16string& file);

// While one lives, the profile routines of its thread see each file as the first of them
// found it: a load of many values looks at the disk a few times, not once for each
// value, and takes all of them from one state of the file. Without one, each routine
// sees the file as it is at that moment.
using ProfileReadScope = profile::ProfileCache::ReadScope;

// Keeps the window above all others, where it stays while it exists; its position and
// size do not change.
void MakeTopmost(std::uint32_t hWnd);

// Makes every column of the grid as wide as its longest text (the most characters; the
// upper row wins a tie), measured in the font of the grid's form, plus 300 twips.
void AutoFitColumns(flexgrid::FlexGrid& grid);

}  // namespace modUtilityCode
