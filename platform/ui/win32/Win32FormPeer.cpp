#include "platform/ui/win32/Win32FormPeer.h"

#include "platform/ui/Form.h"
#include "platform/ui/win32/Dpi.h"
#include "platform/ui/win32/MessageLoop.h"
#include "platform/ui/win32/WideText.h"
#include "platform/ui/win32/WindowAccessible.h"
#include "platform/ui/win32/WindowClasses.h"

#include <map>

namespace ui::win32 {

namespace {
constexpr DWORD FormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD FormExStyle = WS_EX_TOOLWINDOW;

// Every window inside the form's, the controls' and those inside picture boxes. A walk of
// its own rather than EnumChildWindows, so that nothing the windows do runs inside a
// callback of user32.
void TellDpiChanged(HWND parent)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (NativeWindow* object = NativeWindowOf(child))
            object->DpiChanged();
        TellDpiChanged(child);
    }
}

// Where a frame of that size stands centred on the work area of the primary screen.
POINT CentredOnWorkArea(SIZE frame)
{
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return {work.left + (work.right - work.left - frame.cx) / 2, work.top + (work.bottom - work.top - frame.cy) / 2};
}

HICON LoadIconSized(const std::u16string& name, int size)
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), Wide(name), IMAGE_ICON, size, size, 0));
}

// The form class whose windows show the named icon: a window takes its class's icon up as
// it is made, where one given afterwards is taken up again, at a cost. A class for each
// icon, registered when a form first shows it.
const wchar_t* FormClassShowing(const std::u16string& icon)
{
    if (icon.empty())
        return FormClass;
    static std::map<std::u16string, std::u16string> classes;
    const auto [named, added] = classes.try_emplace(icon, FromWide(FormClass) + u"." + icon);
    if (added) {
        const UINT dpi = SystemDpi();
        RegisterFormClass(Wide(named->second), LoadIconSized(icon, SystemMetric(SM_CXICON, dpi)),
                          LoadIconSized(icon, SystemMetric(SM_CXSMICON, dpi)));
    }
    return Wide(named->second);
}
}  // namespace

Win32FormPeer::Win32FormPeer(Form& owner, const std::u16string& caption, const std::u16string& icon,
                             PixelSize clientSize)
    : owner_(owner), client_(clientSize), iconName_(icon)
{
    // Made as the form's design has it, on the primary screen, centred where showing it
    // puts it: nothing of it changes before it shows.
    const UINT dpi = SystemDpi();
    const SIZE size = WindowSizeAt(dpi);
    Create(FormClassShowing(icon), FormStyle, FormExStyle, nullptr, Wide(caption), CentredOnWorkArea(size), size);
    // On a screen whose DPI is not the system's, the size and the icons are set again for it.
    if (Dpi() != dpi) {
        SetClientSize(client_);
        ApplyIcon();
    }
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
    const SIZE window = WindowSizeAt(Dpi());
    // A form not on screen is placed where showing it puts it as it is sized: the window
    // moves once, not twice. One on screen keeps its place.
    if (IsWindowVisible(Window())) {
        SetWindowPos(Window(), nullptr, 0, 0, window.cx, window.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        return;
    }
    const POINT at = CentredOnWorkArea(window);
    SetWindowPos(Window(), nullptr, at.x, at.y, window.cx, window.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE Win32FormPeer::WindowSizeAt(UINT dpi) const
{
    const RECT frame = WindowRectForClient(ToDevice(client_.Width, dpi), ToDevice(client_.Height, dpi), FormStyle,
                                           FormExStyle, dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void Win32FormPeer::ApplyIcon()
{
    // Every size the resource holds is picked from, for the title bar and for the task
    // switcher; no name, or no icon of that name, shows none at all.
    const UINT dpi = Dpi();
    const HICON small = iconName_.empty() ? nullptr : LoadIconSized(iconName_, SystemMetric(SM_CXSMICON, dpi));
    const HICON big = iconName_.empty() ? nullptr : LoadIconSized(iconName_, SystemMetric(SM_CXICON, dpi));
    if (!small && !big && !smallIcon_ && !bigIcon_)
        return;  // none before and none now: nothing to tell the window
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
    RECT frame{};
    GetWindowRect(Window(), &frame);
    const POINT at = CentredOnWorkArea({frame.right - frame.left, frame.bottom - frame.top});
    if (at.x != frame.left || at.y != frame.top)
        SetWindowPos(Window(), nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(Window(), SW_SHOW);
    SetForegroundWindow(Window());
}

void Win32FormPeer::Hide() { ShowWindow(Window(), SW_HIDE); }

void Win32FormPeer::RunModalLoop()
{
    // Shared with the peer, which may go inside the loop: the loop's state stays.
    const auto loop = std::make_shared<ModalLoop>();
    loop_ = loop;
    MSG msg;
    while (loop->running) {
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
    if (!loop->formGone)
        loop_.reset();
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

void Win32FormPeer::DpiChangedTo(const RECT& suggested)
{
    // The whole rectangle Windows suggests: the size is the one the window asked for in
    // WM_GETDPISCALEDSIZE, and the place keeps the window under the pointer as it is
    // dragged from one screen to another.
    SetWindowPos(Window(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    TellDpiChanged(Window());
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
    case WM_GETDPISCALEDSIZE:
        // The size for the new DPI, which Windows then suggests: the form's client area,
        // in the frame of that DPI (Windows' own guess scales the frame, which is wrong).
        *reinterpret_cast<SIZE*>(lParam) = WindowSizeAt(UINT(wParam));
        return TRUE;
    case WM_DPICHANGED:
        DpiChangedTo(*reinterpret_cast<const RECT*>(lParam));
        return 0;
    default: break;
    }
    return CallBase(message, wParam, lParam);
}

}  // namespace ui::win32
