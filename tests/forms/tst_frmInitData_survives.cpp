// What must survive the data window's OK: it rewrites every field, so whatever it loads
// unchanged must save back unchanged: the rest of the file byte for byte, what a reader
// reads of each field, every byte a field can hold, and files in UTF-8 or UTF-16 with a
// byte-order mark, non-Latin text and all.
#include "DataWindow.h"

#include "platform/system/Text.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Driver.h"
#include "tests/support/TextOutput.h"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

using namespace data_window;

namespace {

constexpr std::u16string_view Names = u"CustomFieldNames";
constexpr std::u16string_view Data = u"CustomFieldData";

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The file's lines, each with its own line end (CR LF, LF or CR; none for a last line
// without one).
std::vector<std::string_view> Lines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = start;
        while (end < bytes.size() && !IsLineEnd(bytes[end]))
            ++end;
        if (end < bytes.size())
            end += bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back(bytes.substr(start, end - start));
        start = end;
    }
    return lines;
}

// The name of the section a line opens, as a reader takes it: from the '[' that starts
// the line to its last ']', without the spaces around; none for another line.
std::optional<std::string> SectionName(std::string_view line)
{
    while (!line.empty() && IsLineEnd(line.back()))
        line.remove_suffix(1);
    const std::size_t open = line.find_first_not_of(" \t");
    const std::size_t close = line.rfind(']');
    if (open == line.npos || line[open] != '[' || close == line.npos || close < open)
        return std::nullopt;
    std::string name(line.substr(open + 1, close - open - 1));
    name.erase(0, name.find_first_not_of(" \t"));
    name.erase(name.find_last_not_of(" \t") + 1);
    for (char& c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The file's bytes without its data section: the section's header and every line up to
// the next header.
std::string OutsideTheDataSection(std::string_view bytes)
{
    std::string outside;
    bool inside = false;
    for (const std::string_view line : Lines(bytes)) {
        if (const std::optional<std::string> name = SectionName(line))
            inside = *name == "customfielddata";
        if (!inside)
            outside += line;
    }
    return outside;
}

// What a reader reads of the data of fields 1 to N, the fields the window shows.
Texts FieldData(const Fixture& fixture)
{
    const profile::ProfileFile file = fixture.Profile();
    Texts data;
    for (int r = 1; r <= file.CountEntries(Names); ++r)
        data.push_back(file.Value(Data, sys::Number(r)));
    return data;
}

// The file the add-in is delivered with, as the build copies it beside this program.
std::string DeliveredFile()
{
    return FileBytes(ChildProcess::Beside("tst_forms").parent_path() / "examples" / "Custom Fields.ini");
}

}  // namespace

TEST_SUITE("frmInitData: what survives OK") {

TEST_CASE("OK with no edit changes nothing outside the data section, nor what a reader reads in it")
{
    struct Case {
        const char* name;
        std::string file;
    };
    const std::string nul(1, '\0');
    const Case cases[] = {
        {"the file the add-in is delivered with", DeliveredFile()},
        {"three fields", ThreeFields},
        {"data keys 1 and 3 only", FieldsFile({"1=Company", "2=Street", "3=City"}, {"1=Harbor", "3=Seaport"})},
        {"surplus data keys", FieldsFile({"1=Company", "2=Street"}, {"1=Harbor", "2=Wharf", "3=old", "4=older"})},
        {"names keyed 1, 2 and 5", FieldsFile({"1=Company", "2=Street", "5=Fax"}, {"1=Harbor", "3=third", "5=555"})},
        {"no names section", "[Other]\r\nk=v\r\n[CustomFieldData]\r\n1=Harbor\r\n"},
        {"a value of 303 characters", FieldsFile({"1=Notes"}, {"1=" + std::string(300, 'x') + "END"})},
        {"sections before and after, comments, blank lines",
         "; Quorvane custom fields\r\n[Settings]\r\nTemplates=C:\\Templates\r\n\r\n"
         "[CustomFieldNames]\r\n; shown in the documents\r\n1=Company\r\n2=Street\r\n\r\n"
         "[CustomFieldData]\r\n1=Harbor\r\n2=Wharf\r\n\r\n[After]\r\nkey = spaced value \r\n"},
        {"keys 1, 2 and 7, a long option after",
         "; Quorvane custom fields\r\n[CustomFieldNames]\r\n1=Name\r\n2=Company\r\n7=Phone\r\n\r\n"
         "[CustomFieldData]\r\n1=Ann\r\n2=X\r\n\r\n[Options]\r\nLong=" + std::string(300, 'y') + "\r\n"},
        {"line ends LF, the data section last without one",
         "[CustomFieldNames]\n1=a\n2=b\n[CustomFieldData]\n1=old\n2=older"},
        {"line ends CR", "[CustomFieldNames]\r1=a\r[CustomFieldData]\r1=old\r[Z]\rz=1\r"},
        {"line ends mixed, a lone CR before a blank line",
         "x=1\r[CustomFieldNames]\n\n1=a\r\n[CustomFieldData]\r1=b\n\n[t]\nk=v"},
        {"values in quotes and with spaces around",
         FieldsFile({"1=Company", "2=Street", "3=City", "4=Zip"},
                    {"1=\"  Harbor Light  \"", "2=  Wharf Road  ", "3='Seaport'", "4=\"\"\"quoted\"\"\""})},
        {"the bytes Windows-1252 leaves undefined",
         FieldsFile({"1=Company"}, {"1=a\x81" "b\x8D" "c\x8F" "d\x90" "e\x9D" "f"})},
        {"a NUL inside a value", FieldsFile({"1=Company", "2=Street"}, {"1=ab" + nul + "cd", "2=x"})},
        {"section names in another case and spaced",
         "[ customfieldnames ]\r\n1=Company\r\n[ CUSTOMFIELDDATA ]\r\n1=Harbor\r\n[Tail]\r\nt=1\r\n"},
        {"a section name running to the last ']'",
         "[a]b]\r\nk=v\r\n[CustomFieldNames]\r\n1=Company\r\n[CustomFieldData]\r\n1=Harbor\r\n"},
        {"lines without '=', '#' lines and a comment key",
         "[CustomFieldNames]\r\n1=Company\r\nlonely\r\n# not a comment\r\n; comment=1\r\n"
         "[CustomFieldData]\r\n1=Harbor\r\n2=\r\n[Other]\r\n#x=1\r\n"},
        {"no data section yet", "[CustomFieldNames]\r\n1=Company\r\n2=Street\r\n[Other]\r\nk=v"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        REQUIRE(c.file != "<no file>");
        Fixture fixture(c.file);
        const Texts before = FieldData(fixture);
        frmInitData window;
        REQUIRE(Open(window));
        Texts shown = GridColumn(window.MSFlexGrid1, 1);
        shown.erase(shown.begin());  // the header
        CHECK(shown == before);
        ClickOk(window);
        CHECK(WaitUnloaded(window));
        CHECK(fixture.services.messages == Texts{});

        const std::string after = fixture.Contents();
        const std::string outsideBefore = OutsideTheDataSection(c.file);
        const std::string outsideAfter = OutsideTheDataSection(after);
        // The section is written anew at the end of the file; a last line that had no line
        // end gets one, so that the section's header starts a line.
        const bool endsInLine = outsideBefore.empty() || IsLineEnd(outsideBefore.back());
        CHECK(Escaped(outsideAfter.substr(0, outsideBefore.size())) == Escaped(outsideBefore));
        const std::string added = outsideAfter.substr(std::min(outsideBefore.size(), outsideAfter.size()));
        if (endsInLine)
            CHECK(Escaped(added) == Escaped(""));
        else
            CHECK((added == "\r\n" || added == "\n" || added == "\r"));
        CHECK(Escaped(after.substr(0, outsideAfter.size())) == Escaped(outsideAfter));
        CHECK(FieldData(fixture) == before);
    }
}

TEST_CASE("A field holding every byte but CR and LF between two letters survives OK byte for byte")
{
    std::string value = "a";
    for (int b = 0x01; b <= 0xFF; ++b)
        if (b != '\r' && b != '\n')
            value += char(b);
    value += "z";
    const std::string file = FieldsFile({"1=Company", "2=Everything", "3=City"}, {"1=Harbor", "2=" + value, "3=x"});
    Fixture fixture(file);
    frmInitData window;
    REQUIRE(Open(window));
    const std::u16string shown = window.MSFlexGrid1.TextMatrix(2, 1);
    CHECK(shown.size() == value.size());
    CHECK(shown.front() == u'a');
    CHECK(shown.back() == u'z');
    ClickOk(window);
    CHECK(WaitUnloaded(window));
    CHECK(fixture.services.messages == Texts{});
    CHECK(Escaped(fixture.Contents()) == Escaped(file));
}

TEST_CASE("Files with a byte-order mark load and save non-Latin text through the window")
{
    struct Case {
        const char* name;
        std::string before;
        std::string afterEdit;  // field 2 typed over with "Жук 日本"
    };
    const std::u16string text = u"\uFEFF; Поля\r\n[CustomFieldNames]\r\n1=Название\r\n2=名前\r\n"
                                u"[CustomFieldData]\r\n1=Ωμέγα\r\n2=Café\r\n";
    const std::u16string edited = u"\uFEFF; Поля\r\n[CustomFieldNames]\r\n1=Название\r\n2=名前\r\n"
                                  u"[CustomFieldData]\r\n1=Ωμέγα\r\n2=Жук 日本\r\n";
    const Case cases[] = {
        {"UTF-16LE", Utf16LE(text), Utf16LE(edited)},
        {"UTF-8", sys::Utf8(text), sys::Utf8(edited)},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        for (const bool edit : {false, true}) {
            CAPTURE(edit);
            Fixture fixture(c.before);
            frmInitData window;
            REQUIRE(Open(window));
            CHECK(GridColumn(window.MSFlexGrid1, 0) == Texts{u"Field Name", u"Название", u"名前"});
            CHECK(GridColumn(window.MSFlexGrid1, 1) == Texts{u"Field Data", u"Ωμέγα", u"Café"});
            if (edit)
                EditDataCell(window, 2, u"Жук 日本");
            ClickOk(window);
            CHECK(WaitUnloaded(window));
            CHECK(fixture.services.messages == Texts{});
            CHECK(Escaped(fixture.Contents()) == Escaped(edit ? c.afterEdit : c.before));
        }
    }
}

}  // TEST_SUITE
