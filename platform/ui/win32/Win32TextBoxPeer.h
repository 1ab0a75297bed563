#pragma once

#include "platform/ui/win32/ControlWindow.h"

namespace ui {
class TextBox;
}

namespace ui::win32 {

// A text box's window: a single-line EDIT control. The typing limit applies to what the
// user types and pastes, never to text the program sets; a pasted line break becomes a
// space, and a character refused beeps. Tab, Enter and Escape never reach the control:
// they are the form's.
class Win32TextBoxPeer : public ControlPeerOf<TextBoxPeer> {
public:
    Win32TextBoxPeer(TextBox& owner, ContainerPeer& container);
    ~Win32TextBoxPeer() override;

    std::u16string Text() const override;
    void SetText(const std::u16string& text) override;
    int SelectionStart() const override;
    int SelectionLength() const override;
    void SetSelection(int start, int length) override;
    void SetTypingLimit(int limit) override { limit_ = limit; }
    void SetBorder(bool fixedSingle) override;
    void SetBackColor(Rgb color) override;

    bool Notified(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT CharactersArrived(const std::u16string& units, LPARAM lParam) override;
    void FontApplied() override;
    // Gives the control a font that has glyphs for its text; true when it changed.
    bool ShowTextInCoveringFont();
    // The control's margins, which a font change sets anew.
    void KeepTextOffEdges();

private:
    // Puts text in place of the selection as the user would: line breaks become spaces,
    // and the text is cut to the room the limit leaves, with a beep when cut.
    void InsertAsUser(const std::u16string& text);

    TextBox& box_;
    int limit_ = 0;
    COLORREF back_ = ColorRef(255, 255, 255);
    HBRUSH brush_ = nullptr;
};

}  // namespace ui::win32
