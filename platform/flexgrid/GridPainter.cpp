#include "platform/flexgrid/GridPainter.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/system/Conversion.h"
#include "platform/system/Text.h"
#include "platform/ui/Color.h"

#include <algorithm>

namespace flexgrid {

namespace {

constexpr int TextMargin = 3;  // pixels between a cell's edge and its text, clear of the focus rectangle
constexpr int GeneralAlignment = 9;
constexpr ui::Rgb CellGridLine{192, 192, 192};

HorizontalAlignment HorizontalOf(int code, std::u16string_view text)
{
    if (code == GeneralAlignment)
        return sys::IsNumeric(text) ? HorizontalAlignment::Right : HorizontalAlignment::Left;
    static constexpr HorizontalAlignment horizontal[] = {HorizontalAlignment::Left, HorizontalAlignment::Center,
                                                         HorizontalAlignment::Right};
    return horizontal[code / 3];
}

VerticalAlignment VerticalOf(int code)
{
    if (code == GeneralAlignment)
        return VerticalAlignment::Center;
    static constexpr VerticalAlignment vertical[] = {VerticalAlignment::Top, VerticalAlignment::Center,
                                                     VerticalAlignment::Bottom};
    return vertical[code % 3];
}

// The part of a text that can show in a cell `width` pixels wide: every character is a
// pixel wide at least, so of a longer text only as many characters as the cell has
// pixels can show, from the side the text is aligned to. A cell of a megabyte costs what
// one of a line costs, and the text stays on one line.
std::u16string_view VisiblePart(std::u16string_view text, HorizontalAlignment alignment, int width)
{
    const std::size_t most = std::size_t(std::max(width, 0)) + 2;
    if (text.size() <= most)
        return text;
    std::size_t from = 0;
    if (alignment == HorizontalAlignment::Right)
        from = text.size() - most;
    else if (alignment == HorizontalAlignment::Center)
        from = (text.size() - most) / 2;
    // Never half a character at either end.
    if (from > 0 && sys::IsLowSurrogate(text[from]))
        ++from;
    std::size_t count = std::min(most, text.size() - from);
    if (count > 0 && sys::IsHighSurrogate(text[from + count - 1]))
        --count;
    return text.substr(from, count);
}

}  // namespace

GridPainter::GridPainter(const FlexGrid& grid, Canvas& canvas, ui::PixelSize area)
    : grid_(grid), canvas_(canvas), area_(area)
{
}

std::vector<GridPainter::Span> GridPainter::InView(const GridAxis& axis, int first, int extent) const
{
    std::vector<Span> spans;
    int pos = 0;
    for (int i = 0; i < axis.Fixed() && pos < extent; ++i) {
        spans.push_back({i, pos, axis.Pixels(i)});
        pos += axis.Pixels(i);
    }
    for (int i = first; i < axis.Count() && pos < extent; ++i) {
        spans.push_back({i, pos, axis.Pixels(i)});
        pos += axis.Pixels(i);
    }
    return spans;
}

void GridPainter::Paint()
{
    // What lies beyond the last row and column shows the workspace colour.
    canvas_.FillRect({0, 0, area_.Width, area_.Height}, ui::Resolve(ui::vbApplicationWorkspace));
    const auto rows = InView(grid_.rows_, grid_.topRow_, area_.Height);
    const auto cols = InView(grid_.cols_, grid_.leftCol_, area_.Width);
    for (const Span& row : rows)
        for (const Span& col : cols)
            PaintCell(row, col);
}

bool GridPainter::IsSelected(int row, int col) const
{
    const auto [top, bottom] = std::minmax(grid_.row_, grid_.rowSel_);
    const auto [left, right] = std::minmax(grid_.col_, grid_.colSel_);
    return row >= top && row <= bottom && col >= left && col <= right;
}

void GridPainter::PaintCell(const Span& row, const Span& col)
{
    if (row.size <= 0 || col.size <= 0)
        return;
    const ui::PixelRect cell{col.start, row.start, col.size, row.size};
    const bool fixed = row.index < grid_.FixedRows() || col.index < grid_.FixedCols();
    const bool current = row.index == grid_.row_ && col.index == grid_.col_;
    const bool highlighted = !fixed && !current && IsSelected(row.index, col.index);

    ui::Rgb background = ui::Resolve(ui::vbWindowBackground);
    ui::Rgb foreground = ui::Resolve(ui::vbWindowText);
    if (fixed) {
        background = ui::Resolve(ui::vbButtonFace);
        foreground = ui::Resolve(ui::vbButtonText);
    } else if (highlighted) {
        background = ui::Resolve(ui::vbHighlight);
        foreground = ui::Resolve(ui::vbHighlightText);
    }
    canvas_.FillRect(cell, background);

    // The grid line runs along the right and bottom edge of each cell. Fixed cells look
    // raised: a light edge at the top and left, a shadow at the right and bottom.
    const ui::Rgb line = fixed ? ui::Resolve(ui::vbButtonShadow) : CellGridLine;
    canvas_.FillRect({cell.Right() - 1, cell.Top, 1, cell.Height}, line);
    canvas_.FillRect({cell.Left, cell.Bottom() - 1, cell.Width, 1}, line);
    if (fixed) {
        const ui::Rgb light = ui::Resolve(ui::vb3DHighlight);
        canvas_.FillRect({cell.Left, cell.Top, cell.Width - 1, 1}, light);
        canvas_.FillRect({cell.Left, cell.Top, 1, cell.Height - 1}, light);
    }

    const ui::PixelRect inside{cell.Left, cell.Top, cell.Width - 1, cell.Height - 1};
    PaintText(inside, grid_.texts_.At(row.index, col.index), grid_.alignments_[std::size_t(col.index)], foreground);

    if (current)
        canvas_.DrawFocusRect({inside.Left + 1, inside.Top + 1, inside.Width - 2, inside.Height - 2}, foreground);
}

void GridPainter::PaintText(const ui::PixelRect& cell, std::u16string_view text, int alignment, ui::Rgb color)
{
    if (text.empty())
        return;
    const ui::PixelRect room{cell.Left + TextMargin, cell.Top, cell.Width - 2 * TextMargin, cell.Height};
    const HorizontalAlignment horizontal = HorizontalOf(alignment, text);
    canvas_.DrawText(room, cell, VisiblePart(text, horizontal, room.Width), horizontal, VerticalOf(alignment),
                     grid_.FontObject(), color);
}

}  // namespace flexgrid
