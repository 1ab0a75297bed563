#include "platform/ui/PictureBox.h"

#include "platform/system/RuntimeError.h"

#include <QFrame>
#include <QVBoxLayout>

namespace ui {

namespace {
QFrame& FrameOf(const Control& c) { return *static_cast<QFrame*>(c.Widget()); }
}  // namespace

PictureBox::PictureBox(Form& form, Container& container, QString name, int index)
    : Control(form, container, std::move(name), index, new QFrame), client_(new QWidget)
{
    auto* layout = new QVBoxLayout(&FrameOf(*this));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(client_);
    client_->setAutoFillBackground(true);
    setBorderStyle(borderStyle_);
    setBackColor(backColor_);
}

QWidget* PictureBox::ClientWidget() const { return client_; }

// The client widget fills the frame's contents, but only once the layout has run.
QSize PictureBox::ClientSize() const { return FrameOf(*this).contentsRect().size(); }

void PictureBox::setBorderStyle(short style)
{
    if (style != 0 && style != 1)
        sys::Raise(sys::RuntimeError::InvalidPropertyValue);
    borderStyle_ = style;
    FrameOf(*this).setFrameStyle(style == 1 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    FrameOf(*this).setLineWidth(style == 1 ? 2 : 0);
}

void PictureBox::setBackColor(OleColor color)
{
    backColor_ = color;
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, Resolve(color));
    client_->setPalette(palette);
}

}  // namespace ui
