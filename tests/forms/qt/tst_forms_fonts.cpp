// The faces the windows are drawn in, found through fontconfig. The program runs twice:
// once with a font configuration that has the look-alikes of MS Sans Serif and Tahoma
// (QRVN_TEST_FACES=installed), once with one that hides them (hidden), where faces stand
// in for them.
#include "tests/forms/DataWindow.h"
#include "forms/start_options/frmStartOpt.h"
#include "tests/support/Driver.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>

namespace {

bool FacesInstalled() { return qgetenv("QRVN_TEST_FACES") == "installed"; }

QLabel* LabelShowing(const QString& start)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->isVisible() && label->text().startsWith(start))
            return label;
    return nullptr;
}

// Whether the whole text shows: its lines, as the label's font breaks them at its width,
// are no taller than the label.
bool ShowsAllOf(const QLabel& label) { return label.heightForWidth(label.width()) <= label.height(); }

// The shown label whose text starts so: drawn in the face where fontconfig has it, in
// another where not, and whole either way.
void CheckLabel(const QString& start, const QString& face)
{
    const QLabel* label = LabelShowing(start);
    REQUIRE(label);
    CHECK((QFontInfo(label->font()).family() == face) == FacesInstalled());
    CHECK(ShowsAllOf(*label));
}

}  // namespace

TEST_CASE("The windows' labels are drawn in the faces fontconfig has, or in faces standing in that cut off none of their text")
{
    const bool installed = FacesInstalled();
    CAPTURE(installed);
    {
        data_window::Fixture fixture(std::nullopt);
        frmInitData window;
        REQUIRE(data_window::Open(window));
        CheckLabel(QStringLiteral("The following information"), QStringLiteral("MS Sans Serif"));
        drive::CloseByTitleBar(window);
    }
    {
        TemporarySettings settings;
        RecordingServices services;
        frmStartOpt window;
        REQUIRE(drive::ShowAndActivate(window));
        CheckLabel(QStringLiteral("Start Quorvane"), QStringLiteral("Tahoma"));
        drive::CloseByTitleBar(window);
    }
}
