/*
 * Implements the grid's Canvas on a QPainter by converting the pixel rects and RGB colours to Qt's
 * types and drawing through the painter held by reference. DrawText and DrawFocusRect save and
 * restore the painter around their work, so the clip, font, pen and brush they set do not carry
 * into the next call.
 */
#include "platform/flexgrid/qt/QtCanvas.h"

#include "platform/ui/qt/QtFonts.h"
#include "platform/ui/qt/QtText.h"

#include <QPainter>

namespace flexgrid::qt {

namespace {
QColor ToQColor(ui::Rgb color) { return QColor(color.Red, color.Green, color.Blue); }
QRect ToQRect(const ui::PixelRect& r) { return QRect(r.Left, r.Top, r.Width, r.Height); }
}  // namespace

void QtCanvas::FillRect(const ui::PixelRect& rect, ui::Rgb color) { painter_.fillRect(ToQRect(rect), ToQColor(color)); }

void QtCanvas::DrawText(const ui::PixelRect& box, const ui::PixelRect& clip, std::u16string_view text,
                        HorizontalAlignment horizontal, VerticalAlignment vertical, const ui::Font& font,
                        ui::Rgb color)
{
    // Indexed by the enum's integer value, so these two tables must follow the enums' order: Left,
    // Center, Right and Top, Center, Bottom.
    static constexpr Qt::Alignment horizontals[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::Alignment verticals[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    painter_.save();
    // The clip, not the box, bounds the text, so it may overflow the box up to the clip's edge.
    painter_.setClipRect(ToQRect(clip));
    painter_.setFont(ui::qt::ToQFont(font));
    painter_.setPen(ToQColor(color));
    const Qt::Alignment alignment = horizontals[int(horizontal)] | verticals[int(vertical)];
    // Qt::TextSingleLine draws line breaks as spaces, so the text stays on one line in its box.
    painter_.drawText(ToQRect(box), int(alignment) | Qt::TextSingleLine, ui::qt::ToQString(text));
    painter_.restore();
}

void QtCanvas::DrawFocusRect(const ui::PixelRect& rect, ui::Rgb color)
{
    painter_.save();
    painter_.setPen(QPen(ToQColor(color), 1, Qt::DotLine));
    painter_.setBrush(Qt::NoBrush);
    // A pen of one pixel draws on the right and bottom of the path: the outline ends on
    // the rectangle's last pixels.
    painter_.drawRect(rect.Left, rect.Top, rect.Width - 1, rect.Height - 1);
    painter_.restore();
}

}  // namespace flexgrid::qt
