#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Text of the program is UTF-16 (std::u16string), the unit of the Windows API and of the
// classic runtime's strings, so lengths and positions count the same on every platform.
// These helpers convert at the edges (UTF-8 for the C library and the console) and do the
// little formatting the program needs.
namespace sys {

// UTF-8 of the text; a lone surrogate becomes U+FFFD.
std::string Utf8(std::u16string_view text);
// WTF-8 of the text: UTF-8, with a lone surrogate kept as the three bytes of its own
// number, so that FromWtf8 gives back any UTF-16 unit for unit.
std::string Wtf8(std::u16string_view text);
// The text of UTF-8 bytes; a malformed sequence becomes U+FFFD.
std::u16string FromUtf8(std::string_view bytes);
// The same, but a byte that starts no well-formed character reads as the character of
// its own number, as a single-byte code page reads it: no byte is lost.
std::u16string FromUtf8KeepingBytes(std::string_view bytes);
// The units of WTF-8 bytes, lone surrogates included.
std::u16string FromWtf8(std::string_view bytes);
// The text of ASCII (or Latin-1) bytes, one character to a byte.
std::u16string FromLatin1(std::string_view bytes);

// The number in decimal digits.
std::u16string Number(long long value);

// The text in double quotes, as messages name a file, a key or a value.
std::u16string Quoted(std::u16string_view text);

// The text with %1, %2, ... replaced by the arguments in order.
std::u16string Format(std::u16string_view pattern, std::initializer_list<std::u16string_view> args);

// Whether two texts are equal without regard to the letter case of A to Z.
bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b);

// The text in upper case, for matching names without regard to letter case in any script
// (the platform's own case mapping, one UTF-16 unit for another).
std::u16string UpperCase(std::u16string_view text);

// Surrogate halves: a character outside the 16-bit range is written as a high half
// followed by a low half.
constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace sys
