// The Controls collection and control arrays: adding, finding, removing and enumerating
// the controls of a form, and the TabStop of controls that have none.
#include "ErrorNumber.h"
#include "TestForm.h"

#include "platform/ui/ControlArray.h"
#include "platform/ui/Image.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"

#include <QPointer>
#include <QTest>

namespace {
QStringList NamesOf(const ui::ControlCollection& controls)
{
    QStringList names;
    for (const ui::Control* c : controls)
        names << c->Name() + (c->IsArrayMember() ? QStringLiteral("(%1)").arg(c->Index()) : QString());
    return names;
}

const int NameInUse = sys::RuntimeError::NameInUse;
}  // namespace

class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void addWithAFreeName_data();
    void addWithAFreeName();
    void addWithATakenName_data();
    void addWithATakenName();
    void addOfAnUnknownKindFails();
    void controlArrayLookUp();
    void controlArrayMembersAddedOutOfOrder();
    void indexOfAPlainControlFails();
    void removeTakesTheControlAndItsWidget();
    void removeOfAControlArrayTakesEveryMember();
    void removeOfAnUnknownNameFails();
    void countAndEnumerationFollowAddsAndRemoves();
    void removeOfAPictureBoxTakesTheControlsInside();
    void removeInsideTheControlsOwnKeyEvent();
    void removeOfTheFocusedControlRaisesNoEventOfIt();
    void tabStopOfAControlWithoutOne_data();
    void tabStopOfAControlWithoutOne();
};

void ControlsTest::addWithAFreeName_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typeName");
    QTest::newRow("text box") << "VB.TextBox" << "TextBox";
    QTest::newRow("label") << "VB.Label" << "Label";
    QTest::newRow("command button") << "VB.CommandButton" << "CommandButton";
    QTest::newRow("image") << "VB.Image" << "Image";
    QTest::newRow("picture box") << "VB.PictureBox" << "PictureBox";
    QTest::newRow("option button, any letter case") << "vb.optionbutton" << "OptionButton";
}

void ControlsTest::addWithAFreeName()
{
    QFETCH(QString, kind);
    QFETCH(QString, typeName);
    TestForm form;
    const int before = form.Controls().Count();

    ui::Control& added = form.Controls().Add(kind, QStringLiteral("ctlNew"));

    QCOMPARE(added.TypeName(), typeName);
    QCOMPARE(added.Name(), QStringLiteral("ctlNew"));
    QCOMPARE(form.Controls().Count(), before + 1);
    QCOMPARE(&form.Controls().Item(QStringLiteral("ctlNew")), &added);
    QCOMPARE(&form.Controls().Item(QStringLiteral("CTLNEW")), &added);  // names ignore letter case
    QCOMPARE(added.Widget()->parentWidget(), form.ClientWidget());
}

void ControlsTest::addWithATakenName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("a control's name") << "Text2" << -1;
    QTest::newRow("in another letter case") << "TEXT2" << -1;
    QTest::newRow("a plain control's name as an array") << "Text2" << 0;
    QTest::newRow("an array's name without an index") << "optChoice" << -1;
    QTest::newRow("an index the array already has") << "optChoice" << 1;
}

void ControlsTest::addWithATakenName()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    TestForm form;
    form.Controls().Add<ui::OptionButton>(QStringLiteral("optChoice"), nullptr, 0);
    form.Controls().Add<ui::OptionButton>(QStringLiteral("optChoice"), nullptr, 1);
    const QStringList before = NamesOf(form.Controls());

    QCOMPARE(ErrorNumberOf([&] { form.Controls().Add(QStringLiteral("VB.OptionButton"), name, nullptr, index); }),
             NameInUse);

    QCOMPARE(NamesOf(form.Controls()), before);
}

void ControlsTest::addOfAnUnknownKindFails()
{
    TestForm form;
    const int before = form.Controls().Count();
    QVERIFY(ErrorNumberOf([&] { form.Controls().Add(QStringLiteral("VB.NoSuchControl"), QStringLiteral("x")); }) != 0);
    QCOMPARE(form.Controls().Count(), before);
    QVERIFY(!form.Controls().Find(QStringLiteral("x")));
}

