#pragma once

#include "platform/ui/Accessibility.h"
#include "platform/ui/Event.h"
#include "platform/ui/Font.h"
#include "platform/ui/FormObject.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Peers.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

class Form;
class Container;

// A control on a form. Its Left, Top, Width and Height are in its container's scale; the
// control keeps them in twips, so reading back gives what was set even in a scale whose
// units are not whole pixels. Events reach the program's handlers through the Event
// members, raised through the platform's error reporting (a run-time error escaping a
// handler is reported, not lost).
class Control : public FormObject {
public:
    ~Control() override;

    const std::u16string& Name() const { return name_; }
    // The control's Index in its control array; a run-time error for other controls.
    int Index() const;
    bool IsArrayMember() const { return index_ >= 0; }

    Form& Parent() const { return *form_; }
    Container& ContainerObject() const { return *container_; }

    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double value);
    void setTop(double value);
    void setWidth(double value);
    void setHeight(double value);
    // Moves and sizes in one step; a dimension not given stays as it is.
    void Move(double left, std::optional<double> top = {}, std::optional<double> width = {},
              std::optional<double> height = {});

    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Shown on its form: visible itself, and so is every picture box around it.
    bool IsShown() const;

    // Controls without a tab stop (labels, images) raise a run-time error on both.
    bool TabStop() const;
    void setTabStop(bool tabStop);
    int TabIndex() const { return tabIndex_; }
    void setTabIndex(int index);
    // Whether the control can have the keyboard focus at all.
    virtual bool CanFocus() const { return true; }
    // Whether Tab may move the focus here now: a tab stop on a shown, enabled control.
    bool TakesTabFocus() const;

    void SetFocus();
    bool HasFocus() const;
    // 0 brings the control to the front of its container, 1 sends it to the back.
    void ZOrder(int position = 0);

    const Font& FontObject() const { return font_; }
    void setFont(const Font& font);

    // The control's rectangle in logical pixels of its container's client area, as it is
    // placed on the screen.
    PixelRect Bounds() const;

    // What assistive technology reads of the control: the role of its kind, and a name and
    // a description the program gives it (empty: its caption or text names it). A control
    // named while it has the focus is presented again, as a reader presents the focus.
    virtual AccessibleRole Role() const = 0;
    const std::u16string& AccessibleName() const { return accessibleName_; }
    void setAccessibleName(const std::u16string& name);
    const std::u16string& AccessibleDescription() const { return accessibleDescription_; }
    void setAccessibleDescription(const std::u16string& description);

    Event<> GotFocus;
    Event<> LostFocus;
    Event<std::int16_t&, std::int16_t> KeyDown;  // KeyCode, Shift
    Event<std::int16_t&> KeyPress;               // KeyAscii
    Event<std::int16_t&, std::int16_t> KeyUp;
    Event<std::int16_t, std::int16_t, float, float> MouseDown;  // Button, Shift, X, Y
    Event<std::int16_t, std::int16_t, float, float> MouseUp;
    Event<> Click;
    Event<> DblClick;
    // No event of the classic runtime: raised once the control has gone (removed from its
    // form, or its form taken apart), so that a component holding it can let go. WeakRefs
    // to the control read null by then.
    Event<> Gone;

    // The native half, for the backend and the tests' driver.
    ControlPeer& Peer() const { return *peer_; }

    // --- For the backend: what the user did to the control's native window ---------------
    // The control may be gone when one of these returns (a handler removed it): a backend
    // that goes on afterwards checks a WeakRef to the control first.

    // A key went down with the focus on this control. Tab moves the focus to the next
    // control that takes it, and Enter and Escape click the form's default and cancel
    // buttons; any other key raises KeyDown. Returns true when the key is used up: the
    // native control must then see neither the key nor the characters it types.
    bool KeyWentDown(std::int16_t keyCode, std::int16_t shift);
    void KeyWentUp(std::int16_t keyCode, std::int16_t shift);
    // The characters a key types: one UTF-16 unit, or both halves of a character outside
    // the 16-bit range, in a row (a backend that gets the halves one by one keeps the
    // first until the second comes). KeyPress is raised for each unit. Returns what the
    // native control is to type in their place: the same, the characters a handler put
    // in KeyAscii, or nothing; never half a character.
    std::u16string CharactersTyped(std::u16string_view units);
    // A mouse button went down or up, or was double-clicked (the second press of a double
    // click), at a point in logical pixels from the control's top-left corner.
    void MouseWentDown(std::int16_t button, std::int16_t shift, double x, double y);
    void MouseWentUp(std::int16_t button, std::int16_t shift, double x, double y);
    void DoubleClicked();
    // The keyboard focus came to or left this control, from or to another control of the
    // program (not when the whole window is activated or deactivated).
    void FocusArrived();
    void FocusLeft();
    // The control's own click: a button pressed and released over it, or a key that
    // clicks it.
    void Clicked();

protected:
    // Made only by a form's Controls collection. The derived class makes its peer and
    // hands it over with AttachPeer.
    Control(Form& form, Container& container, std::u16string name, int index);
    void AttachPeer(std::unique_ptr<ControlPeer> peer);
    template <class P>
    P& PeerAs() const { return static_cast<P&>(*peer_); }

    virtual bool HasTabStop() const { return true; }
    // After the font, or the control's place or size, changed (the peer has it already).
    virtual void FontChanged() {}
    virtual void BoundsChanged() {}
    // Raises an event of this control through the platform's error reporting.
    template <class... Args, class... Values>
    void Raise(Event<Args...>& event, Values&&... values)
    {
        RaiseHandlers([&] { event(std::forward<Values>(values)...); });
    }

    // The container's peer, for making this control's peer inside it.
    static ContainerPeer& PeerOf(Container& container);

private:
    friend class ControlCollection;
    void RaiseHandlers(const std::function<void()>& call);
    void Place();
    float ScaleXOf(double pixels) const;
    float ScaleYOf(double pixels) const;

    Form* form_;
    Container* container_;
    std::u16string name_;
    int index_;
    std::unique_ptr<ControlPeer> peer_;
    double leftTwips_ = 0, topTwips_ = 0, widthTwips_ = 0, heightTwips_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool tabStop_ = true;
    int tabIndex_ = 0;
    Font font_;
    std::u16string accessibleName_;
    std::u16string accessibleDescription_;
};

}  // namespace ui
