#include "CellWriteRecorder.h"

#include "platform/flexgrid/FlexGrid.h"

CellWriteRecorder::CellWriteRecorder(flexgrid::FlexGrid& grid) : grid_(grid)
{
    Watch(grid);
    connect(&grid, &flexgrid::FlexGrid::LeaveCell, this, &CellWriteRecorder::Look);
    connect(&grid, &flexgrid::FlexGrid::EnterCell, this, &CellWriteRecorder::Look);
    connect(&grid, &flexgrid::FlexGrid::Scroll, this, &CellWriteRecorder::Look);
}

void CellWriteRecorder::Start(int row, int col)
{
    row_ = row;
    col_ = col;
    original_ = grid_.TextMatrix(row, col);
    Look();
}

void CellWriteRecorder::Watch(ui::Control& control)
{
    connect(&control, &ui::Control::GotFocus, this, &CellWriteRecorder::Look);
    connect(&control, &ui::Control::LostFocus, this, &CellWriteRecorder::Look);
    connect(&control, &ui::Control::Click, this, &CellWriteRecorder::Look);
    connect(&control, &ui::Control::DblClick, this, &CellWriteRecorder::Look);
    connect(&control, &ui::Control::KeyDown, this, [this](std::int16_t&, std::int16_t) { Look(); });
    connect(&control, &ui::Control::KeyPress, this, [this](std::int16_t&) { Look(); });
    connect(&control, &ui::Control::MouseDown, this, [this](std::int16_t, std::int16_t, float, float) { Look(); });
    connect(&control, &ui::Control::MouseUp, this, [this](std::int16_t, std::int16_t, float, float) { Look(); });
}

void CellWriteRecorder::Look()
{
    if (done_ || row_ < 0 || row_ >= grid_.Rows() || col_ >= grid_.Cols())
        return;
    const QString now = grid_.TextMatrix(row_, col_);
    if (marks_ > 0 && now != mark_)
        writes_ << now;
    // A mark nobody types: a control character and a count.
    mark_ = QStringLiteral("\x01mark %1").arg(++marks_);
    grid_.setTextMatrix(row_, col_, mark_);
}

QStringList CellWriteRecorder::Writes()
{
    Look();
    return writes_;
}

void CellWriteRecorder::Done()
{
    if (row_ < 0)
        return;
    Look();
    done_ = true;
    grid_.setTextMatrix(row_, col_, writes_.isEmpty() ? original_ : writes_.last());
}
