#include "app/ProgramIdentity.h"
#include "app/modMain.h"
#include "platform/system/Application.h"
#include "platform/ui/Platform.h"

int main(int argc, char** argv)
{
    const ui::Platform platform(argc, argv);
    sys::SetTitle(ProgramIdentity::Title);
    try {
        modMain::Main();
    } catch (const sys::RuntimeError& error) {
        sys::App().ReportError(error);
    }
    return 0;
}
