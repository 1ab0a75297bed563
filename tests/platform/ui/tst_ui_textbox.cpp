// The text box: text and selection, MaxLength for typing and pasting only, pasted line
// breaks, BorderStyle and BackColor.
#include "ErrorNumber.h"
#include "tests/support/RecordingServices.h"
#include "TestForm.h"

#include "platform/ui/Color.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

class TextBoxTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void selection_data();
    void selection();
    void negativeSelectionFails();
    void textSetInCodeIsNeverCut_data();
    void textSetInCodeIsNeverCut();
    void typingStopsAtMaxLength();
    void typingReplacesASelectionWithinMaxLength();
    void pastingIsCutToTheRoomLeft_data();
    void pastingIsCutToTheRoomLeft();
    void borderStyle_data();
    void borderStyle();
    void backColor_data();
    void backColor();

private:
    void Paste(const QString& text);
    ui::TextBox& Box() { return form_->Text1; }

    RecordingServices services_;
    std::unique_ptr<TestForm> form_;
};

void TextBoxTest::init()
{
    form_ = std::make_unique<TestForm>();
    QVERIFY(form_->ShowAndActivate());
    QVERIFY(form_->FocusAndClearLog(Box()));
    services_.beeps = 0;
}

void TextBoxTest::cleanup() { form_.reset(); }

void TextBoxTest::Paste(const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(Box().Widget(), Qt::Key_V, Qt::ControlModifier);
}

void TextBoxTest::selection_data()
{
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<int>("expectedStart");
    QTest::addColumn<int>("expectedLength");
    QTest::addColumn<QString>("selText");
    QTest::newRow("a word") << 6 << 5 << 6 << 5 << "world";
    QTest::newRow("caret only") << 3 << 0 << 3 << 0 << "";
    QTest::newRow("from the start") << 0 << 5 << 0 << 5 << "Hello";
    QTest::newRow("length past the end") << 6 << 50 << 6 << 5 << "world";
    QTest::newRow("start past the end") << 50 << 3 << 11 << 0 << "";
}

void TextBoxTest::selection()
{
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(int, expectedStart);
    QFETCH(int, expectedLength);
    QFETCH(QString, selText);
    Box().setText(QStringLiteral("Hello world"));

    Box().setSelStart(selStart);
    Box().setSelLength(selLength);

    QCOMPARE(Box().SelStart(), expectedStart);
    QCOMPARE(Box().SelLength(), expectedLength);
    QCOMPARE(Box().SelText(), selText);
    // A new SelStart drops the selection.
    Box().setSelStart(1);
    QCOMPARE(Box().SelLength(), 0);
    QCOMPARE(Box().Text(), QStringLiteral("Hello world"));
}

void TextBoxTest::negativeSelectionFails()
{
    Box().setText(QStringLiteral("abc"));
    QCOMPARE(ErrorNumberOf([this] { Box().setSelStart(-1); }), sys::RuntimeError::InvalidPropertyValue);
    QCOMPARE(ErrorNumberOf([this] { Box().setSelLength(-1); }), sys::RuntimeError::InvalidPropertyValue);
    QCOMPARE(ErrorNumberOf([this] { Box().setMaxLength(-1); }), sys::RuntimeError::InvalidPropertyValue);
}

void TextBoxTest::textSetInCodeIsNeverCut_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("length");
    QTest::newRow("300 characters, MaxLength 10") << 10 << 300;
    QTest::newRow("40000 characters, no MaxLength") << 0 << 40000;
}

void TextBoxTest::textSetInCodeIsNeverCut()
{
    QFETCH(int, maxLength);
    QFETCH(int, length);
    Box().setMaxLength(maxLength);
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(u'a' + i % 26);

    Box().setText(text);

    QCOMPARE(Box().Text(), text);
    QCOMPARE(Box().MaxLength(), maxLength);
}

