/*
 * Answers MSAA queries for the grid's window, treating each cell as a simple child element with a
 * child ID from 1. Most methods first get the grid through Grid(), which is null once the window
 * or control is gone, and then turn a child ID into a cell through CellOf, which builds an
 * AccessibleGrid view over the grid. Queries about the grid itself (CHILDID_SELF) go to
 * WindowAccessible. Child IDs are ChildOf(cell) + 1 in ElementOf and id - 1 in CellOf, so the two
 * must stay inverse. Focus, selection, hit testing and navigation report cells back through
 * Element with those IDs.
 */
#include "platform/flexgrid/win32/Win32GridAccessible.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/system/Text.h"
#include "platform/ui/win32/Dpi.h"
#include "platform/ui/win32/NativeWindow.h"

namespace flexgrid::win32 {

const FlexGrid* Win32GridAccessible::Grid() const
{
    // Alive() guards against a destroyed window, and the dynamic_cast yields null when the control
    // found for the window is not a FlexGrid.
    return Alive() ? dynamic_cast<const FlexGrid*>(ui::win32::ControlOf(Window())) : nullptr;
}

std::optional<Win32GridAccessible::Located> Win32GridAccessible::CellOf(const VARIANT& child) const
{
    const std::optional<long> id = ChildId(child);
    const FlexGrid* grid = Grid();
    if (!grid || !id)
        return std::nullopt;
    const AccessibleGrid cells(*grid);
    // Child IDs are 1-based. With 12 children, IDs 1 to 12 map to child indices 0 to 11, while 0
    // (CHILDID_SELF) and 13 are refused, so CellOf never answers for the grid itself.
    if (*id < 1 || *id > cells.ChildCount())
        return std::nullopt;
    // The view is returned with the cell so that callers ask the same AccessibleGrid that resolved
    // the ID.
    return Located{cells, cells.CellOfChild(int(*id - 1))};
}

HRESULT Win32GridAccessible::get_accChildCount(long* count)
{
    const FlexGrid* grid = Grid();
    *count = grid ? AccessibleGrid(*grid).ChildCount() : 0;
    // The count is zeroed even when the grid is gone, so the caller never reads an unset value.
    return grid ? S_OK : CO_E_OBJNOTCONNECTED;
}

HRESULT Win32GridAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    *object = nullptr;
    // A cell is a simple element: its parent answers for it.
    return CellOf(child) ? S_FALSE : E_INVALIDARG;
}

HRESULT Win32GridAccessible::get_accName(VARIANT child, BSTR* name)
{
    if (IsSelf(child))
        return WindowAccessible::get_accName(child, name);
    *name = nullptr;
    const auto at = CellOf(child);
    if (!at)
        return E_INVALIDARG;
    // A cell with header text is named by its headers and keeps its text for get_accValue. A cell
    // without headers is named by its text.
    return Text(NamedByText(at->Grid, at->Cell) ? at->Grid.Text(at->Cell) : at->Grid.HeaderText(at->Cell), name);
}

HRESULT Win32GridAccessible::get_accValue(VARIANT child, BSTR* value)
{
    if (IsSelf(child))
        return WindowAccessible::get_accValue(child, value);
    *value = nullptr;
    const auto at = CellOf(child);
    if (!at)
        return E_INVALIDARG;
    // A cell named by its text has no value besides.
    if (NamedByText(at->Grid, at->Cell))
        return S_FALSE;
    return Text(at->Grid.Text(at->Cell), value);
}

HRESULT Win32GridAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    if (IsSelf(child)) {
        // MSAA has no place for a table's size: the grid tells it where the program gave
        // the grid no description.
        const HRESULT given = WindowAccessible::get_accDescription(child, description);
        if (given != S_FALSE)
            return given;
        const AccessibleGrid grid(*Grid());
        const auto count = [](int n, const char16_t* one, const char16_t* many) {
            return sys::Number(n) + u" " + (n == 1 ? one : many);
        };
        // For example, 3 rows and 1 column read "3 rows, 1 column".
        return Text(count(grid.TableRows(), u"row", u"rows") + u", " + count(grid.TableColumns(), u"column", u"columns"),
                    description);
    }
    *description = nullptr;
    return CellOf(child) ? S_FALSE : E_INVALIDARG;
}

HRESULT Win32GridAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    if (IsSelf(child))
        return WindowAccessible::get_accRole(child, role);
    role->vt = VT_EMPTY;
    const auto at = CellOf(child);
    if (!at)
        return E_INVALIDARG;
    // ColumnHeader and RowHeader return their own roles. Data breaks out and gets
    // ROLE_SYSTEM_CELL, as would any other Kind value.
    switch (at->Grid.KindOf(at->Cell)) {
    case AccessibleGrid::Kind::ColumnHeader: return Element(ROLE_SYSTEM_COLUMNHEADER, role);
    case AccessibleGrid::Kind::RowHeader: return Element(ROLE_SYSTEM_ROWHEADER, role);
    case AccessibleGrid::Kind::Data: break;
    }
    return Element(ROLE_SYSTEM_CELL, role);
}

HRESULT Win32GridAccessible::get_accState(VARIANT child, VARIANT* state)
{
    if (IsSelf(child))
        return WindowAccessible::get_accState(child, state);
    state->vt = VT_EMPTY;
    const auto at = CellOf(child);
    if (!at)
        return E_INVALIDARG;
    const AccessibleGrid& grid = at->Grid;
    // Every cell is read-only. Only data cells can be selected or take focus, and only data cells
    // report a selection.
    long states = STATE_SYSTEM_READONLY;
    if (grid.KindOf(at->Cell) == AccessibleGrid::Kind::Data)
        states |= STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
    if (grid.KindOf(at->Cell) == AccessibleGrid::Kind::Data && grid.IsSelected(at->Cell))
        states |= STATE_SYSTEM_SELECTED;
    // A cell is focused only while it is current and the grid's window holds the keyboard focus.
    if (grid.Current() == at->Cell && GetFocus() == Window())
        states |= STATE_SYSTEM_FOCUSED;
    // A cell without bounds is not on screen, so it is both invisible and offscreen.
    if (!grid.Bounds(at->Cell))
        states |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
    return Element(states, state);
}

