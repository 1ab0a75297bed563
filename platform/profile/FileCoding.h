#pragma once

#include "platform/system/CodePage.h"

#include <memory>
#include <string>
#include <string_view>

namespace profile {

// How the text of one profile file is held in its bytes: in a code page, or in the
// Unicode encoding that a byte-order mark at its start names, which is then kept.
//
// The engine parses and edits "working bytes", in which every line end, bracket, '=',
// ';', quote and space is its ASCII byte: the file's own bytes, or for a UTF-16 file its
// WTF-8 form (each 16-bit unit as UTF-8 writes it, a lone surrogate too). A unit that no
// edit touches therefore comes back as it was, whatever it is.
class FileCoding {
public:
    enum class Kind { CodePage, Utf8, Utf16LE, Utf16BE };

    // The coding of a file that starts with these bytes; one without a mark (a new file
    // too) is in the code page.
    FileCoding(std::string_view fileStart, const std::string& codePage);
    // The kind of coding of a file that starts with these bytes.
    static Kind KindOf(std::string_view fileStart);

    Kind Which() const { return kind_; }
    // Whether the working bytes start with a mark (EF BB BF), to be left before any text.
    bool HasMark() const { return kind_ != Kind::CodePage; }

    // The working bytes of the file's bytes, and the file's bytes of working bytes: the
    // same bytes, moved and not copied, but for a UTF-16 file. A UTF-16 file of an odd
    // length keeps its last byte apart: see OddByte.
    std::string ToWorking(std::string fileBytes) const;
    std::string ToFile(std::string working) const;
    // The byte a UTF-16 file of an odd length ends with, outside any unit; empty otherwise.
    std::string OddByte(std::string_view fileBytes) const;

    // The text of working bytes, and the working bytes of a text (or why the file cannot
    // hold it).
    std::u16string Decode(std::string_view working) const;
    [[nodiscard]] sys::Encoded Encode(std::u16string_view text) const;

private:
    Kind kind_;
    std::unique_ptr<sys::CodePage> page_;  // the code page, or UTF-8; none for UTF-16
};

}  // namespace profile
