// The keys of the open edit box: Tab and Enter by their behaviour codes, the Up and Down
// arrows, Escape, and the keys that do not navigate; the text written into the cell left
// (once) and the box reopened over the new cell; a grid of 5,000 rows filled by Enter.
#include "CellWriteRecorder.h"
#include "GridHostForm.h"

#include "grid/CEditFlexGrid.h"
#include "tests/support/RecordingServices.h"

#include <QTest>
#include <memory>

namespace {

struct NavigationFixture {
    NavigationFixture(int rows, int cols, std::int32_t enterCode, std::int32_t tabCode)
        : form(rows, cols), writes(form.MSFlexGrid1)
    {
        editor.setFlexGridControl(&form.MSFlexGrid1);
        editor.setEnabled(sys::vbTrue);
        editor.setEnterKeyBehaviour(enterCode);
        editor.setTabKeyBehaviour(tabCode);
        writes.Watch(*form.EditBox());
    }
    // Opens the box over a cell by a click and types over its text.
    bool OpenAndType(int row, int col, const QString& typed)
    {
        form.ClickCell(row, col);
        if (!box().Visible())
            return false;
        QTest::keyClicks(box().Widget(), typed);
        writes.Start(row, col);
        return box().Text() == typed;
    }
    GridHostForm form;
    CellWriteRecorder writes;
    CEditFlexGrid editor;
    ui::TextBox& box() { return *form.EditBox(); }
    QWidget* boxWidget() { return box().Widget(); }
};

}  // namespace

class EditGridNavigationTest : public QObject {
    Q_OBJECT
private slots:
    void init() { services = std::make_unique<RecordingServices>(); }
    void cleanup() { QVERIFY2(!services->reported, "no run-time error may reach the top"); }

    void movesWriteTheCellAndReopenOverTheNext_data();
    void movesWriteTheCellAndReopenOverTheNext();
    void codeZeroLeavesTheBoxForTheGrid_data();
    void codeZeroLeavesTheBoxForTheGrid();
    void codesOutsideZeroToThreeDoNothing_data();
    void codesOutsideZeroToThreeDoNothing();
    void escapeDropsTheTypedText();
    void keysThatDoNotNavigate_data();
    void keysThatDoNotNavigate();
    void movesGoOnWithTheComponentDisabled();
    void aMoveInAGridOfHeadersOnlyDoesNothing();
    void enterHeldDownThroughFiveThousandRowsWraps();

private:
    std::unique_ptr<RecordingServices> services;
};

