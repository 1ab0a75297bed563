#pragma once

#include "platform/flexgrid/GridPeer.h"
#include "platform/ui/win32/FontFallback.h"
#include "platform/ui/win32/WinApi.h"

#include <vector>

namespace flexgrid::win32 {

// The grid's painting with GDI on a device context, each logical pixel scaled to the
// device's by the DPI, text in fonts made for that DPI. A grid paints hundreds of rects
// and texts at a time, so the canvas changes the context's brush colour, font, text
// colour and alignment only when they differ from the last ones.
class GdiCanvas : public Canvas {
public:
    GdiCanvas(HDC dc, UINT dpi);
    ~GdiCanvas() override;
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    void FillRect(const ui::PixelRect& rect, ui::Rgb color) override;
    void DrawText(const ui::PixelRect& box, const ui::PixelRect& clip, std::u16string_view text,
                  HorizontalAlignment horizontal, VerticalAlignment vertical, const ui::Font& font,
                  ui::Rgb color) override;
    void DrawFocusRect(const ui::PixelRect& rect, ui::Rgb color) override;

private:
    void UseBrushColor(COLORREF color);
    void UseTextAlign(UINT align);
    // A line whose characters the font lacks in part, drawn in runs of several fonts.
    void DrawRuns(const RECT& box, int top, const RECT& clip, std::u16string_view text,
                  const std::vector<ui::win32::TextRun>& runs, HorizontalAlignment horizontal);

    HDC dc_;
    UINT dpi_;
    HGDIOBJ oldFont_;
    HFONT font_ = nullptr;
    int fontHeight_ = 0;
    COLORREF brushColor_ = CLR_INVALID;
    COLORREF textColor_ = CLR_INVALID;
    UINT textAlign_ = UINT(-1);
};

}  // namespace flexgrid::win32
