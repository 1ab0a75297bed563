// Keys as the program's handlers receive them: Windows virtual-key codes and the shift
// state in KeyDown, character codes in KeyPress, and a handler keeping a key out or
// putting another character in its place.
#include "TestForm.h"
#include "UiOutput.h"

#include "platform/system/Text.h"
#include "tests/support/Doctest.h"
#include "tests/support/Driver.h"
#include "tests/support/RecordingServices.h"

#include <algorithm>
#include <memory>

namespace {
using Names = std::vector<std::u16string>;

// Keys go to the first text box of a form without Default and Cancel buttons, so that
// Enter and Escape reach it too.
struct KeyFixture {
    RecordingServices services;
    std::unique_ptr<TestForm> form = std::make_unique<TestForm>();

    KeyFixture()
    {
        form->cmdOK.setDefault(false);
        form->cmdCancel.setCancel(false);
        REQUIRE(form->ShowAndActivate());
        REQUIRE(form->FocusAndClearLog(form->Text1));
    }
    ui::TextBox& Box() { return form->Text1; }
    // The log without the control's name, KeyPress lines only.
    Names KeyPresses() const
    {
        Names presses;
        for (const std::u16string& line : form->Log)
            if (line.rfind(u"Text1_KeyPress ", 0) == 0)
                presses.push_back(line.substr(6));
        return presses;
    }
};

std::u16string KeyPress(char16_t unit) { return u"KeyPress " + sys::Number(std::int16_t(unit)); }
}  // namespace

TEST_CASE_FIXTURE(KeyFixture, "KeyDown gets the virtual-key code and shift state, KeyPress the character")
{
    struct Case {
        const char* what;
        std::function<void()> press;
        Names events;
    };
    const std::int16_t shift = ui::vbShiftMask, ctrl = ui::vbCtrlMask, alt = ui::vbAltMask;
    const auto key = [](std::int16_t code, std::int16_t state = 0) { return [=] { drive::Key(code, state); }; };
    const std::vector<Case> cases = {
        {"a", key('A'), {u"KeyDown 65 0", u"KeyPress 97"}},
        {"Shift+A", key('A', shift), {u"KeyDown 65 1", u"KeyPress 65"}},
        {"z", key('Z'), {u"KeyDown 90 0", u"KeyPress 122"}},
        {"Ctrl+A", key('A', ctrl), {u"KeyDown 65 2", u"KeyPress 1"}},
        {"Alt+A", key('A', alt), {u"KeyDown 65 4"}},
        {"Ctrl+Shift+A", key('A', ctrl | shift), {u"KeyDown 65 3", u"KeyPress 1"}},
        {"digit 5", key('5'), {u"KeyDown 53 0", u"KeyPress 53"}},
        {"space", key(ui::vbKeySpace), {u"KeyDown 32 0", u"KeyPress 32"}},
        {"Enter", key(ui::vbKeyReturn), {u"KeyDown 13 0", u"KeyPress 13"}},
        {"keypad Enter", [] { drive::KeypadEnter(); }, {u"KeyDown 13 0", u"KeyPress 13"}},
        {"Escape", key(ui::vbKeyEscape), {u"KeyDown 27 0", u"KeyPress 27"}},
        {"Backspace", key(ui::vbKeyBack), {u"KeyDown 8 0", u"KeyPress 8"}},
        {"Up", key(ui::vbKeyUp), {u"KeyDown 38 0"}},
        {"Down", key(ui::vbKeyDown), {u"KeyDown 40 0"}},
        {"Left", key(ui::vbKeyLeft), {u"KeyDown 37 0"}},
        {"Right", key(ui::vbKeyRight), {u"KeyDown 39 0"}},
        {"Shift+Down", key(ui::vbKeyDown, shift), {u"KeyDown 40 1"}},
        {"Delete", key(ui::vbKeyDelete), {u"KeyDown 46 0"}},
        {"F2", key(ui::vbKeyF1 + 1), {u"KeyDown 113 0"}},
        {"Home", key(ui::vbKeyHome), {u"KeyDown 36 0"}},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        form->Log.clear();

        c.press();

        Names expected;
        for (const std::u16string& e : c.events)
            expected.push_back(u"Text1_" + e);
        CHECK(form->Log == expected);
    }
}

