/*
 * This is an image's window, holding one bitmap loaded from the program's resources. SetPicture
 * replaces the bitmap only when loading succeeds, then repaints. WM_PAINT and WM_PRINTCLIENT both
 * draw through Paint. The window owns the bitmap and deletes it when replaced or destroyed.
 */
#include "platform/ui/win32/Win32ImagePeer.h"

#include "platform/ui/win32/Dpi.h"
#include "platform/ui/win32/WideText.h"
#include "platform/ui/win32/WindowClasses.h"

namespace ui::win32 {

Win32ImagePeer::Win32ImagePeer(Control& owner, ContainerPeer& container) : ControlPeerOf(owner, container)
{
    CreateIn(ImageClass, 0);
}

Win32ImagePeer::~Win32ImagePeer()
{
    Detach();
    if (bitmap_)
        DeleteObject(bitmap_);
}

bool Win32ImagePeer::SetPicture(const std::u16string& name)
{
    // A size of zero keeps the resource's own size. LR_CREATEDIBSECTION keeps the bitmap's own
    // format instead of converting it to the display's.
    const auto bitmap = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), Wide(name), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    // A name that loads nothing leaves the current picture in place and reports false.
    if (!bitmap)
        return false;
    if (bitmap_)
        DeleteObject(bitmap_);
    bitmap_ = bitmap;
    Repaint(true);
    return true;
}

void Win32ImagePeer::Paint(HDC dc)
{
    RECT client{};
    GetClientRect(Window(), &client);
    // WM_ERASEBKGND does no erasing, so every pixel of the client area, beyond the bitmap too, is
    // filled here first.
    FillRect(dc, &client, Container().BackgroundBrush());
    if (!bitmap_)
        return;
    BITMAP info{};
    GetObjectW(bitmap_, sizeof(info), &info);
    const UINT dpi = Dpi();
    const int width = ToDevice(info.bmWidth, dpi);
    const int height = ToDevice(info.bmHeight, dpi);
    const HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(source, bitmap_);
    // When scaling leaves the size unchanged, a plain copy is enough.
    if (width == info.bmWidth && height == info.bmHeight) {
        BitBlt(dc, 0, 0, width, height, source, 0, 0, SRCCOPY);
    } else {
        // Whole multiples repeat each pixel and keep the picture sharp; other scales blend.
        const bool whole = dpi % 96 == 0;
        // For example, 192 DPI leaves no remainder and gets COLORONCOLOR, while 144 DPI leaves 48
        // and gets HALFTONE.
        SetStretchBltMode(dc, whole ? COLORONCOLOR : HALFTONE);
        // HALFTONE needs the brush origin set again after the mode is chosen.
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, 0, 0, width, height, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    }
    // The memory DC's first bitmap goes back before the DC is deleted, so bitmap_ is not left
    // selected there.
    SelectObject(source, old);
    DeleteDC(source);
}

LRESULT Win32ImagePeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // This claims the background is erased; Paint covers it all, so nothing is painted twice.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(Window(), &ps);
        Paint(dc);
        EndPaint(Window(), &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        // WM_PRINTCLIENT brings the target DC in wParam rather than from BeginPaint.
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    default: return ControlPeerOf::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace ui::win32
