// The editable grid's own state: a new component's values, the edit box the attach adds
// (its name, place and settings), attaching again and detaching, the border style, the
// form's tab stops taken away while the box is open and given back, and the end of the
// component.
#include "GridHostForm.h"

#include "grid/CEditFlexGrid.h"
#include "tests/support/RecordingServices.h"

#include <QTest>
#include <memory>

namespace {

int ErrorNumberOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const sys::RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

// The stacking position of a control's widget among its container's children: the last
// child is in front.
qsizetype StackPosition(const ui::Control& control)
{
    return control.Widget()->parentWidget()->children().indexOf(control.Widget());
}

// The TabStop of every control of the fixture that has one, in a fixed order: the grid,
// Command1, Option1(0), Option1(2) and the edit box.
QList<bool> TabStops(const GridHostForm& form)
{
    QList<bool> stops{form.MSFlexGrid1.TabStop(), form.Command1.TabStop(), form.Option1_0.TabStop(),
                      form.Option1_2.TabStop()};
    if (ui::TextBox* box = form.EditBox())
        stops << box->TabStop();
    return stops;
}

const QList<bool> OwnTabStops{true, true, true, false, false};
const QList<bool> Suspended{false, false, false, false, false};

// The host form with an enabled component attached to its grid, Tab's behaviour set to
// the code given (0, the code of a new component, suspends nothing).
struct EnabledEditor {
    explicit EnabledEditor(std::int32_t tabCode)
    {
        editor.setFlexGridControl(&form.MSFlexGrid1);
        editor.setEnabled(sys::vbTrue);
        editor.setTabKeyBehaviour(tabCode);
    }
    GridHostForm form;
    CEditFlexGrid editor;
};

}  // namespace

class EditGridAttachTest : public QObject {
    Q_OBJECT
private slots:
    void init() { services = std::make_unique<RecordingServices>(); }
    void cleanup() { QVERIFY2(!services->reported, "no run-time error may reach the top"); }

    void aNewComponentEditsNothingUntilEnabled();
    void theAttachAddsAHiddenStyledBoxInFrontOfTheGrid_data();
    void theAttachAddsAHiddenStyledBoxInFrontOfTheGrid();
    void theBoxTakesTheFirstFreeName_data();
    void theBoxTakesTheFirstFreeName();
    void attachingAgainRemovesTheOldBoxFirst();
    void attachingNoGridDetachesQuietly();
    void editBoxBorderStyle();
    void tabStopsAreSuspendedWhileEditingAndRestoredAtZero();
    void reopeningNeverSavesAClearedTabStop();
    void tabStopsChangedOrAddedWhileSuspended();
    void restoringWithNoGridAttachedKeepsTheTable();
    void tabKeyBehaviourChangesThatRestoreNothing();
    void theEndRemovesAnOpenBoxWithoutWritingIt();

private:
    std::unique_ptr<RecordingServices> services;
};

void EditGridAttachTest::aNewComponentEditsNothingUntilEnabled()
{
    GridHostForm form;
    CEditFlexGrid editor;
    QCOMPARE(editor.Enabled(), sys::vbFalse);
    QCOMPARE(editor.RightClickable(), sys::vbFalse);
    QCOMPARE(editor.RightClickable2(), sys::vbFalse);
    QCOMPARE(editor.TextBackColor(), ui::OleColor(0x80000005));

    editor.setFlexGridControl(&form.MSFlexGrid1);
    QVERIFY(form.ShowAndActivate());
    form.ClickCell(2, 1);
    QVERIFY(!form.EditBox()->Visible());

    // Any non-zero value counts as true, and each property keeps what it was given.
    editor.setEnabled(5);
    QCOMPARE(editor.Enabled(), sys::Boolean(5));
    editor.setRightClickable(sys::vbTrue);
    editor.setRightClickable2(7);
    QCOMPARE(editor.RightClickable(), sys::vbTrue);
    QCOMPARE(editor.RightClickable2(), sys::Boolean(7));
    form.ClickCell(3, 2);
    QVERIFY(form.EditBox()->Visible());
    QCOMPARE(form.EditBox()->Text(), GridHostForm::CellText(3, 2));
}

void EditGridAttachTest::theAttachAddsAHiddenStyledBoxInFrontOfTheGrid_data()
{
    QTest::addColumn<GridHostForm::Place>("place");
    QTest::newRow("grid on the form") << GridHostForm::Place::OnForm;
    QTest::newRow("grid in a picture box") << GridHostForm::Place::InPictureTwips;
}

