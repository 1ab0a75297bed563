#include "platform/profile/ProfileText.h"

#include "platform/system/Text.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace profile {

namespace {
// ProfileText::IsSpace on the working bytes, where each of those characters is one byte
// (a no-break space, 0xA0 in Windows-1252, is not one of them).
bool IsSpaceByte(char c) { return ProfileText::IsSpace(char16_t(static_cast<unsigned char>(c))); }

void Trim(const char* d, std::size_t& from, std::size_t& to)
{
    while (from < to && IsSpaceByte(d[from]))
        ++from;
    while (to > from && IsSpaceByte(d[to - 1]))
        --to;
}

// One pair of matching quotes around the whole value goes.
void Unquote(const char* d, std::size_t& from, std::size_t& to)
{
    if (to - from >= 2 && (d[from] == '"' || d[from] == '\'') && d[to - 1] == d[from]) {
        ++from;
        --to;
    }
}

const char* FindByte(const char* d, std::size_t from, std::size_t to, char c)
{
    return static_cast<const char*>(std::memchr(d + from, c, to - from));
}

const char* FindLastByte(const char* d, std::size_t from, std::size_t to, char c)
{
    for (std::size_t i = to; i > from; --i)
        if (d[i - 1] == c)
            return d + i - 1;
    return nullptr;
}

// The text of a line as a read sees it: up to a NUL, trimmed.
void LineText(const char* d, std::size_t begin, std::size_t end, std::size_t& from, std::size_t& to)
{
    const char* nul = FindByte(d, begin, end, '\0');
    from = begin;
    to = nul ? std::size_t(nul - d) : end;
    Trim(d, from, to);
}

// Where the name of a section header lies, when the text is a header: from '[' to the
// last ']'.
bool HeaderName(const char* d, std::size_t& from, std::size_t& to)
{
    if (from >= to || d[from] != '[')
        return false;
    const char* close = FindLastByte(d, from + 1, to, ']');
    if (!close)
        return false;
    to = std::size_t(close - d);
    ++from;
    Trim(d, from, to);
    return true;
}

std::uint32_t HashOf(const std::u16string& match) { return std::uint32_t(std::hash<std::u16string>{}(match)); }

// One piece of new bytes in place of old ones.
struct Splice {
    std::size_t From, To;
    std::string With;
};
}  // namespace

std::u16string_view ProfileText::Trimmed(std::u16string_view name)
{
    while (!name.empty() && IsSpace(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && IsSpace(name.back()))
        name.remove_suffix(1);
    return name;
}

std::u16string ProfileText::MatchKey(std::u16string_view name) { return sys::UpperCase(Trimmed(name)); }

ProfileText::ProfileText(std::string fileBytes, const std::string& codePage)
    : coding_(std::make_shared<const FileCoding>(fileBytes, codePage)), oddByte_(coding_->OddByte(fileBytes))
{
    bytes_ = coding_->ToWorking(std::move(fileBytes));
    Parse();
}

ProfileText::ProfileText(std::string working, std::shared_ptr<const FileCoding> coding, std::string oddByte)
    : coding_(std::move(coding)), bytes_(std::move(working)), oddByte_(std::move(oddByte))
{
    Parse();
}

std::string ProfileText::FileBytes(std::string working) const { return coding_->ToFile(std::move(working)) + oddByte_; }

void ProfileText::Parse()
{
    if (bytes_.size() >= std::numeric_limits<Offset>::max())
        throw std::length_error("a profile text larger than its offsets can count");
    const char* d = bytes_.data();
    const std::size_t n = bytes_.size();
    mark_ = coding_->HasMark() && bytes_.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;

    // Two passes, the first one counting, so that what is kept takes exactly its room.
    std::size_t headers = 0;
    std::size_t lines = 0;
    const auto scan = [&](auto onHeader, auto onLine) {
        for (std::size_t pos = mark_; pos < n;) {
            std::size_t eol = pos;
            while (eol < n && d[eol] != '\r' && d[eol] != '\n')
                ++eol;
            std::size_t from = 0;
            std::size_t to = 0;
            LineText(d, pos, eol, from, to);
            if (HeaderName(d, from, to))
                onHeader(pos, eol);
            else if (from < to)
                onLine(pos, eol, d[from] == ';');
            pos = NextLine(eol);
        }
    };
    scan([&](std::size_t, std::size_t) { ++headers; }, [&](std::size_t, std::size_t, bool) { ++lines; });
    sections_.reserve(headers + 1);
    lines_.reserve(lines);
    sections_.push_back(Section{Offset(mark_), Offset(mark_), Offset(n), 0, 0, 0});  // the part before the first header
    scan(
        [&](std::size_t begin, std::size_t end) {
            sections_.back().End = Offset(begin);
            sections_.back().EndLine = std::uint32_t(lines_.size());
            sections_.push_back(Section{Offset(begin), Offset(end), Offset(n), std::uint32_t(lines_.size()), 0, 0});
        },
        [&](std::size_t begin, std::size_t end, bool comment) {
            lines_.push_back(Line{Offset(begin), Offset(end)});
            if (!comment)
                ++sections_.back().Entries;  // a comment is no entry, but a read of its exact key finds it
        });
    sections_.back().EndLine = std::uint32_t(lines_.size());

    const std::size_t firstEnd = std::min(bytes_.find_first_of("\r\n", mark_), n);
    lineEnd_ = firstEnd < n ? LineEndAt(firstEnd) : "\r\n";

    sectionIndex_.reserve(sections_.size());
    sectionNames_.reserve(sections_.size());
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        sectionNames_.push_back(MatchKey(NameOf(sections_[i])));
        // The part before the first header is a section only when it holds an entry.
        if (i == 0 && sections_[0].Entries == 0)
            continue;
        sectionIndex_.push_back(Named{HashOf(sectionNames_[i]), std::uint32_t(i)});
    }
    std::sort(sectionIndex_.begin(), sectionIndex_.end());
}

