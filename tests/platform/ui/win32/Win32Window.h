#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/win32/Dpi.h"
#include "platform/ui/win32/NativeWindow.h"

// The native windows of the tests' forms and controls, and their sizes on the device.
inline HWND WindowOf(const ui::Control& control)
{
    return dynamic_cast<const ui::win32::NativeWindow&>(control.Peer()).Window();
}

inline HWND WindowOf(const ui::Form& form) { return dynamic_cast<const ui::win32::NativeWindow&>(form.Peer()).Window(); }

// A length in logical pixels on the device of the window.
inline int Device(HWND window, int logical) { return ui::win32::ToDevice(logical, ui::win32::DpiOf(window)); }
