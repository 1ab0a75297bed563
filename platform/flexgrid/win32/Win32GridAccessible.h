#pragma once

#include "platform/flexgrid/AccessibleGrid.h"
#include "platform/ui/win32/WindowAccessible.h"

namespace flexgrid {
class FlexGrid;
}

namespace flexgrid::win32 {

// The grid's window to assistive technology through MSAA: a table whose children are its
// cells, simple elements numbered from 1 row by row. A cell's name is its headers and its
// value its text ("Company Name, Field Data" and "Harbor Light"; a cell without headers is
// named by its text); the current cell is the selection, and the focus while the grid
// has it. Cells next to each other are reached by navigating up, down, left and right.
// Its description, unless the program gave one, is the size of the table proper.
class Win32GridAccessible : public ui::win32::WindowAccessible {
public:
    explicit Win32GridAccessible(HWND window) : WindowAccessible(window) {}

    // The element (child ID) of a cell.
    static long ElementOf(const AccessibleGrid& grid, AccessibleGrid::Cell cell) { return grid.ChildOf(cell) + 1; }
    // A cell with headers is named by them and holds its text as its value; any other is
    // named by its text.
    static bool NamedByText(const AccessibleGrid& grid, AccessibleGrid::Cell cell) { return grid.HeaderText(cell).empty(); }

    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;

private:
    // The grid, while its window and the grid are there.
    const FlexGrid* Grid() const;
    // The cell an element names, with the grid, if the grid has it; none for the grid itself.
    struct Located {
        AccessibleGrid Grid;
        AccessibleGrid::Cell Cell;
    };
    std::optional<Located> CellOf(const VARIANT& child) const;
    bool IsSelf(const VARIANT& child) const { return ChildId(child) == CHILDID_SELF; }
};

}  // namespace flexgrid::win32