std::size_t ProfileText::NextLine(std::size_t lineEnd) const
{
    if (lineEnd >= bytes_.size())
        return bytes_.size();
    const bool crlf = bytes_[lineEnd] == '\r' && lineEnd + 1 < bytes_.size() && bytes_[lineEnd + 1] == '\n';
    return lineEnd + (crlf ? 2 : 1);
}

std::string ProfileText::LineEndAt(std::size_t lineEnd) const
{
    const std::size_t next = NextLine(lineEnd);
    return next > lineEnd ? bytes_.substr(lineEnd, next - lineEnd) : lineEnd_;
}

ProfileText::Parts ProfileText::Split(const Line& line) const
{
    const char* d = bytes_.data();
    Parts p{};
    std::size_t from = 0;
    std::size_t to = 0;
    LineText(d, line.Begin, line.End, from, to);
    const char* eq = FindByte(d, from, to, '=');
    p.HasEquals = eq != nullptr;
    p.KeyBegin = from;
    p.KeyEnd = eq ? std::size_t(eq - d) : to;
    Trim(d, p.KeyBegin, p.KeyEnd);
    if (eq) {
        p.ListedBegin = std::size_t(eq - d) + 1;
        p.ListedEnd = to;
        Trim(d, p.ListedBegin, p.ListedEnd);
        p.ValueBegin = p.ListedBegin;
        p.ValueEnd = p.ListedEnd;
        Unquote(d, p.ValueBegin, p.ValueEnd);
    }
    return p;
}

bool ProfileText::IsComment(const Line& line) const
{
    std::size_t from = line.Begin;
    while (from < line.End && IsSpaceByte(bytes_[from]))
        ++from;
    return from < line.End && bytes_[from] == ';';
}

std::u16string ProfileText::NameOf(const Section& s) const
{
    if (!s.HasHeader())
        return {};
    std::size_t from = 0;
    std::size_t to = 0;
    LineText(bytes_.data(), s.Begin, s.HeaderEnd, from, to);
    HeaderName(bytes_.data(), from, to);
    return coding_->Decode(Piece(from, to));
}

std::string_view ProfileText::KeyPiece(const Line& line) const
{
    const Parts p = Split(line);
    return Piece(p.KeyBegin, p.KeyEnd);
}

std::u16string ProfileText::MatchKeyOf(std::string_view name) const
{
    // Digits, the keys of numbered entries, are the same in every coding and every case.
    if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::u16string(name.begin(), name.end());
    return MatchKey(coding_->Decode(name));
}

