#include "tools/draw_resources/ProgramIcon.h"

#include <QRect>

namespace draw {

namespace {

enum Vga : uint {
    Black = 0, DarkRed = 1, DarkBlue = 4, Grey = 7, DarkGrey = 8, White = 15,
};

// The icon's proportions at one size; each size is laid out by hand so that every line
// falls on a whole pixel.
struct IconLayout {
    QRect frame;        // the window's outer edge
    int borderWidth;    // 3D edge, 1 or 2 pixels
    int titleHeight;
    int titleWidth;     // the strip covers only the left part of the top
    QSize cell;
};

IconLayout LayoutFor(int size)
{
    if (size >= 32)
        return {QRect(1, 2, 30, 28), 2, 5, 17, QSize(5, 3)};
    return {QRect(0, 1, 16, 14), 1, 2, 9, QSize(2, 2)};
}

void Fill(QImage& image, const QRect& rect, uint index)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            image.setPixel(x, y, index);
}

void Outline(QImage& image, const QRect& rect, uint topLeft, uint bottomRight)
{
    Fill(image, QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    Fill(image, QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    Fill(image, QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    Fill(image, QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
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

    const IconLayout layout = LayoutFor(size);
    Fill(image, layout.frame, Grey);
    Outline(image, layout.frame, White, Black);
    if (layout.borderWidth > 1)
        Outline(image, layout.frame.adjusted(1, 1, -1, -1), Grey, DarkGrey);

    const QRect inside = layout.frame.adjusted(layout.borderWidth, layout.borderWidth,
                                               -layout.borderWidth, -layout.borderWidth);
    Fill(image, QRect(inside.left(), inside.top(), layout.titleWidth, layout.titleHeight), DarkBlue);

    // The body: as many whole cells as fit, each with a grey line on every side, centred.
    const QRect body(inside.left(), inside.top() + layout.titleHeight, inside.width(),
                     inside.height() - layout.titleHeight);
    const QSize pitch = layout.cell + QSize(1, 1);
    const int columns = (body.width() - 1) / pitch.width();
    const int rows = (body.height() - 1) / pitch.height();
    const QPoint origin(body.left() + 1 + (body.width() - 1 - columns * pitch.width()) / 2,
                        body.top() + 1 + (body.height() - 1 - rows * pitch.height()) / 2);
    auto cellRect = [&](int column, int row) {
        return QRect(origin + QPoint(column * pitch.width(), row * pitch.height()), layout.cell);
    };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            Fill(image, cellRect(column, row), White);

    const QRect ringed = cellRect(columns / 2, 1).adjusted(-1, -1, 1, 1);
    Outline(image, ringed, DarkRed, DarkRed);
    return image;
}

}  // namespace draw
