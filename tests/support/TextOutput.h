#pragma once

#include "tests/support/Doctest.h"

#include <string>
#include <string_view>
#include <vector>

// More of what the tests' checks show when they fail: bytes with control characters and
// bytes outside ASCII written as \xNN, so that line ends, NULs and code-page bytes can be
// told apart; UTF-16 literals; lists of names; the names of table rows.
inline std::string Escaped(std::string_view bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7F || c == '\\') {
            out += "\\x";
            out += digits[b >> 4];
            out += digits[b & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

namespace doctest {
// Shown as text rather than as the address doctest shows by default.
template <>
struct StringMaker<const char*> {
    static String convert(const char* text) { return String("\"") + (text ? text : "") + "\""; }
};

template <std::size_t N>
struct StringMaker<char16_t[N]> {
    static String convert(const char16_t (&text)[N])
    {
        return StringMaker<std::u16string>::convert(std::u16string(text, N - 1));
    }
};

template <>
struct StringMaker<std::vector<std::string>> {
    static String convert(const std::vector<std::string>& list)
    {
        std::string out = "{";
        for (const std::string& item : list)
            out += (out.size() > 1 ? ", \"" : "\"") + item + "\"";
        return (out + "}").c_str();
    }
};
}  // namespace doctest
