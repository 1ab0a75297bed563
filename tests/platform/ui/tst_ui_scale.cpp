// Scale: conversions between scale modes, and the Left, Top, Width and Height of controls
// read and written in their container's scale, on a form and inside a picture box.
#include "TestForm.h"
#include "UiOutput.h"

#include "platform/ui/PictureBox.h"
#include "tests/support/Doctest.h"
#include "tests/support/Driver.h"
#include "tests/support/RecordingServices.h"

// Each case converts value from one scale mode to another, through ScaleY when vertical and ScaleX
// otherwise; a character's width differs from its height, so direction matters.
TEST_CASE("Conversions between scale modes")
{
    struct Case {
        const char* what;
        bool vertical;
        double value;
        short from;
        short to;
        double expected;
    };
    const std::vector<Case> cases = {
        {"15 twips are a pixel", false, 15.0, ui::vbTwips, ui::vbPixels, 1.0},
        {"a pixel is 15 twips, up", true, 1.0, ui::vbPixels, ui::vbTwips, 15.0},
        {"an inch is 96 pixels", false, 1.0, ui::vbInches, ui::vbPixels, 96.0},
        {"20 twips are a point", true, 20.0, ui::vbTwips, ui::vbPoints, 1.0},
        {"a centimetre", false, 1.0, ui::vbCentimeters, ui::vbTwips, 1440.0 / 2.54},
        {"ten millimetres are a centimetre", false, 10.0, ui::vbMillimeters, ui::vbCentimeters, 1.0},
        {"a character is 120 twips wide", false, 1.0, ui::vbCharacters, ui::vbTwips, 120.0},
        {"a character is 240 twips high", true, 1.0, ui::vbCharacters, ui::vbTwips, 240.0},
    };
    RecordingServices services;
    TestForm form;
    auto& picture = form.Controls().Add<ui::PictureBox>(u"Picture1");
    // The picture box is in pixels and the form in its own mode; the table must hold for both,
    // since each conversion names its own from and to modes.
    picture.setScaleMode(ui::vbPixels);
    for (const bool inPictureBox : {false, true}) {
        const ui::Container& container = inPictureBox ? static_cast<ui::Container&>(picture) : form;
        for (const Case& c : cases) {
            CAPTURE(inPictureBox);
            INFO(std::string(c.what));
            const double converted =
                c.vertical ? container.ScaleY(c.value, c.from, c.to) : container.ScaleX(c.value, c.from, c.to);
            // The tolerance is relative, so a centimetre's 1440 / 2.54, about 566.93 twips, must
            // match to rounding only.
            CHECK(converted == doctest::Approx(c.expected).epsilon(1e-12));
        }
    }
}

TEST_CASE("A control on a form in pixel scale")
{
    RecordingServices services;
    TestForm form;
    // At 15 twips a pixel, 150, 300, 1500, 450 twips come to 10, 20, 100, 30 pixels.
    form.Text1.Move(150, 300, 1500, 450);
    CHECK(drive::NativeBounds(form.Text1) == ui::PixelRect{10, 20, 100, 30});

    form.setScaleMode(ui::vbPixels);
    CHECK(form.Text1.Left() == 10.0);
    CHECK(form.Text1.Top() == 20.0);
    CHECK(form.Text1.Width() == 100.0);
    CHECK(form.Text1.Height() == 30.0);
    // 4500 / 15 is 300 and 2250 / 15 is 150.
    CHECK(form.ScaleWidth() == 300.0);  // the fixture's client area is 4500 by 2250 twips
    CHECK(form.ScaleHeight() == 150.0);

    // These values are now pixels, so in twips Left 40 reads back as 600 and Height 25 as 375.
    form.Text1.setLeft(40);
    form.Text1.setHeight(25);
    CHECK(drive::NativeBounds(form.Text1) == ui::PixelRect{40, 20, 100, 25});
    form.setScaleMode(ui::vbTwips);
    CHECK(form.Text1.Left() == 600.0);
    CHECK(form.Text1.Height() == 375.0);
}