void EditGridNavigationTest::movesWriteTheCellAndReopenOverTheNext_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("enterCode");
    QTest::addColumn<int>("tabCode");
    QTest::addColumn<QSize>("shape");  // columns by rows, one fixed row and column
    QTest::addColumn<QPoint>("from");  // (column, row)
    QTest::addColumn<QPoint>("to");
    const int tab = Qt::Key_Tab, enter = Qt::Key_Return, up = Qt::Key_Up, down = Qt::Key_Down;
    const Qt::KeyboardModifiers none, shift(Qt::ShiftModifier), ctrl(Qt::ControlModifier);
    const QSize grid(5, 8), column(2, 8), cell(2, 2);
    // Code 1 along the row.
    QTest::newRow("1 middle") << tab << none << 0 << 1 << grid << QPoint(2, 3) << QPoint(3, 3);
    QTest::newRow("1 last column") << tab << none << 0 << 1 << grid << QPoint(4, 3) << QPoint(1, 4);
    QTest::newRow("1 last cell") << tab << none << 0 << 1 << grid << QPoint(4, 7) << QPoint(1, 1);
    QTest::newRow("1 by Enter") << enter << none << 1 << 0 << grid << QPoint(1, 2) << QPoint(2, 2);
    // Code 2 down the column.
    QTest::newRow("2 middle") << enter << none << 2 << 0 << grid << QPoint(2, 3) << QPoint(2, 4);
    QTest::newRow("2 last row") << enter << none << 2 << 0 << grid << QPoint(2, 7) << QPoint(3, 1);
    QTest::newRow("2 last cell") << enter << none << 2 << 0 << grid << QPoint(4, 7) << QPoint(1, 1);
    QTest::newRow("2 by Tab") << tab << none << 0 << 2 << grid << QPoint(3, 5) << QPoint(3, 6);
    // Code 3 up the column.
    QTest::newRow("3 middle") << enter << none << 3 << 0 << grid << QPoint(2, 3) << QPoint(2, 2);
    QTest::newRow("3 first row") << enter << none << 3 << 0 << grid << QPoint(3, 1) << QPoint(2, 7);
    QTest::newRow("3 first cell") << tab << none << 0 << 3 << grid << QPoint(1, 1) << QPoint(4, 7);
    // The arrows are codes 3 and 2 whatever the codes of Enter and Tab.
    QTest::newRow("Up, both codes 0") << up << none << 0 << 0 << grid << QPoint(2, 3) << QPoint(2, 2);
    QTest::newRow("Down, both codes 0") << down << none << 0 << 0 << grid << QPoint(2, 3) << QPoint(2, 4);
    QTest::newRow("Up first cell") << up << none << 2 << 1 << grid << QPoint(1, 1) << QPoint(4, 7);
    QTest::newRow("Down last cell") << down << none << 2 << 1 << grid << QPoint(4, 7) << QPoint(1, 1);
    // Modifiers change nothing.
    QTest::newRow("Shift+Tab as Tab") << tab << shift << 0 << 1 << grid << QPoint(2, 3) << QPoint(3, 3);
    QTest::newRow("Ctrl+Enter as Enter") << enter << ctrl << 2 << 0 << grid << QPoint(2, 3) << QPoint(2, 4);
    QTest::newRow("Shift+Up as Up") << up << shift << 0 << 0 << grid << QPoint(2, 3) << QPoint(2, 2);
    // A single non-fixed column.
    QTest::newRow("column, 1") << tab << none << 0 << 1 << column << QPoint(1, 3) << QPoint(1, 4);
    QTest::newRow("column, 1 last row") << tab << none << 0 << 1 << column << QPoint(1, 7) << QPoint(1, 1);
    QTest::newRow("column, 2") << enter << none << 2 << 0 << column << QPoint(1, 3) << QPoint(1, 4);
    QTest::newRow("column, 2 last row") << enter << none << 2 << 0 << column << QPoint(1, 7) << QPoint(1, 1);
    QTest::newRow("column, Up first row") << up << none << 0 << 0 << column << QPoint(1, 1) << QPoint(1, 7);
    // A single non-fixed cell.
    QTest::newRow("cell, 1") << tab << none << 0 << 1 << cell << QPoint(1, 1) << QPoint(1, 1);
    QTest::newRow("cell, 2") << enter << none << 2 << 0 << cell << QPoint(1, 1) << QPoint(1, 1);
    QTest::newRow("cell, 3") << enter << none << 3 << 0 << cell << QPoint(1, 1) << QPoint(1, 1);
}

void EditGridNavigationTest::movesWriteTheCellAndReopenOverTheNext()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, enterCode);
    QFETCH(int, tabCode);
    QFETCH(QSize, shape);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    NavigationFixture f(shape.height(), shape.width(), enterCode, tabCode);
    QVERIFY(f.form.ShowAndActivate());
    QVERIFY(f.OpenAndType(from.y(), from.x(), QStringLiteral("typed")));

    QTest::keyClick(f.boxWidget(), Qt::Key(key), modifiers);
    // The cell left is written once: the LeaveCell of the move does not write again.
    QCOMPARE(f.writes.Writes(), QStringList{QStringLiteral("typed")});
    f.writes.Done();
    QCOMPARE(f.form.MSFlexGrid1.TextMatrix(from.y(), from.x()), QStringLiteral("typed"));
    QCOMPARE(QPoint(f.form.MSFlexGrid1.Col(), f.form.MSFlexGrid1.Row()), to);

    // The box is open over the new cell, with the focus and the cell's whole text.
    const QString next = f.form.MSFlexGrid1.TextMatrix(to.y(), to.x());
    QVERIFY(f.box().Visible());
    QVERIFY(f.boxWidget()->hasFocus());
    QCOMPARE(f.box().Text(), next);
    QCOMPARE(f.boxWidget()->geometry(), f.form.CellRectInContainer(to.y(), to.x()));
    // The arrows are then handled by the line edit as well, which may move the caret.
    if (key != Qt::Key_Up && key != Qt::Key_Down) {
        QCOMPARE(f.box().SelStart(), 0);
        QCOMPARE(f.box().SelLength(), next.size());
    }
}

