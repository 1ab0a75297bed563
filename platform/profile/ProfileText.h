#pragma once

#include "platform/profile/Entry.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace sys {
class CodePage;
}

namespace profile {

// The text of one profile file, parsed once: where each line lies in the bytes, which
// section it belongs to, and the names and values decoded from the file's code page.
//
// The edits work on the bytes, not on a model written out again, so everything an edit
// does not touch (comments, blank lines, spacing, line ends, a byte-order mark) stays
// exactly as it was. Each edit gives the new bytes; the object itself never changes.
class ProfileText {
public:
    ProfileText(QByteArray bytes, const sys::CodePage& page);

    const QByteArray& Bytes() const { return bytes_; }

    // Reading. Names match without regard to case and to spaces around them; the first
    // matching section and key win.
    std::optional<QString> Value(const QString& section, const QString& key) const;
    QStringList SectionListing(const QString& section) const;  // "key=value", file order
    int CountEntries(const QString& section) const;
    // How many sections of the file have that name (a read sees only the first).
    int SectionsNamed(const QString& section) const;

    // Editing. Names and values arrive already encoded and checked: trimmed names, no
    // line break, no NUL.
    QByteArray WithValue(const QString& section, const QString& key, const QByteArray& sectionBytes,
                         const QByteArray& keyBytes, const QByteArray& valueBytes) const;
    QByteArray WithoutKey(const QString& section, const QString& key) const;
    QByteArray WithoutSection(const QString& section) const;
    // A new section at the end of the file, holding the given lines in that order.
    QByteArray WithSectionAppended(const QByteArray& sectionBytes, const QList<QByteArray>& lines) const;
    // The same for the bytes of a file that need not be parsed for it: its byte-order
    // mark and line end are found in the bytes themselves.
    static QByteArray SectionAppended(QByteArray bytes, const QByteArray& sectionBytes, const QList<QByteArray>& lines);

    // Matching as a read does it: trimmed, case folded.
    static QString MatchKey(const QString& name);

private:
    enum class Kind { Blank, Comment, Header, Entry };
    struct Line {
        qsizetype Begin;  // first byte of the line's text
        qsizetype End;    // one past its text, the line end excluded
        qsizetype Next;   // first byte of the next line
        Kind LineKind;
        bool HasEquals = false;                  // Entry: a key=value line
        qsizetype KeyBegin = 0, KeyEnd = 0;      // Entry: the trimmed key's bytes
        qsizetype ValueBegin = 0, ValueEnd = 0;  // Entry: the value's, trimmed and unquoted
    };
    struct Section {
        QString Name;
        int Header = -1;     // the header line; -1 for the part before the first header
        int End = 0;         // one past the section's last line
        QList<int> Entries;  // entry lines, in file order
        // Decoded on first use: a write that only moves lines decodes no entry at all.
        mutable bool IsDecoded = false;
        mutable QList<Entry> Decoded;
        mutable QHash<QString, int> KeyIndex;  // match key -> position in Entries, first one wins
    };

    void Parse(const sys::CodePage& page);
    void Decode(const Section& s) const;
    const Section* Find(const QString& section) const;
    const Entry* FindEntry(const Section& s, const QString& key, int* line) const;
    QByteArray Replace(qsizetype from, qsizetype to, const QByteArray& with) const;
    QByteArray InsertLineAfter(int line, const QByteArray& text) const;

    QByteArray bytes_;
    QByteArray lineEnd_;
    qsizetype bom_ = 0;  // length of a UTF-8 byte-order mark at the start
    QList<Line> lines_;
    QList<Section> sections_;
    QHash<QString, int> sectionIndex_;  // match key -> section, first one wins
    QByteArray pageName_;
    mutable std::shared_ptr<const sys::CodePage> page_;  // made by the first decoding
};

}  // namespace profile
