#pragma once

#include "grid/SavedTabStop.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/system/Boolean.h"
#include "platform/ui/Color.h"
#include "platform/ui/Event.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/WeakRef.h"

#include <cstdint>
#include <string>
#include <vector>

// Makes a read-only grid editable in place. The host hands it a grid and sets a few
// properties; from then on it acts only in answer to events of the grid (Fg) and of a
// text box of its own (Tb), which it adds to the grid's form and floats over the current
// cell while the user edits it. The text goes back into the cell when the user leaves
// the box or the cell. Enter, Tab and the Up and Down arrows move the box to another cell,
// and the box follows the grid as it scrolls.
class CEditFlexGrid {
public:
    CEditFlexGrid();
    ~CEditFlexGrid();
    CEditFlexGrid(const CEditFlexGrid&) = delete;
    CEditFlexGrid& operator=(const CEditFlexGrid&) = delete;

    sys::Boolean RightClickable() const { return m_RightClickable; }
    void setRightClickable(sys::Boolean RCEnable) { m_RightClickable = RCEnable; }
    sys::Boolean RightClickable2() const { return m_RightClickable2; }
    void setRightClickable2(sys::Boolean RCEnable2) { m_RightClickable2 = RCEnable2; }
    // While true, clicking, double-clicking or typing on the grid opens the edit box.
    sys::Boolean Enabled() const { return m_Enabled; }
    void setEnabled(sys::Boolean Enable) { m_Enabled = Enable; }
    // Lets the previous grid go and attaches this one; never reports an error. Should the
    // host remove the grid later, the component lets go of it as a detach does.
    void setFlexGridControl(flexgrid::FlexGrid* fgControl);
    // The edit box's border: 0 none, 1 fixed single.
    void setEditBoxBorderStyle(const std::int32_t& varBorderStyle);
    // Key behaviour codes: 0 leaves the box, 1 moves along the row, 2 down the column,
    // 3 up the column, anything else does nothing.
    void setEnterKeyBehaviour(const std::int32_t& varKeyBehaviour) { m_EnterKeyBehaviour = varKeyBehaviour; }
    // A non-zero code also keeps Tab inside the grid: opening the box takes the tab stops
    // of the form's controls away, and only setting 0 gives them back.
    void setTabKeyBehaviour(const std::int32_t& varKeyBehaviour);
    ui::OleColor TextBackColor() const { return m_TextBackColor; }
    // Used from the next opening of the box on.
    void setTextBackColor(ui::OleColor oColor) { m_TextBackColor = oColor; }

private:
    void Tb_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Fg_Click();
    void Fg_DblClick();
    void Fg_KeyPress(std::int16_t& KeyAscii);
    void Fg_KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
    void Fg_GotFocus();
    void Fg_LeaveCell();
    void Fg_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Fg_Scroll();
    void Tb_KeyPress(std::int16_t& KeyAscii);
    void Tb_KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
    void Tb_LostFocus();
    void ShowEditBox(const std::int16_t& KeyAscii);
    void MoveToNextCell(const std::int32_t& code);
    void DisableTabStops();
    void RestoreTabStops();
    void RemoveEditBox();
    void CommitEdit();

    // Connect the component to the events of a grid and of an edit box (nullptr: none).
    void setFg(flexgrid::FlexGrid* grid);
    void setTb(ui::TextBox* box);
    // The host removed the grid (or took its form apart): the box goes too, and the
    // component holds nothing any more.
    void Fg_Gone();
    // Whether the grid has a cell that is not fixed, the only kind there is to edit.
    bool HasEditableCell() const;
    // Writes the box's text into the current cell, unless that cell is a fixed one (the
    // grid's shape changed under the open box): a header is never written.
    void WriteBoxIntoCell();
    // Names the box for assistive technology by the field it edits: the current cell's
    // row headers, and its column headers as the description.
    void NameBoxByField();
    SavedTabStop& SavedEntry(int k);

    ui::WeakRef<flexgrid::FlexGrid> Fg;
    ui::WeakRef<ui::TextBox> Tb;
    // The grid's form, kept to remove the box from when the grid itself has gone.
    ui::WeakRef<ui::Form> fgForm;
    std::vector<ui::Connection> fgEvents;
    std::vector<ui::Connection> tbEvents;
    std::u16string strEditBoxName;
    std::vector<SavedTabStop> varSavedTabStops;
    ui::OleColor m_TextBackColor = 0;
    std::int32_t m_EditBoxBorderStyle = 0;
    std::int32_t m_EnterKeyBehaviour = 0;
    std::int32_t m_TabKeyBehaviour = 0;
    sys::Boolean blnNavigating = sys::vbFalse;
    sys::Boolean m_RightClickable = sys::vbFalse;
    sys::Boolean m_RightClickable2 = sys::vbFalse;
    sys::Boolean m_Enabled = sys::vbFalse;
    // The first half of a character outside the 16-bit range typed on the grid: the box
    // opens with the whole character when the second half follows.
    char16_t typedHighHalf = 0;
};
