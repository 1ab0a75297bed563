#pragma once

#include "platform/profile/Entry.h"
#include "platform/profile/FileCoding.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace profile {

// The text of one profile file, parsed once: where each section and each entry lies in
// the bytes. Names and values are decoded from the file's coding when they are asked for.
//
// The edits work on the bytes, not on a model written out again, so everything an edit
// does not touch (comments, blank lines, spacing, line ends, a byte-order mark, the rest
// of a line after a NUL) stays exactly as it was. Each edit gives the new working bytes
// (FileBytes turns them into the file's); the object itself never changes.
//
// What is kept beside the bytes is small (a few bytes for each line that holds anything),
// so a file needs not much more memory than its own size.
class ProfileText {
public:
    // The largest profile file the program reads: 16 MB. The add-in writes a few kB, and
    // no profile file of any program comes near this, while a file of any size would be
    // read whole into memory: one larger is not a profile file, and is refused with its
    // size rather than filling the memory.
    static constexpr std::int64_t MaxFileBytes = 16 * 1024 * 1024;

    ProfileText(std::string fileBytes, const std::string& codePage);

    const FileCoding& Coding() const { return *coding_; }
    // The file's bytes of working bytes that an edit of this text gave.
    std::string FileBytes(std::string working) const;
    const std::string& Bytes() const { return bytes_; }

    // Reading. Names match without regard to case and to spaces around them; the first
    // matching section and key win.
    std::optional<std::u16string> Value(std::u16string_view section, std::u16string_view key) const;
    std::vector<std::u16string> SectionListing(std::u16string_view section) const;  // "key=value", file order
    int CountEntries(std::u16string_view section) const;

    // Editing. Names and values arrive already encoded in Coding() and checked: trimmed
    // names, no line break, no NUL, a value quoted where it must be.
    std::string WithValue(std::u16string_view section, std::u16string_view key, std::string_view sectionBytes,
                          std::string_view keyBytes, std::string_view valueBytes) const;
    std::string WithoutKey(std::u16string_view section, std::u16string_view key) const;
    std::string WithoutSection(std::u16string_view section) const;
    // The entries of a section's write, as given (their keys are matched) and encoded:
    // each one's "key=value" in Lines, one after the other, the key holding no '='. Kept
    // in one piece of memory, so that a section of many small entries costs little more
    // than its bytes.
    struct EncodedEntries {
        const Entries& Given;
        std::string Lines;
        std::vector<std::uint32_t> Ends;  // where each entry's bytes end in Lines
    };
    // The section replaced by these entries: the bytes of removing it and then writing
    // each key in order, except that the new section keeps the line end the old one had.
    std::string WithSectionReplaced(std::u16string_view section, std::string_view sectionBytes,
                                    const EncodedEntries& entries) const;

    // White space around names and values, as the Windows reader skips it: Ctrl-Z too, the
    // end-of-file mark of DOS. Only these: a no-break space is a character of the value.
    static bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\x1A'; }
    static std::u16string_view Trimmed(std::u16string_view name);
    // Matching as a read does it: trimmed, in upper case.
    static std::u16string MatchKey(std::u16string_view name);

private:
    using Offset = std::uint32_t;  // the working bytes of the largest file fit

    ProfileText(std::string working, std::shared_ptr<const FileCoding> coding, std::string oddByte);

    // An entry or comment line: where its bytes lie, its line end excluded (a NUL and
    // what follows it included). Blank lines and headers are not kept as lines.
    struct Line {
        Offset Begin, End;
    };
    // A line's pieces as a read takes them, worked out when asked for.
    struct Parts {
        std::size_t KeyBegin, KeyEnd;        // the trimmed key
        bool HasEquals;                      // a key=value line
        std::size_t ListedBegin, ListedEnd;  // the value, trimmed, as listed
        std::size_t ValueBegin, ValueEnd;    // the value, trimmed and unquoted, as read
    };
    struct Section {
        Offset Begin;      // its header line; for the part before the first header, its start
        Offset HeaderEnd;  // one past the header's text; Begin when it has no header
        Offset End;        // where the next header starts, or the end of the text
        std::uint32_t FirstLine, EndLine;  // its entry and comment lines
        std::uint32_t Entries;            // how many of them are entries: what a listing gives
        bool HasHeader() const { return HeaderEnd > Begin; }
    };
    // A name's hash beside what it names. Sorted (the section index), the first of a name
    // comes first; in a key table, along its sequence of slots.
    struct Named {
        std::uint32_t Hash, Index;
        friend bool operator<(const Named& a, const Named& b) { return a.Hash != b.Hash ? a.Hash < b.Hash : a.Index < b.Index; }
    };

    void Parse();
    std::string_view Piece(std::size_t from, std::size_t to) const { return std::string_view(bytes_).substr(from, to - from); }
    std::size_t NextLine(std::size_t lineEnd) const;
    std::string LineEndAt(std::size_t lineEnd) const;
    Parts Split(const Line& line) const;
    bool IsComment(const Line& line) const;
    std::u16string NameOf(const Section& s) const;
    std::string_view KeyPiece(const Line& line) const;
    // MatchKey of the name these working bytes hold.
    std::u16string MatchKeyOf(std::string_view name) const;

    // The sections whose names hash as this match key does, in file order: those of that
    // name among them.
    std::span<const Named> SectionsHashedAs(const std::u16string& match) const;
    const Section* Find(std::u16string_view section) const;
    int SectionsNamed(std::u16string_view section) const;
    // The line of the key in the section (entries and comments alike), or -1.
    int FindLine(const Section& s, std::u16string_view key) const;
    // The section's lines by the hash of their keys, open-addressed in twice their number
    // of slots; an empty slot holds NoLine.
    static constexpr std::uint32_t NoLine = 0xFFFFFFFF;
    std::vector<Named> KeyTable(const Section& s) const;
    // Where a new key of the section goes: after its last entry, or its header.
    std::size_t LastEntryEnd(const Section& s) const;

    std::string Replace(std::size_t from, std::size_t to, std::string_view with) const;
    std::string InsertLineAfter(std::size_t lineEnd, std::string_view text) const;
    std::string RemoveLines(std::size_t from, std::size_t to) const;
    // The bytes with a new section at their end: its header, then its lines, each ended.
    std::string AppendSection(std::string bytes, std::string_view lineEnd, std::string_view sectionBytes,
                              std::string_view lines) const;
    std::string WithValues(std::u16string_view section, const EncodedEntries& entries,
                           const std::vector<std::uint32_t>& valueOf) const;

    std::shared_ptr<const FileCoding> coding_;
    std::string bytes_;    // the working bytes
    std::string oddByte_;  // the last byte of a UTF-16 file of an odd length
    std::string lineEnd_;  // the file's first line end, CR LF for a file without one
    std::size_t mark_ = 0;  // length of the byte-order mark at the start
    std::vector<Line> lines_;
    std::vector<Section> sections_;
    std::vector<Named> sectionIndex_;  // the sections a read can find, by name
    std::vector<std::u16string> sectionNames_;  // each section's name as MatchKey gives it
    // The entry and comment lines of a section by key, made when the section is first
    // searched: a write that only moves lines decodes no key at all.
    mutable std::mutex indexing_;
    mutable std::unordered_map<std::uint32_t, std::vector<Named>> keyIndex_;
};

}  // namespace profile
