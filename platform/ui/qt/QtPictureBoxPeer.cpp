#include "platform/ui/qt/QtPictureBoxPeer.h"

#include <QEvent>
#include <QVBoxLayout>

namespace ui::qt {

namespace {
// A press on the picture box's own area gives it the focus. Qt would otherwise give a
// picture box the focus for a click on any control inside it that takes none by a click
// (the grid's scroll bars), taking it from an edit open there.
class FocusOnPress : public QObject {
public:
    FocusOnPress(QWidget& area, QWidget& focused) : QObject(&area), focused_(focused) { area.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && focused_.isEnabled())
            focused_.setFocus(Qt::MouseFocusReason);
        return false;
    }

private:
    QWidget& focused_;
};
}  // namespace

QtPictureBoxPeer::QtPictureBoxPeer(Control& owner, ContainerPeer& container)
    : WidgetPeer(owner, new PictureBoxFrame, container), client_(new QWidget)
{
    auto* layout = new QVBoxLayout(&Frame());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(client_);
    client_->setAutoFillBackground(true);
    Frame().setFocusPolicy(Qt::TabFocus);
    new FocusOnPress(*client_, Frame());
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
