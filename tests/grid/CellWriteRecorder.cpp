/*
 * Every observed event runs Look, which reads the chosen cell, records any text other than its own
 * last mark, and stamps a new numbered mark. Start picks the cell and keeps its text. Writes and
 * Done each look once more first, and Done then stops all further looks.
 */
#include "CellWriteRecorder.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/system/Text.h"

CellWriteRecorder::CellWriteRecorder(flexgrid::FlexGrid& grid) : grid_(&grid)
{
    Watch(grid);
    for (ui::Event<>* event : {&grid.LeaveCell, &grid.EnterCell, &grid.Scroll})
        connections_.push_back(event->Connect([this] { Look(); }));
}

CellWriteRecorder::~CellWriteRecorder()
{
    for (ui::Connection& c : connections_)
        c.Disconnect();
}

void CellWriteRecorder::Start(int row, int col)
{
    row_ = row;
    col_ = col;
    original_ = grid_->TextMatrix(row, col);
    Look();
}

void CellWriteRecorder::Watch(ui::Control& control)
{
    for (ui::Event<>* event : {&control.GotFocus, &control.LostFocus, &control.Click, &control.DblClick})
        connections_.push_back(event->Connect([this] { Look(); }));
    connections_.push_back(control.KeyDown.Connect([this](std::int16_t&, std::int16_t) { Look(); }));
    connections_.push_back(control.KeyPress.Connect([this](std::int16_t&) { Look(); }));
    for (auto* event : {&control.MouseDown, &control.MouseUp})
        connections_.push_back(event->Connect([this](std::int16_t, std::int16_t, float, float) { Look(); }));
}

void CellWriteRecorder::Look()
{
    // Look does nothing before Start, after Done, once the grid is gone, or while the cell lies
    // past the grid's current rows or columns.
    if (done_ || !grid_ || row_ < 0 || row_ >= grid_->Rows() || col_ >= grid_->Cols())
        return;
    const std::u16string now = grid_->TextMatrix(row_, col_);
    // The first look has no mark to compare with, so the text Start read is not counted.
    if (marks_ > 0 && now != mark_)
        writes_.push_back(now);
    // A mark nobody types: a control character and a count.
    mark_ = u"\x01mark " + sys::Number(++marks_);
    grid_->setTextMatrix(row_, col_, mark_);
}

std::vector<std::u16string> CellWriteRecorder::Writes()
{
    // A write made since the last event is counted here.
    Look();
    return writes_;
}

void CellWriteRecorder::Done()
{
    if (row_ < 0 || !grid_)
        return;
    Look();
    done_ = true;
    // With no write recorded, the cell gets back the text Start read.
    grid_->setTextMatrix(row_, col_, writes_.empty() ? original_ : writes_.back());
}
