#include "app/ProgramIdentity.h"
#include "app/modMain.h"
#include "platform/system/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(ProgramIdentity::InternalName);
    QApplication::setApplicationVersion(ProgramIdentity::Version);
    sys::SetTitle(ProgramIdentity::Title);
    sys::App() = sys::RealServices(argc, argv);
    try {
        modMain::Main();
    } catch (const sys::RuntimeError& error) {
        sys::App().ReportError(error);
    }
    return 0;
}
