/*
 * Shows a label's caption in a QLabel set up for plain, word-wrapped, top-aligned text that never
 * takes the focus. The peer's setters change only the text, its horizontal alignment and its text
 * colour.
 */
#include "platform/ui/qt/QtLabelPeer.h"

#include "platform/ui/qt/QtText.h"

namespace ui::qt {

QtLabelPeer::QtLabelPeer(Control& owner, ContainerPeer& container) : WidgetPeer(owner, new QLabel, container)
{
    Label().setWordWrap(true);
    Label().setFocusPolicy(Qt::NoFocus);
    Label().setTextFormat(Qt::PlainText);
    Label().setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void QtLabelPeer::SetCaption(const std::u16string& caption) { Label().setText(ToQString(caption)); }

void QtLabelPeer::SetAlignment(int alignment)
{
    // The alignment indexes left, right and centre in that order, always top-aligned: 2 gives
    // centred text. It must be 0 to 2.
    static constexpr Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    Label().setAlignment(horizontal[alignment] | Qt::AlignTop);
}

void QtLabelPeer::SetForeColor(Rgb color)
{
    // The colour goes into a copy of the label's palette as its text role, leaving the other roles
    // unchanged.
    QPalette palette = Label().palette();
    palette.setColor(QPalette::WindowText, QColor(color.Red, color.Green, color.Blue));
    Label().setPalette(palette);
}

}  // namespace ui::qt
