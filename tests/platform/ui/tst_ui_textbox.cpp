// The text box: text and selection, MaxLength for typing and pasting only, pasted line
// breaks, characters beyond 16 bits kept whole, BorderStyle and BackColor.
#include "ErrorNumber.h"
#include "TestForm.h"
#include "UiOutput.h"

#include "platform/ui/Color.h"
#include "tests/support/Doctest.h"
#include "tests/support/Driver.h"
#include "tests/support/RecordingServices.h"

#include <memory>

namespace {
// The first text box of a shown form, with the focus.
struct BoxFixture {
    // Declared before the form, so it is constructed first and destroyed after the form; the tests
    // read its beeps count after driving input.
    RecordingServices services;
    std::unique_ptr<TestForm> form = std::make_unique<TestForm>();

    BoxFixture()
    {
        REQUIRE(form->ShowAndActivate());
        REQUIRE(form->FocusAndClearLog(Box()));
    }
    // Every test works on the form's Text1, the control the constructor gave the focus, so typed
    // and pasted input reaches it.
    ui::TextBox& Box() { return form->Text1; }
};

// MaxLength and the expected texts count UTF-16 units, so Face counts 2 against a limit, and u"ab"
// + Face is 4 long.
const std::u16string Face = u"\U0001F600";  // one character, two UTF-16 units
}  // namespace

// SelStart is clamped to the text's length and SelLength to what is left after it: in "Hello
// world" (11 units), {6, 50} keeps 11 - 6 = 5 units, "world", and {50, 3} puts the caret at 11
// with nothing left to select.
TEST_CASE_FIXTURE(BoxFixture, "SelStart and SelLength select within the text")
{
    struct Case {
        int selStart;
        int selLength;
        int expectedStart;
        int expectedLength;
        std::u16string selText;
    };
    const std::vector<Case> cases = {
        {6, 5, 6, 5, u"world"},       // a word
        {3, 0, 3, 0, u""},            // caret only
        {0, 5, 0, 5, u"Hello"},       // from the start
        {6, 50, 6, 5, u"world"},      // length past the end
        {50, 3, 11, 0, u""},          // start past the end
    };
    // The text is set again each time, so no case starts from the selection the case before it
    // left.
    for (const Case& c : cases) {
        CAPTURE(c.selStart);
        CAPTURE(c.selLength);
        Box().setText(u"Hello world");

        // SelStart goes first because setting it drops the selection; set after SelLength, it
        // would undo the length.
        Box().setSelStart(c.selStart);
        Box().setSelLength(c.selLength);

        CHECK(Box().SelStart() == c.expectedStart);
        CHECK(Box().SelLength() == c.expectedLength);
        CHECK(Box().SelText() == c.selText);
        // A new SelStart drops the selection.
        Box().setSelStart(1);
        // Setting SelStart again leaves a bare caret, and no selecting ever changes the text.
        CHECK(Box().SelLength() == 0);
        CHECK(Box().Text() == u"Hello world");
    }
}

TEST_CASE_FIXTURE(BoxFixture, "A negative SelStart, SelLength or MaxLength fails")
{
    Box().setText(u"abc");
    // ErrorNumberOf runs the lambda and yields the runtime error it raised, 0 when none, as the
    // BorderStyle cases compare.
    CHECK(ErrorNumberOf([this] { Box().setSelStart(-1); }) == sys::RuntimeError::InvalidPropertyValue);
    CHECK(ErrorNumberOf([this] { Box().setSelLength(-1); }) == sys::RuntimeError::InvalidPropertyValue);
    CHECK(ErrorNumberOf([this] { Box().setMaxLength(-1); }) == sys::RuntimeError::InvalidPropertyValue);
    // All three sets failed, and none of them touched the text.
    CHECK(Box().Text() == u"abc");
}

TEST_CASE_FIXTURE(BoxFixture, "Text set in code is never cut")
{
    struct Case {
        int maxLength;
        int length;
    };
    // A limit of 10 against 300 units, and a limit of 0, meaning none, against a much longer text:
    // setText keeps every unit in both.
    for (const Case& c : {Case{10, 300}, Case{0, 40000}}) {
        CAPTURE(c.maxLength);
        CAPTURE(c.length);
        Box().setMaxLength(c.maxLength);
        std::u16string text;
        // i % 26 cycles through 'a' to 'z', so the text is not one repeated letter.
        for (int i = 0; i < c.length; ++i)
            text += char16_t(u'a' + i % 26);

        Box().setText(text);

        CHECK(Box().Text() == text);
        // The limit reads back as set even though the text is now longer than it.
        CHECK(Box().MaxLength() == c.maxLength);
    }
}

