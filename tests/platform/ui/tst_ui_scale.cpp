// Scale: conversions between scale modes, and the Left, Top, Width and Height of controls
// read and written in their container's scale, on a form and inside a picture box.
#include "TestForm.h"

#include "platform/ui/PictureBox.h"

#include <QTest>
#include <QWidget>

class ScaleTest : public QObject {
    Q_OBJECT
private slots:
    void conversions_data();
    void conversions();
    void controlOnAFormInPixelScale();
    void controlInsideAPictureBoxInPixelScale_data();
    void controlInsideAPictureBoxInPixelScale();
    void pictureBoxScaleSizeIsItsClientArea_data();
    void pictureBoxScaleSizeIsItsClientArea();
    void userScale();
};

void ScaleTest::conversions_data()
{
    QTest::addColumn<bool>("inPictureBox");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    for (const bool inPicture : {false, true}) {
        const char* where = inPicture ? "picture box: " : "form: ";
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QString::fromLatin1(where) + QLatin1String(name))) << inPicture;
        };
        row("15 twips are a pixel") << false << 15.0 << int(ui::vbTwips) << int(ui::vbPixels) << 1.0;
        row("a pixel is 15 twips, up") << true << 1.0 << int(ui::vbPixels) << int(ui::vbTwips) << 15.0;
        row("an inch is 96 pixels") << false << 1.0 << int(ui::vbInches) << int(ui::vbPixels) << 96.0;
        row("20 twips are a point") << true << 20.0 << int(ui::vbTwips) << int(ui::vbPoints) << 1.0;
        row("a centimetre") << false << 1.0 << int(ui::vbCentimeters) << int(ui::vbTwips) << 1440.0 / 2.54;
        row("ten millimetres are a centimetre") << false << 10.0 << int(ui::vbMillimeters) << int(ui::vbCentimeters) << 1.0;
        row("a character is 120 twips wide") << false << 1.0 << int(ui::vbCharacters) << int(ui::vbTwips) << 120.0;
        row("a character is 240 twips high") << true << 1.0 << int(ui::vbCharacters) << int(ui::vbTwips) << 240.0;
    }
}

void ScaleTest::conversions()
{
    QFETCH(bool, inPictureBox);
    QFETCH(bool, vertical);
    QFETCH(double, value);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    TestForm form;
    auto& picture = form.Controls().Add<ui::PictureBox>(QStringLiteral("Picture1"));
    picture.setScaleMode(ui::vbPixels);
    const ui::Container& container = inPictureBox ? static_cast<ui::Container&>(picture) : form;

    const double converted = vertical ? container.ScaleY(value, short(from), short(to))
                                      : container.ScaleX(value, short(from), short(to));

    QVERIFY2(qAbs(converted - expected) < 1e-9, qPrintable(QString::number(converted)));
}

void ScaleTest::controlOnAFormInPixelScale()
{
    TestForm form;
    form.Text1.Move(150, 300, 1500, 450);
    QCOMPARE(form.Text1.Widget()->geometry(), QRect(10, 20, 100, 30));

    form.setScaleMode(ui::vbPixels);
    QCOMPARE(form.Text1.Left(), 10.0);
    QCOMPARE(form.Text1.Top(), 20.0);
    QCOMPARE(form.Text1.Width(), 100.0);
    QCOMPARE(form.Text1.Height(), 30.0);
    QCOMPARE(form.ScaleWidth(), 300.0);  // the fixture's client area is 4500 by 2250 twips
    QCOMPARE(form.ScaleHeight(), 150.0);

    form.Text1.setLeft(40);
    form.Text1.setHeight(25);
    QCOMPARE(form.Text1.Widget()->geometry(), QRect(40, 20, 100, 25));
    form.setScaleMode(ui::vbTwips);
    QCOMPARE(form.Text1.Left(), 600.0);
    QCOMPARE(form.Text1.Height(), 375.0);
}

void ScaleTest::controlInsideAPictureBoxInPixelScale_data()
{
    QTest::addColumn<short>("borderStyle");
    QTest::newRow("with a border") << short(1);
    QTest::newRow("without a border") << short(0);
}

