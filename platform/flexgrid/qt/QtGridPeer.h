#pragma once

#include "platform/flexgrid/GridPeer.h"
#include "platform/ui/qt/WidgetPeer.h"

#include <QAbstractScrollArea>
#include <QPointer>

namespace flexgrid::qt {

// The grid's widget: a sunken frame, its scroll bars and the cell area (the viewport).
// It reports the mouse, the wheel, the scroll bars and the navigation keys to the grid,
// and paints the cells in view by the grid's painter.
class GridView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit GridView(FlexGrid& grid);

    void SetScrollBars(const ScrollBarState& vertical, const ScrollBarState& horizontal);
    // The grid goes before its widget, which may still get events.
    void Detach() { grid_ = nullptr; }
    // The grid, while it is there.
    FlexGrid* Grid() const { return grid_; }
    // Tells assistive technology that the current cell is the focus (the grid has it).
    void AnnounceCurrentCell();

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    FlexGrid* grid_;
    bool syncing_ = false;  // the bars are being set from the grid, not moved by the user
};

class QtGridPeer : public ui::qt::WidgetPeer<GridPeer> {
public:
    QtGridPeer(FlexGrid& owner, ui::ContainerPeer& container);
    ~QtGridPeer() override;

    int FrameWidth() const override;
    int ScrollBarExtent() const override;
    void SetScrollBars(const ScrollBarState& vertical, const ScrollBarState& horizontal) override;
    void RepaintCells() override;
    void SetPainting(bool on) override;
    void CurrentCellChanged() override;
    void CellTextChanged(int row, int col) override;
    void CellsChanged() override;

private:
    GridView& View() const { return *static_cast<GridView*>(Widget()); }
};

}  // namespace flexgrid::qt
