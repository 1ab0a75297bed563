// The Qt backend's answers to the shared forms runtime: peers, text measurement and the
// system colours.
#include "platform/ui/Backend.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/qt/QtButtonPeers.h"
#include "platform/ui/qt/QtFonts.h"
#include "platform/ui/qt/QtFormPeer.h"
#include "platform/ui/qt/QtImagePeer.h"
#include "platform/ui/qt/QtLabelPeer.h"
#include "platform/ui/qt/QtPictureBoxPeer.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/QtTextBoxPeer.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPalette>

namespace ui::backend {

// Each factory builds the Qt peer for one shared class from its owner and, for controls, the
// container's peer. The caller owns the result through the unique_ptr.
std::unique_ptr<FormPeer> MakeFormPeer(Form& owner, const std::u16string& caption, const std::u16string& icon,
                                       PixelSize clientSize)
{
    return std::make_unique<qt::QtFormPeer>(owner, caption, icon, clientSize);
}

std::unique_ptr<TextBoxPeer> MakeTextBoxPeer(TextBox& owner, ContainerPeer& container)
{
    return std::make_unique<qt::QtTextBoxPeer>(owner, container);
}

std::unique_ptr<LabelPeer> MakeLabelPeer(Label& owner, ContainerPeer& container)
{
    return std::make_unique<qt::QtLabelPeer>(owner, container);
}

std::unique_ptr<CommandButtonPeer> MakeCommandButtonPeer(CommandButton& owner, ContainerPeer& container)
{
    return std::make_unique<qt::QtCommandButtonPeer>(owner, container);
}

std::unique_ptr<OptionButtonPeer> MakeOptionButtonPeer(OptionButton& owner, ContainerPeer& container)
{
    return std::make_unique<qt::QtOptionButtonPeer>(owner, container);
}

std::unique_ptr<ImagePeer> MakeImagePeer(Image& owner, ContainerPeer& container)
{
    return std::make_unique<qt::QtImagePeer>(owner, container);
}

std::unique_ptr<PictureBoxPeer> MakePictureBoxPeer(PictureBox& owner, ContainerPeer& container)
{
    return std::make_unique<qt::QtPictureBoxPeer>(owner, container);
}

// Measures with QFontMetricsF on the font MeasuringQFont makes, so the width keeps its fraction
// instead of being rounded to whole pixels.
double TextWidth(const Font& font, std::u16string_view text)
{
    return QFontMetricsF(qt::MeasuringQFont(font)).horizontalAdvance(qt::ToQString(text));
}

// Unlike TextWidth, this uses integer QFontMetrics, so the height is a whole number.
int LineHeight(const Font& font) { return QFontMetrics(qt::MeasuringQFont(font)).height(); }

// Maps a system colour index to a role of the application's palette; index 0x0D, for example,
// reads Highlight. Any index not listed falls back to the Button role.
Rgb SystemColor(int index)
{
    // The palette is read on every call, so a palette change shows up in the next colour asked
    // for.
    const QPalette palette = QApplication::palette();
    QColor c;
    switch (index) {
    case 0x05: c = palette.color(QPalette::Base); break;
    case 0x06: c = palette.color(QPalette::Shadow); break;
    case 0x08: c = palette.color(QPalette::Text); break;
    case 0x0C: c = palette.color(QPalette::Dark); break;
    case 0x0D: c = palette.color(QPalette::Highlight); break;
    case 0x0E: c = palette.color(QPalette::HighlightedText); break;
    case 0x10: c = palette.color(QPalette::Mid); break;
    case 0x12: c = palette.color(QPalette::ButtonText); break;
    case 0x14: c = palette.color(QPalette::Light); break;
    default: c = palette.color(QPalette::Button); break;  // 0x0F button face and the rest
    }
    // The colour's alpha is dropped; only red, green and blue go into the Rgb.
    return Rgb{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

}  // namespace ui::backend
