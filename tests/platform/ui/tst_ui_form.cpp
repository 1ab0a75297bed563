// The form: client size, caption, TextWidth, loading and unloading around ShowModal, the
// title-bar close, run-time errors escaping event handlers, and keeping it on top.
#include "tests/support/RecordingServices.h"
#include "TestForm.h"

#include "platform/ui/Topmost.h"

#include <QFontMetricsF>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {
// Runs ShowModal with `drive` called once the window is up; a form that is still loaded
// a few seconds later is unloaded, so a fault shows as a failure and not as a hang.
bool ShowModalDriven(TestForm& form, const std::function<void()>& drive)
{
    bool timedOut = false;
    QTimer::singleShot(0, &form, [&form, drive] {
        QVERIFY(QTest::qWaitForWindowExposed(form.ClientWidget()));
        drive();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &form, [&form, &timedOut] {
        timedOut = true;
        form.CancelUnload = false;
        form.Unload();
    });
    watchdog.start(5000);
    form.ShowModal();
    return !timedOut;
}
}  // namespace

class FormTest : public QObject {
    Q_OBJECT
private slots:
    void clientSizeAndCaption();
    void textWidthInTheFormsFontAndScale();
    void showModalLoadsAndTheTitleBarCloseUnloads();
    void unloadCancelKeepsTheFormOpen();
    void unloadInFormLoadShowsNothing();
    void errorEscapingAHandlerIsReported_data();
    void errorEscapingAHandlerIsReported();
    void topmost();

private:
    RecordingServices services_;
};

void FormTest::clientSizeAndCaption()
{
    TestForm form;
    form.setClientSize(6000, 3015);
    form.setCaption(QStringLiteral("Start options"));

    QCOMPARE(form.ClientWidget()->size(), QSize(400, 201));
    QCOMPARE(form.ScaleWidth(), 6000.0);
    QCOMPARE(form.ScaleHeight(), 3015.0);
    QCOMPARE(form.Caption(), QStringLiteral("Start options"));
    QVERIFY(form.ShowAndActivate());
    QCOMPARE(form.ClientWidget()->windowTitle(), QStringLiteral("Start options"));
    QCOMPARE(form.ClientWidget()->size(), QSize(400, 201));
}

void FormTest::textWidthInTheFormsFontAndScale()
{
    TestForm form;
    const QString text = QStringLiteral("Custom field 12");
    const double pixels = QFontMetricsF(form.ClientWidget()->font()).horizontalAdvance(text);
    QVERIFY(pixels > 0);

    QCOMPARE(form.TextWidth(text), pixels * 15);
    QCOMPARE(form.TextWidth(QString()), 0.0);
    form.setScaleMode(ui::vbPixels);
    QCOMPARE(form.TextWidth(text), pixels);

    // A scalable font, so that twice the size is about twice as wide.
    form.setFont(ui::Font{QStringLiteral("Tahoma"), 8.25});
    const double small = form.TextWidth(text);
    form.setFont(ui::Font{QStringLiteral("Tahoma"), 16.5});
    QVERIFY(form.TextWidth(text) > small * 1.5);
    QCOMPARE(form.TextWidth(text), QFontMetricsF(form.ClientWidget()->font()).horizontalAdvance(text));
}

void FormTest::showModalLoadsAndTheTitleBarCloseUnloads()
{
    TestForm form;
    QStringList seenWhileShown;
    bool visibleInLoad = true;
    form.OnLoad = [&] { visibleInLoad = form.ClientWidget()->isVisible(); };

    QVERIFY(ShowModalDriven(form, [&] {
        seenWhileShown = form.Log;
        QVERIFY(form.IsLoaded());
        QVERIFY(form.ClientWidget()->isVisible());
        form.ClientWidget()->close();  // the title bar's close button
    }));

    QVERIFY(!visibleInLoad);
    QCOMPARE(seenWhileShown, QStringList{"Form_Load"});
    QCOMPARE(form.Log, (QStringList{"Form_Load", "Form_Unload"}));
    QVERIFY(!form.IsLoaded());
    QVERIFY(!form.ClientWidget()->isVisible());
}

