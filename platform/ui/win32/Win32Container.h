#pragma once

#include "platform/ui/win32/WinApi.h"

namespace ui::win32 {

// A Win32 peer that holds controls (a form, a picture box): their windows are children of
// its client window, and they take its background where they show none of their own.
class Win32Container {
public:
    virtual ~Win32Container() = default;
    virtual HWND ClientWindow() const = 0;
    virtual HBRUSH BackgroundBrush() const = 0;
    virtual COLORREF BackgroundColor() const = 0;
};

}  // namespace ui::win32
