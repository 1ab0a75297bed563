#include "platform/profile/ProfileText.h"

#include "platform/system/CodePage.h"

#include <cstring>

namespace profile {

namespace {
// White space around names and values, as the Windows reader skips it. Only these: a
// no-break space (0xA0 in Windows-1252) is a character of the value.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool IsSpace(QChar c) { return c.unicode() < 128 && IsSpace(char(c.unicode())); }

void Trim(const char* d, qsizetype& from, qsizetype& to)
{
    while (from < to && IsSpace(d[from]))
        ++from;
    while (to > from && IsSpace(d[to - 1]))
        --to;
}

// One pair of matching quotes around the whole value goes.
void Unquote(const char* d, qsizetype& from, qsizetype& to)
{
    if (to - from >= 2 && (d[from] == '"' || d[from] == '\'') && d[to - 1] == d[from]) {
        ++from;
        --to;
    }
}

const char* FindByte(const char* d, qsizetype from, qsizetype to, char c)
{
    return static_cast<const char*>(std::memchr(d + from, c, size_t(to - from)));
}

// The file's own line end: the first one in it, after a byte-order mark; a file of one
// line, or none, gets the Windows line end.
QByteArray LineEndOf(const QByteArray& bytes, qsizetype bom)
{
    for (qsizetype i = bom; i < bytes.size(); ++i) {
        if (bytes[i] == '\n')
            return "\n";
        if (bytes[i] == '\r')
            return i + 1 < bytes.size() && bytes[i + 1] == '\n' ? "\r\n" : "\r";
    }
    return "\r\n";
}

QByteArray AppendSection(QByteArray out, qsizetype bom, const QByteArray& lineEnd, const QByteArray& sectionBytes,
                         const QList<QByteArray>& lines)
{
    if (out.size() > bom && !out.endsWith('\r') && !out.endsWith('\n'))
        out.append(lineEnd);
    out.append('[').append(sectionBytes).append(']').append(lineEnd);
    for (const QByteArray& line : lines)
        out.append(line).append(lineEnd);
    return out;
}
}  // namespace

QString ProfileText::MatchKey(const QString& name)
{
    qsizetype from = 0;
    qsizetype to = name.size();
    while (from < to && IsSpace(name[from]))
        ++from;
    while (to > from && IsSpace(name[to - 1]))
        --to;
    return name.mid(from, to - from).toCaseFolded();
}

ProfileText::ProfileText(QByteArray bytes, const sys::CodePage& page)
    : bytes_(std::move(bytes)), pageName_(page.Name())
{
    Parse(page);
}

void ProfileText::Parse(const sys::CodePage& page)
{
    const char* d = bytes_.constData();
    const qsizetype n = bytes_.size();
    qsizetype pos = 0;
    if (bytes_.startsWith("\xEF\xBB\xBF"))
        pos = bom_ = 3;
    lineEnd_ = LineEndOf(bytes_, bom_);
    sections_.append(Section{});  // the entries before the first header

    while (pos < n) {
        qsizetype eol = pos;
        while (eol < n && d[eol] != '\r' && d[eol] != '\n')
            ++eol;
        qsizetype next = eol;
        if (eol < n) {
            next = eol + 1;
            if (d[eol] == '\r' && next < n && d[next] == '\n')
                ++next;
        }
        Line line{pos, eol, next, Kind::Blank};
        qsizetype from = pos;
        qsizetype to = eol;
        Trim(d, from, to);
        const char* close = from < to && d[from] == '[' ? FindByte(d, from + 1, to, ']') : nullptr;
        if (from == to) {
            line.LineKind = Kind::Blank;
        } else if (d[from] == ';') {
            line.LineKind = Kind::Comment;
        } else if (close) {
            line.LineKind = Kind::Header;
            qsizetype nameFrom = from + 1;
            qsizetype nameTo = close - d;
            Trim(d, nameFrom, nameTo);
            sections_.last().End = int(lines_.size());
            Section s;
            s.Name = page.Decode(QByteArrayView(d + nameFrom, nameTo - nameFrom));
            s.Header = int(lines_.size());
            sections_.append(std::move(s));
        } else {
            line.LineKind = Kind::Entry;
            const char* eq = FindByte(d, from, to, '=');
            line.HasEquals = eq != nullptr;
            line.KeyBegin = from;
            line.KeyEnd = eq ? eq - d : to;
            Trim(d, line.KeyBegin, line.KeyEnd);
            if (eq) {
                line.ValueBegin = eq - d + 1;
                line.ValueEnd = to;
                Trim(d, line.ValueBegin, line.ValueEnd);
                Unquote(d, line.ValueBegin, line.ValueEnd);
            }
            sections_.last().Entries.append(int(lines_.size()));
        }
        lines_.append(line);
        pos = next;
    }
    sections_.last().End = int(lines_.size());

    for (int i = 0; i < sections_.size(); ++i) {
        // The part before the first header is a section only when it holds an entry.
        if (i == 0 && sections_[0].Entries.isEmpty())
            continue;
        const QString match = MatchKey(sections_[i].Name);
        if (!sectionIndex_.contains(match))  // a later section of the same name is not seen
            sectionIndex_.insert(match, i);
    }
}

const ProfileText::Section* ProfileText::Find(const QString& section) const
{
    const auto it = sectionIndex_.constFind(MatchKey(section));
    return it == sectionIndex_.cend() ? nullptr : &sections_[*it];
}

void ProfileText::Decode(const Section& s) const
{
    if (s.IsDecoded)
        return;
    if (!page_)
        page_ = std::make_shared<const sys::CodePage>(pageName_);
    const char* d = bytes_.constData();
    s.Decoded.reserve(s.Entries.size());
    for (int i = 0; i < s.Entries.size(); ++i) {
        const Line& l = lines_[s.Entries[i]];
        Entry entry;
        entry.Key = page_->Decode(QByteArrayView(d + l.KeyBegin, l.KeyEnd - l.KeyBegin));
        if (l.HasEquals)
            entry.Value = page_->Decode(QByteArrayView(d + l.ValueBegin, l.ValueEnd - l.ValueBegin));
        const QString match = MatchKey(entry.Key);
        if (!s.KeyIndex.contains(match))  // the first of equal keys is the one seen
            s.KeyIndex.insert(match, i);
        s.Decoded.append(std::move(entry));
    }
    s.IsDecoded = true;
}

const Entry* ProfileText::FindEntry(const Section& s, const QString& key, int* line) const
{
    Decode(s);
    const auto it = s.KeyIndex.constFind(MatchKey(key));
    if (it == s.KeyIndex.cend())
        return nullptr;
    if (line)
        *line = s.Entries[*it];
    return &s.Decoded[*it];
}

std::optional<QString> ProfileText::Value(const QString& section, const QString& key) const
{
    const Section* s = Find(section);
    const Entry* e = s ? FindEntry(*s, key, nullptr) : nullptr;
    if (!e)
        return std::nullopt;
    return e->Value;
}

QStringList ProfileText::SectionListing(const QString& section) const
{
    QStringList listing;
    if (const Section* s = Find(section)) {
        Decode(*s);
        listing.reserve(s->Entries.size());
        for (int i = 0; i < s->Entries.size(); ++i) {
            const Entry& e = s->Decoded[i];
            listing << (lines_[s->Entries[i]].HasEquals ? e.Key + QLatin1Char('=') + e.Value : e.Key);
        }
    }
    return listing;
}

int ProfileText::CountEntries(const QString& section) const
{
    const Section* s = Find(section);
    return s ? int(s->Entries.size()) : 0;
}

int ProfileText::SectionsNamed(const QString& section) const
{
    const QString match = MatchKey(section);
    int count = 0;
    for (int i = 0; i < sections_.size(); ++i) {
        // The part before the first header is a section only when it holds an entry.
        if (i == 0 && sections_[0].Entries.isEmpty())
            continue;
        if (MatchKey(sections_[i].Name) == match)
            ++count;
    }
    return count;
}

QByteArray ProfileText::Replace(qsizetype from, qsizetype to, const QByteArray& with) const
{
    QByteArray out;
    out.reserve(bytes_.size() - (to - from) + with.size());
    out.append(bytes_.constData(), from);
    out.append(with);
    out.append(bytes_.constData() + to, bytes_.size() - to);
    return out;
}

QByteArray ProfileText::InsertLineAfter(int line, const QByteArray& text) const
{
    const Line& l = lines_[line];
    if (l.Next > l.End)
        return Replace(l.Next, l.Next, text + lineEnd_);
    // The file's last line has no line end; it gets one before the new line.
    return Replace(l.End, l.End, lineEnd_ + text + lineEnd_);
}

QByteArray ProfileText::WithValue(const QString& section, const QString& key, const QByteArray& sectionBytes,
                                  const QByteArray& keyBytes, const QByteArray& valueBytes) const
{
    const Section* s = Find(section);
    if (!s)
        return WithSectionAppended(sectionBytes, {keyBytes + '=' + valueBytes});
    int at = -1;
    if (FindEntry(*s, key, &at)) {
        // The key keeps its spelling in the file; only what follows it changes.
        const Line& l = lines_[at];
        const QByteArray text = bytes_.mid(l.KeyBegin, l.KeyEnd - l.KeyBegin) + '=' + valueBytes;
        return Replace(l.Begin, l.End, text);
    }
    return InsertLineAfter(s->Entries.isEmpty() ? s->Header : s->Entries.last(), keyBytes + '=' + valueBytes);
}

QByteArray ProfileText::WithoutKey(const QString& section, const QString& key) const
{
    const Section* s = Find(section);
    int at = -1;
    if (!s || !FindEntry(*s, key, &at))
        return bytes_;
    return Replace(lines_[at].Begin, lines_[at].Next, {});
}

QByteArray ProfileText::WithoutSection(const QString& section) const
{
    const Section* s = Find(section);
    if (!s)
        return bytes_;
    const int first = s->Header >= 0 ? s->Header : 0;
    return Replace(lines_[first].Begin, lines_[s->End - 1].Next, {});
}

QByteArray ProfileText::WithSectionAppended(const QByteArray& sectionBytes, const QList<QByteArray>& lines) const
{
    return AppendSection(bytes_, bom_, lineEnd_, sectionBytes, lines);
}

QByteArray ProfileText::SectionAppended(QByteArray bytes, const QByteArray& sectionBytes, const QList<QByteArray>& lines)
{
    const qsizetype bom = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const QByteArray lineEnd = LineEndOf(bytes, bom);
    return AppendSection(std::move(bytes), bom, lineEnd, sectionBytes, lines);
}

}  // namespace profile
