#include "app/modMain.h"

#include "forms/start_options/frmStartOpt.h"
#include "platform/system/Application.h"

namespace modMain {

void Main()
{
    if (sys::App().PrevInstance())
        return;
    if (sys::App().Command().compare(QLatin1String("InitData"), Qt::CaseInsensitive) == 0) {
        // The custom-field data window.
    } else {
        frmStartOpt window;
        window.ShowModal();
    }
    sys::App().DoEvents();
    sys::App().End();
}

}  // namespace modMain