TEST_CASE_FIXTURE(BoxFixture, "Typing stops at MaxLength")
{
    Box().setMaxLength(5);

    drive::Type(u"abcdefg");

    // Of seven characters only five fit the limit of 5, so "f" and "g" are refused.
    CHECK(Box().Text() == u"abcde");
    CHECK(services.beeps == 2);  // once for each refused character, through the application's Beep
    // Editing keys still work at the limit.
    drive::Key(ui::vbKeyBack);
    drive::Type(u"xy");
    CHECK(Box().Text() == u"abcdx");
}

// The room is the limit less the text kept outside the selection: 5 - (5 - 3) = 3, so "XYZ"
// replaces "bcd" and "W" is refused with one beep.
TEST_CASE_FIXTURE(BoxFixture, "Typing replaces a selection within MaxLength")
{
    Box().setMaxLength(5);
    Box().setText(u"abcde");
    Box().setSelStart(1);
    Box().setSelLength(3);

    drive::Type(u"XYZW");

    CHECK(Box().Text() == u"aXYZe");
    CHECK(services.beeps == 1);
}

TEST_CASE_FIXTURE(BoxFixture, "A character beyond 16 bits is typed whole or not at all")
{
    struct Case {
        const char* what;
        int maxLength;
        std::u16string text;
        int beeps;
    };
    // After "ab" a limit of 4 has room for both units of Face; a limit of 3 has room for one only,
    // so the whole character is refused and the text stays "ab".
    const std::vector<Case> cases = {
        {"no limit", 0, u"ab" + Face, 0},
        {"room for both halves", 4, u"ab" + Face, 0},
        {"room for one half only", 3, u"ab", 1},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        Box().setMaxLength(c.maxLength);
        Box().setText(u"ab");
        Box().setSelStart(2);
        // The count is reset so each case checks only its own beeps.
        services.beeps = 0;

        drive::Type(Face);

        CHECK(Box().Text() == c.text);
        CHECK(services.beeps == c.beeps);
    }
}

TEST_CASE_FIXTURE(BoxFixture, "Pasting is cut to the room left, with line breaks as spaces")
{
    struct Case {
        const char* what;
        int maxLength;
        std::u16string clipboard;
        std::u16string text;
        int beeps;
    };
    // With "abc" in the box the room is the limit less 3: a limit of 8 takes "defgh" and beeps
    // once for the rest. "d\r\nef" is 5 units raw but "d ef" is 4, exactly the room a limit of 7
    // leaves. A limit of 5 leaves 2 units, which would split "d" + Face, so only "d" goes in.
    const std::vector<Case> cases = {
        {"no limit", 0, u"defghijk", u"abcdefghijk", 0},
        {"cut to the room left", 8, u"defghijk", u"abcdefgh", 1},
        {"fits exactly", 6, u"def", u"abcdef", 0},
        {"no room at all", 3, u"def", u"abc", 1},
        {"CR LF becomes a space", 0, u"d\r\ne", u"abcd e", 0},
        {"LF and CR become spaces", 0, u"d\ne\rf", u"abcd e f", 0},
        {"cut after the line breaks are spaces", 7, u"d\r\nef", u"abcd ef", 0},
        {"never between the halves of a character", 5, u"d" + Face, u"abcd", 1},
        {"a character beyond 16 bits that fits", 6, u"d" + Face, u"abcd" + Face, 0},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        Box().setMaxLength(c.maxLength);
        Box().setText(u"abc");
        // The caret at the end of "abc", so every paste is appended.
        Box().setSelStart(3);
        services.beeps = 0;

        drive::Paste(c.clipboard);

        CHECK(Box().Text() == c.text);
        CHECK(services.beeps == c.beeps);
    }
}

