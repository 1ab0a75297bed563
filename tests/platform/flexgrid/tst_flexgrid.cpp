// The grid control driven as a user and as a program drive it: the order of its events,
// scrolling, the mouse, the keyboard, a grid of fixed rows only, and what it paints.
#include "GridForm.h"

#include "platform/flexgrid/FlexGridErrors.h"
#include "platform/ui/Color.h"
#include "tests/platform/ui/ErrorNumber.h"
#include "tests/support/RecordingServices.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>

using flexgrid::FlexGrid;
using GridAction = std::function<void(FlexGrid&)>;
Q_DECLARE_METATYPE(GridAction)

namespace {

QAbstractScrollArea* ScrollArea(FlexGrid& grid)
{
    return static_cast<QAbstractScrollArea*>(grid.Widget());
}

void Drag(QWidget* area, QPoint from, QPoint to)
{
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, area->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
}

void Wheel(QWidget* area, int delta)
{
    const QPoint at(100, 60);
    QWheelEvent wheel(at, area->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &wheel);
}

}  // namespace

class FlexGridTest : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void outOfRangeIndexesRaiseTheGridsErrors_data();
    void outOfRangeIndexesRaiseTheGridsErrors();
    void writeOfRowOrColRaisesLeaveCellBeforeTheChange_data();
    void writeOfRowOrColRaisesLeaveCellBeforeTheChange();
    void readOfCellLeftOrCellTopBringsTheCellIntoView_data();
    void readOfCellLeftOrCellTopBringsTheCellIntoView();
    void cellWidthAndHeightNeverScroll();
    void scrollIsRaisedWhateverMovesTheView_data();
    void scrollIsRaisedWhateverMovesTheView();
    void rowsAndColumnsShownInPartAreNotInView();
    void fixedRowsAndColumnsStayInView();
    void pressMakesTheCellCurrentAndReleaseClicks();
    void pressOnAFixedCellChangesNothing();
    void dragExtendsTheSelection();
    void doubleClickRaisesDblClick();
    void mouseRowAndColNameTheCellUnderThePointer_data();
    void mouseRowAndColNameTheCellUnderThePointer();
    void keysMoveTheCurrentCell_data();
    void keysMoveTheCurrentCell();
    void keyEventsReachTheProgramFirst();
    void aGridOfFixedRowsOnlyWorks();
    void changingRowsAndColsKeepsCellAndTexts();
    void paintsFixedCellsSelectionAndGridLines();
    void redrawOffStopsPainting();
};

void FlexGridTest::defaults()
{
    ui::Form form;
    FlexGrid& grid = form.Controls().Add<FlexGrid>(QStringLiteral("MSFlexGrid1"));

    QCOMPARE(grid.TypeName(), QStringLiteral("MSFlexGrid"));
    QCOMPARE(grid.Rows(), 2);
    QCOMPARE(grid.Cols(), 2);
    QCOMPARE(grid.FixedRows(), 1);
    QCOMPARE(grid.FixedCols(), 1);
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.Col(), 1);
    QCOMPARE(grid.RowSel(), 1);
    QCOMPARE(grid.ColSel(), 1);
    QCOMPARE(grid.TopRow(), 1);
    QCOMPARE(grid.LeftCol(), 1);
    QCOMPARE(grid.ColWidth(0), 960.0);
    QCOMPARE(grid.ColAlignment(1), 9);
    QVERIFY(grid.Redraw());
    // The row fits a line of its font.
    const QFontMetrics metrics(ui::ToQFont(grid.FontObject()));
    QVERIFY(grid.RowHeight(1) >= metrics.height() * 15);
    QVERIFY(grid.RowHeight(1) <= (metrics.height() + 6) * 15);
    // A larger font makes the rows higher.
    const double before = grid.RowHeight(1);
    grid.setFont(ui::Font{QStringLiteral("DejaVu Sans"), 24});
    QVERIFY(grid.RowHeight(1) > before);
}

