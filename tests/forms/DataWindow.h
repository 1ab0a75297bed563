#pragma once

#include "forms/custom_fields/frmInitData.h"
#include "platform/profile/ProfileFile.h"
#include "tests/support/Doctest.h"
#include "tests/support/Files.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/TemporarySettings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the tests of the custom-field data window share: a folder of the test's own named
// by the setting Path, its "Custom Fields.ini", the test's application services, and the
// window driven as a user drives it.
namespace data_window {

using Texts = std::vector<std::u16string>;

inline const std::string FileName = "Custom Fields.ini";

// A folder named by the setting Path, holding the profile file with these bytes (none
// for no file), and the test's own application services.
class Fixture {
public:
    explicit Fixture(const std::optional<std::string>& contents);

    const std::filesystem::path& Folder() const { return folder_.Path(); }
    std::filesystem::path File() const { return folder_ / FileName; }
    void Write(std::string_view contents) const { PutFile(File(), contents); }
    std::string Contents() const { return FileBytes(File()); }
    // The file as a reader sees it, and the section's entries as it lists them,
    // "key=value" each.
    profile::ProfileFile Profile() const;
    Texts Section(std::u16string_view name) const { return Profile().SectionEntries(name); }

    const TemporarySettings& Settings() const { return settings_; }

    RecordingServices services;

private:
    TempFolder folder_;
    TemporarySettings settings_;
};

// A profile file of the names section and the data section, in that order, each line
// "key=value" ended by CR LF.
std::string FieldsFile(const std::vector<std::string>& names, const std::vector<std::string>& data);

// Three fields with their data.
extern const std::string ThreeFields;

// The bytes of UTF-16LE text, its byte-order mark included when the text starts with one.
std::string Utf16LE(std::u16string_view text);

// Shows the window (loading it) and makes it the active one.
bool Open(frmInitData& window);
// The user clicks a cell of the grid: its middle, or as near to it as the grid shows.
void ClickCell(frmInitData& window, int row, int col);
void DoubleClickCell(frmInitData& window, int row, int col);
// The user clicks the data cell of a row and types over its text.
void EditDataCell(frmInitData& window, int row, std::u16string_view text);
// The user clicks OK.
void ClickOk(frmInitData& window);
// Waits until the window has unloaded; false when it is still loaded after a while.
bool WaitUnloaded(const frmInitData& window);

Texts GridColumn(const flexgrid::FlexGrid& grid, int col);

}  // namespace data_window
