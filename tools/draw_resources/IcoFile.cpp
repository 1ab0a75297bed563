#include "tools/draw_resources/IcoFile.h"

#include "tools/draw_resources/ProgramIcon.h"

#include <QtEndian>

namespace draw {

namespace {

constexpr int kIconDirSize = 6;
constexpr int kIconDirEntrySize = 16;
constexpr int kBitmapInfoHeaderSize = 40;
constexpr int kPaletteEntries = 16;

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

// Bitmap rows are padded to whole 32-bit words.
int RowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// One image as the icon file stores it: header, palette, colour bits, mask bits, rows
// from the bottom up. The header's height counts colour and mask together.
QByteArray EncodeImage(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    const int colourRow = RowBytes(width, 4);
    const int maskRow = RowBytes(width, 1);

    QByteArray out;
    Append32(out, kBitmapInfoHeaderSize);
    Append32(out, quint32(width));
    Append32(out, quint32(2 * height));
    Append16(out, 1);   // planes
    Append16(out, 4);   // bits per pixel
    Append32(out, 0);   // no compression
    Append32(out, quint32((colourRow + maskRow) * height));
    Append32(out, 0);   // horizontal resolution, unused in icons
    Append32(out, 0);   // vertical resolution
    Append32(out, kPaletteEntries);
    Append32(out, 0);   // all colours important

    const QList<QRgb> palette = VgaPalette();
    for (QRgb colour : palette) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append(char(0));
    }

    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < width; ++x) {
            const int index = image.pixelIndex(x, y);
            // A masked-out pixel is black in the colour bits, so the mask alone decides.
            const int colour = index == kTransparentIndex ? 0 : index;
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? colour << 4 : colour));
        }
        out.append(row);
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < width; ++x)
            if (image.pixelIndex(x, y) == kTransparentIndex)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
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
        out.append(char(images[i].width()));
        out.append(char(images[i].height()));
        out.append(char(kPaletteEntries));
        out.append(char(0));    // reserved
        Append16(out, 1);       // planes
        Append16(out, 4);       // bits per pixel
        Append32(out, quint32(encoded[i].size()));
        Append32(out, offset);
        offset += quint32(encoded[i].size());
    }
    for (const QByteArray& image : encoded)
        out.append(image);
    return out;
}

}  // namespace draw
