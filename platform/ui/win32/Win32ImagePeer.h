#pragma once

#include "platform/ui/win32/ControlWindow.h"

namespace ui::win32 {

// An image's window: a bitmap of the program's resources at its own size from the
// top-left corner, scaled with the screen's DPI; the rest shows the container.
class Win32ImagePeer : public ControlPeerOf<ImagePeer> {
public:
    Win32ImagePeer(Control& owner, ContainerPeer& container);
    ~Win32ImagePeer() override;

    bool SetPicture(const std::u16string& name) override;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);

    HBITMAP bitmap_ = nullptr;
};

}  // namespace ui::win32
