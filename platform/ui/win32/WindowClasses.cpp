/*
 * Registers the forms runtime's window classes at startup: its own classes for forms, picture
 * boxes and images, and superclasses of the system Edit, Static and Button controls.
 */
#include "platform/ui/win32/WindowClasses.h"

#include "platform/ui/win32/NativeWindow.h"

namespace ui::win32 {

void RegisterWindowClasses()
{
    RegisterFormClass(FormClass, nullptr, nullptr);
    RegisterOwnClass(PictureBoxClass, CS_DBLCLKS, nullptr);
    RegisterOwnClass(ImageClass, CS_DBLCLKS, nullptr);
    // Every control reports double clicks as the program's DblClick.
    RegisterSuperclass(EditClass, L"Edit", CS_DBLCLKS);
    RegisterSuperclass(StaticClass, L"Static", CS_DBLCLKS);
    RegisterSuperclass(ButtonClass, L"Button", CS_DBLCLKS);
}

void RegisterFormClass(const wchar_t* name, HICON bigIcon, HICON smallIcon)
{
    // Forms paint the system button-face colour; a system colour index plus one as the brush is
    // the Win32 convention for class backgrounds.
    RegisterOwnClass(name, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), bigIcon, smallIcon);
}

}  // namespace ui::win32
