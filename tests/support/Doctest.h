/*
 * Makes doctest print the program's UTF-16 texts as UTF-8 between quotes (a lone text with a u
 * prefix) when a check fails.
 */
#pragma once

// doctest, with the program's UTF-16 texts printed readably when a check fails.
#include <doctest/doctest.h>

#include "platform/system/Text.h"

#include <string>
#include <vector>

namespace doctest {
template <>
struct StringMaker<std::u16string> {
    static String convert(const std::u16string& text) { return ("u\"" + sys::Utf8(text) + "\"").c_str(); }
};
template <>
struct StringMaker<std::u16string_view> {
    static String convert(std::u16string_view text) { return ("u\"" + sys::Utf8(text) + "\"").c_str(); }
};
template <>
struct StringMaker<std::vector<std::u16string>> {
    static String convert(const std::vector<std::u16string>& texts)
    {
        std::string out = "{";
        for (const std::u16string& text : texts)
            out += (out.size() > 1 ? ", \"" : "\"") + sys::Utf8(text) + "\"";
        return (out + "}").c_str();
    }
};
}  // namespace doctest