void EditGridAttachTest::theAttachAddsAHiddenStyledBoxInFrontOfTheGrid()
{
    QFETCH(GridHostForm::Place, place);
    GridHostForm form(10, 5, place);
    const ui::Font gridFont{QStringLiteral("DejaVu Serif"), 14, true};
    form.MSFlexGrid1.setFont(gridFont);
    const int controlsBefore = form.Controls().Count();
    CEditFlexGrid editor;
    editor.setFlexGridControl(&form.MSFlexGrid1);

    QCOMPARE(form.Controls().Count(), controlsBefore + 1);
    ui::TextBox* box = form.EditBox();
    QVERIFY(box);
    QCOMPARE(box->Name(), QStringLiteral("tbFgEdit1"));
    QCOMPARE(&box->Parent(), static_cast<ui::Form*>(&form));
    QCOMPARE(&box->ContainerObject(), &form.MSFlexGrid1.ContainerObject());
    QCOMPARE(box->Widget()->parentWidget(), form.MSFlexGrid1.Widget()->parentWidget());
    QVERIFY(!box->Visible());
    QCOMPARE(box->BorderStyle(), short(0));
    QCOMPARE(box->FontObject(), gridFont);
    QCOMPARE(box->TabStop(), false);
    QCOMPARE(box->MaxLength(), 250);
    QVERIFY(StackPosition(*box) > StackPosition(form.MSFlexGrid1));
}

void EditGridAttachTest::theBoxTakesTheFirstFreeName_data()
{
    QTest::addColumn<QStringList>("namesTaken");
    QTest::addColumn<bool>("anotherComponentFirst");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a free form") << QStringList{} << false << "tbFgEdit1";
    QTest::newRow("a control named tbFgEdit only") << QStringList{"tbFgEdit"} << false << "tbFgEdit1";
    QTest::newRow("a second component on the form") << QStringList{} << true << "tbFgEdit11";
    QTest::newRow("the first two names taken") << QStringList{"tbFgEdit1", "TBFGEDIT11"} << false << "tbFgEdit111";
}

void EditGridAttachTest::theBoxTakesTheFirstFreeName()
{
    QFETCH(QStringList, namesTaken);
    QFETCH(bool, anotherComponentFirst);
    QFETCH(QString, expected);
    GridHostForm form;
    for (const QString& name : namesTaken)
        form.Controls().Add<ui::Label>(name);
    auto& otherGrid = form.Controls().Add<flexgrid::FlexGrid>(QStringLiteral("MSFlexGrid2"));
    CEditFlexGrid other;
    if (anotherComponentFirst)
        other.setFlexGridControl(&otherGrid);

    CEditFlexGrid editor;
    editor.setFlexGridControl(&form.MSFlexGrid1);
    QVERIFY(form.EditBox(expected));
    QVERIFY(!form.Controls().Find(expected + QLatin1Char('1')));

    // The box is the one of this grid: a click on it opens this box over its cell.
    editor.setEnabled(sys::vbTrue);
    QVERIFY(form.ShowAndActivate());
    form.ClickCell(1, 2);
    QVERIFY(form.EditBox(expected)->Visible());
}

void EditGridAttachTest::attachingAgainRemovesTheOldBoxFirst()
{
    GridHostForm form;
    GridHostForm otherForm;
    CEditFlexGrid editor;
    editor.setEnabled(sys::vbTrue);
    editor.setFlexGridControl(&form.MSFlexGrid1);
    const int count = form.Controls().Count();

    // The same grid again: the box goes before the new one comes, so the name is free.
    editor.setFlexGridControl(&form.MSFlexGrid1);
    QCOMPARE(form.Controls().Count(), count);
    QVERIFY(form.EditBox(QStringLiteral("tbFgEdit1")));
    QVERIFY(!form.Controls().Find(QStringLiteral("tbFgEdit11")));

    // Another grid on another form: the old form loses its box, the new one gets "tbFgEdit1".
    editor.setFlexGridControl(&otherForm.MSFlexGrid1);
    QCOMPARE(form.Controls().Count(), count - 1);
    QVERIFY(!form.Controls().Find(QStringLiteral("tbFgEdit1")));
    QVERIFY(otherForm.EditBox(QStringLiteral("tbFgEdit1")));

    // The old grid's events no longer reach the component: clicking it opens nothing on
    // either form.
    QVERIFY(form.ShowAndActivate());
    form.ClickCell(2, 2);
    QVERIFY(!otherForm.EditBox()->Visible());
    QCOMPARE(form.MSFlexGrid1.Row(), 2);
}

