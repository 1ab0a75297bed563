// The form: client size, caption, TextWidth, loading and unloading around ShowModal, the
// title-bar close, run-time errors escaping event handlers, and keeping it on top.
#include "TestForm.h"
#include "UiOutput.h"

#include "platform/ui/Topmost.h"
#include "tests/support/Doctest.h"
#include "tests/support/Driver.h"
#include "tests/support/RecordingServices.h"

#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

namespace {
using Names = std::vector<std::u16string>;

// Runs ShowModal with `act` called from inside its loop once the window shows. A form
// still loaded a few seconds after `act` returns is unloaded, so that a fault shows as a
// failure and not as a hang. Returns false when that was needed.
bool ShowModalDriven(TestForm& form, const std::function<void()>& act)
{
    bool timedOut = false;
    // ShowModal may return without a loop (Form_Load unloaded the form); the posted call
    // then comes later and must find nothing to do.
    const auto running = std::make_shared<bool>(true);
    drive::Post([&form, &timedOut, act, running] {
        if (!*running)
            return;
        CHECK(drive::WaitFor([&form] { return drive::NativeVisible(form); }));
        act();
        if (!drive::WaitFor([&form] { return !form.IsLoaded(); })) {
            timedOut = true;
            form.CancelUnload = false;
            form.Unload();
        }
    });
    form.ShowModal();
    *running = false;
    return !timedOut;
}

// The columns of a picture that hold anything other than the colour of its bottom-right
// corner: where a left-aligned text painted in it starts and ends.
struct Ink {
    int Left = -1;
    int Right = -1;
    int Width() const { return Left < 0 ? 0 : Right - Left + 1; }
};

Ink InkOf(const drive::Picture& picture)
{
    const ui::Rgb background = picture.At(picture.Width - 1, picture.Height - 1);
    Ink ink;
    for (int x = 0; x < picture.Width; ++x)
        for (int y = 0; y < picture.Height; ++y)
            if (picture.At(x, y) != background) {
                if (ink.Left < 0)
                    ink.Left = x;
                ink.Right = x;
                break;
            }
    return ink;
}
}  // namespace

TEST_CASE("Client size and caption")
{
    RecordingServices services;
    TestForm form;
    form.setClientSize(6000, 3015);
    form.setCaption(u"Start options");

    CHECK(drive::NativeClientSize(form) == ui::PixelSize{400, 201});
    CHECK(form.ScaleWidth() == 6000.0);
    CHECK(form.ScaleHeight() == 3015.0);
    CHECK(form.Caption() == u"Start options");
    REQUIRE(form.ShowAndActivate());
    CHECK(drive::NativeCaption(form) == u"Start options");
    CHECK(drive::NativeClientSize(form) == ui::PixelSize{400, 201});
    // An empty caption shows empty.
    form.setCaption(u"");
    CHECK(drive::NativeCaption(form) == u"");
}

TEST_CASE("TextWidth measures a text as it is painted in the form's font, in the form's scale")
{
    RecordingServices services;
    TestForm form;
    REQUIRE(form.ShowAndActivate());
    const std::u16string text = u"Custom field 12";
    const auto painted = [&form, &text](const ui::Font& font) {
        ui::Label& label = form.Controls().Add<ui::Label>(u"lblMeasure");
        label.Move(0, 1500, 4500, 600);
        label.setFont(font);
        label.setCaption(text);
        drive::ProcessEvents();
        const Ink ink = InkOf(drive::Capture(label));
        form.Controls().Remove(u"lblMeasure");
        return ink.Width();
    };

    const double pixels = form.TextWidth(text);  // twips, to begin with
    CHECK(pixels > 0);
    CHECK(form.TextWidth(u"") == 0.0);
    form.setScaleMode(ui::vbPixels);
    CHECK(form.TextWidth(text) == doctest::Approx(pixels / 15));
    // The text's advance, side bearings and all: its ink is about as wide.
    CHECK(std::abs(painted(form.FontObject()) - form.TextWidth(text)) <= 4);

    // A scalable font, so that twice the size is about twice as wide.
    form.setFont(ui::Font{u"Tahoma", 8.25});
    const double small = form.TextWidth(text);
    form.setFont(ui::Font{u"Tahoma", 16.5});
    CHECK(form.TextWidth(text) > small * 1.5);
    CHECK(std::abs(painted(form.FontObject()) - form.TextWidth(text)) <= 4);
}

