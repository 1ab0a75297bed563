#pragma once

#include "platform/ui/win32/ControlWindow.h"

namespace ui::win32 {

// A label's window: a STATIC control that wraps its text at word boundaries, in the
// label's colour on its container's background.
class Win32LabelPeer : public ControlPeerOf<LabelPeer> {
public:
    Win32LabelPeer(Control& owner, ContainerPeer& container);

    void SetCaption(const std::u16string& caption) override;
    void SetAlignment(int alignment) override;
    void SetForeColor(Rgb color) override;

    bool Notified(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    COLORREF fore_ = 0;
};

}  // namespace ui::win32
