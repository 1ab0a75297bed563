// Events as the program's handlers see them, and references that notice their object
// going: the rules every control's events and every backend rely on.
#include "TestForm.h"

#include "platform/ui/Event.h"
#include "platform/ui/WeakRef.h"
#include "tests/support/Doctest.h"
#include "tests/support/RecordingServices.h"

#include <memory>
#include <string>
#include <vector>

TEST_CASE("An event calls its handlers in the order they were connected")
{
    ui::Event<> event;
    std::string calls;
    event.Connect([&] { calls += "1"; });
    event.Connect([&] { calls += "2"; });
    event.Connect([&] { calls += "3"; });

    event();
    // Raising twice gives the same sequence twice, so a call does not use up its handlers.
    event();

    CHECK(calls == "123123");
}

TEST_CASE("A reference argument is shared: each handler sees what the one before it left")
{
    ui::Event<std::int16_t&> event;
    std::string seen;
    event.Connect([&](std::int16_t& keyAscii) {
        seen += std::to_string(keyAscii) + " ";
        // The caller's 65 is seen first and set to 66; the second handler sees 66 and sets it to
        // 0, which is what the caller's variable ends with.
        keyAscii = 66;
    });
    event.Connect([&](std::int16_t& keyAscii) {
        seen += std::to_string(keyAscii);
        keyAscii = 0;
    });
    std::int16_t keyAscii = 65;

    event(keyAscii);

    CHECK(seen == "65 66");
    CHECK(keyAscii == 0);
}

TEST_CASE("A handler disconnected by an earlier one is not called; one connected meanwhile waits")
{
    ui::Event<> event;
    std::string calls;
    ui::Connection second;
    event.Connect([&] {
        // Disconnects the second handler before its turn, and connects one that must not run
        // during this same raise.
        calls += "1";
        second.Disconnect();
        event.Connect([&] { calls += "new"; });
    });
    second = event.Connect([&] { calls += "2"; });
    event.Connect([&] { calls += "3"; });

    event();
    // "13": handler 2 was disconnected, and the one connected during the raise waits for the next
    // raise.
    CHECK(calls == "13");
    CHECK_FALSE(second.Connected());

    calls.clear();
    event();
    // On the second raise the handler connected earlier runs last, after 1 and 3, while 2 stays
    // out.
    CHECK(calls == "13new");
}

TEST_CASE("A handler may disconnect itself while it runs")
{
    ui::Event<> event;
    int calls = 0;
    ui::Connection self;
    self = event.Connect([&] {
        ++calls;
        // Disconnects from inside its own call, so the second raise finds no handler and calls
        // stays at 1.
        self.Disconnect();
    });

    event();
    event();

    CHECK(calls == 1);
    CHECK_FALSE(event.HasHandlers());
}

TEST_CASE("Disconnecting after the event's owner has gone is safe")
{
    ui::Connection connection;
    {
        ui::Event<> event;
        connection = event.Connect([] {});
        CHECK(connection.Connected());
    }
    // Destroying the event ended the connection, so Connected turns false with no Disconnect
    // called.
    CHECK_FALSE(connection.Connected());
    // Disconnect is called twice to show that a repeat does nothing.
    connection.Disconnect();
    connection.Disconnect();
    CHECK_FALSE(connection.Connected());
    // A connection that was never made disconnects too.
    ui::Connection none;
    none.Disconnect();
    CHECK_FALSE(none.Connected());
}

TEST_CASE("An event whose owner is destroyed by one of its handlers calls no further handler")
{
    struct Owner {
        ui::Event<int> Changed;
    };
    auto owner = std::make_unique<Owner>();
    std::string calls;
    ui::Connection later;
    owner->Changed.Connect([&](int value) {
        calls += std::to_string(value);
        // Destroys the Owner, and with it the Changed event that is running this very handler.
        owner.reset();
        // Its other handlers are gone with it; disconnecting one is still safe.
        CHECK_FALSE(later.Connected());
        later.Disconnect();
    });
    // Connected second, so it would add "-7" if the event went on after its owner was destroyed.
    later = owner->Changed.Connect([&](int value) { calls += std::to_string(-value); });

    owner->Changed(7);

    CHECK(calls == "7");
    CHECK_FALSE(owner);
}

TEST_CASE("A control removed by a handler of its own event: the handlers after it are not called")
{
    RecordingServices services;
    TestForm form;
    std::vector<std::u16string> calls;
    form.Text2.Click.Connect([&] {
        calls.push_back(u"first");
        // Removing Text2 destroys the Click event while it is being raised.
        form.Controls().Remove(u"Text2");
    });
    form.Text2.Click.Connect([&] { calls.push_back(u"second"); });
    const ui::WeakRef<ui::Control> text2(&form.Text2);

    form.Text2.Clicked();

    // Only the first handler ran; the second, connected to the same Click, was never called.
    CHECK(calls == std::vector<std::u16string>{u"first"});
    CHECK_FALSE(text2);
}

TEST_CASE("A WeakRef reads null once its object has gone")
{
    RecordingServices services;
    auto form = std::make_unique<TestForm>();
    const ui::WeakRef<ui::Form> formRef(form.get());
    const ui::WeakRef<ui::Control> removed(&form->Text1);
    const ui::WeakRef<ui::Control> kept(&form->Text2);
    // A WeakRef made with no object refers to nothing from the start.
    const ui::WeakRef<ui::Control> none;
    CHECK(formRef.get() == form.get());
    CHECK(removed.get() == &form->Text1);
    CHECK(&*kept == &form->Text2);
    CHECK(kept->Name() == u"Text2");
    CHECK_FALSE(none);
    CHECK(none.get() == nullptr);

    // Removing Text1 nulls only the reference to it, while kept still reads Text2.
    form->Controls().Remove(u"Text1");
    CHECK_FALSE(removed);
    CHECK(removed.get() == nullptr);
    CHECK(kept);

    // The form's controls go with the form, and their Gone is raised as they go.
    int gone = 0;
    // Gone is raised as Text2 is destroyed, and kept already reads null inside the handler.
    form->Text2.Gone.Connect([&] {
        ++gone;
        CHECK_FALSE(kept);
    });
    // Destroying the form destroys its remaining controls, which raises Gone for Text2.
    form.reset();
    CHECK_FALSE(formRef);
    CHECK_FALSE(kept);
    CHECK(gone == 1);
}
