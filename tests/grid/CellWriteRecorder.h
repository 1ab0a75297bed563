#pragma once

#include <QObject>
#include <QStringList>

namespace flexgrid {
class FlexGrid;
}
namespace ui {
class Control;
}

// Records every write into one cell of a grid, a write of the text the cell already
// holds included, which comparing texts alone would miss. Once started, the recorder
// stamps the cell with a mark of its own and looks at it again at every event of the grid
// and of the watched controls: a cell that no longer holds the mark has been written
// since. It watches the grid before anything else is connected to it (make it before
// attaching the editable grid), so that a write made before an event and a write made by
// a handler of that event are seen as two. Start it only once the edit box holds its text,
// since a box opened over the marked cell would take the mark. Done() puts the last text
// written (or the cell's own) back.
class CellWriteRecorder : public QObject {
    Q_OBJECT
public:
    explicit CellWriteRecorder(flexgrid::FlexGrid& grid);
    void Start(int row, int col);
    // Also looks after each event of this control (the edit box, once it exists).
    void Watch(ui::Control& control);
    // The texts written so far, in order.
    QStringList Writes();
    // Stops recording and leaves the cell holding what was last written into it.
    void Done();

private:
    void Look();

    flexgrid::FlexGrid& grid_;
    int row_ = -1, col_ = -1;
    QString original_;
    QString mark_;
    int marks_ = 0;
    QStringList writes_;
    bool done_ = false;
};