void EditGridNavigationTest::codeZeroLeavesTheBoxForTheGrid_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
}

void EditGridNavigationTest::codeZeroLeavesTheBoxForTheGrid()
{
    QFETCH(int, key);
    NavigationFixture f(8, 5, 0, 0);
    // With Tab's code 0 the form's tab stops stay; take them away here, so that Tab
    // reaches the box rather than moving the focus to the next control.
    for (ui::Control* c : {static_cast<ui::Control*>(&f.form.MSFlexGrid1), static_cast<ui::Control*>(&f.form.Command1),
                           static_cast<ui::Control*>(&f.form.Option1_0)})
        c->setTabStop(false);
    QVERIFY(f.form.ShowAndActivate());
    QVERIFY(f.OpenAndType(3, 2, QStringLiteral("typed")));

    QTest::keyClick(f.boxWidget(), Qt::Key(key));
    QVERIFY(!f.box().Visible());
    QTRY_VERIFY(f.form.MSFlexGrid1.HasFocus());
    QCOMPARE(f.writes.Writes(), QStringList{QStringLiteral("typed")});
    QCOMPARE(f.form.MSFlexGrid1.Row(), 3);
    QCOMPARE(f.form.MSFlexGrid1.Col(), 2);
}

void EditGridNavigationTest::codesOutsideZeroToThreeDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::newRow("Enter, 4") << int(Qt::Key_Return) << 4;
    QTest::newRow("Enter, -1") << int(Qt::Key_Return) << -1;
    QTest::newRow("Tab, 4") << int(Qt::Key_Tab) << 4;
    QTest::newRow("Tab, -1") << int(Qt::Key_Tab) << -1;
}

void EditGridNavigationTest::codesOutsideZeroToThreeDoNothing()
{
    QFETCH(int, key);
    QFETCH(int, code);
    NavigationFixture f(8, 5, code, code);
    QVERIFY(f.form.ShowAndActivate());
    QVERIFY(f.OpenAndType(3, 2, QStringLiteral("typed")));

    QTest::keyClick(f.boxWidget(), Qt::Key(key));
    QVERIFY(f.box().Visible());
    QVERIFY(f.boxWidget()->hasFocus());
    QCOMPARE(f.box().Text(), QStringLiteral("typed"));  // no tab or line break typed
    QCOMPARE(f.writes.Writes(), QStringList());
    QCOMPARE(f.form.MSFlexGrid1.Row(), 3);
    QCOMPARE(f.form.MSFlexGrid1.Col(), 2);
}

void EditGridNavigationTest::escapeDropsTheTypedText()
{
    NavigationFixture f(8, 5, 2, 1);
    QVERIFY(f.form.ShowAndActivate());
    QVERIFY(f.OpenAndType(4, 3, QStringLiteral("typed")));

    QTest::keyClick(f.boxWidget(), Qt::Key_Escape);
    QVERIFY(!f.box().Visible());
    QTRY_VERIFY(f.form.MSFlexGrid1.HasFocus());
    QCOMPARE(f.writes.Writes(), QStringList());
    f.writes.Done();
    QCOMPARE(f.form.MSFlexGrid1.TextMatrix(4, 3), GridHostForm::CellText(4, 3));
    QCOMPARE(f.form.MSFlexGrid1.Row(), 4);

    f.form.ClickCell(4, 3);
    QCOMPARE(f.box().Text(), GridHostForm::CellText(4, 3));
}

void EditGridNavigationTest::keysThatDoNotNavigate_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("boxText");
    QTest::newRow("Left") << int(Qt::Key_Left) << "typed";
    QTest::newRow("Right") << int(Qt::Key_Right) << "typed";
    QTest::newRow("Home") << int(Qt::Key_Home) << "typed";
    QTest::newRow("End") << int(Qt::Key_End) << "typed";
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << "typed";
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << "typed";
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "type";
    QTest::newRow("a letter") << int(Qt::Key_S) << "typeds";
}

