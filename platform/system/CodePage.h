#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sys {

class PageConverter;

// Text converted to an 8-bit code page: the bytes, or why the text cannot be held.
struct Encoded {
    std::string Bytes;
    std::u16string Error;  // empty when every character was converted

    bool Ok() const { return Error.empty(); }
};

// An 8-bit code page. Text meets a code page only where it crosses into a file that
// Windows programs share with us, and there a character the page cannot hold must be
// refused: writing it as '?' would quietly destroy the user's data. Every byte reads as
// some character, and that character writes back as the same byte, so whatever was read
// can be saved again.
//
// UTF-8 is converted here; any other page by the system (iconv, or Windows' own
// conversions). An object is not to be shared between threads.
class CodePage {
public:
    // The page of profile files when nothing else is said: Windows-1252 on Linux, the
    // system's ANSI code page on Windows ("CP1252" on a western system).
    static std::string Default();

    explicit CodePage(std::string name = Default());
    ~CodePage();
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    const std::string& Name() const { return name_; }
    // False when the system does not know the name; then nothing can be encoded.
    bool IsKnown() const;

    // The text in this code page, or an error naming the first character it cannot hold.
    [[nodiscard]] Encoded Encode(std::u16string_view text) const;

    // The bytes as text. A byte the page leaves undefined becomes the character of the
    // same number, as Windows reads it, so that reading never fails.
    std::u16string Decode(std::string_view bytes) const;

private:
    void BuildTable();
    std::u16string Refusal(std::u16string_view text, std::size_t at) const;

    std::string name_;
    bool utf8_ = false;
    std::unique_ptr<PageConverter> converter_;  // the system's, for any page but UTF-8
    // For a page of one byte to the character, what each byte reads as, so that reading
    // a large file costs no system call per piece; empty for a multi-byte page.
    std::vector<char16_t> table_;
    // The other way round, so writing many values costs no system call per value either.
    std::unordered_map<char16_t, char> encodeTable_;
};

}  // namespace sys