TEST_CASE_FIXTURE(BoxFixture, "Ctrl+Backspace deletes the word before the caret and types no control character")
{
    struct Case {
        const char* what;
        std::u16string text;
        int selStart;
        int selLength;
        std::u16string left;  // the text afterwards; the caret where the deletion began
        int caret;
    };
    // Before a bare caret the deletion takes any spaces, then the run of letters, or the run of
    // punctuation, behind them: at 7 in "Harbor Light" it takes "Harbor ", and at 9 it takes "Li".
    // At 5 in "a " + Face + "b" it takes Face and "b" together, 3 units, never half of Face. A
    // selection is deleted alone, as "rbo" from positions 2 to 5.
    const std::vector<Case> cases = {
        {"the last word", u"Harbor Light", 12, 0, u"Harbor ", 7},
        {"a word and the space after it", u"Harbor Light", 7, 0, u"Light", 0},
        {"spaces before the caret go with the word", u"Harbor Light  ", 14, 0, u"Harbor ", 7},
        {"the start of a word the caret is in", u"Harbor Light", 9, 0, u"Harbor ght", 7},
        {"punctuation is a word of its own", u"smtp.example", 12, 0, u"smtp.", 5},
        {"a run of punctuation", u"Road --", 7, 0, u"Road ", 5},
        {"letters beyond ASCII", u"\u0141\u00F3d\u017A Krak\u00F3w", 11, 0, u"\u0141\u00F3d\u017A ", 5},
        {"a character beyond 16 bits, whole", u"a " + Face + u"b", 5, 0, u"a ", 2},
        {"the caret at the start", u"abc", 0, 0, u"abc", 0},
        {"an empty box", u"", 0, 0, u"", 0},
        {"a selection goes instead", u"Harbor Light", 2, 3, u"Har Light", 2},
        {"the whole text selected", u"Harbor Light", 0, 12, u"", 0},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        Box().setText(c.text);
        Box().setSelStart(c.selStart);
        Box().setSelLength(c.selLength);
        // Cleared after the text and the selection are set, so the log holds only the entries of
        // the one key.
        form->Log.clear();

        drive::Key(ui::vbKeyBack, ui::vbCtrlMask);

        CHECK(Box().Text() == c.left);
        CHECK(Box().SelStart() == c.caret);
        CHECK(Box().SelLength() == 0);
        // The program's handlers hear the key and the character it types, Delete (127).
        CHECK(form->Log == std::vector<std::u16string>{u"Text1_KeyDown 8 2", u"Text1_KeyPress 127"});
    }

    // A KeyPress handler that refuses the character keeps the text as it is.
    Box().KeyPress.Connect([](std::int16_t& keyAscii) {
        // keyAscii is a reference, so the 0 set here is the character the box goes on with; any
        // other character passes unchanged.
        if (keyAscii == 127)
            keyAscii = 0;
    });
    Box().setText(u"Harbor Light");
    Box().setSelStart(12);
    drive::Key(ui::vbKeyBack, ui::vbCtrlMask);
    // With 127 refused nothing is deleted: the word deletion follows KeyPress, not KeyDown.
    CHECK(Box().Text() == u"Harbor Light");
}

// PrepareInsertion takes the pasted text, the current length, the selected length and the limit (0
// for none); the room is limit - (length - selected). For {6, 5, 5, 5}: 5 - (5 - 5) = 5 gives
// "abcde". A length of 9 against a limit of 5 leaves no room at all. Only CR followed by LF merges
// into one space, so LF CR is two.
TEST_CASE("PrepareInsertion: line breaks become spaces, and the text is cut to the room, never between two halves")
{
    struct Case {
        const char* what;
        std::u16string pasted;
        int length;
        int selected;
        int limit;
        std::u16string text;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"no limit", u"abc", 10, 0, 0, u"abc", false},
        {"CR LF is one space", u"a\r\nb", 0, 0, 0, u"a b", false},
        {"CR and LF alone are a space each", u"a\rb\nc", 0, 0, 0, u"a b c", false},
        {"LF CR is two spaces", u"a\n\rb", 0, 0, 0, u"a  b", false},
        {"a line break at either end", u"\r\nab\n", 0, 0, 0, u" ab ", false},
        {"fits the room", u"abc", 2, 0, 5, u"abc", false},
        {"cut to the room", u"abcdef", 2, 0, 5, u"abc", true},
        {"a selection makes room", u"abcdef", 5, 3, 5, u"abc", true},
        {"the whole text selected", u"abcdef", 5, 5, 5, u"abcde", true},
        {"no room", u"abc", 5, 0, 5, u"", true},
        {"a box already over its limit", u"abc", 9, 0, 5, u"", true},
        {"cut counts line breaks as the spaces they become", u"a\r\nbc", 0, 0, 3, u"a b", true},
        {"the cut falls between two halves", u"a" + Face + u"b", 0, 0, 2, u"a", true},
        {"the cut falls after both halves", u"a" + Face + u"b", 0, 0, 3, u"a" + Face, true},
        {"both halves fit", Face, 0, 0, 2, Face, false},
        {"only one half would fit", Face, 0, 0, 1, u"", true},
        {"an empty paste", u"", 5, 0, 5, u"", false},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        // Refused is true only when some pasted unit is dropped: the empty paste into a full box
        // is not refused. The paste cases above beep just where such a case is refused.
        const ui::TextBox::Insertion in = ui::TextBox::PrepareInsertion(c.pasted, c.length, c.selected, c.limit);
        CHECK(in.Text == c.text);
        CHECK(in.Refused == c.refused);
    }
}