void FlexGridTest::outOfRangeIndexesRaiseTheGridsErrors_data()
{
    QTest::addColumn<GridAction>("action");
    QTest::addColumn<int>("error");
    const int row = flexgrid::InvalidRowValue, col = flexgrid::InvalidColValue;
    const int subscript = flexgrid::SubscriptOutOfRange;
    QTest::newRow("Row past the end") << GridAction([](FlexGrid& g) { g.setRow(5); }) << row;
    QTest::newRow("Row negative") << GridAction([](FlexGrid& g) { g.setRow(-1); }) << row;
    QTest::newRow("Col past the end") << GridAction([](FlexGrid& g) { g.setCol(3); }) << col;
    QTest::newRow("RowSel") << GridAction([](FlexGrid& g) { g.setRowSel(5); }) << row;
    QTest::newRow("ColSel") << GridAction([](FlexGrid& g) { g.setColSel(-1); }) << col;
    QTest::newRow("TopRow") << GridAction([](FlexGrid& g) { g.setTopRow(5); }) << row;
    QTest::newRow("LeftCol") << GridAction([](FlexGrid& g) { g.setLeftCol(3); }) << col;
    QTest::newRow("Rows 0") << GridAction([](FlexGrid& g) { g.setRows(0); }) << row;
    QTest::newRow("Cols 0") << GridAction([](FlexGrid& g) { g.setCols(0); }) << col;
    QTest::newRow("FixedRows above Rows") << GridAction([](FlexGrid& g) { g.setFixedRows(6); }) << row;
    QTest::newRow("FixedCols above Cols") << GridAction([](FlexGrid& g) { g.setFixedCols(4); }) << col;
    QTest::newRow("TextMatrix row") << GridAction([](FlexGrid& g) { g.TextMatrix(5, 0); }) << subscript;
    QTest::newRow("TextMatrix col") << GridAction([](FlexGrid& g) { g.setTextMatrix(0, 3, {}); }) << subscript;
    QTest::newRow("ColWidth") << GridAction([](FlexGrid& g) { g.setColWidth(3, 100); }) << subscript;
    QTest::newRow("RowHeight") << GridAction([](FlexGrid& g) { g.RowHeight(-1); }) << subscript;
    QTest::newRow("ColAlignment col") << GridAction([](FlexGrid& g) { g.ColAlignment(3); }) << subscript;
    QTest::newRow("ColAlignment code") << GridAction([](FlexGrid& g) { g.setColAlignment(0, 10); })
                                       << flexgrid::InvalidPropertyValue;
    QTest::newRow("RowIsVisible") << GridAction([](FlexGrid& g) { g.RowIsVisible(5); }) << subscript;
    QTest::newRow("ColIsVisible") << GridAction([](FlexGrid& g) { g.ColIsVisible(-1); }) << subscript;
}

void FlexGridTest::outOfRangeIndexesRaiseTheGridsErrors()
{
    QFETCH(GridAction, action);
    QFETCH(int, error);
    GridForm form(5, 3);
    form.Grid.setTextMatrix(2, 2, QStringLiteral("kept"));

    QCOMPARE(ErrorNumberOf([&] { action(form.Grid); }), error);
    QCOMPARE(form.Grid.Rows(), 5);
    QCOMPARE(form.Grid.Cols(), 3);
    QCOMPARE(form.Grid.TextMatrix(2, 2), QStringLiteral("kept"));
    QVERIFY(form.Log.isEmpty());
}

void FlexGridTest::writeOfRowOrColRaisesLeaveCellBeforeTheChange_data()
{
    QTest::addColumn<GridAction>("action");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("Row") << GridAction([](FlexGrid& g) { g.setRow(3); })
                         << QStringList{"LeaveCell 1 1", "EnterCell 3 1", "RowColChange 3 1", "SelChange 3 1"};
    QTest::newRow("Col") << GridAction([](FlexGrid& g) { g.setCol(2); })
                         << QStringList{"LeaveCell 1 1", "EnterCell 1 2", "RowColChange 1 2", "SelChange 1 2"};
    QTest::newRow("Row to a fixed row") << GridAction([](FlexGrid& g) { g.setRow(0); })
                                        << QStringList{"LeaveCell 1 1", "EnterCell 0 1", "RowColChange 0 1",
                                                       "SelChange 0 1"};
    QTest::newRow("Row and Col of the current cell") << GridAction([](FlexGrid& g) {
        g.setRow(1);
        g.setCol(1);
    }) << QStringList{};
    QTest::newRow("Row of the current cell with a selection")
        << GridAction([](FlexGrid& g) {
               g.setRowSel(4);
               g.setColSel(3);
               g.setRow(1);
           })
        << QStringList{"SelChange 4 1", "SelChange 4 3", "SelChange 1 1"};
    QTest::newRow("RowSel and ColSel") << GridAction([](FlexGrid& g) {
        g.setRowSel(2);
        g.setColSel(2);
    }) << QStringList{"SelChange 2 1", "SelChange 2 2"};
}

void FlexGridTest::writeOfRowOrColRaisesLeaveCellBeforeTheChange()
{
    QFETCH(GridAction, action);
    QFETCH(QStringList, log);
    GridForm form(5, 4);
    form.Log.clear();

    action(form.Grid);

    QCOMPARE(form.Log, log);
    // Row and Col collapse the selection onto the current cell.
    if (!log.isEmpty() && log.first().startsWith(QLatin1String("LeaveCell"))) {
        QCOMPARE(form.Grid.RowSel(), form.Grid.Row());
        QCOMPARE(form.Grid.ColSel(), form.Grid.Col());
    }
}

