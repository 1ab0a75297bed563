#pragma once

#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Event.h"
#include "platform/ui/WeakRef.h"

#include <string>
#include <vector>

// Records every write into one cell of a grid, a write of the text the cell already
// holds included, which comparing texts alone would miss. Once started, the recorder
// stamps the cell with a mark of its own and looks at it again at every event of the grid
// and of the watched controls: a cell that no longer holds the mark has been written
// since. It watches the grid before anything else is connected to it (make it before
// attaching the editable grid), so that a write made before an event and a write made by
// a handler of that event are seen as two. Start it only once the edit box holds its text,
// since a box opened over the marked cell would take the mark. Done() puts the last text
// written (or the cell's own) back.
class CellWriteRecorder {
public:
    explicit CellWriteRecorder(flexgrid::FlexGrid& grid);
    ~CellWriteRecorder();
    CellWriteRecorder(const CellWriteRecorder&) = delete;
    CellWriteRecorder& operator=(const CellWriteRecorder&) = delete;

    void Start(int row, int col);
    // Also looks after each event of this control (the edit box, once it exists).
    void Watch(ui::Control& control);
    // The texts written so far, in order.
    std::vector<std::u16string> Writes();
    // Stops recording and leaves the cell holding what was last written into it.
    void Done();

private:
    void Look();

    ui::WeakRef<flexgrid::FlexGrid> grid_;  // the host may remove the grid
    std::vector<ui::Connection> connections_;
    int row_ = -1, col_ = -1;
    std::u16string original_;
    std::u16string mark_;
    int marks_ = 0;
    std::vector<std::u16string> writes_;
    bool done_ = false;
};
