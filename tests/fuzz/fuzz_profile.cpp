// The profile engine under libFuzzer: any bytes as a file, and one write of any names
// and values, checked against the rules every write keeps:
// - no input crashes or hangs the reader;
// - what is written reads back as written, and every other section reads as before;
// - every byte a write does not touch stays, and no line is lost or made by one (a file
//   that mixes line ends included);
// - a write with nothing to write makes no file and changes none;
// - a write never changes the file's encoding.
//
// An input is one byte of settings (the write, the code page, whether the file is there),
// the write's names and values (each a length byte and that many bytes; a section write's
// entries after a count byte), and then the file's bytes. A section's or key's length
// byte of 0x80 or more names one the file has: its section headers, or its lines, in
// order, so that writes often meet what is there.
#include "platform/profile/ProfileEdit.h"
#include "platform/profile/ProfileText.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using profile::Edit;
using profile::Entries;
using profile::FileCoding;
using profile::ProfileEdit;
using profile::ProfileText;

enum class Write { Value, DeleteKey, DeleteSection, ReplaceSection };

void Require(bool holds, const char* rule)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", rule);
        std::abort();
    }
}

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Text from bytes: ASCII as it is, a few bytes as characters that matter (letters of
    // no single-byte page, lone surrogate halves, the two letters whose Windows-1252
    // bytes make a byte-order mark), the rest as the Latin-1 character of their number.
    // Or, for a length of 0x80 or more, one of the names given: which one is told.
    std::u16string Text(std::optional<std::size_t>* which = nullptr)
    {
        const std::size_t n = Byte();
        if (which && n >= 0x80) {
            *which = n - 0x80;
            return {};
        }
        std::u16string text;
        for (std::size_t i = 0; i < n && at_ < size_; ++i) {
            const std::uint8_t b = data_[at_++];
            switch (b) {
            case 0xF0: text += u'\u0416'; break;
            case 0xF1: text += char16_t(0xD800); break;
            case 0xF2: text += char16_t(0xDC00); break;
            case 0xF3: text += u'\u00FE'; break;
            case 0xF4: text += u'\u00FF'; break;
            case 0xF5: text += u'\u20AC'; break;
            default: text += char16_t(b);
            }
        }
        return text;
    }
    std::string Rest() { return std::string(reinterpret_cast<const char*>(data_) + at_, size_ - at_); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A'; }

// The file's lines as the rules see them, found here on their own and not by the engine:
// where each starts and ends, and the sections their headers open.
struct Lines {
    struct Line {
        std::size_t Begin, End, Next;
        std::optional<std::string> Header;  // a section header's name, its bytes
        bool Entry = false;                  // neither blank, nor a comment, nor a header
    };
    std::vector<Line> All;

    Lines(const std::string& bytes, std::size_t start)
    {
        for (std::size_t pos = start; pos < bytes.size();) {
            std::size_t end = bytes.find_first_of("\r\n", pos);
            if (end == std::string::npos)
                end = bytes.size();
            std::size_t next = end;
            if (end < bytes.size())
                next = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
            Line line{pos, end, next, std::nullopt, false};
            std::size_t from = pos;
            std::size_t to = std::min(bytes.find('\0', pos), end);
            while (from < to && IsSpace(bytes[from]))
                ++from;
            while (to > from && IsSpace(bytes[to - 1]))
                --to;
            const std::size_t close = from < to && bytes[from] == '[' ? bytes.rfind(']', to - 1) : std::string::npos;
            if (close != std::string::npos && close > from) {
                std::size_t a = from + 1;
                std::size_t b = close;
                while (a < b && IsSpace(bytes[a]))
                    ++a;
                while (b > a && IsSpace(bytes[b - 1]))
                    --b;
                line.Header = bytes.substr(a, b - a);
            } else {
                line.Entry = from < to && bytes[from] != ';';
            }
            All.push_back(line);
            pos = next;
        }
    }

    // The byte spans of the sections a read finds by that name, the first one first: the
    // part before the first header is one, named "", only when it holds an entry.
    std::vector<std::pair<std::size_t, std::size_t>> Spans(const std::u16string& match, const FileCoding& coding,
                                                           std::size_t start, std::size_t size) const
    {
        std::vector<std::pair<std::size_t, std::size_t>> spans;
        std::size_t i = 0;
        bool entry = false;
        for (; i < All.size() && !All[i].Header; ++i)
            entry = entry || All[i].Entry;
        if (entry && match.empty())
            spans.emplace_back(start, i < All.size() ? All[i].Begin : size);
        while (i < All.size()) {
            const std::size_t header = i++;
            while (i < All.size() && !All[i].Header)
                ++i;
            if (ProfileText::MatchKey(coding.Decode(*All[header].Header)) == match)
                spans.emplace_back(All[header].Begin, i < All.size() ? All[i].Begin : size);
        }
        return spans;
    }

    // The name of the file's nth section header (counted round), "" when it has none.
    std::u16string SectionName(std::size_t n, const FileCoding& coding) const
    {
        std::vector<const Line*> headers;
        for (const Line& l : All)
            if (l.Header)
                headers.push_back(&l);
        return headers.empty() ? std::u16string() : coding.Decode(*headers[n % headers.size()]->Header);
    }
    // What stands before the '=' of the file's nth line (counted round).
    std::u16string Key(std::size_t n, const std::string& bytes, const FileCoding& coding) const
    {
        if (All.empty())
            return {};
        const Line& l = All[n % All.size()];
        const std::size_t end = std::min({bytes.find('=', l.Begin), bytes.find('\0', l.Begin), l.End});
        return coding.Decode(std::string_view(bytes).substr(l.Begin, end - l.Begin));
    }

    std::vector<std::u16string> SectionNames(const FileCoding& coding) const
    {
        std::vector<std::u16string> names{u""};
        for (const Line& l : All)
            if (l.Header && names.size() < 64)
                names.push_back(coding.Decode(*l.Header));
        return names;
    }
};

std::size_t MarkLength(const ProfileText& text)
{
    return text.Coding().HasMark() && text.Bytes().compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
}

// Whether `after` is `before` with at most one element taken out.
bool LessAtMostOne(const std::vector<std::u16string>& before, const std::vector<std::u16string>& after)
{
    if (after == before)
        return true;
    if (after.size() + 1 != before.size())
        return false;
    std::size_t i = 0;
    while (i < after.size() && after[i] == before[i])
        ++i;
    return std::equal(after.begin() + std::ptrdiff_t(i), after.end(), before.begin() + std::ptrdiff_t(i) + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    const std::uint8_t settings = in.Byte();
    const auto write = Write(settings & 3);
    const std::string codePage = settings & 4 ? "UTF-8" : "WINDOWS-1252";
    const bool exists = !(settings & 8);
    std::optional<std::size_t> sectionOfFile, keyOfFile;
    std::u16string section = in.Text(&sectionOfFile);
    std::u16string key = in.Text(&keyOfFile);
    const std::u16string value = in.Text();
    Entries entries;
    if (write == Write::ReplaceSection)
        for (int n = in.Byte() % 8; n > 0; --n) {
            std::u16string k = in.Text();
            entries.push_back({std::move(k), in.Text()});
        }
    const std::string file = exists ? in.Rest() : std::string();

    // Reading: whatever the bytes, every read gives an answer.
    const ProfileText before(file, codePage);
    const std::size_t start = MarkLength(before);
    const Lines lines(before.Bytes(), start);
    if (sectionOfFile)
        section = lines.SectionName(*sectionOfFile, before.Coding());
    if (keyOfFile)
        key = lines.Key(*keyOfFile, before.Bytes(), before.Coding());
    (void)before.Value(section, key);
    (void)before.CountEntries(section);
    const std::vector<std::u16string> names = lines.SectionNames(before.Coding());
    for (const std::u16string& name : names)
        (void)before.SectionListing(name);

    const ProfileEdit edit(before, exists, u"fuzz.ini");
    const Edit result = write == Write::Value           ? edit.WriteValue(section, key, value)
                        : write == Write::DeleteKey     ? edit.DeleteKey(section, key)
                        : write == Write::DeleteSection ? edit.DeleteSection(section)
                                                        : edit.ReplaceSection(section, entries);
    if (result.What == Edit::Outcome::Refused) {
        Require(!result.Reason.empty(), "a refusal says why");
        return 0;
    }
    const bool nothingToWrite = write == Write::DeleteKey || write == Write::DeleteSection
                                || (write == Write::ReplaceSection && entries.empty());
    if (!exists && nothingToWrite)
        Require(result.What == Edit::Outcome::Unchanged, "a write with nothing to write makes no file");
    if (result.What == Edit::Outcome::Unchanged)
        return 0;
    Require(!exists || result.Bytes != file, "a write that changes the file changes its bytes");
    Require(FileCoding::KindOf(result.Bytes) == before.Coding().Which(), "a write never changes the file's encoding");

    const ProfileText after(result.Bytes, codePage);
    const std::u16string match = ProfileText::MatchKey(section);
    const Lines linesAfter(after.Bytes(), start);

    // Every other section reads as it did.
    for (const std::u16string& name : names)
        if (ProfileText::MatchKey(name) != match)
            Require(after.SectionListing(name) == before.SectionListing(name), "other sections read as before");

    // The bytes outside the span the write is about stay, and no line is lost: the file
    // before and after have in common all that stands before the span (but for the line
    // end before it, as a lone CR before a removed span may get an LF of its own) and all
    // that stands after it.
    const std::string& b = before.Bytes();
    const std::string& a = after.Bytes();
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t same = 0;
    while (same < shorter && b[same] == a[same])
        ++same;
    std::size_t sameEnd = 0;
    while (sameEnd < shorter && b[b.size() - 1 - sameEnd] == a[a.size() - 1 - sameEnd])
        ++sameEnd;
    const auto spans = lines.Spans(match, before.Coding(), start, b.size());
    const auto within = [&](std::size_t from, std::size_t to) {
        const std::size_t head = from > 0 ? from - 1 : 0;
        const std::size_t tail = b.size() - to;
        return same >= head && sameEnd >= tail && head + tail <= shorter;
    };
    const auto lineCount = [](const Lines& l) { return l.All.size(); };

    switch (write) {
    case Write::Value: {
        Require(after.Value(section, key) == value, "a value reads back as written");
        if (spans.empty()) {
            Require(same == b.size(), "a new section goes after everything else");
        } else {
            Require(within(spans[0].first, spans[0].second), "a write stays in its section");
            const auto listed = before.SectionListing(section);
            const auto listedAfter = after.SectionListing(section);
            Require(listedAfter.size() == listed.size() || listedAfter.size() == listed.size() + 1,
                    "a write adds one entry at most");
        }
        Require(lineCount(linesAfter) <= lineCount(lines) + 3, "a write adds a line, or a section of one");
        Require(lineCount(linesAfter) >= lineCount(lines), "a write loses no line");
        break;
    }
    case Write::DeleteKey: {
        Require(!spans.empty() && within(spans[0].first, spans[0].second), "a removal stays in its section");
        // The part before the first header is a section only while it holds an entry:
        // without its last one, a later section "[]" is the one a read finds.
        const auto listed = before.SectionListing(section);
        const bool partGone = match.empty() && listed.size() == 1 && spans[0].first == start
                              && !(start < b.size() && lines.All.front().Header && lines.All.front().Begin == start);
        Require(partGone || LessAtMostOne(listed, after.SectionListing(section)), "a removal takes out one entry");
        Require(lineCount(linesAfter) + 1 == lineCount(lines), "a removal takes out one line and loses no other");
        break;
    }
    case Write::DeleteSection: {
        Require(!spans.empty() && within(spans[0].first, spans[0].second), "a removal stays in its section");
        std::size_t removed = 0;
        for (const auto& l : lines.All)
            removed += l.Begin >= spans[0].first && l.Begin < spans[0].second;
        Require(lineCount(linesAfter) + removed == lineCount(lines), "a removal takes out its lines and no other");
        break;
    }
    case Write::ReplaceSection: {
        // Each key reads its last value; a key written twice counts once.
        std::vector<std::u16string> keys;
        for (const auto& e : entries) {
            const std::u16string k = ProfileText::MatchKey(e.Key);
            std::u16string last;
            for (const auto& later : entries)
                if (ProfileText::MatchKey(later.Key) == k)
                    last = later.Value;
            Require(after.Value(section, e.Key) == last, "a section's entries read back as written");
            if (std::find(keys.begin(), keys.end(), k) == keys.end())
                keys.push_back(k);
        }
        if (spans.size() < 2) {
            // Removed, and written anew at the end: its lines go, one header and a line for
            // each key come.
            std::size_t removed = 0;
            if (!spans.empty()) {
                for (const auto& l : lines.All)
                    removed += l.Begin >= spans[0].first && l.Begin < spans[0].second;
                Require(same + 1 >= spans[0].first, "a section's write keeps what stands before it");
            }
            const std::size_t added = entries.empty() ? 0 : 1 + keys.size();
            Require(lineCount(linesAfter) + removed == lineCount(lines) + added,
                    "a section's write loses no line of the others");
            if (!entries.empty())
                Require(after.CountEntries(section) == int(keys.size()), "a section written anew holds its keys alone");
        } else {
            Require(within(spans[0].first, spans[1].second), "a section's write stays in its sections");
        }
        break;
    }
    }
    return 0;
}
