#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Peers.h"
#include "platform/ui/win32/NativeWindow.h"
#include "platform/ui/win32/Win32Container.h"

#include <string>

namespace ui::win32 {

// The part every control's window shares: a child window of its container's client
// window, placed and sized in the device pixels of its screen, and reporting what the
// user does to it (focus, mouse buttons, typed characters) to its control.
class ControlWindow : public NativeWindow {
public:
    ControlWindow(Control& owner, ContainerPeer& container);
    ~ControlWindow() override;

    // The width of the sunken frame of text boxes, picture boxes and the grid.
    static constexpr int SunkenFrameWidth = 2;  // logical pixels

    Control* OwnerControl() const override { return &owner_; }
    void DpiChanged() override;
    AccessibleFacts Accessible() const override;
    // Tells assistive technology of a change to the control's client area (an
    // EVENT_OBJECT_* event): its name, description, or the focus presented again.
    void TellAssistiveTechnology(DWORD event) const;

    void Place(const PixelRect& bounds);
    void Show(bool visible);
    void Enable(bool enabled);
    void UseFont(const Font& font);
    void TakeFocus();
    bool Focused() const;
    void Raise(bool front);

protected:
    // Makes the control's window in its container, hidden and of no size. Until the
    // control gives it a place, the window stays so and only notes whether it is to be
    // shown and its frame; its first placing shows it as noted, with that frame, and puts
    // it in front of the controls made before it (as a later control covers an earlier
    // one), all in one call.
    void CreateIn(const wchar_t* className, DWORD style);
    // The control hears of focus changes, mouse buttons and typed characters first; the
    // native class then gets them, unless the control has gone meanwhile.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The characters of one key (both halves of a character outside the 16-bit range
    // together): by default the control's KeyPress, then the class's own handling of what
    // the handlers left.
    virtual LRESULT CharactersArrived(const std::u16string& units, LPARAM lParam);
    Control& Owner() const { return owner_; }
    Win32Container& Container() const { return container_; }
    // After the window took a font (set by the control, or again for another DPI).
    virtual void FontApplied() {}
    const Font& ControlFont() const { return font_; }
    // Whether the window reports mouse buttons to the control as MouseDown, MouseUp and
    // DblClick (the grid reports its cell area's itself).
    void ReportMouse(bool report) { reportsMouse_ = report; }
    // A sunken frame around the window's client area (and its scroll bars): a text box's,
    // a picture box's or a grid's border. It is drawn here, two logical pixels wide at
    // every DPI, where the client edge Windows draws stays two device pixels wide.
    void SetSunkenFrame(bool on);

private:
    LRESULT MouseButton(UINT message, WPARAM wParam, LPARAM lParam);
    void PaintSunkenFrame(HDC windowDc) const;
    // Before the control's window goes, is hidden or disabled with the focus in it: the
    // focus moves to the next control in tab order that can take it, or to the form.
    void PassFocusOn();

    Control& owner_;
    Win32Container& container_;
    PixelRect bounds_;
    Font font_;
    bool reportsMouse_ = true;
    bool sunken_ = false;
    bool awaitingPlace_ = false;
    bool shownOnPlace_ = false;
    bool frontOnPlace_ = false;
    char16_t pendingHighSurrogate_ = 0;
};

// A control's peer: its kind's interface, carried out by its window.
template <class Interface>
class ControlPeerOf : public Interface, public ControlWindow {
public:
    ControlPeerOf(Control& owner, ContainerPeer& container) : ControlWindow(owner, container) {}

    void SetBounds(const PixelRect& bounds) override { Place(bounds); }
    void SetVisible(bool visible) override { Show(visible); }
    void SetEnabled(bool enabled) override { Enable(enabled); }
    void SetFont(const Font& font) override { UseFont(font); }
    void Focus() override { TakeFocus(); }
    bool HasFocus() const override { return Focused(); }
    void SetZOrder(bool front) override { Raise(front); }
    void SetAccessibleName(const std::u16string&) override { TellAssistiveTechnology(EVENT_OBJECT_NAMECHANGE); }
    void SetAccessibleDescription(const std::u16string&) override
    {
        TellAssistiveTechnology(EVENT_OBJECT_DESCRIPTIONCHANGE);
    }
    void AnnounceFocus() override { TellAssistiveTechnology(EVENT_OBJECT_FOCUS); }
};

}  // namespace ui::win32