TEST_CASE_FIXTURE(BoxFixture, "BorderStyle 0 shows no border, 1 a fixed single one")
{
    struct Case {
        short style;
        int error;
        bool frame;
    };
    const std::vector<Case> cases = {
        {0, 0, false},
        {1, 0, true},
        {2, sys::RuntimeError::InvalidPropertyValue, true},
        {-1, sys::RuntimeError::InvalidPropertyValue, true},
    };
    // A back colour nothing else paints, so that a border shows against it.
    const ui::Rgb back{1, 2, 3};
    // Built from the parts of back, so captured pixels can be compared with back directly.
    Box().setBackColor(ui::RGB(back.Red, back.Green, back.Blue));
    // An empty box paints no glyphs at the pixels sampled.
    Box().setText(u"");
    for (const Case& c : cases) {
        CAPTURE(c.style);
        // Reset to 1 before each case, so a failed set can be seen keeping 1.
        Box().setBorderStyle(1);

        CHECK(ErrorNumberOf([&] { Box().setBorderStyle(c.style); }) == c.error);

        CHECK(Box().BorderStyle() == (c.error ? 1 : c.style));
        // Lets the box repaint with the new style before it is captured.
        drive::ProcessEvents();
        const drive::Picture shot = drive::Capture(Box());
        // The middle of each edge: the border, or the box's own back colour.
        const int w = shot.Width, h = shot.Height;
        // The middle of each of the four edges: with a frame, all four differ from the back
        // colour; without one, all four match it.
        for (const auto& [x, y] : {std::pair{0, h / 2}, {w - 1, h / 2}, {w / 2, 0}, {w / 2, h - 1}}) {
            CAPTURE(x);
            CAPTURE(y);
            CHECK((shot.At(x, y) != back) == c.frame);
        }
        // Eight pixels in from the right edge, inside any border, the back colour shows in every
        // case.
        CHECK(shot.At(w - 8, h / 2) == back);
    }
}

TEST_CASE_FIXTURE(BoxFixture, "BackColor paints the box, a system colour from the platform's palette")
{
    struct Case {
        const char* what;
        ui::OleColor color;
        ui::Rgb painted;
    };
    // An OleColor with the top bit set names a system colour; otherwise red is the low byte, so
    // 0x00FF0000 is pure blue.
    const std::vector<Case> cases = {
        {"window background &H80000005", ui::vbWindowBackground, ui::Resolve(ui::vbWindowBackground)},
        {"button face &H8000000F", ui::vbButtonFace, ui::Resolve(ui::vbButtonFace)},
        {"red &H000000FF", ui::RGB(255, 0, 0), {255, 0, 0}},
        {"blue &H00FF0000", 0x00FF0000u, {0, 0, 255}},
    };
    // The two system colours are told apart.
    REQUIRE(ui::Resolve(ui::vbWindowBackground) != ui::Resolve(ui::vbButtonFace));
    Box().setText(u"");
    for (const Case& c : cases) {
        INFO(std::string(c.what));

        Box().setBackColor(c.color);

        // BackColor reads back as set: a system colour keeps its code and is resolved only for
        // painting.
        CHECK(Box().BackColor() == c.color);
        drive::ProcessEvents();
        const drive::Picture shot = drive::Capture(Box());
        CHECK(shot.At(shot.Width - 8, shot.Height / 2) == c.painted);
    }
}