void ControlsTest::controlArrayLookUp()
{
    TestForm form;
    auto& first = form.Controls().Add<ui::OptionButton>(QStringLiteral("optChoice"), nullptr, 0);
    auto& second = form.Controls().Add(QStringLiteral("VB.OptionButton"), QStringLiteral("optChoice"), nullptr, 1);

    ui::FormObject& found = form.Controls().Item(QStringLiteral("OPTCHOICE"));
    QCOMPARE(found.TypeName(), QStringLiteral("Object"));
    auto* array = qobject_cast<ui::ControlArray*>(&found);
    QVERIFY(array);
    QCOMPARE(array->Count(), 2);
    QCOMPARE(&array->Item(0), &first);
    QCOMPARE(&array->Item(1), &second);
    QCOMPARE(second.Index(), 1);
    QCOMPARE(second.TypeName(), QStringLiteral("OptionButton"));
    QCOMPARE(ErrorNumberOf([&] { array->Item(2); }), sys::RuntimeError::ControlArrayElementMissing);
}

void ControlsTest::controlArrayMembersAddedOutOfOrder()
{
    TestForm form;
    form.Controls().Add<ui::OptionButton>(QStringLiteral("opt"), nullptr, 5);
    form.Controls().Add<ui::OptionButton>(QStringLiteral("opt"), nullptr, 2);
    form.Controls().Add<ui::OptionButton>(QStringLiteral("opt"), nullptr, 9);

    auto& array = static_cast<ui::ControlArray&>(form.Controls().Item(QStringLiteral("opt")));
    QCOMPARE(array.LBound(), 2);
    QCOMPARE(array.UBound(), 9);
    QCOMPARE(array.Item(5).Index(), 5);
    QCOMPARE(ErrorNumberOf([&] { array.Item(3); }), sys::RuntimeError::ControlArrayElementMissing);
}

void ControlsTest::indexOfAPlainControlFails()
{
    TestForm form;
    QVERIFY(!form.Text1.IsArrayMember());
    QCOMPARE(ErrorNumberOf([&] { form.Text1.Index(); }), sys::RuntimeError::NotAnArray);
}

void ControlsTest::removeTakesTheControlAndItsWidget()
{
    TestForm form;
    const int before = form.Controls().Count();
    const QPointer<QWidget> widget = form.Text2.Widget();

    form.Controls().Remove(QStringLiteral("text2"));

    QCOMPARE(form.Controls().Count(), before - 1);
    QVERIFY(!form.Controls().Find(QStringLiteral("Text2")));
    QCOMPARE(ErrorNumberOf([&] { form.Controls().Item(QStringLiteral("Text2")); }), sys::RuntimeError::ControlNotFound);
    QTRY_VERIFY(!widget);
    // The name is free again.
    form.Controls().Add(QStringLiteral("VB.TextBox"), QStringLiteral("Text2"));
    QCOMPARE(form.Controls().Count(), before);
}

void ControlsTest::removeOfAControlArrayTakesEveryMember()
{
    TestForm form;
    const int before = form.Controls().Count();
    form.Controls().Add<ui::OptionButton>(QStringLiteral("opt"), nullptr, 0);
    form.Controls().Add<ui::OptionButton>(QStringLiteral("opt"), nullptr, 1);

    form.Controls().Remove(QStringLiteral("opt"));

    QCOMPARE(form.Controls().Count(), before);
    QVERIFY(!form.Controls().Find(QStringLiteral("opt")));
    // A new array of that name starts empty.
    form.Controls().Add<ui::OptionButton>(QStringLiteral("opt"), nullptr, 1);
    QCOMPARE(static_cast<ui::ControlArray&>(form.Controls().Item(QStringLiteral("opt"))).Count(), 1);
}

void ControlsTest::removeOfAnUnknownNameFails()
{
    TestForm form;
    const QStringList before = NamesOf(form.Controls());
    QCOMPARE(ErrorNumberOf([&] { form.Controls().Remove(QStringLiteral("NoSuchControl")); }),
             sys::RuntimeError::ControlNotFound);
    QCOMPARE(NamesOf(form.Controls()), before);
}