TEST_CASE("ShowModal loads the form, and the title bar's close button unloads it")
{
    RecordingServices services;
    TestForm form;
    Names seenWhileShown;
    bool visibleInLoad = true;
    form.OnLoad = [&] { visibleInLoad = drive::NativeVisible(form); };

    CHECK(ShowModalDriven(form, [&] {
        seenWhileShown = form.Log;
        CHECK(form.IsLoaded());
        CHECK(drive::NativeVisible(form));
        drive::CloseByTitleBar(form);
    }));

    CHECK_FALSE(visibleInLoad);
    CHECK(seenWhileShown == Names{u"Form_Load"});
    CHECK(form.Log == Names{u"Form_Load", u"Form_Unload"});
    CHECK_FALSE(form.IsLoaded());
    CHECK_FALSE(drive::NativeVisible(form));
}

TEST_CASE("Cancel in Form_Unload keeps the form open")
{
    RecordingServices services;
    TestForm form;
    form.CancelUnload = true;
    bool stayedOpen = false;

    CHECK(ShowModalDriven(form, [&] {
        drive::CloseByTitleBar(form);
        drive::ProcessEvents();
        stayedOpen = form.IsLoaded() && drive::NativeVisible(form);
        form.CancelUnload = false;
        drive::CloseByTitleBar(form);
    }));

    CHECK(stayedOpen);
    CHECK(form.Log == Names{u"Form_Load", u"Form_Unload", u"Form_Unload"});
    CHECK_FALSE(form.IsLoaded());
}

TEST_CASE("Unload in Form_Load shows nothing")
{
    RecordingServices services;
    TestForm form;
    form.OnLoad = [&form] { form.Unload(); };
    // A loop that ran would run this; it unloads the form, so that a fault cannot hang.
    bool loopRan = false;
    bool everShown = false;
    const auto running = std::make_shared<bool>(true);
    drive::Post([&, running] {
        if (!*running)
            return;
        loopRan = true;
        everShown = drive::NativeVisible(form);
        form.Unload();
    });

    form.ShowModal();
    *running = false;

    CHECK_FALSE(loopRan);
    CHECK_FALSE(everShown);
    CHECK_FALSE(drive::NativeVisible(form));
    CHECK(form.Log == Names{u"Form_Load", u"Form_Unload"});
}

TEST_CASE("A form destroyed inside its own modal loop ends it, and nothing of the form is touched after")
{
    // ShowModal returns into a call on an object that is gone: it must write nothing of it.
    struct Case {
        const char* how;
        std::function<void(std::unique_ptr<TestForm>&)> destroy;  // from inside the loop
    };
    const std::vector<Case> cases = {
        {"by a call the loop runs", [](std::unique_ptr<TestForm>& form) { form.reset(); }},
        {"by its OK button's Click handler",
         [](std::unique_ptr<TestForm>& form) {
             form->cmdOK.Click.Connect([&form] { form.reset(); });
             const ui::PixelRect r = drive::NativeBounds(form->cmdOK);
             drive::Click(form->cmdOK, r.Width / 2, r.Height / 2);
         }},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.how));
        RecordingServices services;
        auto form = std::make_unique<TestForm>();
        TestForm* const shown = form.get();
        const auto running = std::make_shared<bool>(true);
        drive::Post([&form, &c, running] {
            if (!*running || !form)
                return;
            CHECK(drive::WaitFor([&form] { return drive::NativeVisible(*form); }));
            c.destroy(form);
        });

        shown->ShowModal();
        *running = false;

        CHECK_FALSE(form);
        CHECK(services.reportedNumbers.empty());
    }
}

