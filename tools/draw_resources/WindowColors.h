#pragma once

#include <QColor>

namespace draw {

// The classic desktop colour scheme the pictures are drawn in.
namespace colors {

inline const QColor ButtonFace{0xD4, 0xD0, 0xC8};
inline const QColor ButtonShadow{0x80, 0x80, 0x80};
inline const QColor ButtonDarkShadow{0x40, 0x40, 0x40};
inline const QColor ButtonHighlight{0xFF, 0xFF, 0xFF};
inline const QColor Highlight{0x0A, 0x24, 0x6A};
inline const QColor HighlightText{0xFF, 0xFF, 0xFF};
inline const QColor TitleStart{0x0A, 0x24, 0x6A};
inline const QColor TitleEnd{0xA6, 0xCA, 0xF0};
inline const QColor Text{0x00, 0x00, 0x00};
inline const QColor Window{0xFF, 0xFF, 0xFF};
inline const QColor GridLine{0xC0, 0xC0, 0xC0};

}  // namespace colors

}  // namespace draw
