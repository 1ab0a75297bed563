#pragma once

#include "platform/ui/win32/WinApi.h"

#include <oleacc.h>
#include <optional>
#include <string>

namespace ui::win32 {

// What one of the program's windows is to a reader: its MSAA role, its name and
// description, its value (a text box's text), and whether it takes the focus.
struct AccessibleFacts {
    long Role = ROLE_SYSTEM_CLIENT;
    std::u16string Name;
    std::u16string Description;
    std::optional<std::u16string> Value;
    bool Focusable = false;
    long States = 0;  // beyond focus, visibility and availability, which the window tells
    std::u16string DefaultAction;
};

// The client area of one of the program's windows to assistive technology through MSAA
// (IAccessible), made when a client asks for it (WM_GETOBJECT). Its children are the
// objects of its child windows. Every answer is read afresh from the window and its
// object; once they have gone, the object says that it is no longer there. Only the
// window's thread calls it (a client in another process through COM's apartment of that
// thread), and it never changes anything of the program.
class WindowAccessible : public IAccessible {
public:
    explicit WindowAccessible(HWND window) : window_(window) {}
    WindowAccessible(const WindowAccessible&) = delete;
    WindowAccessible& operator=(const WindowAccessible&) = delete;

    // IUnknown and IDispatch (clients call IAccessible's members directly).
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return DISP_E_MEMBERNOTFOUND; }

    // Answers WM_GETOBJECT for the window's client area with this object.
    LRESULT Answer(WPARAM wParam);

protected:
    virtual ~WindowAccessible() = default;
    HWND Window() const { return window_; }
    // Whether the window and its object are still there to answer for.
    bool Alive() const;
    // The child ID of a VARIANT (VT_I4), or nothing for another type.
    static std::optional<long> ChildId(const VARIANT& child);
    // A new BSTR of the text, or S_FALSE with none for an empty text.
    static HRESULT Text(const std::u16string& text, BSTR* out);
    // A VARIANT holding the object of a window of the program (VT_DISPATCH), or of its
    // client area's element (VT_I4); VT_EMPTY and S_FALSE for none.
    static HRESULT ObjectOf(HWND window, VARIANT* out);
    static HRESULT Element(long id, VARIANT* out);
    // S_OK for the object itself; E_INVALIDARG for a child ID of it, which it has none of,
    // or CO_E_OBJNOTCONNECTED when its window is gone.
    HRESULT SelfOnly(const VARIANT& child) const;

private:
    // One of the window's facts as text, for the object itself.
    HRESULT FactText(const VARIANT& child, BSTR* out, std::u16string AccessibleFacts::*fact) const;

    ULONG references_ = 1;
    HWND window_;
};

// A new object for the program's window (of the kind its object makes), or null.
WindowAccessible* NewAccessibleFor(HWND window);

}  // namespace ui::win32
