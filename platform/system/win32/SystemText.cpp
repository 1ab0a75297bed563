/*
 * Turns a Windows error number into the system's own message as UTF-16, trimmed of its line end
 * and full stop, with a numbered fallback when the system has no text for it.
 */
#include "platform/system/win32/SystemText.h"

#include "platform/system/Text.h"

namespace sys::win32 {

std::u16string SystemMessage(DWORD error)
{
    LPWSTR buffer = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                       | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, error, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    std::u16string text = n ? std::u16string(reinterpret_cast<const char16_t*>(buffer), n) : std::u16string();
    LocalFree(buffer);
    // Units come off the end one at a time, so a tail such as ".\r\n" goes whole.
    while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' ' || text.back() == u'.'))
        text.pop_back();
    return text.empty() ? Format(u"system error %1", {Number(error)}) : text;
}

}  // namespace sys::win32
