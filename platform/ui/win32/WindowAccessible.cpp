/*
 * Serves MSAA for the program's windows. A NativeWindow answers WM_GETOBJECT for its client area
 * by making a WindowAccessible and handing it to oleacc through LresultFromObject. Every answer
 * reads the window's AccessibleFacts and its Win32 state afresh, and first checks Alive, so a
 * destroyed window yields CO_E_OBJNOTCONNECTED. Fact queries accept only CHILDID_SELF. Child
 * windows are reached through get_accChild, get_accFocus and accHitTest as objects of their own,
 * numbered from 1 down the z-order. Each request makes a fresh object, and its one starting
 * reference goes to whoever receives it.
 */
#include "platform/ui/win32/WindowAccessible.h"

#include "platform/ui/win32/NativeWindow.h"
#include "platform/ui/win32/OleLibraries.h"

namespace ui::win32 {

namespace {

// The error every member returns once Alive fails, so a client learns that the window has gone.
HRESULT Gone() { return CO_E_OBJNOTCONNECTED; }

// The child windows of a window, from the top of their z-order.
HWND FirstChild(HWND window) { return GetWindow(window, GW_CHILD); }
HWND NextChild(HWND child) { return GetWindow(child, GW_HWNDNEXT); }

// Child IDs are 1-based. n = 1 gives the first child, and n = 3 steps twice from it. A child list
// shorter than n yields null, which callers treat as an invalid ID.
HWND NthChild(HWND window, long n)
{
    HWND child = FirstChild(window);
    for (long i = 1; child && i < n; ++i)
        child = NextChild(child);
    return child;
}

BSTR NewBstr(const std::u16string& text)
{
    // Null when the OLE libraries are unavailable; callers report that as E_OUTOFMEMORY.
    const OleLibraries* ole = Ole();
    return ole ? ole->SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), UINT(text.size())) : nullptr;
}

}  // namespace

// The base window exposes default facts: a client role with no name, value or description. Kinds
// of window that have more to say override this.
AccessibleFacts NativeWindow::Accessible() const { return {}; }

// The new object starts with one reference, which belongs to the caller.
WindowAccessible* NativeWindow::NewAccessible() { return new WindowAccessible(hwnd_); }

LRESULT NativeWindow::AccessibleObjectRequested(WPARAM wParam, LPARAM lParam)
{
    // Only the client-area request is answered here. Any other object ID, such as the window's
    // frame, goes to the default handling.
    if (DWORD(lParam) != DWORD(OBJID_CLIENT))
        return CallBase(WM_GETOBJECT, wParam, lParam);
    return NewAccessible()->Answer(wParam);
}

// Null for a window that is not one of the program's (NativeWindowOf finds none), for example the
// desktop above a form.
WindowAccessible* NewAccessibleFor(HWND window)
{
    NativeWindow* object = NativeWindowOf(window);
    return object ? object->NewAccessible() : nullptr;
}

LRESULT WindowAccessible::Answer(WPARAM wParam)
{
    const OleLibraries* ole = Ole();
    // LresultFromObject keeps its own reference to the object, so Release then drops the one it
    // was made with. Without the OLE libraries the answer is 0 and that Release deletes the
    // object.
    const LRESULT result = ole ? ole->LresultFromObject(__uuidof(IAccessible), wParam, this) : 0;
    Release();
    return result;
}

bool WindowAccessible::Alive() const { return IsWindow(window_) && NativeWindowOf(window_); }

std::optional<long> WindowAccessible::ChildId(const VARIANT& child)
{
    if (child.vt != VT_I4)
        return std::nullopt;
    return child.lVal;
}

