#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace draw {

// A Windows icon file holding the images in the order given. An 8-bit indexed image over
// the VGA palette, with kTransparentIndex for the pixels the mask removes, is stored as a
// 4-bit, 16-colour bitmap with its mask. Any other image is stored in true colour with
// its alpha: as a 32-bit bitmap, or as PNG at 256 pixels, as Windows expects the largest
// size. Every image is square and at most 256 pixels.
QByteArray EncodeIcoFile(const QList<QImage>& images);

}  // namespace draw