TEST_CASE("An error escaping an event handler is reported as a run-time error, whatever it is")
{
    struct Event {
        const char* name;
        std::function<void(TestForm&, std::function<void()>)> connect;
        std::function<void(TestForm&)> act;
    };
    const auto clickOK = [](TestForm& form) {
        const ui::PixelRect r = drive::NativeBounds(form.cmdOK);
        drive::Click(form.cmdOK, r.Width / 2, r.Height / 2);
    };
    const std::vector<Event> events = {
        {"button Click by mouse", [](TestForm& f, std::function<void()> fail) { f.cmdOK.Click.Connect(fail); },
         clickOK},
        {"text box KeyDown",
         [](TestForm& f, std::function<void()> fail) {
             f.Text1.KeyDown.Connect([fail](std::int16_t&, std::int16_t) { fail(); });
         },
         [](TestForm&) { drive::Key('A'); }},
        {"text box KeyPress",
         [](TestForm& f, std::function<void()> fail) { f.Text1.KeyPress.Connect([fail](std::int16_t&) { fail(); }); },
         [](TestForm&) { drive::Key('A'); }},
        {"text box LostFocus", [](TestForm& f, std::function<void()> fail) { f.Text1.LostFocus.Connect(fail); },
         clickOK},
        {"Form_Load", [](TestForm& f, std::function<void()> fail) { f.OnLoad = fail; }, nullptr},
    };
    struct Error {
        const char* name;
        std::function<void()> raise;
        int number;
    };
    const std::vector<Error> errors = {
        {"run-time error", [] { sys::Raise(sys::RuntimeError::TypeMismatch); }, sys::RuntimeError::TypeMismatch},
        // Memory that runs out: a paste too large for it, say.
        {"std::bad_alloc", [] { throw std::bad_alloc(); }, sys::RuntimeError::OutOfMemory},
        {"std::length_error", [] { throw std::length_error("basic_string::_M_create"); },
         sys::RuntimeError::OutOfMemory},
        {"another exception", [] { throw std::runtime_error("unexpected"); }, sys::RuntimeError::InternalError},
    };
    for (const Event& e : events) {
        for (const Error& error : errors) {
            const std::string what = std::string(e.name) + ", " + error.name;
            INFO(what);
            RecordingServices services;
            TestForm form;
            e.connect(form, error.raise);

            CHECK(ShowModalDriven(form, [&] {
                if (e.act) {
                    CHECK(form.FocusAndClearLog(form.Text1));
                    e.act(form);
                }
                drive::CloseByTitleBar(form);
            }));

            CHECK(services.reportedNumbers == std::vector<int>{error.number});
            CHECK(services.ends == 0);
            CHECK_FALSE(form.IsLoaded());
        }
    }
}

TEST_CASE("SetWindowPos keeps a form on top, where it is and as large as it is")
{
    RecordingServices services;
    TestForm form;
    REQUIRE(form.ShowAndActivate());
    const std::uint32_t hWnd = form.hWnd();
    const ui::PixelRect bounds = drive::NativeWindowBounds(form);
    CHECK_FALSE(ui::IsTopmost(hWnd));

    CHECK(ui::SetWindowPos(hWnd, ui::HwndTopmost, 0, 0, 0, 0, ui::SwpNoMove | ui::SwpNoSize));
    drive::ProcessEvents();

    CHECK(ui::IsTopmost(hWnd));
    CHECK(form.hWnd() == hWnd);
    CHECK(drive::NativeVisible(form));
    CHECK(drive::NativeWindowBounds(form) == bounds);
    CHECK_FALSE(ui::SetWindowPos(hWnd + 1000, ui::HwndTopmost, 0, 0, 0, 0, ui::SwpNoMove | ui::SwpNoSize));
    // A call that would move or size the window is refused.
    CHECK_FALSE(ui::SetWindowPos(hWnd, ui::HwndTopmost, 10, 10, 0, 0, ui::SwpNoSize));
    CHECK(drive::NativeWindowBounds(form) == bounds);
}
