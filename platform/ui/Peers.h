#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

#include <cstdint>
#include <string>

// The native halves of forms and controls. Each backend (qt/, win32/) implements these
// interfaces; the shared classes above own one peer each and keep every rule of the
// forms runtime themselves (geometry in twips, tab order, events, focus order). A peer
// only makes and changes the native window, and reports what the user does to it
// through the owner's "for the backend" members.
//
// Geometry is in logical pixels (Geometry.h), relative to the client area of the
// container the control sits in.
namespace ui {

// The native area that holds controls: a form's client area or a picture box's.
class ContainerPeer {
public:
    virtual ~ContainerPeer() = default;
    // The client area's size, right from the moment its bounds are set (a form that has
    // not been shown yet included).
    virtual PixelSize ClientSize() const = 0;
};

class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void SetBounds(const PixelRect& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetFont(const Font& font) = 0;
    // Takes the keyboard focus (the owner has checked that it may).
    virtual void Focus() = 0;
    virtual bool HasFocus() const = 0;
    // To the front (true) or the back of the controls of its container.
    virtual void SetZOrder(bool front) = 0;
    // For assistive technology: the name and description the program gave the control
    // (empty: what the control shows names it), and the control presented afresh as the
    // focus, where it has the focus already.
    virtual void SetAccessibleName(const std::u16string& name) = 0;
    virtual void SetAccessibleDescription(const std::u16string& description) = 0;
    virtual void AnnounceFocus() = 0;
};

class TextBoxPeer : public ControlPeer {
public:
    virtual std::u16string Text() const = 0;
    // Sets the whole text, never cut (the typing limit applies to the user alone); the
    // caret goes to the start and nothing is selected.
    virtual void SetText(const std::u16string& text) = 0;
    virtual int SelectionStart() const = 0;
    virtual int SelectionLength() const = 0;
    // Selects `length` units from `start` (already clamped by the owner); the caret
    // stands at the end of the selection.
    virtual void SetSelection(int start, int length) = 0;
    // The most units the user may type or paste in (0: no limit). A pasted text goes in
    // through TextBox::PrepareInsertion; a refused character beeps through sys::App().
    virtual void SetTypingLimit(int limit) = 0;
    virtual void SetBorder(bool fixedSingle) = 0;
    virtual void SetBackColor(Rgb color) = 0;
};

class LabelPeer : public ControlPeer {
public:
    // Plain text, wrapped at word boundaries within the label's width.
    virtual void SetCaption(const std::u16string& caption) = 0;
    virtual void SetAlignment(int alignment) = 0;  // 0 left, 1 right, 2 centre
    virtual void SetForeColor(Rgb color) = 0;
};

class CommandButtonPeer : public ControlPeer {
public:
    virtual void SetCaption(const std::u16string& caption) = 0;
};

class OptionButtonPeer : public ControlPeer {
public:
    virtual void SetCaption(const std::u16string& caption) = 0;
    virtual bool Value() const = 0;
    virtual void SetValue(bool value) = 0;
};

class ImagePeer : public ControlPeer {
public:
    // Shows the named picture of the program's resources at its own size from the
    // top-left corner; false when there is no picture of that name.
    virtual bool SetPicture(const std::u16string& name) = 0;
};

class PictureBoxPeer : public ControlPeer, public ContainerPeer {
public:
    virtual void SetBorder(bool fixedSingle) = 0;
    virtual void SetBackColor(Rgb color) = 0;
};

// A form's top-level window: the fixed tool-window frame (thin border, not resizable, a
// small title bar whose only button is the close button, no taskbar button), centred on
// the screen when shown.
class FormPeer : public ContainerPeer {
public:
    // An empty caption shows empty, not the program's name.
    virtual void SetCaption(const std::u16string& caption) = 0;
    virtual void SetClientSize(PixelSize size) = 0;
    // Shows the window centred on the screen and activates it.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Processes window events until EndModalLoop is called (from a handler).
    virtual void RunModalLoop() = 0;
    virtual void EndModalLoop() = 0;
    // The window's handle as the window system knows it (a 32-bit value).
    virtual std::uint32_t Handle() const = 0;
    // Kept above every window that is not topmost, or not.
    virtual void SetTopmost(bool topmost) = 0;
    virtual bool IsTopmost() const = 0;
    // For assistive technology, as a control's (empty: the caption names the window).
    virtual void SetAccessibleName(const std::u16string& name) = 0;
    virtual void SetAccessibleDescription(const std::u16string& description) = 0;
};

}  // namespace ui
