#include "platform/system/Text.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

namespace sys {

namespace {
// The C library's case mapping of the UTF-8 locale, whatever locale the process runs in.
locale_t Utf8Locale()
{
    static const locale_t locale = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
        return l ? l : newlocale(LC_CTYPE_MASK, "C", locale_t(nullptr));
    }();
    return locale;
}
}  // namespace

std::u16string UpperCase(std::u16string_view text)
{
    std::u16string out(text);
    for (char16_t& c : out) {
        if (c < 0x80) {
            if (c >= u'a' && c <= u'z')
                c = char16_t(c - 32);
            continue;
        }
        if (IsHighSurrogate(c) || IsLowSurrogate(c))
            continue;  // the program's names hold no letters outside the 16-bit range
        const wint_t upper = towupper_l(wint_t(c), Utf8Locale());
        if (upper < 0x10000)
            c = char16_t(upper);
    }
    return out;
}

}  // namespace sys
