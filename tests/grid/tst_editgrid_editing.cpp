// Editing a cell in place: what opens the edit box and with which text, where it opens,
// what writes its text back into the cell (once), and what the mouse does to the current
// cell, in grids with and without cells to edit.
#include "CellWriteRecorder.h"
#include "GridHostForm.h"

#include "grid/CEditFlexGrid.h"
#include "tests/support/RecordingServices.h"

#include <QTest>
#include <memory>

namespace {

// A host form with an enabled editable grid, shown and active.
struct EditingFixture {
    explicit EditingFixture(int rows = 10, int cols = 5, GridHostForm::Place place = GridHostForm::Place::OnForm)
        : form(rows, cols, place), writes(form.MSFlexGrid1)
    {
        editor.setFlexGridControl(&form.MSFlexGrid1);
        editor.setEnabled(sys::vbTrue);
        writes.Watch(*form.EditBox());
    }
    GridHostForm form;
    CellWriteRecorder writes;  // made before the component connects to the grid
    CEditFlexGrid editor;
    ui::TextBox& box() { return *form.EditBox(); }
};

bool OpenOver(const ui::TextBox& box, const QString& text)
{
    return box.Visible() && box.Widget()->hasFocus() && box.Text() == text;
}

}  // namespace

class EditGridEditingTest : public QObject {
    Q_OBJECT
private slots:
    void init() { services = std::make_unique<RecordingServices>(); }
    void cleanup() { QVERIFY2(!services->reported, "no run-time error may reach the top"); }

    void clickOrDoubleClickOpensOverTheCellWithItsTextSelected_data();
    void clickOrDoubleClickOpensOverTheCellWithItsTextSelected();
    void keysTypedOnTheGridOpenTheBox_data();
    void keysTypedOnTheGridOpenTheBox();
    void disabledOpensNothingYetAReleaseSelects();
    void releaseMakesTheCellUnderThePointerCurrent_data();
    void releaseMakesTheCellUnderThePointerCurrent();
    void aDraggedRangeEndsAsOneCell();
    void aGridOfHeadersOnlyOpensNothingAndDoesNotFail();
    void aFixedCurrentCellStillOpens();
    void clickingAnotherCellWritesTheOldCellOnce();
    void clickingAButtonWritesTheText();
    void leftPressInTheBoxClearsTheSelection();
    void longCellTextsAreNeverCut();
    void colourAndEnabledChangesLeaveAnOpenBoxAlone();
    void boxGeometryInTheContainersScale_data();
    void boxGeometryInTheContainersScale();

private:
    std::unique_ptr<RecordingServices> services;
};

void EditGridEditingTest::clickOrDoubleClickOpensOverTheCellWithItsTextSelected_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("cellText");
    QTest::newRow("click") << false << "some text";
    QTest::newRow("double click") << true << "some text";
    QTest::newRow("click on an empty cell") << false << "";
}

void EditGridEditingTest::clickOrDoubleClickOpensOverTheCellWithItsTextSelected()
{
    QFETCH(bool, doubleClick);
    QFETCH(QString, cellText);
    EditingFixture f;
    f.form.MSFlexGrid1.setTextMatrix(3, 2, cellText);
    QVERIFY(f.form.ShowAndActivate());

    if (doubleClick)
        f.form.DoubleClickCell(3, 2);
    else
        f.form.ClickCell(3, 2);
    QVERIFY(OpenOver(f.box(), cellText));
    QCOMPARE(f.box().SelStart(), 0);
    QCOMPARE(f.box().SelLength(), cellText.size());
    QCOMPARE(f.box().Widget()->geometry(), f.form.CellRectInContainer(3, 2));
    QCOMPARE(f.box().BackColor(), ui::OleColor(0x80000005));

    // Leaving without typing still writes the cell, with its own text.
    f.writes.Start(3, 2);
    f.form.Command1.SetFocus();
    QTRY_VERIFY(!f.box().Visible());
    QCOMPARE(f.writes.Writes(), QStringList{cellText});
}

void EditGridEditingTest::keysTypedOnTheGridOpenTheBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("boxText");  // empty: the cell's text, all selected
    QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << "a";
    QTest::newRow("code 33") << int(Qt::Key_Exclam) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "!";
    QTest::newRow("code 127") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x7f";
    QTest::newRow("space, 32") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << "";
    QTest::newRow("Backspace, 8") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << "";
    QTest::newRow("Enter, 13") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "";
    QTest::newRow("Escape, 27") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << "";
    QTest::newRow("Ctrl+A, 1") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
    QTest::newRow("Ctrl+Z, 26") << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
}