void FlexGridTest::readOfCellLeftOrCellTopBringsTheCellIntoView_data()
{
    QTest::addColumn<bool>("readLeft");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    const auto twips = [](int pixels) { return pixels * 15.0; };
    const int f = GridForm::Frame, w = GridForm::ColPixels, h = GridForm::RowPixels;
    // Row 40 ends up the last whole row: rows 35 to 40 fill the view.
    QTest::newRow("CellTop, row below the view") << false << 40 << 1 << QStringList{"Scroll 35 1", "returned"}
                                                 << twips(f + w) << twips(f + h + 5 * h);
    QTest::newRow("CellLeft, row below the view") << true << 40 << 1 << QStringList{"Scroll 35 1", "returned"}
                                                  << twips(f + w) << twips(f + h + 5 * h);
    // Column 8 ends up the last whole column: columns 7 and 8 fill the view.
    QTest::newRow("CellLeft, column right of the view") << true << 1 << 8 << QStringList{"Scroll 1 7", "returned"}
                                                        << twips(f + w + w) << twips(f + h);
    QTest::newRow("CellTop, cell in view") << false << 3 << 2 << QStringList{"returned"} << twips(f + 2 * w)
                                           << twips(f + 3 * h);
    QTest::newRow("CellTop, row 7 shown in part") << false << 7 << 1 << QStringList{"Scroll 2 1", "returned"}
                                                  << twips(f + w) << twips(f + h + 5 * h);
    QTest::newRow("CellLeft, fixed cell") << true << 0 << 0 << QStringList{"returned"} << twips(f) << twips(f);
}

void FlexGridTest::readOfCellLeftOrCellTopBringsTheCellIntoView()
{
    QFETCH(bool, readLeft);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QStringList, log);
    QFETCH(double, left);
    QFETCH(double, top);
    GridForm form(50, 10);
    form.Grid.setRow(row);
    form.Grid.setCol(col);
    form.Log.clear();

    const double first = readLeft ? form.Grid.CellLeft() : form.Grid.CellTop();
    form.Log << QStringLiteral("returned");

    QCOMPARE(form.Log, log);
    QCOMPARE(first, readLeft ? left : top);
    QCOMPARE(form.Grid.CellLeft(), left);
    QCOMPARE(form.Grid.CellTop(), top);
    QVERIFY(form.Grid.RowIsVisible(row));
    QVERIFY(form.Grid.ColIsVisible(col));
    QCOMPARE(form.Log.size(), log.size());  // no second scroll
}

void FlexGridTest::cellWidthAndHeightNeverScroll()
{
    GridForm form(50, 10);
    form.Grid.setColWidth(8, 1500);
    form.Grid.setRow(40);
    form.Grid.setCol(8);
    form.Log.clear();

    // The grid line along the right and bottom edge is not part of the cell.
    QCOMPARE(form.Grid.CellWidth(), (100 - 1) * 15.0);
    QCOMPARE(form.Grid.CellHeight(), (GridForm::RowPixels - 1) * 15.0);
    QVERIFY(form.Log.isEmpty());
    QCOMPARE(form.Grid.TopRow(), 1);
    QCOMPARE(form.Grid.LeftCol(), 1);
}

