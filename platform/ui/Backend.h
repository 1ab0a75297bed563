#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Peers.h"

#include <memory>
#include <string_view>

namespace ui {
class CommandButton;
class Form;
class Image;
class Label;
class OptionButton;
class PictureBox;
class TextBox;
}  // namespace ui

// What the shared forms runtime asks of the backend it is built with (qt/ or win32/):
// peers for its forms and controls, text measurement and the system's colours. Each
// backend defines these functions; the build links exactly one of them.
namespace ui::backend {

// The form's window as its design has it, made hidden.
std::unique_ptr<FormPeer> MakeFormPeer(Form& owner, const std::u16string& caption, const std::u16string& icon,
                                       PixelSize clientSize);
std::unique_ptr<TextBoxPeer> MakeTextBoxPeer(TextBox& owner, ContainerPeer& container);
std::unique_ptr<LabelPeer> MakeLabelPeer(Label& owner, ContainerPeer& container);
std::unique_ptr<CommandButtonPeer> MakeCommandButtonPeer(CommandButton& owner, ContainerPeer& container);
std::unique_ptr<OptionButtonPeer> MakeOptionButtonPeer(OptionButton& owner, ContainerPeer& container);
std::unique_ptr<ImagePeer> MakeImagePeer(Image& owner, ContainerPeer& container);
std::unique_ptr<PictureBoxPeer> MakePictureBoxPeer(PictureBox& owner, ContainerPeer& container);

// The width of a single line of text in the font, in logical pixels (fractions kept).
double TextWidth(const Font& font, std::u16string_view text);
// The height of a line of text in the font, in logical pixels.
int LineHeight(const Font& font);

// A system colour by its index (5 window background, 8 window text, 15 button face, ...).
Rgb SystemColor(int index);

}  // namespace ui::backend
