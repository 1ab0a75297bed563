#include "forms/start_options/frmStartOpt.h"
#include "platform/ui/Topmost.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/TemporarySettings.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace {
// Shows the window modally and, once it is up, lets the test look at it and act on it.
void ShowAndThen(frmStartOpt& window, const std::function<void()>& act)
{
    QTimer::singleShot(0, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(window.ClientWidget()));
        act();
    });
    window.ShowModal();
}
}  // namespace

class tst_frmStartOpt : public QObject {
    Q_OBJECT
private slots:
    void picture_and_text_follow_the_setting_data();
    void picture_and_text_follow_the_setting();
    void unreadable_setting_is_a_type_mismatch_naming_it();
    void ok_escape_and_close_each_end_the_program_data();
    void ok_escape_and_close_each_end_the_program();
    void layout();
};

void tst_frmStartOpt::picture_and_text_follow_the_setting_data()
{
    QTest::addColumn<QString>("stored");  // empty: no value stored
    QTest::addColumn<bool>("toolsMenu");
    QTest::newRow("missing") << QString() << false;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("true") << "true" << true;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("-1") << "-1" << true;
}

void tst_frmStartOpt::picture_and_text_follow_the_setting()
{
    QFETCH(QString, stored);
    QFETCH(bool, toolsMenu);
    TemporarySettings settings(stored.isEmpty() ? QMap<QString, QString>{}
                                                : QMap<QString, QString>{{"DIZuduzInterface", stored}});
    RecordingServices services;
    frmStartOpt window;
    ShowAndThen(window, [&] {
        QCOMPARE(window.Image1.Widget()->isVisible(), !toolsMenu);
        QCOMPARE(window.Image2.Widget()->isVisible(), toolsMenu);
        QCOMPARE(window.Label1.Caption(), toolsMenu ? QStringLiteral("Start Quorvane Through The Excel Tools Menu!")
                                                    : QStringLiteral("Start Quorvane Through The Excel Main Toolbar!"));
        QVERIFY(ui::IsTopmost(window.hWnd()));
        QCOMPARE(services.beeps, 1);
        window.Command1.Widget()->setFocus();
        QTest::mouseClick(window.Command1.Widget(), Qt::LeftButton);
    });
    QCOMPARE(services.ends, 1);
}

void tst_frmStartOpt::unreadable_setting_is_a_type_mismatch_naming_it()
{
    TemporarySettings settings({{"DIZuduzInterface", "yes"}});
    RecordingServices services;
    frmStartOpt window;
    window.ShowModal();
    QVERIFY(services.reported.has_value());
    QCOMPARE(services.reported->Number(), 13);
    QVERIFY(services.reported->Description().contains("DIZuduzInterface"));
    QVERIFY(services.reported->Description().contains("\"yes\""));
    QVERIFY(!window.IsLoaded());
    QVERIFY(!window.ClientWidget()->isVisible());
}

void tst_frmStartOpt::ok_escape_and_close_each_end_the_program_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("OK clicked") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("title-bar close") << 2;
}

void tst_frmStartOpt::ok_escape_and_close_each_end_the_program()
{
    QFETCH(int, way);
    TemporarySettings settings;
    RecordingServices services;
    frmStartOpt window;
    ShowAndThen(window, [&] {
        QWidget* ok = window.Command1.Widget();
        ok->setFocus();
        if (way == 0)
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(ok, Qt::Key_Escape);
        else
            window.ClientWidget()->close();
    });
    QVERIFY(!window.ClientWidget()->isVisible());
    QVERIFY(!window.IsLoaded());
    // OK ends the program itself; after the close button, Main ends it.
    QCOMPARE(services.ends, way == 2 ? 0 : 1);
}

void tst_frmStartOpt::layout()
{
    TemporarySettings settings;
    RecordingServices services;
    frmStartOpt window;
    const QWidget* w = window.ClientWidget();
    QCOMPARE(w->size(), QSize(397, 350));  // 5955 x 5250 twips
    QCOMPARE(window.Caption(), QString());
    QCOMPARE(window.Image1.Widget()->geometry(), QRect(0, 0, 396, 258));
    QCOMPARE(window.Image2.Widget()->geometry(), window.Image1.Widget()->geometry());
    QCOMPARE(window.Label1.Widget()->geometry(), QRect(8, 267, 377, 52));
    QCOMPARE(window.Command1.Widget()->geometry(), QRect(166, 320, 65, 21));
    QCOMPARE(window.Command1.Caption(), QStringLiteral("OK"));
    QVERIFY(window.Command1.Cancel());
    QCOMPARE(window.Label1.TabIndex(), 0);
    QCOMPARE(window.Command1.TabIndex(), 1);
    QCOMPARE(window.Label1.FontObject(), (ui::Font{"Tahoma", 14.25, true, false}));

    // No icon: not even the program's own, which the application shows by default.
    QPixmap programIcon(16, 16);
    programIcon.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(programIcon));
    QCOMPARE(window.ClientWidget()->windowIcon().pixmap(16).toImage().pixelColor(8, 8).alpha(), 0);
    QApplication::setWindowIcon(QIcon());
}

QTEST_MAIN(tst_frmStartOpt)
#include "tst_frmStartOpt.moc"
