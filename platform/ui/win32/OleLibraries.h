#pragma once

#include "platform/ui/win32/WinApi.h"

#include <oleacc.h>

namespace ui::win32 {

// What answering assistive technology needs of COM and oleacc, loaded when a client first
// asks for an object (WM_GETOBJECT): a program that nobody reads never loads them, and
// starts as fast as before.
struct OleLibraries {
    decltype(&::SysAllocStringLen) SysAllocStringLen;
    decltype(&::LresultFromObject) LresultFromObject;
    decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject;
};

// Loaded on the first call, with COM started for the calling thread (the user interface's,
// whose message loop then serves the clients' calls); null where they cannot be had.
const OleLibraries* Ole();

}  // namespace ui::win32