TEST_CASE("A control inside a picture box in pixel scale")
{
    RecordingServices services;
    // The same layout is checked with a border and without one.
    for (const short borderStyle : {short(1), short(0)}) {
        CAPTURE(borderStyle);
        TestForm form;
        auto& picture = form.Controls().Add<ui::PictureBox>(u"Picture1");
        picture.setBorderStyle(borderStyle);
        // In the form's twips, at 15 to a pixel, this places the picture box at 100, 80 with a
        // size of 200 by 60 pixels.
        picture.Move(1500, 1200, 3000, 900);
        picture.setScaleMode(ui::vbPixels);
        // Passing the picture box as container makes it the parent, so the Move below is in its
        // pixel scale.
        ui::Control& inside = form.Controls().Add(u"VB.TextBox", u"txtInside", &picture);
        inside.Move(10, 5, 50, 20);
        REQUIRE(form.ShowAndActivate());

        // The form's scale does not matter to a control inside the picture box.
        form.setScaleMode(ui::vbInches);
        CHECK(inside.Left() == 10.0);
        CHECK(inside.Top() == 5.0);
        CHECK(inside.Width() == 50.0);
        CHECK(inside.Height() == 20.0);
        CHECK(&inside.ContainerObject() == static_cast<ui::Container*>(&picture));

        // Positions are relative to the client area, inside the border.
        const ui::PixelRect pictureBounds = drive::NativeBoundsInForm(picture);
        const ui::PixelRect client = drive::NativeClientArea(picture);
        CHECK(pictureBounds.Left == 100);
        CHECK(pictureBounds.Top == 80);
        if (borderStyle == 1) {
            CHECK(client.Left > 0);
            CHECK(client.Top > 0);
        } else {
            // Without a border, the client area is the whole 200 by 60 pixel box.
            CHECK(client == ui::PixelRect{0, 0, 200, 60});
        }
        CHECK(drive::NativeBounds(inside) == ui::PixelRect{10, 5, 50, 20});
        // A control's place in the form is the picture box's place plus the client area's offset
        // plus its own 10, 5.
        CHECK(drive::NativeBoundsInForm(inside)
              == ui::PixelRect{pictureBounds.Left + client.Left + 10, pictureBounds.Top + client.Top + 5, 50, 20});

        // 10 pixels are 150 twips and 50 pixels are 750.
        picture.setScaleMode(ui::vbTwips);
        CHECK(inside.Left() == 150.0);
        CHECK(inside.Width() == 750.0);
    }
}

TEST_CASE("A picture box's ScaleWidth and ScaleHeight are its client area")
{
    struct Case {
        const char* what;
        short borderStyle;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"no border, while the form loads", 0, false},
        {"border, while the form loads", 1, false},
        {"no border, shown", 0, true},
        {"border, shown", 1, true},
    };
    RecordingServices services;
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        TestForm form;
        auto& picture = form.Controls().Add<ui::PictureBox>(u"Picture1");
        picture.setBorderStyle(c.borderStyle);
        // 200 by 100 pixels at 15 twips a pixel.
        picture.Move(0, 0, 3000, 1500);  // 200 by 100 pixels
        picture.setScaleMode(ui::vbPixels);
        // A back colour unlikely to appear elsewhere, so that its pixels in a capture can be
        // counted.
        const ui::Rgb back{1, 2, 3};
        picture.setBackColor(ui::RGB(back.Red, back.Green, back.Blue));
        if (c.shown)
            REQUIRE(form.ShowAndActivate());

        // The border takes the same total from both directions here: two pixels a side, for one,
        // give a ScaleWidth of 196 and a ScaleHeight of 96.
        const double frame = 200 - picture.ScaleWidth();  // both sides
        CHECK((frame > 0) == (c.borderStyle == 1));
        CHECK(picture.ScaleHeight() == 100.0 - frame);
        if (c.shown) {
            const ui::PixelRect client = drive::NativeClientArea(picture);
            CHECK(client.Width == picture.ScaleWidth());
            CHECK(client.Height == picture.ScaleHeight());
            // The back colour fills the client area and nothing outside it.
            const drive::Picture shot = drive::Capture(picture);
            int inside = 0, outside = 0;
            // Pixels of the back colour are counted apart by whether they fall in the client area;
            // all of that area and none outside it must have the colour.
            for (int y = 0; y < shot.Height; ++y)
                for (int x = 0; x < shot.Width; ++x)
                    if (shot.At(x, y) == back)
                        ++(client.Contains(x, y) ? inside : outside);
            CHECK(inside == client.Width * client.Height);
            CHECK(outside == 0);
        }
    }
}

TEST_CASE("A user scale")
{
    RecordingServices services;
    TestForm form;  // 4500 by 2250 twips
    // One unit is 4500 / 100 = 45 twips across and 2250 / 50 = 45 down, 3 pixels either way.
    form.setScaleWidth(100);
    form.setScaleHeight(50);
    // Setting ScaleWidth or ScaleHeight switches the mode to vbUser.
    CHECK(form.ScaleMode() == short(ui::vbUser));
    form.Text1.Move(10, 10, 20, 4);
    // 10, 10, 20, 4 units times 3 pixels each give 30, 30, 60, 12.
    CHECK(drive::NativeBounds(form.Text1) == ui::PixelRect{30, 30, 60, 12});
    CHECK(form.ScaleX(100, ui::vbUser, ui::vbTwips) == 4500.0);
    CHECK(form.Text1.Width() == 20.0);
}
