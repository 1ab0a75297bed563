// The Win32 backend's answers to the shared forms runtime: peers, text measurement and the
// system colours.
#include "platform/ui/Backend.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/win32/Fonts.h"
#include "platform/ui/win32/Win32ButtonPeers.h"
#include "platform/ui/win32/Win32FormPeer.h"
#include "platform/ui/win32/Win32ImagePeer.h"
#include "platform/ui/win32/Win32LabelPeer.h"
#include "platform/ui/win32/Win32PictureBoxPeer.h"
#include "platform/ui/win32/Win32TextBoxPeer.h"

namespace ui::backend {

// Every Make function builds its Win32 peer and hands it to the caller as the shared peer type.
// The peer's constructor creates the window, so the native window exists as soon as the peer does.
std::unique_ptr<FormPeer> MakeFormPeer(Form& owner, const std::u16string& caption, const std::u16string& icon,
                                       PixelSize clientSize)
{
    return std::make_unique<win32::Win32FormPeer>(owner, caption, icon, clientSize);
}

std::unique_ptr<TextBoxPeer> MakeTextBoxPeer(TextBox& owner, ContainerPeer& container)
{
    return std::make_unique<win32::Win32TextBoxPeer>(owner, container);
}

std::unique_ptr<LabelPeer> MakeLabelPeer(Label& owner, ContainerPeer& container)
{
    return std::make_unique<win32::Win32LabelPeer>(owner, container);
}

std::unique_ptr<CommandButtonPeer> MakeCommandButtonPeer(CommandButton& owner, ContainerPeer& container)
{
    return std::make_unique<win32::Win32CommandButtonPeer>(owner, container);
}

std::unique_ptr<OptionButtonPeer> MakeOptionButtonPeer(OptionButton& owner, ContainerPeer& container)
{
    return std::make_unique<win32::Win32OptionButtonPeer>(owner, container);
}

std::unique_ptr<ImagePeer> MakeImagePeer(Image& owner, ContainerPeer& container)
{
    return std::make_unique<win32::Win32ImagePeer>(owner, container);
}

std::unique_ptr<PictureBoxPeer> MakePictureBoxPeer(PictureBox& owner, ContainerPeer& container)
{
    return std::make_unique<win32::Win32PictureBoxPeer>(owner, container);
}

double TextWidth(const Font& font, std::u16string_view text) { return win32::MeasureWidth(font, text); }

int LineHeight(const Font& font) { return win32::MeasureLineHeight(font); }

// GetSysColor answers an unknown index with zero, which cannot be told from black.
// GetSysColorBrush is null for an index the system does not support, so the brush lookup decides
// which colour is read.
Rgb SystemColor(int index)
{
    // An index Windows does not know gives the button face, as the shared layer expects.
    const COLORREF c = GetSysColorBrush(index) ? GetSysColor(index) : GetSysColor(COLOR_BTNFACE);
    // COLORREF holds red in its low byte, then green, then blue. For example, 0x00C0C0C0 becomes
    // 192, 192, 192.
    return Rgb{GetRValue(c), GetGValue(c), GetBValue(c)};
}

}  // namespace ui::backend
