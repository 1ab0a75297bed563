#include "platform/ui/win32/Win32FormPeer.h"

#include "platform/ui/Form.h"
#include "platform/ui/win32/Dpi.h"
#include "platform/ui/win32/MessageLoop.h"
#include "platform/ui/win32/WideText.h"
#include "platform/ui/win32/WindowAccessible.h"
#include "platform/ui/win32/WindowClasses.h"

namespace ui::win32 {

namespace {
constexpr DWORD FormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD FormExStyle = WS_EX_TOOLWINDOW;

BOOL CALLBACK TellDpiChanged(HWND child, LPARAM)
{
    if (NativeWindow* object = NativeWindowOf(child))
        object->DpiChanged();
    return TRUE;
}

HICON LoadIconSized(const std::u16string& name, int size)
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), Wide(name), IMAGE_ICON, size, size, 0));
}
}  // namespace

Win32FormPeer::Win32FormPeer(Form& owner) : owner_(owner)
{
    Create(FormClass, FormStyle, FormExStyle, nullptr);
    // The window menu offers what the frame does: moving and closing the window.
    if (const HMENU menu = GetSystemMenu(Window(), FALSE))
        for (const UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
            DeleteMenu(menu, command, MF_BYCOMMAND);
}

Win32FormPeer::~Win32FormPeer()
{
    if (loop_) {
        loop_->running = false;
        loop_->formGone = true;
    }
    for (HICON icon : {smallIcon_, bigIcon_})
        if (icon)
            DestroyIcon(icon);
}

void Win32FormPeer::SetCaption(const std::u16string& caption) { SetWindowTextW(Window(), Wide(caption)); }

void Win32FormPeer::SetClientSize(PixelSize size)
{
    client_ = size;
    ApplySize(Dpi());
}

void Win32FormPeer::ApplySize(UINT dpi, const POINT* at)
{
    const RECT frame = WindowRectForClient(ToDevice(client_.Width, dpi), ToDevice(client_.Height, dpi), FormStyle,
                                           FormExStyle, dpi);
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (at ? 0 : SWP_NOMOVE);
    SetWindowPos(Window(), nullptr, at ? at->x : 0, at ? at->y : 0, frame.right - frame.left, frame.bottom - frame.top,
                 flags);
}

void Win32FormPeer::SetIcon(const std::u16string& name)
{
    iconName_ = name;
    ApplyIcon();
}

void Win32FormPeer::ApplyIcon()
{
    // Every size the resource holds is picked from, for the title bar and for the task
    // switcher; no name, or no icon of that name, shows none at all.
    const UINT dpi = Dpi();
    const HICON small = iconName_.empty() ? nullptr : LoadIconSized(iconName_, SystemMetric(SM_CXSMICON, dpi));
    const HICON big = iconName_.empty() ? nullptr : LoadIconSized(iconName_, SystemMetric(SM_CXICON, dpi));
    SendMessageW(Window(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    SendMessageW(Window(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    for (HICON old : {smallIcon_, bigIcon_})
        if (old)
            DestroyIcon(old);
    smallIcon_ = small;
    bigIcon_ = big;
}

void Win32FormPeer::Show()
{
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT frame{};
    GetWindowRect(Window(), &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int x = work.left + (work.right - work.left - width) / 2;
    const int y = work.top + (work.bottom - work.top - height) / 2;
    SetWindowPos(Window(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(Window(), SW_SHOW);
    SetForegroundWindow(Window());
}

void Win32FormPeer::Hide() { ShowWindow(Window(), SW_HIDE); }

void Win32FormPeer::RunModalLoop()
{
    ModalLoop loop;
    loop_ = &loop;
    MSG msg;
    while (loop.running) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            // WM_QUIT belongs to whoever runs the outermost loop.
            PostQuitMessage(int(msg.wParam));
            break;
        }
        if (got < 0)
            break;
        Deliver(msg);
    }
    if (!loop.formGone)
        loop_ = nullptr;
}

void Win32FormPeer::EndModalLoop()
{
    if (!loop_)
        return;
    loop_->running = false;
    PostMessageW(Window(), WM_NULL, 0, 0);
}

std::uint32_t Win32FormPeer::Handle() const
{
    // Window handles are 32-bit values, sign-extended in a 64-bit process.
    return std::uint32_t(reinterpret_cast<std::uintptr_t>(Window()));
}

void Win32FormPeer::SetTopmost(bool topmost)
{
    SetWindowPos(Window(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool Win32FormPeer::IsTopmost() const { return GetWindowLongPtrW(Window(), GWL_EXSTYLE) & WS_EX_TOPMOST; }

void Win32FormPeer::RestoreFocus()
{
    const HWND saved = savedFocus_;
    savedFocus_ = nullptr;
    if (saved && IsWindow(saved) && IsChild(Window(), saved) && IsWindowVisible(saved) && IsWindowEnabled(saved)) {
        SetFocus(saved);
        return;
    }
    for (Control* control : owner_.Controls().TabOrder()) {
        if (control->TakesTabFocus()) {
            control->Peer().Focus();
            return;
        }
    }
    SetFocus(Window());
}

void Win32FormPeer::DpiChangedTo(UINT dpi, const RECT& suggested)
{
    const POINT at{suggested.left, suggested.top};
    ApplySize(dpi, &at);
    EnumChildWindows(Window(), TellDpiChanged, 0);
    ApplyIcon();
}

void Win32FormPeer::SetAccessibleName(const std::u16string&)
{
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Window(), OBJID_CLIENT, CHILDID_SELF);
}

void Win32FormPeer::SetAccessibleDescription(const std::u16string&)
{
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, Window(), OBJID_CLIENT, CHILDID_SELF);
}

AccessibleFacts Win32FormPeer::Accessible() const
{
    // Every form is shown modally: a dialog, read with its description.
    AccessibleFacts facts;
    facts.Role = ROLE_SYSTEM_DIALOG;
    facts.Name = owner_.AccessibleName().empty() ? owner_.Caption() : owner_.AccessibleName();
    facts.Description = owner_.AccessibleDescription();
    facts.Focusable = true;
    return facts;
}

LRESULT Win32FormPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        owner_.CloseRequested();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus && IsChild(Window(), focus))
                savedFocus_ = focus;
            break;
        }
        if (!HIWORD(wParam))
            RestoreFocus();
        return 0;
    case WM_GETMINMAXINFO:
        // However small the form's client area, the window is exactly its size.
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {1, 1};
        return 0;
    case WM_GETOBJECT: return AccessibleObjectRequested(wParam, lParam);
    case WM_DPICHANGED:
        DpiChangedTo(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    default: break;
    }
    return CallBase(message, wParam, lParam);
}

}  // namespace ui::win32
