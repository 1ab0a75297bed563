// The cost of one step of scrolling and of moving the current cell, with the painting it
// causes, in a grid of 10 rows and in one of 10,000 rows: a step may not cost more in the
// larger grid, as only the rows in view are ever walked.
#include "GridForm.h"

#include "platform/system/Text.h"
#include "tests/support/Driver.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/WindowBenchmarkMain.h"

#include <benchmark/benchmark.h>

namespace {

// A grid with every cell written, so that each step paints text; the same texts in every
// row, so that both grids paint the same.
void Fill(flexgrid::FlexGrid& grid)
{
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            grid.setTextMatrix(r, c, u"Text of column " + sys::Number(c));
}

// Far down a large grid, so that a cost growing with the rows above would show.
int StartRow(int rows)
{
    return rows > 100 ? rows - 20 : 2;
}

void ScrollOneRow(benchmark::State& state)
{
    RecordingServices services;
    const int rows = int(state.range(0));
    GridForm form(rows, 6);
    Fill(form.Grid);
    // Painting happens only in a window on the screen.
    if (!form.ShowAndFocusGrid()) {
        state.SkipWithError("the grid's window was never shown");
        return;
    }
    const int top = StartRow(rows);
    bool down = false;
    for (auto _ : state) {
        down = !down;
        form.Grid.setTopRow(down ? top + 1 : top);
        drive::ProcessEvents();
    }
    state.counters["TopRow"] = form.Grid.TopRow();
}

void MoveOneCell(benchmark::State& state)
{
    RecordingServices services;
    const int rows = int(state.range(0));
    GridForm form(rows, 6);
    Fill(form.Grid);
    if (!form.ShowAndFocusGrid()) {
        state.SkipWithError("the grid's window was never shown");
        return;
    }
    form.Grid.setRow(StartRow(rows));
    form.Grid.CellTop();
    bool down = false;
    for (auto _ : state) {
        down = !down;
        drive::Key(down ? ui::vbKeyDown : ui::vbKeyUp);
        drive::ProcessEvents();
    }
    state.counters["Row"] = form.Grid.Row();
}

}  // namespace

BENCHMARK(ScrollOneRow)->Arg(10)->Arg(10000);
BENCHMARK(MoveOneCell)->Arg(10)->Arg(10000);

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
