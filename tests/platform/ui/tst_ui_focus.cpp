// Focus between the controls of a form: Tab and Shift+Tab in tab order, the events of a
// focus change and their order, SetFocus, and the Default and Cancel buttons.
#include "ErrorNumber.h"
#include "tests/support/RecordingServices.h"
#include "TestForm.h"

#include <QApplication>
#include <QTest>

namespace {
// The name of the control that has the focus, or "" when none has.
QString FocusedName(const ui::Form& form)
{
    for (const ui::Control* c : form.Controls())
        if (c->HasFocus())
            return c->Name();
    return {};
}

ui::Control& ControlNamed(ui::Form& form, const QString& name)
{
    return static_cast<ui::Control&>(form.Controls().Item(name));
}

// A key as the user presses it: into whatever widget has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}
}  // namespace

class FocusTest : public QObject {
    Q_OBJECT
private slots:
    void tabMovesToTheNextTaker_data();
    void tabMovesToTheNextTaker();
    void tabFollowsTabIndex();
    void tabWithNoOtherTakerReachesTheTextBox_data();
    void tabWithNoOtherTakerReachesTheTextBox();
    void lostFocusComesBeforeGotFocus_data();
    void lostFocusComesBeforeGotFocus();
    void setFocusOnAControlThatCannotTakeItFails_data();
    void setFocusOnAControlThatCannotTakeItFails();
    void enterAndEscapeClickTheDefaultAndCancelButtons_data();
    void enterAndEscapeClickTheDefaultAndCancelButtons();
    void enterOnAFocusedButtonClicksThatButton();
    void mouseClickOnAButton();

private:
    RecordingServices services_;
};

void FocusTest::tabMovesToTheNextTaker_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("noTabStop");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QString>("to");
    const int tab = Qt::Key_Tab;
    const int shift = Qt::ShiftModifier;
    const QStringList none;
    QTest::newRow("Tab") << "Text1" << tab << 0 << none << none << none << "Text2";
    QTest::newRow("Tab to a button") << "Text2" << tab << 0 << none << none << none << "cmdOK";
    QTest::newRow("Tab wraps past the label") << "cmdCancel" << tab << 0 << none << none << none << "Text1";
    QTest::newRow("Tab skips TabStop false") << "Text1" << tab << 0 << QStringList{"Text2", "cmdOK"} << none << none
                                             << "cmdCancel";
    QTest::newRow("Tab skips hidden") << "Text1" << tab << 0 << none << QStringList{"Text2"} << none << "cmdOK";
    QTest::newRow("Tab skips disabled") << "Text1" << tab << 0 << none << none << QStringList{"Text2"} << "cmdOK";
    QTest::newRow("Shift+Tab") << "Text2" << tab << shift << none << none << none << "Text1";
    QTest::newRow("Shift+Tab wraps") << "Text1" << tab << shift << none << none << none << "cmdCancel";
    QTest::newRow("Backtab") << "cmdOK" << int(Qt::Key_Backtab) << shift << none << none << none << "Text2";
    QTest::newRow("Shift+Tab skips TabStop false") << "cmdOK" << tab << shift << QStringList{"Text2"} << none << none
                                                   << "Text1";
}

void FocusTest::tabMovesToTheNextTaker()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, noTabStop);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, disabled);
    QFETCH(QString, to);
    TestForm form;
    for (const QString& name : noTabStop)
        ControlNamed(form, name).setTabStop(false);
    for (const QString& name : hidden)
        ControlNamed(form, name).setVisible(false);
    for (const QString& name : disabled)
        ControlNamed(form, name).setEnabled(false);
    QVERIFY(form.ShowAndActivate());
    QVERIFY(form.FocusAndClearLog(ControlNamed(form, from)));

    Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(FocusedName(form), to);
    // Tab that moved the focus is not a key of either control.
    QCOMPARE(form.Log, (QStringList{from + "_LostFocus", to + "_GotFocus"}));
}

void FocusTest::tabFollowsTabIndex()
{
    TestForm form;
    form.cmdCancel.setTabIndex(0);  // cmdCancel, Text1, Text2, cmdOK, Label1
    QCOMPARE(form.Text1.TabIndex(), 1);
    QVERIFY(form.ShowAndActivate());
    QVERIFY(form.FocusAndClearLog(form.cmdOK));

    Press(Qt::Key_Tab);
    QCOMPARE(FocusedName(form), QStringLiteral("cmdCancel"));
    Press(Qt::Key_Tab);
    QCOMPARE(FocusedName(form), QStringLiteral("Text1"));
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(FocusedName(form), QStringLiteral("cmdCancel"));
}

