// The Controls collection and control arrays: adding, finding, removing and enumerating
// the controls of a form, and the TabStop of controls that have none.
#include "ErrorNumber.h"
#include "TestForm.h"
#include "UiOutput.h"

#include "platform/system/Text.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Image.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/Doctest.h"
#include "tests/support/Driver.h"
#include "tests/support/RecordingServices.h"

namespace {
// Lists names in enumeration order, writing an array member as name(index), e.g. "opt(1)", so a
// test can compare a whole collection, order included, in one check.
std::vector<std::u16string> NamesOf(const ui::ControlCollection& controls)
{
    std::vector<std::u16string> names;
    for (const ui::Control* c : controls)
        names.push_back(c->Name() + (c->IsArrayMember() ? u"(" + sys::Number(c->Index()) + u")" : u""));
    return names;
}

// A name that finds a single control rather than an array makes the reference cast throw
// std::bad_cast.
ui::ControlArray& ArrayNamed(ui::Form& form, const std::u16string& name)
{
    return dynamic_cast<ui::ControlArray&>(form.Controls().Item(name));
}

const int NameInUse = sys::RuntimeError::NameInUse;
}  // namespace

TEST_CASE("Add with a free name makes a control of that kind in the form's client area")
{
    struct Case {
        std::u16string kind;
        std::u16string typeName;
    };
    // The kind is the "VB." class name, while TypeName reports the name without that prefix.
    const std::vector<Case> cases = {
        {u"VB.TextBox", u"TextBox"},
        {u"VB.Label", u"Label"},
        {u"VB.CommandButton", u"CommandButton"},
        {u"VB.Image", u"Image"},
        {u"VB.PictureBox", u"PictureBox"},
        {u"vb.optionbutton", u"OptionButton"},  // any letter case
    };
    RecordingServices services;
    for (const Case& c : cases) {
        CAPTURE(c.kind);
        TestForm form;
        // Both counts are taken before Add, so the checks measure only what this one Add changed.
        const int before = form.Controls().Count();
        const int windowsBefore = drive::NativeWindowCount(form);

        ui::Control& added = form.Controls().Add(c.kind, u"ctlNew");

        CHECK(added.TypeName() == c.typeName);
        CHECK(added.Name() == u"ctlNew");
        CHECK(form.Controls().Count() == before + 1);
        CHECK(&form.Controls().Item(u"ctlNew") == &added);
        CHECK(&form.Controls().Item(u"CTLNEW") == &added);  // names ignore letter case
        // Its native window sits in the form's client area, placed in the form's scale.
        CHECK(drive::NativeWindowCount(form) > windowsBefore);
        // Given in twips; the expected rect implies 15 twips per pixel, as 300/15=20, 450/15=30,
        // 1500/15=100, 300/15=20.
        added.Move(300, 450, 1500, 300);
        CHECK(drive::NativeBounds(added) == ui::PixelRect{20, 30, 100, 20});
        // The position relative to the form agrees with the native bounds because the control's
        // parent is the form's client area.
        CHECK(drive::NativeBoundsInForm(added) == ui::PixelRect{20, 30, 100, 20});
    }
}

TEST_CASE("A control added covers those added before it, until ZOrder puts it behind them")
{
    RecordingServices services;
    for (const std::u16string kind :
         {u"VB.TextBox", u"VB.Label", u"VB.CommandButton", u"VB.Image", u"VB.PictureBox", u"VB.OptionButton"}) {
        CAPTURE(kind);
        TestForm form;
        // The same label lies under every kind, another label included.
        ui::Control& under = form.Controls().Add(u"VB.Label", u"lblUnder");
        ui::Control& added = form.Controls().Add(kind, u"ctlNew");
        under.Move(300, 450, 1500, 300);
        added.Move(300, 450, 1500, 300);
        CHECK(drive::NativeInFront(added, under));
        // ZOrder(1) sends the control to the back and ZOrder(0) brings it to the front, as the two
        // checks that follow show.
        added.ZOrder(1);
        CHECK(drive::NativeInFront(under, added));
        added.ZOrder(0);
        CHECK(drive::NativeInFront(added, under));
        // Put behind before it has a place, a control stays behind once it has one.
        ui::Control& behind = form.Controls().Add(kind, u"ctlBehind");
        // ZOrder comes before Move here, so the back position has to survive the later placing of
        // the control.
        behind.ZOrder(1);
        behind.Move(300, 450, 1500, 300);
        CHECK(drive::NativeInFront(under, behind));
        CHECK(drive::NativeInFront(added, behind));
    }
}