void EditGridEditingTest::keysTypedOnTheGridOpenTheBox()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, boxText);
    EditingFixture f;
    QVERIFY(f.form.ShowAndActivate());
    f.form.MSFlexGrid1.setRow(4);
    f.form.MSFlexGrid1.setCol(2);
    QVERIFY(f.form.FocusGrid());

    QTest::keyClick(f.form.MSFlexGrid1.Widget(), Qt::Key(key), modifiers);
    const QString cellText = GridHostForm::CellText(4, 2);
    if (boxText.isEmpty()) {
        QVERIFY(OpenOver(f.box(), cellText));
        QCOMPARE(f.box().SelStart(), 0);
        QCOMPARE(f.box().SelLength(), cellText.size());
    } else {
        QVERIFY(OpenOver(f.box(), boxText));
        QCOMPARE(f.box().SelStart(), 1);
        QCOMPARE(f.box().SelLength(), 0);
        // The following keys go to the box; the commit replaces the cell's old text.
        QTest::keyClicks(f.box().Widget(), QStringLiteral("bc"));
        f.form.Command1.SetFocus();
        QTRY_COMPARE(f.form.MSFlexGrid1.TextMatrix(4, 2), boxText + QStringLiteral("bc"));
    }
    QCOMPARE(f.form.MSFlexGrid1.Row(), 4);
    QCOMPARE(f.form.MSFlexGrid1.Col(), 2);
}

void EditGridEditingTest::disabledOpensNothingYetAReleaseSelects()
{
    EditingFixture f;
    f.editor.setEnabled(sys::vbFalse);
    QVERIFY(f.form.ShowAndActivate());

    f.form.ClickCell(3, 2);
    QCOMPARE(f.form.MSFlexGrid1.Row(), 3);
    f.form.DoubleClickCell(3, 2);
    f.form.ClickCell(5, 1, Qt::RightButton);  // a right release selects like a left one
    QCOMPARE(f.form.MSFlexGrid1.Row(), 5);
    QCOMPARE(f.form.MSFlexGrid1.Col(), 1);
    QVERIFY(f.form.FocusGrid());
    QTest::keyClick(f.form.MSFlexGrid1.Widget(), Qt::Key_A);
    QVERIFY(!f.box().Visible());
    QCOMPARE(f.form.MSFlexGrid1.TextMatrix(5, 1), GridHostForm::CellText(5, 1));
}

void EditGridEditingTest::releaseMakesTheCellUnderThePointerCurrent_data()
{
    QTest::addColumn<int>("fixedRows");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("released");
    QTest::addColumn<QPoint>("current");  // (column, row)
    const int left = Qt::LeftButton, right = Qt::RightButton;
    QTest::newRow("a cell, right button") << 1 << right << QPoint(2, 4) << QPoint(2, 4);
    QTest::newRow("header row") << 1 << left << QPoint(2, 0) << QPoint(2, 1);
    QTest::newRow("header column") << 1 << left << QPoint(0, 3) << QPoint(1, 3);
    QTest::newRow("corner") << 1 << left << QPoint(0, 0) << QPoint(1, 1);
    QTest::newRow("header row, right button") << 1 << right << QPoint(3, 0) << QPoint(3, 1);
    QTest::newRow("second fixed row stays") << 2 << left << QPoint(2, 1) << QPoint(2, 1);
}

void EditGridEditingTest::releaseMakesTheCellUnderThePointerCurrent()
{
    QFETCH(int, fixedRows);
    QFETCH(int, button);
    QFETCH(QPoint, released);
    QFETCH(QPoint, current);
    EditingFixture f;
    f.editor.setRightClickable(sys::vbTrue);  // changes nothing
    f.editor.setRightClickable2(sys::vbTrue);
    f.form.MSFlexGrid1.setFixedRows(fixedRows);
    QVERIFY(f.form.ShowAndActivate());
    f.form.MSFlexGrid1.setRow(6);
    f.form.MSFlexGrid1.setCol(4);

    f.form.ClickCell(released.y(), released.x(), Qt::MouseButton(button));
    QCOMPARE(f.form.MSFlexGrid1.Row(), current.y());
    QCOMPARE(f.form.MSFlexGrid1.Col(), current.x());
    QCOMPARE(f.form.MSFlexGrid1.RowSel(), current.y());
    QCOMPARE(f.form.MSFlexGrid1.ColSel(), current.x());
    // Only a left click opens the box, over the cell made current.
    QCOMPARE(f.box().Visible(), button == Qt::LeftButton);
    if (button == Qt::LeftButton)
        QCOMPARE(f.box().Text(), GridHostForm::CellText(current.y(), current.x()));
}