void FlexGridTest::scrollIsRaisedWhateverMovesTheView_data()
{
    QTest::addColumn<std::function<void(GridForm&)>>("cause");
    QTest::addColumn<int>("topRow");
    QTest::addColumn<int>("leftCol");
    using Cause = std::function<void(GridForm&)>;
    QTest::newRow("vertical bar, one step") << Cause([](GridForm& f) {
        ScrollArea(f.Grid)->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }) << 2 << 1;
    QTest::newRow("vertical bar, one page") << Cause([](GridForm& f) {
        ScrollArea(f.Grid)->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    }) << 7 << 1;
    QTest::newRow("horizontal bar, one step") << Cause([](GridForm& f) {
        ScrollArea(f.Grid)->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }) << 1 << 2;
    QTest::newRow("wheel, one notch down") << Cause([](GridForm& f) { Wheel(f.CellArea(), -120); }) << 4 << 1;
    QTest::newRow("Down key past the view") << Cause([](GridForm& f) {
        f.Grid.setRow(6);
        QTest::keyClick(f.Grid.Widget(), Qt::Key_Down);
    }) << 2 << 1;
    QTest::newRow("Right key past the view") << Cause([](GridForm& f) {
        f.Grid.setCol(2);
        QTest::keyClick(f.Grid.Widget(), Qt::Key_Right);
    }) << 1 << 2;
    QTest::newRow("TopRow") << Cause([](GridForm& f) { f.Grid.setTopRow(20); }) << 20 << 1;
    QTest::newRow("LeftCol") << Cause([](GridForm& f) { f.Grid.setLeftCol(5); }) << 1 << 5;
    QTest::newRow("TopRow past the last page") << Cause([](GridForm& f) { f.Grid.setTopRow(49); }) << 44 << 1;
    QTest::newRow("CellTop") << Cause([](GridForm& f) {
        f.Grid.setRow(30);
        f.Grid.CellTop();
    }) << 25 << 1;
    QTest::newRow("fewer Rows force the view back") << Cause([](GridForm& f) {
        f.Grid.setTopRow(40);
        f.Log.clear();
        f.Grid.setRows(20);
    }) << 14 << 1;
    QTest::newRow("a taller grid pulls the view back") << Cause([](GridForm& f) {
        f.Grid.setTopRow(44);
        f.Log.clear();
        f.Grid.setHeight(4000);  // eleven whole rows below the header, whatever the bar's width
    }) << 39 << 1;
    QTest::newRow("a last row hidden pulls the view back") << Cause([](GridForm& f) {
        f.Grid.setTopRow(44);
        f.Log.clear();
        f.Grid.setRowHeight(49, 0);
    }) << 43 << 1;
}

void FlexGridTest::scrollIsRaisedWhateverMovesTheView()
{
    QFETCH(std::function<void(GridForm&)>, cause);
    QFETCH(int, topRow);
    QFETCH(int, leftCol);
    GridForm form(50, 10);
    QVERIFY(form.ShowAndFocusGrid());

    cause(form);

    QCOMPARE(form.Grid.TopRow(), topRow);
    QCOMPARE(form.Grid.LeftCol(), leftCol);
    QVERIFY2(form.Log.contains(QStringLiteral("Scroll %1 %2").arg(topRow).arg(leftCol)), qPrintable(form.Log.join('|')));
    QCOMPARE(form.Log.filter(QStringLiteral("Scroll")).size(), 1);
    // The scroll bars follow, whoever scrolled.
    QCOMPARE(ScrollArea(form.Grid)->verticalScrollBar()->value(), topRow);
    QCOMPARE(ScrollArea(form.Grid)->horizontalScrollBar()->value(), leftCol);
}

void FlexGridTest::rowsAndColumnsShownInPartAreNotInView()
{
    GridForm form(50, 10);
    QVERIFY(form.ShowAndFocusGrid());
    const int areaHeight = form.CellArea()->height();
    const int areaWidth = form.CellArea()->width();
    // The sizes the grid works with are those of the cell area on the screen.
    QVERIFY(areaHeight > 7 * GridForm::RowPixels && areaHeight < 8 * GridForm::RowPixels);
    QVERIFY(areaWidth > 3 * GridForm::ColPixels && areaWidth < 4 * GridForm::ColPixels);

    // In view means what a read of CellTop or CellLeft leaves where it is: a row or column
    // shown only in part would be scrolled wholly into view, so it is not in view.
    QVERIFY(form.Grid.RowIsVisible(0));
    QVERIFY(form.Grid.RowIsVisible(6));
    QVERIFY(!form.Grid.RowIsVisible(7));  // in part
    QVERIFY(form.Grid.ColIsVisible(2));
    QVERIFY(!form.Grid.ColIsVisible(3));  // in part

    form.Grid.setTopRow(10);
    QVERIFY(!form.Grid.RowIsVisible(9));
    QVERIFY(form.Grid.RowIsVisible(10));
    QVERIFY(form.Grid.RowIsVisible(15));
    QVERIFY(!form.Grid.RowIsVisible(16));  // in part
    // The bar pages by the rows shown whole.
    QCOMPARE(ScrollArea(form.Grid)->verticalScrollBar()->pageStep(), 6);

    // To the pixel: a row that ends on the view's last pixel line is in view, one a pixel
    // taller is not.
    const int row16Pixels = areaHeight - GridForm::RowPixels * 7;  // the header and rows 10 to 15
    form.Grid.setRowHeight(16, row16Pixels * 15);
    QVERIFY(form.Grid.RowIsVisible(16));
    form.Grid.setRowHeight(16, (row16Pixels + 1) * 15);
    QVERIFY(!form.Grid.RowIsVisible(16));

    // A row taller than the view is in view as the top row: no read can show more of it.
    form.Grid.setRowHeight(16, areaHeight * 2 * 15);
    form.Grid.setTopRow(16);
    QVERIFY(form.Grid.RowIsVisible(16));
    form.Grid.setRow(16);
    form.Grid.CellTop();
    QCOMPARE(form.Grid.TopRow(), 16);
}

