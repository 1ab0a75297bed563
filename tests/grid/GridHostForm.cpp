#include "GridHostForm.h"

#include <QAbstractScrollArea>
#include <QTest>

namespace {
ui::PictureBox* MakePicture(ui::Form& form, GridHostForm::Place place)
{
    if (place == GridHostForm::Place::OnForm)
        return nullptr;
    auto& picture = form.Controls().Add<ui::PictureBox>(QStringLiteral("Picture1"));
    picture.Move(120, 120, 5400, 2900);
    picture.setBorderStyle(0);
    if (place == GridHostForm::Place::InPicturePixels)
        picture.setScaleMode(ui::vbPixels);
    return &picture;
}

ui::Container& GridContainer(ui::Form& form, ui::PictureBox* picture)
{
    if (picture)
        return *picture;
    return form;
}
}  // namespace

GridHostForm::GridHostForm(int rows, int cols, Place place)
    : Picture1(MakePicture(*this, place)),
      MSFlexGrid1(Controls().Add<flexgrid::FlexGrid>(QStringLiteral("MSFlexGrid1"), &GridContainer(*this, Picture1))),
      Command1(Controls().Add<ui::CommandButton>(QStringLiteral("Command1"))),
      Label1(Controls().Add<ui::Label>(QStringLiteral("Label1"))),
      Option1_0(Controls().Add<ui::OptionButton>(QStringLiteral("Option1"), nullptr, 0)),
      Option1_2(Controls().Add<ui::OptionButton>(QStringLiteral("Option1"), nullptr, 2))
{
    setCaption(QStringLiteral("Grid host"));
    setClientSize(5700, 4500);
    if (place == Place::InPicturePixels)
        MSFlexGrid1.Move(10, 10, 329, 169);
    else
        MSFlexGrid1.Move(place == Place::OnForm ? 120 : 150, 150, 329 * 15, 169 * 15);
    Command1.Move(120, 3150, 1200, 375);
    Command1.setCaption(QStringLiteral("Command1"));
    Label1.Move(1500, 3150, 1200, 255);
    Label1.setCaption(QStringLiteral("Label1"));
    Option1_0.Move(3000, 3150, 1500, 255);
    Option1_2.Move(3000, 3600, 1500, 255);
    Option1_2.setTabStop(false);

    MSFlexGrid1.setRows(rows);
    MSFlexGrid1.setCols(cols);
    for (int r = 0; r < rows; ++r)
        MSFlexGrid1.setRowHeight(r, RowPixels * 15);
    for (int c = 0; c < cols; ++c)
        MSFlexGrid1.setColWidth(c, ColPixels * 15);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            MSFlexGrid1.setTextMatrix(r, c, CellText(r, c));
}

QString GridHostForm::CellText(int row, int col)
{
    return QStringLiteral("r%1c%2").arg(row).arg(col);
}

ui::TextBox* GridHostForm::EditBox(const QString& name) const
{
    return qobject_cast<ui::TextBox*>(Controls().Find(name));
}

QWidget* GridHostForm::EditWidget() const
{
    ui::TextBox* box = EditBox();
    return box ? box->Widget() : nullptr;
}

QWidget* GridHostForm::CellArea() const
{
    return static_cast<QAbstractScrollArea*>(MSFlexGrid1.Widget())->viewport();
}

QRect GridHostForm::CellRectInContainer(int row, int col) const
{
    const flexgrid::FlexGrid& g = MSFlexGrid1;
    const auto pixels = [](double twips) { return int(twips / 15); };
    // Fixed rows and columns always show; the others from TopRow and LeftCol on.
    int x = 0;
    for (int c = 0; c < col; ++c)
        if (c < g.FixedCols() || c >= g.LeftCol())
            x += pixels(g.ColWidth(c));
    int y = 0;
    for (int r = 0; r < row; ++r)
        if (r < g.FixedRows() || r >= g.TopRow())
            y += pixels(g.RowHeight(r));
    const QPoint area = CellArea()->mapTo(g.Widget()->parentWidget(), QPoint(0, 0));
    return QRect(area.x() + x, area.y() + y, pixels(g.ColWidth(col)) - 1, pixels(g.RowHeight(row)) - 1);
}

QPoint GridHostForm::CellPoint(int row, int col) const
{
    const QRect cell = CellRectInContainer(row, col);
    const QPoint area = CellArea()->mapTo(MSFlexGrid1.Widget()->parentWidget(), QPoint(0, 0));
    return cell.center() - area;
}

bool GridHostForm::ShowAndActivate()
{
    ClientWidget()->show();
    ClientWidget()->activateWindow();
    return QTest::qWaitForWindowActive(ClientWidget());
}

void GridHostForm::ClickCell(int row, int col, Qt::MouseButton button)
{
    QTest::mouseClick(CellArea(), button, {}, CellPoint(row, col));
}

void GridHostForm::DoubleClickCell(int row, int col)
{
    // What the window system delivers: press, release, the second press as a double
    // click, release.
    const QPoint at = CellPoint(row, col);
    QTest::mouseClick(CellArea(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(CellArea(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(CellArea(), Qt::LeftButton, {}, at);
}

bool GridHostForm::FocusGrid()
{
    MSFlexGrid1.SetFocus();
    return QTest::qWaitFor([this] { return MSFlexGrid1.HasFocus(); });
}
