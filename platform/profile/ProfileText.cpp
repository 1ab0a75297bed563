#include "platform/profile/ProfileText.h"

#include "platform/system/Text.h"

#include <cstring>

namespace profile {

namespace {
// White space around names and values, as the Windows reader skips it: Ctrl-Z too, the
// end-of-file mark of DOS. Only these: a no-break space (0xA0 in Windows-1252) is a
// character of the value.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A'; }
bool IsSpace(char16_t c) { return c < 128 && IsSpace(char(c)); }

void Trim(const char* d, std::size_t& from, std::size_t& to)
{
    while (from < to && IsSpace(d[from]))
        ++from;
    while (to > from && IsSpace(d[to - 1]))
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
}  // namespace

std::u16string ProfileText::MatchKey(std::u16string_view name)
{
    std::size_t from = 0;
    std::size_t to = name.size();
    while (from < to && IsSpace(name[from]))
        ++from;
    while (to > from && IsSpace(name[to - 1]))
        --to;
    return sys::UpperCase(name.substr(from, to - from));
}

ProfileText::ProfileText(std::string_view fileBytes, const std::string& codePage)
    : coding_(std::make_shared<const FileCoding>(fileBytes, codePage))
    , bytes_(coding_->ToWorking(fileBytes))
    , oddByte_(coding_->OddByte(fileBytes))
{
    Parse();
}

ProfileText::ProfileText(std::string working, std::shared_ptr<const FileCoding> coding, std::string oddByte)
    : coding_(std::move(coding)), bytes_(std::move(working)), oddByte_(std::move(oddByte))
{
    Parse();
}

std::string ProfileText::FileBytes(std::string_view working) const { return coding_->ToFile(working) + oddByte_; }

void ProfileText::Parse()
{
    const char* d = bytes_.data();
    const std::size_t n = bytes_.size();
    mark_ = coding_->HasMark() && bytes_.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::size_t pos = mark_;
    sections_.push_back(Section{});  // the entries before the first header

    while (pos < n) {
        std::size_t eol = pos;
        while (eol < n && d[eol] != '\r' && d[eol] != '\n')
            ++eol;
        std::size_t next = eol;
        if (eol < n) {
            next = eol + 1;
            if (d[eol] == '\r' && next < n && d[next] == '\n')
                ++next;
            if (lineEnd_.empty())
                lineEnd_ = bytes_.substr(eol, next - eol);
        }
        Line line{pos, eol, next};
        // A NUL ends the line's text as a read sees it; the bytes after it stay.
        const char* nul = FindByte(d, pos, eol, '\0');
        std::size_t from = pos;
        std::size_t to = nul ? std::size_t(nul - d) : eol;
        Trim(d, from, to);
        const char* close = from < to && d[from] == '[' ? FindLastByte(d, from + 1, to, ']') : nullptr;
        if (close) {
            std::size_t nameFrom = from + 1;
            std::size_t nameTo = std::size_t(close - d);
            Trim(d, nameFrom, nameTo);
            sections_.back().End = int(lines_.size());
            Section s;
            s.Name = coding_->Decode(Piece(nameFrom, nameTo));
            s.Header = int(lines_.size());
            sections_.push_back(std::move(s));
        } else if (from < to) {
            const char* eq = FindByte(d, from, to, '=');
            line.HasEquals = eq != nullptr;
            line.KeyBegin = from;
            line.KeyEnd = eq ? std::size_t(eq - d) : to;
            Trim(d, line.KeyBegin, line.KeyEnd);
            if (eq) {
                line.ListedBegin = std::size_t(eq - d) + 1;
                line.ListedEnd = to;
                Trim(d, line.ListedBegin, line.ListedEnd);
                line.ValueBegin = line.ListedBegin;
                line.ValueEnd = line.ListedEnd;
                Unquote(d, line.ValueBegin, line.ValueEnd);
            }
            // A comment is no entry, but a read of its exact key (';' and all) finds it.
            Section& s = sections_.back();
            if (d[from] != ';')
                s.Entries.push_back(int(lines_.size()));
            s.Keyed.push_back(int(lines_.size()));
        }
        lines_.push_back(line);
        pos = next;
    }
    sections_.back().End = int(lines_.size());
    if (lineEnd_.empty())
        lineEnd_ = "\r\n";

    for (std::size_t i = 0; i < sections_.size(); ++i) {
        // The part before the first header is a section only when it holds an entry.
        if (i == 0 && sections_[0].Entries.empty())
            continue;
        sectionIndex_.emplace(MatchKey(sections_[i].Name), int(i));  // a later one of the same name is not seen
    }
}

const ProfileText::Section* ProfileText::Find(std::u16string_view section) const
{
    const auto it = sectionIndex_.find(MatchKey(section));
    return it == sectionIndex_.end() ? nullptr : &sections_[std::size_t(it->second)];
}

void ProfileText::Decode(const Section& s) const
{
    const std::lock_guard lock(decoding_);
    if (s.IsDecoded)
        return;
    s.Values.reserve(s.Keyed.size());
    for (std::size_t i = 0; i < s.Keyed.size(); ++i) {
        const Line& l = lines_[std::size_t(s.Keyed[i])];
        s.KeyIndex.emplace(MatchKey(coding_->Decode(Piece(l.KeyBegin, l.KeyEnd))), int(i));  // the first one wins
        s.Values.push_back(l.HasEquals ? coding_->Decode(Piece(l.ValueBegin, l.ValueEnd)) : std::u16string());
    }
    s.IsDecoded = true;
}

int ProfileText::FindLine(const Section& s, std::u16string_view key, std::u16string* value) const
{
    Decode(s);
    const auto it = s.KeyIndex.find(MatchKey(key));
    if (it == s.KeyIndex.end())
        return -1;
    if (value)
        *value = s.Values[std::size_t(it->second)];
    return s.Keyed[std::size_t(it->second)];
}

std::optional<std::u16string> ProfileText::Value(std::u16string_view section, std::u16string_view key) const
{
    const Section* s = Find(section);
    std::u16string value;
    if (!s || FindLine(*s, key, &value) < 0)
        return std::nullopt;
    return value;
}

std::vector<std::u16string> ProfileText::SectionListing(std::u16string_view section) const
{
    std::vector<std::u16string> listing;
    if (const Section* s = Find(section)) {
        listing.reserve(s->Entries.size());
        for (const int i : s->Entries) {
            const Line& l = lines_[std::size_t(i)];
            std::u16string entry = coding_->Decode(Piece(l.KeyBegin, l.KeyEnd));
            if (l.HasEquals)
                entry += u'=' + coding_->Decode(Piece(l.ListedBegin, l.ListedEnd));
            listing.push_back(std::move(entry));
        }
    }
    return listing;
}

int ProfileText::CountEntries(std::u16string_view section) const
{
    const Section* s = Find(section);
    return s ? int(s->Entries.size()) : 0;
}

int ProfileText::SectionsNamed(std::u16string_view section) const
{
    const std::u16string match = MatchKey(section);
    int count = 0;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        if (i == 0 && sections_[0].Entries.empty())
            continue;
        if (MatchKey(sections_[i].Name) == match)
            ++count;
    }
    return count;
}

std::string ProfileText::LineEndOf(int line) const
{
    const Line& l = lines_[std::size_t(line)];
    return l.Next > l.End ? bytes_.substr(l.End, l.Next - l.End) : lineEnd_;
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

std::string ProfileText::InsertLineAfter(int line, std::string_view text) const
{
    const Line& l = lines_[std::size_t(line)];
    // The new line ends as the line before it does, so in a file that mixes line ends it
    // can never run into the next line's end and swallow a line.
    if (l.Next > l.End)
        return Replace(l.Next, l.Next, std::string(text) + LineEndOf(line));
    // The file's last line has no line end; it gets one before the new line.
    return Replace(l.End, l.End, lineEnd_ + std::string(text) + lineEnd_);
}

std::string ProfileText::RemoveLines(int first, int last) const
{
    std::size_t from = lines_[std::size_t(first)].Begin;
    const std::size_t to = lines_[std::size_t(last)].Next;
    // A lone CR before the lines and an empty LF line after them would join into one
    // CR LF line end, and a line would be lost: the last removed line's end stays in
    // place of the CR.
    if (from > 0 && bytes_[from - 1] == '\r' && to < bytes_.size() && bytes_[to] == '\n')
        return Replace(from - 1, lines_[std::size_t(last)].End, {});
    return Replace(from, to, {});
}

std::string ProfileText::WithValue(std::u16string_view section, std::u16string_view key, std::string_view sectionBytes,
                                   std::string_view keyBytes, std::string_view valueBytes) const
{
    const std::string line = std::string(keyBytes) + '=' + std::string(valueBytes);
    const Section* s = Find(section);
    if (!s)
        return AppendSection(bytes_, lineEnd_, sectionBytes, {line});
    if (const int at = FindLine(*s, key, nullptr); at >= 0) {
        // The key keeps its spelling in the file; only what follows it changes, up to the
        // line end, past a NUL too.
        const Line& l = lines_[std::size_t(at)];
        return Replace(l.Begin, l.End, std::string(Piece(l.KeyBegin, l.KeyEnd)) + '=' + std::string(valueBytes));
    }
    return InsertLineAfter(s->Entries.empty() ? s->Header : s->Entries.back(), line);
}

std::string ProfileText::WithoutKey(std::u16string_view section, std::u16string_view key) const
{
    const Section* s = Find(section);
    const int at = s ? FindLine(*s, key, nullptr) : -1;
    return at < 0 ? bytes_ : RemoveLines(at, at);
}

std::string ProfileText::WithoutSection(std::u16string_view section) const
{
    const Section* s = Find(section);
    if (!s)
        return bytes_;
    return RemoveLines(s->Header >= 0 ? s->Header : 0, s->End - 1);
}

std::string ProfileText::AppendSection(std::string bytes, std::string_view lineEnd, std::string_view sectionBytes,
                                       const std::vector<std::string>& lines) const
{
    if (bytes.size() > mark_ && bytes.back() != '\r' && bytes.back() != '\n')
        bytes.append(lineEnd);
    bytes.append("[").append(sectionBytes).append("]").append(lineEnd);
    for (const std::string& line : lines)
        bytes.append(line).append(lineEnd);
    return bytes;
}

std::string ProfileText::WithSectionReplaced(std::u16string_view section, std::string_view sectionBytes,
                                             const std::vector<EncodedEntry>& entries) const
{
    std::string after = WithoutSection(section);
    if (entries.empty())
        return after;
    const Section* old = Find(section);
    if (!old || SectionsNamed(section) < 2) {
        // The section is new once deleted: the keys' writes would append it and then fill
        // it, a key written twice keeping its first place and spelling and taking the
        // last value.
        std::vector<std::string> lines;
        std::unordered_map<std::u16string, std::size_t> placeOf;
        for (const EncodedEntry& e : entries) {
            const auto [it, isNew] = placeOf.emplace(MatchKey(e.Key), lines.size());
            if (isNew) {
                lines.push_back(e.KeyBytes + '=' + e.ValueBytes);
            } else {
                std::string& line = lines[it->second];
                line = line.substr(0, line.find('=') + 1) + e.ValueBytes;
            }
        }
        const std::string lineEnd = old && old->Header >= 0 ? LineEndOf(old->Header) : lineEnd_;
        return AppendSection(std::move(after), lineEnd, sectionBytes, lines);
    }
    // A second section of the same name was behind the deleted one and now takes the
    // writes, as it would take them one by one.
    for (const EncodedEntry& e : entries) {
        const ProfileText step(std::move(after), coding_, oddByte_);
        after = step.WithValue(section, e.Key, sectionBytes, e.KeyBytes, e.ValueBytes);
    }
    return after;
}

}  // namespace profile
