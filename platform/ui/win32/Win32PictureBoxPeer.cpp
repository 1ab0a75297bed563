/*
 * This is a picture box's window, the container of the controls placed in it. It keeps its bounds
 * and border so that ClientSize needs nothing from the window. Each new back colour replaces the
 * brush that WM_ERASEBKGND fills with. WS_CLIPCHILDREN keeps that fill off the child windows.
 */
#include "platform/ui/win32/Win32PictureBoxPeer.h"

#include "platform/ui/win32/Dpi.h"
#include "platform/ui/win32/WindowClasses.h"

#include <algorithm>

namespace ui::win32 {

Win32PictureBoxPeer::Win32PictureBoxPeer(Control& owner, ContainerPeer& container) : ControlPeerOf(owner, container)
{
    CreateIn(PictureBoxClass, WS_CLIPCHILDREN);
}

Win32PictureBoxPeer::~Win32PictureBoxPeer()
{
    Detach();
    if (brush_)
        DeleteObject(brush_);
}

void Win32PictureBoxPeer::SetBounds(const PixelRect& bounds)
{
    bounds_ = bounds;
    // bounds_ is kept for ClientSize, in logical pixels.
    Place(bounds);
}

void Win32PictureBoxPeer::SetBorder(bool fixedSingle)
{
    border_ = fixedSingle;
    SetSunkenFrame(fixedSingle);
}

void Win32PictureBoxPeer::SetBackColor(Rgb color)
{
    back_ = ColorRef(color.Red, color.Green, color.Blue);
    if (brush_)
        DeleteObject(brush_);
    // The old brush is deleted first; one brush at a time is owned.
    brush_ = CreateSolidBrush(back_);
    Repaint(true);
}

PixelSize Win32PictureBoxPeer::ClientSize() const
{
    const int border = border_ ? SunkenFrameWidth : 0;
    // A border takes its width from each side, so the size shrinks by twice that width. Bounds
    // smaller than the border give zero, not a negative size.
    return {std::max(0, bounds_.Width - 2 * border), std::max(0, bounds_.Height - 2 * border)};
}

LRESULT Win32PictureBoxPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND) {
        RECT client{};
        GetClientRect(Window(), &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, brush_);
        return 1;
    }
    return ControlPeerOf::HandleMessage(message, wParam, lParam);
}

}  // namespace ui::win32