TEST_CASE("Add with a name the form uses fails and changes nothing")
{
    struct Case {
        const char* what;
        std::u16string name;
        int index;
    };
    // An index of -1 asks for a plain control; 0 or more asks for an array member at that index.
    const std::vector<Case> cases = {
        {"a control's name", u"Text2", -1},
        {"in another letter case", u"TEXT2", -1},
        {"a plain control's name as an array", u"Text2", 0},
        {"an array's name without an index", u"optChoice", -1},
        {"an index the array already has", u"optChoice", 1},
    };
    RecordingServices services;
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        TestForm form;
        // Two members make optChoice an array, so the last two cases meet an existing array rather
        // than a plain control.
        form.Controls().Add<ui::OptionButton>(u"optChoice", nullptr, 0);
        form.Controls().Add<ui::OptionButton>(u"optChoice", nullptr, 1);
        // The names taken before the failing Add, so the check after it shows nothing was left
        // behind, not even a half-made member.
        const std::vector<std::u16string> before = NamesOf(form.Controls());

        CHECK(ErrorNumberOf([&] { form.Controls().Add(u"VB.OptionButton", c.name, nullptr, c.index); }) == NameInUse);

        CHECK(NamesOf(form.Controls()) == before);
    }
}

TEST_CASE("Add of an unknown kind fails and adds nothing")
{
    RecordingServices services;
    TestForm form;
    const int before = form.Controls().Count();
    // Any nonzero number passes: only that this Add fails is checked, not which error it raises.
    CHECK(ErrorNumberOf([&] { form.Controls().Add(u"VB.NoSuchControl", u"x"); }) != 0);
    CHECK(form.Controls().Count() == before);
    // Find answers with a null result instead of raising, which lets it show the name stayed
    // unused.
    CHECK_FALSE(form.Controls().Find(u"x"));
}

TEST_CASE("A name several controls share looks up their control array")
{
    RecordingServices services;
    TestForm form;
    // One member is added by type and one by kind string, so both ways of adding must join the
    // same array.
    auto& first = form.Controls().Add<ui::OptionButton>(u"optChoice", nullptr, 0);
    auto& second = form.Controls().Add(u"VB.OptionButton", u"optChoice", nullptr, 1);

    ui::FormObject& found = form.Controls().Item(u"OPTCHOICE");
    // The array reports "Object" as its TypeName, while each member keeps its own, e.g.
    // "OptionButton".
    CHECK(found.TypeName() == u"Object");
    auto* array = dynamic_cast<ui::ControlArray*>(&found);
    REQUIRE(array);
    CHECK(array->Count() == 2);
    CHECK(&array->Item(0) == &first);
    CHECK(&array->Item(1) == &second);
    CHECK(second.Index() == 1);
    CHECK(second.TypeName() == u"OptionButton");
    // The members have indexes 0 and 1, so 2 lies past the end.
    CHECK(ErrorNumberOf([&] { array->Item(2); }) == sys::RuntimeError::ControlArrayElementMissing);
}

TEST_CASE("Control array members added out of order are kept in Index order")
{
    RecordingServices services;
    TestForm form;
    // Added as 5, 2, 9; LBound and UBound come from the lowest and highest index, not from the
    // order of adding.
    form.Controls().Add<ui::OptionButton>(u"opt", nullptr, 5);
    form.Controls().Add<ui::OptionButton>(u"opt", nullptr, 2);
    form.Controls().Add<ui::OptionButton>(u"opt", nullptr, 9);

    ui::ControlArray& array = ArrayNamed(form, u"opt");
    CHECK(array.LBound() == 2);
    CHECK(array.UBound() == 9);
    CHECK(array.Item(5).Index() == 5);
    // Index 3 lies between LBound 2 and UBound 9 but was never added: a gap in the array is an
    // error, not an empty slot.
    CHECK(ErrorNumberOf([&] { array.Item(3); }) == sys::RuntimeError::ControlArrayElementMissing);
}

TEST_CASE("Index of a control outside any array fails")
{
    RecordingServices services;
    TestForm form;
    CHECK_FALSE(form.Text1.IsArrayMember());
    // A control outside any array has no Index to read, so asking for it raises NotAnArray instead
    // of returning a default.
    CHECK(ErrorNumberOf([&] { form.Text1.Index(); }) == sys::RuntimeError::NotAnArray);
}