void FlexGridTest::fixedRowsAndColumnsStayInView()
{
    GridForm form(50, 10);
    form.Grid.setTextMatrix(0, 2, QStringLiteral("Header"));
    QVERIFY(form.ShowAndFocusGrid());
    form.Grid.setTopRow(30);
    form.Grid.setLeftCol(6);

    QVERIFY(form.Grid.RowIsVisible(0));
    QVERIFY(form.Grid.ColIsVisible(0));
    // A press on the header row names the header, whatever was scrolled.
    QTest::mouseClick(form.CellArea(), Qt::LeftButton, {}, GridForm::CenterOf(0, 2));
    QCOMPARE(form.Grid.MouseRow(), 0);
    QCOMPARE(form.Grid.MouseCol(), 7);
    QTest::mouseClick(form.CellArea(), Qt::LeftButton, {}, GridForm::CenterOf(2, 1));
    QCOMPARE(form.Grid.Row(), 31);
    QCOMPARE(form.Grid.Col(), 6);
}

void FlexGridTest::pressMakesTheCellCurrentAndReleaseClicks()
{
    GridForm form(20, 5);
    QVERIFY(form.ShowAndFocusGrid());

    QPointF pressedAt;
    connect(&form.Grid, &ui::Control::MouseDown, &form,
            [&pressedAt](std::int16_t, std::int16_t, float x, float y) { pressedAt = QPointF(x, y); });
    QTest::mousePress(form.CellArea(), Qt::LeftButton, {}, GridForm::CenterOf(3, 2));
    // X and Y are in twips (the form's scale) from the grid's own corner.
    QCOMPARE(pressedAt, QPointF(GridForm::CenterOf(3, 2) + QPoint(GridForm::Frame, GridForm::Frame)) * 15);
    QCOMPARE(form.Log, (QStringList{"LeaveCell 1 1", "EnterCell 3 2", "RowColChange 3 2", "SelChange 3 2",
                                    "MouseDown 1"}));
    form.Log.clear();
    QTest::mouseRelease(form.CellArea(), Qt::LeftButton, {}, GridForm::CenterOf(3, 2));
    QCOMPARE(form.Log, (QStringList{"MouseUp 1", "Click"}));
    QCOMPARE(form.Grid.MouseRow(), 3);
    QCOMPARE(form.Grid.MouseCol(), 2);

    // The right button leaves the current cell alone and does not click.
    form.Log.clear();
    QTest::mouseClick(form.CellArea(), Qt::RightButton, {}, GridForm::CenterOf(5, 1));
    QCOMPARE(form.Log, (QStringList{"MouseDown 2", "MouseUp 2"}));
    QCOMPARE(form.Grid.Row(), 3);
    QCOMPARE(form.Grid.MouseRow(), 5);
}

void FlexGridTest::pressOnAFixedCellChangesNothing()
{
    GridForm form(20, 5);
    QVERIFY(form.ShowAndFocusGrid());

    QTest::mouseClick(form.CellArea(), Qt::LeftButton, {}, GridForm::CenterOf(0, 3));
    QTest::mouseClick(form.CellArea(), Qt::LeftButton, {}, GridForm::CenterOf(4, 0));

    QCOMPARE(form.Log, (QStringList{"MouseDown 1", "MouseUp 1", "Click", "MouseDown 1", "MouseUp 1", "Click"}));
    QCOMPARE(form.Grid.Row(), 1);
    QCOMPARE(form.Grid.Col(), 1);
    QCOMPARE(form.Grid.MouseRow(), 4);
    QCOMPARE(form.Grid.MouseCol(), 0);
}

void FlexGridTest::dragExtendsTheSelection()
{
    GridForm form(20, 5);
    QVERIFY(form.ShowAndFocusGrid());

    Drag(form.CellArea(), GridForm::CenterOf(2, 1), GridForm::CenterOf(4, 2));
    QCOMPARE(form.Grid.Row(), 2);
    QCOMPARE(form.Grid.Col(), 1);
    QCOMPARE(form.Grid.RowSel(), 4);
    QCOMPARE(form.Grid.ColSel(), 2);
    QCOMPARE(form.Log.filter("SelChange").last(), QStringLiteral("SelChange 4 2"));

    // Dragging onto the fixed cells keeps the selection in the scrolling cells.
    Drag(form.CellArea(), GridForm::CenterOf(3, 2), GridForm::CenterOf(0, 0));
    QCOMPARE(form.Grid.RowSel(), 1);
    QCOMPARE(form.Grid.ColSel(), 1);

    // Dragging below the view scrolls to the rows there.
    Drag(form.CellArea(), GridForm::CenterOf(2, 1), GridForm::CenterOf(9, 1));
    QCOMPARE(form.Grid.RowSel(), 9);
    QVERIFY(form.Grid.TopRow() > 1);
    QVERIFY(form.Grid.RowIsVisible(9));
    QCOMPARE(form.Log.last(), QStringLiteral("Click"));
}

