/*
 * Draws the grid with GDI, converting every logical rect to device pixels by the DPI. The
 * constructor records the selected font for the destructor to put back, and sets the transparent
 * background mode, so text leaves the cell fills showing. Brush colour, font, text colour and
 * alignment are cached in members and set on the context only on change. DrawRuns selects other
 * fonts for a moment and reselects font_ at its end, so the cache matches the context again. Text
 * in one font goes straight to ExtTextOutW; text needing fallback fonts goes through DrawRuns.
 */
#include "platform/flexgrid/win32/GdiCanvas.h"

#include "platform/ui/win32/Dpi.h"
#include "platform/ui/win32/Fonts.h"

namespace flexgrid::win32 {

namespace {
COLORREF ToColorRef(ui::Rgb color) { return ui::win32::ColorRef(color.Red, color.Green, color.Blue); }
}  // namespace

// The current font is read before anything is selected, so the destructor restores the caller's
// font.
GdiCanvas::GdiCanvas(HDC dc, UINT dpi) : dc_(dc), dpi_(dpi), oldFont_(GetCurrentObject(dc, OBJ_FONT))
{
    SetBkMode(dc_, TRANSPARENT);
}

GdiCanvas::~GdiCanvas() { SelectObject(dc_, oldFont_); }

// brushColor_ starts as CLR_INVALID, so the first call always sets the colour.
void GdiCanvas::UseBrushColor(COLORREF color)
{
    if (color != brushColor_)
        SetDCBrushColor(dc_, color);
    brushColor_ = color;
}

void GdiCanvas::FillRect(const ui::PixelRect& rect, ui::Rgb color)
{
    const RECT r = ui::win32::ToDevice(rect, dpi_);
    UseBrushColor(ToColorRef(color));
    ::FillRect(dc_, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void GdiCanvas::DrawText(const ui::PixelRect& box, const ui::PixelRect& clip, std::u16string_view text,
                         HorizontalAlignment horizontal, VerticalAlignment vertical, const ui::Font& font,
                         ui::Rgb color)
{
    const HFONT hfont = ui::win32::FontFor(font, dpi_);
    // Fonts are compared by handle; on a change the height is measured once and reused for
    // vertical placement.
    if (hfont != font_) {
        SelectObject(dc_, hfont);
        font_ = hfont;
        fontHeight_ = ui::win32::FontHeight(hfont, dc_);
    }
    const COLORREF textColor = ToColorRef(color);
    if (textColor != textColor_)
        SetTextColor(dc_, textColor);
    textColor_ = textColor;

    // One line placed in its box by the alignments and cut at the clip, not at the box:
    // the text may run over its margins up to the cell's edge.
    const RECT b = ui::win32::ToDevice(box, dpi_);
    // The spare height: with a box 20 high and a font 14 high, room is 6, so Center puts the text
    // 3 below the top and Bottom 6 below. If the font is taller than the box, room is negative and
    // the text starts above the box, still cut at the clip.
    const int room = b.bottom - b.top - fontHeight_;
    const int y = vertical == VerticalAlignment::Top ? b.top
        : vertical == VerticalAlignment::Bottom      ? b.top + room
                                                     : b.top + room / 2;
    const RECT c = ui::win32::ToDevice(clip, dpi_);
    const std::vector<ui::win32::TextRun> runs = ui::win32::TextRuns(font, dpi_, text);
    // Several runs, or a single run in another face, mean the primary font lacks some characters.
    if (runs.size() > 1 || (runs.size() == 1 && runs.front().Font != hfont)) {
        DrawRuns(b, y, c, text, runs, horizontal);
        return;
    }
    // Indexed by the enum's value, so the order must be Left, Center, Right.
    static constexpr UINT horizontals[] = {TA_LEFT, TA_CENTER, TA_RIGHT};
    UseTextAlign(horizontals[int(horizontal)] | TA_TOP | TA_NOUPDATECP);
    // x is the anchor the alignment flag refers to: with left 100 and right 200, Center anchors at
    // 150 and Right at 200.
    const int x = horizontal == HorizontalAlignment::Left ? b.left
        : horizontal == HorizontalAlignment::Right        ? b.right
                                                          : (b.left + b.right) / 2;
    // ETO_CLIPPED with c cuts the text at the clip rect.
    ExtTextOutW(dc_, x, y, ETO_CLIPPED, &c, reinterpret_cast<const wchar_t*>(text.data()), UINT(text.size()),
                nullptr);
}

void GdiCanvas::DrawRuns(const RECT& box, int top, const RECT& clip, std::u16string_view text,
                         const std::vector<ui::win32::TextRun>& runs, HorizontalAlignment horizontal)
{
    // Runs in other faces stand on the line's baseline, one after the other.
    const int width = ui::win32::RunsWidth(dc_, text, runs);
    // Runs are placed by hand, so the start comes from their total width: with a box from 100 to
    // 200 and a width of 40, Right starts at 160 and Center at 130.
    int x = horizontal == HorizontalAlignment::Left ? box.left
        : horizontal == HorizontalAlignment::Right  ? box.right - width
                                                    : (box.left + box.right - width) / 2;
    // At this point font_ is selected, so the baseline comes from the primary font's ascent.
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    const int baseline = top + metrics.tmAscent;
    // Baseline alignment lines up runs of faces with different ascents.
    UseTextAlign(TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
    for (const ui::win32::TextRun& run : runs) {
        SelectObject(dc_, run.Font);
        const auto* chars = reinterpret_cast<const wchar_t*>(text.data() + run.Start);
        ExtTextOutW(dc_, x, baseline, ETO_CLIPPED, &clip, chars, UINT(run.Length), nullptr);
        SIZE size{};
        GetTextExtentPoint32W(dc_, chars, int(run.Length), &size);
        // Each run advances x by its own measured width in its own font.
        x += size.cx;
    }
    // Puts font_ back so the font cache again matches the context.
    SelectObject(dc_, font_);
}

// textAlign_ starts as UINT(-1), so the first call always sets the alignment.
void GdiCanvas::UseTextAlign(UINT align)
{
    if (align != textAlign_)
        SetTextAlign(dc_, align);
    textAlign_ = align;
}

void GdiCanvas::DrawFocusRect(const ui::PixelRect& rect, ui::Rgb color)
{
    // An empty or inverted rect draws nothing.
    if (rect.Width <= 0 || rect.Height <= 0)
        return;
    // Dots of one logical pixel with a pixel between them, so the outline keeps its look
    // at every DPI: a pen one logical pixel wide, dashed a pixel on and a pixel off, run
    // along the middle of each edge.
    const int dot = ui::win32::ToDevice(1, dpi_);
    const LOGBRUSH brush{BS_SOLID, ToColorRef(color), 0};
    const DWORD dashes[] = {DWORD(dot), DWORD(dot)};
    // A geometric pen can be dot pixels wide and still take the user-style dash pattern.
    const HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT | PS_JOIN_MITER, DWORD(dot), &brush,
                                  2, dashes);
    const HGDIOBJ oldPen = SelectObject(dc_, pen);
    const RECT r = ui::win32::ToDevice(rect, dpi_);
    const int half = dot / 2;
    // The path runs half a pen width inside the edges, clockwise from the top left, so a pen dot
    // wide covers the rect's outermost pixels: for r = {0, 0, 20, 10} and dot 2, half is 1 and the
    // points are (0,1), (19,1), (19,9), (1,9), (1,0).
    const POINT outline[] = {{r.left, r.top + half},      {r.right - half, r.top + half}, {r.right - half, r.bottom - half},
                             {r.left + half, r.bottom - half}, {r.left + half, r.top}};
    Polyline(dc_, outline, 5);
    // The pen is deselected before it is deleted, as GDI does not delete an object still selected
    // into a context.
    SelectObject(dc_, oldPen);
    DeleteObject(pen);
}

}  // namespace flexgrid::win32
