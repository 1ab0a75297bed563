#include "platform/system/CodePage.h"

#include <cerrno>
#include <iconv.h>

namespace sys {

namespace {
const iconv_t None = reinterpret_cast<iconv_t>(-1);

iconv_t Descriptor(void* d) { return static_cast<iconv_t>(d); }

QString Describe(char32_t c)
{
    const QString hex = QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("'%1' (U+%2)").arg(QString::fromUcs4(&c, 1), hex);
}

// The character whose UTF-8 form starts at byte offset `at` of `utf8`.
char32_t CharacterAt(const QByteArray& utf8, qsizetype at)
{
    const QString s = QString::fromUtf8(utf8.constData() + at, std::min<qsizetype>(4, utf8.size() - at));
    if (s.isEmpty())
        return U'\uFFFD';
    if (s.size() > 1 && s[0].isHighSurrogate() && s[1].isLowSurrogate())
        return QChar::surrogateToUcs4(s[0], s[1]);
    return s[0].unicode();
}
}  // namespace

CodePage::CodePage(QByteArray name)
    : name_(std::move(name))
    , toPage_(iconv_open(name_.constData(), "UTF-8"))
    , fromPage_(iconv_open("UTF-8", name_.constData()))
{
    BuildTable();
}

void CodePage::BuildTable()
{
    if (!IsKnown())
        return;
    QList<char16_t> table(256);
    QHash<char16_t, char> encodeTable;
    iconv_t cd = Descriptor(fromPage_);
    for (int b = 0; b < 256; ++b) {
        char in = char(b);
        char out[8];
        char* inPtr = &in;
        size_t inLeft = 1;
        char* outPtr = out;
        size_t outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1)) {
            if (errno != EILSEQ)
                return;  // a byte that starts a longer character: no table
            table[b] = char16_t(b);  // undefined: the character of its own number
            continue;
        }
        const QString c = QString::fromUtf8(out, outPtr - out);
        if (c.size() != 1)
            return;
        table[b] = c[0].unicode();
        if (!encodeTable.contains(table[b]))
            encodeTable.insert(table[b], char(b));
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    table_ = std::move(table);
    encodeTable_ = std::move(encodeTable);
}

CodePage::~CodePage()
{
    if (Descriptor(toPage_) != None)
        iconv_close(Descriptor(toPage_));
    if (Descriptor(fromPage_) != None)
        iconv_close(Descriptor(fromPage_));
}

bool CodePage::IsKnown() const { return Descriptor(toPage_) != None && Descriptor(fromPage_) != None; }

Encoded CodePage::Encode(QStringView text) const
{
    Encoded result;
    if (!IsKnown()) {
        result.Error = QStringLiteral("the code page %1 is not known").arg(QString::fromLatin1(name_));
        return result;
    }
    if (!text.isValidUtf16()) {
        result.Error = QStringLiteral("the text holds a broken UTF-16 surrogate pair");
        return result;
    }
    if (!encodeTable_.isEmpty()) {
        QByteArray bytes(text.size(), Qt::Uninitialized);
        char* out = bytes.data();
        bool all = true;
        for (const QChar c : text) {
            const auto it = encodeTable_.constFind(c.unicode());
            if (it == encodeTable_.cend()) {
                all = false;  // iconv below names the character the page cannot hold
                break;
            }
            *out++ = *it;
        }
        if (all) {
            result.Bytes = std::move(bytes);
            return result;
        }
    }
    QByteArray in = text.toUtf8();
    // Even a multi-byte page never needs more than four bytes for a character that
    // takes at least one in UTF-8; the shift sequences of stateful pages get some room.
    QByteArray out(in.size() * 4 + 16, Qt::Uninitialized);
    iconv_t cd = Descriptor(toPage_);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = in.data();
    size_t inLeft = size_t(in.size());
    char* outPtr = out.data();
    size_t outLeft = size_t(out.size());
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1)
        || iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == size_t(-1)) {
        if (errno == EILSEQ || errno == EINVAL)
            result.Error = QStringLiteral("%1 cannot hold the character %2")
                               .arg(QString::fromLatin1(name_), Describe(CharacterAt(in, inPtr - in.data())));
        else
            result.Error = QStringLiteral("the text cannot be converted to %1").arg(QString::fromLatin1(name_));
        return result;
    }
    out.truncate(outPtr - out.data());
    result.Bytes = std::move(out);
    return result;
}

QString CodePage::Decode(QByteArrayView bytes) const
{
    if (bytes.isEmpty())
        return {};
    if (!IsKnown())
        return QString::fromLatin1(bytes.data(), bytes.size());
    if (!table_.isEmpty()) {
        QString text(bytes.size(), Qt::Uninitialized);
        QChar* out = text.data();
        for (const char b : bytes)
            *out++ = QChar(table_[static_cast<unsigned char>(b)]);
        return text;
    }
    iconv_t cd = Descriptor(fromPage_);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    QByteArray out;
    out.reserve(bytes.size() * 3 + 8);
    char buffer[1024];
    char* inPtr = const_cast<char*>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        out.append(buffer, outPtr - buffer);
        if (r != size_t(-1) || error == E2BIG)
            continue;
        // An undefined or cut-off byte: take it as the character of its own number and
        // carry on after it.
        const auto byte = static_cast<unsigned char>(*inPtr);
        out.append(QString(QChar(byte)).toUtf8());
        ++inPtr;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, outPtr - buffer);
    return QString::fromUtf8(out);
}

}  // namespace sys
