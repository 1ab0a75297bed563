#pragma once

#include "platform/system/win32/SystemText.h"

#include <cwchar>
#include <string>

// The program's UTF-16 text and the Windows API's wide strings are the same units: only
// the type differs.
namespace ui::win32 {

using sys::win32::Wide;

inline std::u16string FromWide(const wchar_t* text, std::size_t length)
{
    return std::u16string(reinterpret_cast<const char16_t*>(text), length);
}

inline std::u16string FromWide(const wchar_t* text) { return FromWide(text, std::wcslen(text)); }

}  // namespace ui::win32
