#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace draw {

// A Windows icon file holding each image as a 4-bit, 16-colour bitmap with its mask.
// The images are indexed over the VGA palette, with kTransparentIndex for the pixels the
// mask removes; every image is square and at most 255 pixels.
QByteArray EncodeIcoFile(const QList<QImage>& images);

}  // namespace draw
