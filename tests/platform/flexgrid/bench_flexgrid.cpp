// The cost of one step of scrolling and of moving the current cell, with the painting it
// causes, in a grid of 10 rows and in one of 10,000 rows: a step may not cost more in the
// larger grid, as only the rows in view are ever walked.
#include "GridForm.h"

#include "tests/support/WidgetBenchmarkMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

// A grid with every cell written, so that each step paints text; the same texts in every
// row, so that both grids paint the same.
void Fill(flexgrid::FlexGrid& grid)
{
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            grid.setTextMatrix(r, c, QStringLiteral("Text of column %1").arg(c));
}

// Painting happens only in a window on the screen.
void Show(GridForm& form)
{
    form.ClientWidget()->show();
    if (!QTest::qWaitForWindowExposed(form.ClientWidget()))
        qFatal("The grid's window was never shown");
}

// Far down a large grid, so that a cost growing with the rows above would show.
int StartRow(int rows)
{
    return rows > 100 ? rows - 20 : 2;
}

void ScrollOneRow(benchmark::State& state)
{
    const int rows = int(state.range(0));
    GridForm form(rows, 6);
    Fill(form.Grid);
    Show(form);
    const int top = StartRow(rows);
    bool down = false;
    for (auto _ : state) {
        down = !down;
        form.Grid.setTopRow(down ? top + 1 : top);
        form.CellArea()->repaint();
    }
    state.counters["TopRow"] = form.Grid.TopRow();
}

void MoveOneCell(benchmark::State& state)
{
    const int rows = int(state.range(0));
    GridForm form(rows, 6);
    Fill(form.Grid);
    Show(form);
    form.Grid.setRow(StartRow(rows));
    form.Grid.CellTop();
    bool down = false;
    for (auto _ : state) {
        down = !down;
        QKeyEvent key(QEvent::KeyPress, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(form.Grid.Widget(), &key);
        form.CellArea()->repaint();
    }
    state.counters["Row"] = form.Grid.Row();
}

}  // namespace

BENCHMARK(ScrollOneRow)->Arg(10)->Arg(10000);
BENCHMARK(MoveOneCell)->Arg(10)->Arg(10000);

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
