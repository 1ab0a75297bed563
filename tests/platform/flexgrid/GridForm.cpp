/*
 * Builds the grid and text box of the test form, gives every row and column the same pixel size,
 * and wires each grid event to append one line to Log, reading the grid inside the handler.
 * ShowAndFocusGrid clears Log once the form is up and the grid has the focus, so a test's Log
 * holds only what the test caused. LogOf then picks out the lines of one event.
 */
#include "GridForm.h"

#include "platform/system/Text.h"
#include "tests/support/Driver.h"

namespace {
// Formats an event line such as "LeaveCell 1 1", the event followed by two numbers.
std::u16string Line(std::u16string_view event, int a, int b)
{
    return sys::Format(u"%1 %2 %3", {event, sys::Number(a), sys::Number(b)});
}
}  // namespace

GridForm::GridForm(int rows, int cols)
    : Grid(Controls().Add<flexgrid::FlexGrid>(u"MSFlexGrid1")), Text1(Controls().Add<ui::TextBox>(u"Text1"))
{
    setClientSize(5175, 4155);
    Grid.Move(120, 120, 4935, 2535);
    Text1.Move(120, 3000, 2400, 315);
    Grid.setRows(rows);
    Grid.setCols(cols);
    // Every row, the fixed row 0 included, gets RowPixels pixels as twips, 20 * 15 = 300. The same
    // holds for columns with ColPixels.
    for (int r = 0; r < rows; ++r)
        Grid.setRowHeight(r, RowPixels * 15);
    for (int c = 0; c < cols; ++c)
        Grid.setColWidth(c, ColPixels * 15);

    // Row and Col are read when the event fires, so LeaveCell logs the cell being left and
    // EnterCell the cell entered.
    const auto cell = [this](std::u16string_view event) { Log.push_back(Line(event, Grid.Row(), Grid.Col())); };
    Grid.LeaveCell.Connect([cell] { cell(u"LeaveCell"); });
    Grid.EnterCell.Connect([cell] { cell(u"EnterCell"); });
    Grid.RowColChange.Connect([cell] { cell(u"RowColChange"); });
    Grid.SelChange.Connect([this] { Log.push_back(Line(u"SelChange", Grid.RowSel(), Grid.ColSel())); });
    Grid.Scroll.Connect([this] { Log.push_back(Line(u"Scroll", Grid.TopRow(), Grid.LeftCol())); });
    const auto button = [this](std::u16string_view event, std::int16_t button) {
        Log.push_back(std::u16string(event) + u" " + sys::Number(button));
    };
    Grid.MouseDown.Connect([button](std::int16_t b, std::int16_t, float, float) { button(u"MouseDown", b); });
    Grid.MouseUp.Connect([button](std::int16_t b, std::int16_t, float, float) { button(u"MouseUp", b); });
    Grid.Click.Connect([this] { Log.push_back(u"Click"); });
    Grid.DblClick.Connect([this] { Log.push_back(u"DblClick"); });
    Grid.KeyDown.Connect([this](std::int16_t& code, std::int16_t) { Log.push_back(u"KeyDown " + sys::Number(code)); });
    Grid.KeyPress.Connect([this](std::int16_t& ascii) { Log.push_back(u"KeyPress " + sys::Number(ascii)); });
}

bool GridForm::ShowAndFocusGrid()
{
    if (!drive::ShowAndActivate(*this))
        return false;
    Grid.SetFocus();
    const bool focused = drive::WaitFor([this] { return Grid.HasFocus(); });
    // Events raised by showing the form and focusing the grid are dropped. The focus result is
    // still returned after the clear.
    Log.clear();
    return focused;
}

std::vector<std::u16string> GridForm::LogOf(std::u16string_view word) const
{
    std::vector<std::u16string> lines;
    for (const std::u16string& line : Log)
        if (line == word || line.rfind(std::u16string(word) + u" ", 0) == 0)
            lines.push_back(line);
    return lines;
}
