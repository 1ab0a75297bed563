// The open edit box following the grid's scrolling: placed over its cell while the cell
// is in view, parked out of sight while it is not, back with its text and selection, and
// placed in the container's units rounded to whole units.
#include "GridHostForm.h"

#include "grid/CEditFlexGrid.h"
#include "tests/support/RecordingServices.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>

using ScrollAction = std::function<void(GridHostForm&)>;
Q_DECLARE_METATYPE(ScrollAction)

namespace {

struct ScrollFixture {
    explicit ScrollFixture(int rows = 30, int cols = 8, GridHostForm::Place place = GridHostForm::Place::OnForm)
        : form(rows, cols, place)
    {
        editor.setFlexGridControl(&form.MSFlexGrid1);
        editor.setEnabled(sys::vbTrue);
        editor.setEnterKeyBehaviour(2);
        editor.setTabKeyBehaviour(1);
    }
    GridHostForm form;
    CEditFlexGrid editor;
    ui::TextBox& box() { return *form.EditBox(); }
    // Opens the box over a cell by a click and types into it.
    void OpenAndType(int row, int col, const QString& typed)
    {
        form.ClickCell(row, col);
        QTest::keyClicks(box().Widget(), typed);
    }
    bool Parked() { return box().Visible() && box().Left() == -box().Width() && box().Top() == -box().Height(); }
    bool PlacedOver(int row, int col)
    {
        return box().Visible() && box().Widget()->geometry().topLeft() == form.CellRectInContainer(row, col).topLeft();
    }
};

QScrollBar* VerticalBar(GridHostForm& form)
{
    return static_cast<QAbstractScrollArea*>(form.MSFlexGrid1.Widget())->verticalScrollBar();
}

void Wheel(QWidget* area, int delta)
{
    const QPoint at(100, 60);
    QWheelEvent wheel(at, area->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(area, &wheel);
}

}  // namespace

class EditGridScrollTest : public QObject {
    Q_OBJECT
private slots:
    void init() { services = std::make_unique<RecordingServices>(); }
    void cleanup() { QVERIFY2(!services->reported, "no run-time error may reach the top"); }

