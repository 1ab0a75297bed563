#pragma once

#include "platform/ui/Container.h"
#include "platform/ui/ControlCollection.h"
#include "platform/ui/Font.h"
#include "platform/ui/Peers.h"
#include "platform/ui/WeakRef.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ui {

class CommandButton;

// What a form's design says of its window, which is made so: the caption, the icon (the
// named icon of the program's resources; empty shows none) and the client area's size in
// twips.
struct FormDesign {
    std::u16string caption;
    std::u16string icon;
    double widthTwips = 0;
    double heightTwips = 0;
};

// A window of the program. A form class gives its window's design to the constructor,
// lays out its controls in its own constructor and handles Form_Load and Form_Unload;
// ShowModal runs it. Every window of this program has the fixed tool-window frame: a small
// title bar whose only button is the close button, not resizable, not in the taskbar,
// centred on the screen.
class Form : public Container, public Trackable {
public:
    explicit Form(const FormDesign& design = {});
    ~Form() override;

    const std::u16string& Caption() const { return caption_; }
    void setCaption(const std::u16string& caption);
    // The client area's size in twips.
    void setClientSize(double widthTwips, double heightTwips);
    // What assistive technology reads of the window besides its caption: a name (empty:
    // the caption) and a description, such as the instruction the window shows.
    const std::u16string& AccessibleName() const { return accessibleName_; }
    void setAccessibleName(const std::u16string& name);
    const std::u16string& AccessibleDescription() const { return accessibleDescription_; }
    void setAccessibleDescription(const std::u16string& description);

    const Font& FontObject() const { return font_; }
    void setFont(const Font& font) { font_ = font; }
    // The width of a text in the form's font, in the form's scale.
    double TextWidth(std::u16string_view text) const;

    ControlCollection& Controls() { return controls_; }
    const ControlCollection& Controls() const { return controls_; }

    // The window's handle, as the window system knows it.
    std::uint32_t hWnd() const;

    // Loads the form (Form_Load) if it is not loaded, shows it, and returns only when it
    // has been unloaded. An error in Form_Load is reported as a run-time error, and the
    // form never shows.
    void ShowModal();
    // Loads the form if it is not loaded and shows it without waiting: a test's way to
    // see a window while it drives it.
    void Show();
    // Raises Form_Unload; unless the handler cancels, the window closes and ShowModal returns.
    void Unload();
    bool IsLoaded() const { return loaded_; }

    ContainerPeer& ClientPeer() const override { return *peer_; }
    FormPeer& Peer() const { return *peer_; }

    // Keyboard services for the controls: Tab to the next control that takes it, and
    // Enter or Escape to the default or cancel button. Each returns whether it acted.
    bool TabFrom(Control& from, bool backward);
    bool ClickDefaultOrCancel(Control& from, std::int16_t keyCode);

    // For the backend: the user asked to close the window (its close button, or the
    // system's close command).
    void CloseRequested() { Unload(); }

    // The loaded form whose window has that handle; nullptr when there is none.
    static Form* FromHandle(std::uint32_t hWnd);

protected:
    virtual void Form_Load() {}
    virtual void Form_Unload(std::int16_t& Cancel) { (void)Cancel; }

private:
    bool Load();
    CommandButton* DefaultOrCancelButton(bool defaultButton) const;

    std::unique_ptr<FormPeer> peer_;
    std::u16string caption_;
    std::u16string accessibleName_;
    std::u16string accessibleDescription_;
    Font font_;
    bool loaded_ = false;
    bool unloading_ = false;
    bool modal_ = false;
    // Last: the controls go before the window that holds them.
    ControlCollection controls_;
};

}  // namespace ui