void EditGridEditingTest::aDraggedRangeEndsAsOneCell()
{
    EditingFixture f;
    QVERIFY(f.form.ShowAndActivate());
    QWidget* area = f.form.CellArea();
    QTest::mousePress(area, Qt::LeftButton, {}, f.form.CellPoint(1, 1));
    const QPoint to = f.form.CellPoint(3, 2);
    QMouseEvent move(QEvent::MouseMove, to, area->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &move);
    QCOMPARE(f.form.MSFlexGrid1.RowSel(), 3);  // the drag did select a range
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);

    QCOMPARE(f.form.MSFlexGrid1.Row(), 3);
    QCOMPARE(f.form.MSFlexGrid1.Col(), 2);
    QCOMPARE(f.form.MSFlexGrid1.RowSel(), 3);
    QCOMPARE(f.form.MSFlexGrid1.ColSel(), 2);
    QVERIFY(OpenOver(f.box(), GridHostForm::CellText(3, 2)));
}

void EditGridEditingTest::aGridOfHeadersOnlyOpensNothingAndDoesNotFail()
{
    EditingFixture f(1, 2);
    QVERIFY(f.form.ShowAndActivate());
    f.form.ClickCell(0, 1);
    f.form.DoubleClickCell(0, 0);
    f.form.ClickCell(0, 1, Qt::RightButton);
    QVERIFY(f.form.FocusGrid());
    QTest::keyClick(f.form.MSFlexGrid1.Widget(), Qt::Key_A);
    QVERIFY(!f.box().Visible());
    QCOMPARE(f.form.MSFlexGrid1.TextMatrix(0, 1), GridHostForm::CellText(0, 1));
}

void EditGridEditingTest::aFixedCurrentCellStillOpens()
{
    EditingFixture f;
    QVERIFY(f.form.ShowAndActivate());
    f.form.MSFlexGrid1.setRow(0);  // the host puts the current cell on the header row
    f.form.MSFlexGrid1.setCol(2);
    QVERIFY(f.form.FocusGrid());
    QTest::keyClick(f.form.MSFlexGrid1.Widget(), Qt::Key_Space);
    QVERIFY(OpenOver(f.box(), GridHostForm::CellText(0, 2)));
    QCOMPARE(f.box().Widget()->geometry(), f.form.CellRectInContainer(0, 2));
}

void EditGridEditingTest::clickingAnotherCellWritesTheOldCellOnce()
{
    EditingFixture f;
    QVERIFY(f.form.ShowAndActivate());
    f.form.ClickCell(2, 1);
    QTest::keyClicks(f.box().Widget(), QStringLiteral("new text"));
    f.writes.Start(2, 1);

    // The box's LostFocus, the grid's GotFocus and its LeaveCell all come; one writes.
    f.form.ClickCell(4, 3);
    QCOMPARE(f.writes.Writes(), QStringList{QStringLiteral("new text")});
    QVERIFY(OpenOver(f.box(), GridHostForm::CellText(4, 3)));
    QCOMPARE(f.box().Widget()->geometry(), f.form.CellRectInContainer(4, 3));
    f.writes.Done();
    QCOMPARE(f.form.MSFlexGrid1.TextMatrix(2, 1), QStringLiteral("new text"));
    QCOMPARE(f.form.MSFlexGrid1.TextMatrix(4, 3), GridHostForm::CellText(4, 3));
}

void EditGridEditingTest::clickingAButtonWritesTheText()
{
    EditingFixture f;
    // Tab, Enter and Escape never type into the box (here Tab and Enter do nothing else).
    f.editor.setEnterKeyBehaviour(4);
    f.editor.setTabKeyBehaviour(4);
    QVERIFY(f.form.ShowAndActivate());
    f.form.ClickCell(3, 3);
    QTest::keyClicks(f.box().Widget(), QStringLiteral("abc"));
    QTest::keyClick(f.box().Widget(), Qt::Key_Tab);
    QTest::keyClick(f.box().Widget(), Qt::Key_Return);
    QCOMPARE(f.box().Text(), QStringLiteral("abc"));
    f.writes.Start(3, 3);

    QTest::mouseClick(f.form.Command1.Widget(), Qt::LeftButton);
    QTRY_VERIFY(f.form.Command1.HasFocus());
    QVERIFY(!f.box().Visible());
    QCOMPARE(f.writes.Writes(), QStringList{QStringLiteral("abc")});

    // Back on the grid, the closed box writes nothing more.
    QVERIFY(f.form.FocusGrid());
    QCOMPARE(f.writes.Writes(), QStringList{QStringLiteral("abc")});
}

