// Keys as the program's handlers receive them: Windows virtual-key codes and the shift
// state in KeyDown, character codes in KeyPress, and a handler keeping a key out.
#include "tests/support/RecordingServices.h"
#include "TestForm.h"

#include <QTest>

namespace {
// Keys go to the text box of a form without Default and Cancel buttons, so that Enter and
// Escape reach it too.
class KeyForm : public TestForm {
public:
    KeyForm()
    {
        cmdOK.setDefault(false);
        cmdCancel.setCancel(false);
    }
};
}  // namespace

class KeysTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void keyDownAndKeyPressCodes_data();
    void keyDownAndKeyPressCodes();
    void keyAsciiSetToZeroKeepsTheCharacterOut();
    void keyCodeSetToZeroKeepsTheKeyFromTheTextBox();

private:
    RecordingServices services_;
    std::unique_ptr<KeyForm> form_;
};

void KeysTest::init()
{
    form_ = std::make_unique<KeyForm>();
    QVERIFY(form_->ShowAndActivate());
    QVERIFY(form_->FocusAndClearLog(form_->Text1));
}

void KeysTest::keyDownAndKeyPressCodes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");  // what the key types, as a keyboard reports it
    QTest::addColumn<QStringList>("events");
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    QTest::newRow("a") << int(Qt::Key_A) << 0 << "a" << QStringList{"KeyDown 65 0", "KeyPress 97"};
    QTest::newRow("Shift+A") << int(Qt::Key_A) << shift << "A" << QStringList{"KeyDown 65 1", "KeyPress 65"};
    QTest::newRow("z") << int(Qt::Key_Z) << 0 << "z" << QStringList{"KeyDown 90 0", "KeyPress 122"};
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "\x01" << QStringList{"KeyDown 65 2", "KeyPress 1"};
    QTest::newRow("Alt+A") << int(Qt::Key_A) << alt << "a" << QStringList{"KeyDown 65 4"};
    QTest::newRow("Ctrl+Shift+A") << int(Qt::Key_A) << (ctrl | shift) << "\x01" << QStringList{"KeyDown 65 3", "KeyPress 1"};
    QTest::newRow("digit 5") << int(Qt::Key_5) << 0 << "5" << QStringList{"KeyDown 53 0", "KeyPress 53"};
    QTest::newRow("space") << int(Qt::Key_Space) << 0 << " " << QStringList{"KeyDown 32 0", "KeyPress 32"};
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r" << QStringList{"KeyDown 13 0", "KeyPress 13"};
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 0 << "\r" << QStringList{"KeyDown 13 0", "KeyPress 13"};
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << "\x1b" << QStringList{"KeyDown 27 0", "KeyPress 27"};
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << QStringList{"KeyDown 8 0", "KeyPress 8"};
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << "" << QStringList{"KeyDown 38 0"};
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << "" << QStringList{"KeyDown 40 0"};
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << "" << QStringList{"KeyDown 37 0"};
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << "" << QStringList{"KeyDown 39 0"};
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << shift << "" << QStringList{"KeyDown 40 1"};
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "\x7f" << QStringList{"KeyDown 46 0"};
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << "" << QStringList{"KeyDown 113 0"};
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << "" << QStringList{"KeyDown 36 0"};
    QTest::newRow("e acute") << int(Qt::Key_Eacute) << 0 << "é" << QStringList{"KeyDown 0 0", "KeyPress 233"};
}

void KeysTest::keyDownAndKeyPressCodes()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QStringList, events);

    QTest::sendKeyEvent(QTest::KeyAction::Click, form_->Text1.Widget(), Qt::Key(key), text,
                        Qt::KeyboardModifiers(modifiers));

    QStringList expected;
    for (const QString& e : events)
        expected << "Text1_" + e;
    QCOMPARE(form_->Log, expected);
}

void KeysTest::keyAsciiSetToZeroKeepsTheCharacterOut()
{
    // A handler that lets only digits through, as a number field would.
    connect(&form_->Text1, &ui::Control::KeyPress, form_.get(), [](std::int16_t& keyAscii) {
        if (keyAscii >= 32 && (keyAscii < '0' || keyAscii > '9'))
            keyAscii = 0;
    });

    QTest::keyClicks(form_->Text1.Widget(), QStringLiteral("1a2 b3"));

    QCOMPARE(form_->Text1.Text(), QStringLiteral("123"));
    QCOMPARE(form_->Text1.SelStart(), 3);
}

void KeysTest::keyCodeSetToZeroKeepsTheKeyFromTheTextBox()
{
    form_->Text1.setText(QStringLiteral("abc"));
    form_->Text1.setSelStart(3);
    connect(&form_->Text1, &ui::Control::KeyDown, form_.get(), [](std::int16_t& keyCode, std::int16_t) {
        if (keyCode == 37 || keyCode == 8)
            keyCode = 0;
    });

    QTest::keyClick(form_->Text1.Widget(), Qt::Key_Left);
    QTest::keyClick(form_->Text1.Widget(), Qt::Key_Backspace);

    QCOMPARE(form_->Text1.Text(), QStringLiteral("abc"));
    QCOMPARE(form_->Text1.SelStart(), 3);
    // A key kept from the control raises no KeyPress either.
    QCOMPARE(form_->Log, (QStringList{"Text1_KeyDown 37 0", "Text1_KeyDown 8 0"}));
}

QTEST_MAIN(KeysTest)
#include "tst_ui_keys.moc"
