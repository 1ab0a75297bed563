/*
 * Declares the Qt Canvas, which holds a reference to a QPainter it does not own, so each QtCanvas
 * must not outlive the painter it was made with.
 */
#pragma once

#include "platform/flexgrid/GridPeer.h"

class QPainter;

namespace flexgrid::qt {

// The grid's painting on a QPainter.
class QtCanvas : public Canvas {
public:
    explicit QtCanvas(QPainter& painter) : painter_(painter) {}

    void FillRect(const ui::PixelRect& rect, ui::Rgb color) override;
    void DrawText(const ui::PixelRect& box, const ui::PixelRect& clip, std::u16string_view text,
                  HorizontalAlignment horizontal, VerticalAlignment vertical, const ui::Font& font,
                  ui::Rgb color) override;
    void DrawFocusRect(const ui::PixelRect& rect, ui::Rgb color) override;

private:
    QPainter& painter_;
};

}  // namespace flexgrid::qt