void EditGridEditingTest::leftPressInTheBoxClearsTheSelection()
{
    EditingFixture f;
    f.form.MSFlexGrid1.setTextMatrix(2, 2, QStringLiteral("a longer cell text"));
    QVERIFY(f.form.ShowAndActivate());
    f.form.ClickCell(2, 2);
    QCOMPARE(f.box().SelLength(), 18);
    QTest::mousePress(f.box().Widget(), Qt::LeftButton, {}, QPoint(2, 5));
    QCOMPARE(f.box().SelLength(), 0);
    QCOMPARE(f.box().SelStart(), 0);
    QTest::mouseRelease(f.box().Widget(), Qt::LeftButton, {}, QPoint(2, 5));
    QVERIFY(OpenOver(f.box(), QStringLiteral("a longer cell text")));
}

void EditGridEditingTest::longCellTextsAreNeverCut()
{
    EditingFixture f;
    const QString longText(300, QLatin1Char('x'));
    f.form.MSFlexGrid1.setTextMatrix(2, 2, longText);
    QVERIFY(f.form.ShowAndActivate());
    f.form.ClickCell(2, 2);
    QCOMPARE(f.box().Text(), longText);
    QCOMPARE(f.box().SelLength(), 300);

    // Typing past MaxLength is refused (with a beep), the text set from the cell is not.
    QTest::keyClick(f.box().Widget(), Qt::Key_End);
    QTest::keyClick(f.box().Widget(), Qt::Key_Y);
    QCOMPARE(f.box().Text(), longText);
    QCOMPARE(services->beeps, 1);
    f.writes.Start(2, 2);
    f.form.ClickCell(3, 2);
    QCOMPARE(f.writes.Writes(), QStringList{longText});

    // A short cell takes typing up to 250 characters and no more.
    f.form.MSFlexGrid1.setTextMatrix(4, 2, QString());
    f.form.ClickCell(4, 2);
    QTest::keyClicks(f.box().Widget(), QString(260, QLatin1Char('z')));
    QCOMPARE(f.box().Text().size(), 250);
}

void EditGridEditingTest::colourAndEnabledChangesLeaveAnOpenBoxAlone()
{
    EditingFixture f;
    QVERIFY(f.form.ShowAndActivate());
    f.form.ClickCell(1, 1);
    f.editor.setTextBackColor(0x00C0FFFF);
    f.editor.setEnabled(sys::vbFalse);
    QCOMPARE(f.editor.TextBackColor(), ui::OleColor(0x00C0FFFF));
    QCOMPARE(f.box().BackColor(), ui::OleColor(0x80000005));
    QVERIFY(f.box().Visible());

    // Disabled, the open edit still commits as usual; nothing opens again.
    QTest::keyClicks(f.box().Widget(), QStringLiteral("kept"));
    f.form.ClickCell(2, 1);
    QCOMPARE(f.form.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("kept"));
    QVERIFY(!f.box().Visible());

    f.editor.setEnabled(sys::vbTrue);
    f.form.ClickCell(3, 1);
    QCOMPARE(f.box().BackColor(), ui::OleColor(0x00C0FFFF));
}

void EditGridEditingTest::boxGeometryInTheContainersScale_data()
{
    QTest::addColumn<GridHostForm::Place>("place");
    QTest::addColumn<double>("unitsPerPixel");
    QTest::newRow("form in twips") << GridHostForm::Place::OnForm << 15.0;
    QTest::newRow("picture box in twips") << GridHostForm::Place::InPictureTwips << 15.0;
    QTest::newRow("picture box in pixels") << GridHostForm::Place::InPicturePixels << 1.0;
}

void EditGridEditingTest::boxGeometryInTheContainersScale()
{
    QFETCH(GridHostForm::Place, place);
    QFETCH(double, unitsPerPixel);
    EditingFixture f(10, 5, place);
    flexgrid::FlexGrid& grid = f.form.MSFlexGrid1;
    grid.setColWidth(0, 570);  // with the grid's 2-pixel frame, column 1 starts at 600 twips
    QVERIFY(f.form.ShowAndActivate());
    grid.setRow(2);
    grid.setCol(1);
    QCOMPARE(grid.CellLeft(), 600.0);
    QCOMPARE(grid.CellTop(), 30.0 + 2 * 300);

    f.form.ClickCell(2, 1);
    QVERIFY(f.box().Visible());
    QCOMPARE(&f.box().ContainerObject(), &grid.ContainerObject());
    // 600 twips are 40 pixels: the box opens 40 pixels right of the grid's left edge.
    QCOMPARE(f.box().Left(), grid.Left() + 40 * unitsPerPixel);
    QCOMPARE(f.box().Top(), grid.Top() + 42 * unitsPerPixel);
    QCOMPARE(f.box().Width(), grid.CellWidth() / 15 * unitsPerPixel);
    QCOMPARE(f.box().Height(), grid.CellHeight() / 15 * unitsPerPixel);
    QCOMPARE(f.box().Widget()->geometry(), f.form.CellRectInContainer(2, 1));
}

QTEST_MAIN(EditGridEditingTest)
#include "tst_editgrid_editing.moc"
