#include "tools/draw_resources/IcoFile.h"

#include "tools/draw_resources/ProgramIcon.h"

#include <QBuffer>
#include <QtEndian>

namespace draw {

namespace {

constexpr int kIconDirSize = 6;
constexpr int kIconDirEntrySize = 16;
constexpr int kBitmapInfoHeaderSize = 40;
constexpr int kPaletteEntries = 16;
constexpr int kPngSize = 256;

void Append16(QByteArray& out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void Append32(QByteArray& out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

bool IsClassic(const QImage& image)
{
    return image.format() == QImage::Format_Indexed8;
}

int BitsPerPixel(const QImage& image)
{
    return IsClassic(image) ? 4 : 32;
}

// Bitmap rows are padded to whole 32-bit words.
int RowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

bool IsMasked(const QImage& image, int x, int y)
{
    return IsClassic(image) ? image.pixelIndex(x, y) == kTransparentIndex : qAlpha(image.pixel(x, y)) == 0;
}

// The colour bits of one row: palette indexes, two to a byte, or blue, green, red and
// alpha. A masked-out classic pixel is black, so the mask alone decides.
QByteArray ColourRow(const QImage& image, int y)
{
    QByteArray row(RowBytes(image.width(), BitsPerPixel(image)), '\0');
    for (int x = 0; x < image.width(); ++x) {
        if (IsClassic(image)) {
            const int index = image.pixelIndex(x, y);
            const int colour = index == kTransparentIndex ? 0 : index;
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? colour << 4 : colour));
        } else {
            const QRgb pixel = image.pixel(x, y);
            row[4 * x] = char(qBlue(pixel));
            row[4 * x + 1] = char(qGreen(pixel));
            row[4 * x + 2] = char(qRed(pixel));
            row[4 * x + 3] = char(qAlpha(pixel));
        }
    }
    return row;
}

// One image as a bitmap: header, palette (classic only), colour bits, mask bits, rows
// from the bottom up. The header's height counts colour and mask together.
QByteArray EncodeBitmap(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    const int bitsPerPixel = BitsPerPixel(image);
    const int maskRow = RowBytes(width, 1);
    const int paletteEntries = IsClassic(image) ? kPaletteEntries : 0;

    QByteArray out;
    Append32(out, kBitmapInfoHeaderSize);
    Append32(out, quint32(width));
    Append32(out, quint32(2 * height));
    Append16(out, 1);   // planes
    Append16(out, quint16(bitsPerPixel));
    Append32(out, 0);   // no compression
    Append32(out, quint32((RowBytes(width, bitsPerPixel) + maskRow) * height));
    Append32(out, 0);   // horizontal resolution, unused in icons
    Append32(out, 0);   // vertical resolution
    Append32(out, quint32(paletteEntries));
    Append32(out, 0);   // all colours important

    if (IsClassic(image)) {
        for (QRgb colour : VgaPalette()) {
            out.append(char(qBlue(colour)));
            out.append(char(qGreen(colour)));
            out.append(char(qRed(colour)));
            out.append(char(0));
        }
    }
    for (int y = height - 1; y >= 0; --y)
        out.append(ColourRow(image, y));
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < width; ++x)
            if (IsMasked(image, x, y))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

QByteArray EncodePng(const QImage& image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

QByteArray EncodeImage(const QImage& image)
{
    return image.width() == kPngSize ? EncodePng(image) : EncodeBitmap(image);
}

}  // namespace

QByteArray EncodeIcoFile(const QList<QImage>& images)
{
    QList<QByteArray> encoded;
    for (const QImage& image : images)
        encoded.append(EncodeImage(image));

    QByteArray out;
    Append16(out, 0);   // reserved
    Append16(out, 1);   // resource type: icon
    Append16(out, quint16(images.size()));
    quint32 offset = quint32(kIconDirSize + kIconDirEntrySize * images.size());
    for (int i = 0; i < images.size(); ++i) {
        const QImage& image = images[i];
        // A width or height of 256 does not fit the byte and is written as 0.
        out.append(char(image.width() % 256));
        out.append(char(image.height() % 256));
        out.append(char(IsClassic(image) ? kPaletteEntries : 0));
        out.append(char(0));    // reserved
        Append16(out, 1);       // planes
        Append16(out, quint16(BitsPerPixel(image)));
        Append32(out, quint32(encoded[i].size()));
        Append32(out, offset);
        offset += quint32(encoded[i].size());
    }
    for (const QByteArray& image : encoded)
        out.append(image);
    return out;
}

}  // namespace draw
