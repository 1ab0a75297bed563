/*
 * The chosen window is a local object, so it is destroyed when its branch ends, before pending
 * events are processed and the application is ended.
 */
#include "app/modMain.h"

#include "forms/custom_fields/frmInitData.h"
#include "forms/start_options/frmStartOpt.h"
#include "platform/system/Application.h"
#include "platform/system/Text.h"

namespace modMain {

void Main()
{
    if (sys::App().PrevInstance())
        return;
    // The command is compared ignoring ASCII case, so "INITDATA" also opens the data window.
    if (sys::EqualsIgnoringAsciiCase(sys::App().Command(), u"InitData")) {
        frmInitData window;
        window.ShowModal();
    } else {
        frmStartOpt window;
        window.ShowModal();
    }
    sys::App().DoEvents();
    sys::App().End();
}

}  // namespace modMain
