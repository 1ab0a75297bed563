#include "platform/system/Text.h"

#include <windows.h>

namespace sys {

std::u16string UpperCase(std::u16string_view text)
{
    // The mapping Windows itself uses to match profile names, one unit for another.
    std::u16string out(text);
    if (!out.empty())
        CharUpperBuffW(reinterpret_cast<LPWSTR>(out.data()), DWORD(out.size()));
    return out;
}

}  // namespace sys
