/*
 * Tests that fitting a grid's columns sizes each one to the text with the most characters in it,
 * header row included, measured in the form's font and padded by 300. GridOnForm puts one grid on
 * a form and fills columns with text. Each test fills some columns, calls AutoFitColumns, then
 * compares ColWidth with FittedWidth of the text expected to decide. Every test makes a
 * RecordingServices before its form.
 */
#include "app/modUtilityCode.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Form.h"
#include "tests/support/RecordingServices.h"

#include <QTest>
#include <cmath>

namespace {

// A form with one grid on it, in the form's default font and twips.
class GridOnForm : public ui::Form {
public:
    GridOnForm() : Grid(Controls().Add<flexgrid::FlexGrid>(QStringLiteral("MSFlexGrid1")))
    {
        setClientSize(6000, 4000);
        Grid.Move(0, 0, 6000, 4000);
    }

    // Fills a column from the top, header included; rows and columns are added as needed.
    void FillColumn(int col, const QStringList& texts)
    {
        // Rows and columns only ever grow here, so a shorter list leaves earlier rows and columns
        // in place.
        if (Grid.Rows() < texts.size())
            Grid.setRows(int(texts.size()));
        if (Grid.Cols() <= col)
            Grid.setCols(col + 1);
        for (int r = 0; r < texts.size(); ++r)
            Grid.setTextMatrix(r, col, texts[r]);
    }

    // What the fitting gives a column whose deciding text is this one.
    double FittedWidth(const QString& text) const { return std::nearbyint(TextWidth(text)) + 300; }

    // Refers to the grid the constructor adds under the name MSFlexGrid1.
    flexgrid::FlexGrid& Grid;
};

}  // namespace

class tst_AutoFitColumns : public QObject {
    Q_OBJECT
private slots:
    void the_most_characters_decide_data();
    void the_most_characters_decide();
    void every_column_is_fitted_by_its_own_texts();
    void measured_in_the_font_of_the_form_not_of_the_grid();
};

void tst_AutoFitColumns::the_most_characters_decide_data()
{
    QTest::addColumn<QStringList>("column");  // row 0 (the header) first
    QTest::addColumn<QString>("deciding");
    QTest::newRow("empty but for its header") << QStringList{"Field Data", "", "", ""} << "Field Data";
    QTest::newRow("a longer text further down") << QStringList{"Name", "ab", "", "abcdefgh"} << "abcdefgh";
    // Both texts have five characters, so the tie goes to the upper row even though the other is
    // wider when drawn.
    QTest::newRow("equal lengths: the upper one, narrower when drawn")
        << QStringList{"H", "iiiii", "WWWWW"} << "iiiii";
    QTest::newRow("equal lengths: the upper one, wider when drawn") << QStringList{"H", "WWWWW", "iiiii"} << "WWWWW";
    // With every text empty, the expected width is nearbyint(0) + 300, which is 300.
    QTest::newRow("all empty") << QStringList{"", "", ""} << "";
    // Four accented letters beat three plain ones even though they take more bytes in UTF-8.
    QTest::newRow("characters, not bytes: accented letters count once")
        << QStringList{"", "\u00e9\u00e9\u00e9\u00e9", "abc"} << "\u00e9\u00e9\u00e9\u00e9";
}

void tst_AutoFitColumns::the_most_characters_decide()
{
    QFETCH(QStringList, column);
    QFETCH(QString, deciding);
    RecordingServices services;
    GridOnForm form;
    // Column 1 is used so that column 0 stays blank beside it.
    form.FillColumn(1, column);
    // The tie cases mean something only if the two texts differ when drawn.
    QVERIFY(form.TextWidth(QStringLiteral("WWWWW")) > form.TextWidth(QStringLiteral("iiiii")) + 15);

    modUtilityCode::AutoFitColumns(form.Grid);
    QCOMPARE(form.Grid.ColWidth(1), form.FittedWidth(deciding));
    // Pins the padding to exactly 300 when there is nothing to measure.
    if (deciding.isEmpty())
        QCOMPARE(form.Grid.ColWidth(1), 300.0);
}

void tst_AutoFitColumns::every_column_is_fitted_by_its_own_texts()
{
    RecordingServices services;
    GridOnForm form;
    form.FillColumn(0, {"Field Name", "Company", "A much longer field name"});
    form.FillColumn(1, {"Field Data", "x", ""});
    form.FillColumn(2, {"", "", ""});
    modUtilityCode::AutoFitColumns(form.Grid);
    // The fixed column is fitted by the same rule as the others.
    QCOMPARE(form.Grid.FixedCols(), 1);
    QCOMPARE(form.Grid.ColWidth(0), form.FittedWidth(QStringLiteral("A much longer field name")));
    QCOMPARE(form.Grid.ColWidth(1), form.FittedWidth(QStringLiteral("Field Data")));
    // An all-empty column still gets the 300 padding, not zero.
    QCOMPARE(form.Grid.ColWidth(2), 300.0);
}

void tst_AutoFitColumns::measured_in_the_font_of_the_form_not_of_the_grid()
{
    RecordingServices services;
    GridOnForm form;
    form.FillColumn(1, {"Field Data", "Harbor Light Outfitters"});
    // Changing only the grid's font must leave the width as measured in the form's default font.
    form.Grid.setFont({QStringLiteral("Tahoma"), 14.25, true, false});
    modUtilityCode::AutoFitColumns(form.Grid);
    const double inDefaultFont = form.Grid.ColWidth(1);
    QCOMPARE(inDefaultFont, form.FittedWidth(QStringLiteral("Harbor Light Outfitters")));

    // A larger bold form font has to widen the column, which shows the measuring follows the form.
    form.setFont({QStringLiteral("Tahoma"), 14.25, true, false});
    modUtilityCode::AutoFitColumns(form.Grid);
    QVERIFY(form.Grid.ColWidth(1) > inDefaultFont);
    QCOMPARE(form.Grid.ColWidth(1), form.FittedWidth(QStringLiteral("Harbor Light Outfitters")));
}

QTEST_MAIN(tst_AutoFitColumns)
#include "tst_AutoFitColumns.moc"
