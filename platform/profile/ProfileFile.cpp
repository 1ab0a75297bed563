#include "platform/profile/ProfileFile.h"

#include "platform/profile/DiskFile.h"
#include "platform/profile/ProfileCache.h"
#include "platform/profile/ProfileText.h"

#include <QHash>
#include <optional>

namespace profile {

namespace {
QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Spaces around a name carry no meaning, and a new name is written without them.
QString TrimmedName(const QString& name)
{
    qsizetype from = 0;
    qsizetype to = name.size();
    auto space = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f'; };
    while (from < to && space(name[from]))
        ++from;
    while (to > from && space(name[to - 1]))
        --to;
    return name.mid(from, to - from);
}

// Turns the pieces of one write into the file's bytes, or tells why one of them cannot
// be written. The first refusal wins; nothing is written after one.
class Encoder {
public:
    Encoder(const QString& file, const QByteArray& codePage) : file_(file), page_(codePage) {}

    QByteArray Section(const QString& name)
    {
        if (name.contains(u']'))
            Refuse(QStringLiteral("the section name %1 holds a ']'").arg(Quoted(name)));
        return Encode(TrimmedName(name), [&] { return QStringLiteral("the section name %1").arg(Quoted(name)); });
    }
    QByteArray Key(const QString& name)
    {
        const QString trimmed = TrimmedName(name);
        // These would read back as something else than this key: a comment, a section
        // header, or a shorter key.
        if (trimmed.startsWith(u';') || trimmed.startsWith(u'[') || trimmed.contains(u'='))
            Refuse(QStringLiteral("the key %1 cannot be a key name (it starts with ';' or '[' or holds '=')")
                       .arg(Quoted(name)));
        return Encode(trimmed, [&] { return QStringLiteral("the key %1").arg(Quoted(name)); });
    }
    QByteArray Value(const QString& value, const QString& key)
    {
        return Encode(value, [&] { return QStringLiteral("the value of the key %1").arg(Quoted(key)); });
    }

    bool Ok() const { return reason_.isEmpty(); }
    WriteResult Refusal() const { return WriteResult::Failed(reason_); }
    const sys::CodePage& Page() const { return page_; }

private:
    void Refuse(const QString& why)
    {
        if (reason_.isEmpty())
            reason_ = QStringLiteral("Cannot write %1: %2.").arg(Quoted(file_), why);
    }
    // `what` names the piece, for a refusal only: a save of many values names none of them.
    template <class Describe>
    QByteArray Encode(const QString& text, Describe what)
    {
        if (!Ok())
            return {};
        if (text.contains(u'\r') || text.contains(u'\n'))
            Refuse(what() + QStringLiteral(" holds a line break"));
        else if (text.contains(QChar(0)))
            Refuse(what() + QStringLiteral(" holds a NUL character"));
        if (!Ok())
            return {};
        sys::Encoded e = page_.Encode(text);
        if (!e.Ok()) {
            Refuse(what() + QStringLiteral(": ") + e.Error);
            return {};
        }
        return std::move(e.Bytes);
    }