void FocusTest::tabWithNoOtherTakerReachesTheTextBox_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("Tab") << 0 << QStringList{"Text1_KeyDown 9 0", "Text1_KeyPress 9"};
    QTest::newRow("Shift+Tab") << int(Qt::ShiftModifier) << QStringList{"Text1_KeyDown 9 1", "Text1_KeyPress 9"};
}

void FocusTest::tabWithNoOtherTakerReachesTheTextBox()
{
    QFETCH(int, modifiers);
    QFETCH(QStringList, events);
    TestForm form;
    form.Text2.setTabStop(false);
    form.cmdOK.setTabStop(false);
    form.cmdCancel.setVisible(false);
    QVERIFY(form.ShowAndActivate());
    QVERIFY(form.FocusAndClearLog(form.Text1));

    Press(Qt::Key_Tab, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(form.Log, events);
    QVERIFY(form.Text1.HasFocus());
    QCOMPARE(form.Text1.Text(), QString());
}

void FocusTest::lostFocusComesBeforeGotFocus_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("SetFocus") << false;
    QTest::newRow("mouse click") << true;
}

void FocusTest::lostFocusComesBeforeGotFocus()
{
    QFETCH(bool, byMouse);
    TestForm form;
    QVERIFY(form.ShowAndActivate());
    QVERIFY(form.FocusAndClearLog(form.Text1));
    if (byMouse)
        QTest::mouseClick(form.Text2.Widget(), Qt::LeftButton);
    else
        form.Text2.SetFocus();

    QTRY_VERIFY(form.Text2.HasFocus());
    QCOMPARE(form.Log, (QStringList{"Text1_LostFocus", "Text2_GotFocus"}));
}

void FocusTest::setFocusOnAControlThatCannotTakeItFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("disabled");
    QTest::newRow("label") << "Label1" << false << false;
    QTest::newRow("hidden text box") << "Text2" << true << false;
    QTest::newRow("disabled text box") << "Text2" << false << true;
}

void FocusTest::setFocusOnAControlThatCannotTakeItFails()
{
    QFETCH(QString, name);
    QFETCH(bool, hidden);
    QFETCH(bool, disabled);
    TestForm form;
    ui::Control& target = ControlNamed(form, name);
    target.setVisible(!hidden);
    target.setEnabled(!disabled);
    QVERIFY(form.ShowAndActivate());
    QVERIFY(form.FocusAndClearLog(form.Text1));

    QCOMPARE(ErrorNumberOf([&] { target.SetFocus(); }), sys::RuntimeError::InvalidProcedureCall);
    QVERIFY(form.Text1.HasFocus());
    QCOMPARE(form.Log, QStringList());
}

void FocusTest::enterAndEscapeClickTheDefaultAndCancelButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << "cmdCancel";
    QTest::newRow("Enter") << int(Qt::Key_Return) << "cmdOK";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "cmdOK";
}

void FocusTest::enterAndEscapeClickTheDefaultAndCancelButtons()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    TestForm form;
    QVERIFY(form.ShowAndActivate());
    QVERIFY(form.FocusAndClearLog(form.Text1));

    Press(Qt::Key(key));

    // The click takes the focus first, so the text box is left before the click.
    QCOMPARE(form.Log, (QStringList{"Text1_LostFocus", button + "_GotFocus", button + "_Click"}));
}

void FocusTest::enterOnAFocusedButtonClicksThatButton()
{
    TestForm form;
    QVERIFY(form.ShowAndActivate());
    QVERIFY(form.FocusAndClearLog(form.cmdCancel));
    Press(Qt::Key_Return);
    QCOMPARE(form.Log, QStringList{"cmdCancel_Click"});
}

void FocusTest::mouseClickOnAButton()
{
    TestForm form;
    QVERIFY(form.ShowAndActivate());
    QVERIFY(form.FocusAndClearLog(form.Text1));
    QTest::mouseClick(form.cmdOK.Widget(), Qt::LeftButton);
    QCOMPARE(form.Log, (QStringList{"Text1_LostFocus", "cmdOK_GotFocus", "cmdOK_Click"}));
}

QTEST_MAIN(FocusTest)
#include "tst_ui_focus.moc"
