#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QPointer>

namespace flexgrid {

class FlexGrid;

// The widget of a FlexGrid: its frame, its scroll bars and the cell area. It turns what
// the user does (mouse, wheel, keys, scroll bars) into the grid's operations and paints
// the cells in view. The scroll bars count whole rows and columns: their value is the
// grid's TopRow and LeftCol.
class GridView : public QAbstractScrollArea {
    Q_OBJECT
public:
    GridView();

    void Attach(FlexGrid* grid) { grid_ = grid; }

    // The cell area in pixels, once the scroll bars the grid needs have taken their room.
    // Worked out from the widget's own size, so it holds while the widget is hidden too.
    QSize CellAreaSize() const;
    // Where the cell area starts inside the widget (the frame's width), in pixels.
    int CellAreaOffset() const { return frameWidth(); }

    // Brings the scroll bars in line with the grid and paints again.
    void Refresh();
    void RepaintCells();
    // While painting is off the cells are not painted again, whatever changes.
    void SetPainting(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Needs {
        bool vertical;
        bool horizontal;
    };
    Needs ScrollBarsNeeded() const;
    // The cell under a point of the cell area, clamped to the grid; also remembered as
    // the grid's MouseRow and MouseCol.
    QPoint TrackMouse(const QMouseEvent* event);
    void RaiseMouse(const QMouseEvent* event, bool press);
    bool Navigate(const QKeyEvent* event);

    // The control goes first when the program removes it; the widget may still get events.
    QPointer<FlexGrid> grid_;
    bool dragging_ = false;
    bool clickTakenByDoubleClick_ = false;
    int wheelRemainder_ = 0;
};

}  // namespace flexgrid
