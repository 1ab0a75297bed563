#pragma once

#include "platform/ui/win32/ControlWindow.h"

namespace ui::win32 {

// A command button's window: a push button whose click (by the mouse or the space bar) is
// the control's. Enter and Escape are the form's to give to its default and cancel
// buttons, so no button is a dialog's default push button.
class Win32CommandButtonPeer : public ControlPeerOf<CommandButtonPeer> {
public:
    Win32CommandButtonPeer(Control& owner, ContainerPeer& container);
    void SetCaption(const std::u16string& caption) override;
    bool Notified(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

// An option button's window: a radio button, one of a group with the other option
// buttons of its container.
class Win32OptionButtonPeer : public ControlPeerOf<OptionButtonPeer> {
public:
    Win32OptionButtonPeer(Control& owner, ContainerPeer& container);
    void SetCaption(const std::u16string& caption) override;
    bool Value() const override;
    void SetValue(bool value) override;
    bool Notified(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace ui::win32
