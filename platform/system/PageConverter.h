#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace sys {

// The system's converter between one code page and UTF-16, which CodePage builds on:
// iconv on POSIX systems, MultiByteToWideChar and WideCharToMultiByte on Windows.
class PageConverter {
public:
    explicit PageConverter(const std::string& name);
    ~PageConverter();
    PageConverter(const PageConverter&) = delete;
    PageConverter& operator=(const PageConverter&) = delete;

    bool IsKnown() const;

    enum class ByteReading {
        Character,  // the byte alone is one character
        Undefined,  // the page gives the byte no character
        NotSingle,  // the byte starts a longer character, or reads as more than one unit
    };
    // What one byte reads as on its own.
    ByteReading ReadByte(unsigned char byte, char16_t& character) const;

    // The text in the page; false when the page cannot hold all of it exactly (never a
    // best-fit or default character).
    bool Encode(std::u16string_view text, std::string& bytes) const;

    // The bytes as text; a byte that reads as no character becomes the character of its
    // own number.
    std::u16string Decode(std::string_view bytes) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace sys
