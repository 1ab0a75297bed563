/*
 * These are the windows of command and option buttons, both BUTTON controls made through CreateIn.
 * Notified answers colour requests by painting the button on its container's background, and it
 * passes BN_CLICKED to the owning control as Clicked. The option button reads its state with
 * BM_GETCHECK and sets it with BM_SETCHECK. Setting it clears the option buttons that share its
 * parent window.
 */
#include "platform/ui/win32/Win32ButtonPeers.h"

#include "platform/ui/win32/WideText.h"
#include "platform/ui/win32/WindowClasses.h"

namespace ui::win32 {

namespace {
// The corners around a button, and an option button's whole face, show the container.
bool ContainerBackground(const Win32Container& container, WPARAM wParam, LRESULT& result)
{
    // The DC's background colour covers text drawn opaque, and the returned brush paints the rest,
    // so both come from the container.
    SetBkColor(reinterpret_cast<HDC>(wParam), container.BackgroundColor());
    result = reinterpret_cast<LRESULT>(container.BackgroundBrush());
    return true;
}

// A button reports its click as WM_COMMAND, with the notification code in the high word of wParam.
bool IsClick(UINT message, WPARAM wParam) { return message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED; }

bool IsOptionButton(HWND window)
{
    // BS_TYPEMASK strips the other style bits. Only the program's own windows whose type is
    // exactly an auto radio button count, so push buttons and foreign children are left alone.
    return NativeWindowOf(window) && (GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}
}  // namespace

Win32CommandButtonPeer::Win32CommandButtonPeer(Control& owner, ContainerPeer& container)
    : ControlPeerOf(owner, container)
{
    CreateIn(ButtonClass, BS_PUSHBUTTON);
}

void Win32CommandButtonPeer::SetCaption(const std::u16string& caption) { SetWindowTextW(Window(), Wide(caption)); }

bool Win32CommandButtonPeer::Notified(UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    if (message == WM_CTLCOLORBTN)
        return ContainerBackground(Container(), wParam, result);
    if (!IsClick(message, wParam))
        return false;
    // The message is answered with zero, so it goes no further.
    Owner().Clicked();
    result = 0;
    return true;
}

Win32OptionButtonPeer::Win32OptionButtonPeer(Control& owner, ContainerPeer& container)
    : ControlPeerOf(owner, container)
{
    CreateIn(ButtonClass, BS_AUTORADIOBUTTON);
}

void Win32OptionButtonPeer::SetCaption(const std::u16string& caption) { SetWindowTextW(Window(), Wide(caption)); }

bool Win32OptionButtonPeer::Value() const { return SendMessageW(Window(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void Win32OptionButtonPeer::SetValue(bool value)
{
    // Choosing one option clears the others of its container, as a click does.
    if (value) {
        // Only children of the same parent window are walked. Option buttons inside a picture box
        // therefore form a group apart from those on the form.
        for (HWND sibling = GetWindow(GetParent(Window()), GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT))
            if (sibling != Window() && IsOptionButton(sibling))
                SendMessageW(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    // Clearing a button touches only that button.
    SendMessageW(Window(), BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Win32OptionButtonPeer::Notified(UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    // A radio button asks for its colours with WM_CTLCOLORSTATIC, not only WM_CTLCOLORBTN, so both
    // messages get the container's background.
    if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN)
        return ContainerBackground(Container(), wParam, result);
    if (!IsClick(message, wParam))
        return false;
    Owner().Clicked();
    result = 0;
    return true;
}

}  // namespace ui::win32