void EditGridNavigationTest::keysThatDoNotNavigate()
{
    QFETCH(int, key);
    QFETCH(QString, boxText);
    NavigationFixture f(8, 5, 2, 1);
    QVERIFY(f.form.ShowAndActivate());
    QVERIFY(f.OpenAndType(3, 2, QStringLiteral("typed")));

    QTest::keyClick(f.boxWidget(), Qt::Key(key));
    QVERIFY(f.box().Visible());
    QCOMPARE(f.box().Text(), boxText);
    QCOMPARE(f.writes.Writes(), QStringList());
    QCOMPARE(f.form.MSFlexGrid1.Row(), 3);
    QCOMPARE(f.form.MSFlexGrid1.Col(), 2);
}

void EditGridNavigationTest::movesGoOnWithTheComponentDisabled()
{
    NavigationFixture f(8, 5, 2, 1);
    QVERIFY(f.form.ShowAndActivate());
    QVERIFY(f.OpenAndType(2, 2, QStringLiteral("one")));
    f.editor.setEnabled(sys::vbFalse);

    QTest::keyClick(f.boxWidget(), Qt::Key_Return);
    QTest::keyClicks(f.boxWidget(), QStringLiteral("two"));
    QTest::keyClick(f.boxWidget(), Qt::Key_Tab);
    QTest::keyClicks(f.boxWidget(), QStringLiteral("three"));
    QTest::keyClick(f.boxWidget(), Qt::Key_Up);
    QTest::keyClick(f.boxWidget(), Qt::Key_Down);
    f.writes.Done();
    QCOMPARE(f.form.MSFlexGrid1.TextMatrix(2, 2), QStringLiteral("one"));
    QCOMPARE(f.form.MSFlexGrid1.TextMatrix(3, 2), QStringLiteral("two"));
    QCOMPARE(f.form.MSFlexGrid1.TextMatrix(3, 3), QStringLiteral("three"));
    QCOMPARE(f.form.MSFlexGrid1.Row(), 3);
    QCOMPARE(f.form.MSFlexGrid1.Col(), 3);
    QVERIFY(f.box().Visible());
    QCOMPARE(f.box().Text(), QStringLiteral("three"));
}

void EditGridNavigationTest::aMoveInAGridOfHeadersOnlyDoesNothing()
{
    NavigationFixture f(8, 5, 2, 1);
    QVERIFY(f.form.ShowAndActivate());
    QVERIFY(f.OpenAndType(3, 2, QStringLiteral("typed")));
    // The host takes every data row away while the box is open.
    f.writes.Done();
    f.form.MSFlexGrid1.setRows(1);

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Down}) {
        QTest::keyClick(f.boxWidget(), key);
        QVERIFY(f.box().Visible());
        QCOMPARE(f.box().Text(), QStringLiteral("typed"));
    }
    QCOMPARE(f.form.MSFlexGrid1.Row(), 0);
    QCOMPARE(f.form.MSFlexGrid1.TextMatrix(0, 2), GridHostForm::CellText(0, 2));
}

void EditGridNavigationTest::enterHeldDownThroughFiveThousandRowsWraps()
{
    const int rows = 5001;  // the header and 5,000 data rows
    NavigationFixture f(rows, 2, 2, 1);
    QVERIFY(f.form.ShowAndActivate());
    f.form.ClickCell(1, 1);
    flexgrid::FlexGrid& grid = f.form.MSFlexGrid1;

    for (int row = 1; row < rows - 1; ++row) {
        QTest::keyClick(f.boxWidget(), Qt::Key_Return);
        if (grid.Row() != row + 1)
            QFAIL(qPrintable(QStringLiteral("Enter in row %1 went to row %2").arg(row).arg(grid.Row())));
    }
    QVERIFY(grid.RowIsVisible(rows - 1));
    QCOMPARE(f.boxWidget()->geometry(), f.form.CellRectInContainer(rows - 1, 1));
    QCOMPARE(f.box().Text(), GridHostForm::CellText(rows - 1, 1));

    QTest::keyClick(f.boxWidget(), Qt::Key_Return);
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.Col(), 1);
    QCOMPARE(grid.TopRow(), 1);
    QCOMPARE(f.boxWidget()->geometry(), f.form.CellRectInContainer(1, 1));
    QCOMPARE(f.box().Text(), GridHostForm::CellText(1, 1));
    // Every cell was written back with its own text on the way.
    QCOMPARE(grid.TextMatrix(2500, 1), GridHostForm::CellText(2500, 1));
}

QTEST_MAIN(EditGridNavigationTest)
#include "tst_editgrid_navigation.moc"
