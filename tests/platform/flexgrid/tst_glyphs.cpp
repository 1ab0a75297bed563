// Text in the scripts a profile file can hold, as the screen shows it: every character of
// a cell's text and of a text box's is drawn with a glyph of its own, not with the bar or
// box a font draws for a character it lacks.
#include "GridForm.h"

#include "tests/support/Doctest.h"
#include "tests/support/Driver.h"
#include "tests/support/RecordingServices.h"

#include <set>
#include <string>

namespace {

// Ink: text is drawn dark on a light ground, its edges smoothed with lighter pixels.
bool Dark(ui::Rgb c) { return c.Red + c.Green + c.Blue < 3 * 200; }

// The shapes a line of dark text makes in an area of the picture: the dark pixels, cut
// apart at the columns that have none, each piece as its rows from its first dark row to
// its last. A glyph may fall into more than one piece (ハ does), but every character a
// font lacks is drawn as the same bar or box: a text of N different characters, one space
// between each two, shows at least N different shapes only when each has its glyph.
std::set<std::string> Shapes(const drive::Picture& picture, const ui::PixelRect& area)
{
    const auto inked = [&](int x) {
        for (int y = area.Top; y < area.Top + area.Height; ++y)
            if (Dark(picture.At(x, y)))
                return true;
        return false;
    };
    std::set<std::string> shapes;
    for (int x = area.Left; x < area.Left + area.Width;) {
        if (!inked(x)) {
            ++x;
            continue;
        }
        const int first = x;
        while (x < area.Left + area.Width && inked(x))
            ++x;
        std::string shape;
        for (int y = area.Top; y < area.Top + area.Height; ++y) {
            std::string row;
            for (int column = first; column < x; ++column)
                row += Dark(picture.At(column, y)) ? '#' : '.';
            if (row.find('#') != std::string::npos || !shape.empty())
                shape += row + '\n';
        }
        shapes.insert(shape.substr(0, shape.find_last_of('#') + 1));
    }
    return shapes;
}

struct Sample {
    const char* Script;
    std::u16string Text;  // different characters, one space between each two
    std::size_t Characters;
};

const Sample Samples[] = {
    {"Polish", u"\u0141 \u0105 \u0119 \u015B \u017A \u017C \u0107 \u0144", 8},  // Ł ą ę ś ź ż ć ń
    {"Greek", u"\u0394 \u03B8 \u03AE \u03BB \u03C9 \u03C8", 6},                 // Δ θ ή λ ω ψ
    {"Japanese", u"\u6771 \u4EAC \u90FD \u8A9E \u672C \u30CF", 6},              // 東 京 都 語 本 ハ
};

}  // namespace

TEST_CASE("Polish, Greek and Japanese text is drawn with a glyph for each character, in a cell and in a text box")
{
    RecordingServices services;
    GridForm form(3, 2);
    form.Grid.setColWidth(1, 4000);
    form.Text1.Move(120, 3000, 4000, 315);
    REQUIRE(drive::ShowAndActivate(form));

    for (const Sample& sample : Samples) {
        const std::string script = sample.Script;
        CAPTURE(script);
        // Row 2: a cell that is not the current one, so no focus mark crosses its text.
        form.Grid.setTextMatrix(2, 1, sample.Text);
        const drive::Picture grid = drive::Capture(form.Grid);
        const ui::PixelRect cell{GridForm::Frame + GridForm::ColPixels + 1, GridForm::Frame + 2 * GridForm::RowPixels + 1,
                                 4000 / 15 - 2, GridForm::RowPixels - 2};
        CHECK(Shapes(grid, cell).size() >= sample.Characters);

        form.Text1.setText(sample.Text);
        const drive::Picture box = drive::Capture(form.Text1);
        // Inside the box's frame, clear of any line a backend draws along its edges.
        const ui::PixelRect client = drive::NativeClientArea(form.Text1);
        const ui::PixelRect inside{client.Left + 3, client.Top + 3, client.Width - 6, client.Height - 6};
        CHECK(Shapes(box, inside).size() >= sample.Characters);
    }
}