HRESULT Win32GridAccessible::get_accFocus(VARIANT* child)
{
    const HRESULT result = WindowAccessible::get_accFocus(child);
    // The grid's focus is its current cell.
    if (result == S_OK && child->vt == VT_I4 && child->lVal == CHILDID_SELF) {
        const AccessibleGrid grid(*Grid());
        // The base class reported the window itself as focused, so the current cell takes its
        // place.
        return Element(ElementOf(grid, grid.Current()), child);
    }
    return result;
}

HRESULT Win32GridAccessible::get_accSelection(VARIANT* children)
{
    children->vt = VT_EMPTY;
    const FlexGrid* grid = Grid();
    if (!grid)
        return CO_E_OBJNOTCONNECTED;
    const AccessibleGrid cells(*grid);
    // The selection is always exactly one element: the current cell.
    return Element(ElementOf(cells, cells.Current()), children);
}

HRESULT Win32GridAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    if (IsSelf(child))
        return WindowAccessible::get_accDefaultAction(child, action);
    *action = nullptr;
    return CellOf(child) ? S_FALSE : E_INVALIDARG;
}

HRESULT Win32GridAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    if (IsSelf(child))
        return WindowAccessible::accLocation(left, top, width, height, child);
    *left = *top = *width = *height = 0;
    const auto at = CellOf(child);
    if (!at)
        return E_INVALIDARG;
    const auto bounds = at->Grid.Bounds(at->Cell);
    if (!bounds)
        return S_FALSE;
    RECT window{};
    GetWindowRect(Window(), &window);
    // The cell's logical rectangle is converted to device pixels at the window's DPI. It is then
    // offset by the window rectangle, which GetWindowRect gives in screen coordinates, because
    // MSAA locations are screen coordinates.
    const RECT r = ui::win32::ToDevice(*bounds, ui::win32::DpiOf(Window()));
    *left = window.left + r.left;
    *top = window.top + r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
}

HRESULT Win32GridAccessible::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    end->vt = VT_EMPTY;
    const FlexGrid* grid = Grid();
    if (!grid)
        return CO_E_OBJNOTCONNECTED;
    const AccessibleGrid cells(*grid);
    if (IsSelf(start)) {
        // The first child ID is 1 and the last is ChildCount, matching the numbering in CellOf.
        if (direction == NAVDIR_FIRSTCHILD)
            return Element(1, end);
        if (direction == NAVDIR_LASTCHILD)
            return Element(cells.ChildCount(), end);
        return WindowAccessible::accNavigate(direction, start, end);
    }
    const auto at = CellOf(start);
    if (!at)
        return E_INVALIDARG;
    const AccessibleGrid::Cell cell = at->Cell;
    AccessibleGrid::Cell to = cell;
    switch (direction) {
    // Up, down, left and right move one row or column and may step outside the table, which Exists
    // checks below. Previous and next step through the child order.
    case NAVDIR_UP: --to.Row; break;
    case NAVDIR_DOWN: ++to.Row; break;
    case NAVDIR_LEFT: --to.Col; break;
    case NAVDIR_RIGHT: ++to.Col; break;
    case NAVDIR_PREVIOUS: to = cells.CellOfChild(cells.ChildOf(cell) - 1); break;
    case NAVDIR_NEXT: to = cells.CellOfChild(cells.ChildOf(cell) + 1); break;
    default: return E_INVALIDARG;
    }
    // Exists refuses rows and columns outside the table. For previous and next, the child-index
    // tests also refuse stepping before child 0 or past the last child. For example, PREVIOUS from
    // child 0 asks for CellOfChild(-1), but ChildOf(cell) > 0 is false, so the answer is S_FALSE
    // whatever that cell turns out to be.
    const bool inside = cells.Exists(to) && (direction != NAVDIR_PREVIOUS || cells.ChildOf(cell) > 0)
                        && (direction != NAVDIR_NEXT || cells.ChildOf(cell) + 1 < cells.ChildCount());
    // When there is no neighbour, end stays VT_EMPTY and S_FALSE means no element.
    return inside ? Element(ElementOf(cells, to), end) : S_FALSE;
}

HRESULT Win32GridAccessible::accHitTest(long x, long y, VARIANT* child)
{
    const HRESULT result = WindowAccessible::accHitTest(x, y, child);
    // The result is refined only when the base class placed the point in the window as a VT_I4 ID.
    // Failures and other answers are returned as they are.
    if (result != S_OK || child->vt != VT_I4)
        return result;
    RECT window{};
    GetWindowRect(Window(), &window);
    const UINT dpi = ui::win32::DpiOf(Window());
    // The screen point is made relative to the window's top-left corner and converted to logical
    // pixels for CellAtPoint. A point on no cell keeps the base class's answer.
    const auto cell = AccessibleGrid(*Grid()).CellAtPoint(int(ui::win32::ToLogical(x - window.left, dpi)),
                                                          int(ui::win32::ToLogical(y - window.top, dpi)));
    if (cell)
        return Element(ElementOf(AccessibleGrid(*Grid()), *cell), child);
    return result;
}

}  // namespace flexgrid::win32
