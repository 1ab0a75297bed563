// What only the Qt build can show of the windows: Qt gives a window without an icon of
// its own the application's icon, so the start window must set one that shows nothing.
#include "forms/start_options/frmStartOpt.h"
#include "tests/support/Doctest.h"
#include "tests/support/Driver.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/TemporarySettings.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

TEST_CASE("The start window shows no icon, not even the application's own")
{
    TemporarySettings settings;
    RecordingServices services;
    QPixmap programIcon(16, 16);
    programIcon.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(programIcon));
    frmStartOpt window;
    CHECK(drive::NativeIconSizes(window) == std::vector<int>{});
    QApplication::setWindowIcon(QIcon());
}