void FlexGridTest::doubleClickRaisesDblClick()
{
    GridForm form(20, 5);
    QVERIFY(form.ShowAndFocusGrid());

    // What the window system delivers: press, release, the second press as a double
    // click, release.
    const QPoint cell = GridForm::CenterOf(2, 2);
    QTest::mouseClick(form.CellArea(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(form.CellArea(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(form.CellArea(), Qt::LeftButton, {}, cell);

    QCOMPARE(form.Log.filter("DblClick").size(), 1);
    QCOMPARE(form.Log.filter(QRegularExpression("^Click$")).size(), 1);
    QVERIFY2(form.Log.indexOf("Click") < form.Log.indexOf("DblClick"), qPrintable(form.Log.join('|')));
    QCOMPARE(form.Log.last(), QStringLiteral("MouseUp 1"));
    QCOMPARE(form.Grid.Row(), 2);
    QCOMPARE(form.Grid.Col(), 2);
}

void FlexGridTest::mouseRowAndColNameTheCellUnderThePointer_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("mouseRow");
    QTest::addColumn<int>("mouseCol");
    // The grid has rows 0 to 3 and columns 0 to 2, all in view with room to spare.
    QTest::newRow("corner cell") << QPoint(5, 5) << 0 << 0;
    QTest::newRow("a cell") << GridForm::CenterOf(2, 1) << 2 << 1;
    QTest::newRow("last pixel of row 1") << QPoint(100, 39) << 1 << 1;
    QTest::newRow("first pixel of row 2") << QPoint(100, 40) << 2 << 1;
    QTest::newRow("below the last row") << QPoint(100, 150) << 3 << 1;
    QTest::newRow("right of the last column") << QPoint(300, 30) << 1 << 2;
    QTest::newRow("beyond both") << QPoint(300, 150) << 3 << 2;
}

void FlexGridTest::mouseRowAndColNameTheCellUnderThePointer()
{
    QFETCH(QPoint, point);
    QFETCH(int, mouseRow);
    QFETCH(int, mouseCol);
    GridForm form(4, 3);
    QVERIFY(form.ShowAndFocusGrid());

    QTest::mouseClick(form.CellArea(), Qt::LeftButton, {}, point);

    QCOMPARE(form.Grid.MouseRow(), mouseRow);
    QCOMPARE(form.Grid.MouseCol(), mouseCol);
    QVERIFY(form.Log.contains("Click"));
}

void FlexGridTest::keysMoveTheCurrentCell_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("from");  // (col, row)
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("selectionEnd");
    QTest::addColumn<QPoint>("view");  // (LeftCol, TopRow)
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    QTest::newRow("Down") << int(Qt::Key_Down) << none << QPoint(1, 1) << QPoint(1, 2) << QPoint(1, 2) << QPoint(1, 1);
    QTest::newRow("Up at the first row stays") << int(Qt::Key_Up) << none << QPoint(1, 1) << QPoint(1, 1)
                                               << QPoint(1, 1) << QPoint(1, 1);
    QTest::newRow("Up") << int(Qt::Key_Up) << none << QPoint(2, 5) << QPoint(2, 4) << QPoint(2, 4) << QPoint(1, 1);
    QTest::newRow("Right") << int(Qt::Key_Right) << none << QPoint(1, 3) << QPoint(2, 3) << QPoint(2, 3)
                           << QPoint(1, 1);
    QTest::newRow("Left at the first column stays") << int(Qt::Key_Left) << none << QPoint(1, 3) << QPoint(1, 3)
                                                    << QPoint(1, 3) << QPoint(1, 1);
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << QPoint(1, 1) << QPoint(1, 7) << QPoint(1, 7)
                               << QPoint(1, 2);
    QTest::newRow("Page Up near the top") << int(Qt::Key_PageUp) << none << QPoint(1, 4) << QPoint(1, 1)
                                          << QPoint(1, 1) << QPoint(1, 1);
    QTest::newRow("Home") << int(Qt::Key_Home) << none << QPoint(2, 3) << QPoint(1, 3) << QPoint(1, 3) << QPoint(1, 1);
    QTest::newRow("End") << int(Qt::Key_End) << none << QPoint(1, 3) << QPoint(9, 3) << QPoint(9, 3) << QPoint(8, 1);
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << ctrl << QPoint(1, 3) << QPoint(9, 99) << QPoint(9, 99)
                              << QPoint(8, 94);
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << ctrl << QPoint(2, 3) << QPoint(1, 1) << QPoint(1, 1)
                               << QPoint(1, 1);
    QTest::newRow("Shift+Down extends") << int(Qt::Key_Down) << shift << QPoint(1, 1) << QPoint(1, 1) << QPoint(1, 2)
                                        << QPoint(1, 1);
    QTest::newRow("Shift+End extends") << int(Qt::Key_End) << shift << QPoint(1, 2) << QPoint(1, 2) << QPoint(9, 2)
                                       << QPoint(8, 1);
}

void FlexGridTest::keysMoveTheCurrentCell()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QPoint, selectionEnd);
    QFETCH(QPoint, view);
    GridForm form(100, 10);
    form.Grid.setRow(from.y());
    form.Grid.setCol(from.x());
    QVERIFY(form.ShowAndFocusGrid());

    QTest::keyClick(form.Grid.Widget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(QPoint(form.Grid.Col(), form.Grid.Row()), to);
    QCOMPARE(QPoint(form.Grid.ColSel(), form.Grid.RowSel()), selectionEnd);
    QCOMPARE(QPoint(form.Grid.LeftCol(), form.Grid.TopRow()), view);
    QVERIFY(form.Grid.RowIsVisible(selectionEnd.y()));
    QVERIFY(form.Grid.ColIsVisible(selectionEnd.x()));
    if (to != from) {
        const QString leave = QStringLiteral("LeaveCell %1 %2").arg(from.y()).arg(from.x());
        const QString enter = QStringLiteral("EnterCell %1 %2").arg(to.y()).arg(to.x());
        QVERIFY2(form.Log.indexOf(leave) >= 1 && form.Log.indexOf(leave) < form.Log.indexOf(enter),
                 qPrintable(form.Log.join('|')));
    }
}

void FlexGridTest::keyEventsReachTheProgramFirst()
{
    GridForm form(20, 5);
    QVERIFY(form.ShowAndFocusGrid());

    QTest::keyClick(form.Grid.Widget(), Qt::Key_Down);
    QCOMPARE(form.Log, (QStringList{"KeyDown 40", "LeaveCell 1 1", "EnterCell 2 1", "RowColChange 2 1",
                                    "SelChange 2 1"}));

    // A character goes to KeyPress; the grid itself does nothing with it.
    form.Log.clear();
    QTest::keyClick(form.Grid.Widget(), Qt::Key_A, {}, 'a');
    QCOMPARE(form.Log, (QStringList{"KeyDown 65", "KeyPress 97"}));
    QCOMPARE(form.Grid.Text(), QString());

    // A KeyDown handler that takes the key away stops the move.
    connect(&form.Grid, &ui::Control::KeyDown, &form, [](std::int16_t& code, std::int16_t) { code = 0; });
    QTest::keyClick(form.Grid.Widget(), Qt::Key_Down);
    QCOMPARE(form.Grid.Row(), 2);
}

void FlexGridTest::aGridOfFixedRowsOnlyWorks()
{
    RecordingServices services;
    GridForm form(1, 2);
    form.Grid.setTextMatrix(0, 0, QStringLiteral("Field Name"));
    form.Grid.setTextMatrix(0, 1, QStringLiteral("Field Data"));
    QVERIFY(form.ShowAndFocusGrid());

    // With no row to scroll, Row, RowSel and TopRow stay on the header row.
    QCOMPARE(form.Grid.Row(), 0);
    QCOMPARE(form.Grid.RowSel(), 0);
    QCOMPARE(form.Grid.TopRow(), 0);
    QCOMPARE(form.Grid.Text(), QStringLiteral("Field Data"));
    QVERIFY(form.Grid.RowIsVisible(0));
    QCOMPARE(form.Grid.CellTop(), GridForm::Frame * 15.0);
    QCOMPARE(form.Grid.CellLeft(), (GridForm::Frame + GridForm::ColPixels) * 15.0);
    form.Grid.setTopRow(form.Grid.TopRow());
    form.Grid.setRow(form.Grid.Row());
    form.Grid.setRowSel(0);
    QVERIFY(!ScrollArea(form.Grid)->verticalScrollBar()->isVisible());

    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home})
        QTest::keyClick(form.Grid.Widget(), key, Qt::ControlModifier);
    QTest::keyClick(form.Grid.Widget(), Qt::Key_Down);
    QTest::mouseClick(form.CellArea(), Qt::LeftButton, {}, GridForm::CenterOf(0, 1));
    QTest::mouseClick(form.CellArea(), Qt::LeftButton, {}, GridForm::CenterOf(4, 1));
    Drag(form.CellArea(), GridForm::CenterOf(0, 1), GridForm::CenterOf(5, 1));
    Wheel(form.CellArea(), -120);
    QCOMPARE(form.Grid.MouseRow(), 0);
    QCOMPARE(form.Grid.Row(), 0);
    QVERIFY(services.reportedNumbers.isEmpty());
    QVERIFY(form.Log.filter("Scroll").isEmpty());
    QCOMPARE(form.Grid.TextMatrix(0, 0), QStringLiteral("Field Name"));

    // Rows added again: the current cell goes to the first scrolling row.
    form.Grid.setRows(4);
    QCOMPARE(form.Grid.Row(), 1);
    QCOMPARE(form.Grid.TopRow(), 1);
}

