#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

namespace sys {

// Text converted to an 8-bit code page: the bytes, or why the text cannot be held.
struct Encoded {
    QByteArray Bytes;
    QString Error;  // empty when every character was converted

    bool Ok() const { return Error.isEmpty(); }
};

// An 8-bit code page, reached through the C library's iconv. Text meets a code page only
// where it crosses into a file that Windows programs share with us, and there a character
// the page cannot hold must be refused: writing it as '?' would quietly destroy the
// user's data.
//
// One object keeps its iconv descriptors open, so converting many small pieces costs no
// set-up each time. An object is not to be shared between threads.
class CodePage {
public:
    static constexpr const char* Default = "WINDOWS-1252";

    explicit CodePage(QByteArray name = Default);
    ~CodePage();
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    const QByteArray& Name() const { return name_; }
    // False when iconv does not know the name; then nothing can be encoded.
    bool IsKnown() const;

    // The text in this code page, or an error naming the first character it cannot hold.
    [[nodiscard]] Encoded Encode(QStringView text) const;

    // The bytes as text. A byte the page leaves undefined becomes the character of the
    // same number, as Windows reads it, so that reading never fails.
    QString Decode(QByteArrayView bytes) const;

private:
    void BuildTable();

    QByteArray name_;
    // For a page of one byte to the character, what each byte reads as, so that reading
    // a large file costs no iconv call per piece; empty for a multi-byte page.
    QList<char16_t> table_;
    // The other way round, for the characters the page defines: writing many values costs
    // no iconv call per value either. Empty for a multi-byte page.
    QHash<char16_t, char> encodeTable_;
    void* toPage_;    // iconv_t, UTF-8 to the page
    void* fromPage_;  // iconv_t, the page to UTF-8
};

}  // namespace sys