    QString file_;
    sys::CodePage page_;
    QString reason_;
};

// The file as it is now, for a write to change. A missing file is an empty one.
struct Current {
    bool Exists = false;
    std::optional<ProfileText> Text;
    QString Error;
};

Current Load(const QString& nativePath, const sys::CodePage& page)
{
    Current c;
    disk::ReadOutcome file = disk::Read(nativePath);
    if (file.Status == disk::ReadStatus::Failed) {
        c.Error = QStringLiteral("Cannot write %1: %2.").arg(Quoted(nativePath), file.Error);
        return c;
    }
    c.Exists = file.Status == disk::ReadStatus::Read;
    c.Text.emplace(std::move(file.Bytes), page);
    return c;
}

WriteResult Store(const QString& nativePath, const Current& before, const QByteArray& after)
{
    if (before.Exists && after == before.Text->Bytes())
        return WriteResult::Done();  // nothing changes; the file is not touched
    WriteResult result = disk::Replace(nativePath, after);
    ProfileCache::Forget(nativePath);
    return result;
}
}  // namespace

ProfileFile::ProfileFile(const QString& path, QByteArray codePage, PathStyle style)
    : path_(path)
    , nativePath_(style == PathStyle::Windows ? disk::NativePath(path) : path)
    , codePage_(std::move(codePage))
{
}

QString ProfileFile::Value(const QString& section, const QString& key, const QString& defaultValue) const
{
    const auto text = ProfileCache::Text(nativePath_, codePage_);
    const std::optional<QString> value = text ? text->Value(section, key) : std::nullopt;
    return value ? *value : defaultValue;
}

QStringList ProfileFile::SectionEntries(const QString& section) const
{
    const auto text = ProfileCache::Text(nativePath_, codePage_);
    return text ? text->SectionListing(section) : QStringList{};
}

int ProfileFile::CountEntries(const QString& section) const
{
    const auto text = ProfileCache::Text(nativePath_, codePage_);
    return text ? text->CountEntries(section) : 0;
}

WriteResult ProfileFile::WriteValue(const QString& section, const QString& key, const QString& value) const
{
    Encoder encode(nativePath_, codePage_);
    const QByteArray sectionBytes = encode.Section(section);
    const QByteArray keyBytes = encode.Key(key);
    const QByteArray valueBytes = encode.Value(value, key);
    if (!encode.Ok())
        return encode.Refusal();
    const Current now = Load(nativePath_, encode.Page());
    if (!now.Error.isEmpty())
        return WriteResult::Failed(now.Error);
    return Store(nativePath_, now, now.Text->WithValue(section, key, sectionBytes, keyBytes, valueBytes));
}

WriteResult ProfileFile::DeleteKey(const QString& section, const QString& key) const
{
    return Remove([&](const ProfileText& text) { return text.WithoutKey(section, key); });
}

WriteResult ProfileFile::DeleteSection(const QString& section) const
{
    return Remove([&](const ProfileText& text) { return text.WithoutSection(section); });
}

WriteResult ProfileFile::Remove(const std::function<QByteArray(const ProfileText&)>& without) const
{
    const sys::CodePage page(codePage_);
    const Current now = Load(nativePath_, page);
    if (!now.Error.isEmpty())
        return WriteResult::Failed(now.Error);
    if (!now.Exists)
        return WriteResult::Done();  // nothing to remove, and no file to create for it
    return Store(nativePath_, now, without(*now.Text));
}

WriteResult ProfileFile::ReplaceSection(const QString& section, const Entries& entries) const
{
    Encoder encode(nativePath_, codePage_);
    const QByteArray sectionBytes = encode.Section(section);
    QList<QByteArray> keys, values;
    keys.reserve(entries.size());
    values.reserve(entries.size());
    for (const Entry& e : entries) {
        keys << encode.Key(e.Key);
        values << encode.Value(e.Value, e.Key);
    }
    if (!encode.Ok())
        return encode.Refusal();
    const Current now = Load(nativePath_, encode.Page());
    if (!now.Error.isEmpty())
        return WriteResult::Failed(now.Error);

    QByteArray after = now.Text->WithoutSection(section);
    if (entries.isEmpty())
        return Store(nativePath_, now, after);
    if (now.Text->SectionsNamed(section) < 2) {
        // The section is new once deleted: the keys' writes would append it and then fill
        // it, a key written twice keeping its first place and spelling and taking the
        // last value.
        QList<QByteArray> lines;
        QHash<QString, qsizetype> placeOf;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString match = ProfileText::MatchKey(entries[i].Key);
            const auto it = placeOf.constFind(match);
            if (it == placeOf.cend()) {
                placeOf.insert(match, lines.size());
                lines << keys[i] + '=' + values[i];
            } else {
                QByteArray& line = lines[*it];
                line = line.left(line.indexOf('=') + 1) + values[i];
            }
        }
        return Store(nativePath_, now, ProfileText::SectionAppended(std::move(after), sectionBytes, lines));
    }
    // A second section of the same name was behind the deleted one and now takes the
    // writes, as it would take them one by one.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ProfileText step(after, encode.Page());
        after = step.WithValue(section, entries[i].Key, sectionBytes, keys[i], values[i]);
    }
    return Store(nativePath_, now, after);
}

}  // namespace profile
