// The runtime's conversions of a text to a truth value and of a 32-bit value to 16 bits.

#include "platform/system/Conversion.h"
#include "platform/system/RuntimeError.h"

#include <QTest>

class tst_Conversion : public QObject {
    Q_OBJECT
private slots:
    void CBool_reads_words_and_numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");  // 1 true, 0 false, -1 type mismatch
        QTest::newRow("True") << "True" << 1;
        QTest::newRow("true") << "true" << 1;
        QTest::newRow("TRUE with spaces") << " TRUE " << 1;
        QTest::newRow("False") << "False" << 0;
        QTest::newRow("fALSE") << "fALSE" << 0;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("-1") << "-1" << 1;
        QTest::newRow("0.0") << "0.0" << 0;
        QTest::newRow("2.5") << "2.5" << 1;
        QTest::newRow("yes") << "yes" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("Truth") << "Truth" << -1;
        QTest::newRow("1 2") << "1 2" << -1;
    }
    void CBool_reads_words_and_numbers()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        try {
            const bool value = sys::CBool(text);
            QVERIFY2(expected != -1, "a text that is no truth value was read as one");
            QCOMPARE(value, expected == 1);
        } catch (const sys::RuntimeError& e) {
            QCOMPARE(expected, -1);
            QCOMPARE(e.Number(), sys::RuntimeError::TypeMismatch);
        }
    }

    void CInt_overflows_outside_16_bits_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("fits");
        QTest::newRow("-32768") << -32768 << true;
        QTest::newRow("32767") << 32767 << true;
        QTest::newRow("0") << 0 << true;
        QTest::newRow("32768") << 32768 << false;
        QTest::newRow("-32769") << -32769 << false;
    }
    void CInt_overflows_outside_16_bits()
    {
        QFETCH(int, value);
        QFETCH(bool, fits);
        try {
            QCOMPARE(int(sys::CInt(value)), value);
            QVERIFY(fits);
        } catch (const sys::RuntimeError& e) {
            QVERIFY(!fits);
            QCOMPARE(e.Number(), sys::RuntimeError::Overflow);
        }
    }
};

QTEST_GUILESS_MAIN(tst_Conversion)
#include "tst_Conversion.moc"
