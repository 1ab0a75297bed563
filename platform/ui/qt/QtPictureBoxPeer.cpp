#include "platform/ui/qt/QtPictureBoxPeer.h"

#include <QVBoxLayout>

namespace ui::qt {

QtPictureBoxPeer::QtPictureBoxPeer(Control& owner, ContainerPeer& container)
    : WidgetPeer(owner, new QFrame, container), client_(new QWidget)
{
    auto* layout = new QVBoxLayout(&Frame());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(client_);
    client_->setAutoFillBackground(true);
}

PixelSize QtPictureBoxPeer::ClientSize() const
{
    const QSize size = Frame().contentsRect().size();
    return {size.width(), size.height()};
}

void QtPictureBoxPeer::SetBorder(bool fixedSingle)
{
    Frame().setFrameStyle(fixedSingle ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    Frame().setLineWidth(fixedSingle ? 2 : 0);
}

void QtPictureBoxPeer::SetBackColor(Rgb color)
{
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, QColor(color.Red, color.Green, color.Blue));
    client_->setPalette(palette);
}

}  // namespace ui::qt