void FlexGridTest::changingRowsAndColsKeepsCellAndTexts()
{
    GridForm form(6, 4);
    form.Grid.setTextMatrix(1, 1, QStringLiteral("a"));
    form.Grid.setTextMatrix(5, 3, QStringLiteral("gone"));
    form.Grid.setTextMatrix(2, 2, QStringLiteral("b"));
    form.Grid.setRow(5);
    form.Grid.setCol(3);

    form.Grid.setRows(3);
    form.Grid.setCols(3);
    QCOMPARE(form.Grid.Row(), 2);
    QCOMPARE(form.Grid.Col(), 2);
    QCOMPARE(form.Grid.RowSel(), 2);
    QCOMPARE(form.Grid.Text(), QStringLiteral("b"));

    form.Grid.setRows(6);
    form.Grid.setCols(4);
    QCOMPARE(form.Grid.TextMatrix(1, 1), QStringLiteral("a"));
    QCOMPARE(form.Grid.TextMatrix(5, 3), QString());
    QCOMPARE(form.Grid.ColWidth(1), GridForm::ColPixels * 15.0);
    QCOMPARE(form.Grid.ColWidth(3), 960.0);

    // Clear empties the cells and keeps the rest.
    form.Grid.Clear();
    QCOMPARE(form.Grid.TextMatrix(1, 1), QString());
    QCOMPARE(form.Grid.Rows(), 6);

    // More fixed columns move the current cell out of them.
    form.Grid.setFixedCols(3);
    QCOMPARE(form.Grid.Col(), 3);
}

