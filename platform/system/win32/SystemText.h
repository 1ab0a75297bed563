#pragma once

#include <windows.h>

#include <string>

// Text between the program and the Windows API, for the Win32 backends.
namespace sys::win32 {

// The program's UTF-16 text as the API's wide strings, which are the same units.
inline LPCWSTR Wide(const std::u16string& text) { return reinterpret_cast<LPCWSTR>(text.c_str()); }

// The system's own words for an error number, without the full stop and line end it adds.
std::u16string SystemMessage(DWORD error);

}  // namespace sys::win32
