#include "GridForm.h"

#include <QAbstractScrollArea>
#include <QTest>

GridForm::GridForm(int rows, int cols)
    : Grid(Controls().Add<flexgrid::FlexGrid>(QStringLiteral("MSFlexGrid1"))),
      Text1(Controls().Add<ui::TextBox>(QStringLiteral("Text1")))
{
    setClientSize(5175, 4155);
    Grid.Move(120, 120, 4935, 2535);
    Text1.Move(120, 3000, 2400, 315);
    Grid.setRows(rows);
    Grid.setCols(cols);
    for (int r = 0; r < rows; ++r)
        Grid.setRowHeight(r, RowPixels * 15);
    for (int c = 0; c < cols; ++c)
        Grid.setColWidth(c, ColPixels * 15);

    const auto cell = [this](const QString& event) {
        Log << QStringLiteral("%1 %2 %3").arg(event).arg(Grid.Row()).arg(Grid.Col());
    };
    connect(&Grid, &flexgrid::FlexGrid::LeaveCell, this, [cell] { cell(QStringLiteral("LeaveCell")); });
    connect(&Grid, &flexgrid::FlexGrid::EnterCell, this, [cell] { cell(QStringLiteral("EnterCell")); });
    connect(&Grid, &flexgrid::FlexGrid::RowColChange, this, [cell] { cell(QStringLiteral("RowColChange")); });
    connect(&Grid, &flexgrid::FlexGrid::SelChange, this, [this] {
        Log << QStringLiteral("SelChange %1 %2").arg(Grid.RowSel()).arg(Grid.ColSel());
    });
    connect(&Grid, &flexgrid::FlexGrid::Scroll, this, [this] {
        Log << QStringLiteral("Scroll %1 %2").arg(Grid.TopRow()).arg(Grid.LeftCol());
    });
    connect(&Grid, &ui::Control::MouseDown, this,
            [this](std::int16_t button, std::int16_t, float, float) { Log << QStringLiteral("MouseDown %1").arg(button); });
    connect(&Grid, &ui::Control::MouseUp, this,
            [this](std::int16_t button, std::int16_t, float, float) { Log << QStringLiteral("MouseUp %1").arg(button); });
    connect(&Grid, &ui::Control::Click, this, [this] { Log << QStringLiteral("Click"); });
    connect(&Grid, &ui::Control::DblClick, this, [this] { Log << QStringLiteral("DblClick"); });
    connect(&Grid, &ui::Control::KeyDown, this,
            [this](std::int16_t& code, std::int16_t) { Log << QStringLiteral("KeyDown %1").arg(code); });
    connect(&Grid, &ui::Control::KeyPress, this,
            [this](std::int16_t& ascii) { Log << QStringLiteral("KeyPress %1").arg(ascii); });
}

QWidget* GridForm::CellArea() const
{
    return static_cast<QAbstractScrollArea*>(Grid.Widget())->viewport();
}

QPoint GridForm::CenterOf(int row, int col)
{
    return QPoint(col * ColPixels + ColPixels / 2, row * RowPixels + RowPixels / 2);
}

bool GridForm::ShowAndFocusGrid()
{
    ClientWidget()->show();
    ClientWidget()->activateWindow();
    if (!QTest::qWaitForWindowActive(ClientWidget()))
        return false;
    Grid.SetFocus();
    const bool focused = QTest::qWaitFor([this] { return Grid.HasFocus(); });
    Log.clear();
    return focused;
}
