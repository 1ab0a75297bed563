// AutoFitColumns: each column as wide as its longest text (the most characters, the upper
// row winning a tie), measured in the font of the grid's form, plus 300 twips.
#include "utility/modUtilityCode.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Form.h"
#include "tests/support/Doctest.h"
#include "tests/support/RecordingServices.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::u16string>;

// A form with one grid on it, in the form's default font and twips.
class GridOnForm : public ui::Form {
public:
    GridOnForm() : Grid(Controls().Add<flexgrid::FlexGrid>(u"MSFlexGrid1"))
    {
        setClientSize(6000, 4000);
        Grid.Move(0, 0, 6000, 4000);
    }

    // Fills a column from the top, header included; rows and columns are added as needed.
    void FillColumn(int col, const Texts& texts)
    {
        if (Grid.Rows() < int(texts.size()))
            Grid.setRows(int(texts.size()));
        if (Grid.Cols() <= col)
            Grid.setCols(col + 1);
        for (std::size_t r = 0; r < texts.size(); ++r)
            Grid.setTextMatrix(int(r), col, texts[r]);
    }

    // What the fitting gives a column whose deciding text is this one.
    double FittedWidth(std::u16string_view text) const { return std::nearbyint(TextWidth(text)) + 300; }

    flexgrid::FlexGrid& Grid;
};

}  // namespace

TEST_SUITE("modUtilityCode: AutoFitColumns") {

TEST_CASE("The most characters decide, the upper text a tie")
{
    struct Case {
        const char* name;
        Texts column;  // row 0 (the header) first
        std::u16string deciding;
    };
    const Case cases[] = {
        {"empty but for its header", {u"Field Data", u"", u"", u""}, u"Field Data"},
        {"a longer text further down", {u"Name", u"ab", u"", u"abcdefgh"}, u"abcdefgh"},
        {"equal lengths: the upper one, narrower when drawn", {u"H", u"iiiii", u"WWWWW"}, u"iiiii"},
        {"equal lengths: the upper one, wider when drawn", {u"H", u"WWWWW", u"iiiii"}, u"WWWWW"},
        {"all empty", {u"", u"", u""}, u""},
        {"characters, not bytes: accented letters count once", {u"", u"\u00e9\u00e9\u00e9\u00e9", u"abc"},
         u"\u00e9\u00e9\u00e9\u00e9"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        RecordingServices services;
        GridOnForm form;
        form.FillColumn(1, c.column);
        // The tie cases mean something only if the two texts differ when drawn.
        REQUIRE(form.TextWidth(u"WWWWW") > form.TextWidth(u"iiiii") + 15);

        modUtilityCode::AutoFitColumns(form.Grid);
        CHECK(form.Grid.ColWidth(1) == form.FittedWidth(c.deciding));
        if (c.deciding.empty())
            CHECK(form.Grid.ColWidth(1) == 300.0);
    }
}

TEST_CASE("Every column is fitted by its own texts, the fixed one too")
{
    RecordingServices services;
    GridOnForm form;
    form.FillColumn(0, {u"Field Name", u"Company", u"A much longer field name"});
    form.FillColumn(1, {u"Field Data", u"x", u""});
    form.FillColumn(2, {u"", u"", u""});
    modUtilityCode::AutoFitColumns(form.Grid);
    REQUIRE(form.Grid.FixedCols() == 1);
    CHECK(form.Grid.ColWidth(0) == form.FittedWidth(u"A much longer field name"));
    CHECK(form.Grid.ColWidth(1) == form.FittedWidth(u"Field Data"));
    CHECK(form.Grid.ColWidth(2) == 300.0);
}

TEST_CASE("Measured in the font of the form, not of the grid")
{
    RecordingServices services;
    GridOnForm form;
    form.FillColumn(1, {u"Field Data", u"Harbor Light Outfitters"});
    form.Grid.setFont({u"Tahoma", 14.25, true, false});
    modUtilityCode::AutoFitColumns(form.Grid);
    const double inDefaultFont = form.Grid.ColWidth(1);
    CHECK(inDefaultFont == form.FittedWidth(u"Harbor Light Outfitters"));

    form.setFont({u"Tahoma", 14.25, true, false});
    modUtilityCode::AutoFitColumns(form.Grid);
    CHECK(form.Grid.ColWidth(1) > inDefaultFont);
    CHECK(form.Grid.ColWidth(1) == form.FittedWidth(u"Harbor Light Outfitters"));
}

}  // TEST_SUITE