    void aClosedBoxIsNeverMoved();
    void theBoxMovesWithItsCell_data();
    void theBoxMovesWithItsCell();
    void aCellOutOfViewParksTheBoxUntilItIsBack_data();
    void aCellOutOfViewParksTheBoxUntilItIsBack();
    void aParkedBoxStillCommits();
    void aKeyInAParkedBoxBringsCellAndBoxBackFirst_data();
    void aKeyInAParkedBoxBringsCellAndBoxBackFirst();
    void placingRoundsToWholeUnitsOfTheContainer_data();
    void placingRoundsToWholeUnitsOfTheContainer();
    void aWidenedColumnKeepsTheBoxsWidth();
    void aRowScrolledIntoPartViewParksTheBox();

private:
    std::unique_ptr<RecordingServices> services;
};

void EditGridScrollTest::aClosedBoxIsNeverMoved()
{
    ScrollFixture f;
    QVERIFY(f.form.ShowAndActivate());
    f.form.ClickCell(2, 1);
    f.form.Command1.SetFocus();
    QTRY_VERIFY(!f.box().Visible());
    const QRect where = f.box().Widget()->geometry();

    f.form.MSFlexGrid1.setTopRow(5);
    f.form.MSFlexGrid1.setTopRow(1);
    QVERIFY(!f.box().Visible());
    QCOMPARE(f.box().Widget()->geometry(), where);
}

void EditGridScrollTest::theBoxMovesWithItsCell_data()
{
    QTest::addColumn<ScrollAction>("scroll");
    QTest::addColumn<int>("rowsUp");
    QTest::newRow("TopRow") << ScrollAction([](GridHostForm& f) { f.MSFlexGrid1.setTopRow(3); }) << 2;
    QTest::newRow("wheel") << ScrollAction([](GridHostForm& f) { Wheel(f.CellArea(), -120); }) << 3;
    QTest::newRow("scroll bar arrow") << ScrollAction([](GridHostForm& f) {
        VerticalBar(f)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }) << 1;
}

void EditGridScrollTest::theBoxMovesWithItsCell()
{
    QFETCH(ScrollAction, scroll);
    QFETCH(int, rowsUp);
    ScrollFixture f;
    QVERIFY(f.form.ShowAndActivate());
    f.OpenAndType(5, 2, QStringLiteral("typed"));
    const double top = f.box().Top();
    const double left = f.box().Left();

    scroll(f.form);
    QCOMPARE(f.form.MSFlexGrid1.TopRow(), 1 + rowsUp);
    QCOMPARE(f.box().Top(), top - rowsUp * GridHostForm::RowPixels * 15);
    QCOMPARE(f.box().Left(), left);
    QVERIFY(f.PlacedOver(5, 2));
    QCOMPARE(f.box().Text(), QStringLiteral("typed"));
    QVERIFY(f.box().Widget()->hasFocus());
}

void EditGridScrollTest::aCellOutOfViewParksTheBoxUntilItIsBack_data()
{
    QTest::addColumn<ScrollAction>("away");
    QTest::addColumn<ScrollAction>("back");
    QTest::newRow("row, by TopRow") << ScrollAction([](GridHostForm& f) { f.MSFlexGrid1.setTopRow(10); })
                                    << ScrollAction([](GridHostForm& f) { f.MSFlexGrid1.setTopRow(1); });
    QTest::newRow("row, by wheel") << ScrollAction([](GridHostForm& f) { Wheel(f.CellArea(), -240); })
                                   << ScrollAction([](GridHostForm& f) { Wheel(f.CellArea(), 240); });
    QTest::newRow("row, by scroll bar") << ScrollAction([](GridHostForm& f) { VerticalBar(f)->setValue(12); })
                                        << ScrollAction([](GridHostForm& f) { VerticalBar(f)->setValue(2); });
    QTest::newRow("column only") << ScrollAction([](GridHostForm& f) { f.MSFlexGrid1.setLeftCol(4); })
                                 << ScrollAction([](GridHostForm& f) { f.MSFlexGrid1.setLeftCol(1); });
}

void EditGridScrollTest::aCellOutOfViewParksTheBoxUntilItIsBack()
{
    QFETCH(ScrollAction, away);
    QFETCH(ScrollAction, back);
    ScrollFixture f;
    QVERIFY(f.form.ShowAndActivate());
    f.OpenAndType(3, 2, QStringLiteral("typed text"));
    QTest::keyClick(f.box().Widget(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(f.box().Widget(), Qt::Key_Left, Qt::ShiftModifier);
    const QSize size = f.box().Widget()->size();

    away(f.form);
    QVERIFY(!f.form.MSFlexGrid1.RowIsVisible(3) || !f.form.MSFlexGrid1.ColIsVisible(2));
    QVERIFY2(f.Parked(), qPrintable(QStringLiteral("box at %1, %2").arg(f.box().Left()).arg(f.box().Top())));
    QCOMPARE(f.box().Widget()->size(), size);
    QCOMPARE(f.box().Text(), QStringLiteral("typed text"));
    QVERIFY(f.box().Widget()->hasFocus());

    back(f.form);
    QVERIFY(f.PlacedOver(3, 2));
    QCOMPARE(f.box().Widget()->size(), size);
    QCOMPARE(f.box().Text(), QStringLiteral("typed text"));
    QCOMPARE(f.box().SelStart(), 8);
    QCOMPARE(f.box().SelLength(), 2);
    QVERIFY(f.box().Widget()->hasFocus());
}

void EditGridScrollTest::aParkedBoxStillCommits()
{
    ScrollFixture f;
    QVERIFY(f.form.ShowAndActivate());
    f.OpenAndType(2, 1, QStringLiteral("parked"));
    f.form.MSFlexGrid1.setTopRow(10);
    QVERIFY(f.Parked());

    QTest::mouseClick(f.form.Command1.Widget(), Qt::LeftButton);
    QTRY_VERIFY(!f.box().Visible());
    QCOMPARE(f.form.MSFlexGrid1.TextMatrix(2, 1), QStringLiteral("parked"));
}

void EditGridScrollTest::aKeyInAParkedBoxBringsCellAndBoxBackFirst_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<int>("row");  // the current row afterwards
    QTest::newRow("a letter") << int(Qt::Key_X) << "typedx" << 3;
    QTest::newRow("Right") << int(Qt::Key_Right) << "typed" << 3;
    QTest::newRow("Enter moves on") << int(Qt::Key_Return) << "r4c2" << 4;
}

void EditGridScrollTest::aKeyInAParkedBoxBringsCellAndBoxBackFirst()
{
    QFETCH(int, key);
    QFETCH(QString, boxText);
    QFETCH(int, row);
    ScrollFixture f;
    QVERIFY(f.form.ShowAndActivate());
    f.OpenAndType(3, 2, QStringLiteral("typed"));
    f.form.MSFlexGrid1.setTopRow(12);
    QVERIFY(f.Parked());

    QTest::keyClick(f.box().Widget(), Qt::Key(key));
    QVERIFY(f.form.MSFlexGrid1.RowIsVisible(3));
    QVERIFY(f.PlacedOver(row, 2));
    QCOMPARE(f.box().Text(), boxText);
    QCOMPARE(f.form.MSFlexGrid1.TextMatrix(3, 2), row == 3 ? GridHostForm::CellText(3, 2) : QStringLiteral("typed"));
}

void EditGridScrollTest::placingRoundsToWholeUnitsOfTheContainer_data()
{
    QTest::addColumn<GridHostForm::Place>("place");
    QTest::addColumn<double>("gridLeft");
    QTest::addColumn<double>("openedLeft");
    QTest::addColumn<double>("placedLeft");
    const auto pixels = GridHostForm::Place::InPicturePixels;
    // Column 1 starts 40 pixels (600 twips) right of the grid's left edge.
    QTest::newRow("pixels, 10 2/3") << pixels << 160.0 / 15 << 50.0 + 2.0 / 3 << 51.0;
    QTest::newRow("pixels, half to even down") << pixels << 10.5 << 50.5 << 50.0;
    QTest::newRow("pixels, half to even up") << pixels << 11.5 << 51.5 << 52.0;
    QTest::newRow("twips, passed unchanged") << GridHostForm::Place::InPictureTwips << 157.0 << 757.0 << 757.0;
}

void EditGridScrollTest::placingRoundsToWholeUnitsOfTheContainer()
{
    QFETCH(GridHostForm::Place, place);
    QFETCH(double, gridLeft);
    QFETCH(double, openedLeft);
    QFETCH(double, placedLeft);
    ScrollFixture f(30, 8, place);
    flexgrid::FlexGrid& grid = f.form.MSFlexGrid1;
    grid.setColWidth(0, 570);
    grid.setLeft(gridLeft);
    QVERIFY(f.form.ShowAndActivate());
    f.form.ClickCell(3, 1);
    QCOMPARE(grid.CellLeft(), 600.0);
    QVERIFY(qAbs(f.box().Left() - openedLeft) < 1e-4);

    grid.setTopRow(2);  // the cell stays in view, one row higher
    QCOMPARE(f.box().Left(), placedLeft);
    const double unitsPerPixel = place == GridHostForm::Place::InPicturePixels ? 1 : 15;
    QCOMPARE(f.box().Top(), std::nearbyint(grid.Top() + (2 + 2 * GridHostForm::RowPixels) * unitsPerPixel));
}

void EditGridScrollTest::aWidenedColumnKeepsTheBoxsWidth()
{
    ScrollFixture f;
    QVERIFY(f.form.ShowAndActivate());
    f.form.ClickCell(3, 2);
    const double width = f.box().Width();

    f.form.MSFlexGrid1.setColWidth(1, 1500);  // column 2 moves right and ...
    f.form.MSFlexGrid1.setColWidth(2, 1800);  // ... grows, still wholly in view
    f.form.MSFlexGrid1.setTopRow(2);
    QVERIFY(f.PlacedOver(3, 2));
    QCOMPARE(f.box().Width(), width);
}

void EditGridScrollTest::aRowScrolledIntoPartViewParksTheBox()
{
    ScrollFixture f;
    QVERIFY(f.form.ShowAndActivate());
    f.form.ClickCell(6, 1);
    QTest::keyClick(f.box().Widget(), Qt::Key_Return);  // row 7, shown in part: brought into view
    QCOMPARE(f.form.MSFlexGrid1.TopRow(), 2);

    // The user scrolls back up one row: row 7 is shown in part again, which is not in view,
    // so the box is parked instead of the grid being scrolled back down.
    VerticalBar(f.form)->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(f.form.MSFlexGrid1.TopRow(), 1);
    QVERIFY(!f.form.MSFlexGrid1.RowIsVisible(7));
    QCOMPARE(f.box().Left(), -f.box().Width());
    QCOMPARE(f.box().Top(), -f.box().Height());

    VerticalBar(f.form)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(f.form.MSFlexGrid1.TopRow(), 2);
    QVERIFY(f.PlacedOver(7, 1));
}

QTEST_MAIN(EditGridScrollTest)
#include "tst_editgrid_scroll.moc"
