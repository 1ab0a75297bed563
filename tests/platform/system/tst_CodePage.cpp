// Text to and from an 8-bit code page through iconv: what cannot be held is refused.

#include "platform/system/CodePage.h"

#include <QTest>

using sys::CodePage;

class tst_CodePage : public QObject {
    Q_OBJECT

private slots:
    void encode_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");  // "<refused: U+XXXX>" for a refusal
        QTest::newRow("ASCII") << QByteArray("WINDOWS-1252") << "abc =;[]" << QByteArray("abc =;[]");
        QTest::newRow("empty") << QByteArray("WINDOWS-1252") << "" << QByteArray();
        QTest::newRow("Latin letters") << QByteArray("WINDOWS-1252") << QStringLiteral("Größe café")
                                       << QByteArray("Gr\xF6\xDF""e caf\xE9");
        QTest::newRow("euro and quotes") << QByteArray("WINDOWS-1252") << QStringLiteral("€ „x“ –")
                                         << QByteArray("\x80 \x84x\x93 \x96");
        QTest::newRow("Cyrillic refused") << QByteArray("WINDOWS-1252") << QStringLiteral("aЖ")
                                          << QByteArray("<refused: U+0416>");
        QTest::newRow("emoji refused") << QByteArray("WINDOWS-1252") << QStringLiteral("😀")
                                       << QByteArray("<refused: U+1F600>");
        QTest::newRow("undefined 0x81 position refused") << QByteArray("WINDOWS-1252") << QStringLiteral("\u0081")
                                                         << QByteArray("<refused: U+0081>");
        QTest::newRow("broken surrogate refused") << QByteArray("WINDOWS-1252") << QString(QChar(0xD800))
                                                  << QByteArray("<refused: surrogate>");
        QTest::newRow("UTF-8") << QByteArray("UTF-8") << QStringLiteral("Жук") << QByteArray("\xD0\x96\xD1\x83\xD0\xBA");
        QTest::newRow("Latin-1 refuses euro") << QByteArray("ISO-8859-1") << QStringLiteral("€")
                                              << QByteArray("<refused: U+20AC>");
        QTest::newRow("unknown page") << QByteArray("NO-SUCH-PAGE") << "a" << QByteArray("<refused: not known>");
    }
    void encode()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const sys::Encoded e = CodePage(page).Encode(text);
        if (bytes.startsWith("<refused: ")) {
            QVERIFY(!e.Ok());
            QVERIFY2(e.Error.contains(QString::fromLatin1(bytes.mid(10).chopped(1))), qPrintable(e.Error));
            QVERIFY(e.Bytes.isEmpty());
        } else {
            QVERIFY2(e.Ok(), qPrintable(e.Error));
            QCOMPARE(e.Bytes, bytes);
        }
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("Latin letters") << QByteArray("WINDOWS-1252") << QByteArray("Gr\xF6\xDF""e \x80")
                                       << QStringLiteral("Größe €");
        // Windows reads the five undefined bytes as the characters of their own number.
        QTest::newRow("undefined bytes") << QByteArray("WINDOWS-1252") << QByteArray("a\x81\x8D\x8F\x90\x9Dz")
                                         << QStringLiteral("a\u0081\u008D\u008F\u0090\u009Dz");
        QTest::newRow("broken UTF-8") << QByteArray("UTF-8") << QByteArray("a\xFFz\xC3") << QStringLiteral("a\u00FFz\u00C3");
        QTest::newRow("long text") << QByteArray("WINDOWS-1252") << QByteArray(5000, '\xE9')
                                   << QString(5000, QChar(0xE9));
    }
    void decode()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(CodePage(page).Decode(bytes), text);
    }

    void roundTrip()
    {
        const CodePage page;
        QCOMPARE(page.Name(), QByteArray("WINDOWS-1252"));
        for (int b = 0x20; b < 0x100; ++b) {
            const QByteArray one(1, char(b));
            const QString text = page.Decode(one);
            if (QByteArray("\x81\x8D\x8F\x90\x9D").contains(char(b)))
                continue;  // undefined in the page: read, but never written
            QCOMPARE(page.Encode(text).Bytes, one);
        }
    }
};

QTEST_GUILESS_MAIN(tst_CodePage)
#include "tst_CodePage.moc"