void TextBoxTest::typingStopsAtMaxLength()
{
    Box().setMaxLength(5);

    QTest::keyClicks(Box().Widget(), QStringLiteral("abcdefg"));

    QCOMPARE(Box().Text(), QStringLiteral("abcde"));
    QCOMPARE(services_.beeps, 2);  // once for each refused character, through the application's Beep
    // Editing keys still work at the limit.
    QTest::keyClick(Box().Widget(), Qt::Key_Backspace);
    QTest::keyClicks(Box().Widget(), QStringLiteral("xy"));
    QCOMPARE(Box().Text(), QStringLiteral("abcdx"));
}

void TextBoxTest::typingReplacesASelectionWithinMaxLength()
{
    Box().setMaxLength(5);
    Box().setText(QStringLiteral("abcde"));
    Box().setSelStart(1);
    Box().setSelLength(3);

    QTest::keyClicks(Box().Widget(), QStringLiteral("XYZW"));

    QCOMPARE(Box().Text(), QStringLiteral("aXYZe"));
    QCOMPARE(services_.beeps, 1);
}

void TextBoxTest::pastingIsCutToTheRoomLeft_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::newRow("no limit") << 0 << "defghijk" << "abcdefghijk" << 0;
    QTest::newRow("cut to the room left") << 8 << "defghijk" << "abcdefgh" << 1;
    QTest::newRow("fits exactly") << 6 << "def" << "abcdef" << 0;
    QTest::newRow("no room at all") << 3 << "def" << "abc" << 1;
    QTest::newRow("CR LF becomes a space") << 0 << "d\r\ne" << "abcd e" << 0;
    QTest::newRow("LF and CR become spaces") << 0 << "d\ne\rf" << "abcd e f" << 0;
    QTest::newRow("cut after the line breaks are spaces") << 7 << "d\r\nef" << "abcd ef" << 0;
}

void TextBoxTest::pastingIsCutToTheRoomLeft()
{
    QFETCH(int, maxLength);
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    Box().setMaxLength(maxLength);
    Box().setText(QStringLiteral("abc"));
    Box().setSelStart(3);

    Paste(clipboard);

    QCOMPARE(Box().Text(), text);
    QCOMPARE(services_.beeps, beeps);
}

void TextBoxTest::borderStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("frame");
    QTest::newRow("0 none") << 0 << 0 << false;
    QTest::newRow("1 fixed single") << 1 << 0 << true;
    QTest::newRow("2") << 2 << int(sys::RuntimeError::InvalidPropertyValue) << true;
    QTest::newRow("-1") << -1 << int(sys::RuntimeError::InvalidPropertyValue) << true;
}

void TextBoxTest::borderStyle()
{
    QFETCH(int, style);
    QFETCH(int, error);
    QFETCH(bool, frame);
    QCOMPARE(ErrorNumberOf([&] { Box().setBorderStyle(short(style)); }), error);
    QCOMPARE(Box().BorderStyle(), short(error ? 1 : style));
    QCOMPARE(static_cast<QLineEdit*>(Box().Widget())->hasFrame(), frame);
}

void TextBoxTest::backColor_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<QColor>("painted");
    // Colours the application's palette would never hold by chance.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Button, QColor(4, 5, 6));
    QApplication::setPalette(palette);
    QTest::newRow("window background &H80000005") << uint(ui::vbWindowBackground) << QColor(1, 2, 3);
    QTest::newRow("button face &H8000000F") << uint(ui::vbButtonFace) << QColor(4, 5, 6);
    QTest::newRow("red &H000000FF") << uint(ui::RGB(255, 0, 0)) << QColor(255, 0, 0);
    QTest::newRow("blue &H00FF0000") << uint(0x00FF0000u) << QColor(0, 0, 255);
}

void TextBoxTest::backColor()
{
    QFETCH(uint, color);
    QFETCH(QColor, painted);

    Box().setBackColor(color);

    QCOMPARE(Box().BackColor(), color);
    QCOMPARE(Box().Widget()->palette().color(QPalette::Base), painted);
}

QTEST_MAIN(TextBoxTest)
#include "tst_ui_textbox.moc"