HRESULT WindowAccessible::Text(const std::u16string& text, BSTR* out)
{
    *out = nullptr;
    // An empty fact counts as absent: S_FALSE with a null BSTR.
    if (text.empty())
        return S_FALSE;
    *out = NewBstr(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT WindowAccessible::ObjectOf(HWND window, VARIANT* out)
{
    // The new object's single reference passes to the VARIANT, and so to the client that receives
    // it.
    WindowAccessible* object = NewAccessibleFor(window);
    if (!object) {
        out->vt = VT_EMPTY;
        return S_FALSE;
    }
    out->vt = VT_DISPATCH;
    out->pdispVal = object;
    return S_OK;
}

HRESULT WindowAccessible::Element(long id, VARIANT* out)
{
    out->vt = VT_I4;
    out->lVal = id;
    return S_OK;
}

// --- IUnknown and IDispatch ------------------------------------------------------------------

HRESULT WindowAccessible::QueryInterface(REFIID riid, void** object)
{
    // All three interfaces are answered by the same pointer, and each successful query adds a
    // reference.
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG WindowAccessible::AddRef() { return ++references_; }

ULONG WindowAccessible::Release()
{
    // The object deletes itself when the last reference is released; references_ starts at 1 for
    // its maker.
    const ULONG left = --references_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT WindowAccessible::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    return S_OK;
}

// --- The window itself -------------------------------------------------------------------------

HRESULT WindowAccessible::get_accParent(IDispatch** parent)
{
    *parent = nullptr;
    if (!Alive())
        return Gone();
    // GA_PARENT gives the parent window itself, not an owner.
    const HWND above = GetAncestor(window_, GA_PARENT);
    if (WindowAccessible* object = NewAccessibleFor(above)) {
        *parent = object;
        return S_OK;
    }
    // A form's window: the system's object for the window, frame and all, leads on up.
    const OleLibraries* ole = Ole();
    return ole ? ole->CreateStdAccessibleObject(window_, OBJID_WINDOW, __uuidof(IDispatch), reinterpret_cast<void**>(parent))
               : E_FAIL;
}

// Counts the same z-order list that NthChild walks, so IDs from 1 to the count resolve to child
// windows.
HRESULT WindowAccessible::get_accChildCount(long* count)
{
    *count = 0;
    if (!Alive())
        return Gone();
    for (HWND child = FirstChild(window_); child; child = NextChild(child))
        ++*count;
    return S_OK;
}

HRESULT WindowAccessible::SelfOnly(const VARIANT& child) const
{
    if (!Alive())
        return Gone();
    return ChildId(child) == CHILDID_SELF ? S_OK : E_INVALIDARG;
}

HRESULT WindowAccessible::FactText(const VARIANT& child, BSTR* out, std::u16string AccessibleFacts::*fact) const
{
    *out = nullptr;
    if (const HRESULT self = SelfOnly(child); self != S_OK)
        return self;
    // Alive, checked inside SelfOnly, ensures that NativeWindowOf is not null here.
    return Text(NativeWindowOf(window_)->Accessible().*fact, out);
}

HRESULT WindowAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    *object = nullptr;
    if (!Alive())
        return Gone();
    const std::optional<long> id = ChildId(child);
    // An ID of zero or less, or a non-VT_I4 VARIANT, resolves to no window and gives E_INVALIDARG.
    // A child window that is not the program's gives S_FALSE instead.
    const HWND window = id && *id > 0 ? NthChild(window_, *id) : nullptr;
    if (!window)
        return E_INVALIDARG;
    *object = NewAccessibleFor(window);
    return *object ? S_OK : S_FALSE;
}

HRESULT WindowAccessible::get_accName(VARIANT child, BSTR* name)
{
    return FactText(child, name, &AccessibleFacts::Name);
}

HRESULT WindowAccessible::get_accValue(VARIANT child, BSTR* value)
{
    *value = nullptr;
    if (const HRESULT self = SelfOnly(child); self != S_OK)
        return self;
    const std::optional<std::u16string> text = NativeWindowOf(window_)->Accessible().Value;
    if (!text)
        return S_FALSE;
    // An empty value is a value: the text box holds no text.
    *value = NewBstr(*text);
    return *value ? S_OK : E_OUTOFMEMORY;
}

HRESULT WindowAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    return FactText(child, description, &AccessibleFacts::Description);
}

HRESULT WindowAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    role->vt = VT_EMPTY;
    if (const HRESULT self = SelfOnly(child); self != S_OK)
        return self;
    return Element(NativeWindowOf(window_)->Accessible().Role, role);
}

