#include "platform/ui/Image.h"

#include "platform/system/RuntimeError.h"

#include <QLabel>
#include <QPixmap>

namespace ui {

namespace {
QLabel& LabelOf(const Control& c) { return *static_cast<QLabel*>(c.Widget()); }
}  // namespace

Image::Image(Form& form, Container& container, QString name, int index)
    : Control(form, container, std::move(name), index, new QLabel)
{
    LabelOf(*this).setFocusPolicy(Qt::NoFocus);
    LabelOf(*this).setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelOf(*this).setScaledContents(false);
}

void Image::setPicture(const QString& resourcePath)
{
    const QPixmap pixmap(resourcePath);
    if (pixmap.isNull())
        sys::Raise(481, QStringLiteral("Invalid picture: %1").arg(resourcePath));
    picture_ = resourcePath;
    LabelOf(*this).setPixmap(pixmap);
}

}  // namespace ui
