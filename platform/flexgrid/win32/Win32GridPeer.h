#pragma once

#include "platform/flexgrid/GridPeer.h"
#include "platform/ui/win32/ControlWindow.h"

namespace flexgrid::win32 {

// The grid's window, of the program's own class: a sunken frame, the native scroll bars,
// and the cell area (the client area) painted by the grid's painter through a buffer. It
// reports the mouse on the cell area, the wheel, the scroll bars and the navigation keys
// to the grid.
class Win32GridPeer : public ui::win32::ControlPeerOf<GridPeer> {
public:
    Win32GridPeer(FlexGrid& owner, ui::ContainerPeer& container);
    ~Win32GridPeer() override;

    int FrameWidth() const override;
    int ScrollBarExtent() const override;
    void SetScrollBars(const ScrollBarState& vertical, const ScrollBarState& horizontal) override;
    void RepaintCells() override;
    void SetPainting(bool on) override;
    void CurrentCellChanged() override;
    void CellTextChanged(int row, int col) override;
    void CellsChanged() override;
    ui::win32::WindowAccessible* NewAccessible() override;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void SetScrollBar(int bar, const ScrollBarState& state, bool& shown);
    void ScrollBarAction(bool vertical, int action);
    void Paint(HDC dc);
    // A point of the cell area in logical pixels.
    POINT CellAreaPoint(LPARAM lParam) const;
    LRESULT MouseButton(UINT message, WPARAM wParam, LPARAM lParam);
    // Tells assistive technology of an event of a cell (EVENT_OBJECT_*).
    void TellOfCell(DWORD event, int row, int col) const;

    FlexGrid& grid_;
    bool painting_ = true;
    bool verticalShown_ = false;
    bool horizontalShown_ = false;
};

}  // namespace flexgrid::win32