void ControlsTest::countAndEnumerationFollowAddsAndRemoves()
{
    TestForm form;
    QCOMPARE(NamesOf(form.Controls()),
             (QStringList{"Text1", "Text2", "cmdOK", "cmdCancel", "Label1"}));

    form.Controls().Add(QStringLiteral("VB.Label"), QStringLiteral("lblA"));
    form.Controls().Add<ui::OptionButton>(QStringLiteral("opt"), nullptr, 1);
    form.Controls().Add<ui::OptionButton>(QStringLiteral("opt"), nullptr, 0);
    form.Controls().Remove(QStringLiteral("Text2"));
    form.Controls().Remove(QStringLiteral("cmdOK"));
    form.Controls().Add(QStringLiteral("VB.TextBox"), QStringLiteral("Text2"));

    const QStringList expected{"Text1", "cmdCancel", "Label1", "lblA", "opt(1)", "opt(0)", "Text2"};
    QCOMPARE(NamesOf(form.Controls()), expected);
    QCOMPARE(form.Controls().Count(), int(expected.size()));
    QCOMPARE(int(form.Controls().All().size()), int(expected.size()));
    // The tab order is renumbered without gaps.
    const auto& tabOrder = form.Controls().TabOrder();
    for (std::size_t i = 0; i < tabOrder.size(); ++i)
        QCOMPARE(tabOrder[i]->TabIndex(), int(i));
}

void ControlsTest::removeOfAPictureBoxTakesTheControlsInside()
{
    TestForm form;
    const int before = form.Controls().Count();
    auto& picture = form.Controls().Add<ui::PictureBox>(QStringLiteral("Picture1"));
    auto& inner = form.Controls().Add<ui::PictureBox>(QStringLiteral("Picture2"), &picture);
    form.Controls().Add(QStringLiteral("VB.TextBox"), QStringLiteral("txtInside"), &inner);

    form.Controls().Remove(QStringLiteral("Picture1"));

    QCOMPARE(form.Controls().Count(), before);
    QVERIFY(!form.Controls().Find(QStringLiteral("Picture2")));
    QVERIFY(!form.Controls().Find(QStringLiteral("txtInside")));
}

void ControlsTest::removeInsideTheControlsOwnKeyEvent()
{
    TestForm form;
    QVERIFY(form.ShowAndActivate());
    auto& added = form.Controls().Add<ui::TextBox>(QStringLiteral("txtGone"));
    connect(&added, &ui::Control::KeyDown, &form,
            [&form](std::int16_t&, std::int16_t) { form.Controls().Remove(QStringLiteral("txtGone")); });
    QVERIFY(form.FocusAndClearLog(added));
    const QPointer<QWidget> widget = added.Widget();

    QTest::keyClick(widget, Qt::Key_A);

    QVERIFY(!form.Controls().Find(QStringLiteral("txtGone")));
    QTRY_VERIFY(!widget);
}

void ControlsTest::removeOfTheFocusedControlRaisesNoEventOfIt()
{
    TestForm form;
    QVERIFY(form.ShowAndActivate());
    QVERIFY(form.FocusAndClearLog(form.Text2));

    // A handler of the control that is going would see it half destroyed.
    form.Controls().Remove(QStringLiteral("Text2"));

    QVERIFY(!form.Log.contains(QStringLiteral("Text2_LostFocus")));
}

void ControlsTest::tabStopOfAControlWithoutOne_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    QTest::newRow("label") << "VB.Label" << int(sys::RuntimeError::NotSupported);
    QTest::newRow("image") << "VB.Image" << int(sys::RuntimeError::NotSupported);
    QTest::newRow("text box") << "VB.TextBox" << 0;
    QTest::newRow("command button") << "VB.CommandButton" << 0;
}

void ControlsTest::tabStopOfAControlWithoutOne()
{
    QFETCH(QString, kind);
    QFETCH(int, error);
    TestForm form;
    ui::Control& c = form.Controls().Add(kind, QStringLiteral("ctl"));
    QCOMPARE(ErrorNumberOf([&] { c.TabStop(); }), error);
    QCOMPARE(ErrorNumberOf([&] { c.setTabStop(false); }), error);
}

QTEST_MAIN(ControlsTest)
#include "tst_ui_controls.moc"
