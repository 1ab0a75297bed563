#pragma once

#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"

#include <QPoint>
#include <QRect>

class QWidget;

// A form hosting a grid the way a window of the program does, with the other kinds of
// control whose tab stops the editable grid suspends: a command button (Command1), a
// label (Label1, no tab stop) and a control array of two option buttons, Option1(0)
// with a tab stop and Option1(2) without.
//
// The grid, MSFlexGrid1, sits on the form (twips) or in a picture box, Picture1, in twips
// or in pixels. It is 329 by 169 pixels; its rows are 20 pixels high and its columns
// 80 pixels wide, so it shows the fixed row, rows 1 to 6 whole and row 7 in part, the
// fixed column, columns 1 and 2 whole and column 3 in part. Every cell holds "r<row>c<col>".
class GridHostForm : public ui::Form {
    Q_OBJECT
public:
    enum class Place { OnForm, InPictureTwips, InPicturePixels };
    static constexpr int RowPixels = 20;
    static constexpr int ColPixels = 80;

    explicit GridHostForm(int rows = 10, int cols = 5, Place place = Place::OnForm);

    ui::PictureBox* Picture1 = nullptr;
    flexgrid::FlexGrid& MSFlexGrid1;
    ui::CommandButton& Command1;
    ui::Label& Label1;
    ui::OptionButton& Option1_0;
    ui::OptionButton& Option1_2;

    static QString CellText(int row, int col);

    // The edit box the component added under that name; nullptr when there is none.
    ui::TextBox* EditBox(const QString& name = QStringLiteral("tbFgEdit1")) const;
    QWidget* EditWidget() const;
    QWidget* CellArea() const;
    // The middle of a cell in the cell area, as the grid shows it now.
    QPoint CellPoint(int row, int col) const;
    // The cell's rectangle in pixels of the grid's container, as the grid shows it now.
    QRect CellRectInContainer(int row, int col) const;

    bool ShowAndActivate();
    void ClickCell(int row, int col, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClickCell(int row, int col);
    // Gives the grid the focus and waits for it.
    bool FocusGrid();
};