void FlexGridTest::paintsFixedCellsSelectionAndGridLines()
{
    GridForm form(300, 6);
    form.Grid.setTextMatrix(0, 1, QStringLiteral("Header"));
    form.Grid.setRowSel(3);
    form.Grid.setColSel(2);
    QVERIFY(form.ShowAndFocusGrid());

    const QImage image = form.CellArea()->grab().toImage();
    const auto colourAt = [&](QPoint p) { return image.pixelColor(p * image.devicePixelRatio()); };
    const QColor face = ui::Resolve(ui::vbButtonFace);
    const QColor window = ui::Resolve(ui::vbWindowBackground);
    const QColor highlight = ui::Resolve(ui::vbHighlight);

    QCOMPARE(colourAt(QPoint(40, 10) + QPoint(10, 0)), face);  // corner cell, away from its text
    QCOMPARE(colourAt(QPoint(10, 70)), face);  // fixed column
    QCOMPARE(colourAt(QPoint(150, 30)), window);  // row 1, column 1: the current cell
    QCOMPARE(colourAt(QPoint(230, 70)), highlight);  // row 3, column 2: selected
    QCOMPARE(colourAt(QPoint(150, 110)), window);  // row 5: not selected
    QVERIFY(colourAt(QPoint(159, 110)) != window);  // the grid line at the column's right edge
    QVERIFY(colourAt(QPoint(150, 119)) != window);  // and at the row's bottom edge
    // The focus rectangle marks the current cell.
    int marked = 0;
    for (int x = 82; x < 158; ++x)
        marked += colourAt(QPoint(x, 21)) != window;
    QVERIFY(marked > 10);
}

void FlexGridTest::redrawOffStopsPainting()
{
    GridForm form(5, 3);
    QVERIFY(form.ShowAndFocusGrid());

    form.Grid.setRedraw(false);
    QVERIFY(!form.Grid.Redraw());
    QVERIFY(!form.CellArea()->updatesEnabled());
    form.Grid.setRows(40);  // still works while nothing is painted
    QCOMPARE(form.Grid.Rows(), 40);
    form.Grid.setRedraw(true);
    QVERIFY(form.CellArea()->updatesEnabled());
}

QTEST_MAIN(FlexGridTest)
#include "tst_flexgrid.moc"
