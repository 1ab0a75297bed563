#pragma once

#include "platform/ui/Peers.h"
#include "platform/ui/win32/NativeWindow.h"
#include "platform/ui/win32/Win32Container.h"

#include <memory>

namespace ui {
class Form;
}

namespace ui::win32 {

// A form's top-level window: a tool window (no taskbar button) with a caption whose only
// button is the close button, not resizable, its client area exactly the form's size.
// The close button asks the form to unload; the window never closes by itself.
class Win32FormPeer : public FormPeer, public Win32Container, public NativeWindow {
public:
    Win32FormPeer(Form& owner, const std::u16string& caption, const std::u16string& icon, PixelSize clientSize);
    ~Win32FormPeer() override;

    void SetCaption(const std::u16string& caption) override;
    void SetClientSize(PixelSize size) override;
    void Show() override;
    void Hide() override;
    void RunModalLoop() override;
    void EndModalLoop() override;
    std::uint32_t Handle() const override;
    void SetTopmost(bool topmost) override;
    bool IsTopmost() const override;
    void SetAccessibleName(const std::u16string& name) override;
    void SetAccessibleDescription(const std::u16string& description) override;
    AccessibleFacts Accessible() const override;
    // The size the form asked for, whether the window is shown or not.
    PixelSize ClientSize() const override { return client_; }

    HWND ClientWindow() const override { return Window(); }
    HBRUSH BackgroundBrush() const override { return GetSysColorBrush(COLOR_BTNFACE); }
    COLORREF BackgroundColor() const override { return GetSysColor(COLOR_BTNFACE); }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct ModalLoop {
        bool running = true;
        bool formGone = false;
    };

    // The window's size for the form's client size at that DPI.
    SIZE WindowSizeAt(UINT dpi) const;
    // The icon in the sizes for the window's DPI, as the window's own in place of its
    // class's.
    void ApplyIcon();
    // On activation: the focus goes back to the control that had it, or to the first
    // control in tab order, without any focus event (none is raised for an activation).
    void RestoreFocus();
    void DpiChangedTo(const RECT& suggested);

    Form& owner_;
    PixelSize client_;
    std::u16string iconName_;
    HICON smallIcon_ = nullptr;
    HICON bigIcon_ = nullptr;
    HWND savedFocus_ = nullptr;
    std::shared_ptr<ModalLoop> loop_;
};

}  // namespace ui::win32