std::span<const ProfileText::Named> ProfileText::SectionsHashedAs(const std::u16string& match) const
{
    const std::uint32_t hash = HashOf(match);
    const auto first = std::lower_bound(sectionIndex_.begin(), sectionIndex_.end(), Named{hash, 0});
    auto last = first;
    while (last != sectionIndex_.end() && last->Hash == hash)
        ++last;
    return {first, last};
}

const ProfileText::Section* ProfileText::Find(std::u16string_view section) const
{
    const std::u16string match = MatchKey(section);
    for (const Named& s : SectionsHashedAs(match))
        if (sectionNames_[s.Index] == match)
            return &sections_[s.Index];  // a later one of the same name is not seen
    return nullptr;
}

int ProfileText::SectionsNamed(std::u16string_view section) const
{
    const std::u16string match = MatchKey(section);
    const std::span<const Named> candidates = SectionsHashedAs(match);
    return int(std::count_if(candidates.begin(), candidates.end(),
                             [&](const Named& s) { return sectionNames_[s.Index] == match; }));
}

std::vector<ProfileText::Named> ProfileText::KeyTable(const Section& s) const
{
    std::size_t size = 2;
    while (size < 2 * std::size_t(s.EndLine - s.FirstLine))
        size *= 2;
    std::vector<Named> table(size, Named{0, NoLine});
    const std::size_t mask = size - 1;
    for (std::uint32_t i = s.FirstLine; i < s.EndLine; ++i) {
        const std::uint32_t hash = HashOf(MatchKeyOf(KeyPiece(lines_[i])));
        std::size_t at = hash & mask;
        while (table[at].Index != NoLine)
            at = (at + 1) & mask;
        table[at] = Named{hash, i};
    }
    return table;
}

int ProfileText::FindLine(const Section& s, std::u16string_view key) const
{
    const std::lock_guard lock(indexing_);
    const auto [it, isNew] = keyIndex_.try_emplace(std::uint32_t(&s - sections_.data()));
    if (isNew)
        it->second = KeyTable(s);
    const std::vector<Named>& table = it->second;
    const std::u16string match = MatchKey(key);
    const std::uint32_t hash = HashOf(match);
    const std::size_t mask = table.size() - 1;
    // Lines of one key were put in file order along the same sequence of slots, so the
    // first one found is the first one in the file, which a read gives.
    for (std::size_t at = hash & mask; table[at].Index != NoLine; at = (at + 1) & mask) {
        if (table[at].Hash != hash)
            continue;
        if (MatchKeyOf(KeyPiece(lines_[table[at].Index])) == match)
            return int(table[at].Index);
    }
    return -1;
}

std::size_t ProfileText::LastEntryEnd(const Section& s) const
{
    for (std::uint32_t i = s.EndLine; i > s.FirstLine; --i)
        if (!IsComment(lines_[i - 1]))
            return lines_[i - 1].End;
    return s.HeaderEnd;
}

std::optional<std::u16string> ProfileText::Value(std::u16string_view section, std::u16string_view key) const
{
    const Section* s = Find(section);
    const int at = s ? FindLine(*s, key) : -1;
    if (at < 0)
        return std::nullopt;
    const Parts p = Split(lines_[std::size_t(at)]);
    return p.HasEquals ? coding_->Decode(Piece(p.ValueBegin, p.ValueEnd)) : std::u16string();
}

std::vector<std::u16string> ProfileText::SectionListing(std::u16string_view section) const
{
    std::vector<std::u16string> listing;
    if (const Section* s = Find(section)) {
        listing.reserve(s->Entries);
        for (std::uint32_t i = s->FirstLine; i < s->EndLine; ++i) {
            if (IsComment(lines_[i]))
                continue;
            const Parts p = Split(lines_[i]);
            std::u16string entry = coding_->Decode(Piece(p.KeyBegin, p.KeyEnd));
            if (p.HasEquals)
                entry += u'=' + coding_->Decode(Piece(p.ListedBegin, p.ListedEnd));
            listing.push_back(std::move(entry));
        }
    }
    return listing;
}

int ProfileText::CountEntries(std::u16string_view section) const
{
    const Section* s = Find(section);
    return s ? int(s->Entries) : 0;
}

std::string ProfileText::Replace(std::size_t from, std::size_t to, std::string_view with) const
{
    std::string out;
    out.reserve(bytes_.size() - (to - from) + with.size());
    out.append(bytes_, 0, from);
    out.append(with);
    out.append(bytes_, to, std::string::npos);
    return out;
}

