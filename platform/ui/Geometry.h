#pragma once

namespace ui {

// Logical pixels: 15 twips each, whatever the screen's resolution. A backend maps them to
// the device's pixels (Qt's device-independent pixels; on Windows, the window's DPI).
struct PixelSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    int Right() const { return Left + Width; }  // one past the last column
    int Bottom() const { return Top + Height; }
    bool Contains(int x, int y) const { return x >= Left && x < Right() && y >= Top && y < Bottom(); }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace ui
