#include "platform/ui/win32/NativeWindow.h"

#include "platform/system/Application.h"
#include "platform/ui/win32/Dpi.h"

#include <map>
#include <set>

namespace ui::win32 {

namespace {

// The base procedure of each of the program's classes, by class atom.
std::map<ATOM, WNDPROC>& Classes()
{
    static std::map<ATOM, WNDPROC> classes;
    return classes;
}

WNDPROC BaseProcedureOf(HWND window)
{
    const auto found = Classes().find(ATOM(GetClassLongPtrW(window, GCW_ATOM)));
    return found == Classes().end() ? DefWindowProcW : found->second;
}

// Windows whose procedure is running, with how deeply, and those among them whose object
// went meanwhile: a native control must not be destroyed under its own procedure (it
// would go on with freed state), so such a window goes when its procedure returns.
std::map<HWND, int>& Depths()
{
    static std::map<HWND, int> depths;
    return depths;
}

std::set<HWND>& Doomed()
{
    static std::set<HWND> doomed;
    return doomed;
}

class InProcedure {
public:
    explicit InProcedure(HWND window) : window_(window) { ++Depths()[window]; }
    ~InProcedure()
    {
        const auto at = Depths().find(window_);
        if (--at->second > 0)
            return;
        Depths().erase(at);
        if (Doomed().erase(window_))
            DestroyWindow(window_);
    }
    InProcedure(const InProcedure&) = delete;
    InProcedure& operator=(const InProcedure&) = delete;

private:
    HWND window_;
};

bool IsChildNotification(UINT message, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: return lParam != 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR: return true;
    default: return false;
    }
}

}  // namespace

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const InProcedure running(window);
    // No exception may go on into user32, which called this procedure and cannot unwind.
    try {
        // Notifications a native control sends its parent are answered by the control's
        // own object, whichever of the program's windows is the parent.
        if (IsChildNotification(message, lParam)) {
            LRESULT result = 0;
            if (NativeWindow* child = NativeWindowOf(reinterpret_cast<HWND>(lParam)))
                if (child->Notified(message, wParam, lParam, result))
                    return result;
        }
        NativeWindow* object = NativeWindowOf(window);
        if (!object)
            return CallWindowProcW(BaseProcedureOf(window), window, message, wParam, lParam);
        return object->HandleMessage(message, wParam, lParam);
    } catch (...) {
        sys::ReportCurrentException();
        return 0;
    }
}

NativeWindow::~NativeWindow()
{
    if (!hwnd_)
        return;
    Detach();
    if (Depths().count(hwnd_)) {
        ShowWindow(hwnd_, SW_HIDE);
        Doomed().insert(hwnd_);
    } else {
        DestroyWindow(hwnd_);
    }
}

UINT NativeWindow::Dpi() const { return DpiOf(hwnd_); }

bool NativeWindow::Notified(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

void NativeWindow::Create(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, const wchar_t* text,
                          POINT at, SIZE size)
{
    hwnd_ = CreateWindowExW(exStyle, className, text, style, at.x, at.y, size.cx, size.cy, parent, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    if (!hwnd_)
        return;
    base_ = BaseProcedureOf(hwnd_);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void NativeWindow::Detach()
{
    if (hwnd_)
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
}

void NativeWindow::Repaint(bool erase) const
{
    if (IsWindowVisible(hwnd_))
        InvalidateRect(hwnd_, nullptr, erase);
}

LRESULT NativeWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) { return CallBase(message, wParam, lParam); }

LRESULT NativeWindow::CallBase(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return CallWindowProcW(base_, hwnd_, message, wParam, lParam);
}

NativeWindow* NativeWindowOf(HWND window)
{
    if (!window || !Classes().count(ATOM(GetClassLongPtrW(window, GCW_ATOM))))
        return nullptr;
    return reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

Control* ControlOf(HWND window)
{
    const NativeWindow* object = NativeWindowOf(window);
    return object ? object->OwnerControl() : nullptr;
}

void RegisterOwnClass(const wchar_t* name, UINT style, HBRUSH background, HICON bigIcon, HICON smallIcon)
{
    // One look-up of the shared arrow for every class.
    static const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = style;
    wc.lpfnWndProc = WindowProcedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hIcon = bigIcon;
    wc.hIconSm = smallIcon;
    wc.hCursor = arrow;
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    if (const ATOM atom = RegisterClassExW(&wc))
        Classes()[atom] = DefWindowProcW;
}

void RegisterSuperclass(const wchar_t* name, const wchar_t* base, UINT extraStyle)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (!GetClassInfoExW(nullptr, base, &wc))
        return;
    const WNDPROC baseProcedure = wc.lpfnWndProc;
    wc.style |= extraStyle;
    wc.lpfnWndProc = WindowProcedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = name;
    wc.lpszMenuName = nullptr;
    if (const ATOM atom = RegisterClassExW(&wc))
        Classes()[atom] = baseProcedure;
}

}  // namespace ui::win32
