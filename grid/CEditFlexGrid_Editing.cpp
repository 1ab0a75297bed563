// Opening the edit box over the current cell and writing its text back.
#include "grid/CEditFlexGrid.h"

#include "platform/flexgrid/AccessibleGrid.h"
#include "platform/system/RuntimeError.h"
#include "platform/system/Text.h"
#include "platform/ui/Container.h"

#include <cmath>

namespace {
// A single-precision sum the way the runtime makes it: an overflow is a run-time error.
float SingleSum(float a, float b)
{
    const float sum = a + b;
    if (!std::isfinite(sum))
        sys::Raise(sys::RuntimeError::Overflow);
    return sum;
}
}  // namespace

bool CEditFlexGrid::HasEditableCell() const
{
    return Fg->Rows() > Fg->FixedRows() && Fg->Cols() > Fg->FixedCols();
}

void CEditFlexGrid::WriteBoxIntoCell()
{
    if (Fg->Row() < Fg->FixedRows() || Fg->Col() < Fg->FixedCols())
        return;
    Fg->setText(Tb->Text());
}

void CEditFlexGrid::ShowEditBox(const std::int16_t& KeyAscii)
{
    // A grid of headers only has nothing to edit: no box opens over a header.
    if (!Tb || !HasEditableCell())
        return;
    if (KeyAscii < 0 || KeyAscii > 32) {
        // A character outside the 16-bit range comes as its two halves in a row; the box
        // opens once, with the whole character, never with half of one.
        const char16_t unit = char16_t(KeyAscii);
        std::u16string typed(1, unit);
        if (sys::IsHighSurrogate(unit)) {
            typedHighHalf = unit;
            return;
        }
        if (sys::IsLowSurrogate(unit)) {
            if (!typedHighHalf)
                return;
            typed.insert(typed.begin(), typedHighHalf);
        }
        typedHighHalf = 0;
        Tb->setText(typed);
        Tb->setSelStart(int(Tb->Text().size()));
    } else {
        typedHighHalf = 0;
        Tb->setText(Fg->Text());
        Tb->setSelStart(0);
        Tb->setSelLength(int(Tb->Text().size()));
    }

    // The grid gives the cell in twips from its own corner; the box lives in the grid's
    // container, in that container's scale.
    ui::Container& C = Fg->ContainerObject();
    const float leftOffset = float(C.ScaleX(Fg->CellLeft(), ui::vbTwips, C.ScaleMode()));
    const float topOffset = float(C.ScaleY(Fg->CellTop(), ui::vbTwips, C.ScaleMode()));
    const float width = float(C.ScaleX(Fg->CellWidth(), ui::vbTwips, C.ScaleMode()));
    const float height = float(C.ScaleY(Fg->CellHeight(), ui::vbTwips, C.ScaleMode()));
    const float gridLeft = float(Fg->Left());
    const float gridTop = float(Fg->Top());
    Tb->Move(SingleSum(gridLeft, leftOffset), SingleSum(gridTop, topOffset), width, height);
    Tb->setBackColor(m_TextBackColor);
    Tb->setVisible(true);
    NameBoxByField();
    Tb->SetFocus();
    if (m_TabKeyBehaviour != 0) {
        RestoreTabStops();
        DisableTabStops();
    }
}

void CEditFlexGrid::NameBoxByField()
{
    // Named while it holds its new text, so that a reader told of the box (it has the focus
    // already when a key moved it on) hears the field and its text together.
    const flexgrid::AccessibleGrid cells(*Fg);
    Tb->setAccessibleDescription(cells.ColumnHeaderText(cells.Current()));
    Tb->setAccessibleName(cells.RowHeaderText(cells.Current()));
}

void CEditFlexGrid::CommitEdit()
{
    if (!Tb || !Tb->Visible())
        return;
    WriteBoxIntoCell();
    Tb->setVisible(false);
}

void CEditFlexGrid::Fg_Click()
{
    if (m_Enabled)
        ShowEditBox(32);
}

void CEditFlexGrid::Fg_DblClick()
{
    if (m_Enabled)
        ShowEditBox(32);
}

void CEditFlexGrid::Fg_KeyPress(std::int16_t& KeyAscii)
{
    if (m_Enabled)
        ShowEditBox(KeyAscii);
}

void CEditFlexGrid::Fg_KeyDown(std::int16_t& KeyCode, std::int16_t)
{
    // F2 edits the current cell, its text selected, as in a spreadsheet: the keyboard's way
    // to what a click does.
    if (KeyCode == ui::vbKeyF2 && m_Enabled)
        ShowEditBox(32);
}

void CEditFlexGrid::Fg_GotFocus() { CommitEdit(); }

void CEditFlexGrid::Fg_LeaveCell()
{
    if (!blnNavigating)
        CommitEdit();
}

void CEditFlexGrid::Fg_MouseUp(std::int16_t, std::int16_t, float, float)
{
    // The header row and column stand for the first row and column below and beside them.
    int col = Fg->MouseCol();
    if (col == 0)
        col = 1;
    int row = Fg->MouseRow();
    if (row == 0)
        row = 1;
    // In a grid of headers only there is no row 1 to select: the release selects nothing.
    if (row >= Fg->Rows() || col >= Fg->Cols())
        return;
    Fg->setRowSel(row);
    Fg->setColSel(col);
    // Both ends are read back before the cell moves: the grid collapses its selection
    // onto the current cell when Row is written, which would take ColSel back to the old
    // column before Col could be set from it.
    const int rowSel = Fg->RowSel();
    const int colSel = Fg->ColSel();
    Fg->setRow(rowSel);
    if (Fg)
        Fg->setCol(colSel);
}

void CEditFlexGrid::Tb_KeyPress(std::int16_t& KeyAscii)
{
    // Tab, Enter and Escape act on the grid (Tb_KeyDown); they never type into the box.
    if (KeyAscii == 9 || KeyAscii == 13 || KeyAscii == 27)
        KeyAscii = 0;
}

void CEditFlexGrid::Tb_LostFocus() { CommitEdit(); }

void CEditFlexGrid::Tb_MouseDown(std::int16_t Button, std::int16_t, float, float)
{
    if (Button == 1)
        Tb->setSelStart(0);
}