HRESULT WindowAccessible::get_accState(VARIANT child, VARIANT* state)
{
    state->vt = VT_EMPTY;
    if (const HRESULT self = SelfOnly(child); self != S_OK)
        return self;
    const AccessibleFacts facts = NativeWindowOf(window_)->Accessible();
    long states = facts.States;
    // The else-if means a disabled window is reported unavailable and never focusable, even when
    // its facts say Focusable.
    if (GetWindowLongPtrW(window_, GWL_STYLE) & WS_DISABLED)
        states |= STATE_SYSTEM_UNAVAILABLE;
    else if (facts.Focusable)
        states |= STATE_SYSTEM_FOCUSABLE;
    if (GetFocus() == window_)
        states |= STATE_SYSTEM_FOCUSED;
    if (!IsWindowVisible(window_))
        states |= STATE_SYSTEM_INVISIBLE;
    return Element(states, state);
}

HRESULT WindowAccessible::get_accHelp(VARIANT, BSTR* help)
{
    *help = nullptr;
    return S_FALSE;
}

HRESULT WindowAccessible::get_accHelpTopic(BSTR* file, VARIANT, long* topic)
{
    *file = nullptr;
    *topic = 0;
    return S_FALSE;
}

HRESULT WindowAccessible::get_accKeyboardShortcut(VARIANT, BSTR* shortcut)
{
    *shortcut = nullptr;
    return S_FALSE;
}

HRESULT WindowAccessible::get_accFocus(VARIANT* child)
{
    child->vt = VT_EMPTY;
    if (!Alive())
        return Gone();
    HWND focus = GetFocus();
    // The focus on the window itself is reported as CHILDID_SELF. Focus outside the window's
    // subtree, or no focus at all, gives S_FALSE.
    if (focus == window_)
        return Element(CHILDID_SELF, child);
    if (!focus || !IsChild(window_, focus))
        return S_FALSE;
    // The child window the focus is in, at whatever depth.
    while (GetAncestor(focus, GA_PARENT) != window_)
        focus = GetAncestor(focus, GA_PARENT);
    return ObjectOf(focus, child);
}

HRESULT WindowAccessible::get_accSelection(VARIANT* children)
{
    children->vt = VT_EMPTY;
    // None of these objects reports a selection.
    return Alive() ? S_FALSE : Gone();
}

HRESULT WindowAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return FactText(child, action, &AccessibleFacts::DefaultAction);
}

HRESULT WindowAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    *left = *top = *width = *height = 0;
    if (const HRESULT self = SelfOnly(child); self != S_OK)
        return self;
    RECT r{};
    // Screen coordinates of the whole window, frame included, as MSAA expects.
    GetWindowRect(window_, &r);
    *left = r.left;
    *top = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
}

HRESULT WindowAccessible::accNavigate(long, VARIANT, VARIANT* end)
{
    end->vt = VT_EMPTY;
    // No navigation is offered; clients walk the tree through children instead.
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT WindowAccessible::accHitTest(long x, long y, VARIANT* child)
{
    child->vt = VT_EMPTY;
    if (!Alive())
        return Gone();
    RECT r{};
    GetWindowRect(window_, &r);
    const POINT screen{x, y};
    // Points outside the window's rectangle belong to no object here: S_FALSE with VT_EMPTY.
    if (!PtInRect(&r, screen))
        return S_FALSE;
    POINT client = screen;
    ScreenToClient(window_, &client);
    // Invisible children are skipped. When no child lies under the point, the window itself is
    // returned and answers as CHILDID_SELF.
    const HWND under = ChildWindowFromPointEx(window_, client, CWP_SKIPINVISIBLE);
    if (under && under != window_)
        return ObjectOf(under, child);
    return Element(CHILDID_SELF, child);
}

}  // namespace ui::win32