TEST_CASE_FIXTURE(KeyFixture, "KeyPress carries a character's UTF-16 value, both halves of one beyond 16 bits")
{
    struct Case {
        std::u16string typed;
        Names presses;
    };
    const std::vector<Case> cases = {
        {u"\u00E9", {u"KeyPress 233"}},              // é
        {u"\u03B1", {u"KeyPress 945"}},              // α
        {u"\u20AC", {u"KeyPress 8364"}},             // €
        {u"\uFF21", {KeyPress(0xFF21)}},             // a full-width A: a negative 16-bit value
        {u"\U0001F600", {KeyPress(0xD83D), KeyPress(0xDE00)}},  // a smiling face, in two halves
        {u"\U00020BB7", {KeyPress(0xD842), KeyPress(0xDFB7)}},  // a CJK ideograph beyond 16 bits
    };
    for (const Case& c : cases) {
        CAPTURE(c.typed);
        form->Log.clear();
        Box().setText(u"");

        drive::Type(c.typed);

        CHECK(KeyPresses() == c.presses);
        CHECK(Box().Text() == c.typed);
        // Typed as an input method types it: a key of no key code goes down first (on
        // Windows, once for each half of a character beyond 16 bits).
        REQUIRE_FALSE(form->Log.empty());
        CHECK(form->Log.front() == u"Text1_KeyDown 0 0");
        for (const std::u16string& line : form->Log)
            CHECK((line == u"Text1_KeyDown 0 0" || line.rfind(u"Text1_KeyPress ", 0) == 0));
    }
}

TEST_CASE_FIXTURE(KeyFixture, "KeyAscii set to 0 keeps the character out")
{
    // A handler that lets only digits through, as a number field would.
    Box().KeyPress.Connect([](std::int16_t& keyAscii) {
        if (keyAscii >= 32 && (keyAscii < '0' || keyAscii > '9'))
            keyAscii = 0;
    });

    drive::Type(u"1a2 b3");

    CHECK(Box().Text() == u"123");
    CHECK(Box().SelStart() == 3);
}

TEST_CASE_FIXTURE(KeyFixture, "KeyAscii changed by a handler types that character instead")
{
    // Upper case, as a code field would.
    ui::Connection upper = Box().KeyPress.Connect([](std::int16_t& keyAscii) {
        if (keyAscii >= 'a' && keyAscii <= 'z')
            keyAscii = std::int16_t(keyAscii - 32);
    });
    drive::Type(u"abc");
    CHECK(Box().Text() == u"ABC");
    CHECK(Box().SelStart() == 3);
    upper.Disconnect();

    // A character beyond 16 bits changed half by half is another whole character; a half
    // changed into a character of its own leaves the other half nowhere to go.
    struct Case {
        const char* what;
        char16_t from;
        char16_t to;
        std::u16string text;
    };
    const std::vector<Case> cases = {
        {"low half for another low half", 0xDE00, 0xDE01, u"\U0001F601"},
        {"high half for a letter", 0xD83D, u'x', u"x"},
        {"low half for a letter", 0xDE00, u'y', u"y"},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        ui::Connection change = Box().KeyPress.Connect([&c](std::int16_t& keyAscii) {
            if (keyAscii == std::int16_t(c.from))
                keyAscii = std::int16_t(c.to);
        });
        Box().setText(u"");

        drive::Type(u"\U0001F600");

        CHECK(Box().Text() == c.text);
        change.Disconnect();
    }
}