void ScaleTest::controlInsideAPictureBoxInPixelScale()
{
    QFETCH(short, borderStyle);
    TestForm form;
    auto& picture = form.Controls().Add<ui::PictureBox>(QStringLiteral("Picture1"));
    picture.setBorderStyle(borderStyle);
    picture.Move(1500, 1200, 3000, 900);
    picture.setScaleMode(ui::vbPixels);
    ui::Control& inside = form.Controls().Add(QStringLiteral("VB.TextBox"), QStringLiteral("txtInside"), &picture);
    inside.Move(10, 5, 50, 20);
    QVERIFY(form.ShowAndActivate());

    // The form's scale does not matter to a control inside the picture box.
    form.setScaleMode(ui::vbInches);
    QCOMPARE(inside.Left(), 10.0);
    QCOMPARE(inside.Top(), 5.0);
    QCOMPARE(inside.Width(), 50.0);
    QCOMPARE(inside.Height(), 20.0);
    QCOMPARE(&inside.ContainerObject(), static_cast<ui::Container*>(&picture));

    // Positions are relative to the client area, inside the border.
    QWidget* window = form.ClientWidget();
    const QPoint clientOrigin = picture.ClientWidget()->mapTo(window, QPoint(0, 0));
    const QPoint pictureOrigin = picture.Widget()->mapTo(window, QPoint(0, 0));
    QCOMPARE(pictureOrigin, QPoint(100, 80));
    if (borderStyle == 1)
        QVERIFY(clientOrigin.x() > pictureOrigin.x() && clientOrigin.y() > pictureOrigin.y());
    else
        QCOMPARE(clientOrigin, pictureOrigin);
    QCOMPARE(inside.Widget()->mapTo(window, QPoint(0, 0)), clientOrigin + QPoint(10, 5));
    QCOMPARE(inside.Widget()->size(), QSize(50, 20));

    picture.setScaleMode(ui::vbTwips);
    QCOMPARE(inside.Left(), 150.0);
    QCOMPARE(inside.Width(), 750.0);
}

void ScaleTest::pictureBoxScaleSizeIsItsClientArea_data()
{
    QTest::addColumn<short>("borderStyle");
    QTest::addColumn<bool>("shown");
    QTest::newRow("no border, while the form loads") << short(0) << false;
    QTest::newRow("border, while the form loads") << short(1) << false;
    QTest::newRow("no border, shown") << short(0) << true;
    QTest::newRow("border, shown") << short(1) << true;
}

void ScaleTest::pictureBoxScaleSizeIsItsClientArea()
{
    QFETCH(short, borderStyle);
    QFETCH(bool, shown);
    TestForm form;
    auto& picture = form.Controls().Add<ui::PictureBox>(QStringLiteral("Picture1"));
    picture.setBorderStyle(borderStyle);
    picture.Move(0, 0, 3000, 1500);  // 200 by 100 pixels
    picture.setScaleMode(ui::vbPixels);
    if (shown)
        QVERIFY(form.ShowAndActivate());

    const QSize client = picture.ClientWidget()->contentsRect().size();
    const int frame = 200 - picture.Widget()->contentsRect().width();
    QCOMPARE(frame > 0, borderStyle == 1);
    QCOMPARE(picture.ScaleWidth(), 200.0 - frame);
    QCOMPARE(picture.ScaleHeight(), 100.0 - frame);
    if (shown)
        QCOMPARE(client, QSize(200 - frame, 100 - frame));
}

void ScaleTest::userScale()
{
    TestForm form;  // 4500 by 2250 twips
    form.setScaleWidth(100);
    form.setScaleHeight(50);
    QCOMPARE(form.ScaleMode(), short(ui::vbUser));
    form.Text1.Move(10, 10, 20, 4);
    QCOMPARE(form.Text1.Widget()->geometry(), QRect(30, 30, 60, 12));
    QCOMPARE(form.ScaleX(100, ui::vbUser, ui::vbTwips), 4500.0);
    QCOMPARE(form.Text1.Width(), 20.0);
}

QTEST_MAIN(ScaleTest)
#include "tst_ui_scale.moc"
