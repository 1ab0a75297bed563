#pragma once

#include "platform/profile/Entry.h"
#include "platform/profile/FileCoding.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace profile {

// The text of one profile file, parsed once: where each line lies in the bytes, which
// section it belongs to, and the names and values decoded from the file's coding.
//
// The edits work on the bytes, not on a model written out again, so everything an edit
// does not touch (comments, blank lines, spacing, line ends, a byte-order mark, the rest
// of a line after a NUL) stays exactly as it was. Each edit gives the new working bytes
// (FileBytes turns them into the file's); the object itself never changes.
class ProfileText {
public:
    // The largest profile file the program reads: 16 MB. The add-in writes a few kB, and
    // no profile file of any program comes near this, while a file of any size would be
    // read whole into memory: one larger is not a profile file, and is refused with its
    // size rather than filling the memory.
    static constexpr std::int64_t MaxFileBytes = 16 * 1024 * 1024;

    ProfileText(std::string_view fileBytes, const std::string& codePage);

    const FileCoding& Coding() const { return *coding_; }
    // The file's bytes of working bytes that an edit of this text gave.
    std::string FileBytes(std::string_view working) const;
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
    // The section replaced by these entries: the bytes of removing it and then writing
    // each key in order, except that the new section keeps the line end the old one had.
    struct EncodedEntry {
        std::u16string Key;  // as given, for matching
        std::string KeyBytes, ValueBytes;
    };
    std::string WithSectionReplaced(std::u16string_view section, std::string_view sectionBytes,
                                    const std::vector<EncodedEntry>& entries) const;

    // Matching as a read does it: trimmed, in upper case.
    static std::u16string MatchKey(std::u16string_view name);

private:
    ProfileText(std::string working, std::shared_ptr<const FileCoding> coding, std::string oddByte);

    struct Line {
        std::size_t Begin;  // first byte of the line
        std::size_t End;    // one past its bytes, the line end excluded (a NUL and what follows it included)
        std::size_t Next;   // first byte of the next line
        // An entry or a comment:
        bool HasEquals = false;                      // a key=value line
        std::size_t KeyBegin = 0, KeyEnd = 0;        // the trimmed key's bytes
        std::size_t ValueBegin = 0, ValueEnd = 0;    // the value's, trimmed and unquoted, as read
        std::size_t ListedBegin = 0, ListedEnd = 0;  // the value's, trimmed, as listed
    };
    struct Section {
        std::u16string Name;
        int Header = -1;           // the header line; -1 for the part before the first header
        int End = 0;               // one past the section's last line
        std::vector<int> Entries;  // entry lines, in file order: what a listing gives
        std::vector<int> Keyed;    // what a read finds by key: the entries and the comment lines
        // Decoded on first use: a write that only moves lines decodes no entry at all.
        mutable bool IsDecoded = false;
        mutable std::vector<std::u16string> Values;               // of the Keyed lines
        mutable std::unordered_map<std::u16string, int> KeyIndex;  // match key -> Keyed position, first wins
    };

    void Parse();
    void Decode(const Section& s) const;
    const Section* Find(std::u16string_view section) const;
    // The Keyed position's line of the key, or -1; with the value as read.
    int FindLine(const Section& s, std::u16string_view key, std::u16string* value) const;
    std::string_view Piece(std::size_t from, std::size_t to) const { return std::string_view(bytes_).substr(from, to - from); }
    std::string LineEndOf(int line) const;
    std::string Replace(std::size_t from, std::size_t to, std::string_view with) const;
    std::string InsertLineAfter(int line, std::string_view text) const;
    std::string RemoveLines(int first, int last) const;
    std::string AppendSection(std::string bytes, std::string_view lineEnd, std::string_view sectionBytes,
                              const std::vector<std::string>& lines) const;
    int SectionsNamed(std::u16string_view section) const;

    std::shared_ptr<const FileCoding> coding_;
    std::string bytes_;    // the working bytes
    std::string oddByte_;  // the last byte of a UTF-16 file of an odd length
    std::string lineEnd_;  // the file's first line end, CR LF for a file without one
    std::size_t mark_ = 0;  // length of the byte-order mark at the start
    std::vector<Line> lines_;
    std::vector<Section> sections_;
    std::unordered_map<std::u16string, int> sectionIndex_;  // match key -> section, first one wins
    mutable std::mutex decoding_;
};

}  // namespace profile
