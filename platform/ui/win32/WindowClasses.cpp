#include "platform/ui/win32/WindowClasses.h"

#include "platform/ui/win32/NativeWindow.h"

namespace ui::win32 {

void RegisterWindowClasses()
{
    RegisterOwnClass(FormClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    RegisterOwnClass(PictureBoxClass, CS_DBLCLKS, nullptr);
    RegisterOwnClass(ImageClass, CS_DBLCLKS, nullptr);
    // Every control reports double clicks as the program's DblClick.
    RegisterSuperclass(EditClass, L"Edit", CS_DBLCLKS);
    RegisterSuperclass(StaticClass, L"Static", CS_DBLCLKS);
    RegisterSuperclass(ButtonClass, L"Button", CS_DBLCLKS);
}

}  // namespace ui::win32
