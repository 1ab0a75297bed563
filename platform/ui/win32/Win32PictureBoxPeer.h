#pragma once

#include "platform/ui/win32/ControlWindow.h"

namespace ui::win32 {

// A picture box's window: a window of the program's own class, with an optional sunken
// border, whose client area holds the windows of the controls placed in it.
class Win32PictureBoxPeer : public ControlPeerOf<PictureBoxPeer>, public Win32Container {
public:
    Win32PictureBoxPeer(Control& owner, ContainerPeer& container);
    ~Win32PictureBoxPeer() override;

    void SetBorder(bool fixedSingle) override;
    void SetBackColor(Rgb color) override;
    // Worked out from the control's own size in logical pixels, the same at every DPI.
    PixelSize ClientSize() const override;

    HWND ClientWindow() const override { return Window(); }
    HBRUSH BackgroundBrush() const override { return brush_; }
    COLORREF BackgroundColor() const override { return back_; }

    void SetBounds(const PixelRect& bounds) override;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    PixelRect bounds_;
    bool border_ = false;
    COLORREF back_ = 0;
    HBRUSH brush_ = nullptr;
};

}  // namespace ui::win32
