// The keys of the edit box that move it to another cell, and the box following the grid
// as it scrolls.
#include "grid/CEditFlexGrid.h"

#include "platform/system/Conversion.h"
#include "platform/ui/Container.h"

#include <cstdint>

namespace {

// Raises a flag for the life of the object.
class RaisedFlag {
public:
    explicit RaisedFlag(sys::Boolean& flag) : flag_(flag) { flag_ = sys::vbTrue; }
    ~RaisedFlag() { flag_ = sys::vbFalse; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    sys::Boolean& flag_;
};

}  // namespace

void CEditFlexGrid::Tb_KeyDown(std::int16_t& KeyCode, std::int16_t)
{
    // A box parked out of sight (its cell scrolled away) comes back first: reading the
    // cell's position brings the cell into view, and the grid's Scroll places the box.
    const float boxLeft = float(Tb->Left());
    const float boxTop = float(Tb->Top());
    if (boxLeft < 0 || boxTop < 0) {
        (void)Fg->CellTop();
        (void)Fg->CellLeft();
    }
    switch (KeyCode) {
    case 9: MoveToNextCell(m_TabKeyBehaviour); break;
    case 13: MoveToNextCell(m_EnterKeyBehaviour); break;
    case 27:
        // Hidden first, so the focus change that follows writes nothing: the edit is dropped.
        Tb->setVisible(false);
        Fg->SetFocus();
        break;
    case 38: MoveToNextCell(3); break;
    case 40: MoveToNextCell(2); break;
    default: break;
    }
}

void CEditFlexGrid::MoveToNextCell(const std::int32_t& code)
{
    // While the current cell moves, the grid's LeaveCell must not write the box a second time.
    const RaisedFlag navigating(blnNavigating);
    if (code == 0) {
        Fg->SetFocus();  // the focus change writes the box's text and closes it
        return;
    }
    if (code < 1 || code > 3 || !HasEditableCell())
        return;
    WriteBoxIntoCell();
    const int R = Fg->Row();
    const int C = Fg->Col();
    // Two writes, each reading the grid as it is then; a LeaveCell handler of the host may
    // remove the grid in between, and the move ends with it.
    const auto colThenRow = [this](auto col, auto row) {
        Fg->setCol(col());
        if (Fg)
            Fg->setRow(row());
    };
    switch (code) {
    case 1:  // along the row, then to the start of the next row, then to the first cell
        if (C + 1 < Fg->Cols()) {
            Fg->setCol(C + 1);
        } else if (R + 1 < Fg->Rows()) {
            Fg->setRow(R + 1);
            if (Fg)
                Fg->setCol(Fg->FixedCols());
        } else {
            colThenRow([&] { return Fg->FixedCols(); }, [&] { return Fg->FixedRows(); });
        }
        break;
    case 2:  // down the column, then to the top of the next column, then to the first cell
        if (R + 1 < Fg->Rows())
            Fg->setRow(R + 1);
        else if (C + 1 < Fg->Cols())
            colThenRow([&] { return C + 1; }, [&] { return Fg->FixedRows(); });
        else
            colThenRow([&] { return Fg->FixedCols(); }, [&] { return Fg->FixedRows(); });
        break;
    default:  // up the column, then to the bottom of the previous column, then to the last cell
        if (R > Fg->FixedRows())
            Fg->setRow(R - 1);
        else if (C > Fg->FixedCols())
            colThenRow([&] { return C - 1; }, [&] { return Fg->Rows() - 1; });
        else
            colThenRow([&] { return Fg->Cols() - 1; }, [&] { return Fg->Rows() - 1; });
        break;
    }
    if (Fg)
        ShowEditBox(0);
}

void CEditFlexGrid::Fg_Scroll()
{
    if (!Tb || !Tb->Visible())
        return;
    const int row = Fg->Row();
    const int col = Fg->Col();
    const bool colInView = Fg->ColIsVisible(col);
    const bool rowInView = Fg->RowIsVisible(row);
    if (colInView && rowInView) {
        // Only the position follows the cell; the size stays as the opening made it.
        const float gridLeft = float(Fg->Left());
        const double cellLeft = Fg->CellLeft();
        const float left = float(Fg->ContainerObject().ScaleX(cellLeft, ui::vbTwips, Fg->ContainerObject().ScaleMode()));
        const std::int32_t boxLeft = sys::CLng(gridLeft + left);
        const float gridTop = float(Fg->Top());
        const double cellTop = Fg->CellTop();
        const float top = float(Fg->ContainerObject().ScaleY(cellTop, ui::vbTwips, Fg->ContainerObject().ScaleMode()));
        const std::int32_t boxTop = sys::CLng(gridTop + top);
        Tb->Move(boxLeft, boxTop);
    } else {
        // Parked above and to the left of the container, still open with its text and focus.
        const double width = Tb->Width();
        const double height = Tb->Height();
        Tb->Move(-width, -height);
    }
}
