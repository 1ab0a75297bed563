#include "tools/draw_resources/ProgramIcon.h"

#include <QRect>

#include <algorithm>
#include <functional>

namespace draw {

namespace {

enum Vga : uint {
    Black = 0, DarkRed = 1, DarkBlue = 4, Grey = 7, DarkGrey = 8, White = 15,
};

// What a pixel of the icon shows; each image format gives the parts its own colours.
enum class Part { Face, Highlight, Shadow, DarkShadow, Title, Cell, Ring };

using FillPart = std::function<void(const QRect&, Part)>;

// The icon's proportions at one size, every line on a whole pixel.
struct IconLayout {
    QRect frame;        // the window's outer edge
    int borderWidth;    // 3D edge
    int titleHeight;
    int titleWidth;     // the strip covers only the left part of the top
    QSize cells;        // columns and rows of the body's grid
    int lineWidth;      // of the grid lines and of the ring
};

// The two classic sizes are laid out by hand; the others follow the 32-pixel layout,
// scaled, with lines no thinner than a pixel.
IconLayout LayoutFor(int size)
{
    if (size == 16)
        return {QRect(0, 1, 16, 14), 1, 2, 9, QSize(4, 3), 1};
    const IconLayout classic{QRect(1, 2, 30, 28), 2, 5, 17, QSize(4, 4), 1};
    if (size == 32)
        return classic;
    const double scale = size / 32.0;
    auto rounded = [scale](int length) { return std::max(1, int(length * scale + 0.5)); };
    auto truncated = [scale](int length) { return std::max(1, int(length * scale)); };
    const int marginX = rounded(classic.frame.left());
    const int marginY = rounded(classic.frame.top());
    return {QRect(marginX, marginY, size - 2 * marginX, size - 2 * marginY),
            truncated(classic.borderWidth), rounded(classic.titleHeight), rounded(classic.titleWidth),
            classic.cells, truncated(classic.lineWidth)};
}

void Outline(const FillPart& fill, const QRect& rect, int width, Part topLeft, Part bottomRight)
{
    fill(QRect(rect.left(), rect.top(), rect.width(), width), topLeft);
    fill(QRect(rect.left(), rect.top(), width, rect.height()), topLeft);
    fill(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), bottomRight);
    fill(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), bottomRight);
}

void PaintIcon(const IconLayout& layout, const FillPart& fill)
{
    // The window's raised edge: light and dark outside, face and shadow inside.
    const int outer = (layout.borderWidth + 1) / 2;
    const int inner = layout.borderWidth - outer;
    fill(layout.frame, Part::Face);
    Outline(fill, layout.frame, outer, Part::Highlight, Part::DarkShadow);
    if (inner > 0)
        Outline(fill, layout.frame.adjusted(outer, outer, -outer, -outer), inner, Part::Face, Part::Shadow);

    const int border = layout.borderWidth;
    const QRect inside = layout.frame.adjusted(border, border, -border, -border);
    fill(QRect(inside.left(), inside.top(), layout.titleWidth, layout.titleHeight), Part::Title);

    // The body: whole cells with a grey line on every side, centred.
    const QRect body(inside.left(), inside.top() + layout.titleHeight, inside.width(),
                     inside.height() - layout.titleHeight);
    const int line = layout.lineWidth;
    const int columns = layout.cells.width();
    const int rows = layout.cells.height();
    const QSize cell((body.width() - (columns + 1) * line) / columns,
                     (body.height() - (rows + 1) * line) / rows);
    const QSize pitch = cell + QSize(line, line);
    const QPoint origin(body.left() + line + (body.width() - line - columns * pitch.width()) / 2,
                        body.top() + line + (body.height() - line - rows * pitch.height()) / 2);
    auto cellRect = [&](int column, int row) {
        return QRect(origin + QPoint(column * pitch.width(), row * pitch.height()), cell);
    };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            fill(cellRect(column, row), Part::Cell);

    const QRect ringed = cellRect(columns / 2, 1).adjusted(-line, -line, line, line);
    Outline(fill, ringed, line, Part::Ring, Part::Ring);
}

uint VgaIndex(Part part)
{
    switch (part) {
    case Part::Face: return Grey;
    case Part::Highlight: return White;
    case Part::Shadow: return DarkGrey;
    case Part::DarkShadow: return Black;
    case Part::Title: return DarkBlue;
    case Part::Cell: return White;
    case Part::Ring: return DarkRed;
    }
    return Grey;
}

// The title strip shades from the classic dark blue to a lighter blue, as captions did
// once there were colours enough.
QRgb TitleShade(int x, const QRect& strip)
{
    static const QRgb start = VgaPalette()[DarkBlue];
    const QRgb end = qRgb(0x10, 0x84, 0xD0);
    const int span = std::max(1, strip.width() - 1);
    const int step = x - strip.left();
    auto mix = [&](int from, int to) { return from + (to - from) * step / span; };
    return qRgb(mix(qRed(start), qRed(end)), mix(qGreen(start), qGreen(end)), mix(qBlue(start), qBlue(end)));
}

}  // namespace

QList<QRgb> VgaPalette()
{
    return {
        qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
        qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
        qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
        qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
    };
}

QImage DrawProgramIcon(int size)
{
    QImage image(size, size, QImage::Format_Indexed8);
    image.setColorTable(VgaPalette() << qRgba(0, 0, 0, 0));
    image.fill(kTransparentIndex);
    PaintIcon(LayoutFor(size), [&image](const QRect& rect, Part part) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                image.setPixel(x, y, VgaIndex(part));
    });
    return image;
}

QImage DrawTrueColourProgramIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QList<QRgb> palette = VgaPalette();
    PaintIcon(LayoutFor(size), [&](const QRect& rect, Part part) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                image.setPixel(x, y, part == Part::Title ? TitleShade(x, rect) : palette[VgaIndex(part)]);
    });
    return image;
}

}  // namespace draw
