#include "app/ProgramIdentity.h"
#include "app/modMain.h"
#include "platform/system/Application.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(ProgramIdentity::InternalName);
    QApplication::setApplicationVersion(ProgramIdentity::Version);
    // The program's icon, as the task switcher and the window list show it.
    QIcon icon(QStringLiteral(":/icons/QRVN.png"));
    icon.addFile(QStringLiteral(":/icons/QRVN16.png"));
    QApplication::setWindowIcon(icon);
    sys::SetTitle(ProgramIdentity::Title);
    sys::App() = sys::RealServices(argc, argv);
    try {
        modMain::Main();
    } catch (const sys::RuntimeError& error) {
        sys::App().ReportError(error);
    }
    return 0;
}