void FormTest::unloadCancelKeepsTheFormOpen()
{
    TestForm form;
    form.CancelUnload = true;
    bool stayedOpen = false;

    QVERIFY(ShowModalDriven(form, [&] {
        form.ClientWidget()->close();
        stayedOpen = form.IsLoaded() && form.ClientWidget()->isVisible();
        form.CancelUnload = false;
        form.ClientWidget()->close();
    }));

    QVERIFY(stayedOpen);
    QCOMPARE(form.Log, (QStringList{"Form_Load", "Form_Unload", "Form_Unload"}));
    QVERIFY(!form.IsLoaded());
}

void FormTest::unloadInFormLoadShowsNothing()
{
    TestForm form;
    form.OnLoad = [&form] { form.Unload(); };
    bool everShown = false;
    QTimer probe;
    connect(&probe, &QTimer::timeout, &form, [&] { everShown = everShown || form.ClientWidget()->isVisible(); });
    probe.start(0);

    QVERIFY(ShowModalDriven(form, [] {}));

    QVERIFY(!everShown);
    QCOMPARE(form.Log, (QStringList{"Form_Load", "Form_Unload"}));
}

void FormTest::errorEscapingAHandlerIsReported_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("button Click by mouse") << "Click";
    QTest::newRow("text box KeyPress") << "KeyPress";
    QTest::newRow("text box LostFocus") << "LostFocus";
    QTest::newRow("Form_Load") << "Form_Load";
}

void FormTest::errorEscapingAHandlerIsReported()
{
    QFETCH(QString, event);
    services_.reportedNumbers.clear();
    TestForm form;
    const auto fail = [] { sys::Raise(sys::RuntimeError::TypeMismatch); };
    if (event == "Click")
        connect(&form.cmdOK, &ui::Control::Click, &form, fail);
    else if (event == "KeyPress")
        connect(&form.Text1, &ui::Control::KeyPress, &form, [fail](std::int16_t&) { fail(); });
    else if (event == "LostFocus")
        connect(&form.Text1, &ui::Control::LostFocus, &form, fail);
    else
        form.OnLoad = fail;

    QVERIFY(ShowModalDriven(form, [&] {
        if (event != "Form_Load") {
            QVERIFY(form.FocusAndClearLog(form.Text1));
            if (event == "KeyPress")
                QTest::keyClick(form.Text1.Widget(), Qt::Key_A);
            else
                QTest::mouseClick(form.cmdOK.Widget(), Qt::LeftButton);
        }
        form.ClientWidget()->close();
    }));

    QCOMPARE(services_.reportedNumbers, QList<int>{sys::RuntimeError::TypeMismatch});
    QVERIFY(!form.IsLoaded());
}

void FormTest::topmost()
{
    TestForm form;
    QVERIFY(form.ShowAndActivate());
    const std::uint32_t hWnd = form.hWnd();
    const QRect geometry = form.ClientWidget()->geometry();
    QVERIFY(!ui::IsTopmost(hWnd));

    QVERIFY(ui::SetWindowPos(hWnd, ui::HWND_TOPMOST, 0, 0, 0, 0, ui::SWP_NOMOVE | ui::SWP_NOSIZE));

    QVERIFY(ui::IsTopmost(hWnd));
    QCOMPARE(form.hWnd(), hWnd);
    QVERIFY(form.ClientWidget()->isVisible());
    QCOMPARE(form.ClientWidget()->geometry(), geometry);
    QVERIFY(!ui::SetWindowPos(hWnd + 1000, ui::HWND_TOPMOST, 0, 0, 0, 0, ui::SWP_NOMOVE | ui::SWP_NOSIZE));
}

QTEST_MAIN(FormTest)
#include "tst_ui_form.moc"