void EditGridAttachTest::attachingNoGridDetachesQuietly()
{
    GridHostForm form;
    CEditFlexGrid editor;
    editor.setEnabled(sys::vbTrue);
    editor.setFlexGridControl(&form.MSFlexGrid1);
    const int count = form.Controls().Count();

    editor.setFlexGridControl(nullptr);
    QCOMPARE(form.Controls().Count(), count - 1);
    QVERIFY(!form.Controls().Find(QStringLiteral("tbFgEdit1")));

    // Nothing of the component is left on the grid: clicks, typing and the focus do nothing.
    QVERIFY(form.ShowAndActivate());
    form.ClickCell(2, 2);
    QVERIFY(form.FocusGrid());
    QTest::keyClick(form.MSFlexGrid1.Widget(), Qt::Key_A);
    QCOMPARE(form.Controls().Count(), count - 1);
    QCOMPARE(form.MSFlexGrid1.TextMatrix(2, 2), GridHostForm::CellText(2, 2));

    // Detaching twice, and attaching again afterwards, work as on a new component.
    editor.setFlexGridControl(nullptr);
    editor.setFlexGridControl(&form.MSFlexGrid1);
    QVERIFY(form.EditBox());
}

void EditGridAttachTest::editBoxBorderStyle()
{
    GridHostForm form;
    CEditFlexGrid editor;
    editor.setEditBoxBorderStyle(1);  // kept until a grid is attached
    editor.setFlexGridControl(&form.MSFlexGrid1);
    QCOMPARE(form.EditBox()->BorderStyle(), short(1));

    editor.setEditBoxBorderStyle(0);  // applied to the box at once
    QCOMPARE(form.EditBox()->BorderStyle(), short(0));

    // Too large for the box's 16-bit property: the caller gets the overflow error...
    QCOMPARE(ErrorNumberOf([&] { editor.setEditBoxBorderStyle(40000); }), int(sys::RuntimeError::Overflow));
    // ...a value the box refuses, the box's own error...
    QCOMPARE(ErrorNumberOf([&] { editor.setEditBoxBorderStyle(2); }), int(sys::RuntimeError::InvalidPropertyValue));
    QCOMPARE(form.EditBox()->BorderStyle(), short(0));
    // ...and the value stays stored: the next attach fails that step silently, and the
    // new box keeps the text box's own border.
    QCOMPARE(ErrorNumberOf([&] { editor.setEditBoxBorderStyle(40000); }), int(sys::RuntimeError::Overflow));
    editor.setFlexGridControl(&form.MSFlexGrid1);
    QVERIFY(form.EditBox());
    QCOMPARE(form.EditBox()->BorderStyle(), short(1));
    QCOMPARE(form.EditBox()->MaxLength(), 250);  // the steps after it still ran
    QCOMPARE(form.EditBox()->TabStop(), false);
}

void EditGridAttachTest::tabStopsAreSuspendedWhileEditingAndRestoredAtZero()
{
    EnabledEditor f(1);
    QCOMPARE(TabStops(f.form), OwnTabStops);  // setting the code suspends nothing by itself
    QVERIFY(f.form.ShowAndActivate());

    f.form.ClickCell(1, 1);
    QVERIFY(f.form.EditBox()->Visible());
    QCOMPARE(TabStops(f.form), Suspended);

    f.editor.setTabKeyBehaviour(0);
    QCOMPARE(TabStops(f.form), OwnTabStops);  // each option button gets its own value back
    // The label has no tab stop to save or give back, before or after.
    QCOMPARE(ErrorNumberOf([&] { (void)f.form.Label1.TabStop(); }), int(sys::RuntimeError::NotSupported));

    // The table is empty again: a second 1 -> 0 finds nothing to give back.
    f.form.Command1.setTabStop(false);
    f.editor.setTabKeyBehaviour(1);
    f.editor.setTabKeyBehaviour(0);
    QCOMPARE(f.form.Command1.TabStop(), false);
}

void EditGridAttachTest::reopeningNeverSavesAClearedTabStop()
{
    EnabledEditor f(2);
    QVERIFY(f.form.ShowAndActivate());

    f.form.ClickCell(1, 1);
    f.form.ClickCell(2, 2);
    f.form.ClickCell(3, 1);
    QCOMPARE(TabStops(f.form), Suspended);
    f.editor.setTabKeyBehaviour(0);
    QCOMPARE(TabStops(f.form), OwnTabStops);
}