std::string ProfileText::InsertLineAfter(std::size_t lineEnd, std::string_view text) const
{
    const std::size_t next = NextLine(lineEnd);
    // The new line ends as the line before it does, so in a file that mixes line ends it
    // can never run into the next line's end and swallow a line.
    if (next > lineEnd)
        return Replace(next, next, std::string(text) + LineEndAt(lineEnd));
    // The file's last line has no line end; it gets one before the new line.
    return Replace(lineEnd, lineEnd, lineEnd_ + std::string(text) + lineEnd_);
}

std::string ProfileText::RemoveLines(std::size_t from, std::size_t to) const
{
    // A lone CR before the lines and an empty LF line after them would join into one
    // CR LF line end, and a line would be lost: the CR keeps a line end of its own.
    if (from > 0 && bytes_[from - 1] == '\r' && to < bytes_.size() && bytes_[to] == '\n')
        return Replace(from, to, "\n");
    return Replace(from, to, {});
}

std::string ProfileText::AppendSection(std::string bytes, std::string_view lineEnd, std::string_view sectionBytes,
                                       std::string_view lines) const
{
    bytes.reserve(bytes.size() + 2 * lineEnd.size() + sectionBytes.size() + 2 + lines.size());
    if (bytes.size() > mark_ && bytes.back() != '\r' && bytes.back() != '\n')
        bytes.append(lineEnd);
    return bytes.append("[").append(sectionBytes).append("]").append(lineEnd).append(lines);
}

std::string ProfileText::WithValue(std::u16string_view section, std::u16string_view key, std::string_view sectionBytes,
                                   std::string_view keyBytes, std::string_view valueBytes) const
{
    const std::string line = std::string(keyBytes) + '=' + std::string(valueBytes);
    const Section* s = Find(section);
    if (!s)
        return AppendSection(bytes_, lineEnd_, sectionBytes, line + lineEnd_);
    if (const int at = FindLine(*s, key); at >= 0) {
        // The key keeps its spelling, and the white space before it stays; only what
        // follows it changes, up to the line end, past a NUL too.
        const Parts p = Split(lines_[std::size_t(at)]);
        return Replace(p.KeyBegin, lines_[std::size_t(at)].End,
                       std::string(Piece(p.KeyBegin, p.KeyEnd)) + '=' + std::string(valueBytes));
    }
    return InsertLineAfter(LastEntryEnd(*s), line);
}

std::string ProfileText::WithoutKey(std::u16string_view section, std::u16string_view key) const
{
    const Section* s = Find(section);
    const int at = s ? FindLine(*s, key) : -1;
    if (at < 0)
        return bytes_;
    const Line& l = lines_[std::size_t(at)];
    return RemoveLines(l.Begin, NextLine(l.End));
}

std::string ProfileText::WithoutSection(std::u16string_view section) const
{
    const Section* s = Find(section);
    return s ? RemoveLines(s->Begin, s->End) : bytes_;
}

namespace {
constexpr std::uint32_t Repeated = std::numeric_limits<std::uint32_t>::max();

// The writes of a section's entries one by one give a key written twice its first place
// and spelling, and its last value: for each entry, the entry whose value it takes, or
// Repeated for a later write of a key written before.
std::vector<std::uint32_t> ValueOf(const ProfileText::EncodedEntries& entries)
{
    const Entries& given = entries.Given;
    const auto n = std::uint32_t(given.size());
    struct Keyed {
        std::uint32_t Hash, Index;
        bool operator<(const Keyed& o) const { return Hash != o.Hash ? Hash < o.Hash : Index < o.Index; }
    };
    std::vector<Keyed> byKey;
    byKey.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i)
        byKey.push_back(Keyed{HashOf(ProfileText::MatchKey(given[i].Key)), i});
    std::sort(byKey.begin(), byKey.end());
    std::vector<std::uint32_t> valueOf(n);
    for (std::uint32_t i = 0; i < n; ++i)
        valueOf[i] = i;
    for (std::size_t group = 0; group < byKey.size();) {
        std::size_t end = group + 1;
        while (end < byKey.size() && byKey[end].Hash == byKey[group].Hash)
            ++end;
        for (std::size_t a = group; a + 1 < end; ++a) {
            const std::uint32_t first = byKey[a].Index;
            if (valueOf[first] == Repeated)
                continue;
            const std::u16string match = ProfileText::MatchKey(given[first].Key);
            for (std::size_t b = a + 1; b < end; ++b)
                if (valueOf[byKey[b].Index] != Repeated && ProfileText::MatchKey(given[byKey[b].Index].Key) == match) {
                    valueOf[first] = byKey[b].Index;
                    valueOf[byKey[b].Index] = Repeated;
                }
        }
        group = end;
    }
    return valueOf;
}

