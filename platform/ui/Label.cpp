#include "platform/ui/Label.h"

#include "platform/system/RuntimeError.h"

#include <QLabel>

namespace ui {

namespace {
QLabel& LabelOf(const Control& c) { return *static_cast<QLabel*>(c.Widget()); }
}  // namespace

Label::Label(Form& form, Container& container, QString name, int index)
    : Control(form, container, std::move(name), index, new QLabel)
{
    QLabel& label = LabelOf(*this);
    label.setWordWrap(true);
    label.setFocusPolicy(Qt::NoFocus);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString Label::Caption() const { return LabelOf(*this).text(); }

void Label::setCaption(const QString& caption)
{
    LabelOf(*this).setTextFormat(Qt::PlainText);
    LabelOf(*this).setText(caption);
}

void Label::setAlignment(short alignment)
{
    static constexpr Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    if (alignment < 0 || alignment > 2)
        sys::Raise(sys::RuntimeError::InvalidPropertyValue);
    alignment_ = alignment;
    LabelOf(*this).setAlignment(horizontal[alignment] | Qt::AlignTop);
}

void Label::setForeColor(OleColor color)
{
    foreColor_ = color;
    QPalette palette = LabelOf(*this).palette();
    palette.setColor(QPalette::WindowText, Resolve(color));
    LabelOf(*this).setPalette(palette);
}

}  // namespace ui
