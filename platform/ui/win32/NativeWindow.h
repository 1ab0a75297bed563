#pragma once

#include "platform/ui/win32/WinApi.h"

namespace ui {
class Control;
}

namespace ui::win32 {

struct AccessibleFacts;
class WindowAccessible;

// A window of one of the program's window classes, with the object that handles its
// messages. The window knows its object through GWLP_USERDATA; when the object goes, the
// window is detached from it first, so that whatever the window still receives goes to
// its class's own procedure and never to an object that is gone.
class NativeWindow {
public:
    NativeWindow() = default;
    virtual ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    HWND Window() const { return hwnd_; }
    UINT Dpi() const;

    // The control this window belongs to; none for a form's window.
    virtual Control* OwnerControl() const { return nullptr; }
    // A notification about this window that its parent received (WM_COMMAND, WM_CTLCOLOR*):
    // true, with the result, when this window's object answered it.
    virtual bool Notified(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The window's screen has another DPI now: its place, size and fonts are set again.
    virtual void DpiChanged() {}
    // For assistive technology (MSAA): what the window is to a reader, and a new object
    // that presents its client area (the grid's presents its cells too).
    virtual AccessibleFacts Accessible() const;
    virtual WindowAccessible* NewAccessible();

protected:
    // Makes the window, of a class registered by RegisterOwnClass or RegisterSuperclass,
    // with its text, place and size, and attaches it to this object.
    void Create(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, const wchar_t* text = L"",
                POINT at = {CW_USEDEFAULT, CW_USEDEFAULT}, SIZE size = {0, 0});
    // Lets go of the window: its messages no longer reach this object.
    void Detach();
    // Has the window painted anew, erasing its background first or not. A window not on
    // screen is left alone: it is painted whole when it shows.
    void Repaint(bool erase) const;
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The class's own handling of the message (the native control's, or DefWindowProc).
    LRESULT CallBase(UINT message, WPARAM wParam, LPARAM lParam) const;
    // WM_GETOBJECT: the program's object for the client area; any other the system's.
    LRESULT AccessibleObjectRequested(WPARAM wParam, LPARAM lParam);

private:
    friend LRESULT CALLBACK WindowProcedure(HWND, UINT, WPARAM, LPARAM);
    HWND hwnd_ = nullptr;
    WNDPROC base_ = nullptr;
};

// The object of one of the program's windows; nullptr for other windows and for windows
// whose object has gone.
NativeWindow* NativeWindowOf(HWND window);
// The control whose window that is.
Control* ControlOf(HWND window);

// A window class of the program's own (its base procedure is DefWindowProc), with the
// icons its windows show when they are given none of their own.
void RegisterOwnClass(const wchar_t* name, UINT style, HBRUSH background, HICON bigIcon = nullptr,
                      HICON smallIcon = nullptr);
// A class that is a native control's class (EDIT, STATIC, BUTTON) with the program's
// procedure in front of the control's own.
void RegisterSuperclass(const wchar_t* name, const wchar_t* base, UINT extraStyle);

}  // namespace ui::win32
