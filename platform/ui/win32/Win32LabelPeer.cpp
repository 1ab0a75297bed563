/*
 * This is a label's window, a STATIC control. Caption, alignment and colour go to the window
 * directly, and each colour change repaints it. WM_CTLCOLORSTATIC is answered with the label's
 * colour, fore_, on its container's background.
 */
#include "platform/ui/win32/Win32LabelPeer.h"

#include "platform/ui/win32/WideText.h"
#include "platform/ui/win32/WindowClasses.h"

namespace ui::win32 {

Win32LabelPeer::Win32LabelPeer(Control& owner, ContainerPeer& container) : ControlPeerOf(owner, container)
{
    // SS_NOTIFY: a label hears the mouse; without it the mouse goes through to the container.
    CreateIn(StaticClass, SS_LEFT | SS_NOPREFIX | SS_NOTIFY);
}

void Win32LabelPeer::SetCaption(const std::u16string& caption) { SetWindowTextW(Window(), Wide(caption)); }

void Win32LabelPeer::SetAlignment(int alignment)
{
    // Alignment 0 is left, 1 is right and 2 is centred.
    static constexpr DWORD styles[] = {SS_LEFT, SS_RIGHT, SS_CENTER};
    const LONG_PTR style = GetWindowLongPtrW(Window(), GWL_STYLE);
    // Only the type bits are replaced, so SS_NOPREFIX and SS_NOTIFY stay.
    SetWindowLongPtrW(Window(), GWL_STYLE, (style & ~LONG_PTR(SS_TYPEMASK)) | LONG_PTR(styles[alignment]));
    Repaint(true);
}

void Win32LabelPeer::SetForeColor(Rgb color)
{
    // Until a colour is set, fore_ is zero, which is black.
    fore_ = ColorRef(color.Red, color.Green, color.Blue);
    Repaint(true);
}

bool Win32LabelPeer::Notified(UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    if (message != WM_CTLCOLORSTATIC)
        return false;
    const HDC dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, fore_);
    SetBkColor(dc, Container().BackgroundColor());
    result = reinterpret_cast<LRESULT>(Container().BackgroundBrush());
    return true;
}

}  // namespace ui::win32
