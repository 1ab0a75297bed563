#include "platform/ui/Topmost.h"

#include "platform/ui/Form.h"

namespace ui {

bool SetWindowPos(std::uint32_t hWnd, std::int32_t insertAfter, int, int, int, int, std::uint32_t flags)
{
    // Only the z-order: the program keeps its windows where they are and as large as they
    // are (a form places itself in twips), so a call that would move or size one fails.
    Form* form = Form::FromHandle(hWnd);
    if (!form || !(flags & SwpNoMove) || !(flags & SwpNoSize))
        return false;
    form->Peer().SetTopmost(insertAfter == HwndTopmost);
    return true;
}

bool IsTopmost(std::uint32_t hWnd)
{
    const Form* form = Form::FromHandle(hWnd);
    return form && form->Peer().IsTopmost();
}

}  // namespace ui