void EditGridAttachTest::tabStopsChangedOrAddedWhileSuspended()
{
    EnabledEditor f(1);
    QVERIFY(f.form.ShowAndActivate());
    f.form.ClickCell(1, 1);

    // The host turns a tab stop on while they are suspended, and adds a control.
    f.form.Option1_2.setTabStop(true);
    auto& added = f.form.Controls().Add<ui::CommandButton>(QStringLiteral("Command2"));
    QCOMPARE(added.TabStop(), true);  // kept until the box opens again

    f.form.ClickCell(2, 1);
    QCOMPARE(f.form.Option1_2.TabStop(), false);
    QCOMPARE(added.TabStop(), false);

    // The restore gives back what was saved at the last opening: Option1(2) had been
    // given back its own False before that opening saved it.
    f.editor.setTabKeyBehaviour(0);
    QCOMPARE(TabStops(f.form), OwnTabStops);
    QCOMPARE(added.TabStop(), true);
}

void EditGridAttachTest::restoringWithNoGridAttachedKeepsTheTable()
{
    EnabledEditor f(1);
    QVERIFY(f.form.ShowAndActivate());
    f.form.ClickCell(1, 1);
    f.form.Command1.SetFocus();  // commits; the tab stops stay suspended
    QCOMPARE(f.form.MSFlexGrid1.TabStop(), false);

    f.editor.setFlexGridControl(nullptr);
    f.editor.setTabKeyBehaviour(0);  // no grid: nothing is restored, the table is kept
    QCOMPARE(f.form.Command1.TabStop(), false);
    QCOMPARE(f.form.MSFlexGrid1.TabStop(), false);

    f.editor.setFlexGridControl(&f.form.MSFlexGrid1);
    QCOMPARE(f.form.Command1.TabStop(), false);  // attaching restores nothing either
    f.editor.setTabKeyBehaviour(1);
    f.editor.setTabKeyBehaviour(0);
    // Every control but the edit box (a new one, unknown to the table) is back.
    QCOMPARE(f.form.MSFlexGrid1.TabStop(), true);
    QCOMPARE(f.form.Command1.TabStop(), true);
    QCOMPARE(f.form.Option1_0.TabStop(), true);
    QCOMPARE(f.form.Option1_2.TabStop(), false);
    QCOMPARE(f.form.EditBox()->TabStop(), false);
}

void EditGridAttachTest::tabKeyBehaviourChangesThatRestoreNothing()
{
    EnabledEditor f(0);
    QVERIFY(f.form.ShowAndActivate());

    // With code 0 an opening leaves the tab stops alone.
    f.editor.setTabKeyBehaviour(0);
    f.form.ClickCell(1, 1);
    QCOMPARE(TabStops(f.form), OwnTabStops);

    f.editor.setTabKeyBehaviour(1);
    f.form.ClickCell(2, 1);
    f.editor.setTabKeyBehaviour(2);  // one non-zero code to another only stores
    QCOMPARE(TabStops(f.form), Suspended);
    f.editor.setTabKeyBehaviour(-1);
    QCOMPARE(TabStops(f.form), Suspended);
    f.editor.setTabKeyBehaviour(0);
    QCOMPARE(TabStops(f.form), OwnTabStops);
}

void EditGridAttachTest::theEndRemovesAnOpenBoxWithoutWritingIt()
{
    GridHostForm form;
    auto editor = std::make_unique<CEditFlexGrid>();
    editor->setFlexGridControl(&form.MSFlexGrid1);
    editor->setEnabled(sys::vbTrue);
    editor->setTabKeyBehaviour(1);
    QVERIFY(form.ShowAndActivate());
    form.ClickCell(2, 2);
    QTest::keyClicks(form.EditWidget(), QStringLiteral("typed"));
    QVERIFY(form.EditBox()->Widget()->hasFocus());

    editor.reset();
    QVERIFY(!form.Controls().Find(QStringLiteral("tbFgEdit1")));
    QCoreApplication::processEvents();
    QCOMPARE(form.MSFlexGrid1.TextMatrix(2, 2), GridHostForm::CellText(2, 2));
    QCOMPARE(form.Command1.TabStop(), false);
    QCOMPARE(form.MSFlexGrid1.TabStop(), false);

    // A component that never had a grid ends without touching anything.
    const int count = form.Controls().Count();
    { CEditFlexGrid unused; }
    QCOMPARE(form.Controls().Count(), count);
}

QTEST_MAIN(EditGridAttachTest)
#include "tst_editgrid_attach.moc"