// The bytes of an entry's key, and of its value.
std::string_view EntryBytes(const ProfileText::EncodedEntries& entries, std::uint32_t i)
{
    const std::uint32_t begin = i == 0 ? 0 : entries.Ends[i - 1];
    return std::string_view(entries.Lines).substr(begin, entries.Ends[i] - begin);
}
std::string_view KeyBytes(const ProfileText::EncodedEntries& entries, std::uint32_t i)
{
    const std::string_view line = EntryBytes(entries, i);
    return line.substr(0, line.find('='));
}
std::string_view ValueBytes(const ProfileText::EncodedEntries& entries, std::uint32_t i)
{
    const std::string_view line = EntryBytes(entries, i);
    return line.substr(line.find('=') + 1);
}
}  // namespace

std::string ProfileText::WithSectionReplaced(std::u16string_view section, std::string_view sectionBytes,
                                             const EncodedEntries& entries) const
{
    if (entries.Given.empty())
        return WithoutSection(section);
    const std::vector<std::uint32_t> valueOf = ValueOf(entries);
    const Section* old = Find(section);
    if (old && SectionsNamed(section) >= 2) {
        // A second section of the same name was behind the deleted one and now takes the
        // writes, as it would take them one by one.
        const ProfileText rest(WithoutSection(section), coding_, oddByte_);
        return rest.WithValues(section, entries, valueOf);
    }
    // The section is new once deleted: the keys' writes would append it and then fill it.
    const std::string lineEnd = old && old->HasHeader() ? LineEndAt(old->HeaderEnd) : lineEnd_;
    std::string lines;
    lines.reserve(entries.Lines.size() + lineEnd.size() * entries.Given.size());
    for (std::uint32_t i = 0; i < entries.Given.size(); ++i)
        if (valueOf[i] != Repeated)
            lines.append(KeyBytes(entries, i)).append("=").append(ValueBytes(entries, valueOf[i])).append(lineEnd);
    return AppendSection(old ? RemoveLines(old->Begin, old->End) : bytes_, lineEnd, sectionBytes, lines);
}

std::string ProfileText::WithValues(std::u16string_view section, const EncodedEntries& entries,
                                    const std::vector<std::uint32_t>& valueOf) const
{
    // Each key's write, in one pass: a key of the section gets its last value in place; a
    // new key goes after the section's last entry, after the keys new before it.
    const Section& s = *Find(section);
    std::vector<Splice> edits;
    std::string added;
    const std::size_t end = LastEntryEnd(s);
    const std::size_t next = NextLine(end);
    const std::string lineEnd = LineEndAt(end);
    for (std::uint32_t i = 0; i < entries.Given.size(); ++i) {
        if (valueOf[i] == Repeated)
            continue;
        const std::string_view value = ValueBytes(entries, valueOf[i]);
        if (const int at = FindLine(s, entries.Given[i].Key); at >= 0) {
            const Line& l = lines_[std::size_t(at)];
            const Parts p = Split(l);
            edits.push_back(Splice{p.KeyBegin, l.End, std::string(Piece(p.KeyBegin, p.KeyEnd)) + '=' + std::string(value)});
        } else {
            added.append(KeyBytes(entries, i)).append("=").append(value).append(lineEnd);
        }
    }
    std::sort(edits.begin(), edits.end(), [](const Splice& a, const Splice& b) { return a.From < b.From; });
    if (!added.empty())
        edits.push_back(Splice{next, next, next > end ? std::move(added) : lineEnd_ + added});
    std::size_t size = bytes_.size();
    for (const Splice& e : edits)
        size += e.With.size() - (e.To - e.From);
    std::string out;
    out.reserve(size);
    std::size_t at = 0;
    for (const Splice& e : edits) {
        out.append(bytes_, at, e.From - at).append(e.With);
        at = e.To;
    }
    return out.append(bytes_, at, std::string::npos);
}

}  // namespace profile
