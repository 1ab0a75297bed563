// The custom-field data window: its layout, the grid it fills from the profile file, the
// stretched data column, edits saved by OK and dropped by the title-bar close, and saves
// that cannot be made.
#include "DataWindow.h"

#include "forms/custom_fields/StretchDataColumn.h"
#include "platform/system/Files.h"
#include "platform/system/Text.h"
#include "platform/ui/Topmost.h"
#include "tests/platform/ui/UiOutput.h"
#include "tests/support/Driver.h"
#include "tests/support/TextOutput.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace data_window;

namespace {
// Whether part occurs in text; an empty part is found in any text.
bool Contains(const std::u16string& text, std::u16string_view part) { return text.find(part) != text.npos; }
}  // namespace

TEST_SUITE("frmInitData") {

TEST_CASE("Layout, and the editable grid attached as the window loads")
{
    Fixture fixture(ThreeFields);
    frmInitData window;
    // Each pixel is 15 twips here: 5175 / 15 = 345 and 4155 / 15 = 277.
    CHECK(drive::NativeClientSize(window) == ui::PixelSize{345, 277});  // 5175 x 4155 twips
    CHECK(window.Caption() == u"Quorvane");
    const std::vector<int> iconSizes = drive::NativeIconSizes(window);
    // Counted rather than compared whole, so the window may carry other icon sizes too, but
    // exactly one 16 and one 32.
    CHECK(std::count(iconSizes.begin(), iconSizes.end(), 16) == 1);
    CHECK(std::count(iconSizes.begin(), iconSizes.end(), 32) == 1);

    CHECK(drive::NativeBounds(window.Label1) == ui::PixelRect{8, 8, 321, 57});
    CHECK(window.Label1.Caption()
          == u"The following information will appear in the documents and templates supplied by the program.  You "
             u"should change this data now to your company/personal information. This information  can be changed "
             u"at any time with the Quorvane \"Options\" feature.");
    CHECK(drive::NativeBounds(window.Picture1) == ui::PixelRect{8, 72, 329, 169});
    CHECK(window.Picture1.BorderStyle() == 0);
    // The grid sits inside the picture box, so its bounds below are relative to it: origin 0,0 and
    // the picture's full 329 x 169.
    CHECK(&window.MSFlexGrid1.ContainerObject() == static_cast<ui::Container*>(&window.Picture1));
    CHECK(drive::NativeBounds(window.MSFlexGrid1) == ui::PixelRect{0, 0, 329, 169});
    CHECK(drive::NativeBounds(window.Command1) == ui::PixelRect{272, 248, 65, 21});
    // Both right edges fall at 337: 272 + 65 for OK, 8 + 329 for the picture.
    CHECK(drive::NativeBounds(window.Command1).Right() == drive::NativeBounds(window.Picture1).Right());
    CHECK(window.Command1.Caption() == u"OK");
    // Cancel lets Escape click OK, as the Escape test relies on; OK is not Default, so Enter stays
    // with the grid's edit box.
    CHECK(window.Command1.Cancel());
    CHECK_FALSE(window.Command1.Default());
    CHECK(window.Label1.TabIndex() == 0);
    CHECK(window.Picture1.TabIndex() == 1);
    CHECK(window.MSFlexGrid1.TabIndex() == 2);
    CHECK(window.Command1.TabIndex() == 3);

    // Only the load attaches and fills the grid, so every check from here on needs it.
    REQUIRE(Open(window));
    CHECK(ui::IsTopmost(window.hWnd()));
    CHECK(drive::NativeVisible(window.MSFlexGrid1));
    // The editable grid is attached and configured: a click on a data cell edits it.
    CHECK(window.Controls().Find(u"tbFgEdit1") != nullptr);
    CHECK(window.MSFlexGrid1.FixedRows() == 1);
    CHECK(window.MSFlexGrid1.FixedCols() == 1);
    CHECK(window.MSFlexGrid1.ColAlignment(0) == 1);
    CHECK(window.MSFlexGrid1.ColAlignment(1) == 1);
    // No error was reported while loading.
    CHECK_FALSE(fixture.services.reported);
}

TEST_CASE("The columns are fitted, then the data column stretched to the grid's width")
{
    Fixture fixture(ThreeFields);
    frmInitData window;
    REQUIRE(Open(window));
    const flexgrid::FlexGrid& grid = window.MSFlexGrid1;
    // "Field Name" is the longest text of the name column.
    const double nameWidth = std::nearbyint(window.TextWidth(u"Field Name")) + 300;
    CHECK(grid.ColWidth(0) == nameWidth);
    // 4935 is the grid's 329 pixels in twips; with a 1300 name column the data column comes to
    // 4935 - 1300 - 350 = 3285.
    CHECK(grid.ColWidth(1) == 4935 - nameWidth - 350);
}

// The data column becomes grid width - name column - 350 whenever the two fitted columns together
// are narrower than the grid, even when that shrinks it; when they fill or overflow it, it stays
// as fitted.
TEST_CASE("The stretch rule")
{
    struct Case {
        const char* name;
        double gridWidth, fitted0, fitted1, expected1;
    };
    // Traced: 4935 - 1200 - 350 = 3385; 2500 + 2200 = 4700 leaves room, so 4935 - 2500 - 350 =
    // 2085; 2500 + 2435 = 4935 leaves none, so 2435 stays; 3384.5 rounds to 3384 and 3385.5 to
    // 3386, halves going to the even number.
    const Case cases[] = {
        {"room to spare", 4935, 1200, 2000, 3385},
        {"less than 350 to spare: narrower", 4935, 2500, 2200, 2085},
        {"no room: as fitted", 4935, 2500, 2600, 2600},
        {"exactly full: as fitted", 4935, 2500, 2435, 2435},
        {"a half down to even", 4934.5, 1200, 2000, 3384},
        {"a half up to even", 4935.5, 1200, 2000, 3386},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        RecordingServices services;
        frmInitData window;  // not loaded: only its grid is used
        // The picture and the grid get the same width, as they have in the loaded window.
        window.Picture1.setWidth(c.gridWidth);
        window.MSFlexGrid1.setWidth(c.gridWidth);
        window.MSFlexGrid1.setColWidth(0, c.fitted0);
        window.MSFlexGrid1.setColWidth(1, c.fitted1);
        StretchDataColumn(window.MSFlexGrid1);
        // The rule changes only the data column; the name column keeps its fitted width.
        CHECK(window.MSFlexGrid1.ColWidth(0) == c.fitted0);
        CHECK(window.MSFlexGrid1.ColWidth(1) == c.expected1);
    }
}

TEST_CASE("What the grid shows of a file, and what OK saves of it")
{
    struct Case {
        const char* name;
        std::optional<std::string> file;  // none: no file
        Texts names;                      // the grid's name column, header included
        Texts data;
        Texts saved;  // the data section after OK
    };
    const std::u16string longValue = std::u16string(300, u'x') + u"END";
    // The names section sets the rows: one per entry, looked up by keys 1 up to that count. So
    // with names keyed 1, 2 and 5, row 3 has no name and takes the data of key 3, and key 5 is
    // never read; data keys past the count are dropped when OK saves, and a missing one is saved
    // empty.
    const Case cases[] = {
        {"data keys 1 and 3 only", FieldsFile({"1=Company", "2=Street", "3=City"}, {"1=Harbor", "3=Seaport"}),
         {u"Field Name", u"Company", u"Street", u"City"},
         {u"Field Data", u"Harbor", u"", u"Seaport"},
         {u"1=Harbor", u"2=", u"3=Seaport"}},
        {"surplus data keys", FieldsFile({"1=Company", "2=Street"}, {"1=Harbor", "2=Wharf", "3=old", "4=older"}),
         {u"Field Name", u"Company", u"Street"},
         {u"Field Data", u"Harbor", u"Wharf"},
         {u"1=Harbor", u"2=Wharf"}},
        {"names keyed 1, 2 and 5", FieldsFile({"1=Company", "2=Street", "5=Fax"}, {"1=Harbor", "3=third", "5=555"}),
         {u"Field Name", u"Company", u"Street", u""},
         {u"Field Data", u"Harbor", u"", u"third"},
         {u"1=Harbor", u"2=", u"3=third"}},
        {"no names section", "[Other]\r\nk=v\r\n[CustomFieldData]\r\n1=Harbor\r\n", {u"Field Name"}, {u"Field Data"},
         {}},
        {"no file", std::nullopt, {u"Field Name"}, {u"Field Data"}, {}},
        {"a value of 303 characters", FieldsFile({"1=Notes"}, {"1=" + std::string(300, 'x') + "END"}),
         {u"Field Name", u"Notes"},
         {u"Field Data", longValue},
         {u"1=" + longValue}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        Fixture fixture(c.file);
        // Read before the window opens, so the last check shows the save leaves the names section
        // as it was.
        const Texts namesBefore = fixture.Section(u"CustomFieldNames");
        frmInitData window;
        REQUIRE(Open(window));
        // One header row plus one row for each name.
        CHECK(window.MSFlexGrid1.Rows() == int(c.names.size()));
        CHECK(window.MSFlexGrid1.Cols() == 2);
        CHECK(GridColumn(window.MSFlexGrid1, 0) == c.names);
        CHECK(GridColumn(window.MSFlexGrid1, 1) == c.data);
        ClickOk(window);
        // The window must be gone before the file is read back.
        CHECK(WaitUnloaded(window));

        // OK ends the program once and shows no message.
        CHECK(fixture.services.ends == 1);
        CHECK(fixture.services.messages == Texts{});
        CHECK(fixture.Section(u"CustomFieldData") == c.saved);
        CHECK(fixture.Section(u"CustomFieldNames") == namesBefore);
        // An empty section is no section at all: its header goes with its keys.
        if (c.saved.empty() && c.file)
            CHECK(fixture.Contents().find("[CustomFieldData]") == std::string::npos);
    }
}

TEST_CASE("A load asks the file system the same few times whatever the number of fields")
{
    // The count of the first round; value_or makes that round compare with itself, and each later
    // round must match it.
    std::optional<std::uint64_t> first;
    for (const int fields : {1, 40, 400}) {
        CAPTURE(fields);
        std::vector<std::string> names, data;
        for (int i = 1; i <= fields; ++i) {
            names.push_back(std::to_string(i) + "=Field " + std::to_string(i));
            data.push_back(std::to_string(i) + "=Data " + std::to_string(i));
        }
        Fixture fixture(FieldsFile(names, data));
        frmInitData window;
        // Counted around the load alone, after the fixture has written the file.
        const std::uint64_t before = sys::files::FileSystemRequests();
        REQUIRE(Open(window));
        const std::uint64_t requests = sys::files::FileSystemRequests() - before;
        // The header plus one row per field; the last row's data shows the whole file was read.
        CHECK(window.MSFlexGrid1.Rows() == fields + 1);
        CHECK(window.MSFlexGrid1.TextMatrix(fields, 1) == u"Data " + sys::Number(fields));
        // The profile file, and the settings store where it is a file: each opened, its
        // stamp taken, read to its end.
        CHECK(requests <= 8);
        CHECK(requests == first.value_or(requests));
        first = requests;
    }
}

TEST_CASE("Edits are saved by OK and dropped by the title-bar close")
{
    // The same edits, ended once by OK and once by the title-bar close.
    for (const bool ok : {true, false}) {
        CAPTURE(ok);
        Fixture fixture(ThreeFields);
        frmInitData window;
        REQUIRE(Open(window));
        EditDataCell(window, 1, u"North Star");
        EditDataCell(window, 3, u"Portland");  // the click on row 3 wrote row 1
        // Row 1 was committed when the click moved the edit to row 3.
        CHECK(window.MSFlexGrid1.TextMatrix(1, 1) == u"North Star");
        if (ok)
            ClickOk(window);
        else
            drive::CloseByTitleBar(window);
        CHECK(WaitUnloaded(window));
        CHECK(fixture.services.ends == 1);
        // OK saves row 3 from the still-open edit box as well, and keeps row 2 as loaded; the
        // close leaves every byte of the file as written.
        if (ok)
            CHECK(fixture.Section(u"CustomFieldData") == Texts{u"1=North Star", u"2=1200 Wharf Road", u"3=Portland"});
        else
            CHECK(Escaped(fixture.Contents()) == Escaped(ThreeFields));
    }
}

TEST_CASE("Escape clicks OK, and the open edit is saved with the others")
{
    Fixture fixture(ThreeFields);
    frmInitData window;
    REQUIRE(Open(window));
    EditDataCell(window, 2, u"Quay");
    // With OK as the Cancel button, Escape clicks it, and the open edit of row 2 is saved.
    drive::Key(ui::vbKeyEscape);
    CHECK(WaitUnloaded(window));
    CHECK(fixture.services.ends == 1);
    CHECK(fixture.Section(u"CustomFieldData") == Texts{u"1=Harbor Light", u"2=Quay", u"3=Seaport"});
}

TEST_CASE("A double click on a data cell opens it, and the second press puts the caret where it lands")
{
    // The middle of the wide data column lies past the end of "Harbor Light": typing adds
    // to the text rather than replacing it, or a word of it.
    Fixture fixture(ThreeFields);
    frmInitData window;
    REQUIRE(Open(window));
    // The first press opens the edit box on row 1's data cell; the second places the caret.
    DoubleClickCell(window, 1, 1);
    // Appended at the end, not replacing the text, as the check below shows.
    drive::Type(u"Z");
    ClickOk(window);
    CHECK(WaitUnloaded(window));
    CHECK(fixture.Section(u"CustomFieldData") == Texts{u"1=Harbor LightZ", u"2=1200 Wharf Road", u"3=Seaport"});
}

TEST_CASE("A save that cannot be made is told, and keeps the window and the edits")
{
    namespace fs = std::filesystem;
    using Cause = std::function<void(const Fixture&)>;
    struct Case {
        const char* name;
        Cause make, remove;
        std::u16string reason;
    };
    // Adds or removes write permission for owner, group and others alike.
    const auto writable = [](const Fixture& f, bool yes) {
        fs::permissions(f.File(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        yes ? fs::perm_options::add : fs::perm_options::remove);
    };
    // Each cause moves the folder or file aside under this suffix, and its remove moves it back.
    const fs::path away = ".away";
    const Case cases[] = {
        {"read-only file", [&](const Fixture& f) { writable(f, false); },
         [&](const Fixture& f) { writable(f, true); }, u"read-only"},
        {"missing folder",
         [&](const Fixture& f) { fs::rename(f.Folder(), fs::path(f.Folder()) += away); },
         [&](const Fixture& f) { fs::rename(fs::path(f.Folder()) += away, f.Folder()); }, u"does not exist"},
        {"a folder where the file should be",
         [&](const Fixture& f) {
             // The file is moved aside and an empty folder is made under its name.
             fs::rename(f.File(), fs::path(f.File()) += away);
             fs::create_directory(f.File());
         },
         [&](const Fixture& f) {
             // The folder must go before the file can take its name again.
             fs::remove(f.File());
             fs::rename(fs::path(f.File()) += away, f.File());
         },
         u"folder"},
        {"a file where the folder should be",
         [&](const Fixture& f) {
             // The folder is moved aside and an empty file is put under its name.
             fs::rename(f.Folder(), fs::path(f.Folder()) += away);
             PutFile(f.Folder(), "");
         },
         [&](const Fixture& f) {
             fs::remove(f.Folder());
             fs::rename(fs::path(f.Folder()) += away, f.Folder());
         },
         u"is a file, not a folder"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        Fixture fixture(ThreeFields);
        frmInitData window;
        REQUIRE(Open(window));
        EditDataCell(window, 2, u"Quay");
        // Made only after the window loaded and the edit was typed, so the load succeeds and the
        // failure falls on the save.
        c.make(fixture);
        ClickOk(window);
        // The failed save shows its message; OK does not end the window.
        REQUIRE(drive::WaitFor([&] { return !fixture.services.messages.empty(); }));
        CHECK(fixture.services.messages.size() == 1);
        const std::u16string message = fixture.services.messages.front();
        // The message names the file and says why the save failed.
        CHECK_MESSAGE(Contains(message, sys::FromUtf8(FileName)), sys::Utf8(message));
        CHECK_MESSAGE(Contains(message, c.reason), sys::Utf8(message));
        // The window stays open with the user's edit in place, and the program does not end.
        CHECK(window.IsLoaded());
        CHECK(drive::NativeVisible(window));
        CHECK(window.MSFlexGrid1.TextMatrix(2, 1) == u"Quay");
        CHECK(fixture.services.ends == 0);

        // The cause gone, the next OK saves.
        c.remove(fixture);
        // The failed save wrote nothing: the file is byte for byte as the fixture made it.
        CHECK(Escaped(fixture.Contents()) == Escaped(ThreeFields));
        ClickOk(window);
        CHECK(WaitUnloaded(window));
        // The second OK succeeds without a further message.
        CHECK(fixture.services.messages.size() == 1);
        CHECK(fixture.services.ends == 1);
        CHECK(fixture.Section(u"CustomFieldData") == Texts{u"1=Harbor Light", u"2=Quay", u"3=Seaport"});
    }
}

TEST_CASE("Data the file cannot hold are refused, naming the field")
{
    Fixture fixture(ThreeFields);
    frmInitData window;
    REQUIRE(Open(window));
    EditDataCell(window, 1, u"Caf\u00e9");                // Windows-1252 holds this one
    EditDataCell(window, 2, u"\u0141\u00f3d\u017a");      // but not these
    ClickOk(window);
    REQUIRE(drive::WaitFor([&] { return !fixture.services.messages.empty(); }));
    CHECK(fixture.services.messages.size() == 1);
    const std::u16string message = fixture.services.messages.front();
    // The message names the field by number and name, and the character that cannot be held, the
    // first of the text.
    CHECK_MESSAGE(Contains(message, u"field 2"), sys::Utf8(message));
    CHECK_MESSAGE(Contains(message, u"\"Street\""), sys::Utf8(message));
    CHECK_MESSAGE(Contains(message, u"\u0141"), sys::Utf8(message));
    CHECK(window.IsLoaded());
    CHECK(window.MSFlexGrid1.TextMatrix(2, 1) == u"\u0141\u00f3d\u017a");
    // Nothing is written, not even field 1's value, which the file could hold.
    CHECK(Escaped(fixture.Contents()) == Escaped(ThreeFields));

    EditDataCell(window, 2, u"Lodz");
    ClickOk(window);
    CHECK(WaitUnloaded(window));
    CHECK(fixture.Section(u"CustomFieldData") == Texts{u"1=Caf\u00e9", u"2=Lodz", u"3=Seaport"});
    CHECK(fixture.Contents().find("1=Caf\xe9\r\n") != std::string::npos);  // one byte in Windows-1252
}

TEST_CASE("In a file with a byte-order mark every character can be saved: a failed save blames no field")
{
    // Windows-1252 could not hold the data of either field; UTF-8 and UTF-16 hold them all.
    const std::u16string text = u"\uFEFF[CustomFieldNames]\r\n1=Город\r\n2=名前\r\n"
                                u"[CustomFieldData]\r\n1=Москва\r\n2=日本\r\n";
    // One file in UTF-8 with its mark, one in UTF-16LE with its mark.
    for (const std::string& file : {sys::Utf8(text), Utf16LE(text)}) {
        // The first three bytes are enough to tell the two marks apart in the captured output.
        const std::string start = Escaped(file.substr(0, 3));
        CAPTURE(start);
        Fixture fixture(file);
        frmInitData window;
        REQUIRE(Open(window));
        EditDataCell(window, 1, u"Казань");
        // The file is made read-only only so that the save fails.
        std::filesystem::permissions(fixture.File(), std::filesystem::perms::owner_write
                                                         | std::filesystem::perms::group_write
                                                         | std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        ClickOk(window);
        REQUIRE(drive::WaitFor([&] { return !fixture.services.messages.empty(); }));
        const std::u16string message = fixture.services.messages.front();
        CHECK_MESSAGE(Contains(message, u"read-only"), sys::Utf8(message));
        // The message names no field, since this file can hold every character.
        CHECK_MESSAGE(!Contains(message, u"The data of field"), sys::Utf8(message));
        CHECK(window.IsLoaded());
        CHECK(Escaped(fixture.Contents()) == Escaped(file));

        // Giving the owner write permission back is enough for the next save.
        std::filesystem::permissions(fixture.File(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        ClickOk(window);
        CHECK(WaitUnloaded(window));
        // Field 1 takes the edit; field 2 is saved as it was loaded.
        CHECK(fixture.Section(u"CustomFieldData") == Texts{u"1=Казань", u"2=日本"});
    }
}

TEST_CASE("The bytes outside the data section stay as they were")
{
    const std::string outside = "; Quorvane custom fields\r\n"
                                "[Settings]\r\nTemplates=C:\\Templates\r\n\r\n"
                                "[CustomFieldNames]\r\n; shown in the documents\r\n1=Company\r\n2=Street\r\n\r\n";
    const std::string after = "[After]\r\nkey = spaced value \r\n";
    Fixture fixture(outside + "[CustomFieldData]\r\n1=Harbor\r\n2=Wharf\r\n\r\n" + after);
    frmInitData window;
    REQUIRE(Open(window));
    EditDataCell(window, 2, u"Quay");
    ClickOk(window);
    CHECK(WaitUnloaded(window));
    // The data section, with its new value, moves to the end of the file and loses its trailing
    // blank line; everything else stays byte for byte, comments, blank lines and the spaces in
    // "key = spaced value " included.
    CHECK(Escaped(fixture.Contents()) == Escaped(outside + after + "[CustomFieldData]\r\n1=Harbor\r\n2=Quay\r\n"));
}

}  // TEST_SUITE
