/*
 * Sets up the platform from the command line, titles the application, runs the start-up and
 * reports any exception that escapes it.
 */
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
    } catch (...) {
        sys::ReportCurrentException();
    }
    return 0;
}
