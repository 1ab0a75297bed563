// The cost of one move of the open edit box by Enter (write the cell, move down, reopen
// over the next cell, scrolling when it leaves the view, and painting) in a grid of 10
// rows and in one of 5,000 rows: a move may not cost more in the larger grid.
#include "GridHostForm.h"

#include "grid/CEditFlexGrid.h"
#include "tests/support/Driver.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/WindowBenchmarkMain.h"

#include <benchmark/benchmark.h>

namespace {

void EnterMovesDown(benchmark::State& state)
{
    RecordingServices services;
    GridHostForm form(int(state.range(0)) + 1, 2);
    CEditFlexGrid editor;
    editor.setFlexGridControl(&form.MSFlexGrid1);
    editor.setEnabled(sys::vbTrue);
    editor.setEnterKeyBehaviour(2);
    editor.setTabKeyBehaviour(1);
    if (!form.ShowAndActivate()) {
        state.SkipWithError("the host form was never shown");
        return;
    }
    form.ClickCell(1, 1);
    for (auto _ : state) {
        drive::Key(ui::vbKeyReturn);
        drive::ProcessEvents();
    }
    if (services.reported)
        state.SkipWithError("a run-time error reached the top");
    state.counters["Row"] = form.MSFlexGrid1.Row();
}

}  // namespace

BENCHMARK(EnterMovesDown)->Arg(10)->Arg(5000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