TEST_CASE("Remove takes the control and its native window, and frees the name")
{
    RecordingServices services;
    TestForm form;
    // Shown first so the controls have native windows whose count can later drop.
    REQUIRE(form.ShowAndActivate());
    const int before = form.Controls().Count();
    const int windowsBefore = drive::NativeWindowCount(form);
    // Taken before Remove so the checks can see the control itself destroyed, not only unlisted.
    const ui::WeakRef<ui::Control> text2(&form.Text2);
    int gone = 0;
    form.Text2.Gone.Connect([&] {
        ++gone;
        CHECK_FALSE(text2);  // a WeakRef reads null by the time Gone is raised
    });

    // Written in lower case on purpose: Remove finds names regardless of letter case.
    form.Controls().Remove(u"text2");

    CHECK_FALSE(text2);
    CHECK(gone == 1);
    CHECK(form.Controls().Count() == before - 1);
    CHECK_FALSE(form.Controls().Find(u"Text2"));
    CHECK(ErrorNumberOf([&] { form.Controls().Item(u"Text2"); }) == sys::RuntimeError::ControlNotFound);
    // Waited for, because the native window may disappear only once pending events have been
    // processed.
    CHECK(drive::WaitFor([&] { return drive::NativeWindowCount(form) < windowsBefore; }));
    // The name is free again.
    form.Controls().Add(u"VB.TextBox", u"Text2");
    CHECK(form.Controls().Count() == before);
}

TEST_CASE("Remove of a control array takes every member")
{
    RecordingServices services;
    TestForm form;
    const int before = form.Controls().Count();
    // WeakRefs to a member and to the array show that Remove destroys both, not only takes them
    // out of the list.
    const ui::WeakRef<ui::Control> member(&form.Controls().Add<ui::OptionButton>(u"opt", nullptr, 0));
    form.Controls().Add<ui::OptionButton>(u"opt", nullptr, 1);
    const ui::WeakRef<ui::ControlArray> array(&ArrayNamed(form, u"opt"));

    form.Controls().Remove(u"opt");

    // Count is back to its starting value: neither the members nor the array remain in the
    // collection.
    CHECK(form.Controls().Count() == before);
    CHECK_FALSE(form.Controls().Find(u"opt"));
    CHECK_FALSE(member);
    CHECK_FALSE(array);
    // A new array of that name starts empty.
    form.Controls().Add<ui::OptionButton>(u"opt", nullptr, 1);
    CHECK(ArrayNamed(form, u"opt").Count() == 1);
}

TEST_CASE("Remove of an unknown name fails and removes nothing")
{
    RecordingServices services;
    TestForm form;
    const std::vector<std::u16string> before = NamesOf(form.Controls());
    // The failing Remove is wrapped so its error number can be checked, and the names are compared
    // whole to show the list is untouched.
    CHECK(ErrorNumberOf([&] { form.Controls().Remove(u"NoSuchControl"); }) == sys::RuntimeError::ControlNotFound);
    CHECK(NamesOf(form.Controls()) == before);
}

TEST_CASE("Count, enumeration and tab order follow adds and removes")
{
    RecordingServices services;
    TestForm form;
    using Names = std::vector<std::u16string>;
    // The five controls come in the order the TestForm constructor adds them.
    CHECK(NamesOf(form.Controls()) == Names{u"Text1", u"Text2", u"cmdOK", u"cmdCancel", u"Label1"});

    form.Controls().Add(u"VB.Label", u"lblA");
    form.Controls().Add<ui::OptionButton>(u"opt", nullptr, 1);
    // Index 1 goes in before index 0, and enumeration keeps that order of adding, as the expected
    // list shows with "opt(1)" before "opt(0)".
    form.Controls().Add<ui::OptionButton>(u"opt", nullptr, 0);
    form.Controls().Remove(u"Text2");
    form.Controls().Remove(u"cmdOK");
    // A name added again goes to the end of the order, not back to its old place.
    form.Controls().Add(u"VB.TextBox", u"Text2");

    const Names expected{u"Text1", u"cmdCancel", u"Label1", u"lblA", u"opt(1)", u"opt(0)", u"Text2"};
    CHECK(NamesOf(form.Controls()) == expected);
    CHECK(form.Controls().Count() == int(expected.size()));
    CHECK(form.Controls().All().size() == expected.size());
    // The tab order is renumbered without gaps.
    const auto& tabOrder = form.Controls().TabOrder();
    CHECK(tabOrder.size() == expected.size());
    // After seven adds and two removes, seven controls remain, and each TabIndex must equal its
    // position, 0 to 6.
    for (std::size_t i = 0; i < tabOrder.size(); ++i)
        CHECK(tabOrder[i]->TabIndex() == int(i));
}

