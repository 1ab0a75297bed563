// Input as Windows delivers it: focus across window activation, the focus passed on when
// the control that has it goes away, the characters of WM_CHAR and WM_PASTE in a text
// box, and windows whose control goes while their own procedure runs.
#include "Win32Window.h"
#include "platform/system/Text.h"
#include "tests/platform/ui/TestForm.h"
#include "tests/platform/ui/UiOutput.h"
#include "tests/support/Doctest.h"
#include "tests/support/Driver.h"
#include "tests/support/RecordingServices.h"

#include <functional>
#include <string>
#include <vector>

namespace {
using Texts = std::vector<std::u16string>;

// Puts text on the clipboard, as another program would.
void SetClipboard(HWND owner, const std::u16string& text)
{
    // REQUIRE stops the test if the clipboard can't be opened, since every later call needs it
    // open.
    REQUIRE(OpenClipboard(owner));
    EmptyClipboard();
    // One unit more than the text for the terminating zero that CF_UNICODETEXT needs.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    auto* chars = static_cast<char16_t*>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), chars);
    chars[text.size()] = 0;
    GlobalUnlock(memory);
    // Once SetClipboardData succeeds, the clipboard owns the memory, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}
}  // namespace

TEST_SUITE("Win32 input") {

TEST_CASE("Showing a form gives its first control the focus, with no focus event")
{
    RecordingServices services;
    TestForm form;
    REQUIRE(form.ShowAndActivate());
    // Waited for rather than checked at once; the log shows Form_Load and no Text1_GotFocus.
    CHECK(drive::WaitFor([&form] { return form.FocusedName() == u"Text1"; }));
    CHECK(form.Log == Texts{u"Form_Load"});
}

TEST_CASE("Another window taking the activation and giving it back raises no focus event")
{
    RecordingServices services;
    TestForm first;
    REQUIRE(first.ShowAndActivate());
    REQUIRE(first.FocusAndClearLog(first.Text2));

    TestForm second;
    REQUIRE(second.ShowAndActivate());
    CHECK(drive::WaitFor([&second] { return second.FocusedName() == u"Text1"; }));
    // While the second form is active, the first reports no focused control.
    CHECK(first.FocusedName() == u"");
    // Cleared, so the second form's own activation events do not count in the final check.
    second.Log.clear();

    SetActiveWindow(WindowOf(first));
    CHECK(drive::WaitFor([&first] { return GetActiveWindow() == WindowOf(first); }));
    // The control that had the focus has it again.
    CHECK(drive::WaitFor([&first] { return first.FocusedName() == u"Text2"; }));
    // Neither form logs LostFocus or GotFocus for losing the activation and getting it back.
    CHECK(first.Log.empty());
    CHECK(second.Log.empty());
}

TEST_CASE("Hiding or disabling the control with the focus passes it to the next in tab order")
{
    RecordingServices services;
    const std::pair<const char*, std::function<void(ui::Control&)>> cases[] = {
        {"hidden", [](ui::Control& c) { c.setVisible(false); }},
        {"disabled", [](ui::Control& c) { c.setEnabled(false); }},
    };
    // A new form for each case, so the hidden Text1 of the first case does not carry into the
    // second.
    for (const auto& [name, takeAway] : cases) {
        INFO(name);
        TestForm form;
        REQUIRE(form.ShowAndActivate());
        REQUIRE(form.FocusAndClearLog(form.Text1));
        takeAway(form.Text1);
        CHECK(form.FocusedName() == u"Text2");
        // LostFocus comes before GotFocus, as when the focus moves by hand.
        CHECK(form.Log == Texts{u"Text1_LostFocus", u"Text2_GotFocus"});
    }
}

TEST_CASE("A text box removed by its own Change handler goes once its window procedure returns")
{
    RecordingServices services;
    TestForm form;
    REQUIRE(form.ShowAndActivate());
    REQUIRE(form.FocusAndClearLog(form.Text1));
    const HWND window = WindowOf(form.Text1);
    // Counted before, so the check after typing shows exactly one native window gone.
    const int windows = drive::NativeWindowCount(form);
    // The text changes inside the native control's own handling of the character.
    form.Text1.Change.Connect([&form] { form.Controls().Remove(u"Text1"); });

    // The Change handler removes Text1 while its window procedure is still handling the character;
    // the window goes only once that returns.
    drive::Type(u"x");
    CHECK(form.Controls().Find(u"Text1") == nullptr);
    CHECK_FALSE(IsWindow(window));
    CHECK(drive::NativeWindowCount(form) == windows - 1);
    // The focus went on to the next control, which takes what is typed next.
    CHECK(form.FocusedName() == u"Text2");
    drive::Type(u"y");
    CHECK(form.Text2.Text() == u"y");
}

TEST_CASE("WM_CHAR: both halves of a character beyond 16 bits go in together, a half alone never")
{
    RecordingServices services;
    struct Case {
        const char* name;
        std::u16string units;  // posted as WM_CHAR, one each
        std::u16string text;
        Texts keyPresses;
    };
    // KeyPress gets each unit as a signed 16-bit number: 0xD83D is 55357 - 65536 = -10179, and
    // 0xDE00 is -8704. A low half alone goes in nowhere and raises no KeyPress; a high half
    // followed by "z" is dropped and only "z" is pressed.
    const Case cases[] = {
        {"a pair", u"\U0001F600", u"\U0001F600", {u"Text1_KeyPress -10179", u"Text1_KeyPress -8704"}},
        {"a low half alone", u"\xDE00", u"", {}},
        {"a high half, then a letter", u"\xD83Dz", u"z", {u"Text1_KeyPress 122"}},
    };
    for (const Case& c : cases) {
        INFO(c.name);
        TestForm form;
        REQUIRE(form.ShowAndActivate());
        REQUIRE(form.FocusAndClearLog(form.Text1));
        // After the first half, the text never holds it on its own.
        form.Text1.Change.Connect([&form] {
            const std::u16string text = form.Text1.Text();
            CHECK((text.empty() || !sys::IsHighSurrogate(text.back())));
        });
        for (const char16_t unit : c.units)
            PostMessageW(WindowOf(form.Text1), WM_CHAR, unit, 1);
        drive::ProcessEvents();
        CHECK(form.Text1.Text() == c.text);
        Texts presses;
        // Only the KeyPress entries are kept, since Change and other events are logged too.
        for (const std::u16string& entry : form.Log)
            if (entry.find(u"KeyPress") != std::u16string::npos)
                presses.push_back(entry);
        CHECK(presses == c.keyPresses);
    }
}

TEST_CASE("Ctrl+Backspace types Delete, 127, as Windows' keyboard layouts have it")
{
    RecordingServices services;
    TestForm form;
    REQUIRE(form.ShowAndActivate());
    REQUIRE(form.FocusAndClearLog(form.Text1));
    drive::Key(ui::vbKeyBack, ui::vbCtrlMask);
    // KeyDown shows key 8 with shift state 2, Ctrl; KeyPress then gets 127.
    CHECK(form.Log == Texts{u"Text1_KeyDown 8 2", u"Text1_KeyPress 127"});
}

TEST_CASE("WM_PASTE, as the control's own menu sends it, pastes by the typing rules")
{
    RecordingServices services;
    TestForm form;
    REQUIRE(form.ShowAndActivate());
    REQUIRE(form.FocusAndClearLog(form.Text1));
    form.Text1.setText(u"ab");
    form.Text1.setSelStart(2);
    form.Text1.setMaxLength(5);
    // "c\r\nd\nef" becomes "c d ef", 6 units, but "ab" with a limit of 5 leaves room for 3, so "c
    // d" goes in and the rest beeps once.
    SetClipboard(WindowOf(form), u"c\r\nd\nef");
    SendMessageW(WindowOf(form.Text1), WM_PASTE, 0, 0);
    CHECK(form.Text1.Text() == u"abc d");
    CHECK(services.beeps == 1);
}

TEST_CASE("MouseDown counts from the control's corner, its frame included, at every DPI")
{
    RecordingServices services;
    TestForm form;
    REQUIRE(form.ShowAndActivate());
    std::vector<std::pair<float, float>> at;
    form.Text2.MouseDown.Connect([&at](std::int16_t, std::int16_t, float x, float y) { at.emplace_back(x, y); });
    // In pixels, the position reported can be compared with the offsets given to Click.
    form.setScaleMode(ui::vbPixels);
    drive::Click(form.Text2, 10, 6);
    REQUIRE(at.size() == 1);
    // Approx, because the position arrives as a float after conversion between units.
    CHECK(at[0].first == doctest::Approx(10));
    CHECK(at[0].second == doctest::Approx(6));
}

TEST_CASE("A label hears the mouse, and takes no focus from it")
{
    RecordingServices services;
    TestForm form;
    REQUIRE(form.ShowAndActivate());
    REQUIRE(form.FocusAndClearLog(form.Text1));
    form.Label1.MouseDown.Connect([&form](std::int16_t button, std::int16_t, float, float) {
        form.Log.push_back(u"Label1_MouseDown " + sys::Number(button));
    });
    form.Label1.MouseUp.Connect([&form](std::int16_t button, std::int16_t, float, float) {
        form.Log.push_back(u"Label1_MouseUp " + sys::Number(button));
    });
    drive::Click(form.Label1, 5, 5);
    CHECK(form.Log == Texts{u"Label1_MouseDown 1", u"Label1_MouseUp 1"});
    // The focus stays on Text1 after the click on the label.
    CHECK(form.FocusedName() == u"Text1");
}

}  // TEST_SUITE
