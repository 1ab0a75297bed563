// What a control's window is to assistive technology (MSAA): its role by the control's
// kind, the name and description the program gave it, its value, and the events that tell
// a reader of their changes.
#include "platform/ui/win32/ControlWindow.h"

#include "platform/ui/win32/WideText.h"
#include "platform/ui/win32/WindowAccessible.h"

#include <vector>

namespace ui::win32 {

namespace {

long MsaaRole(AccessibleRole role)
{
    switch (role) {
    case AccessibleRole::Pane: return ROLE_SYSTEM_PANE;
    case AccessibleRole::StaticText: return ROLE_SYSTEM_STATICTEXT;
    case AccessibleRole::Graphic: return ROLE_SYSTEM_GRAPHIC;
    case AccessibleRole::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
    case AccessibleRole::RadioButton: return ROLE_SYSTEM_RADIOBUTTON;
    case AccessibleRole::Text: return ROLE_SYSTEM_TEXT;
    case AccessibleRole::Table: return ROLE_SYSTEM_TABLE;
    }
    return ROLE_SYSTEM_CLIENT;
}

std::u16string WindowText(HWND window)
{
    std::vector<wchar_t> text(std::size_t(GetWindowTextLengthW(window)) + 1);
    const int length = GetWindowTextW(window, text.data(), int(text.size()));
    return FromWide(text.data(), std::size_t(length));
}

}  // namespace

AccessibleFacts ControlWindow::Accessible() const
{
    AccessibleFacts facts;
    const AccessibleRole role = owner_.Role();
    facts.Role = MsaaRole(role);
    facts.Description = owner_.AccessibleDescription();
    facts.Focusable = owner_.CanFocus();
    // A text box's window text is what it holds: its value, never its name.
    facts.Name = owner_.AccessibleName();
    if (role == AccessibleRole::Text)
        facts.Value = WindowText(Window());
    else if (facts.Name.empty())
        facts.Name = WindowText(Window());
    if (role == AccessibleRole::PushButton)
        facts.DefaultAction = u"Press";
    if (role == AccessibleRole::RadioButton) {
        facts.DefaultAction = u"Check";
        if (SendMessageW(Window(), BM_GETCHECK, 0, 0) == BST_CHECKED)
            facts.States |= STATE_SYSTEM_CHECKED;
    }
    return facts;
}

void ControlWindow::TellAssistiveTechnology(DWORD event) const
{
    NotifyWinEvent(event, Window(), OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace ui::win32