TEST_CASE("Remove of a picture box takes the controls inside it")
{
    RecordingServices services;
    TestForm form;
    const int before = form.Controls().Count();
    auto& picture = form.Controls().Add<ui::PictureBox>(u"Picture1");
    // Picture2 sits inside Picture1 and txtInside inside Picture2, so removing Picture1 has to
    // reach two levels down.
    auto& inner = form.Controls().Add<ui::PictureBox>(u"Picture2", &picture);
    const ui::WeakRef<ui::Control> inside(&form.Controls().Add(u"VB.TextBox", u"txtInside", &inner));

    form.Controls().Remove(u"Picture1");

    // Count equals the value from before all three were added, though only Picture1 was named in
    // Remove.
    CHECK(form.Controls().Count() == before);
    CHECK_FALSE(form.Controls().Find(u"Picture2"));
    CHECK_FALSE(form.Controls().Find(u"txtInside"));
    CHECK_FALSE(inside);
}

TEST_CASE("A control removed inside its own key event")
{
    RecordingServices services;
    TestForm form;
    REQUIRE(form.ShowAndActivate());
    auto& added = form.Controls().Add<ui::TextBox>(u"txtGone");
    added.Move(120, 1600, 2400, 315);
    // The handler removes the very control whose KeyDown is being raised.
    added.KeyDown.Connect([&form](std::int16_t&, std::int16_t) { form.Controls().Remove(u"txtGone"); });
    REQUIRE(form.FocusAndClearLog(added));
    const ui::WeakRef<ui::Control> gone(&added);
    const int windowsBefore = drive::NativeWindowCount(form);

    // The key reaches txtGone, whose KeyDown deletes it while the key is still being handled; the
    // checks then need it gone in both the collection and the native windows.
    drive::Key('A');

    CHECK_FALSE(gone);
    CHECK_FALSE(form.Controls().Find(u"txtGone"));
    CHECK(drive::WaitFor([&] { return drive::NativeWindowCount(form) < windowsBefore; }));
}

TEST_CASE("Remove of the focused control raises no event of it")
{
    RecordingServices services;
    TestForm form;
    REQUIRE(form.ShowAndActivate());
    // The focus is on Text2 and the log is empty, so any Text2 line that appears afterward was
    // raised by the removal.
    REQUIRE(form.FocusAndClearLog(form.Text2));

    // A handler of the control that is going would see it half destroyed.
    form.Controls().Remove(u"Text2");
    // Lets queued focus events arrive before the log is read.
    drive::ProcessEvents();

    for (const std::u16string& line : form.Log)
        CHECK(line.rfind(u"Text2_", 0) == std::u16string::npos);
}

TEST_CASE("A GotFocus handler that uses the Controls collection while a focused control is removed")
{
    // Removing the focused control moves the focus on; the control that gets it may look at
    // the collection from its GotFocus, which must find it whole: the control gone, every
    // other one there.
    RecordingServices services;
    TestForm form;
    REQUIRE(form.ShowAndActivate());
    REQUIRE(form.FocusAndClearLog(form.Text2));
    std::vector<std::vector<std::u16string>> seen;
    // Every control gets the handler, because which control receives the focus is left to the
    // backend.
    for (ui::Control* c : form.Controls()) {
        c->GotFocus.Connect([&form, &seen] {
            CHECK_FALSE(form.Controls().Find(u"Text2"));
            std::vector<std::u16string> names = NamesOf(form.Controls());
            // Adding and removing from the handler works too.
            form.Controls().Add(u"VB.Label", u"lblSeen" + sys::Number(int(seen.size())));
            form.Controls().Remove(u"lblSeen" + sys::Number(int(seen.size())));
            seen.push_back(std::move(names));
        });
    }

    form.Controls().Remove(u"Text2");
    drive::ProcessEvents();

    // Text2 is missing and the other four keep their order.
    const std::vector<std::u16string> left{u"Text1", u"cmdOK", u"cmdCancel", u"Label1"};
    CHECK(NamesOf(form.Controls()) == left);
    for (const auto& names : seen)
        CHECK(names == left);
#ifndef _WIN32
    // Qt gives the focus to the next control as the focused one goes.
    CHECK_FALSE(seen.empty());
#endif
}

TEST_CASE("TabStop of a control that has none is a run-time error")
{
    struct Case {
        std::u16string kind;
        int error;
    };
    // An error of 0 means the call succeeds: text boxes and command buttons have a TabStop.
    const std::vector<Case> cases = {
        {u"VB.Label", sys::RuntimeError::NotSupported},
        {u"VB.Image", sys::RuntimeError::NotSupported},
        {u"VB.TextBox", 0},
        {u"VB.CommandButton", 0},
    };
    RecordingServices services;
    for (const Case& c : cases) {
        CAPTURE(c.kind);
        TestForm form;
        ui::Control& control = form.Controls().Add(c.kind, u"ctl");
        // Reading the TabStop and setting it must both raise the same error, or both succeed.
        CHECK(ErrorNumberOf([&] { control.TabStop(); }) == c.error);
        CHECK(ErrorNumberOf([&] { control.setTabStop(false); }) == c.error);
    }
}