TEST_CASE_FIXTURE(KeyFixture, "A half of a character beyond 16 bits set to 0 keeps the whole character out")
{
    struct Case {
        const char* what;
        char16_t refused;
    };
    const std::vector<Case> cases = {{"high half", 0xD83D}, {"low half", 0xDE00}};
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        ui::Connection refuse = Box().KeyPress.Connect([&c](std::int16_t& keyAscii) {
            if (keyAscii == std::int16_t(c.refused))
                keyAscii = 0;
        });
        Box().setText(u"a");
        Box().setSelStart(1);

        drive::Type(u"\U0001F600b");

        CHECK(Box().Text() == u"ab");
        refuse.Disconnect();
    }
}

TEST_CASE_FIXTURE(KeyFixture, "KeyCode set to 0 keeps the key from the text box")
{
    Box().setText(u"abc");
    Box().setSelStart(3);
    Box().KeyDown.Connect([](std::int16_t& keyCode, std::int16_t) {
        if (keyCode == ui::vbKeyLeft || keyCode == ui::vbKeyBack)
            keyCode = 0;
    });

    drive::Key(ui::vbKeyLeft);
    drive::Key(ui::vbKeyBack);

    CHECK(Box().Text() == u"abc");
    CHECK(Box().SelStart() == 3);
    // A key kept from the control raises no KeyPress either.
    CHECK(form->Log == Names{u"Text1_KeyDown 37 0", u"Text1_KeyDown 8 0"});
}

TEST_CASE_FIXTURE(KeyFixture, "CharactersTyped raises KeyPress per UTF-16 unit and never lets half a character through")
{
    struct Case {
        const char* what;
        std::u16string units;
        std::function<char16_t(char16_t)> handler;  // what the handler makes of KeyAscii
        std::u16string typed;
    };
    const auto same = [](char16_t c) { return c; };
    const auto refuse = [](char16_t refused) { return [=](char16_t c) { return c == refused ? u'\0' : c; }; };
    const auto change = [](char16_t from, char16_t to) { return [=](char16_t c) { return c == from ? to : c; }; };
    const std::u16string face = u"\U0001F600";
    const std::vector<Case> cases = {
        {"a letter", u"a", same, u"a"},
        {"a letter refused", u"a", refuse(u'a'), u""},
        {"a letter changed", u"a", change(u'a', u'b'), u"b"},
        {"both halves", face, same, face},
        {"the high half refused", face, refuse(0xD83D), u""},
        {"the low half refused", face, refuse(0xDE00), u""},
        {"the low half changed", face, change(0xDE00, 0xDE01), u"\U0001F601"},
        {"the high half changed into a letter", face, change(0xD83D, u'x'), u"x"},
        {"the low half changed into a letter", face, change(0xDE00, u'y'), u"y"},
        {"a letter changed into a half", u"a", change(u'a', 0xD83D), u""},
        // A refused half takes the whole character with it, whatever became of the other.
        {"the high half refused, the low one changed into a letter", face,
         [](char16_t c) { return c == 0xD83D ? u'\0' : c == 0xDE00 ? u'y' : c; }, u""},
        {"a high half alone", u"\xD83D", same, u""},
        {"a low half alone", u"\xDE00", same, u""},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        Names presses;
        ui::Connection handler = Box().KeyPress.Connect([&](std::int16_t& keyAscii) {
            presses.push_back(KeyPress(char16_t(keyAscii)));
            keyAscii = std::int16_t(c.handler(char16_t(keyAscii)));
        });

        const std::u16string typed = Box().CharactersTyped(c.units);

        CHECK(typed == c.typed);
        Names expected;
        for (const char16_t unit : c.units)
            expected.push_back(KeyPress(unit));
        CHECK(presses == expected);  // every unit, even after one was refused
        handler.Disconnect();
    }
}

TEST_CASE_FIXTURE(KeyFixture, "CharactersTyped stops when a KeyPress handler removes the control")
{
    ui::TextBox& box = form->Controls().Add<ui::TextBox>(u"txtGone");
    int presses = 0;
    box.KeyPress.Connect([&](std::int16_t&) {
        ++presses;
        form->Controls().Remove(u"txtGone");
    });

    CHECK(box.CharactersTyped(u"\U0001F600") == u"");
    CHECK(presses == 1);
    CHECK_FALSE(form->Controls().Find(u"txtGone"));
}
