#include "platform/flexgrid/win32/Win32GridPeer.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/win32/GdiCanvas.h"
#include "platform/flexgrid/win32/Win32GridAccessible.h"
#include "platform/ui/WeakRef.h"
#include "platform/ui/win32/Dpi.h"
#include "platform/ui/win32/Input.h"

#include <algorithm>
#include <cmath>
#include <windowsx.h>

namespace flexgrid::win32 {

namespace {

constexpr const wchar_t* GridClass = L"QRVN.FlexGrid";

const wchar_t* RegisteredGridClass()
{
    // Double clicks are the grid's DblClick; the frame and the scroll bars are the
    // window's own.
    static const bool registered = (ui::win32::RegisterOwnClass(GridClass, CS_DBLCLKS, nullptr), true);
    (void)registered;
    return GridClass;
}

int FloorToLogical(int device, UINT dpi) { return int(std::floor(ui::win32::ToLogical(device, dpi))); }

int CeilToLogical(int device, UINT dpi) { return int(std::ceil(ui::win32::ToLogical(device, dpi))); }

}  // namespace

Win32GridPeer::Win32GridPeer(FlexGrid& owner, ui::ContainerPeer& container) : ControlPeerOf(owner, container), grid_(owner)
{
    CreateIn(RegisteredGridClass(), 0);
    SetSunkenFrame(true);
    // The cell area reports the mouse itself, with the cell under the pointer known; a
    // press on the frame or a scroll bar is no event of the grid.
    ReportMouse(false);
}

Win32GridPeer::~Win32GridPeer() { Detach(); }

int Win32GridPeer::FrameWidth() const { return SunkenFrameWidth; }

int Win32GridPeer::ScrollBarExtent() const { return ui::win32::ScrollBarThickness(Dpi()); }

void Win32GridPeer::SetScrollBars(const ScrollBarState& vertical, const ScrollBarState& horizontal)
{
    SetScrollBar(SB_VERT, vertical, verticalShown_);
    SetScrollBar(SB_HORZ, horizontal, horizontalShown_);
}

void Win32GridPeer::SetScrollBar(int bar, const ScrollBarState& state, bool& shown)
{
    if (state.Shown) {
        // The range ends a page before its end, so that the thumb's position is the value.
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
        info.nMin = state.Minimum;
        info.nMax = state.Maximum + state.Page - 1;
        info.nPage = UINT(state.Page);
        info.nPos = state.Value;
        // Drawn with the next paint rather than at once: a scroll sets the bars and then
        // repaints the cells anyway.
        SetScrollInfo(Window(), bar, &info, FALSE);
        RedrawWindow(Window(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
    }
    if (state.Shown != shown) {
        shown = state.Shown;
        ShowScrollBar(Window(), bar, state.Shown);
    }
}

void Win32GridPeer::RepaintCells()
{
    if (painting_)
        Repaint(false);
}

void Win32GridPeer::SetPainting(bool on)
{
    painting_ = on;
    if (on)
        Repaint(false);
}

void Win32GridPeer::ScrollBarAction(bool vertical, int action)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(Window(), vertical ? SB_VERT : SB_HORZ, &info);
    const int page = std::max(1, int(info.nPage));
    const int last = std::max(info.nMin, info.nMax - page + 1);
    int value = info.nPos;
    switch (action) {
    case SB_LINEUP: value -= 1; break;
    case SB_LINEDOWN: value += 1; break;
    case SB_PAGEUP: value -= page; break;
    case SB_PAGEDOWN: value += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: value = info.nTrackPos; break;
    case SB_TOP: value = info.nMin; break;
    case SB_BOTTOM: value = last; break;
    default: return;
    }
    grid_.ScrollBarMoved(vertical, std::clamp(value, info.nMin, last));
}

void Win32GridPeer::Paint(HDC dc)
{
    RECT client{};
    GetClientRect(Window(), &client);
    if (client.right <= 0 || client.bottom <= 0)
        return;
    // Drawn whole into a buffer first, so that a scroll never shows half-painted cells.
    const HDC buffer = CreateCompatibleDC(dc);
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    const HGDIOBJ old = SelectObject(buffer, bitmap);
    const UINT dpi = Dpi();
    GdiCanvas canvas(buffer, dpi);
    grid_.Paint(canvas, {CeilToLogical(client.right, dpi), CeilToLogical(client.bottom, dpi)});
    BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
    SelectObject(buffer, old);
    DeleteObject(bitmap);
    DeleteDC(buffer);
}

POINT Win32GridPeer::CellAreaPoint(LPARAM lParam) const
{
    const UINT dpi = Dpi();
    return {FloorToLogical(GET_X_LPARAM(lParam), dpi), FloorToLogical(GET_Y_LPARAM(lParam), dpi)};
}

LRESULT Win32GridPeer::MouseButton(UINT message, WPARAM wParam, LPARAM lParam)
{
    const ui::WeakRef<ui::Control> self(&grid_);
    const POINT at = CellAreaPoint(lParam);
    const std::int16_t button = ui::win32::MouseButtonOf(message);
    const std::int16_t shift = ui::win32::MouseShift(wParam);
    switch (message) {
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (!(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) && GetCapture() == Window())
            ReleaseCapture();
        grid_.CellAreaReleased(at.x, at.y, button, shift);
        return 0;
    default: break;
    }
    // A press gives the grid the focus first: the editor over a cell commits on losing it
    // before the press moves the current cell.
    if (GetFocus() != Window()) {
        SetFocus(Window());
        if (!self)
            return 0;
    }
    SetCapture(Window());
    if (message == WM_LBUTTONDBLCLK)
        grid_.CellAreaDoubleClicked(at.x, at.y);
    else
        grid_.CellAreaPressed(at.x, at.y, button, shift);  // other buttons' double clicks are presses
    return 0;
}

// What assistive technology hears of the grid. NotifyWinEvent costs nothing to speak of
// while no client listens.

ui::win32::WindowAccessible* Win32GridPeer::NewAccessible() { return new Win32GridAccessible(Window()); }

void Win32GridPeer::TellOfCell(DWORD event, int row, int col) const
{
    NotifyWinEvent(event, Window(), OBJID_CLIENT, Win32GridAccessible::ElementOf(AccessibleGrid(grid_), {row, col}));
}

void Win32GridPeer::CurrentCellChanged()
{
    TellOfCell(EVENT_OBJECT_SELECTION, grid_.Row(), grid_.Col());
    if (GetFocus() == Window())
        TellOfCell(EVENT_OBJECT_FOCUS, grid_.Row(), grid_.Col());
}

void Win32GridPeer::CellTextChanged(int row, int col)
{
    const bool named = Win32GridAccessible::NamedByText(AccessibleGrid(grid_), {row, col});
    TellOfCell(named ? EVENT_OBJECT_NAMECHANGE : EVENT_OBJECT_VALUECHANGE, row, col);
}

void Win32GridPeer::CellsChanged() { NotifyWinEvent(EVENT_OBJECT_REORDER, Window(), OBJID_CLIENT, CHILDID_SELF); }

LRESULT Win32GridPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS: {
        // After the system told of the grid's window, the current cell is told as the focus.
        const ui::WeakRef<ui::Control> self(&grid_);
        const LRESULT result = ControlPeerOf::HandleMessage(message, wParam, lParam);
        if (self && GetFocus() == Window())
            TellOfCell(EVENT_OBJECT_FOCUS, grid_.Row(), grid_.Col());
        return result;
    }
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(Window(), &ps);
        if (painting_)
            Paint(dc);
        EndPaint(Window(), &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_SIZE: Repaint(false); return 0;
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
    case WM_KEYDOWN:
        // What KeyDown left of the key (the program's handling came first, before the
        // message was dispatched).
        if (grid_.NavigationKey(std::int16_t(wParam), ui::win32::KeyboardShift()))
            return 0;
        break;
    case WM_MOUSEWHEEL: grid_.WheelTurned(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    case WM_VSCROLL:
    case WM_HSCROLL: ScrollBarAction(message == WM_VSCROLL, LOWORD(wParam)); return 0;
    case WM_MOUSEMOVE: {
        const POINT at = CellAreaPoint(lParam);
        grid_.CellAreaMoved(at.x, at.y, wParam & MK_LBUTTON);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: return MouseButton(message, wParam, lParam);
    default: break;
    }
    return ControlPeerOf::HandleMessage(message, wParam, lParam);
}

}  // namespace flexgrid::win32
